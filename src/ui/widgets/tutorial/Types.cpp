/*
 * Describes the tutorial step component to the type registry: its bases, one stored field and the
 * methods that can be called by name.
 */
#include "ui/widgets/tutorial/Types.h"

#include "platform/types/TypeRegistry.h"
#include "ui/widgets/tutorial/UITutorialFocus.h"

namespace gannet {

void RegisterTutorialTypes(TypeRegistry& types) {
  using C = UITutorialFocus;
  // Each Defaults call fills the last parameters of the method just before it: true is
  // `finishPost` of TutorialEnd, and the three zeros are the offsets of AddExternalObject.
  types
      .Class<C, Behaviour, IPointerClickHandler, IPointerDownHandler, IDragHandler>(
          "UITutorialFocus")
      .Field("defaultSortingOrder", &C::defaultSortingOrder, Lua | Stored)
      .Method("TutorialBegin", &C::TutorialBegin)
      .Method("TutorialEnd", &C::TutorialEnd)
      .Defaults(true)
      .Method("AutoEnd", &C::AutoEnd)
      .Method("IsEnd", &C::IsEnd)
      .Method("SetTriggerType", &C::SetTriggerType)
      .Method("SetNeedHighLight", &C::SetNeedHighLight)
      .Method("SetOrder", &C::SetOrder)
      .Method("SetHighLightObj", &C::SetHighLightObj)
      .Method("SetTutorialId", &C::SetTutorialId)
      .Method("SetRaycasterEnable", &C::SetRaycasterEnable)
      .Method("AddExternalObject", &C::AddExternalObject)
      .Defaults(0.0f, 0.0f, 0.0f)
      .Method("OnPointerClick", &C::OnPointerClick)
      .Method("OnPointerDown", &C::OnPointerDown)
      .Method("OnDrag", &C::OnDrag);
}

}  // namespace gannet
