#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Transform.h"

namespace gannet {

class Canvas;
class GraphicRaycaster;
class UIEffect;

// Lifts one object above the ordinary windows, and remembers how to put it back. The canvas and the
// raycaster that it has to add are its own, and go again.
class HighLight {
public:
  HighLight(Transform& lifted, int order) : transform(&lifted), defaultSortingOrder(order) {}

  void Apply();
  // A second call does nothing.
  void Cancel();
  void SetOrder(int order);

  // Null unless the object is lifted.
  Canvas* GetCanvas() const;

  Ref<Transform> transform;
  int defaultSortingOrder;

private:
  template <class T>
  struct SavedSorting {
    Ref<T> sorted;
    std::string layerName;
    int order;
  };

  template <class T>
  void LiftAll(std::vector<SavedSorting<T>>& saved, int shift);
  template <class T>
  static void PutAllBack(std::vector<SavedSorting<T>>& saved);
  void TakeCanvas();
  void TakeRaycaster();

  Ref<Canvas> mCanvas;
  bool mHasCanvas = false;
  bool mPrevOverSort = false;
  std::string mPrevSortLayer;
  int mPrevSortOrder = 0;
  int mPrevACSC = 0;

  Ref<GraphicRaycaster> mRaycaster;
  bool mHasRaycaster = false;
  bool mPrevRaycasterEnable = true;

  std::vector<SavedSorting<UIEffect>> mUIEff;
  std::vector<SavedSorting<Canvas>> mUICanvas;
  bool mIsLifted = false;
};

}  // namespace gannet
