/*
 * Keeps the loaded shaders by name, together with the global keywords and values, and compiles a
 * shader's variants when a draw asks for them. Constructing a shader parses its text, builds the
 * sheet of defaults and enters it in the library, where `Find` looks before it turns to the
 * built-in files. `GetVariant` folds pass, features and enabled keywords into one key and calls
 * `Compile` only for a key it has not met.
 */
#include "platform/render/materials/Shader.h"

#include <span>

#include "platform/base/Console.h"
#include "platform/base/EmbeddedFile.h"
#include "platform/base/Scope.h"
#include "platform/base/Text.h"
#include "platform/render/backend/GraphicsDevice.h"
#include "platform/render/meshes/Vertex.h"
#include "platform/scene/Frame.h"

namespace gannet {

std::span<const EmbeddedFile> ShaderFiles();

namespace {

constexpr std::string_view TEXEL_SIZE_SUFFIX = "_TexelSize";

struct Library {
  // A built-in shader stays under the one that content has put in its place.
  StringMap<std::vector<Ref<Shader>>> byName;
  StringSet keywords;
  PropertySheet globals;
};

Library& TheLibrary() {
  return Immortal<Library>();
}

Ref<Shader> LoadBuiltIn(std::string_view name) {
  // The closing quote is part of the search, so a name does not match a longer one that begins
  // with it.
  const std::string declaration = fmt::format("#pragma shader \"{}\"", name);
  for (const EmbeddedFile& file : ShaderFiles()) {
    if (Contains(file.text, declaration)) {
      // The constructor enters the shader in the library, so the next `Find` does not come here.
      return Create<Shader>(file.text);
    }
  }
  return nullptr;
}

Shader::Variant::Input InputFor(std::string_view uniform) {
  if (!uniform.ends_with(TEXEL_SIZE_SUFFIX)) {
    return {uniform, {}};
  }
  // "_MainTex_TexelSize" gives the texture "_MainTex".
  return {uniform, uniform.substr(0, uniform.size() - TEXEL_SIZE_SUFFIX.size())};
}

}  // namespace

Shader::Shader(std::string_view text) : mDefinition(ShaderDefinition::Parse(text)) {
  auto defaults = std::make_shared<PropertySheet>();
  for (const PropertyDeclaration& property : mDefinition.properties) {
    // Written through `Entry` because a texture's default is a colour in `numbers`, which
    // `SetTexture` could not store.
    defaults->Entry(property.id, property.kind).numbers = property.defaultValue;
  }
  mDefaults = std::move(defaults);
  SetName(mDefinition.name);
  TheLibrary().byName[mDefinition.name].push_back(this);
}

Shader::~Shader() = default;

Ref<Shader> Shader::Find(std::string_view name) {
  const auto* loaded = gannet::Find(TheLibrary().byName, name);
  // The newest of a name wins. A list can be empty after its shaders were destroyed, and then the
  // built-in file is loaded again.
  return loaded && !loaded->empty() ? loaded->back() : LoadBuiltIn(name);
}

Shader& Shader::Error() {
  return *Find("Hidden/Error");
}

PropertySheet& Shader::Globals() {
  return TheLibrary().globals;
}

void Shader::EnableKeyword(std::string_view keyword) {
  if (!IsKeywordEnabled(keyword)) {
    TheLibrary().keywords.emplace(keyword);
  }
}

void Shader::DisableKeyword(std::string_view keyword) {
  StringSet& keywords = TheLibrary().keywords;
  if (const auto found = keywords.find(keyword); found != keywords.end()) {
    keywords.erase(found);
  }
}

bool Shader::IsKeywordEnabled(std::string_view keyword) {
  return TheLibrary().keywords.contains(keyword);
}

const Shader::Variant& Shader::GetVariant(int pass, const StringSet& materialKeywords,
                                          unsigned features) {
  // Bit i stands for the i-th declared keyword. Keywords that the shader does not declare are left
  // out, so they cause no extra variants.
  uint32_t bits = 0;
  for (size_t i = 0; i < mDefinition.keywords.size(); ++i) {
    const std::string& keyword = mDefinition.keywords[i];
    if (materialKeywords.contains(keyword) || IsKeywordEnabled(keyword)) {
      bits |= 1u << i;
    }
  }
  // Keywords take the low 16 bits, features the next 4 and the pass the rest: pass 1 with SKINNED
  // and the first keyword gives 0x110001.
  const uint32_t key = (static_cast<uint32_t>(pass) << FEATURE_COUNT | features)
                           << ShaderDefinition::MAX_KEYWORDS |
                       bits;
  if (const Variant* known = gannet::Find(mVariants, key)) {
    return *known;
  }
  // A variant that failed is kept too, so it is not compiled and logged again at every draw.
  return mVariants.emplace(key, Compile(pass, bits, features)).first->second;
}

void Shader::OnDestroy() {
  mVariants.clear();
  // Whatever was loaded earlier under this name is found again from here on.
  std::erase_if(TheLibrary().byName[mDefinition.name],
                [this](const Ref<Shader>& shader) { return shader.Get() == this; });
}

Shader::Variant Shader::Compile(int pass, uint32_t keywordBits, unsigned features) const {
  // The pass's code begins with a #line directive, so the defines put before it do not shift the
  // line numbers in compiler errors.
  std::string source =
      features & SKINNED ? fmt::format("#define SKINNED\n#define MAX_BONES {}\n", MAX_BONES) : "";
  source += features & CLIP_RECT ? "#define CLIP_RECT\n" : "";
  source += features & ALPHA_CLIP ? "#define ALPHA_CLIP\n" : "";
  source += features & GREY ? "#define GREY\n" : "";
  for (size_t i = 0; i < mDefinition.keywords.size(); ++i) {
    if (keywordBits >> i & 1) {
      source += fmt::format("#define {}\n", mDefinition.keywords[i]);
    }
  }
  std::string error;
  Variant variant;
  variant.program =
      GraphicsDevice::Get().CreateProgram(source + At(mDefinition.passes, pass).code, error);
  if (!variant.program) {
    // Posted, because a listener of the console may run Lua and this is the middle of a draw.
    Frame::Post([line = fmt::format("Shader \"{}\" does not compile: {}", mDefinition.name,
                                    Trim(error))] { Console::LogError(line); });
    return variant;
  }
  // Inputs keep the order of the uniforms, so one index serves for both.
  for (const GpuProgram::Uniform& uniform : variant.program->Uniforms()) {
    variant.inputs.push_back(InputFor(uniform.name));
  }
  return variant;
}

}  // namespace gannet
