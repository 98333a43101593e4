#pragma once

#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "platform/base/Math.h"

namespace tinygltf {
class Model;
}

namespace gannet {

class AssetFile;

// A parsed glTF file, whose data is read with every index and length checked and is turned into
// Gannet's axes. Whatever is wrong raises.
class GltfDocument {
public:
  explicit GltfDocument(const AssetFile& file);
  ~GltfDocument();

  const tinygltf::Model& Model() const { return *mModel; }

  // An accessor of up to four numbers; those it lacks are the filler's.
  std::vector<Vector4> ReadVectors(int accessor, Vector4 filler = Vector4(0)) const;
  std::vector<uint32_t> ReadIndices(int accessor) const;
  std::vector<Matrix4x4> ReadMatrices(int accessor) const;
  // The PNG or JPEG file of an image.
  std::string ReadImage(int image) const;

  // For errors: the index, and the file if there is one.
  std::string NameOfImage(int image) const;
  std::string NameOfBuffer(int buffer) const;

  // Says once for the file, in one warning, that it uses something that is not read and what is
  // drawn or played instead.
  void WarnUnread(std::string_view feature) const;

  // glTF is right-handed: these mirror X.
  static Vector3 MirrorPoint(Vector3 point) { return {-point.x, point.y, point.z}; }
  static Vector4 MirrorRotation(Vector4 q) { return {q.x, -q.y, -q.z, q.w}; }
  static Matrix4x4 MirrorMatrix(const Matrix4x4& matrix);

private:
  struct Numbers {
    size_t width = 1;  // of one element
    std::vector<double> values;
  };

  // How numbers lie in a buffer view.
  struct Elements {
    int type = 0;  // of a component
    int width = 1;
    bool normalized = false;
  };

  Numbers ReadNumbers(int accessor) const;
  // `count` elements from `offset` on, each `width` numbers. Only an accessor's own elements follow
  // the view's stride.
  std::vector<double> ReadElements(const Elements& elements, int view, size_t offset, size_t count,
                                   bool mayStride) const;
  std::span<const unsigned char> ViewBytes(int view) const;

  std::unique_ptr<tinygltf::Model> mModel;
  std::string mPath;
  mutable std::set<std::string, std::less<>> mWarned;
};

}  // namespace gannet
