/*
 * Asks the enabled layout elements of one object three questions for an axis and combines the
 * answers, each question being decided on its own.
 */
#include "platform/ui/layout/LayoutUtility.h"

#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/layout/LayoutInterfaces.h"
#include "platform/ui/layout/LayoutParts.h"

namespace gannet {
namespace {

// The winning answer to one question.
struct Ballot {
  float value = 0;
  int priority = std::numeric_limits<int>::min();

  void Cast(ILayoutElement& element, float (ILayoutElement::*question)()) {
    const int rank = element.LayoutPriority();
    if (rank < priority) {
      return;
    }
    const float answer = (element.*question)();
    // A higher priority replaces even a larger value: 50 at priority 1 beats 80 at priority 0,
    // while -1 at priority 1 leaves the 80 standing.
    if (answer >= 0 && (rank > priority || answer > value)) {
      *this = {answer, rank};
    }
  }
};

}  // namespace

LayoutSizes LayoutUtility::GetSizes(const RectTransform& rect, int axis) {
  using Element = ILayoutElement;
  Ballot min, preferred, flexible;
  ForEachLayoutPart<Element>(rect, [&](Element& element) {
    min.Cast(element, axis == 0 ? &Element::MinWidth : &Element::MinHeight);
    preferred.Cast(element, axis == 0 ? &Element::PreferredWidth : &Element::PreferredHeight);
    flexible.Cast(element, axis == 0 ? &Element::FlexibleWidth : &Element::FlexibleHeight);
  });
  // A minimum of 60 lifts a preferred 50 to 60.
  return {min.value, std::max(min.value, preferred.value), flexible.value};
}

}  // namespace gannet
