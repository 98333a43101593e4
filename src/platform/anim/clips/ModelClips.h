#pragma once

#include "platform/render/models/ModelFile.h"

namespace gannet {

// Makes a clip "Model@name" of each animation of a model, and gives the model's root a clip player
// that has them all. The file's settings may name the clips that "loop" and the "defaultClip".
void AddModelClips(AssetFile& file, GameObject& root, std::span<const ModelAnimation> animations);

}  // namespace gannet
