/*
 * Describes the pointer widgets to the type registry: for each class its name, its base and the
 * members that are reached by name. RegisterPointerWidgetTypes runs three helpers, one for event
 * forwarders, one for drag widgets and one for looks and sizes. Where a base belongs to these
 * widgets too, it is described before the classes derived from it.
 */
#include "ui/widgets/pointer/Types.h"

#include "platform/types/TypeRegistry.h"
#include "platform/ui/graphics/Graphic.h"
#include "ui/core/panels/XUI.h"
#include "ui/widgets/pointer/ControlLooks.h"
#include "ui/widgets/pointer/DragWidgets.h"
#include "ui/widgets/pointer/OnButtonEvent.h"
#include "ui/widgets/pointer/SizeAdapters.h"
#include "ui/widgets/pointer/UIEventPass.h"

namespace gannet {
namespace {

void DescribeForwarders(TypeRegistry& types) {
  // The `ui` field is described once here, on the base, and the four forwarders below name that
  // base instead of repeating it.
  types.Class<OnButtonEvent, Behaviour>("OnButtonEvent")
      .Field("ui", &OnButtonEvent::ui, Lua | Stored);
  types.Class<OnButtonDownAndUp, OnButtonEvent>("OnButtonDownAndUp");
  types.Class<OnButtonDrag, OnButtonEvent>("OnButtonDrag");
  types.Class<OnButtonEnterAndExit, OnButtonEvent>("OnButtonEnterAndExit");
  // The repeat task stays undescribed: it is private state that the pointer events and OnDisable
  // control.
  types.Class<OnButtonPress, OnButtonEvent>("OnButtonPress")
      .Field("delay", &OnButtonPress::delay, Lua | Stored)
      .Field("interval", &OnButtonPress::interval, Lua | Stored);
  types.Class<WXInputFieldAdapter, Behaviour>("WXInputFieldAdapter");
  types.Class<UIEventPass, Behaviour>("UIEventPass")
      .Field("nextOnly", &UIEventPass::nextOnly, Lua | Stored);
}

void DescribeDragWidgets(TypeRegistry& types) {
  types.Class<DragPanel, Behaviour>("DragPanel")
      .Field("needDragRayCast", &DragPanel::needDragRayCast, Lua | Stored)
      .Method("HandleDrag", &DragPanel::HandleDrag);
  // The two drag functions carry Lua without Stored, unlike `target` and `speed`.
  types.Class<DragSpin, Behaviour>("DragSpin")
      .Field("target", &DragSpin::target, Lua | Stored)
      .Field("speed", &DragSpin::speed, Lua | Stored)
      .Field("beginDragFunc", &DragSpin::beginDragFunc, Lua)
      .Field("endDragFunc", &DragSpin::endDragFunc, Lua)
      .Method("TargetRotateTween", &DragSpin::TargetRotateTween);
}

void DescribeLooks(TypeRegistry& types) {
  types.Class<ToggleFade, Behaviour>("ToggleFade")
      .Field("graphics", &ToggleFade::graphics, Lua | Stored)
      .Field("m_object", &ToggleFade::m_object, Lua | Stored)
      .Field("m_base_object", &ToggleFade::m_base_object, Lua | Stored)
      .Field("fadeTime", &ToggleFade::fadeTime, Lua | Stored);
  types.Class<MultiImageButton, Button>("MultiImageButton");
  // The strings are independent of the C++ identifiers, so a renamed member must keep its string
  // for scripts and stored data to find it. The `mHeard` and `childSizeChange` members are left
  // out, as the enable and update steps manage them.
  types.Class<SizeAdapter, UIBehaviour>("SizeAdapter")
      .Field("graphic", &SizeAdapter::graphic, Lua | Stored)
      .Field("left", &SizeAdapter::left, Lua | Stored)
      .Field("right", &SizeAdapter::right, Lua | Stored)
      .Field("top", &SizeAdapter::top, Lua | Stored)
      .Field("bottom", &SizeAdapter::bottom, Lua | Stored)
      .Field("setMinSize", &SizeAdapter::setMinSize, Lua | Stored)
      .Field("minWidth", &SizeAdapter::minWidth, Lua | Stored)
      .Field("minHeight", &SizeAdapter::minHeight, Lua | Stored)
      .Method("UpdateImmediate", &SizeAdapter::UpdateImmediate);
  // Adds no field: its Awake fills the inherited `graphic` from its own object, replacing whatever
  // was set before.
  types.Class<ParentAdaptionSelf, SizeAdapter>("ParentAdaptionSelf");
  types.Class<SelfAdaptionContent, SizeAdapter>("SelfAdaptionContent")
      .Field("changeGraphicPos", &SelfAdaptionContent::changeGraphicPos, Lua | Stored);
}

}  // namespace

void RegisterPointerWidgetTypes(TypeRegistry& types) {
  DescribeForwarders(types);
  DescribeDragWidgets(types);
  DescribeLooks(types);
}

}  // namespace gannet
