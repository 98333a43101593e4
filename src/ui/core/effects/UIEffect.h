#pragma once

#include "platform/ui/canvas/RectMask2D.h"

namespace gannet {

class Renderer;
class SortingGroup;

// Sorts the renderers at and below its object among the canvases of a panel, and clips them to the
// nearest rectangular mask through the material properties "_UseClipRect" and "_ClipRect".
class UIEffect : public Behaviour, public IClippable {
public:
  // The layer's name and its id are independent: setting one leaves the other as it is.
  int _sortingOrder = 0;
  int _sortingLayerID = 0;
  std::string _sortingLayerName = "Default";
  // Every enabling takes layer and order from the nearest canvas above.
  bool _AutoBindParent = false;
  bool useShardMaterials = true;
  std::vector<Ref<Renderer>> renders;

  // Collects the renderers anew and puts each at the effect's order plus that of its mark.
  void InitSortingOrder();

  // The setters also reach the collected renderers; those without a mark keep their distances.
  int GetSortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int value);
  const std::string& GetSortingLayerName() const { return _sortingLayerName; }
  void SetSortingLayerName(std::string_view value);
  int GetSortingLayerID() const { return _sortingLayerID; }
  void SetSortingLayerID(int value);

  // Of the nearest canvas above; "Default" and 1 without one.
  void GetSortingOrderOnParent(std::string& sortingLayerName, int& sortingOrder) const;

  // Only the first save counts. `Reset` restores the two fields and touches no renderer.
  void Save();
  void Reset();
  int GetSaveOrder() const { return _saveSortingOrder; }

  // Joins the nearest mask again, or stops clipping when there is none.
  void SetClipRect();
  void SetClipRect(Rect value, bool validRect) override;
  void RecalculateClipping() override;
  void UnableClip();

  // Null when none is collected and enabled.
  Ref<Renderer> GetFirstRender() const;

  // An effect has no soft edges and is never culled. The copies of its materials go with the unused
  // assets.
  void Cull(Rect /*clipRect*/, bool /*validRect*/) {}
  void SetClipSoftness(Vector2 /*clipSoftness*/) {}
  void ResetSortingOrder() {}
  void UnloadInstanceMaterials() {}

  void OnEnable() override;
  void OnDestroy() override;

protected:
  void Start() override { RecalculateClipping(); }
  void OnDisable() override { LeaveMask(); }

private:
  void CollectRenderers();
  void BindToParentCanvas();
  SortingGroup* GroupForSpriteMasks();
  void LeaveMask();
  void WriteClip(bool clips, std::optional<Vector4> rect);

  int _saveSortingOrder = 1;
  int _savesortingLayerID = 0;
  bool isSaved = false;
  Ref<RectMask2D> rm;
};

// Sorts the renderer on its object so far above the effect that it belongs to.
class UIEffectOrderMark : public Behaviour {
public:
  int init_order = 0;
};

}  // namespace gannet
