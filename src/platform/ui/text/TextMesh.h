#pragma once

#include "platform/render/renderers/MeshRenderer.h"
#include "platform/ui/canvas/CanvasUpdate.h"
#include "platform/ui/text/TextGenerator.h"

namespace gannet {

// A text in the world, outside any canvas. It is its own mesh renderer, and starts with the
// sprites' material. It never wraps; a pixel of the font is a tenth of `characterSize` long.
class TextMesh final : public MeshRenderer, public ICanvasElement, private FontUser {
public:
  const std::string& GetText() const { return mText; }
  void SetText(std::string_view text);

  // The default font while it has none of its own.
  Ref<Font> GetFont() const;
  void SetFont(Font* font) { Change(mSettings.font, Ref<Font>(font)); }

  Color GetColor() const { return mSettings.color; }
  int GetFontSize() const { return mSettings.fontSize; }
  FontStyle GetFontStyle() const { return mSettings.fontStyle; }
  float GetLineSpacing() const { return mSettings.lineSpacing; }
  bool IsRichText() const { return mSettings.richText; }
  TextAnchor GetAnchor() const { return mSettings.textAnchor; }  // the point at the origin
  float GetCharacterSize() const { return mCharacterSize; }
  void SetColor(Color color) { Change(mSettings.color, color); }
  void SetFontSize(int size) { Change(mSettings.fontSize, size); }
  void SetFontStyle(FontStyle style) { Change(mSettings.fontStyle, style); }
  void SetLineSpacing(float spacing) { Change(mSettings.lineSpacing, spacing); }
  void SetRichText(bool supports) { Change(mSettings.richText, supports); }
  void SetAnchor(TextAnchor anchor) { Change(mSettings.textAnchor, anchor); }
  void SetCharacterSize(float size) { Change(mCharacterSize, size); }

private:
  void OnAttached() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnFontChanged() override { SetDirty(); }
  void Rebuild(CanvasStep step) override;
  Bounds ComputeLocalBounds() const override;
  void Submit(const CameraView& view, DrawList& list) override;
  void SetDirty();

  template <class T>
  void Change(T& setting, const T& value) {
    if (!(std::exchange(setting, value) == value)) {
      SetDirty();
    }
  }

  std::string mText;
  TextGenerationSettings mSettings{.font = {},
                                   .fontSize = 0,
                                   .horizontalOverflow = HorizontalWrapMode::Overflow,
                                   .verticalOverflow = VerticalWrapMode::Overflow};
  float mCharacterSize = 1;
  Ref<Mesh> mMesh;
  Ref<Texture> mTexture;
  bool mScheduled = false;
};

}  // namespace gannet
