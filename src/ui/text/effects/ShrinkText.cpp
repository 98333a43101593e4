/*
 * Fits text by laying it out at one font size after another, from the largest down, until each
 * character is visible. The mesh build runs this search first and then reads the glyphs from the
 * generator, which keeps the layout of the last size tried.
 */
#include "ui/text/effects/ShrinkText.h"

#include "platform/base/Numbers.h"
#include "platform/base/Utf.h"
#include "ui/text/parsing/Tags.h"

namespace gannet {

float ShrinkText::FixQuadSize(std::string_view inputText, float quadSize, float scale,
                              std::string& outputText) {
  std::string output;
  size_t copied = 0;
  for (const QuadTag& tag : FindQuadTags(inputText)) {
    // A tag without a size stays as written: `copied` does not advance, so the next append takes
    // the tag along.
    if (!tag.size) {
      continue;
    }
    quadSize = quadSize > 0 ? quadSize : *tag.size;
    output += inputText.substr(copied, tag.position - copied);
    output += fmt::format("<quad image={} size={} width={}/>", tag.image,
                          FormatGeneral(quadSize * scale), tag.width);
    copied = tag.position + tag.length;
  }
  output += inputText.substr(copied);
  // Input and output can be the same string, as in the fitting loop, so it is replaced only after
  // the last read of `inputText`.
  outputText = std::move(output);
  return quadSize;
}

void ShrinkText::OnPopulateMesh(VertexStream& mesh) {
  if (GetFont()) {
    _UseFitSettings();
    AddGlyphQuads(mesh, Generator().Vertices());
    VisibleLines = Generator().LineCount();
  }
}

void ShrinkText::_UseFitSettings() {
  mQuadScale = 1;
  TextGenerationSettings settings = GetGenerationSettings(GetRectTransform().GetRect().Size());
  // Switches off the generator's own fitting, so that the loop below decides the size.
  if (!std::exchange(settings.resizeTextForBestFit, false)) {
    Generator().Populate(GetText(), settings);
    return;
  }
  if (settings.resizeTextMaxSize < settings.resizeTextMinSize) {
    return;
  }
  const int smallest = Clamp(settings.resizeTextMinSize, 1, MAX_GLYPH_SIZE);
  const int largest = Clamp(settings.resizeTextMaxSize, 1, MAX_GLYPH_SIZE);
  std::string text = GetText();
  float quadSize = -1;
  for (settings.fontSize = largest; settings.fontSize >= smallest; --settings.fontSize) {
    const float scale = static_cast<float>(settings.fontSize) / static_cast<float>(largest);
    if (settings.richText) {
      // `text` already carries the sizes of the previous pass, but `quadSize` keeps the original
      // one, so scales do not multiply up. With a largest size of 40 and a first tag of 30, size
      // 20 writes 15.
      quadSize = FixQuadSize(text, quadSize, scale, text);
    }
    Generator().Populate(text, settings);
    if (std::cmp_greater_equal(Generator().CharacterCountVisible(), Utf16Length(text))) {
      mQuadScale = scale;
      return;
    }
  }
}

}  // namespace gannet
