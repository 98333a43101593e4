/*
 * Builds the mesh of a markup text, with outlines and underlines for its links, and keeps child
 * images over their placeholders. OnPopulateMesh lays the text out, lets the subclass measure and
 * take out the placeholders, and then adds the quads. The images cannot be placed until Rebuild,
 * which is scheduled for after the graphics step and uses the rooms in changeList. The same glyph
 * index is the key in addIamge, changeList and mPlaced. The link rectangles of the last build are
 * what HitLink tests.
 */
#include "ui/text/markup/MarkupText.h"

#include <ranges>

#include "platform/base/Console.h"
#include "platform/base/Scope.h"
#include "platform/ui/events/PointerEventData.h"
#include "ui/core/nodes/PictureNodes.h"
#include "ui/text/links/Underline.h"
#include "ui/text/markup/ChildImage.h"

namespace gannet {
namespace {

constexpr Color TRANSPARENT_WHITE = Color::WHITE.WithAlpha(0);
constexpr float OUTLINE_DISTANCE = 3;
constexpr float RESTART_DELAY = 0.03f;

// Diagonal copies move by 1.5 on both axes, straight ones by 3 on one.
constexpr Vector2 OUTLINE_DIRECTIONS[] = {{0, 1},  {0.5f, 0.5f},   {1, 0},  {0.5f, -0.5f},
                                          {0, -1}, {-0.5f, -0.5f}, {-1, 0}, {-0.5f, 0.5f}};

}  // namespace

std::string ChangeImageInfo::ToString() const {
  return fmt::format("{}   ({:.2f}, {:.2f})", index, pos.x, pos.y);
}

void MarkupText::SetLinkOnClickFunc(int key, const LuaFunction& func, int param, bool addOutLine,
                                    std::string_view colTag) {
  this->addOutLine = addOutLine;
  if (addOutLine) {
    // A colour that does not parse makes the outline clear. Without an outline the former colour
    // stays.
    outLineColor = ParseColor(colTag).value_or(Color::CLEAR);
  }
  luaFunction = key < 0 ? nullptr : func;
  luaCallFuncParam = key < 0 ? 0 : param;
  // The outline, and the underlines that the caller may have thickened, show in the next frame.
  SetVerticesDirty();
}

void MarkupText::Show(std::string_view shown) {
  SetText(shown);
  // The images and links may have changed even when the text is the same, so everything is
  // rebuilt.
  SetAllDirty();
}

void MarkupText::ShowUnparsed(std::string_view str) {
  rects.clear();
  linesInfoList.clear();
  DestroyImages();
  Show(str);
}

Ref<Image> MarkupText::CreateImage(int index, std::string_view spriteName) {
  const Ref<Image> image = AddChildImage(*this, std::to_string(index));
  image->raycastTarget = false;
  image->SetColor(TRANSPARENT_WHITE);
  // An index has one image at most; the one it had before is destroyed with its object.
  if (const Ref<Image> replaced = std::exchange(addIamge[index], image)) {
    DestroyImmediate(&replaced->GetGameObject());
  }
  // Tells OnSpriteLoaded whether it is called from within the load or later.
  const ScopedValue creating(mCreatingImage, true);
  // The load may end after this text is gone, so the callback checks its reference first.
  ImageNode::Load<ImageNode>(image, spriteName, [self = Ref(this), index](Image* img) {
    if (self) {
      self->OnSpriteLoaded(index, img);
    }
  });
  return image;
}

void MarkupText::DestroyImages() {
  changeList.clear();
  mPlaced.clear();
  // The table is emptied before the first object is destroyed, so nothing can find a dying image
  // in it.
  const auto images = std::exchange(addIamge, {});
  // From the last, so that no sibling has to move up.
  for (const auto& [index, image] : std::views::reverse(images)) {
    if (image) {
      DestroyImmediate(&image->GetGameObject());
    }
  }
}

void MarkupText::OnSpriteLoaded(int index, Image* img) {
  if (img && img->GetSprite()) {
    // One whose sprite was at hand as it was made has never been drawn, and has nothing to restart.
    if (RestartsLoadedImages() && !mCreatingImage) {
      img->GetGameObject().SetActive(false);
      img->GetGameObject().SetActive(true);
    }
    RefreshVisibility(index, *img);
  } else if (ReportsMissingSprites()) {
    Console::LogError(img ? "img.sprite is null" : "img is null");
  }
}

void MarkupText::RefreshVisibility(int index, Image& image) const {
  // The binary search needs mPlaced to be ascending, which PlaceImages sees to.
  const bool shows = image.GetSprite() && std::ranges::binary_search(mPlaced, index);
  image.SetColor(shows ? Color::WHITE : TRANSPARENT_WHITE);
}

void MarkupText::LayOut() {
  Generator().Populate(GetText(), GetGenerationSettings(GetRectTransform().GetRect().Size()));
}

void MarkupText::OnPopulateMesh(VertexStream& mesh) {
  // Cleared before the early return below, so that a text without glyphs leaves no links to click.
  // The images are scheduled before it too, so that Rebuild can hide them.
  rects.clear();
  changeList.clear();
  if (!addIamge.empty()) {
    CanvasUpdate::Schedule(*this, CanvasStep::AfterGraphics);
  }
  LayOut();
  // Static, so that all texts reuse one buffer. Its contents last only until the next build.
  static std::vector<UIVertex> drawn;
  drawn = Generator().Vertices();
  if (drawn.empty()) {
    return;
  }
  // Taken from the first glyph before TakeOutPlaceholders can remove it. The transform is applied
  // afterwards, because images are measured in the generator's pixels.
  const GlyphTransform toMesh = GlyphTransformFor(drawn.front());
  TakeOutPlaceholders(drawn);
  std::ranges::transform(drawn, drawn.begin(), toMesh);

  const LinkGlyphs links = CollectLinks(drawn);
  std::vector<Underline> underlines;
  for (const auto& [index, glyphs] : links.byIndex) {
    underlines.emplace_back(*this, glyphs, outLineHight);
  }
  // A long line with an outlined link outgrows the memory that meshes keep, so it is made in one.
  const size_t copies = addOutLine ? std::size(OUTLINE_DIRECTIONS) + 1 : 1;
  size_t vertices = mesh.Vertices().size() + drawn.size() + (copies - 1) * links.all.size();
  for (const Underline& underline : underlines) {
    vertices += copies * underline.quads.size();
  }
  mesh.ReserveQuads(vertices);

  // Quads added later are drawn over earlier ones, so the outline goes in before the text.
  AddOutLine(mesh, links.all);
  AddQuads(mesh, drawn);
  AddUnderlines(mesh, links, underlines);
}

void MarkupText::MeasureImage(int index, std::span<const UIVertex> placeholders) {
  const Vector2 topLeft = placeholders[0].position;
  const Vector2 bottomRight = placeholders.last<QUAD_VERTICES>()[2].position;
  // The centre is that of the whole run, but the size is a square as wide as the first
  // placeholder. A run from (10, 20) to (70, 0) whose first glyph is 20 wide gives the centre (40,
  // 10) and the size 20 x 20.
  changeList[index] = {index, (topLeft + bottomRight) / 2.0f,
                       Vector2(std::abs(topLeft.x - placeholders[2].position.x))};
}

// An image that has lost its room, as when its line is cut off now, goes transparent again.
void MarkupText::Rebuild(CanvasStep) {
  // Begun afresh, so that only images measured in this build count as placed. When all are, none
  // needs hiding.
  mPlaced.clear();
  PlaceImages();
  if (mPlaced.size() == addIamge.size()) {
    return;
  }
  for (const auto& [index, image] : std::map(addIamge)) {
    if (image) {
      RefreshVisibility(index, *image);
    }
  }
}

void MarkupText::PlaceImages() {
  const float scale = GetPixelsPerUnit() == 0 ? 1 : GetPixelsPerUnit();
  // Takes the rooms out of changeList, so a second call before the next build moves nothing.
  for (const auto& [key, room] : std::exchange(changeList, {})) {
    const Ref<Image>* entry = Find(addIamge, room.index);
    if (Image* image = entry ? entry->Get() : nullptr) {
      // Inserts at the sorted position, and only once for each index.
      if (const auto at = std::ranges::lower_bound(mPlaced, room.index);
          at == mPlaced.end() || *at != room.index) {
        mPlaced.insert(at, room.index);
      }
      image->GetRectTransform().SetSizeDelta(PlacedSize(room.index, room.size / scale));
      image->GetRectTransform().SetLocalPosition(Vector3(room.pos / scale, 0));
      RefreshVisibility(room.index, *image);
    }
  }
}

// A span that starts inside an earlier one is passed over.
MarkupText::LinkGlyphs MarkupText::CollectLinks(std::span<const UIVertex> drawn) const {
  LinkGlyphs links;
  int firstFree = 0;
  for (const auto& [start, span] : linesInfoList) {
    const auto glyphs = QuadRange(drawn, start, span.count);
    if (start >= firstFree && !glyphs.empty()) {
      links.all.insert(links.all.end(), glyphs.begin(), glyphs.end());
      // With one link, all spans gather under index 0. Otherwise a later span replaces an earlier
      // one of the same index, though both stay in `all` and are outlined.
      std::vector<UIVertex>& link = links.byIndex[HasOneLink() ? 0 : span.index];
      if (!HasOneLink()) {
        link.clear();
      }
      link.insert(link.end(), glyphs.begin(), glyphs.end());
      // Counts only the glyphs that are there. A whole span of 4 at glyph 3 makes this 7, so one
      // that starts at 5 is passed over.
      firstFree = start + static_cast<int>(glyphs.size() / QUAD_VERTICES);
    }
  }
  return links;
}

void MarkupText::AddUnderlines(VertexStream& mesh, const LinkGlyphs& links,
                               std::vector<Underline>& underlines) {
  // The underlines were made in the order of `byIndex`, so both are walked in step. The rectangles
  // are moved out, so an underline cannot be used for them again.
  auto underline = underlines.begin();
  for (const auto& [index, glyphs] : links.byIndex) {
    AddOutLine(mesh, underline->quads);
    AddQuads(mesh, underline->quads);
    rects[index] = std::move(underline->rectangles);
    ++underline;
  }
}

void MarkupText::AddOutLine(VertexStream& mesh, std::span<const UIVertex> quads) const {
  if (addOutLine) {
    for (const Vector2& direction : OUTLINE_DIRECTIONS) {
      AddOutLineDir(mesh, quads, direction);
    }
  }
}

void MarkupText::AddOutLineDir(VertexStream& mesh, std::span<const UIVertex> quads,
                               Vector2 direction) const {
  const Color32 color = ToColor32(outLineColor);
  AddQuads(mesh, quads);
  // Recolours and shifts the copies just appended, which are the last vertices of the mesh.
  for (UIVertex& vertex : mesh.Vertices().last(quads.size())) {
    vertex.position += Vector3(direction * OUTLINE_DISTANCE, 0);
    vertex.color = color;
  }
}

int MarkupText::HitLink(Vector2 sp, Camera* camera) const {
  for (const auto& [index, rectangles] : rects) {
    if (HitsRectangle(*this, rectangles, sp, camera)) {
      return index;
    }
  }
  return -1;
}

void MarkupText::CallHandlerWith(const Value& link, const PointerEventData& event) const {
  luaFunction.Call(link, event.position, luaCallFuncParam);
}

void MarkupText::OnEnable() {
  Font::textureRebuilt += MethodCallback(this, &MarkupText::OnFontTextureRebuilt);
  Text::OnEnable();
}

void MarkupText::OnDisable() {
  // The event is shared by all fonts and must not keep a callback to a text that is disabled.
  Font::textureRebuilt -= MethodCallback(this, &MarkupText::OnFontTextureRebuilt);
  Text::OnDisable();
}

void MarkupText::OnDestroy() {
  luaFunction.Release();
  rects.clear();
  Text::OnDestroy();
}

void MarkupText::OnFontTextureRebuilt(Font*) {
  if (IsActiveAndEnabled()) {
    // Drops a wait already under way, so several rebuilds in quick succession end in one restart.
    // It stops any other coroutine of this text as well.
    StopAllCoroutines();
    StartCoroutine(DoUpdateMat());
  }
}

Task MarkupText::DoUpdateMat() {
  co_await EndOfFrame();
  co_await EndOfFrame();
  co_await Seconds{RESTART_DELAY};
  // One that a script has switched off meanwhile stays off.
  if (IsEnabled()) {
    // Switching off and on runs OnDisable and OnEnable again.
    SetEnabled(false);
    SetEnabled(true);
  }
}

}  // namespace gannet
