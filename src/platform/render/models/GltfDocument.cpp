/*
 * Loads a glTF model, as text or in its binary form, and reads vectors, indices, matrices and
 * images out of it. The constructor parses the JSON with our own parser to check nesting and
 * extensions, and only then lets tinygltf build the model, with file access confined to the
 * model's bundle. The accessor readers all go through ReadNumbers, which gets its data from
 * ReadElements and ViewBytes, so ranges are checked there before a byte is touched. Numbers travel
 * as doubles, which hold every component type exactly, and are narrowed at the end.
 */
#include "platform/render/models/GltfDocument.h"

#include <tiny_gltf.h>

#include "platform/assets/AssetFile.h"
#include "platform/base/Console.h"
#include "platform/base/Text.h"
#include "platform/io/Json.h"
#include "platform/render/meshes/Mesh.h"

namespace gannet {
namespace {

constexpr std::string_view BINARY_MAGIC = "glTF";
// The 12 bytes of the file's header and the 8 of the first chunk's.
constexpr size_t BINARY_HEADER_SIZE = 20;
// Elements in an accessor without a view: as many as a mesh may have vertices.
constexpr size_t MAX_ZEROS = Mesh::MAX_VERTICES;

// Copies the bytes, since data in a buffer need not be aligned for T. They are taken in the
// machine's byte order, while glTF's is little-endian.
template <class T>
T ReadRaw(const void* bytes) {
  T value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

template <class T>
double ReadInteger(const void* bytes, bool normalized) {
  const double value = ReadRaw<T>(bytes);
  // An unsigned byte of 51 becomes 51 / 255 = 0.2. Signed types have one more value below zero, so
  // -128 / 127 would fall just under -1 and is held there.
  return normalized ? std::max(value / std::numeric_limits<T>::max(), -1.0) : value;
}

double ReadComponent(const void* bytes, int type, bool normalized) {
  switch (type) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
      return ReadInteger<int8_t>(bytes, normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return ReadInteger<uint8_t>(bytes, normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT:
      return ReadInteger<int16_t>(bytes, normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
      return ReadInteger<uint16_t>(bytes, normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
      return ReadInteger<uint32_t>(bytes, normalized);
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
      // A float that is infinite or NaN leaves the switch and reaches the throw below, as does an
      // unknown type. What is returned is therefore finite.
      if (const float value = ReadRaw<float>(bytes); std::isfinite(value)) {
        return value;
      }
  }
  throw FormatException("an accessor holds something that is no finite number");
}

// The extensions that are read, as far as docs/rendering.md says. Lights have a warning of their
// own, for each file whose nodes hold them.
constexpr std::string_view READ_EXTENSIONS[] = {"KHR_materials_unlit", "KHR_texture_transform",
                                                "KHR_materials_emissive_strength",
                                                "KHR_mesh_quantization", "KHR_lights_punctual"};

// What is drawn in place of an extension that is not read.
std::string Unread(std::string_view extension) {
  constexpr std::pair<std::string_view, std::string_view> INSTEAD[] = {
      {"EXT_mesh_gpu_instancing", "each mesh is drawn once, at its node"},
      {"KHR_materials_clearcoat", "surfaces are drawn without their coat"},
      {"KHR_materials_specular", "surfaces are drawn without their specular colour"},
      {"KHR_draco_mesh_compression", "the uncompressed data is read"},
  };
  const auto* found =
      std::ranges::find(INSTEAD, extension, &std::pair<std::string_view, std::string_view>::first);
  return found == std::end(INSTEAD) ? fmt::format("the extension {}", extension)
                                    : fmt::format("{} ({})", extension, found->second);
}

bool IsRead(std::string_view extension) {
  return std::ranges::find(READ_EXTENSIONS, extension) != std::end(READ_EXTENSIONS);
}

// Anything that is no list gives no names, and items that are no text are passed over.
std::vector<std::string> TextsOf(const Value& list) {
  std::vector<std::string> texts;
  if (list.IsList()) {
    for (const Value& item : list.AsList()) {
      if (item.IsText()) {
        texts.push_back(item.AsText());
      }
    }
  }
  return texts;
}

std::string_view JsonOf(std::string_view bytes) {
  if (!bytes.starts_with(BINARY_MAGIC)) {
    return bytes;
  }
  // Makes sure that the length at byte 12 can be read and that the text's start at byte 20 is no
  // further than the end.
  if (bytes.size() < BINARY_HEADER_SIZE) {
    throw FormatException("the model is cut short");
  }
  // The length of the first chunk stands at byte 12 and its type at byte 16. A length beyond the
  // end is cut off by substr. The result is a view into `bytes`.
  return bytes.substr(BINARY_HEADER_SIZE, ReadRaw<uint32_t>(&bytes[12]));
}

// The library reads nothing but the model's own bundle, and decodes no image.
void Confine(tinygltf::TinyGLTF& loader, const AssetFile& file) {
  // Every path is reported as present and left as written, so that ReadSibling alone decides what
  // can be read. The library passes its user pointer as void*, hence the const_cast; the callback
  // only reads through it. The file must outlive the loader.
  loader.SetFsCallbacks(
      {[](const std::string&, void*) { return true; },
       [](const std::string& path, void*) { return path; },
       [](std::vector<unsigned char>* out, std::string*, const std::string& path, void* from) {
         const std::string bytes = static_cast<const AssetFile*>(from)->ReadSibling(path);
         out->assign(bytes.begin(), bytes.end());
         return true;
       },
       nullptr, const_cast<AssetFile*>(&file)});
  loader.SetImageLoader(
      [](tinygltf::Image* image, int, std::string*, std::string*, int, int,
         const unsigned char* bytes, int size, void*) {
        // The library has not checked the range of an image in a buffer; ReadImage does.
        if (image->bufferView == -1) {
          // Keeps the image's bytes still encoded, where the library would usually put pixels.
          // ReadImage returns them from here.
          image->image.assign(bytes, bytes + size);
        }
        return true;
      },
      nullptr);
}

}  // namespace

GltfDocument::GltfDocument(const AssetFile& file)
    : mModel(std::make_unique<tinygltf::Model>()), mPath(file.Path()) {
  // The library follows any depth of nesting, which our own parser refuses.
  const Value json = ParseJson(JsonOf(file.Bytes()));
  if (!json.IsMap()) {
    throw FormatException("not a glTF model: its text is no object");
  }
  // A required extension that is not read stops the load, while one that is merely used leads to a
  // warning.
  for (const std::string& extension : TextsOf(json["extensionsRequired"])) {
    if (!IsRead(extension)) {
      throw FormatException("the model requires the extension {}, which is not read", extension);
    }
  }
  // Kept in a list for now, because a failed load names them in its error and a successful one
  // warns of them.
  std::vector<std::string> unread;
  for (const std::string& extension : TextsOf(json["extensionsUsed"])) {
    if (!IsRead(extension)) {
      unread.push_back(extension);
    }
  }
  // The library takes the size as an unsigned int, so a larger file is refused before the number
  // could be cut off.
  const auto size = static_cast<unsigned>(CheckedCount(std::ssize(file.Bytes()), INT32_MAX));
  // Its check of a binary chunk's length leaves out the chunk's own header.
  const std::string padded = file.Bytes() + std::string(8, '\0');

  tinygltf::TinyGLTF loader;
  Confine(loader, file);
  std::string error;
  std::string warning;
  const auto* bytes = reinterpret_cast<const unsigned char*>(padded.data());
  const bool loaded =
      padded.starts_with(BINARY_MAGIC)
          ? loader.LoadBinaryFromMemory(mModel.get(), &error, &warning, bytes, size)
          : loader.LoadASCIIFromString(mModel.get(), &error, &warning, padded.data(), size, "");
  if (!loaded) {
    // Data that an extension holds in its own way is missing where the library looks for it.
    const std::string uses =
        unread.empty() ? "" : fmt::format(" (it uses {}, which is not read)", Join(unread, ", "));
    // The library puts each message on its own line; they are joined into one.
    throw FormatException("not a glTF model: {}{}", Replace(Trim(error), "\n", " "), uses);
  }
  for (const std::string& extension : unread) {
    WarnUnread(Unread(extension));
  }
}

// Defined here because deleting the model needs its full type, which tiny_gltf.h gives.
GltfDocument::~GltfDocument() = default;

void GltfDocument::WarnUnread(std::string_view feature) const {
  // emplace reports whether the text is new, so each feature is logged once for a document,
  // however many primitives or materials meet it.
  if (mWarned.emplace(feature).second) {
    Console::LogWarning(fmt::format("{}: {} is not read", mPath, feature));
  }
}

std::vector<Vector4> GltfDocument::ReadVectors(int accessor, Vector4 filler) const {
  const auto [width, values] = ReadNumbers(accessor);
  if (width > 4) {
    throw FormatException("accessor {} must hold vectors", accessor);
  }
  // Components that the accessor lacks keep the filler's. With a width of 3, value 4 goes to
  // component 1 of vector 1.
  std::vector<Vector4> vectors(values.size() / width, filler);
  for (size_t i = 0; i < values.size(); ++i) {
    vectors[i / width][i % width] = static_cast<float>(values[i]);
  }
  return vectors;
}

std::vector<uint32_t> GltfDocument::ReadIndices(int accessor) const {
  const std::vector<double> values = ReadNumbers(accessor).values;
  std::vector<uint32_t> indices(values.size());
  std::ranges::transform(values, indices.begin(), Truncate<uint32_t>);
  return indices;
}

std::vector<Matrix4x4> GltfDocument::ReadMatrices(int accessor) const {
  const auto [width, values] = ReadNumbers(accessor);
  if (width != 16) {
    throw FormatException("accessor {} must hold matrices", accessor);
  }
  std::vector<Matrix4x4> matrices(values.size() / width);
  for (size_t i = 0; i < values.size(); ++i) {
    // glTF stores a matrix column by column, so the first index is the column: value 13 goes to
    // [3][1], the y of the translation.
    matrices[i / 16][i / 4 % 4][i % 4] = static_cast<float>(values[i]);
  }
  // Mirrored as the vertices are, or the bind poses would not fit them.
  std::ranges::transform(matrices, matrices.begin(), MirrorMatrix);
  return matrices;
}

std::string GltfDocument::ReadImage(int index) const {
  const tinygltf::Image& image = At(mModel->images, index);
  // An image in a buffer view was not copied at loading, so it is read from the view here, with
  // its range checked by ViewBytes.
  const auto bytes = image.bufferView == -1 ? std::span(image.image) : ViewBytes(image.bufferView);
  return {bytes.begin(), bytes.end()};
}

std::string GltfDocument::NameOfImage(int index) const {
  const tinygltf::Image& image = At(mModel->images, index);
  // A data URI holds the whole picture as text, so messages give just the number.
  return image.uri.empty() || image.uri.starts_with("data:")
             ? fmt::format("image {}", index)
             : fmt::format("image {} \"{}\"", index, image.uri);
}

std::string GltfDocument::NameOfBuffer(int index) const {
  const tinygltf::Buffer& buffer = At(mModel->buffers, index);
  return buffer.uri.empty() || buffer.uri.starts_with("data:")
             ? fmt::format("buffer {}", index)
             : fmt::format("buffer {} \"{}\"", index, buffer.uri);
}

Matrix4x4 GltfDocument::MirrorMatrix(const Matrix4x4& matrix) {
  const Matrix4x4 mirror = Compose({}, {}, {-1, 1, 1});
  // Mirrors on both sides: into the file's space, through the matrix, and back. The mirror is its
  // own inverse, so products of mirrored matrices stay right. A translation of (3, 4, 5) becomes
  // (-3, 4, 5).
  return mirror * matrix * mirror;
}

GltfDocument::Numbers GltfDocument::ReadNumbers(int index) const {
  const tinygltf::Accessor& accessor = At(mModel->accessors, index);
  const int width = tinygltf::GetNumComponentsInType(accessor.type);
  // The library answers with a negative number for a type that it does not know, which would wrap
  // to a huge size further on.
  if (tinygltf::GetComponentSizeInBytes(accessor.componentType) <= 0 || width <= 0) {
    throw FormatException("accessor {} is of an unknown type", index);
  }
  Numbers numbers{static_cast<size_t>(width), {}};
  const Elements all{accessor.componentType, width, accessor.normalized};
  // Without a view, an accessor is all zeros, which a sparse one then partly replaces.
  if (accessor.bufferView >= 0) {
    numbers.values =
        ReadElements(all, accessor.bufferView, accessor.byteOffset, accessor.count, true);
  } else {
    // No bytes of the file stand for these, so their number has a tighter limit.
    numbers.values.resize(CheckedCount(accessor.count, MAX_ZEROS) * width);
  }
  if (!accessor.sparse.isSparse) {
    return numbers;
  }
  const auto& sparse = accessor.sparse;
  // A sparse part cannot replace more elements than there are, which also bounds what is read for
  // it.
  const size_t count = CheckedCount(sparse.count, accessor.count);
  // These offsets are signed, and a negative one would turn into a huge size_t. The index type
  // must be an unsigned integer, so the targets below are whole and not negative.
  if (sparse.indices.byteOffset < 0 || sparse.values.byteOffset < 0 ||
      (sparse.indices.componentType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE &&
       sparse.indices.componentType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT &&
       sparse.indices.componentType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT)) {
    throw FormatException("the sparse part of accessor {} is damaged", index);
  }
  // Sparse data is packed tightly, so the view's stride is not used for it.
  const std::vector<double> targets =
      ReadElements({sparse.indices.componentType, 1, false}, sparse.indices.bufferView,
                   sparse.indices.byteOffset, count, false);
  const std::vector<double> values =
      ReadElements(all, sparse.values.bufferView, sparse.values.byteOffset, count, false);
  for (size_t i = 0; i < count; ++i) {
    if (targets[i] >= accessor.count) {
      throw FormatException("the sparse part of accessor {} replaces element {} of {}", index,
                            targets[i], accessor.count);
    }
    // Targets count elements, not numbers: with a width of 3, target 5 replaces numbers 15 to 17.
    std::copy_n(&values[i * width], width,
                &numbers.values[static_cast<size_t>(targets[i]) * width]);
  }
  return numbers;
}

std::vector<double> GltfDocument::ReadElements(const Elements& elements, int view, size_t offset,
                                               size_t count, bool mayStride) const {
  // ViewBytes looks the view up first, so the plain index for its stride below comes after that
  // check.
  const std::span<const unsigned char> bytes = ViewBytes(view);
  const size_t size = tinygltf::GetComponentSizeInBytes(elements.type);
  const size_t elementSize = size * elements.width;
  // A stride of 0 means that elements follow each other directly. Taking the larger of the two
  // also keeps the divisor below from being 0.
  const size_t stride =
      mayStride ? std::max(mModel->bufferViews[view].byteStride, elementSize) : elementSize;
  // An offset past the end leaves a room of 0, where a plain subtraction would wrap.
  const size_t room = bytes.size() - std::min(offset, bytes.size());
  // The last element needs only its own size, not a full stride. With 40 bytes of room, elements
  // of 12 and a stride of 16, (40 - 12) / 16 + 1 = 2 fit; a third would end at 44. Dividing, not
  // multiplying by `count`, keeps a huge count from overflowing.
  if (count > (room < elementSize ? 0 : (room - elementSize) / stride + 1)) {
    throw FormatException("an accessor reaches beyond its buffer view {}", view);
  }
  // Allocated after the check, so the size is bounded by the bytes that the file really has.
  std::vector<double> numbers(count * elements.width);
  for (size_t i = 0; i < numbers.size(); ++i) {
    // With a width of 3, a stride of 16 and floats, number 7 is component 1 of element 2, at 2 *
    // 16 + 1 * 4 = 36 bytes past the offset.
    numbers[i] =
        ReadComponent(&bytes[offset + i / elements.width * stride + i % elements.width * size],
                      elements.type, elements.normalized);
  }
  return numbers;
}

std::span<const unsigned char> GltfDocument::ViewBytes(int index) const {
  const tinygltf::BufferView& view = At(mModel->bufferViews, index);
  const std::span bytes = At(mModel->buffers, view.buffer).data;
  // Compared by subtraction, as the sum of offset and length could wrap and pass. The first test
  // keeps the subtraction from going below 0.
  if (view.byteOffset > bytes.size() || view.byteLength > bytes.size() - view.byteOffset) {
    throw FormatException("buffer view {} reaches beyond {}", index, NameOfBuffer(view.buffer));
  }
  // Points into the model's own buffer, so it is valid only as long as the document is.
  return bytes.subspan(view.byteOffset, view.byteLength);
}

}  // namespace gannet
