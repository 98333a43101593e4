#pragma once

namespace gannet {

class TypeRegistry;

void RegisterCanvasTypes(TypeRegistry& types);

// Joins the frame and the render pipeline.
void InstallCanvases();

}  // namespace gannet
