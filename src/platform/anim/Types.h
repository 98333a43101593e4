#pragma once

namespace gannet {

class TypeRegistry;

void RegisterAnimationTypes(TypeRegistry& types);

// The shares of the sub-folders, which the above takes in.
void RegisterTweenTypes(TypeRegistry& types);
void RegisterClipTypes(TypeRegistry& types);
void RegisterAnimatorTypes(TypeRegistry& types);

// Joins the frame, and adds the decoder of skeletons and the clips of models.
void InstallAnimation();

}  // namespace gannet
