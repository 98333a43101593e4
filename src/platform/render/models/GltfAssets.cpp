/*
 * Turns the meshes, materials and textures of a parsed glTF document into engine assets. GetMesh
 * feeds the primitives of one mesh to a MeshReader: Add appends each drawn primitive to shared
 * vertex, skin and index arrays, then a single Fill chooses the bones, cuts the mesh up if one
 * draw cannot take them, and hands the arrays to the Mesh. GetMaterials follows the same
 * primitives in the same order, so that material i belongs to sub-mesh i. Materials pull in their
 * textures through GetTexture. Results stay in maps under the indices that made them, so a second
 * request gives the first result.
 */
#include "platform/render/models/GltfAssets.h"

#include <tiny_gltf.h>
#include <numeric>

#include "platform/assets/AssetFile.h"
#include "platform/render/meshes/MeshBuilder.h"
#include "platform/render/textures/Texture2D.h"

namespace gannet {
namespace {

// tinygltf's Primitive starts with a mode of -1, so a primitive that names no mode counts as
// triangles, which is also glTF's default.
bool IsTriangles(int mode) {
  return mode == -1 || mode == TINYGLTF_MODE_TRIANGLES || mode == TINYGLTF_MODE_TRIANGLE_STRIP ||
         mode == TINYGLTF_MODE_TRIANGLE_FAN;
}

// Points and lines are not drawn; every other primitive is, as triangles.
bool IsDrawn(const GltfDocument& document, const tinygltf::Primitive& primitive) {
  // Sub-meshes and materials are matched by position alone, so MeshReader::Add and GetMaterials
  // must both skip primitives by this one test.
  if (IsTriangles(primitive.mode)) {
    return true;
  }
  // The mode -1 has already returned above, so what passes here is 0 to 3: points, lines, line
  // loops and line strips.
  if (primitive.mode < TINYGLTF_MODE_POINTS || primitive.mode > TINYGLTF_MODE_TRIANGLE_FAN) {
    throw FormatException("a primitive has mode {}, which is none of points, lines or triangles",
                          primitive.mode);
  }
  document.WarnUnread("a primitive of points or lines (it is not drawn)");
  return false;
}

// A skinned mesh's vertices, before they name the bones that its renderer is given.
struct SkinVertex {
  std::array<uint32_t, 4> joints{};  // in the skin
  // A vertex without weights follows its first joint entirely, and that is joint 0 if it names no
  // joints either.
  Vector4 weights{1, 0, 0, 0};
};

// Joins the primitives of one mesh.
class MeshReader {
public:
  // The same value as NO_JOINT, so that Joints() can go into a NodeMesh as it is and GetMesh can
  // test it there.
  static constexpr uint32_t UNUSED = GltfAssets::NO_JOINT;

  // Borrows the document and the weights, which must both outlive the reader. A joint count of 0
  // means that the mesh has no skin.
  MeshReader(const GltfDocument& document, size_t jointCount, std::span<const double> weights)
      : mDocument(document), mJointCount(jointCount), mWeightsOfTargets(weights) {}

  // Appends one primitive. The vertices are sized and read first, since the morph targets add to
  // them, the skin is sized to match them and the triangles are checked against their number.
  void Add(const tinygltf::Primitive& primitive) {
    if (!IsDrawn(mDocument, primitive)) {
      return;
    }
    mPrimitive = &primitive;
    mFirst = mBuilder.vertices.size();
    const int* positions = Find(primitive.attributes, "POSITION");
    // The positions decide how many vertices there are. Without them the count is 0, so an index
    // or another attribute that holds anything is refused, and what remains is an empty sub-mesh
    // that keeps its place beside its material.
    mCount = positions ? At(mDocument.Model().accessors, *positions).count : 0;
    // The limit is for the whole mesh, so a primitive has only the room that those before it left.
    mBuilder.vertices.resize(mFirst + CheckedCount(mCount, Mesh::MAX_VERTICES - mFirst));
    ReadVertices();
    ReadMorphTargets();
    ReadSkin();
    ReadTriangles();
  }

  // The skin's joints that the mesh's bones stand for, in order; UNUSED for the one that stands in
  // for those past the limit, which stays in its bind pose.
  const std::vector<uint32_t>& Joints() const { return mJoints; }

  // Call it once, after the last Add: it appends to the joints, moves the weights out and may
  // replace the vertices and indices. Joints() has its answer only afterwards.
  void Fill(Mesh& mesh) {
    const bool isSplit = ChooseBones();
    // This first fill serves just to compute normals over whole, uncut geometry. The mesh is
    // filled again below with the copied vertices.
    if (isSplit && (mChannels & VertexChannels::NORMAL) == 0) {
      // Normals are made before vertices are copied for each palette, so that copies match.
      mBuilder.Fill(mesh, mChannels);
      mesh.SetIndices(mBuilder.indices, mSubMeshes);
      mesh.RecalculateNormals();
      for (size_t i = 0; i < mBuilder.vertices.size(); ++i) {
        mBuilder.vertices[i].normal = mesh.Vertices()[i].normal;
      }
      // From here the normals count as given, so the second fill passes them on and the last step
      // does not recompute them from the cut-up triangles.
      mChannels |= VertexChannels::NORMAL;
    }
    std::vector<BonePalette> palettes;
    // Must come before the fill below, since it replaces the vertices, indices and weights that
    // the mesh is given.
    if (isSplit) {
      palettes = SplitByPalettes();
    }
    mBuilder.Fill(mesh, mChannels);
    mesh.SetIndices(mBuilder.indices, mSubMeshes);
    if (mJointCount > 0) {
      mesh.SetBoneWeights(std::move(mWeights));
      mesh.SetBonePalettes(std::move(palettes));
    }
    if ((mChannels & VertexChannels::NORMAL) == 0) {
      mesh.RecalculateNormals();
    }
  }

private:
  // Stores one attribute of the current primitive in its part of `targets`, which starts at
  // mFirst. A missing attribute leaves the defaults in place. A channel of 0 is for data that has
  // no bit in mChannels: positions, joints and weights.
  template <class T, class Store>
  void ReadAttribute(const char* name, unsigned channel, std::vector<T>& targets, Store store) {
    const int* accessor = Find(mPrimitive->attributes, name);
    if (accessor == nullptr) {
      return;
    }
    // The filler gives an attribute of fewer than four components a w of 1, so a COLOR_0 of (0.5,
    // 0.2, 0.1) is read with an alpha of 1.
    const std::vector<Vector4> values = mDocument.ReadVectors(*accessor, {0, 0, 0, 1});
    // The loop below takes mCount values, so a shorter accessor would be read past its end.
    if (values.size() != mCount) {
      throw FormatException("{} does not have one value for each vertex", name);
    }
    for (size_t i = 0; i < mCount; ++i) {
      store(targets[mFirst + i], values[i]);
    }
    // The bits gather over the primitives: once one has colours, the whole mesh has the channel,
    // and vertices of a primitive without them keep their default.
    mChannels |= channel;
  }

  void ReadVertices() {
    std::vector<Vertex>& vertices = mBuilder.vertices;
    ReadAttribute("POSITION", 0, vertices, [](Vertex& vertex, Vector4 value) {
      vertex.position = GltfDocument::MirrorPoint(value);
    });
    ReadAttribute("NORMAL", VertexChannels::NORMAL, vertices, [](Vertex& vertex, Vector4 value) {
      vertex.normal = GltfDocument::MirrorPoint(value);
    });
    // Vertex colours are kept as display colours, as everywhere else, since a byte of linear
    // colour is too coarse in the dark.
    ReadAttribute("COLOR_0", VertexChannels::COLOR, vertices, [](Vertex& vertex, Vector4 value) {
      vertex.color = ToColor32(EncodeSrgb({value.r, value.g, value.b, value.a}));
    });
    ReadAttribute("TEXCOORD_0", VertexChannels::UV0, vertices, [](Vertex& vertex, Vector4 value) {
      // glTF's V runs down the picture and ours runs up, so 0.25 becomes 0.75. MappingOf counts on
      // this flip.
      vertex.uv0 = {value.x, 1 - value.y, 0, 0};
    });
    ReadAttribute("TEXCOORD_1", VertexChannels::UV1, vertices, [](Vertex& vertex, Vector4 value) {
      vertex.uv1 = {value.x, 1 - value.y, 0, 0};
    });
  }

  // The shape that the default weights give is drawn, and it does not change.
  void ReadMorphTargets() {
    bool isMoved = false;
    for (size_t i = 0; i < mPrimitive->targets.size(); ++i) {
      const std::map<std::string, int>& target = mPrimitive->targets[i];
      if (std::ranges::any_of(target, [](const auto& entry) {
            return entry.first != "POSITION" && entry.first != "NORMAL";
          })) {
        mDocument.WarnUnread(
            "a morph target of an attribute other than position and normal (the attribute keeps "
            "its base values)");
      }
      // A target past the end of the weights counts as 0, and weights past the last target are
      // ignored.
      const float weight =
          i < mWeightsOfTargets.size() ? static_cast<float>(mWeightsOfTargets[i]) : 0;
      // A target without weight changes nothing, so its accessors are not even read.
      if (weight == 0) {
        continue;
      }
      isMoved = true;
      MoveAttribute(target, "POSITION", [weight](Vertex& vertex, Vector4 change) {
        // The change is mirrored as the base position was, so that the two can be added. A weight
        // of 0.5 and a change of 2 along y raise the vertex by 1.
        vertex.position += weight * GltfDocument::MirrorPoint(change);
      });
      MoveAttribute(target, "NORMAL", [weight](Vertex& vertex, Vector4 change) {
        vertex.normal += weight * GltfDocument::MirrorPoint(change);
      });
    }
    if (!isMoved) {
      return;
    }
    // A sum of normals is no longer of length 1: (0, 1, 0) moved by (1, 0, 0) gives (1, 1, 0),
    // about 1.41 long. This waits until all the targets are added, since normalizing in between
    // would change the share of the later ones.
    for (size_t i = mFirst; i < mFirst + mCount; ++i) {
      Vertex& vertex = mBuilder.vertices[i];
      if ((mChannels & VertexChannels::NORMAL) != 0) {
        vertex.normal = Normalized(vertex.normal);
      }
      // Finite weights of finite changes may still add up beyond what a float holds.
      if (!std::isfinite(Dot(vertex.position, vertex.position)) ||
          !std::isfinite(Dot(vertex.normal, vertex.normal))) {
        // A vector's dot product with itself is finite only if its components are, so one test
        // covers them together. It also refuses a coordinate whose square overflows, which starts
        // at about 1.8e19.
        throw FormatException("the morph targets move vertex {} beyond finite numbers", i - mFirst);
      }
    }
  }

  // Like ReadAttribute, but adds to what is there and sets no channel. Normal changes for a mesh
  // without normals therefore have no effect: its normals are computed later, from the moved
  // positions.
  template <class Move>
  void MoveAttribute(const std::map<std::string, int>& target, const char* name, Move move) {
    const int* accessor = Find(target, name);
    if (accessor == nullptr) {
      return;
    }
    const std::vector<Vector4> changes = mDocument.ReadVectors(*accessor);
    if (changes.size() != mCount) {
      throw FormatException("a morph target's {} does not have one value for each vertex", name);
    }
    for (size_t i = 0; i < mCount; ++i) {
      move(mBuilder.vertices[mFirst + i], changes[i]);
    }
  }

  void ReadSkin() {
    if (mJointCount == 0) {
      return;
    }
    // mSkin runs parallel to the builder's vertices, so it grows even for a primitive without
    // JOINTS_0, whose vertices keep the defaults of SkinVertex.
    mSkin.resize(mBuilder.vertices.size());
    ReadAttribute("JOINTS_0", 0, mSkin, [this](SkinVertex& vertex, Vector4 value) {
      for (int k = 0; k < 4; ++k) {
        // The last joint is the limit, and the early return above keeps mJointCount - 1 from
        // wrapping at 0. Joints are checked even where their weight is 0. ChooseBones and
        // SplitByPalettes index by them without another check.
        vertex.joints[k] = static_cast<uint32_t>(CheckedCount(Truncate(value[k]), mJointCount - 1));
      }
    });
    ReadAttribute("WEIGHTS_0", 0, mSkin, [](SkinVertex& vertex, Vector4 value) {
      // Scales the weights to a sum of 1: (2, 1, 1, 0) becomes (0.5, 0.25, 0.25, 0). If the sum is
      // 0 there is nothing to scale, and the vertex stays wholly with its first joint.
      if (const float sum = Dot(value, Vector4(1)); sum > 0) {
        vertex.weights = value / sum;
      }
    });
  }

  // Only the joints that vertices lean on, with a weight other than 0, become bones, in the skin's
  // order, so that those that nothing moves cost nothing. Says whether there are too many for one
  // draw.
  bool ChooseBones() {
    if (mJointCount == 0) {
      return false;
    }
    // The first pass marks the joints in use with 0, the second replaces the marks with bone
    // numbers. If vertices lean on joints 1 and 3 of five, mJoints becomes {1, 3} and bone numbers
    // 0 and 1 stand at places 1 and 3, with UNUSED elsewhere.
    std::vector<uint32_t> boneOf(mJointCount, UNUSED);
    for (const SkinVertex& vertex : mSkin) {
      for (int k = 0; k < 4; ++k) {
        if (vertex.weights[k] != 0) {
          boneOf[vertex.joints[k]] = 0;
        }
      }
    }
    for (uint32_t joint = 0; joint < mJointCount; ++joint) {
      if (boneOf[joint] == UNUSED) {
        continue;
      }
      if (mJoints.size() < MAX_SKIN_BONES) {
        boneOf[joint] = static_cast<uint32_t>(mJoints.size());
        mJoints.push_back(joint);
        continue;
      }
      if (mJoints.size() == MAX_SKIN_BONES) {
        mDocument.WarnUnread(fmt::format(
            "a skin of more than {} joints that vertices lean on (they stay in their bind pose "
            "where they lean on the rest)",
            MAX_SKIN_BONES));
        mJoints.push_back(UNUSED);
      }
      boneOf[joint] = MAX_SKIN_BONES;
    }
    mBoneOf = std::move(boneOf);
    // Too many bones for one draw: mWeights stays empty here, and SplitByPalettes must fill it
    // with numbers that count within a palette.
    if (mJoints.size() > static_cast<size_t>(MAX_BONES)) {
      return true;
    }
    mWeights.resize(mSkin.size());
    for (size_t i = 0; i < mSkin.size(); ++i) {
      mWeights[i] = WeightOf(mSkin[i], [this](uint32_t joint) { return mBoneOf[joint]; });
    }
    return false;
  }

  // The vertex with the bones that `bone` gives for its joints. Those without weight name the
  // first, which adds nothing.
  template <class Bone>
  static BoneWeight WeightOf(const SkinVertex& vertex, Bone bone) {
    // Bone numbers are narrowed to a byte, so `bone` must give less than 256. Both callers pass
    // numbers below MAX_BONES, which must therefore be no more than 256.
    BoneWeight weight;
    weight.weights = vertex.weights;
    for (int k = 0; k < 4; ++k) {
      // `bone` is not asked about joints without weight, since they may have no bone: their entry
      // in mBoneOf can be UNUSED, which would index far outside slotOf.
      weight.bones[k] = vertex.weights[k] != 0 ? static_cast<uint8_t>(bone(vertex.joints[k])) : 0;
    }
    return weight;
  }

  // Cuts each sub-mesh into runs of triangles whose bones fit one draw. Each run has a copy of
  // the vertices that it uses, whose bones name its palette.
  std::vector<BonePalette> SplitByPalettes() {
    // Works greedily, in the order of the triangles: one palette is open at a time and takes
    // triangles until the bones of the next do not fit. An earlier palette is not opened again, so
    // its triangles stay one unbroken run of indices.
    std::vector<BonePalette> palettes;
    // Indexed by the mesh's bone number; the reverse of the open palette's `bones`.
    std::vector<uint32_t> slotOf(mJoints.size(), UNUSED);  // in the palette being made
    // Indexed by the vertex's number before the split.
    std::vector<uint32_t> copyOf(mSkin.size(), UNUSED);    // in the palette being made
    std::vector<Vertex> vertices;
    std::vector<BoneWeight> weights;
    const auto close = [&] {
      // Clears just the entries that this palette set, so that closing it does not cost a pass
      // over all bones.
      for (const uint32_t bone : palettes.back().bones) {
        slotOf[bone] = UNUSED;
      }
    };
    const auto begin = [&](size_t first) {
      if (!palettes.empty()) {
        close();
        // The indices of the closing palette already name copies, so mOriginalOf leads back to the
        // entries of copyOf to clear. Left alone, they would let the next palette reuse vertices
        // whose bone numbers count in this one.
        for (const uint32_t index :
             std::span(mBuilder.indices)
                 .subspan(palettes.back().firstIndex, palettes.back().indexCount)) {
          copyOf[mOriginalOf[index]] = UNUSED;
        }
      }
      palettes.push_back({first, 0, {}});
    };
    for (const SubMesh& part : mSubMeshes) {
      // Each sub-mesh with triangles starts its own palette, so no palette spans two sub-meshes.
      // An empty one gets none.
      if (part.indexCount > 0) {
        begin(part.firstIndex);
      }
      // Steps by whole triangles, which ReadTriangles guarantees by adding indices in threes.
      for (size_t i = part.firstIndex; i < part.firstIndex + part.indexCount; i += 3) {
        // The bones of the triangle, and how many of them its palette lacks.
        std::array<uint32_t, 12> bones{};
        // Three corners with four joints each name at most 12 bones. A fresh palette can take any
        // triangle only as long as MAX_BONES is at least 12.
        size_t count = 0;
        for (size_t c = 0; c < 3; ++c) {
          const SkinVertex& vertex = mSkin[mBuilder.indices[i + c]];
          for (int k = 0; k < 4; ++k) {
            if (vertex.weights[k] != 0) {
              const uint32_t bone = mBoneOf[vertex.joints[k]];
              // Searches just the first `count` entries, since the zeros behind them would pass
              // for bone 0. Counting a bone twice would make the triangle seem to need more room
              // than it does.
              if (std::find(bones.begin(), bones.begin() + count, bone) == bones.begin() + count) {
                bones[count++] = bone;
              }
            }
          }
        }
        const auto lacking = [&] {
          return std::count_if(bones.begin(), bones.begin() + count,
                               [&](uint32_t bone) { return slotOf[bone] == UNUSED; });
        };
        // If the limit were 4 and the palette held {5, 9, 2}, a triangle on {2, 7, 8} would lack
        // two bones; 3 + 2 is over 4, so a new palette starts at this triangle and takes all three
        // of its bones.
        if (palettes.back().bones.size() + lacking() > static_cast<size_t>(MAX_BONES)) {
          begin(i);
        }
        BonePalette& palette = palettes.back();
        // The slots must be given before the corners are copied below, since WeightOf reads them
        // for each copy.
        for (size_t b = 0; b < count; ++b) {
          if (slotOf[bones[b]] == UNUSED) {
            slotOf[bones[b]] = static_cast<uint32_t>(palette.bones.size());
            palette.bones.push_back(bones[b]);
          }
        }
        for (size_t c = 0; c < 3; ++c) {
          const uint32_t original = mBuilder.indices[i + c];
          // Corners shared within a palette share one copy. A vertex used under two palettes is
          // copied for each, as its bones have other slots there.
          if (copyOf[original] == UNUSED) {
            copyOf[original] = static_cast<uint32_t>(vertices.size());
            // Copies can outgrow the limit that Add kept. Checked before the push, a size of at
            // most MAX_VERTICES - 1 leaves room for this one.
            CheckedCount(std::ssize(vertices), Mesh::MAX_VERTICES - 1);
            vertices.push_back(mBuilder.vertices[original]);
            weights.push_back(
                WeightOf(mSkin[original], [&](uint32_t joint) { return slotOf[mBoneOf[joint]]; }));
            // Grows in step with `vertices`, so that a copy's number finds its original.
            mOriginalOf.push_back(original);
          }
          // Rewritten in place, so the ranges of the sub-meshes and palettes stay true.
          mBuilder.indices[i + c] = copyOf[original];
        }
        palette.indexCount += 3;
      }
    }
    // Vertices that no triangle uses are dropped here. From now on mSkin no longer matches the
    // builder's vertices, as it keeps the numbers from before the split.
    mBuilder.vertices = std::move(vertices);
    mWeights = std::move(weights);
    return palettes;
  }

  void ReadTriangles() {
    // Without an index accessor, the vertices are taken in their order: 0, 1, 2 and so on.
    std::vector<uint32_t> corners(mCount);
    std::iota(corners.begin(), corners.end(), 0);
    if (mPrimitive->indices >= 0) {
      corners = mDocument.ReadIndices(mPrimitive->indices);
    }
    corners = InOrderOfTriangles(std::move(corners));
    const size_t first = mBuilder.indices.size();
    CheckedCount(first + corners.size());
    // Corners left over after the last whole triangle are dropped: seven give two triangles.
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
      // glTF's front faces wind the other way.
      for (const uint32_t corner : {corners[i], corners[i + 2], corners[i + 1]}) {
        // Checked before mFirst is added, since a number that is too large could otherwise land on
        // a vertex of another primitive.
        if (corner >= mCount) {
          throw FormatException("a triangle has vertex {} of {}", corner, mCount);
        }
        mBuilder.indices.push_back(static_cast<uint32_t>(mFirst + corner));
      }
    }
    // Added even when it is empty, because GetMaterials lists a material for this primitive too.
    mSubMeshes.push_back({first, mBuilder.indices.size() - first});
  }

  // The corners of a strip or a fan, three for each triangle, each turned as the first is.
  std::vector<uint32_t> InOrderOfTriangles(std::vector<uint32_t> corners) const {
    const int mode = mPrimitive->mode;
    if ((mode != TINYGLTF_MODE_TRIANGLE_STRIP && mode != TINYGLTF_MODE_TRIANGLE_FAN) ||
        corners.size() < 3) {
      return corners;
    }
    // A strip of 0, 1, 2, 3 becomes 0, 1, 2 and 1, 3, 2: every second triangle swaps its last two
    // corners, or it would face away. A fan of the same corners becomes 1, 2, 0 and 2, 3, 0.
    std::vector<uint32_t> listed;
    // An upper bound, as n corners make n - 2 triangles.
    listed.reserve(CheckedCount(std::ssize(corners) * 3));
    for (size_t i = 0; i + 2 < corners.size(); ++i) {
      if (mode == TINYGLTF_MODE_TRIANGLE_FAN) {
        listed.insert(listed.end(), {corners[i + 1], corners[i + 2], corners[0]});
      } else if (i % 2 == 0) {
        listed.insert(listed.end(), {corners[i], corners[i + 1], corners[i + 2]});
      } else {
        listed.insert(listed.end(), {corners[i], corners[i + 2], corners[i + 1]});
      }
    }
    return listed;
  }

  const GltfDocument& mDocument;
  size_t mJointCount;
  std::span<const double> mWeightsOfTargets;
  MeshBuilder mBuilder;
  // Parallel to the builder's vertices until the split; empty without a skin.
  std::vector<SkinVertex> mSkin;
  std::vector<uint32_t> mJoints;      // of each bone
  std::vector<uint32_t> mBoneOf;      // of each joint
  std::vector<uint32_t> mOriginalOf;  // of each copied vertex
  // Parallel to the vertices that the mesh is finally given.
  std::vector<BoneWeight> mWeights;
  std::vector<SubMesh> mSubMeshes;
  unsigned mChannels = 0;

  // The primitive that Add is reading, where its vertices start in the builder, and their number.
  // They have meaning only within Add.
  const tinygltf::Primitive* mPrimitive = nullptr;
  size_t mFirst = 0;
  size_t mCount = 0;
};

std::vector<Matrix4x4> ReadBindPoses(const GltfDocument& document, const tinygltf::Skin& skin) {
  std::vector<Matrix4x4> poses;
  if (skin.inverseBindMatrices >= 0) {
    poses = document.ReadMatrices(skin.inverseBindMatrices);
  }
  // One pose for each joint, whatever the accessor holds: extra matrices are cut off and missing
  // ones filled in. GetMesh takes the size as the number of joints.
  poses.resize(skin.joints.size());
  return poses;
}

// The keyword of the shaders that can draw a model's materials as the file means them.
constexpr std::string_view MODEL_KEYWORD = "_GLTF";

// Any other mode, such as OPAQUE, leaves the shader's own settings alone.
void ApplyAlphaMode(const tinygltf::Material& source, Material& material) {
  if (source.alphaMode == "MASK") {
    material.SetFloat("_Cutoff", static_cast<float>(source.alphaCutoff));
  } else if (source.alphaMode == "BLEND") {
    // With an alpha of 0.25, a quarter of the surface's colour is added to three quarters of what
    // is already drawn. Depth is not written, so the surface does not hide what is drawn after it.
    material.SetInt("_SrcBlend", static_cast<int>(BlendMode::SrcAlpha));
    material.SetInt("_DstBlend", static_cast<int>(BlendMode::OneMinusSrcAlpha));
    material.SetInt("_ZWrite", 0);
    material.SetRenderQueue(TRANSPARENT_QUEUE);
  }
}

bool IsUnlit(const tinygltf::Material& source) {
  return source.extensions.contains("KHR_materials_unlit");
}

// A shader named in the material's extras goes before the choice by extension and alpha mode.
std::string ShaderNameFor(const tinygltf::Material& source) {
  if (source.extras.Has("shader")) {
    return source.extras.Get("shader").Get<std::string>();
  }
  if (!IsUnlit(source)) {
    return "Lit";
  }
  return source.alphaMode == "BLEND" ? "Unlit/Transparent" : "Unlit/Texture";
}

// A key that is missing or of the wrong type gives the fallback and is no error. With an `item`,
// the value must be an array that reaches that far: item 1 of [0.5] gives the fallback too.
double NumberIn(const tinygltf::Value& object, const char* key, double fallback, int item = -1) {
  if (!object.IsObject() || !object.Has(key)) {
    return fallback;
  }
  const tinygltf::Value* value = &object.Get(key);
  if (item >= 0) {
    value =
        value->IsArray() && std::cmp_less(item, value->ArrayLen()) ? &value->Get(item) : nullptr;
  }
  return value && value->IsNumber() ? value->GetNumberAsDouble() : fallback;
}

// What KHR_materials_emissive_strength multiplies the emissive factor by.
double EmissiveStrengthOf(const tinygltf::Material& source) {
  const auto found = source.extensions.find("KHR_materials_emissive_strength");
  if (found == source.extensions.end()) {
    return 1;
  }
  const double strength = NumberIn(found->second, "emissiveStrength", 1);
  // Written as a negated comparison so that NaN fails too. The test is made on the float, because
  // 1e39 is a finite double but no finite float.
  if (!(strength >= 0) || !std::isfinite(static_cast<float>(strength))) {
    throw FormatException("an emissiveStrength of {} is not a finite number of 0 or more",
                          strength);
  }
  return strength;
}

// Where a texture of a material is read: a coordinate set, and the affine map of
// KHR_texture_transform, turned for Gannet's V, which runs up the picture.
struct TextureMapping {
  // MappingOf gives -1 for a set that the extension names but that is not read.
  int set = 0;
  // Each row gives one coordinate: row.x * U + row.y * V + row.z. The defaults change nothing.
  Vector3 u{1, 0, 0};
  Vector3 v{0, 1, 0};

  bool HasRotation() const { return u.y != 0 || v.x != 0; }
};

template <class Info>
TextureMapping MappingOf(const Info& info) {
  TextureMapping mapping;
  mapping.set = info.texCoord;
  const auto found = info.extensions.find("KHR_texture_transform");
  if (found == info.extensions.end()) {
    return mapping;
  }
  const tinygltf::Value& transform = found->second;
  // Any set but the first two is not read; the number may be anything.
  const double set = NumberIn(transform, "texCoord", info.texCoord);
  // Compared as a double first, since converting one that does not fit an int is undefined.
  mapping.set = set == 0 || set == 1 ? static_cast<int>(set) : -1;
  const auto turn = static_cast<float>(NumberIn(transform, "rotation", 0));
  const Vector2 offset(NumberIn(transform, "offset", 0, 0), NumberIn(transform, "offset", 0, 1));
  const Vector2 scale(NumberIn(transform, "scale", 1, 0), NumberIn(transform, "scale", 1, 1));
  const float cos = std::cos(turn);
  const float sin = std::sin(turn);
  // glTF's matrix is for a V that runs down, while the vertices hold 1 - V. Putting 1 - V into it,
  // and turning its result over again, moves parts of the scale into the offsets. Without
  // rotation, a scale of 2 and an offset of (0.5, 0.25) give u = {2, 0, 0.5} and v = {0, 2,
  // -1.25}. A V of 0.25 in the file is 0.75 here and maps to 0.25, which is the file's 0.75 turned
  // over.
  mapping.u = {cos * scale.x, -sin * scale.y, sin * scale.y + offset.x};
  mapping.v = {sin * scale.x, cos * scale.y, 1 - cos * scale.y - offset.y};
  return mapping;
}

TextureWrapMode WrapModeOf(int wrap) {
  switch (wrap) {
    case TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE:
      return TextureWrapMode::Clamp;
    case TINYGLTF_TEXTURE_WRAP_MIRRORED_REPEAT:
      return TextureWrapMode::Mirror;
    // Repeat is glTF's default.
    default:
      return TextureWrapMode::Repeat;
  }
}

// The file's sampler, and whether it asks for mipmaps. Without a minification filter, a texture
// has mipmaps and is read as a texture file's is by default.
std::pair<Sampling, bool> SamplingOf(const tinygltf::Sampler& sampler) {
  using Blend = Sampling::Blend;
  Sampling sampling(FilterMode::Bilinear, TextureWrapMode::Repeat);
  sampling.wrapU = WrapModeOf(sampler.wrapS);
  sampling.wrapV = WrapModeOf(sampler.wrapT);
  sampling.magnify =
      sampler.magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST ? Blend::Nearest : Blend::Linear;
  // A sampler without a minification filter, and one with LINEAR_MIPMAP_NEAREST, match no case:
  // they keep what Bilinear set and have mipmaps.
  switch (sampler.minFilter) {
    case TINYGLTF_TEXTURE_FILTER_NEAREST:
      sampling.minify = Blend::Nearest;
      return {sampling, false};
    case TINYGLTF_TEXTURE_FILTER_LINEAR:
      return {sampling, false};
    case TINYGLTF_TEXTURE_FILTER_NEAREST_MIPMAP_NEAREST:
      sampling.minify = Blend::Nearest;
      break;
    case TINYGLTF_TEXTURE_FILTER_NEAREST_MIPMAP_LINEAR:
      sampling.minify = Blend::Nearest;
      sampling.betweenLevels = Blend::Linear;
      break;
    case TINYGLTF_TEXTURE_FILTER_LINEAR_MIPMAP_LINEAR:
      sampling.betweenLevels = Blend::Linear;
      break;
  }
  return {sampling, true};
}

}  // namespace

// The reference stays valid while other meshes are made, since a std::map does not move its
// entries.
const GltfAssets::NodeMesh& GltfAssets::GetMesh(int index, int skin,
                                                std::span<const double> weights) {
  const tinygltf::Mesh& source = At(mDocument.Model().meshes, index);
  // A node's own weights are for its instance of the mesh.
  const std::span<const double> own = weights.empty() ? std::span(source.weights) : weights;
  // A copy, as it is part of the key and the reader holds a span of it until Fill is done.
  const std::vector<double> chosen(own.begin(), own.end());
  // Nodes share a mesh only if its skin and its weights are the same too, since both are worked
  // into the vertices.
  NodeMesh& made = mMeshes[{index, skin, chosen}];
  if (made.mesh) {
    return made;
  }
  // Any other number of the morph targets is refused too, when it is no finite float.
  for (const double weight : chosen) {
    if (!std::isfinite(static_cast<float>(weight))) {
      throw FormatException("a morph target weight of {} is no finite number", weight);
    }
  }
  made.mesh = Create<Mesh>();
  Add(made.mesh, source.name);
  std::vector<Matrix4x4> poses;
  if (skin != NO_SKIN) {
    poses = ReadBindPoses(mDocument, At(mDocument.Model().skins, skin));
  }
  // Without a skin `poses` is empty, and the joint count of 0 makes the reader leave out bones
  // altogether.
  MeshReader reader(mDocument, poses.size(), chosen);
  for (const tinygltf::Primitive& primitive : source.primitives) {
    reader.Add(primitive);
  }
  reader.Fill(*made.mesh);
  made.joints = reader.Joints();
  for (const uint32_t joint : made.joints) {
    made.mesh->bindPoses.push_back(joint == NO_JOINT ? Matrix4x4(1) : poses[joint]);
  }
  return made;
}

std::vector<Ref<Material>> GltfAssets::GetMaterials(int mesh) {
  std::vector<Ref<Material>> materials;
  for (const tinygltf::Primitive& primitive : At(mDocument.Model().meshes, mesh).primitives) {
    if (!IsDrawn(mDocument, primitive)) {
      continue;
    }
    // A primitive without a material still takes a place in the list, so that the later ones keep
    // theirs.
    materials.push_back(primitive.material < 0 ? &Material::DefaultLit()
                                               : GetMaterial(primitive.material).Get());
  }
  return materials;
}

Ref<Material> GltfAssets::GetMaterial(int index) {
  Ref<Material>& material = mMaterials[index];
  if (material) {
    return material;
  }
  const tinygltf::Material& source = At(mDocument.Model().materials, index);
  material = Create<Material>(mFile.Resolve<Shader>(ShaderNameFor(source)).Get());
  Add(material, source.name);
  // The shader decides how the material is read: one that declares the keyword gets linear colours
  // and full texture mappings, any other gets display colours and a plain scale and offset.
  const std::vector<std::string>& keywords = material->GetShader().Definition().keywords;
  if (std::ranges::find(keywords, MODEL_KEYWORD) != keywords.end()) {
    ReadModelSurface(source, *material);
  } else {
    ReadPlainSurface(source, *material);
  }
  // Culling and the alpha mode are set here and not in the two readers, so they also hold for an
  // unlit material, which ReadModelSurface leaves early.
  if (source.doubleSided) {
    material->SetInt("_Cull", static_cast<int>(CullMode::Off));
  }
  ApplyAlphaMode(source, *material);
  return material;
}

void GltfAssets::ReadModelSurface(const tinygltf::Material& source, Material& material) {
  material.EnableKeyword(MODEL_KEYWORD);
  const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
  const std::vector<double>& color = surface.baseColorFactor;
  material.SetVector("_BaseColor", {At(color, 0), At(color, 1), At(color, 2), At(color, 3)});
  SetTexture(material, "_MainTex", surface.baseColorTexture);
  if (IsUnlit(source)) {
    // The extension leaves out everything else that colours or lights a surface.
    return;
  }
  const std::vector<double>& glow = source.emissiveFactor;
  const double strength = EmissiveStrengthOf(source);
  // A factor of (1, 0.5, 0) with a strength of 4 gives (4, 2, 0); values above 1 are kept.
  material.SetVector("_EmissionColor",
                     {At(glow, 0) * strength, At(glow, 1) * strength, At(glow, 2) * strength, 1});
  SetTexture(material, "_EmissionMap", source.emissiveTexture);
  if (SetTexture(material, "_OcclusionMap", source.occlusionTexture)) {
    material.SetFloat("_OcclusionStrength", static_cast<float>(source.occlusionTexture.strength));
  }
  if (source.normalTexture.index >= 0) {
    mDocument.WarnUnread("normalTexture (the vertex normals light the surface)");
  }
  // glTF's default metallic factor is 1, so a material that does not mention it warns too.
  if (surface.metallicRoughnessTexture.index >= 0 || surface.metallicFactor > 0 ||
      surface.roughnessFactor < 1) {
    mDocument.WarnUnread("metallic-roughness (surfaces are drawn matte and not metallic)");
  }
}

void GltfAssets::ReadPlainSurface(const tinygltf::Material& source, Material& material) {
  // A shader without the keyword takes display colours, and reads the first coordinate set through
  // _MainTex_ST.
  const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
  const std::vector<double>& color = surface.baseColorFactor;
  // The factor is linear in the file, so it is encoded here: about 0.214 becomes 0.5.
  // ReadModelSurface passes it on as it is.
  const Color display = EncodeSrgb(Color(At(color, 0), At(color, 1), At(color, 2), At(color, 3)));
  material.SetVector("_BaseColor", {display.r, display.g, display.b, display.a});
  bool unread = source.emissiveTexture.index >= 0 || source.occlusionTexture.index >= 0 ||
                std::ranges::any_of(source.emissiveFactor, [](double value) { return value > 0; });
  if (surface.baseColorTexture.index >= 0) {
    material.SetMainTexture(GetTexture(surface.baseColorTexture.index));
    const TextureMapping mapping = MappingOf(surface.baseColorTexture);
    // A scale and an offset cannot express a rotation or another coordinate set. Such a texture is
    // still drawn, with its coordinates as they are, and reported below.
    if (mapping.set == 0 && !mapping.HasRotation()) {
      material.SetTextureScale("_MainTex", {mapping.u.x, mapping.v.y});
      material.SetTextureOffset("_MainTex", {mapping.u.z, mapping.v.z});
    } else {
      unread = true;
    }
  }
  if (unread) {
    mDocument.WarnUnread(
        fmt::format("emission, occlusion and moved or second texture coordinates "
                    "under shader \"{}\" (only the base colour is drawn)",
                    ShaderNameFor(source)));
  }
}

template <class Info>
bool GltfAssets::SetTexture(Material& material, std::string_view property, const Info& info) {
  if (info.index < 0) {
    return false;
  }
  material.SetTexture(property, GetTexture(info.index));
  TextureMapping mapping = MappingOf(info);
  // Covers both the -1 of MappingOf and a texCoord of 2 or more that the texture itself names.
  if (mapping.set != 0 && mapping.set != 1) {
    mDocument.WarnUnread("texture coordinates beyond TEXCOORD_1 (TEXCOORD_0 is read instead)");
    mapping.set = 0;
  }
  const std::string name(property);
  // For "_MainTex" these are "_MainTex_UvU" and "_MainTex_UvV", the two rows of the mapping. The
  // fourth number of the first row carries the coordinate set, 0 or 1.
  material.SetVector(name + "_UvU", {mapping.u, static_cast<float>(mapping.set)});
  material.SetVector(name + "_UvV", {mapping.v, 0});
  return true;
}

Ref<Texture> GltfAssets::GetTexture(int index) {
  const tinygltf::Texture& source = At(mDocument.Model().textures, index);
  // Keyed by what the texture is made of, so that two glTF textures with the same image and
  // sampler share one.
  Ref<Texture>& texture = mTextures[{source.source, source.sampler}];
  if (!texture) {
    const auto [sampling, mipmaps] = SamplingOf(
        source.sampler < 0 ? tinygltf::Sampler() : At(mDocument.Model().samplers, source.sampler));
    Bitmap picture;
    try {
      picture = DecodeImage(mDocument.ReadImage(source.source));
    } catch (const FormatException& error) {
      // A decoding error does not know which image it is about, so the image's name is put before
      // it.
      throw FormatException("{}: {}", mDocument.NameOfImage(source.source), error.what());
    }
    texture = Create<Texture2D>(std::move(picture), mipmaps);
    texture->SetSampling(sampling);
    Add(texture, mDocument.Model().images[source.source].name);
  }
  return texture;
}

// Hands the asset to the file. One without a name in the document keeps the name that it has.
void GltfAssets::Add(Asset* asset, std::string_view name) {
  mFile.Add(asset);
  if (!name.empty()) {
    asset->SetName(name);
  }
}

}  // namespace gannet
