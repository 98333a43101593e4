/*
 * Builds a template of game objects from a parsed glTF document and passes its animations on.
 * Outline walks the scene first, checking nodes and giving each a unique path; the template is
 * made from that outline, and FindTransforms walks the same child lists again to pair glTF nodes
 * with transforms. Placing, renderers and channels all depend on these pairs, kept in mNodes under
 * the glTF node index. A node that the scene does not reach keeps an empty path and no transform,
 * and is passed over.
 */
#include "platform/render/models/ModelFile.h"

#include <tiny_gltf.h>

#include "platform/assets/AssetFile.h"
#include "platform/base/Text.h"
#include "platform/render/models/GltfAssets.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/render/renderers/SkinnedMeshRenderer.h"
#include "platform/scene/Transform.h"

namespace gannet {
namespace {

// Components that `numbers` does not reach keep what `value` brought in, so an absent scale stays
// (1, 1, 1) and an absent rotation stays (0, 0, 0, 1).
template <int N>
VectorN<N> ToVector(const std::vector<double>& numbers, VectorN<N> value, size_t first = 0) {
  for (int i = 0; i < N && first + i < numbers.size(); ++i) {
    value[i] = static_cast<float>(numbers[first + i]);
  }
  return value;
}

// Splits the mirrored matrix into position, rotation and scale. The rotation is made from the Z
// and Y axes alone, so it cannot express a reflection; a negative determinant goes into the X
// scale instead. Axes of lengths 2, 3 and 4 with a negative determinant give the scale (-2, 3, 4).
void PlaceByMatrix(const std::vector<double>& numbers, Transform& transform) {
  Matrix4x4 matrix;
  for (int column = 0; column < 4; ++column) {
    matrix[column] = ToVector(numbers, matrix[column], 4 * column);
  }
  matrix = GltfDocument::MirrorMatrix(matrix);
  const glm::mat3 axes(matrix);
  transform.SetLocalPosition(matrix[3]);
  transform.SetLocalRotation(LookRotation(Normalized(axes[2]), Normalized(axes[1])));
  transform.SetLocalScale(
      {Magnitude(axes[0]) * Sign(glm::determinant(axes)), Magnitude(axes[1]), Magnitude(axes[2])});
}

// ReadAnimations relies on the empty result to sort out channels before ReadChannel dereferences
// it.
std::optional<ModelChannel::Property> PropertyOf(std::string_view path) {
  using Property = ModelChannel::Property;
  return path == "translation" ? std::optional(Property::Position)
         : path == "rotation"  ? std::optional(Property::Rotation)
         : path == "scale"     ? std::optional(Property::Scale)
                               : std::nullopt;
}

void Place(const tinygltf::Node& node, Transform& transform) {
  if (!node.matrix.empty()) {
    return PlaceByMatrix(node.matrix, transform);
  }
  // glTF stores a rotation as x, y, z, w, while the quaternion below is built with w first. Scale
  // needs no mirroring, since flipping X on both sides of a scale along the axes leaves it
  // unchanged.
  const Vector4 turn = GltfDocument::MirrorRotation(ToVector(node.rotation, Vector4(0, 0, 0, 1)));
  transform.SetLocalPosition(GltfDocument::MirrorPoint(ToVector(node.translation, Vector3(0))));
  transform.SetLocalRotation({turn.w, turn.x, turn.y, turn.z});
  transform.SetLocalScale(ToVector(node.scale, Vector3(1)));
}

// Builds the template and the animations of one file.
class ModelReader {
public:
  explicit ModelReader(AssetFile& file)
      : mFile(file), mDocument(file), mAssets(mDocument, file), mNodes(Model().nodes.size()) {}

  void Read() {
    const Ref<GameObject> root = ReadTemplate(Outline(mFile.Name(), RootNodes(), "", 1), {});
    mFile.Add(root);
    FindTransforms(RootNodes(), root->GetTransform());
    // This waits until all transforms are found, because a skin's bones may be nodes that come
    // later in the list.
    for (size_t i = 0; i < mNodes.size(); ++i) {
      if (mNodes[i].transform) {
        Place(Model().nodes[i], *mNodes[i].transform);
        AddRenderer(Model().nodes[i], mNodes[i].transform->GetGameObject());
        WarnOfUnread(Model().nodes[i]);
      }
    }
    if (!Model().animations.empty()) {
      ModelFile::animationsRead(mFile, *root, ReadAnimations());
    }
  }

private:
  struct Node {
    std::string path;  // empty for a node that is not in the scene
    Ref<Transform> transform;
  };

  const tinygltf::Model& Model() const { return mDocument.Model(); }

  const std::vector<int>& RootNodes() const {
    if (Model().scenes.empty()) {
      throw FormatException("the model has no scene");
    }
    // The default scene is -1 when the file names none, which selects scene 0.
    return At(Model().scenes, std::max(Model().defaultScene, 0)).nodes;
  }

  // The template's text for a node and all below it. Siblings get names that differ, because
  // animations find nodes by path.
  Value Outline(const std::string& name, const std::vector<int>& children,
                const std::string& prefix, int depth) {
    CheckedCount(depth, Transform::MAX_DEPTH - 1);
    ValueList outlines;
    // With these names taken from the start, an unnamed node 4 becomes "_4". No path of a visited
    // node is therefore empty, which the test for repeated nodes depends on.
    StringSet taken{"", ".", ".."};
    for (const int index : children) {
      Node& node = At(mNodes, index);
      if (!node.path.empty()) {
        throw FormatException("node {} is in the scene twice", index);
      }
      std::string childName = Replace(Model().nodes[index].name, "/", "_");
      // Siblings 3 and 7 both called "arm" become "arm" and "arm_7". It loops because the longer
      // name may be taken too; each round lengthens it, so the loop ends.
      while (!taken.insert(childName).second) {
        childName += fmt::format("_{}", index);
      }
      // Set before descending, so that a node listing one of its ancestors as a child meets the
      // error above instead of recursing. The root's own name is not part of the path.
      node.path = prefix + childName;
      outlines.push_back(
          Outline(childName, Model().nodes[index].children, node.path + "/", depth + 1));
    }
    return Value::OfMap({{"name", name}, {"children", Value::OfList(std::move(outlines))}});
  }

  // Relies on the template having its children in the order of the outline, child i of a transform
  // being entry i of the list. Outline has already been through the same indices, so they are used
  // directly here.
  void FindTransforms(const std::vector<int>& children, const Transform& parent) {
    for (int i = 0; i < std::ssize(children); ++i) {
      mNodes[children[i]].transform = &parent.GetChild(i);
      FindTransforms(Model().nodes[children[i]].children, parent.GetChild(i));
    }
  }

  void AddRenderer(const tinygltf::Node& node, GameObject& object) {
    if (node.mesh < 0) {
      return;
    }
    const GltfAssets::NodeMesh& mesh = mAssets.GetMesh(node.mesh, node.skin, node.weights);
    if (node.skin == GltfAssets::NO_SKIN) {
      object.AddComponent<MeshFilter>()->sharedMesh = mesh.mesh;
      object.AddComponent<MeshRenderer>();
    } else {
      const Ref<SkinnedMeshRenderer> skinned = object.AddComponent<SkinnedMeshRenderer>();
      skinned->sharedMesh = mesh.mesh;
      const std::vector<int>& joints = Model().skins[node.skin].joints;
      // The result is dropped: the call is there to check each joint of the skin, including those
      // that the mesh does not use.
      for (const int joint : joints) {
        At(mNodes, joint);
      }
      // The mesh has its own list of bones, whose entries index the skin's joints, which in turn
      // are node indices. With skin joints {5, 9}, mesh entries {1, NO_JOINT} give the transform
      // of node 9 and then a null bone that keeps its slot.
      for (const uint32_t joint : mesh.joints) {
        skinned->bones.push_back(
            joint == GltfAssets::NO_JOINT ? nullptr : At(mNodes, joints[joint]).transform.Get());
      }
    }
    object.GetComponent<Renderer>()->SetSharedMaterials(mAssets.GetMaterials(node.mesh));
  }

  // A template is put into scenes that have their own camera and lights, which those of a file
  // would upset.
  void WarnOfUnread(const tinygltf::Node& node) const {
    if (node.camera >= 0) {
      mDocument.WarnUnread("a camera (its node stays empty)");
    }
    if (node.extensions.contains("KHR_lights_punctual")) {
      mDocument.WarnUnread("a light of KHR_lights_punctual (its node stays empty)");
    }
  }

  std::vector<ModelAnimation> ReadAnimations() const {
    std::vector<ModelAnimation> animations;
    for (const tinygltf::Animation& source : Model().animations) {
      ModelAnimation& animation = animations.emplace_back();
      // The new entry is already counted, so numbering starts at 1 and includes named animations:
      // an unnamed third one is "Animation3".
      animation.name =
          source.name.empty() ? fmt::format("Animation{}", animations.size()) : source.name;
      for (const tinygltf::AnimationChannel& channel : source.channels) {
        if (channel.target_path == "weights") {
          mDocument.WarnUnread("the animation of morph target weights (the default weights hold)");
        } else if (!PropertyOf(channel.target_path)) {
          mDocument.WarnUnread(fmt::format("the animation of \"{}\"", channel.target_path));
        } else if (channel.target_node >= 0 && At(mNodes, channel.target_node).transform) {
          // A channel without a node is one that an extension targets.
          animation.channels.push_back(ReadChannel(channel, At(source.samplers, channel.sampler)));
        }
      }
    }
    return animations;
  }

  // The caller must have made sure that the target node is in the scene and that PropertyOf knows
  // the path.
  ModelChannel ReadChannel(const tinygltf::AnimationChannel& source,
                           const tinygltf::AnimationSampler& sampler) const {
    using Interpolation = ModelChannel::Interpolation;
    ModelChannel channel;
    channel.path = mNodes[source.target_node].path;
    channel.property = *PropertyOf(source.target_path);
    channel.interpolation = sampler.interpolation == "STEP"          ? Interpolation::Step
                            : sampler.interpolation == "CUBICSPLINE" ? Interpolation::Cubic
                                                                     : Interpolation::Linear;
    const auto toAxes = [&channel](const Vector4& value) {
      switch (channel.property) {
        case ModelChannel::Property::Position:
          return Vector4(GltfDocument::MirrorPoint(value), 0);
        case ModelChannel::Property::Rotation:
          return GltfDocument::MirrorRotation(value);
        default:
          return value;
      }
    };
    // A spline has an in-tangent, the value and an out-tangent for each key. Mirroring is linear,
    // so tangents turn into Gannet's axes as values do.
    const bool isCubic = channel.interpolation == Interpolation::Cubic;
    const size_t stride = isCubic ? 3 : 1;
    const std::vector<Vector4> times = mDocument.ReadVectors(sampler.input);
    const std::vector<Vector4> values = mDocument.ReadVectors(sampler.output);
    // This makes the indexing below stay in range. Two cubic keys need six values; with five, 5 /
    // 3 is 1 and the file is refused. Surplus values are ignored.
    if (values.size() / stride < times.size()) {
      throw FormatException("the animation of \"{}\" has {} keys but {} values", channel.path,
                            times.size(), values.size());
    }
    for (size_t i = 0; i < times.size(); ++i) {
      channel.times.push_back(times[i].x);
      // stride / 2 is 0 for plain keys and 1 for splines, so key 2 of a spline takes its value
      // from 7 and its tangents from 6 and 8.
      channel.values.push_back(toAxes(values[i * stride + stride / 2]));
      if (isCubic) {
        channel.inTangents.push_back(toAxes(values[i * stride]));
        channel.outTangents.push_back(toAxes(values[i * stride + 2]));
      }
    }
    // Equal neighbouring times pass. As the first is not negative and the rest are sorted, no time
    // is negative.
    if (channel.times.empty() || channel.times[0] < 0 || !std::ranges::is_sorted(channel.times)) {
      throw FormatException("the keys of \"{}\" are missing or out of order", channel.path);
    }
    return channel;
  }

  // The order of these members matters: mAssets is built from mDocument, and mNodes takes its size
  // from the model in it.
  AssetFile& mFile;
  GltfDocument mDocument;
  GltfAssets mAssets;
  std::vector<Node> mNodes;
};

}  // namespace

// The span covers a temporary list that ends with the call, so a listener must copy what it keeps.
Callback<void(AssetFile&, GameObject&, std::span<const ModelAnimation>)> ModelFile::animationsRead;

void ModelFile::Decode(AssetFile& file) {
  ModelReader(file).Read();
}

}  // namespace gannet
