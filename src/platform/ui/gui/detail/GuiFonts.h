#pragma once

#include <imgui.h>

#include <map>
#include <optional>
#include <vector>

#include "platform/ui/text/Font.h"

namespace gannet {

// Lends the default font to Dear ImGui, whose own atlas could not grow to hold Chinese. The texture
// coordinates that it hands out only name a glyph and a place in it: `Locate` finds that place in
// the font's atlas, so nothing is rasterised before it is seen.
class GuiFonts {
public:
  // The coordinates of everything that is not a glyph.
  static constexpr float PLAIN = -1;

  // Starts afresh when the default font has changed. False when there is none.
  bool Refresh();
  Font* GetFont() const { return mFont; }

  // The face of this size, knowing every character of the text.
  ImFont* Face(int size, std::string_view text);

  Vector2 Locate(ImVec2 coordinates) const;

private:
  struct Sized {
    ImFont face;
    std::vector<bool> known = std::vector<bool>(IM_UNICODE_CODEPOINT_MAX + 1);
  };

  void Prepare(Sized& sized, int size);
  bool Learn(Sized& sized, int size, char32_t codePoint);

  Ref<Font> mFont;
  std::map<int, Sized> mFaces;
  std::vector<GlyphKey> mGlyphs;
};

}  // namespace gannet
