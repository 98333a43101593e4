#pragma once

#include "platform/ui/graphics/BaseMeshEffect.h"

namespace gannet {

class Font;
class Text;

// Widens every glyph and writes into its vertices what the shader "UI/TextOutline" needs to draw an
// outline there (docs/rich-text.md). While it is enabled, a graphic with the default material has
// the shared outline material in its place.
class TextOutline : public BaseMeshEffect {
public:
  // A change to these shows at the next mesh rebuild.
  Color m_OutlineColor = Color::WHITE;
  float m_OutlineWidth = 1;
  bool m_gray = false;

  void SetGray(bool gray);
  void Refresh() { SetGraphicDirty(); }

  // Gives the text the default material.
  void ResetMat();

  // The names from the root down to its object, each followed by "/".
  std::string path() const;

  void ModifyMesh(VertexStream& mesh) override;
  void OnCanvasHierarchyChanged() override { RefreshShaderChannels(); }

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  void RefreshShaderChannels();
  void Widen(std::span<UIVertex, 3> triangle) const;
  void OnFontTextureRebuilt(Font* font);
  Task DoUpdateMat();

  Ref<Text> text;
  bool needUpdateMat = false;
};

}  // namespace gannet
