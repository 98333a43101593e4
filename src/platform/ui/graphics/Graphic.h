#pragma once

#include <optional>

#include "platform/ui/canvas/RectMask2D.h"
#include "platform/ui/graphics/GraphicMesh.h"

namespace gannet {

class BatchSection;
class Canvas;
class Material;
class Texture;

// Something that a canvas draws: one mesh with one material and one texture. By itself it is a
// rectangle of its colour. Changes only set dirty marks; the canvas update rebuilds the mesh.
// A subclass that overrides a hook or a notice calls the inherited one.
class Graphic : public UIBehaviour {
public:
  Color GetColor() const { return mColor; }
  void SetColor(Color color);
  void SetAlpha(float alpha) { SetColor(mColor.WithAlpha(alpha)); }

  // Never absent: null, or a material that is destroyed, gives the default one.
  Material& GetMaterial() const;
  void SetMaterial(Material* material);
  static Material& GetDefaultMaterial();

  // Null draws with plain white.
  virtual Ref<Texture> GetMainTexture();

  // The nearest at or above its object, enabled or not; null when there is none.
  Ref<Canvas> GetCanvas() const;

  // They do nothing unless it is active and enabled; enabling makes everything dirty.
  void SetAllDirty();
  virtual void SetLayoutDirty();
  virtual void SetVerticesDirty();
  virtual void SetMaterialDirty();

  // Sizes the rectangle to the picture, where there is one.
  virtual void SetNativeSize() {}

  // Snapped to the screen's pixels on a pixel-perfect canvas, else unchanged.
  Vector2 PixelAdjustPoint(Vector2 point) const;
  Rect GetPixelAdjustedRect() const;

  // The tint multiplies the finished mesh, so changing it rebuilds nothing. Controls fade it. A
  // fade replaces the running one, and is immediate with no duration or on an inactive graphic.
  Color GetTint() const { return mTint; }
  void SetTint(Color tint) { CrossFadeColor(tint, 0, true, true); }
  void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

  // Whether a pointer here hits it: it is a ray-cast target, the point is in its padded rectangle,
  // and no canvas group or filter at or above it objects. Filters may run Lua.
  bool Raycast(Vector2 screenPoint, Camera* eventCamera);

  // A copy of the mesh as of the last canvas update, after the mesh effects.
  VertexStream GetMesh() const { return mMesh.ToStream(); }

  bool raycastTarget = true;
  Vector4 raycastPadding{0};  // left, bottom, right and top, inwards

  // Called by the three `Set...Dirty`.
  Action onDirtyLayout;
  Action onDirtyVertices;
  Action onDirtyMaterial;

protected:
  // Fills the mesh, which comes empty, in the graphic's own space.
  virtual void OnPopulateMesh(VertexStream& mesh);

  void OnAttached() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override { OnCanvasHierarchyChanged(); }
  void OnTransformChanged() override;
  void OnRectTransformDimensionsChange() override;
  void OnCanvasGroupChanged() override;
  void OnCanvasHierarchyChanged() override;

  // For setters: stores a value that differs and says whether it did.
  template <class T>
  static bool Store(T& setting, const std::type_identity_t<T>& value) {
    return !(setting == value) && (setting = value, true);
  }

  // Whether a rebuild of the mesh is waiting.
  bool IsMeshOutdated() const { return mVerticesDirty; }

  // Makes both anchors the minimum one and gives the rectangle this size.
  void ResizeTo(Vector2 size);

private:
  friend class BatchSection;
  friend class CanvasBatches;
  friend class CanvasUpdate;
  friend class MaskableGraphic;
  friend class TintFades;

  // Where it is among the batches of a canvas. A mask's graphic is drawn a second time, to undo it.
  struct BatchPlace {
    Ref<Canvas> canvas;
    size_t section = 0;
    size_t unmaskSection = 0;
  };

  void Enqueue();
  void RebuildNow();
  void BuildMesh();
  void ApplyTint(Color tint);
  void InvalidateOrder();
  void InvalidateBatch();
  void InvalidatePlacement();
  void MarkSections(void (BatchSection::*mark)());
  bool PassesFilters(Vector2 screenPoint, Camera* eventCamera);

  Color mColor = Color::WHITE;
  Color mTint = Color::WHITE;
  Ref<Material> mMaterial;
  mutable std::optional<Ref<Canvas>> mCanvas;  // remembered only while it is enabled

  GraphicMesh mMesh;
  Ref<Texture> mTexture;
  std::optional<Rect> mClipRect;
  BatchPlace mBatchPlace;
  bool mMaskable = false;
  bool mVerticesDirty = false;
  bool mQueued = false;
  bool mSnaps = false;  // the mesh was snapped to pixels, so it depends on where the graphic is
};

// A graphic that masks of both kinds apply to.
class MaskableGraphic : public Graphic, public IClippable {
public:
  MaskableGraphic() { mMaskable = true; }

  bool IsMaskable() const { return mMaskable; }
  void SetMaskable(bool maskable);

  // It may also be called without a mask, to clip the graphic by itself.
  void SetClipRect(Rect clipRect, bool validRect) override;
  void RecalculateClipping() override;

protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnCanvasHierarchyChanged() override;

private:
  Ref<RectMask2D> mMask;
};

}  // namespace gannet
