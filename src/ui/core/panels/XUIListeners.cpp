/*
 * Turns events of a panel's controls into calls of functions in its Lua table. Each listener
 * chooses a handler cache and a name prefix, and the shared helpers add the control's name, its
 * place in the panel's array and the data of its cell. `CallHandler` is the common end of these
 * paths: it fetches the function, plays the sound if one is asked for, and calls with the table as
 * first argument. The setters at the end change the name, index and sound that later calls read
 * from a cell.
 */
#include "platform/render/textures/Texture.h"
#include "platform/ui/controls/ScrollRect.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/graphics/Image.h"
#include "ui/core/controls/PressButtons.h"
#include "ui/core/panels/XUI.h"
#include "ui/widgets/lists/GroupCell.h"

namespace gannet {

namespace {

// Handlers in the scripts are found by these prefixes, so changing one disconnects the functions
// written for it.
constexpr std::string_view CLICK = "OnButton_";
constexpr std::string_view PRESS = "OnButtonDown_";
constexpr std::string_view RELEASE = "OnButtonUp_";
constexpr std::string_view LONG_PRESS = "LongPressCall_";

// Not a real sound id: `ButtonSoundPlay` turns values of 0 or less into `DEFAULT_BTN_SE`, so -1
// plays 20004.
constexpr int DEFAULT_SOUND = -1;
constexpr int BACK_SOUND = 20005;
// Being positive, this reaches "playSE" unchanged instead of being replaced by the default click.
constexpr int BACKDROP_SOUND = INT32_MAX;

// Back buttons and the dark backdrops of pop-ups are told by their pictures.
int SoundOfPictures(const Button& button) {
  // The first picture with a known name decides, so a button holding both a back arrow and a
  // backdrop gets the sound of whichever comes first.
  for (const Ref<Image>& image : button.GetComponentsInChildren<Image>()) {
    const Ref<Texture> texture = image->GetMainTexture();
    const std::string_view name = texture ? std::string_view(texture->GetName()) : "";
    if (name == "ty_fh" || name == "ty_fh1") {
      return BACK_SOUND;
    }
    if (name == "black") {
      return BACKDROP_SOUND;
    }
  }
  // Stands for the default click, as no picture was recognised.
  return 0;
}

}  // namespace

// The sound comes only when there is a handler, and before it.
template <class... A>
void XUI::CallHandler(HandlerCache& cache, const Object& control, std::string_view prefix,
                      std::string_view name, std::optional<int> soundId, const A&... arguments) {
  // Held in a local because the sound call runs Lua before the handler does; both then work with
  // the same table even if the member changes in between. Without a table the event is dropped.
  const LuaTable table = mScriptTable;
  if (const LuaFunction handler = table ? cache.Get(control, table, prefix, name) : nullptr) {
    // An empty optional means silence, while a value of 0 or less still plays the default click.
    if (soundId) {
      ButtonSoundPlay(*soundId);
    }
    // With the table in front, a handler written with Lua's colon syntax receives it as `self`.
    handler.Call(table, arguments...);
  }
}

// Handlers get the cell's indices first, then the button's slot in `buttons`, and for a
// `PressButton` the drag flag last. The slot is -1 when the button was never added to the panel.
template <class... A>
void XUI::CallButtonHandler(Button& btn, HandlerCache& cache, std::string_view prefix,
                            const GroupCell* cell, int soundId, const A&... indices) {
  const std::string_view name = GroupCell::HandlerName(cell, btn);
  const int index = GetUIElementFromArray(buttons, &btn);
  if (const auto* press = dynamic_cast<PressButton*>(&btn)) {
    CallHandler(cache, btn, prefix, name, soundId, indices..., index, press->IsDragging);
  } else {
    CallHandler(cache, btn, prefix, name, soundId, indices..., index);
  }
}

void XUI::_ButtonCall(Button& btn, HandlerCache& funcSaveKV, std::string_view funcName,
                      int soundID) {
  CallButtonHandler(btn, funcSaveKV, funcName, nullptr, soundID);
}

void XUI::_ButtonCellCall(ButtonCell& cell, HandlerCache& funcSaveKV, std::string_view funcName) {
  if (cell.btn) {
    CallButtonHandler(*cell.btn, funcSaveKV, funcName, &cell, cell.soundId, int{cell.dataIndex});
  }
}

// A button in a recycling list sends three numbers before its slot. With `transIndex` 2, a cell
// `dataIndex` of 4, a record `dataIndex` of 1 and slot 3, the handler gets 2, 5, 1, 3: only the
// cell's data index is raised, to count from 1 as Lua does. A button without a record or cell is
// treated as a plain one.
void XUI::_LoopRectButtonCall(Button& btn, HandlerCache& funcSaveKV, std::string_view funcName) {
  const ReelScrollButton* record = btn.GetComponent<ReelScrollButton>();
  if (const ReelScrollCell* cell = record ? record->cell.Get() : nullptr) {
    CallButtonHandler(btn, funcSaveKV, funcName, cell, cell->soundId, cell->transIndex,
                      WrapAdd(cell->dataIndex, 1), record->dataIndex);
  } else {
    _ButtonCall(btn, funcSaveKV, funcName, DEFAULT_SOUND);
  }
}

void XUI::ButtonCall(Button& btn) {
  _ButtonCall(btn, mHandlers.luaBtnFuncKV, CLICK, OwnSoundId(btn));
}

// Asks for the same prefix and name as `ButtonCall`, but through a cache of its own.
void XUI::ClickBtnCall(Button& btn) {
  _ButtonCall(btn, mHandlers.luaBtnClickFuncKV, CLICK, OwnSoundId(btn));
}

void XUI::PressButtonDownCall(PressButton& btn) {
  _ButtonCall(btn, mHandlers.luaBtnDownFuncKV, PRESS, DEFAULT_SOUND);
}

void XUI::PressButtonUpCall(PressButton& btn) {
  _ButtonCall(btn, mHandlers.luaBtnUpFuncKV, RELEASE, DEFAULT_SOUND);
}

void XUI::LongPressCall(LongPressButton& btn) {
  _ButtonCall(btn, mHandlers.luaBtnLongPressFuncKV, LONG_PRESS, DEFAULT_SOUND);
}

void XUI::ButtonCellCall(ButtonCell& cell) {
  _ButtonCellCall(cell, mHandlers.luaBtnFuncKV, CLICK);
}

void XUI::ClickCellCall(ButtonCell& cell) {
  _ButtonCellCall(cell, mHandlers.luaBtnClickFuncKV, CLICK);
}

void XUI::PressButtonCellDownCall(ButtonCell& cell) {
  _ButtonCellCall(cell, mHandlers.luaBtnDownFuncKV, PRESS);
}

void XUI::PressButtonCellUpCall(ButtonCell& cell) {
  _ButtonCellCall(cell, mHandlers.luaBtnUpFuncKV, RELEASE);
}

void XUI::LongPressCellCall(ButtonCell& btn) {
  _ButtonCellCall(btn, mHandlers.luaBtnLongPressFuncKV, LONG_PRESS);
}

void XUI::LoopRectButtonCall(Button& btn) {
  _LoopRectButtonCall(btn, mHandlers.luaBtnFuncKV, CLICK);
}

void XUI::LoopRectClickButtonCall(LongPressButton& btn) {
  _LoopRectButtonCall(btn, mHandlers.luaBtnClickFuncKV, CLICK);
}

void XUI::LoopRectPressButtonDownCall(PressButton& btn) {
  _LoopRectButtonCall(btn, mHandlers.luaBtnDownFuncKV, PRESS);
}

void XUI::LoopRectPressButtonUpCall(PressButton& btn) {
  _LoopRectButtonCall(btn, mHandlers.luaBtnUpFuncKV, RELEASE);
}

void XUI::LoopRectLongPressCall(LongPressButton& btn) {
  _LoopRectButtonCall(btn, mHandlers.luaBtnLongPressFuncKV, LONG_PRESS);
}

// Sounds when switched on and when switched off, unlike `ToggleCellCall`, which is silent on
// switching off.
void XUI::ToggleCall(Toggle& tog) {
  CallHandler(mHandlers.luaToggleValueChangedFuncKV, tog, "OnToggle_", tog.GetName(), DEFAULT_SOUND,
              tog.IsOn(), GetUIElementFromArray(toggles, &tog));
}

// The handler gets the state, the cell's data index and the slot in `toggles`; a plain toggle
// sends no data index.
void XUI::ToggleCellCall(ToggleCell& tog) {
  if (const Toggle* toggle = tog.tog) {
    CallHandler(mHandlers.luaToggleValueChangedFuncKV, *toggle, "OnToggle_",
                GroupCell::HandlerName(&tog, *toggle),
                toggle->IsOn() ? std::optional(tog.soundId) : std::nullopt, toggle->IsOn(),
                tog.dataIndex, GetUIElementFromArray(toggles, toggle));
  }
}

void XUI::SliderCall(Slider& slider) {
  CallHandler(mHandlers.luaSliderValueChangedFuncKV, slider, "OnSlider_", slider.GetName(), {},
              slider.GetValue(), GetUIElementFromArray(sliders, &slider));
}

void XUI::OnScrollRectValueChanged(ScrollRect& scroll) {
  const Vector2 position = scroll.GetNormalizedPosition();
  CallHandler(mHandlers.luaScrollValueChangeFuncKV, scroll, "OnScrollValueChange_",
              scroll.GetName(), {}, position.x, position.y,
              GetUIElementFromArray(scrollViews, &scroll));
}

// The handler sees two shapes: the cell's two indices and `p`, or `p` alone when there is no cell.
// A cell with `transIndex` 2 and `dataIndex` 4 gives 2, 5, `p`.
void XUI::OnScrollCellIndexChange(Component& scroll, ReelScrollCell* cell, int p) {
  const auto call = [&](auto... arguments) {
    CallHandler(mHandlers.luaReelScrollRectFuncKV, scroll, "OnScrollCellIndexChange_",
                scroll.GetName(), {}, arguments...);
  };
  if (cell) {
    call(cell->transIndex, WrapAdd(cell->dataIndex, 1), p);
  } else {
    call(p);
  }
}

// Both indices are raised by 1 for Lua, so 0 and 7 arrive as 1 and 8.
void XUI::OnCenterChildFocus(Component& scroll, int t, int d) {
  CallHandler(mHandlers.luaLoopCenterChildFuncKV, scroll, "OnCenterChildFocus_", scroll.GetName(),
              {}, WrapAdd(t, 1), WrapAdd(d, 1));
}

void XUI::OnEndDrag(Component& scroll) {
  CallHandler(mHandlers.luaLoopEndDragFuncKV, scroll, "OnLoopEndDrag_", scroll.GetName(), {});
}

void XUI::Passthrough(GameObject& go, Vector3 pos) {
  CallHandler(mHandlers.luaGameObjectFuncKV, go, "OnPassthrough_", go.GetName(), {}, pos);
}

void XUI::ButtonSoundPlay(int soundId) {
  const LuaTable table = mScriptTable;
  // Looked up at the first sound and then reused, so replacing "playSE" in the table has no effect
  // while the cached function is held.
  if (!mHandlers.soundPlayFunc) {
    mHandlers.soundPlayFunc = table.GetFunction("playSE");
  }
  mHandlers.soundPlayFunc.Call(table, soundId > 0 ? soundId : DEFAULT_BTN_SE);
}

void XUI::SetCallNameForCell(int cellId, XUIElementType uiType, std::string_view callName) {
  if (GroupCell* cell = FindCell(cellId, uiType)) {
    cell->callName = callName;
  }
}

// A `ButtonCell` hands this value on as it is, but a list cell adds 1 on the way: 4 set here
// reaches the handler as 4 or as 5.
void XUI::SetCallDataIndexForCell(int cellId, XUIElementType uiType, int dataIndex) {
  if (GroupCell* cell = FindCell(cellId, uiType)) {
    cell->dataIndex = dataIndex;
  }
}

void XUI::SetSoundIdForCell(int cellId, XUIElementType uiType, int soundId) {
  if (GroupCell* cell = FindCell(cellId, uiType)) {
    cell->soundId = soundId;
  }
}

int XUI::OwnSoundId(const Button& btn) {
  // A new entry starts at 0 and is filled from the pictures once. Later calls reuse it, so a
  // picture changed afterwards doesn't change the sound.
  const auto [entry, isNew] = mHandlers.btnSoundEffectIDKV.try_emplace(btn.GetInstanceID());
  if (isNew) {
    entry->second = SoundOfPictures(btn);
  }
  return entry->second;
}

// `cellId` is the slot of the button or toggle that carries the cell, not an id of the cell
// itself. Other kinds of control give null, and the setters then do nothing.
GroupCell* XUI::FindCell(int cellId, XUIElementType uiType) const {
  const Component* control = GetUIElementById(uiType, cellId);
  if (control && uiType == Type_Toggle) {
    return control->GetComponent<ToggleCell>();
  }
  if (!control || uiType != Type_Button) {
    return nullptr;
  }
  // A button's own cell comes before the list cell it may belong to. Changes made through the list
  // cell also reach other buttons whose records point to it.
  if (ButtonCell* cell = control->GetComponent<ButtonCell>()) {
    return cell;
  }
  const ReelScrollButton* record = control->GetComponent<ReelScrollButton>();
  return record ? record->cell.Get() : nullptr;
}

}  // namespace gannet
