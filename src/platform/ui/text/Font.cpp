/*
 * Serves glyph metrics and atlas coordinates to texts, and tells them when coordinates they hold
 * have gone stale. A font settles the size, asks its face for metrics and its atlas for pictures,
 * and enters itself in a shared list when the atlas version moves or a glyph finds no room.
 * AnnounceRebuiltTextures later empties that list in a fixed order: full atlases are cleared,
 * outdated users are notified, then textureRebuilt is raised.
 */
#include "platform/ui/text/Font.h"

#include "platform/assets/Resources.h"
#include "platform/base/Console.h"
#include "platform/base/Files.h"
#include "platform/base/Scope.h"
#include "platform/base/Utf.h"
#include "platform/render/textures/Texture2D.h"
#include "platform/scene/Time.h"
#include "platform/ui/text/FontFace.h"
#include "platform/ui/text/GlyphAtlas.h"

namespace gannet {
namespace {

constexpr std::string_view SYSTEM_FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// So that lines never touch, whatever the font says.
constexpr float MIN_LINE_PITCH = 1.1f;

struct FontState {
  Ref<Font> defaultFont;
  bool defaultIsMissing = false;
  std::vector<Ref<Font>> changed;
  std::vector<FontUser*> users;
};

FontState& State() {
  return Immortal<FontState>();
}

Ref<Font> LoadDefault() {
  if (Ref<Font> own = Resources::Load<Font>("DefaultFont")) {
    return own;
  }
  const Ref<Font> font = Create<Font>(files::Read(SYSTEM_FONT));
  font->SetName("Default");
  return font;
}

}  // namespace

Callback<void(Font*)> Font::textureRebuilt;

Font::Font(std::string fileBytes, int fontSize)
    : mFace(std::make_unique<FontFace>(std::move(fileBytes))),
      mAtlas(std::make_unique<GlyphAtlas>()),
      mFontSize(Clamp(fontSize, 1, MAX_GLYPH_SIZE)) {}

Font::~Font() = default;

Ref<Font> Font::Default() {
  FontState& state = State();
  if (!state.defaultFont && !state.defaultIsMissing) {
    try {
      state.defaultFont = LoadDefault();
    } catch (const Exception& error) {
      // Remembered so that a failed load is tried and logged once, not at every call.
      state.defaultIsMissing = true;
      Console::LogError(fmt::format("there is no default font: {}", error.what()));
    }
  }
  return state.defaultFont;
}

int Font::Ascent(int size) const {
  return RoundToInt(mFace->Ascent() * static_cast<float>(size));
}

int Font::LineHeight(int size) const {
  // With an ascent of 0.8 and a descent of 0.2 the sum of 1.0 is raised to 1.1, so size 16 gives
  // 17.6, rounded up to 18 pixels.
  const float pitch = std::max(mFace->Ascent() + mFace->Descent(), MIN_LINE_PITCH);
  return CeilToInt(pitch * static_cast<float>(size));
}

GlyphMetrics Font::Measure(const GlyphKey& key) {
  return mFace->Measure(Sized(key));
}

GlyphCorners Font::RequestGlyph(GlyphKey key) {
  // The request itself can grow or remake the atlas, so the version is compared before and after
  // it.
  const int version = AtlasVersion();
  const std::optional<GlyphCorners> corners = mAtlas->Request(Sized(key), *mFace);
  // Stays set until MakeRoom runs, even if later requests succeed.
  mIsFull |= !corners;
  if (!corners || version != AtlasVersion()) {
    NoteChange();
  }
  return corners.value_or(BlankCorners());
}

void Font::RequestCharactersInTexture(std::string_view characters, int size, FontStyle style) {
  for (size_t at = 0; at < characters.size();) {
    // NextCodePoint moves `at` forward. Characters without ink are skipped, since they would take
    // atlas room for nothing.
    if (const GlyphKey key{NextCodePoint(characters, at), size, style}; Measure(key).hasInk) {
      RequestGlyph(key);
    }
  }
}

Ref<Texture> Font::GetTexture() {
  const int version = AtlasVersion();
  Texture2D& texture = mAtlas->GetTexture();
  // Remaking a destroyed texture forgets its glyphs, so texts that hold coordinates have to hear
  // of it.
  if (version != AtlasVersion()) {
    NoteChange();
  }
  return &texture;
}

int Font::GlyphCount() const {
  return mAtlas->GlyphCount();
}

int Font::AtlasVersion() const {
  return mAtlas->Version();
}

void Font::AnnounceRebuiltTextures() {
  if (State().changed.empty()) {
    return;
  }
  // Taken out before anything is called, so that fonts noted during the callbacks wait in a new
  // list for the next announcement.
  const std::vector<Ref<Font>> changed = std::exchange(State().changed, {});
  // Clearing comes before notifying, so that texts which rebuild in response fill the emptied
  // atlas.
  for (const Ref<Font>& font : changed) {
    if (font) {
      font->MakeRoom();
    }
  }
  FontUser::NotifyOutdated();
  for (const Ref<Font>& font : changed) {
    // A font can be listed although its version stands still, as when its atlas overflows again in
    // the frame it was cleared in. Nothing is raised for it then.
    if (font &&
        std::exchange(font->mAnnouncedVersion, font->AtlasVersion()) != font->AtlasVersion()) {
      LogExceptions([&] { textureRebuilt(font); });
    }
  }
}

void Font::OnDestroy() {
  mAtlas->DestroyTexture();
  // Lists the font so that the next announcement runs and its users find it gone.
  NoteChange();
}

GlyphKey Font::Sized(GlyphKey key) const {
  // A size of 0 or less becomes the font's own, and 600 becomes 512.
  key.size = std::min(key.size > 0 ? key.size : mFontSize, MAX_GLYPH_SIZE);
  return key;
}

void Font::NoteChange() {
  std::vector<Ref<Font>>& changed = State().changed;
  if (std::ranges::find(changed, this, &Ref<Font>::Get) == changed.end()) {
    changed.emplace_back(this);
  }
}

// A full atlas starts afresh, and the texts that are still shown fill it again. When they alone
// overflow it in the same frame, trying once more would not help.
void Font::MakeRoom() {
  if (!std::exchange(mIsFull, false)) {
    return;
  }
  if (std::exchange(mClearedInFrame, Time::FrameCount()) != Time::FrameCount()) {
    mAtlas->Clear();
  } else if (!std::exchange(mOverflowLogged, true)) {
    Console::LogError(fmt::format("the glyphs in use do not fit the atlas of font {}", GetName()));
  }
}

void FontUser::UseFont(Font& font) {
  // Tests the identity, not the reference: a user whose font is gone still has its place in the
  // list and must not be entered twice.
  if (mUsedFont.Identity() == nullptr) {
    mUserIndex = State().users.size();
    State().users.push_back(this);
  }
  mUsedFont = &font;
  mUsedVersion = font.AtlasVersion();
}

void FontUser::StopUsingFont() {
  if (mUsedFont.Identity() != nullptr) {
    std::vector<FontUser*>& users = State().users;
    // The last user takes the vacated place and has to learn its new index. Removing A from A, B,
    // C leaves C, B with C at 0. If the leaver is itself the last, both assignments change
    // nothing.
    users.back()->mUserIndex = mUserIndex;
    users[mUserIndex] = users.back();
    users.pop_back();
    mUsedFont = nullptr;
  }
}

// From the back, so that a user that leaves meanwhile makes none be skipped.
void FontUser::NotifyOutdated() {
  const std::vector<FontUser*>& users = State().users;
  // A callback may remove several users, so the index is cut to the current size: from 5, with two
  // users left, it goes on at 2.
  for (size_t i = users.size(); i > 0; i = std::min(i - 1, users.size())) {
    FontUser& user = *users[i - 1];
    if (!user.mUsedFont || user.mUsedFont->AtlasVersion() != user.mUsedVersion) {
      LogExceptions([&user] { user.OnFontChanged(); });
    }
  }
}

}  // namespace gannet
