/*
 * Turns Dear ImGui's draw data into one mesh and a list of runs, each a stretch of indices with
 * one texture and one clip rectangle. Show converts the data, PrepareDraws converts it again if
 * the font's atlas has changed since, and CollectOverlayDraws emits a draw per run. The draw data
 * is only pointed at, so it must stay valid until the next Show.
 */
#include "platform/ui/gui/detail/GuiPainter.h"

#include "platform/render/materials/Material.h"
#include "platform/render/renderers/SortingLayer.h"
#include "platform/render/textures/Texture2D.h"

namespace gannet {
namespace {

bool IsText(const ImDrawVert& vertex) {
  // An exact comparison works because the marker is copied unchanged, and glyph coordinates start
  // at 0.
  return vertex.uv.x != GuiFonts::PLAIN;
}

Color32 Unpack(ImU32 color) {
  const auto channel = [color](int shift) { return static_cast<uint8_t>(color >> shift); };
  return {channel(IM_COL32_R_SHIFT), channel(IM_COL32_G_SHIFT), channel(IM_COL32_B_SHIFT),
          channel(IM_COL32_A_SHIFT)};
}

}  // namespace

void GuiPainter::Show(const ImDrawData* lists) {
  mLists = lists;
  mRuns.clear();
  // Now, before the canvases are rebuilt, they can still follow an atlas that grows.
  if (mLists != nullptr && mFonts.GetFont() != nullptr) {
    Convert();
  }
}

void GuiPainter::PrepareDraws() {
  const Font* font = mFonts.GetFont();
  // A changed atlas makes the stored texture coordinates stale. With the font gone, Show just
  // clears the runs.
  if (mLists != nullptr && (font == nullptr || font->AtlasVersion() != mAtlasVersion)) {
    Show(mLists);
  }
}

void GuiPainter::CollectOverlayDraws(DrawList& list) {
  if (mRuns.empty() || !mMesh || mFonts.GetFont() == nullptr) {
    return;
  }
  const int topLayer = static_cast<int>(SortingLayer::Names().size()) - 1;
  // Last layer and highest order put the GUI on top. The runs overlap, as a label does its button,
  // so their sequence matters.
  list.Begin({.sortingLayerID = topLayer,
              .sortingOrder = std::numeric_limits<int>::max(),
              .keepSequence = true});
  for (const Run& run : mRuns) {
    Texture* texture = run.isText ? mFonts.GetFont()->GetTexture().Get() : &Texture2D::White();
    list.Add({.mesh = mMesh,
              .firstIndex = run.firstIndex,
              .indexCount = run.indexCount,
              .material = &Material::DefaultUI(),
              .texture = texture,
              .clipRect = run.clip});
  }
}

void GuiPainter::Convert() {
  // Read before the glyphs are located, since that may itself grow the atlas. The version then
  // differs in PrepareDraws, and the vertices located too early are redone.
  mAtlasVersion = mFonts.GetFont()->AtlasVersion();
  mVertices.clear();
  mIndices.clear();
  for (const ImDrawList* list : std::span(mLists->CmdLists, mLists->CmdListsCount)) {
    const size_t firstVertex = mVertices.size();
    AddVertices(*list);
    for (const ImDrawCmd& command : list->CmdBuffer) {
      AddTriangles(*list, command, firstVertex);
    }
  }
  if (!mMesh) {
    mMesh = Create<Mesh>();
  }
  mMesh->Assign(mVertices, mIndices, VertexChannels::COLOR | VertexChannels::UV0);
}

void GuiPainter::AddVertices(const ImDrawList& list) {
  for (const ImDrawVert& source : list.VtxBuffer) {
    const Vector2 uv = IsText(source) ? mFonts.Locate(source.uv) : Vector2(0);
    // Dear ImGui's y runs down and the mesh's runs up, so y is taken from the display height.
    mVertices.push_back({.position = {source.pos.x, mLists->DisplaySize.y - source.pos.y, 0},
                         .color = Unpack(source.col),
                         .uv0 = {uv, 0, 0}});
  }
}

void GuiPainter::AddTriangles(const ImDrawList& list, const ImDrawCmd& command,
                              size_t firstVertex) {
  const ImVec4 edges = command.ClipRect;
  // The flip swaps top and bottom: at height 1080, a clip from y 100 to 300 becomes 780 to 980.
  const Rect clip = Rect::MinMax({edges.x, mLists->DisplaySize.y - edges.w},
                                 {edges.z, mLists->DisplaySize.y - edges.y});
  for (const ImDrawIdx index :
       std::span(list.IdxBuffer.Data + command.IdxOffset, command.ElemCount)) {
    const int vertex = static_cast<int>(command.VtxOffset + index);
    const bool isText = IsText(list.VtxBuffer[vertex]);
    // A run continues across commands and lists while texture and clip stay the same. The corners
    // of a triangle come from one glyph or one shape, so a run does not split it.
    if (mRuns.empty() || mRuns.back().isText != isText || mRuns.back().clip != clip) {
      mRuns.push_back({mIndices.size(), 0, clip, isText});
    }
    ++mRuns.back().indexCount;
    // The lists share one mesh, so an index is shifted by the vertices before its list: with 500
    // of them, vertex 7 becomes 507.
    mIndices.push_back(static_cast<uint32_t>(firstVertex + vertex));
  }
}

}  // namespace gannet
