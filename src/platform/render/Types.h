#pragma once

namespace gannet {

class TypeRegistry;

// All of the below, and the cameras, lights and the pipeline.
void RegisterRenderTypes(TypeRegistry& types);
void RegisterTextureTypes(TypeRegistry& types);
void RegisterMaterialTypes(TypeRegistry& types);
void RegisterRendererTypes(TypeRegistry& types);
void RegisterTilemapTypes(TypeRegistry& types);
void RegisterVolumeTypes(TypeRegistry& types);

// Joins the frame and adds the decoders of images, atlases, shaders and models.
void InstallRender();

}  // namespace gannet
