#pragma once

namespace gannet {

class TypeRegistry;

void RegisterRenderTypes(TypeRegistry& types);

// Joins the frame and adds the decoders of images, atlases, shaders and materials.
void InstallRender();

}  // namespace gannet
