/*
 * Fills short-lived notices and runs an experience value towards its goal. A notice is destroyed a
 * fixed time after its Start, and showing something on it again does not prolong that. The show
 * methods set the sorting order, fill the parts and switch on those they need. The experience
 * value is a component of its own, which has no canvas and no lifetime.
 */
#include "ui/widgets/animation/NotablePop.h"

#include "platform/anim/tween/Tweens.h"
#include "ui/core/nodes/PictureNodes.h"

namespace gannet {

namespace {

void Show(const Component& part) {
  part.GetGameObject().SetActive(true);
}

void Hide(const Component* part) {
  if (part) {
    part->GetGameObject().SetActive(false);
  }
}

// Callback of the image load. An image that has got no sprite is not switched on.
void ShowAtNativeSize(Image* image) {
  if (image && image->GetSprite()) {
    image->SetNativeSize();
    Show(*image);
  }
}

}  // namespace

void TimedNotice::Start() {
  Destroy(&GetGameObject(), mLifetime);
  canvas->SetSortingLayerName("LabelMessage");
}

void NotablePop::NotableShow(int order, std::string_view txt) {
  canvas->SetSortingOrder(order);
  Show(*label);
  label->SetText(txt);
  Hide(image);
}

void NotablePop::NotableShowImage(int order, std::string_view imgName) {
  canvas->SetSortingOrder(order);
  Hide(label);
  ImageNode::Load<ImageNode>(image, imgName, ShowAtNativeSize);
}

void NotablePopPowerChange::SetPowerChangeData(int order, std::string_view txt, bool isIncrease,
                                               std::string_view powerChangeText) {
  canvas->SetSortingOrder(order);
  powerText->SetText(txt);
  if (isIncrease) {
    Show(*particleTrans);
  }
  const Ref<Text> change = isIncrease ? upPowerChangText : downPowerChangText;
  change->SetText(powerChangeText);
  Show(*(isIncrease ? upBg : downBg));
  Show(*(isIncrease ? upArrow : downArrow));
  Show(*change);
}

void NotablePopExpChange::Initiate(float nowExp, float finalExp, float changeT) {
  nowExpValue = nowExp;
  finalExpValue = finalExp;
  changeTime = changeT;
}

void NotablePopExpChange::DoTweenFloat() {
  // The tween writes through this setter into the field it started from, so a reader sees
  // nowExpValue move until isDone turns true.
  const auto store = [](NotablePopExpChange& self, float value) { self.nowExpValue = value; };
  Tweens::Of(*this, &NotablePopExpChange::nowExpValue, store, finalExpValue, changeTime)
      ->OnComplete(MethodCallback(this, &NotablePopExpChange::MarkDone));
}

}  // namespace gannet
