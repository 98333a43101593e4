/*
 * Describes panels, their cells, their event receivers and the kinds of element to the type
 * registry, so that they can be reached by name. The entry point describes the helper types first
 * and then passes one builder for XUI through three functions: elements, operations and listeners.
 * The flags tell how a member may be used: Lua and Stored stand on fields, Listener on methods
 * that events may call. The registered names are matched as text, so renaming a C++ member does
 * not rename what scripts and templates refer to.
 */
#include "ui/core/Types.h"
#include "platform/render/materials/Material.h"
#include "platform/types/TypeRegistry.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/controls/ScrollRect.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/events/EventTrigger.h"
#include "platform/ui/events/GraphicRaycaster.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RawImage.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/text/Text.h"
#include "ui/core/controls/PressButtons.h"
#include "ui/core/effects/UIEffect.h"
#include "ui/core/events/EventDecorate.h"
#include "ui/core/panels/XUI.h"
#include "ui/widgets/floating/AnimationText.h"
#include "ui/widgets/floating/HeadBar.h"
#include "ui/widgets/graphics/ImageSwitcher.h"
#include "ui/widgets/lists/GroupCell.h"
#include "ui/widgets/lists/ReelScrollRect.h"
#include "ui/widgets/screen/FullscreenBackground.h"

namespace gannet {

namespace {

using Name = std::string_view;

// XUI names EventDelegateBase as a base, so what is described for it here belongs to panels too.
// EventDecorate is a separate component that refers to such a receiver through a field.
void DescribeEvents(TypeRegistry& types) {
  // The current event data is a static field: there is one value for all receivers, not one for
  // each. EventTriggerPassThrough is the only method here without the Listener flag.
  types.Class<EventDelegateBase, XBehaviour>("Gannet.EventDelegateBase")
      .StaticField("mCurrentEventData", &EventDelegateBase::mCurrentEventData)
      // The events of the drag controls carry just these arguments.
      .Method("EventTriggerBeginDragCall", &EventDelegateBase::EventTriggerBeginDragCall, Listener)
      .Method("EventTriggerDragCall", &EventDelegateBase::EventTriggerDragCall, Listener)
      .Method("EventTriggerEndDragCall", &EventDelegateBase::EventTriggerEndDragCall, Listener)
      .Method("EventTriggerPassThrough", &EventDelegateBase::EventTriggerPassThrough);
  // Both fields are stored, so a template can choose the receiver and the pass-through setting
  // without a script. Each method keeps the exact spelling of its member, EventTriggerDelsectCall
  // included, and a change of the text has to be made wherever the name is used.
  types.Class<EventDecorate, Behaviour>("Gannet.EventDecorate")
      .Field("clickPassThrough", &EventDecorate::clickPassThrough, Lua | Stored)
      .Field("eventDelegateBase", &EventDecorate::eventDelegateBase, Lua | Stored)
      .Method("EventTriggerCall", &EventDecorate::EventTriggerCall, Listener)
      .Method("EventTriggerPressDownCall", &EventDecorate::EventTriggerPressDownCall, Listener)
      .Method("EventTriggerPressUpCall", &EventDecorate::EventTriggerPressUpCall, Listener)
      .Method("EventTriggerBeginDragCall", &EventDecorate::EventTriggerBeginDragCall, Listener)
      .Method("EventTriggerDragCall", &EventDecorate::EventTriggerDragCall, Listener)
      .Method("EventTriggerEndDragCall", &EventDecorate::EventTriggerEndDragCall, Listener)
      .Method("EventTriggerSelectCall", &EventDecorate::EventTriggerSelectCall, Listener)
      .Method("EventTriggerDelsectCall", &EventDecorate::EventTriggerDelsectCall, Listener)
      .Method("EventTriggerPointerEnterCall", &EventDecorate::EventTriggerPointerEnterCall,
              Listener)
      .Method("EventTriggerPointerExitCall", &EventDecorate::EventTriggerPointerExitCall, Listener);
}

// These names carry no "Gannet." prefix, unlike the others registered for panels. The prefix is
// part of the name, so adding one here would hide the cells from whatever looks them up by the
// present names.
void DescribeCells(TypeRegistry& types) {
  // The base goes before the four cells that name it. They get its five fields through it and list
  // only what they add, so a field that all of them need belongs here.
  types.Class<GroupCell, Behaviour>("GroupCell")
      .Field("rootCell", &GroupCell::rootCell, Lua | Stored)
      .Field("dataIndex", &GroupCell::dataIndex, Lua | Stored)
      .Field("callName", &GroupCell::callName, Lua | Stored)
      .Field("autoName", &GroupCell::autoName, Lua | Stored)
      .Field("soundId", &GroupCell::soundId, Lua | Stored);
  types.Class<ButtonCell, GroupCell>("ButtonCell").Field("btn", &ButtonCell::btn, Lua | Stored);
  types.Class<ToggleCell, GroupCell>("ToggleCell").Field("tog", &ToggleCell::tog, Lua | Stored);
  // Besides its trigger, this cell can refer to a button cell. Both references are stored, so they
  // can be wired in a template.
  types.Class<EventTriggerCell, GroupCell>("EventTriggerCell")
      .Field("trigger", &EventTriggerCell::trigger, Lua | Stored)
      .Field("buttonCell", &EventTriggerCell::buttonCell, Lua | Stored);
  // This index comes on top of the inherited dataIndex, so a reel cell stores two separate
  // numbers.
  types.Class<ReelScrollCell, GroupCell>("ReelScrollCell")
      .Field("transIndex", &ReelScrollCell::transIndex, Lua | Stored);
  // Its base is Behaviour and not GroupCell, so it inherits none of the cell fields and registers
  // a dataIndex of its own.
  types.Class<ReelScrollButton, Behaviour>("ReelScrollButton")
      .Field("cell", &ReelScrollButton::cell, Lua | Stored)
      .Field("dataIndex", &ReelScrollButton::dataIndex, Lua | Stored);
}

// The language offers no names for enumerators at run time, so each is paired with its text by
// hand. A new kind has to be added to the enum and to this list, or it cannot be found by name.
void DescribeElementTypes(TypeRegistry& types) {
  // The values follow the order of the enum, from 0 for Type_Canvas to 17 for Type_UI; only 100
  // and 101 are set explicitly. A kind inserted in the middle shifts those after it: one put
  // before Type_Slider would turn its 10 into 11, and a number kept in a script or in data would
  // then mean another kind.
  types.Enum<XUIElementType>(
      "Gannet.XUIElementType",
      {{"Type_Canvas", Type_Canvas},
       {"Type_CanvasGroup", Type_CanvasGroup},
       {"Type_Button", Type_Button},
       {"Type_Text", Type_Text},
       {"Type_Image", Type_Image},
       {"Type_RawImage", Type_RawImage},
       {"Type_Toggle", Type_Toggle},
       {"Type_ScrollRect", Type_ScrollRect},
       {"Type_ReelScrollRect", Type_ReelScrollRect},
       {"Type_InputField", Type_InputField},
       {"Type_Slider", Type_Slider},
       {"Type_HorizontalOrVerticalLayoutGroup", Type_HorizontalOrVerticalLayoutGroup},
       {"Type_GridLayoutGroup", Type_GridLayoutGroup},
       {"Type_RectTransform", Type_RectTransform},
       {"Type_ImageSwitcher", Type_ImageSwitcher},
       {"Type_AnimationText", Type_AnimationText},
       {"Type_Effect", Type_Effect},
       {"Type_UI", Type_UI},
       {"Type_Struct", Type_Struct},
       {"Type_Object", Type_Object}});
  // The number starts at 0, so an element that was never given one looks the same as one that was
  // given 0.
  types.Class<XUIElementId, Behaviour>("Gannet.XUIElementId")
      .Field("id", &XUIElementId::id, Lua | Stored);
}

// Covers the arrays that hold a panel's elements, its links to other panels, and the calls that
// add and find elements.
void DescribeElements(ClassBuilder<XUI>& ui) {
  // An element's id is its position in its array, so the stored order matters as much as the
  // content. Only headbars lacks the Stored flag: scripts can use it, but it is not kept with the
  // panel. AddUIElement has three overloads under one name. Pick selects each by its parameter
  // types, because the bare member address would be ambiguous; a further overload needs a line of
  // its own.
  ui.Field("childList", &XUI::childList, Lua | Stored)
      .Field("parent", &XUI::parent, Lua | Stored)
      .Field("replaceMat", &XUI::replaceMat, Lua | Stored)
      .Field("panels", &XUI::panels, Lua | Stored)
      .Field("widgets", &XUI::widgets, Lua | Stored)
      .Field("buttons", &XUI::buttons, Lua | Stored)
      .Field("labels", &XUI::labels, Lua | Stored)
      .Field("images", &XUI::images, Lua | Stored)
      .Field("textures", &XUI::textures, Lua | Stored)
      .Field("toggles", &XUI::toggles, Lua | Stored)
      .Field("scrollViews", &XUI::scrollViews, Lua | Stored)
      .Field("loopScrollViews", &XUI::loopScrollViews, Lua | Stored)
      .Field("inputFields", &XUI::inputFields, Lua | Stored)
      .Field("sliders", &XUI::sliders, Lua | Stored)
      .Field("layoutLists", &XUI::layoutLists, Lua | Stored)
      .Field("grids", &XUI::grids, Lua | Stored)
      .Field("rectTransforms", &XUI::rectTransforms, Lua | Stored)
      .Field("imageSwitchers", &XUI::imageSwitchers, Lua | Stored)
      .Field("particleRenders", &XUI::particleRenders, Lua | Stored)
      .Field("fullscreenBgs", &XUI::fullscreenBgs, Lua | Stored)
      .Field("animationText", &XUI::animationText, Lua | Stored)
      .Field("headbars", &XUI::headbars, Lua)
      .Field("raycasters", &XUI::raycasters, Lua | Stored)
      .Static("AddUIElement", Pick<int, Component*, Name>(&XUI::AddUIElement))
      .Static("AddUIElement", Pick<int, Name, XUIElementType>(&XUI::AddUIElement))
      .Static("AddUIElement", Pick<int, int, Name, Name>(&XUI::AddUIElement))
      .Static("AddTransform", &XUI::AddTransform)
      .Static("AddText", &XUI::AddText)
      .Static("AddButton", &XUI::AddButton)
      .Method("GetUIElementArrayByType", &XUI::GetUIElementArrayByType)
      .Method("GetUIElementById", &XUI::GetUIElementById);
}

// Covers what a script does with a whole panel. Static entries such as SetUIVisible take a panel
// id and look the panel up, while methods such as SetLayerAndOrder act on the panel that they are
// called on. With an id that has no panel, SetUIVisible does nothing and Copy returns -1.
void DescribeOperations(ClassBuilder<XUI>& ui) {
  // The id has a getter but no setter, because AddUI and RemoveUI alone assign it to match the
  // panel table. The getter of root is a lambda that turns the reference from GetRoot into a
  // pointer. Both disableFunc and dynamicResState go without the Stored flag, so they are not kept
  // with the panel. SetInputEnable appears twice, once as a static call with a leading number and
  // once as a method, and Pick tells the two apart.
  ui.Property("id", &XUI::GetId)
      .Constant("DEFAULT_BTN_SE", XUI::DEFAULT_BTN_SE)
      .Property(
          "root", [](XUI& self) { return &self.GetRoot(); }, &XUI::SetRoot)
      .Field("disableFunc", &XUI::disableFunc, Lua)
      .Field("dynamicResState", &XUI::dynamicResState, Lua)
      .Static("GetUI", &XUI::GetUI)
      .Static("DestroyUI", &XUI::DestroyUI)
      .Static("SetUIVisible", &XUI::SetUIVisible)
      .Static("Copy", &XUI::Copy)
      .Static("CopyChild", &XUI::CopyChild)
      .Static("Link", &XUI::Link)
      .Static("AddChild", &XUI::AddChild)
      .Static("RemoveChild", &XUI::RemoveChild)
      .Static("SetUILayerNameAndOrder", &XUI::SetUILayerNameAndOrder)
      .Static("SetUIInputEnable", &XUI::SetUIInputEnable)
      .Static("ScreenAdaptation", &XUI::ScreenAdaptation)
      .Static("SetReplaceMaterial", &XUI::SetReplaceMaterial)
      .Static("SetInputEnable", Pick<int, bool>(&XUI::SetInputEnable))
      .Method("SetInputEnable", Pick<bool>(&XUI::SetInputEnable))
      .Method("SetLayerAndOrder", &XUI::SetLayerAndOrder)
      .Method("SetLayerNameAndOrder", &XUI::SetLayerNameAndOrder)
      .Method("AddNode", &XUI::AddNode)
      .Method("RemoveNode", &XUI::RemoveNode)
      .Method("Load", &XUI::Load)
      .Method("LoadAsync", &XUI::LoadAsync)
      .Method("UnLoad", &XUI::UnLoad);
}

// The entries with the Listener flag are meant for the events of controls. The last five do
// without it: AttachScript connects OnCenterChildFocus and OnEndDrag to the reel lists in code,
// and the other three set values on cells.
void DescribeListeners(ClassBuilder<XUI>& ui) {
  // Button handling comes in three parallel families, for plain buttons, cells and loop lists,
  // each with the same five actions: button, click, press down, press up and long press. A new
  // action needs an entry in each family that is to have it.
  ui.Method("ButtonCall", &XUI::ButtonCall, Listener)
      .Method("ClickBtnCall", &XUI::ClickBtnCall, Listener)
      .Method("PressButtonDownCall", &XUI::PressButtonDownCall, Listener)
      .Method("PressButtonUpCall", &XUI::PressButtonUpCall, Listener)
      .Method("LongPressCall", &XUI::LongPressCall, Listener)
      .Method("ButtonCellCall", &XUI::ButtonCellCall, Listener)
      .Method("ClickCellCall", &XUI::ClickCellCall, Listener)
      .Method("PressButtonCellDownCall", &XUI::PressButtonCellDownCall, Listener)
      .Method("PressButtonCellUpCall", &XUI::PressButtonCellUpCall, Listener)
      .Method("LongPressCellCall", &XUI::LongPressCellCall, Listener)
      .Method("LoopRectButtonCall", &XUI::LoopRectButtonCall, Listener)
      .Method("LoopRectClickButtonCall", &XUI::LoopRectClickButtonCall, Listener)
      .Method("LoopRectPressButtonDownCall", &XUI::LoopRectPressButtonDownCall, Listener)
      .Method("LoopRectPressButtonUpCall", &XUI::LoopRectPressButtonUpCall, Listener)
      .Method("LoopRectLongPressCall", &XUI::LoopRectLongPressCall, Listener)
      .Method("ButtonSoundPlay", &XUI::ButtonSoundPlay, Listener)
      .Method("ToggleCall", &XUI::ToggleCall, Listener)
      .Method("ToggleCellCall", &XUI::ToggleCellCall, Listener)
      .Method("SliderCall", &XUI::SliderCall, Listener)
      .Method("OnScrollRectValueChanged", &XUI::OnScrollRectValueChanged, Listener)
      .Method("OnCenterChildFocus", &XUI::OnCenterChildFocus)
      .Method("OnEndDrag", &XUI::OnEndDrag)
      .Method("SetCallNameForCell", &XUI::SetCallNameForCell)
      .Method("SetCallDataIndexForCell", &XUI::SetCallDataIndexForCell)
      .Method("SetSoundIdForCell", &XUI::SetSoundIdForCell);
}

}  // namespace

// Of the two bases of XUI, EventDelegateBase is described in the first step here, while
// DynamicResContrllor is registered by RegisterResNodeTypes. A change to either name or base list
// has to consider both functions.
void RegisterPanelTypes(TypeRegistry& types) {
  DescribeEvents(types);
  DescribeCells(types);
  DescribeElementTypes(types);
  // One builder serves all three steps, which take it by reference and so extend the same entry.
  auto ui = types.Class<XUI, EventDelegateBase, DynamicResContrllor>("Gannet.XUI");
  DescribeElements(ui);
  DescribeOperations(ui);
  DescribeListeners(ui);
}

}  // namespace gannet
