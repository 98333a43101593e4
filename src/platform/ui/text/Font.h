#pragma once

#include "platform/base/Math.h"
#include "platform/types/Object.h"
#include "platform/ui/text/Glyph.h"

namespace gannet {

class FontFace;
class GlyphAtlas;
class Texture;

// The texture coordinates of a glyph. They hold until the font's `AtlasVersion` changes.
struct GlyphCorners {
  Vector2 bottomLeft;
  Vector2 bottomRight;
  Vector2 topLeft;
  Vector2 topRight;
};

// A font file and the atlas of the glyphs drawn from it so far; it owns both. A character that it
// lacks is a hollow box.
class Font final : public Asset {
public:
  static constexpr int DEFAULT_SIZE = 16;

  // Raises when the bytes are not a scalable font.
  explicit Font(std::string fileBytes, int fontSize = DEFAULT_SIZE);

  // The built-in resource "DefaultFont", or else the system's font for Latin and Chinese. Null,
  // with one error line, when there is neither.
  static Ref<Font> Default();

  // The size that the asset was made at, which stands in for a size of 0.
  int FontSize() const { return mFontSize; }

  // In pixels, for an em of so many. None of these rasterises.
  int Ascent(int size) const;
  int LineHeight(int size) const;
  GlyphMetrics Measure(const GlyphKey& key);

  // Puts the glyph in the atlas when it is not there yet. A size of 0 is the font's own.
  GlyphCorners RequestGlyph(GlyphKey key);
  void RequestCharactersInTexture(std::string_view characters, int size = 0,
                                  FontStyle style = FontStyle::Normal);

  // Of a transparent spot.
  GlyphCorners BlankCorners() const { return {}; }

  Ref<Texture> GetTexture();
  int GlyphCount() const;
  int AtlasVersion() const;

  // The atlas of some font has grown or started afresh. The notice comes from the canvas update
  // and never from inside a mesh build, so no text has to guard against it.
  static Callback<void(Font*)> textureRebuilt;

  // For the canvas update: tells the users of every changed font, and `textureRebuilt`.
  static void AnnounceRebuiltTextures();

private:
  ~Font() override;
  void OnDestroy() override;
  GlyphKey Sized(GlyphKey key) const;
  void NoteChange();
  void MakeRoom();

  std::unique_ptr<FontFace> mFace;
  std::unique_ptr<GlyphAtlas> mAtlas;
  int mFontSize;
  int mAnnouncedVersion = 0;
  int mClearedInFrame = -1;
  bool mIsFull = false;
  bool mOverflowLogged = false;
};

// A component whose mesh holds texture coordinates of a font.
class FontUser {
protected:
  ~FontUser() { StopUsingFont(); }

  // The mesh is being built from the font's atlas as it is now.
  void UseFont(Font& font);
  void StopUsingFont();

  // That atlas has changed since, or the font is gone.
  virtual void OnFontChanged() = 0;

private:
  friend class Font;

  static void NotifyOutdated();

  Ref<Font> mUsedFont;
  int mUsedVersion = 0;
  size_t mUserIndex = 0;
};

}  // namespace gannet
