#pragma once

namespace gannet {

class TypeRegistry;

void RegisterAnimationTypes(TypeRegistry& types);

// Joins the frame, and adds the decoder of skeletons and the clips of models.
void InstallAnimation();

}  // namespace gannet
