#pragma once

#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/layout/LayoutInterfaces.h"
#include "platform/ui/text/TextGenerator.h"

namespace gannet {

// Shows a text in its rectangle. A subclass that builds its own mesh populates `Generator()` with
// `GetGenerationSettings` and passes the vertices through `AddGlyphQuads` or `GlyphTransformFor`;
// it is rebuilt like any other when the font's atlas changes.
class Text : public MaskableGraphic, public ILayoutElement, private FontUser {
public:
  // From a generator's pixels to the mesh's units.
  struct GlyphTransform {
    float unitsPerPixel = 1;
    Vector2 roundingOffset{0};

    UIVertex operator()(UIVertex vertex) const {
      vertex.position = vertex.position * unitsPerPixel + Vector3(roundingOffset, 0);
      return vertex;
    }
  };

  // Setting an equal text marks nothing dirty.
  virtual const std::string& GetText() const { return mText; }
  virtual void SetText(std::string_view text);

  // The default font while it has none of its own.
  Ref<Font> GetFont() const;
  void SetFont(Font* font);

  int GetFontSize() const { return mSettings.fontSize; }
  FontStyle GetFontStyle() const { return mSettings.fontStyle; }
  float GetLineSpacing() const { return mSettings.lineSpacing; }
  bool IsSupportRichText() const { return mSettings.richText; }
  TextAnchor GetAlignment() const { return mSettings.textAnchor; }
  bool IsAlignByGeometry() const { return mSettings.alignByGeometry; }
  bool IsResizeTextForBestFit() const { return mSettings.resizeTextForBestFit; }
  int GetResizeTextMinSize() const { return mSettings.resizeTextMinSize; }
  int GetResizeTextMaxSize() const { return mSettings.resizeTextMaxSize; }
  HorizontalWrapMode GetHorizontalOverflow() const { return mSettings.horizontalOverflow; }
  VerticalWrapMode GetVerticalOverflow() const { return mSettings.verticalOverflow; }
  void SetFontSize(int size) { Change(mSettings.fontSize, size); }
  void SetFontStyle(FontStyle style) { Change(mSettings.fontStyle, style); }
  void SetLineSpacing(float spacing) { Change(mSettings.lineSpacing, spacing); }
  void SetSupportRichText(bool supports) { Change(mSettings.richText, supports); }
  void SetAlignment(TextAnchor anchor) { Change(mSettings.textAnchor, anchor); }
  void SetAlignByGeometry(bool aligns) { Change(mSettings.alignByGeometry, aligns); }
  void SetResizeTextForBestFit(bool fits) { Change(mSettings.resizeTextForBestFit, fits); }
  void SetResizeTextMinSize(int size) { Change(mSettings.resizeTextMinSize, size); }
  void SetResizeTextMaxSize(int size) { Change(mSettings.resizeTextMaxSize, size); }
  void SetHorizontalOverflow(HorizontalWrapMode mode) {
    Change(mSettings.horizontalOverflow, mode);
  }
  void SetVerticalOverflow(VerticalWrapMode mode) { Change(mSettings.verticalOverflow, mode); }

  // The scale factor of its canvas, or 1.
  float GetPixelsPerUnit() const;
  TextGenerationSettings GetGenerationSettings(Vector2 extents) const;

  // The generator of the mesh, and a second one for measuring that leaves the first alone.
  TextGenerator& Generator() { return mGenerator; }
  TextGenerator& LayoutGenerator();

  Ref<Texture> GetMainTexture() override;
  float PreferredWidth() override;
  float PreferredHeight() override;

protected:
  void OnPopulateMesh(VertexStream& mesh) override;
  void OnDisable() override;

  // The offset snaps the first vertex to the pixel grid.
  GlyphTransform GlyphTransformFor(const UIVertex& first) const;
  void AddGlyphQuads(VertexStream& mesh, std::span<const UIVertex> generated) const;

  // Writing it directly marks nothing dirty.
  std::string mText;

private:
  void OnFontChanged() override;
  void SetShapeDirty();

  template <class T>
  void Change(T& setting, T value) {
    if (Store(setting, value)) {
      SetShapeDirty();
    }
  }

  TextGenerationSettings mSettings;
  TextGenerator mGenerator;
  std::unique_ptr<TextGenerator> mLayoutGenerator;
};

}  // namespace gannet
