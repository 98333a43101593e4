#pragma once

#include "platform/base/StringMap.h"
#include "platform/render/materials/PropertySheet.h"
#include "platform/render/materials/ShaderDefinition.h"

namespace gannet {

class GpuProgram;

// The passes, properties and state of one shader file (docs/rendering.md). A variant is compiled
// when it is first drawn. The runtime's own shaders are the files in platform/render/shaders.
class Shader final : public Asset {
public:
  // One pass, compiled for one set of keywords.
  struct Variant {
    struct Input {
      PropertyId id;
      // For NAME_TexelSize, the texture NAME.
      PropertyId sizeOf;
    };

    std::unique_ptr<GpuProgram> program;  // null when it did not compile
    std::vector<Input> inputs;            // one for each of the program's uniforms
  };

  // Raises for a malformed file. From now on `Find` gives it, also in place of a built-in one.
  explicit Shader(std::string_view text);

  // A loaded shader or a built-in one; null when there is none.
  static Ref<Shader> Find(std::string_view name);

  // Plain magenta, drawn in place of a shader that is missing or broken.
  static Shader& Error();

  static int PropertyToID(std::string_view name) { return PropertyId(name).value; }

  // What every shader reads for a uniform that its material does not have.
  static PropertySheet& Globals();
  static void EnableKeyword(std::string_view keyword);
  static void DisableKeyword(std::string_view keyword);
  static bool IsKeywordEnabled(std::string_view keyword);

  const ShaderDefinition& Definition() const { return mDefinition; }
  int GetPassCount() const { return static_cast<int>(mDefinition.passes.size()); }
  const std::shared_ptr<const PropertySheet>& Defaults() const { return mDefaults; }

  // What a draw asks of a variant beside the keywords, each bit a #define of the same name, so that
  // a shader pays for skinning and for masking only where a draw has them.
  static constexpr unsigned SKINNED = 1;     // the vertices follow bones
  static constexpr unsigned CLIP_RECT = 2;   // pixels outside _MeshClipRect are cut away
  static constexpr unsigned ALPHA_CLIP = 4;  // transparent pixels leave the stencil buffer alone
  static constexpr unsigned GREY = 8;        // the UI's image shaders turn pixels grey
  static constexpr unsigned FEATURE_COUNT = 4;

  // For the pipeline. `features` has the bits above. A compiler error is logged once.
  const Variant& GetVariant(int pass, const StringSet& materialKeywords, unsigned features);

  // Kept for callers; a shader has one level of detail.
  int maximumLOD = -1;

private:
  ~Shader() override;
  void OnDestroy() override;
  Variant Compile(int pass, uint32_t keywordBits, unsigned features) const;

  ShaderDefinition mDefinition;
  std::shared_ptr<const PropertySheet> mDefaults;
  std::unordered_map<uint32_t, Variant> mVariants;
};

}  // namespace gannet
