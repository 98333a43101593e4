#pragma once

#include "platform/render/pipeline/DrawSource.h"
#include "platform/ui/gui/detail/GuiFonts.h"

namespace gannet {

// Turns Dear ImGui's lists into one mesh and draws it over the screen. It owns the mesh.
class GuiPainter final : public DrawSource {
public:
  explicit GuiPainter(const GuiFonts& fonts) : mFonts(fonts) {}

  // The lists must stay as they are until the next call. Null shows nothing.
  void Show(const ImDrawData* lists);

  void PrepareDraws() override;
  void CollectOverlayDraws(DrawList& list) override;

private:
  // Triangles that share a clip rectangle and a texture.
  struct Run {
    size_t firstIndex;
    size_t indexCount;
    Rect clip;
    bool isText;
  };

  void Convert();
  void AddVertices(const ImDrawList& list);
  void AddTriangles(const ImDrawList& list, const ImDrawCmd& command, size_t firstVertex);

  const GuiFonts& mFonts;
  const ImDrawData* mLists = nullptr;
  int mAtlasVersion = 0;
  Ref<Mesh> mMesh;
  std::vector<Vertex> mVertices;
  std::vector<uint32_t> mIndices;
  std::vector<Run> mRuns;
};

}  // namespace gannet
