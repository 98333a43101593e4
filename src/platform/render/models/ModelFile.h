#pragma once

#include <span>

#include "platform/base/Callback.h"
#include "platform/base/Math.h"

namespace gannet {

class AssetFile;
class GameObject;

// The keys of one property of one node, already in Gannet's axes. Times are finite and ascending.
struct ModelChannel {
  enum class Property { Position, Rotation, Scale };
  enum class Interpolation { Linear, Step, Cubic };

  std::string path;  // from the model's root
  Property property = Property::Position;
  Interpolation interpolation = Interpolation::Linear;
  std::vector<float> times;
  std::vector<Vector4> values;  // one for each time; a rotation is (x, y, z, w)
  // For Cubic, one of each for each time: the slopes, in value per second, on either side of it.
  std::vector<Vector4> inTangents;
  std::vector<Vector4> outTangents;
};

struct ModelAnimation {
  std::string name;
  std::vector<ModelChannel> channels;
};

// Reads ".gltf" and ".glb" files. A file gives a template under its own name, with the file's nodes
// below the root, and its meshes, materials and textures. docs/rendering.md has the details.
class ModelFile {
public:
  // For the animation layer, which makes clips of these, adds them to the file and may give the
  // template a player. It is called only for a file that has animations.
  static Callback<void(AssetFile& file, GameObject& root, std::span<const ModelAnimation>)>
      animationsRead;

  static void Decode(AssetFile& file);
};

}  // namespace gannet
