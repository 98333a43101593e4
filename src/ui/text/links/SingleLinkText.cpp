/*
 * Underlines one link in a text and calls a Lua function when it is clicked. OnPopulateMesh lets
 * the base class build the glyphs, then asks AddLink which of them form the link. Both versions of
 * AddLink pass a glyph range to MarkLink, which draws the underline and keeps its rectangles in
 * raycast for OnPointerClick. LinkText finds its range by searching for the link's text, while
 * MultilingualLinkText counts back from the end.
 */
#include "ui/text/links/SingleLinkText.h"

#include "platform/base/Console.h"
#include "platform/base/Utf.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/text/RichText.h"
#include "ui/text/links/Underline.h"
#include "ui/text/localisation/MultilingualMgr.h"
#include "ui/text/parsing/GlyphIndex.h"
#include "ui/text/parsing/Tags.h"

namespace gannet {

std::string SingleLinkText::GetShowStr(std::string_view str) {
  return Unwrap(RepairUtf8(str), LinkTagPattern());
}

bool SingleLinkText::IsRaycastLocationValid(Vector2 sp, Camera* camera) const {
  return HitsRectangle(*this, raycast, sp, camera);
}

void SingleLinkText::OnPointerClick(PointerEventData& event) {
  if (IsRaycastLocationValid(event.pressPosition, event.PressEventCamera())) {
    CallHandler();
  }
}

void SingleLinkText::Awake() {
  Text::Awake();
  onDirtyMaterial += MethodCallback(this, &SingleLinkText::OnLayoutorMatChange);
}

void SingleLinkText::OnDestroy() {
  Text::OnDestroy();
  luaFunction.Release();
  raycast.clear();
  onDirtyMaterial -= MethodCallback(this, &SingleLinkText::OnLayoutorMatChange);
}

void SingleLinkText::OnLayoutorMatChange() {
  SetVerticesDirty();
  SetLayoutDirty();
}

void SingleLinkText::OnPopulateMesh(VertexStream& mesh) {
  // Cleared first, so an empty mesh or a failed build leaves no old rectangle clickable.
  raycast.clear();
  try {
    Text::OnPopulateMesh(mesh);
    if (mesh.VertexCount() > 0) {
      AddLink(mesh);
    }
  } catch (const std::exception& error) {
    Console::LogError(error.what());
  }
}

void SingleLinkText::MarkLink(VertexStream& mesh, int first, int count, float thickness) {
  // The underline is worked out in full before AddQuads grows the mesh, since growing may move the
  // vertices that the range points to.
  Underline underline(*this, QuadRange(mesh.Vertices(), first, count), thickness);
  AddQuads(mesh, underline.quads);
  raycast = std::move(underline.rectangles);
}

// Another link in the same shown text needs a new mesh too.
void LinkText::SetLinkedText(std::string_view str) {
  const std::string shown = GetShowStr(str);
  // The link is stored before the text is set, so a mesh built from the new text looks for the new
  // link.
  if (Store(m_linkStr, GetLinkStr(str))) {
    SetVerticesDirty();
  }
  SetText(shown);
}

std::string LinkText::GetLinkStr(std::string_view str) {
  const std::string text = RepairUtf8(str);
  const std::optional<Pattern::Match> link = LinkTagPattern().Find(text);
  // Without a link tag the result is empty, and AddLink then marks nothing.
  return std::string(link ? link->groups[1] : "");
}

std::string LinkText::GetReallyStr(std::string_view str) {
  return GetShowStr(StripSizeTags(StripColorTags(str)));
}

bool LinkText::GetUVIsUse(std::span<const UIVertex> verts) {
  // An empty span gives false without reading its first vertex.
  return std::ranges::any_of(verts, [verts](const UIVertex& vertex) {
    return !Approximately(vertex.position, verts[0].position);
  });
}

void LinkText::AddLink(VertexStream& mesh) {
  if (!m_linkStr.empty()) {
    const GlyphSearch search(m_linkStr, IsSupportRichText(), GlyphSearch::Spaces::Ignore);
    const GlyphRange link = search.FindIn(GetText());
    MarkLink(mesh, link.start, link.count, outLineHight);
  }
}

void LinkText::OnDestroy() {
  SingleLinkText::OnDestroy();
  m_linkStr.clear();
}

void MultilingualLinkText::AddLinkStr() {
  if (linkKey > 0) {
    const std::string link = Translation();
    // With "See " and the link "rules" the offset becomes 4; a second call keeps those four bytes
    // and appends the link again. An offset of npos keeps the whole text.
    const std::string text = GetText().substr(0, mLinkOffset);
    mLinkOffset = text.size();
    // The override would reset mLinkOffset, so the base version is called.
    SingleLinkText::SetText(text + link);
  }
}

void MultilingualLinkText::SetText(std::string_view text) {
  mLinkOffset = std::string::npos;
  SingleLinkText::SetText(text);
}

std::string MultilingualLinkText::Translation() const {
  return MultilingualMgr::Instance().GetString(linkKey);
}

void MultilingualLinkText::SetLinkStrInfo(int key, const LuaFunction& func, int param) {
  linkKey = key;
  luaFunction = key < 0 ? nullptr : func;
  luaCallFuncParam = key < 0 ? 0 : param;
  // The key says which glyphs are underlined, and the caller may have thickened the underline.
  SetVerticesDirty();
}

std::string MultilingualLinkText::GetReallyStr(std::string_view str) {
  return StripSizeTags(StripColorTags(str));
}

// The link is counted from the end of the whole text, so where lines are cut off only what is left
// of it is underlined.
void MultilingualLinkText::AddLink(VertexStream& mesh) {
  const int total = CountGlyphs(GetText(), IsSupportRichText());
  const int translated = linkKey > 0 ? CountGlyphs(Translation(), IsSupportRichText()) : 0;
  // Of 10 glyphs with a translation of 4, glyphs 6 to 9 are the link. A translation longer than
  // the text can't be its end and counts as none.
  const int count = translated <= total ? translated : 0;
  if (linkOutLine) {
    const size_t hidden = QuadRange(mesh.Vertices(), 0, total - count).size();
    // Hiding comes before MarkLink, so the underline's own quads are not among those made
    // transparent.
    for (UIVertex& vertex : mesh.Vertices().first(hidden)) {
      vertex.color = {255, 255, 255, 0};
    }
  }
  MarkLink(mesh, total - count, count, static_cast<float>(outLineHight));
}

void MultilingualLinkText::OnDestroy() {
  SingleLinkText::OnDestroy();
  linkKey = -1;
}

}  // namespace gannet
