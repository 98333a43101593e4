/*
 * Connects a text and its settings to the canvas rebuild. Setters mark the graphic dirty only on a
 * real change; the rebuild then takes the texture from GetMainTexture, which also registers with
 * the font, and the quads from OnPopulateMesh. Layout runs in pixels, so the mesh and the
 * preferred sizes are brought back to units by the same scale factor.
 */
#include "platform/ui/text/Text.h"

#include "platform/render/textures/Texture.h"
#include "platform/ui/canvas/Canvas.h"

namespace gannet {

void Text::SetText(std::string_view text) {
  if (text != mText) {
    mText = text;
    SetShapeDirty();
  }
}

Ref<Font> Text::GetFont() const {
  return mSettings.font ? mSettings.font : Font::Default();
}

void Text::SetFont(Font* font) {
  // A new font brings another texture, so more than the vertices and the layout is marked.
  if (Store(mSettings.font, font)) {
    SetAllDirty();
  }
}

float Text::GetPixelsPerUnit() const {
  const Ref<Canvas> canvas = GetCanvas();
  return canvas ? canvas->GetScaleFactor() : 1;
}

TextGenerationSettings Text::GetGenerationSettings(Vector2 extents) const {
  TextGenerationSettings settings = mSettings;
  settings.font = GetFont();
  settings.color = GetColor();
  settings.scaleFactor = GetPixelsPerUnit();
  settings.generationExtents = extents;
  settings.pivot = GetRectTransform().GetPivot();
  return settings;
}

TextGenerator& Text::LayoutGenerator() {
  if (!mLayoutGenerator) {
    mLayoutGenerator = std::make_unique<TextGenerator>();
  }
  return *mLayoutGenerator;
}

// Every rebuild asks for the texture first, whichever class then makes the mesh.
Ref<Texture> Text::GetMainTexture() {
  const Ref<Font> font = GetFont();
  if (!font) {
    return nullptr;
  }
  const Ref<Texture> texture = font->GetTexture();
  if (IsActiveAndEnabled() && IsMeshOutdated()) {
    UseFont(*font);
  }
  return texture;
}

float Text::PreferredWidth() {
  return LayoutGenerator().GetPreferredWidth(GetText(), GetGenerationSettings(Vector2(0))) /
         GetPixelsPerUnit();
}

float Text::PreferredHeight() {
  // Height depends on where lines wrap, so the real width goes in. The zero height cuts nothing
  // off, because GetPreferredHeight lets the text overflow vertically.
  const Vector2 extents(GetPixelAdjustedRect().width, 0);
  return LayoutGenerator().GetPreferredHeight(GetText(), GetGenerationSettings(extents)) /
         GetPixelsPerUnit();
}

void Text::OnPopulateMesh(VertexStream& mesh) {
  mGenerator.Populate(GetText(), GetGenerationSettings(GetRectTransform().GetRect().Size()));
  AddGlyphQuads(mesh, mGenerator.Vertices());
}

void Text::OnDisable() {
  StopUsingFont();
  MaskableGraphic::OnDisable();
}

Text::GlyphTransform Text::GlyphTransformFor(const UIVertex& first) const {
  const float unitsPerPixel = 1 / GetPixelsPerUnit();
  // At a scale factor of 2, a first vertex at pixel 7 lies at 3.5 units. The distance from there
  // to its adjusted point is added to every vertex, so the glyphs shift together and keep their
  // spacing.
  const Vector2 reference = Vector2(first.position) * unitsPerPixel;
  return {unitsPerPixel, PixelAdjustPoint(reference) - reference};
}

void Text::AddGlyphQuads(VertexStream& mesh, std::span<const UIVertex> generated) const {
  if (generated.empty()) {
    return;
  }
  const GlyphTransform toMesh = GlyphTransformFor(generated.front());
  for (; generated.size() >= 4; generated = generated.subspan(4)) {
    mesh.AddQuad(std::array{toMesh(generated[0]), toMesh(generated[1]), toMesh(generated[2]),
                            toMesh(generated[3])});
  }
}

void Text::OnFontChanged() {
  SetAllDirty();
}

void Text::SetShapeDirty() {
  SetVerticesDirty();
  SetLayoutDirty();
}

}  // namespace gannet
