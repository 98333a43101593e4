#pragma once

#include "ui/core/events/EventDelegateBase.h"
#include "ui/core/nodes/IDynamicResNode.h"
#include "ui/core/panels/ElementArray.h"

namespace gannet {

class AnimationText;
class Button;
class ButtonCell;
class Canvas;
class CanvasGroup;
class FullscreenBackground;
class GraphicRaycaster;
class GridLayoutGroup;
class GroupCell;
class HeadBar;
class HorizontalOrVerticalLayoutGroup;
class Image;
class ImageSwitcher;
class InputField;
class LongPressButton;
class Material;
class PressButton;
class RawImage;
class RectTransform;
class ReelScrollCell;
class ReelScrollRect;
class ScrollRect;
class Slider;
class Text;
class Toggle;
class ToggleCell;
class UIEffect;

// The component on the root of every panel. Scripts address its elements by the panel's id and an
// index into the array of their kind, and its controls call the functions of its table by name.
// It owns none of the elements. An operation given an id without a panel does nothing, and gives
// -1 or null.
//
// XUI.cpp has the registry and the panel as a whole, XUIElements.cpp the arrays, and
// XUIListeners.cpp the calls into Lua.
class XUI : public EventDelegateBase, public DynamicResContrllor {
public:
  static constexpr int ARRAY_INCREASE_LENGTH = 8;
  static constexpr int DEFAULT_BTN_SE = 20004;

  // The registry. A panel joins it when it is created, and takes the lowest free id.
  static int AddUI(XUI& ui);
  static void RemoveUI(int uiId);
  static XUI* GetUI(int uiId) { return InRange(allUIs, uiId) ? allUIs[uiId].Get() : nullptr; }
  int GetId() const { return _id; }

  static Ref<XUI> Link(GameObject& obj, const LuaTable& table, bool callawake);
  static void DestroyUI(int uiId);
  static void SetUIVisible(int uiId, bool b);
  // Both give the copy's id. `Copy` of an inactive panel gives -1.
  static int Copy(int uiId);
  static int CopyChild(int uiId, int childId);
  static void AddChild(int uiId, XUI* child);
  static void RemoveChild(int uiId, XUI* child);

  // Each gives the element's item id, which is the one it already has if it was added before.
  int AddUIElement(Component* c, XUIElementType eleType);
  int AddUIElement(std::string_view objPath, XUIElementType eleType);
  static int AddUIElement(int uiId, Component* c, std::string_view typeStr);
  static int AddUIElement(int uiId, std::string_view objPath, XUIElementType eleType);
  static int AddUIElement(int uiId, int transId, std::string_view childPath,
                          std::string_view typeStr);
  static int AddTransform(int uiId, std::string_view objPath);
  static int AddText(int uiId, std::string_view objPath);
  static int AddButton(int uiId, std::string_view objPath);

  int GetUIElementIds(Component* c, XUIElementType eleType) const;
  Component* GetUIElementById(XUIElementType type, int id) const;
  // A live view; for the child panels a copy.
  Value GetUIElementArrayByType(XUIElementType type);
  static const Type* GetUIClassType(XUIElementType type);

  // Into the first empty slot; failing that an array grows by several slots and a list by one.
  template <class T>
  static int AddUIElementToArray(ElementArray<T>& array, T& element) {
    return Insert(array, element, ARRAY_INCREASE_LENGTH);
  }
  template <class T>
  static int AddUIElementToList(ElementArray<T>& list, T& element) {
    return Insert(list, element, 1);
  }
  template <class T>
  static int GetUIElementFromArray(const ElementArray<T>& array,
                                   const std::type_identity_t<T>* element) {
    const auto found = element ? std::ranges::find(array, element, &Ref<T>::Get) : array.end();
    return found == array.end() ? -1 : static_cast<int>(found - array.begin());
  }
  template <class T>
  static int GetUIElementFromList(const ElementArray<T>& list,
                                  const std::type_identity_t<T>* element) {
    return GetUIElementFromArray(list, element);
  }

  // Moves the canvases and effects, which keep their distances from the first canvas, and then the
  // child panels.
  void SetLayerAndOrder(int layer, int order);
  void SetLayerNameAndOrder(std::string_view layer, int order);
  static void SetUILayerNameAndOrder(int uiId, std::string_view layer, int order);

  // Switches the raycasters, and those of the child panels.
  void SetInputEnable(bool b);
  static void SetInputEnable(int uiId, bool b) { SetUIInputEnable(uiId, b); }
  static void SetUIInputEnable(int uiId, bool b);

  // Insets a panel designed for width x height so that it keeps that shape, and gives the inset.
  static float ScreenAdaptation(int uid, bool fixedSize, float width, float height, bool hairOnly);

  // Gives `replaceMat` to the graphics that have the default material, or takes it back.
  static void SetReplaceMaterial(int uiId, std::string_view matName, bool b);
  void SwapMaterialBelow(const Transform& root, bool replaced) const;

  // The table's "UI_ID" holds the panel's id while it is attached.
  void AttachScript(LuaTable table, bool callawake) override;
  void DetachScript(bool callDestroy) override;

  // The listeners that templates store in the events of their controls.
  void ButtonCall(Button& btn);
  void ClickBtnCall(Button& btn);
  void PressButtonDownCall(PressButton& btn);
  void PressButtonUpCall(PressButton& btn);
  void LongPressCall(LongPressButton& btn);
  void ButtonCellCall(ButtonCell& cell);
  void ClickCellCall(ButtonCell& cell);
  void PressButtonCellDownCall(ButtonCell& cell);
  void PressButtonCellUpCall(ButtonCell& cell);
  void LongPressCellCall(ButtonCell& btn);
  void LoopRectButtonCall(Button& btn);
  void LoopRectClickButtonCall(LongPressButton& btn);
  void LoopRectPressButtonDownCall(PressButton& btn);
  void LoopRectPressButtonUpCall(PressButton& btn);
  void LoopRectLongPressCall(LongPressButton& btn);
  void ToggleCall(Toggle& tog);
  void ToggleCellCall(ToggleCell& tog);
  void SliderCall(Slider& slider);
  void OnScrollRectValueChanged(ScrollRect& scroll);

  // What the recycling lists of `loopScrollViews` and the pass-through areas report.
  void OnScrollCellIndexChange(Component& scroll, ReelScrollCell* cell, int p);
  void OnCenterChildFocus(Component& scroll, int t, int d);
  void OnEndDrag(Component& scroll);
  void Passthrough(GameObject& go, Vector3 pos);

  // Calls the table's "playSE". An id of 0 or less stands for the default click.
  void ButtonSoundPlay(int soundId);

  // For the cell of a button or a toggle.
  void SetCallNameForCell(int cellId, XUIElementType uiType, std::string_view callName);
  void SetCallDataIndexForCell(int cellId, XUIElementType uiType, int dataIndex);
  void SetSoundIdForCell(int cellId, XUIElementType uiType, int soundId);

  DynamicResState GetDynamicResState() const override { return dynamicResState; }
  DynamicResContrllor& GetRoot() override { return _root ? *_root : *this; }
  void SetRoot(DynamicResContrllor* root) { _root = root; }
  void AddNode(IDynamicResNode& node) override { mDynamicResNodeList.push_back(&node); }
  void RemoveNode(IDynamicResNode& node) override;
  // The nodes load by themselves.
  void Load() override {}
  void LoadAsync() override {}
  void UnLoad() override {}

  ElementArray<XUI> childList;
  Ref<XUI> parent;
  Ref<Material> replaceMat;

  ElementArray<Canvas> panels;
  ElementArray<CanvasGroup> widgets;
  ElementArray<Button> buttons;
  ElementArray<Text> labels;
  ElementArray<Image> images;
  ElementArray<RawImage> textures;
  ElementArray<Toggle> toggles;
  ElementArray<ScrollRect> scrollViews;
  ElementArray<ReelScrollRect> loopScrollViews;
  ElementArray<InputField> inputFields;
  ElementArray<Slider> sliders;
  ElementArray<HorizontalOrVerticalLayoutGroup> layoutLists;
  ElementArray<GridLayoutGroup> grids;
  ElementArray<RectTransform> rectTransforms;
  ElementArray<UIEffect> particleRenders;
  ElementArray<ImageSwitcher> imageSwitchers;
  ElementArray<AnimationText> animationText;
  ElementArray<HeadBar> headbars;
  ElementArray<FullscreenBackground> fullscreenBgs;
  ElementArray<GraphicRaycaster> raycasters;

  // Runs after the table's "onDisable".
  Action disableFunc;
  DynamicResState dynamicResState = DynamicResState::Inited;

protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

private:
  struct ControlHandlers {
    HandlerCache luaBtnFuncKV;
    HandlerCache luaBtnLongPressFuncKV;
    HandlerCache luaBtnClickFuncKV;
    HandlerCache luaBtnDownFuncKV;
    HandlerCache luaBtnUpFuncKV;
    std::unordered_map<int, int> btnSoundEffectIDKV;
    HandlerCache luaToggleValueChangedFuncKV;
    HandlerCache luaSliderValueChangedFuncKV;
    HandlerCache luaReelScrollRectFuncKV;
    HandlerCache luaLoopCenterChildFuncKV;
    HandlerCache luaLoopEndDragFuncKV;
    HandlerCache luaScrollValueChangeFuncKV;
    HandlerCache luaGameObjectFuncKV;
    LuaFunction soundPlayFunc;
  };

  template <class T>
  static int Insert(ElementArray<T>& array, T& element, size_t growth) {
    if (const int known = GetUIElementFromArray(array, &element); known >= 0) {
      return known;
    }
    const size_t slot = std::ranges::find(array, nullptr, &Ref<T>::Identity) - array.begin();
    if (slot == array.size()) {
      array.resize(slot + growth);
    }
    array[slot] = &element;
    return static_cast<int>(slot);
  }

  void LeaveFamily();
  void LeaveTable(const LuaTable& table) const;

  template <class... A>
  void CallHandler(HandlerCache& cache, const Object& control, std::string_view prefix,
                   std::string_view name, std::optional<int> soundId, const A&... arguments);
  template <class... A>
  void CallButtonHandler(Button& btn, HandlerCache& cache, std::string_view prefix,
                         const GroupCell* cell, int soundId, const A&... indices);
  void _ButtonCall(Button& btn, HandlerCache& funcSaveKV, std::string_view funcName, int soundID);
  void _ButtonCellCall(ButtonCell& cell, HandlerCache& funcSaveKV, std::string_view funcName);
  void _LoopRectButtonCall(Button& btn, HandlerCache& funcSaveKV, std::string_view funcName);
  int OwnSoundId(const Button& btn);
  GroupCell* FindCell(int cellId, XUIElementType uiType) const;

  static std::vector<Ref<XUI>> allUIs;

  int _id = -1;
  ControlHandlers mHandlers;
  Ref<DynamicResContrllor> _root;
  std::vector<Ref<IDynamicResNode>> mDynamicResNodeList;
};

}  // namespace gannet
