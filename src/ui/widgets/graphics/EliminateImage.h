#pragma once

#include "platform/render/textures/Texture2D.h"
#include "platform/script/LuaHandles.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/events/EventHandlers.h"
#include "platform/ui/graphics/Graphic.h"

namespace gannet {

// A scratch card. It keeps a mask, white where covered and black where rubbed away, and gives it to
// the graphic's material as "_SeconTex"; the shader "UI/Scratch" reads that. A pattern is a "0" or
// "1" for each pixel of the mask, bottom row first.
class EliminateImage final : public UIBehaviour,
                             public IPointerDownHandler,
                             public IPointerMoveHandler,
                             public IPointerUpHandler {
public:
  static constexpr int MAX_MASK_SIZE = 2048;

  Ref<Graphic> graphic;
  Ref<Canvas> mainCanvas;  // the graphic's own unless set
  int pixelSize = 5;       // half the side of the brush, in screen pixels
  Vector2 picSize{0};      // of the mask
  Ref<Texture2D> texture;

  void ClearData();
  void SetPicSize(float x, float y) { picSize = {x, y}; }
  void SetPixelSize(int p) { pixelSize = p; }

  // The goal is this share of the whole mask, or that of the area under the graphics given so far.
  void SetAllRectCheckRate(float rate, LuaFunction func);
  void SetCheckRect(const Graphic* pic, float rate);

  // It gets the pattern after each press and at the goal.
  void SetFinishMoveCall(LuaFunction func) { finishMoveCall = std::move(func); }

  // Makes a new mask and finds the graphic on the screen. Nothing can be rubbed before.
  void ResetState();

  // Adds a pattern to what is rubbed.
  void SetImageData(std::string_view str);
  void EliminateImageShow();
  void EliminateImageHide();
  void CheckRectEliminateFinish(bool callFinishiMove);

  void OnPointerDown(PointerEventData& /*event*/) override { flage = true; }
  void OnPointerMove(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& event) override;

private:
  // A flag for each key, x + width * y. It ends after the last one that may be set.
  using KeySet = std::vector<uint8_t>;

  void OnDestroy() override;

  Vector2Int MaskSize() const;
  Rect ScreenRectOf(const Rect& local, const Transform& transform) const;
  PixelRect MaskAreaUnder(Vector2 first, Vector2 end) const;
  bool AddKeys(KeySet& keys, const PixelRect& area) const;
  void Paint(const PixelRect& area, Color32 color);
  void GiveMaskToMaterial();
  bool IsGoalReached() const;
  void ReportPattern();

  Ref<Texture2D> mOwnMask;
  int wd_size = 0;  // these four are in screen pixels
  int ht_size = 0;
  Vector2 anchorsPos{0};
  Rect rect;
  bool flage = false;    // a press is rubbing
  KeySet keyValuePairs;  // rubbed away
  KeySet checkPoint;
  float rectCheckRate = 0;
  float allCheckRate = 0;
  LuaFunction callBack;
  LuaFunction finishMoveCall;
};

}  // namespace gannet
