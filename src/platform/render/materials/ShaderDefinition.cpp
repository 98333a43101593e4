#include "platform/render/materials/ShaderDefinition.h"

#include <span>

#include "platform/base/EmbeddedFile.h"
#include "platform/base/Exception.h"
#include "platform/base/Numbers.h"
#include "platform/base/StringMap.h"
#include "platform/base/Text.h"

namespace gannet {

std::span<const EmbeddedFile> ShaderIncludeFiles();

namespace {

using Words = std::span<const std::string_view>;

// `Shader::GetVariant` packs the pass number above 20 other bits of a 32-bit key, so this may not
// grow past 4096.
constexpr size_t MAX_PASSES = 16;

// In the order of their enumerations.
constexpr std::string_view BLEND_NAMES[] = {"Zero",
                                            "One",
                                            "DstColor",
                                            "SrcColor",
                                            "OneMinusDstColor",
                                            "SrcAlpha",
                                            "OneMinusSrcColor",
                                            "DstAlpha",
                                            "OneMinusDstAlpha",
                                            "SrcAlphaSaturate",
                                            "OneMinusSrcAlpha"};
constexpr std::string_view COMPARE_NAMES[] = {"Disabled", "Never",        "Less",
                                              "Equal",    "LessEqual",    "Greater",
                                              "NotEqual", "GreaterEqual", "Always"};
constexpr std::string_view STENCIL_NAMES[] = {"Keep",      "Zero",      "Replace",
                                              "Increment", "Decrement", "Invert"};
constexpr std::string_view CULL_NAMES[] = {"Off", "Front", "Back"};
// The positions 0 and 1 serve as false and true.
constexpr std::string_view SWITCH_NAMES[] = {"Off", "On"};
// In the order of `PropertyKind`, because the position is cast to it.
constexpr std::string_view KIND_NAMES[] = {"float", "color", "vector", "texture"};
// In the order of the colours in `ParseDefault`.
constexpr std::string_view BLANK_TEXTURE_NAMES[] = {"white", "black", "clear"};

std::string_view Word(Words words, size_t index) {
  if (index >= words.size()) {
    throw FormatException("a value is missing");
  }
  return words[index];
}

// Gives the position of the word among the names, which callers cast to the enumeration. Upper and
// lower case count.
int Choose(std::string_view word, Words names) {
  const auto found = std::ranges::find(names, word);
  if (found == names.end()) {
    throw FormatException("\"{}\" is none of {}", word, Join(names, ", "));
  }
  return static_cast<int>(found - names.begin());
}

StateSetting ParseSetting(std::string_view word, Words names) {
  if (!word.starts_with('[')) {
    return StateSetting(Choose(word, names));
  }
  // "[_Cull]" names the property _Cull, and the constant stays 0.
  StateSetting setting(0);
  setting.property = Trim(word, "[]");
  return setting;
}

std::string_view Quoted(std::string_view line) {
  const auto pieces = Split(line, "\"");
  // A closed pair of quotes cuts the line into at least three pieces; with the second quote
  // missing there are only two.
  if (pieces.size() < 3 || pieces[1].empty()) {
    throw FormatException("a name in double quotes is missing");
  }
  return pieces[1];
}

void ParseBlend(Words words, ShaderPass& pass) {
  // With two words the alpha factors repeat the colour factors. With four they are the last two,
  // and with three the missing fourth raises an error.
  const size_t alpha = words.size() > 2 ? 2 : 0;
  pass.sourceColor = ParseSetting(Word(words, 0), BLEND_NAMES);
  pass.destinationColor = ParseSetting(Word(words, 1), BLEND_NAMES);
  pass.sourceAlpha = ParseSetting(Word(words, alpha), BLEND_NAMES);
  pass.destinationAlpha = ParseSetting(Word(words, alpha + 1), BLEND_NAMES);
}

StencilState ParseStencil(Words words) {
  // The words are comparison, reference, operation and an optional mask, which serves for both
  // reading and writing. "Equal 1 Keep" leaves the mask at 0xff.
  const auto mask = static_cast<uint8_t>(words.size() > 3 ? ParseInt(words[3]) : 0xff);
  return {.compare = static_cast<CompareFunction>(Choose(Word(words, 0), COMPARE_NAMES)),
          .pass = static_cast<StencilOp>(Choose(Word(words, 2), STENCIL_NAMES)),
          .reference = static_cast<uint8_t>(ParseInt(Word(words, 1))),
          .readMask = mask,
          .writeMask = mask};
}

Vector4 ParseDefault(PropertyKind kind, Words words) {
  if (kind == PropertyKind::Texture) {
    const Vector4 colors[] = {{1, 1, 1, 1}, {0, 0, 0, 1}, {0, 0, 0, 0}};
    return colors[Choose(Word(words, 0), BLANK_TEXTURE_NAMES)];
  }
  Vector4 value(0);
  // A float needs one number, a colour or vector all four; words beyond these are not read.
  for (int i = 0; i < (kind == PropertyKind::Float ? 1 : 4); ++i) {
    value[i] = ParseFloat(Word(words, i));
  }
  return value;
}

class Parser {
public:
  // Good for one call, since the result is moved out.
  ShaderDefinition Parse(std::string_view text) {
    ReadLines(text);
    if (mResult.name.empty()) {
      throw FormatException("#pragma shader \"NAME\" is missing");
    }
    if (mResult.passes.empty()) {
      mResult.passes.push_back(mShared);
    }
    return std::move(mResult);
  }

private:
  // What comes before the first pass belongs to every pass.
  ShaderPass& Pass() { return mResult.passes.empty() ? mShared : mResult.passes.back(); }

  void ReadLines(std::string_view text) {
    int number = 0;
    // Included text comes through here as well and counts its own lines from 1. The #line that
    // follows the #include sets the count back to the outer file.
    Pass().code += "#line 1\n";
    for (const std::string_view line : SplitLines(text)) {
      ++number;
      try {
        // A trailing comment is cut off only to recognise a directive; the code gets the whole
        // line.
        if (ReadDirective(Trim(line.substr(0, line.find("//"))))) {
          Pass().code += fmt::format("#line {}\n", number + 1);
        } else {
          Pass().code.append(line).append("\n");
        }
      } catch (const FormatException& error) {
        throw FormatException("line {}: {}", number, error.what());
      }
    }
  }

  bool ReadDirective(std::string_view line) {
    if (line.starts_with("#include")) {
      Include(Quoted(line));
      return true;
    }
    // Other lines with a #, such as #define or #if, are left for the shader compiler.
    if (!line.starts_with("#pragma ")) {
      return false;
    }
    const auto words = Split(line, " ", SplitOptions::SkipEmpty);
    if (Word(words, 1) == "shader") {
      mResult.name = Quoted(line);
    } else {
      ReadPragma(words[1], Words(words).subspan(2));
    }
    return true;
  }

  void ReadPragma(std::string_view name, Words words) {
    if (name == "queue") {
      mResult.renderQueue = ParseInt(Word(words, 0));
    } else if (name == "property") {
      DeclareProperty(words);
    } else if (name == "keywords") {
      DeclareKeywords(words);
    } else if (name == "pass") {
      BeginPass(Word(words, 0));
    } else if (name == "blend") {
      ParseBlend(words, Pass());
    } else if (name == "cull") {
      Pass().cull = ParseSetting(Word(words, 0), CULL_NAMES);
    } else if (name == "ztest") {
      Pass().depthTest = ParseSetting(Word(words, 0), COMPARE_NAMES);
    } else if (name == "zwrite") {
      Pass().depthWrite = ParseSetting(Word(words, 0), SWITCH_NAMES);
    } else if (name == "colorwrite") {
      Pass().colorWrite = ParseSetting(Word(words, 0), SWITCH_NAMES);
    } else if (name == "stencil") {
      Pass().stencil = ParseStencil(words);
    } else {
      throw FormatException("unknown pragma \"{}\"", name);
    }
  }

  void Include(std::string_view name) {
    const auto files = ShaderIncludeFiles();
    const auto file = std::ranges::find(files, name, &EmbeddedFile::name);
    if (file == files.end()) {
      throw FormatException("there is no include file \"{}\"", name);
    }
    // Each file is read once per pass. The name is entered before the reading, so files that
    // include each other come to an end.
    if (mIncluded.emplace(name).second) {
      ReadLines(file->text);
    }
  }

  void BeginPass(std::string_view name) {
    if (mResult.passes.size() == MAX_PASSES) {
      throw FormatException("more than {} passes", MAX_PASSES);
    }
    // At the first pass, notes what the shared code has already included.
    if (mResult.passes.empty()) {
      mIncludedByAll = mIncluded;
    }
    // A pass has the shared includes in its copy of the code, but not those of the pass before it,
    // so it must be able to include these again.
    mIncluded = mIncludedByAll;
    mResult.passes.emplace_back(mShared).name = name;
  }

  void DeclareKeywords(Words words) {
    // Keywords belong to the whole shader, in whichever pass they are declared. Their position
    // becomes their bit in the variant key, which has room for `MAX_KEYWORDS`.
    mResult.keywords.insert(mResult.keywords.end(), words.begin(), words.end());
    if (mResult.keywords.size() > ShaderDefinition::MAX_KEYWORDS) {
      throw FormatException("more than {} keywords", ShaderDefinition::MAX_KEYWORDS);
    }
  }

  void DeclareProperty(Words words) {
    const std::string_view name = Word(words, 0);
    const auto kind = static_cast<PropertyKind>(Choose(Word(words, 1), KIND_NAMES));
    mResult.properties.push_back({name, kind, ParseDefault(kind, words.subspan(2))});
    if (kind == PropertyKind::Texture) {
      // Scale 1 and offset 0, which leave texture coordinates unchanged.
      mResult.properties.push_back(
          {fmt::format("{}_ST", name), PropertyKind::Vector, {1, 1, 0, 0}});
      Pass().code +=
          fmt::format("uniform sampler2D {0}; uniform vec4 {0}_ST, {0}_TexelSize;\n", name);
    } else {
      const char* type = kind == PropertyKind::Float ? "float" : "vec4";
      Pass().code += fmt::format("uniform {} {};\n", type, name);
    }
  }

  ShaderDefinition mResult;
  ShaderPass mShared;
  // What the current pass has included, with the shared includes among it.
  StringSet mIncluded;
  StringSet mIncludedByAll;
};

}  // namespace

ShaderDefinition ShaderDefinition::Parse(std::string_view text) {
  return Parser().Parse(text);
}

}  // namespace gannet
