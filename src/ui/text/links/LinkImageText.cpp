/*
 * Shows text with inline images and clickable links by laying out a cleaned copy of it.
 * SetVerticesDirty leads through UpdateQuadImage to Parse, which refills m_OutputText, mImages and
 * m_HrefInfos when the text or its rich text setting has changed. OnPopulateMesh then lays out
 * m_OutputText and reads from the glyph quads where the images and links came to stand. Rebuild
 * moves the child images there in a later canvas step, and OnPointerClick tests the link boxes of
 * the last mesh. Entries of mImages and m_ImagesPool belong together by index.
 */
#include "ui/text/links/LinkImageText.h"

#include "platform/base/Numbers.h"
#include "platform/base/Scope.h"
#include "platform/base/Text.h"
#include "platform/base/Utf.h"
#include "platform/ui/events/PointerEventData.h"
#include "ui/core/nodes/PictureNodes.h"
#include "ui/text/links/Underline.h"
#include "ui/text/markup/ChildImage.h"
#include "ui/text/parsing/GlyphIndex.h"

namespace gannet {
namespace {

// A quad stands on the baseline; this sinks its image to the middle of the letters.
constexpr float s_ImageYFix = 5.5f;
constexpr float OUT_OF_SIGHT = -100000;
constexpr float UNDERLINE_THICKNESS = 2;
constexpr float RATIO_TOLERANCE = 0.001f;
constexpr int VERTICES_PER_GLYPH = QUAD_VERTICES;

const Pattern& HrefPattern() {
  // The name ends before the first space or closing bracket and can't be empty. The s flag lets
  // the shown text run over line breaks, and the lazy group stops at the nearest closing tag, so
  // two links in a row stay two.
  static const Pattern s_HrefRegex(R"((?s)<a href=([^>\s]+)>(.*?)</a>)");
  return s_HrefRegex;
}

Rect BoxOf(std::span<const UIVertex> quad) {
  // Corners run clockwise from the top left, so 3 is the bottom left and 1 the top right.
  return Rect::MinMax(quad[3].position, quad[1].position);
}

// A link that begins at the start of a line does not go further left on the next one, so a glyph
// that is both behind and below its predecessor starts a line too.
std::vector<Rect> BoxesByLine(std::span<const UIVertex> glyphs) {
  std::vector<Rect> boxes;
  Rect previous;
  // The span must hold whole quads, or the last step would go past its end.
  for (; !glyphs.empty(); glyphs = glyphs.subspan(QUAD_VERTICES)) {
    const Rect glyph = BoxOf(glyphs);
    const bool wrapped = glyph.x < previous.Center().x && glyph.YMax() < previous.y;
    if (boxes.empty() || glyph.x < boxes.back().x || wrapped) {
      boxes.push_back(glyph);
    } else {
      boxes.back() = boxes.back().Union(glyph);
    }
    previous = glyph;
  }
  return boxes;
}

}  // namespace

void LinkImageText::SetHrefClick(const HrefClickEvent::Handler& call) {
  m_OnHrefClick.RemoveAllListeners();
  m_OnHrefClick.AddListener(call);
}

void LinkImageText::SetVerticesDirty() {
  ShrinkText::SetVerticesDirty();
  UpdateQuadImage();
}

float LinkImageText::PreferredWidth() {
  // The base measures mText, so the copy without link tags stands in for it during the call. Left
  // there, it would be parsed next as the source, and the links would be lost.
  const ScopedValue laidOut(mText, m_OutputText);
  return ShrinkText::PreferredWidth();
}

float LinkImageText::PreferredHeight() {
  const ScopedValue laidOut(mText, m_OutputText);
  return ShrinkText::PreferredHeight();
}

void LinkImageText::UpdateQuadImage() {
  CheckStackDepth();
  // Parsing comes before the check for being active, so the output text and links stay current on
  // a disabled component.
  if (mParsedText != GetText() || mParsedAsRichText != IsSupportRichText()) {
    Parse();
  }
  if (!IsActiveAndEnabled()) {
    return;
  }
  // Only an active pass clears the mark, so a text set while disabled still counts as new later.
  const bool isNewText = std::exchange(mImagesOutdated, false);
  std::erase_if(m_ImagesPool, [](const Ref<Image>& image) { return !image; });
  // Images already among the children are taken over before PooledImage adds others.
  if (m_ImagesPool.empty() && !mImages.empty()) {
    m_ImagesPool = GetComponentsInChildren<Image>();
  }
  for (size_t index = 0; index < mImages.size() && IsActiveAndEnabled(); ++index) {
    ShowImage(index, isNewText);
  }
  ReleaseSurplusImages();
}

void LinkImageText::Parse() {
  mParsedText = GetText();
  mParsedAsRichText = IsSupportRichText();
  mImagesOutdated = true;
  m_OutputText = GetOutputText(RepairUtf8(mParsedText));
  mImages.clear();
  if (!mParsedAsRichText) {
    return;
  }
  // Glyphs are counted in the output text, since that is what the mesh is built from.
  const GlyphIndex glyphs(m_OutputText, true);
  for (const QuadTag& tag : FindQuadTags(m_OutputText)) {
    // Size falls back to the font size and width to 1. A size of 40 with a width of 1.5 asks for
    // 60 by 40.
    mImages.push_back({std::string(tag.image),
                       tag.size.value_or(static_cast<float>(GetFontSize())),
                       TryParseFloat(tag.width).value_or(1),
                       glyphs.GlyphsBefore(tag.position),
                       {}});
  }
}

std::string LinkImageText::GetOutputText(std::string_view text) {
  m_HrefInfos.clear();
  std::vector<std::pair<size_t, size_t>> places;
  const std::string output =
      Rewrite(text, HrefPattern(), [&](const Pattern::Match& match, std::string& written) {
        m_HrefInfos.emplace_back().name = match.groups[1];
        // These are byte offsets into the output written so far; they become glyph numbers once
        // the output is whole.
        places.emplace_back(written.size(), written.size() + match.groups[2].size());
        written += match.groups[2];
      });
  const GlyphIndex glyphs(output, IsSupportRichText());
  for (size_t i = 0; i < places.size(); ++i) {
    // A link of four glyphs after two others gets vertices 8 to 23. An empty one ends just before
    // it starts, which OnPopulateMesh turns into a count of zero and so no boxes.
    m_HrefInfos[i].startIndex = glyphs.GlyphsBefore(places[i].first) * VERTICES_PER_GLYPH;
    m_HrefInfos[i].endIndex = glyphs.GlyphsBefore(places[i].second) * VERTICES_PER_GLYPH - 1;
  }
  return output;
}

std::string LinkImageText::GetPureEscapeText(std::string_view text) {
  return Replace(text, "\n", "");
}

int LinkImageText::CharCount(std::string_view str, char ch) {
  return static_cast<int>(std::ranges::count(str, ch));
}

Ref<Image> LinkImageText::PooledImage(size_t index) {
  // The pool grows until it reaches the index, so each entry of mImages has an image at its own
  // place.
  while (m_ImagesPool.size() <= index) {
    const Ref<Image> added = AddChildImage(*this, "Image");
    m_ImagesPool.push_back(added);
  }
  return m_ImagesPool[index];
}

// The node's name, not the sprite's, says what was asked for last. A load that is under way, or has
// failed, is not asked for again until the text changes.
void LinkImageText::ShowImage(size_t index, bool isNewText) {
  const std::string name = mImages[index].spriteName;
  const Ref<Image> image = PooledImage(index);
  if (!image) {
    return;
  }
  const Ref<ImageNode> node = image->GetComponent<ImageNode>();
  const bool isShown = HasName(image->GetSprite(), name);
  const bool isAsked = node ? node->resName == name : isShown;
  image->SetEnabled(true);
  if (!isAsked || (isNewText && !isShown)) {
    ImageNode::Load<ImageNode>(image, name, MethodCallback(this, &LinkImageText::OnSpriteLoaded));
  }
  // The tag's size applies until the sprite is there; OnSpriteLoaded then sizes the image again.
  SizeImage(index);
}

void LinkImageText::SizeImage(size_t index) {
  if (index >= mImages.size() || index >= m_ImagesPool.size() || !m_ImagesPool[index]) {
    return;
  }
  const InlineImage& wanted = mImages[index];
  Image& image = *m_ImagesPool[index];
  Vector2 size(wanted.ratio * wanted.size, wanted.size);
  // A reused image may still hold its former sprite, whose proportions must not count.
  if (HasName(image.GetSprite(), wanted.spriteName)) {
    FixImageRatio(wanted.size, wanted.ratio, &image, size);
  }
  image.GetRectTransform().SetSizeDelta(size);
}

// The place depends on the size, which the sprite may change.
void LinkImageText::OnSpriteLoaded(Image* img) {
  CanvasUpdate::Schedule(*this, CanvasStep::AfterGraphics);
  // An image that has left the pool gives the pool's size as its index, which SizeImage turns
  // away.
  SizeImage(std::ranges::find(m_ImagesPool, img, &Ref<Image>::Get) - m_ImagesPool.begin());
}

float LinkImageText::FixImageRatio(float size, float ratio, Image* img, Vector2& sizeDelta) {
  const Ref<Texture> texture = img ? img->GetMainTexture() : nullptr;
  // Without a texture sizeDelta stays as the caller set it.
  if (!texture) {
    return ratio;
  }
  const float actual = texture->GetSize().x / texture->GetSize().y;
  ratio = std::abs(ratio - actual) > RATIO_TOLERANCE ? actual : ratio;
  // The longer side gets the full size: with 40, a texture of 200 by 100 gives 40 by 20, and one
  // of 50 by 100 gives 20 by 40.
  sizeDelta = ratio > 1 ? Vector2(size, size / ratio) : Vector2(ratio * size, size);
  return ratio;
}

void LinkImageText::ReleaseSurplusImages() {
  // Surplus images stay in the pool, switched off and without a sprite, for a later text that
  // needs more.
  for (size_t index = mImages.size(); index < m_ImagesPool.size(); ++index) {
    if (Image* image = m_ImagesPool[index]) {
      image->SetEnabled(false);
      image->SetSprite(nullptr);
      for (const Ref<IAssetReleaser>& releaser : image->GetComponents<IAssetReleaser>()) {
        if (releaser) {
          releaser->Clear();
          DestroyImmediate(releaser.As<Component>());
        }
      }
    }
  }
}

void LinkImageText::OnPopulateMesh(VertexStream& mesh) {
  {
    const ScopedValue laidOut(mText, m_OutputText);
    ShrinkText::OnPopulateMesh(mesh);
  }
  for (InlineImage& image : mImages) {
    const auto quad = QuadRange(mesh.Vertices(), image.glyph, 1);
    image.room = quad.empty() ? std::nullopt : std::optional(BoxOf(quad));
  }
  if (!mImages.empty()) {
    CanvasUpdate::Schedule(*this, CanvasStep::AfterGraphics);
  }
  for (HrefInfo& link : m_HrefInfos) {
    link.boxes = BoxesByLine(QuadRange(mesh.Vertices(), link.startIndex / VERTICES_PER_GLYPH,
                                       (link.endIndex + 1 - link.startIndex) / VERTICES_PER_GLYPH));
  }
  // Underlines go in last: they read the boxes just filled, and behind the glyphs they leave the
  // glyph numbers as they are.
  AddUnderlines(mesh);
}

void LinkImageText::AddUnderlines(VertexStream& mesh) const {
  for (const HrefInfo& link : m_HrefInfos) {
    // Having a box proves that the link's first glyph is in the mesh, so startIndex can be looked
    // up below.
    if (link.boxes.empty()) {
      continue;
    }
    // The middle of an asterisk is solid ink.
    const GlyphCorners star = GetFont()->RequestGlyph({'*', GetFontSize(), GetFontStyle()});
    // Copying the link's first vertex gives the underline its colour, and one texture point on all
    // four corners fills it evenly.
    UIVertex model = mesh.VertexAt(link.startIndex);
    model.uv0 = Vector4((star.bottomLeft + star.topRight) / 2.0f, 0, 0);
    const auto corner = [&model](float x, float y) {
      model.position = {x, y, 0};
      return model;
    };
    for (const Rect& box : link.boxes) {
      const float bottom = box.y - UNDERLINE_THICKNESS;
      mesh.AddQuad(std::array{corner(box.x, box.y), corner(box.XMax(), box.y),
                              corner(box.XMax(), bottom), corner(box.x, bottom)});
    }
  }
}

void LinkImageText::Rebuild(CanvasStep) {
  for (size_t index = 0; index < mImages.size() && index < m_ImagesPool.size(); ++index) {
    if (!m_ImagesPool[index]) {
      continue;
    }
    RectTransform& rect = m_ImagesPool[index]->GetRectTransform();
    if (const std::optional<Rect> room = mImages[index].room) {
      // Half the scaled width is added to the left edge: an edge at 10, a width of 40 and a scale
      // of 0.5 give 20.
      rect.SetLocalPosition(
          {room->x + rect.GetRect().width * mQuadScale / 2, room->Center().y - s_ImageYFix, 0});
      rect.SetLocalScale(Vector3(mQuadScale));
    } else {
      rect.SetLocalPosition({OUT_OF_SIGHT, OUT_OF_SIGHT, 0});
    }
  }
}

void LinkImageText::OnPointerClick(PointerEventData& event) {
  const auto link = std::ranges::find_if(m_HrefInfos, [&](const HrefInfo& info) {
    // The place where the press began decides, not where it ended, and the first link hit wins.
    return HitsRectangle(*this, info.boxes, event.pressPosition, event.PressEventCamera());
  });
  if (link != m_HrefInfos.end()) {
    m_OnHrefClick.Invoke(link->name);
  }
}

void LinkImageText::OnPointerDown(PointerEventData&) {
  isDown = true;
  firstIsDownTime = lastIsDownTime = Time::Now();
  m_onPressed.Invoke(PRESS_DOWN);
}

void LinkImageText::Update() {
  const float now = Time::Now();
  // With the default times, a press at second 10 is first reported after 10.5, then at gaps of
  // more than 0.1, at most once an update.
  if (isDown && now - firstIsDownTime > delay && now - lastIsDownTime > interval) {
    lastIsDownTime = now;
    m_onPressed.Invoke(PRESS_HELD);
  }
}

void LinkImageText::EndPress(PressPhase phase) {
  isDown = false;
  m_onPressed.Invoke(phase);
}

void LinkImageText::OnDisable() {
  ShrinkText::OnDisable();
  // A press cut short by disabling ends without a report, and Update does not resume it later.
  isDown = false;
  firstIsDownTime = lastIsDownTime = 0;
}

}  // namespace gannet
