/*
 * Helps panels and scripts with coordinates, hierarchy, layers, cameras, pictures and touch
 * triggers. The canvas, camera and rectangle of the UI root are kept in statics that fill on first
 * need, and the point conversions depend on that camera. Picture setters decide whether a load is
 * needed and leave the work to the image nodes. The trigger functions put the needed components on
 * an object and rebuild its event entries from a word list such as "click|drag".
 */
#include "ui/core/tools/XUITools.h"

#include "core/utilities/XVeskTools.h"
#include "platform/base/Text.h"
#include "platform/base/Utf.h"
#include "platform/render/Camera.h"
#include "platform/scene/Layers.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/RectTransformUtility.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/EventTrigger.h"
#include "ui/core/effects/UIEffect.h"
#include "ui/core/events/EventDecorate.h"
#include "ui/core/nodes/PictureNodes.h"
#include "ui/core/panels/XUI.h"
#include "ui/text/localisation/MultilingualImage.h"
#include "ui/widgets/lists/GroupCell.h"

namespace gannet {

namespace {

// Serves both to create the header and to find it again; if the two differed, each check would add
// another header.
constexpr std::string_view HEADER_NAME = "header_ui";
constexpr float DEFAULT_HEADER_HEIGHT = 400;

// These three are set together by `UpdateRoot`, and keep their earlier values when no root is
// found.
Ref<Canvas> sRootCanvas;
Ref<Camera> sUICamrea;
Ref<RectTransform> sRootRectTransform;

// Takes the static by reference on purpose: `UpdateRoot` refills that same variable, so the return
// sees the new value. The result is still null if the root can't be found.
template <class T>
T* Cached(const Ref<T>& part) {
  if (!part) {
    XUITools::UpdateRoot();
  }
  return part;
}

void LoadSprite(Image& image, std::string_view name, bool takesItsSize) {
  // Runs after the load, since the native size is that of the sprite that has arrived.
  const auto resize = [](Image* loaded) { Require(loaded).SetNativeSize(); };
  ImageNode::Load<ImageNode>(&image, name,
                             takesItsSize ? ImageNode::OnLoadedCallback(resize) : nullptr);
}

// Makes a strip across the parent's full width, standing on its top edge: the anchors span that
// edge, the pivot is at the bottom, and the height goes upwards. A height of 250 gives a strip 250
// tall; 0 or less gives 400.
Ref<Transform> CreateHeader(Transform& parent, float height) {
  const Ref<GameObject> object = Create<GameObject>(HEADER_NAME);
  object->SetLayer(parent.GetGameObject().GetLayer());
  RectTransform& rect = object->AddComponent<Image>()->GetRectTransform();
  object->AddComponent<ImageNode>();
  rect.SetParent(&parent, false);
  rect.SetAnchors({0, 1}, {1, 1});
  rect.SetPivot({0.5f, 0});
  rect.SetOffsets({0, 0}, {0, height > 0 ? height : DEFAULT_HEADER_HEIGHT});
  return &rect;
}

}  // namespace

// The result tells whether the root exists, not whether it has a canvas or camera; either of those
// may still be null.
bool XUITools::UpdateRoot() {
  const Ref<GameObject> root = GameObject::Find("UI Root");
  if (root) {
    sRootCanvas = root->GetComponent<Canvas>();
    sUICamrea = sRootCanvas ? sRootCanvas->GetWorldCamera() : nullptr;
    sRootRectTransform = RectTransform::Of(&root->GetTransform());
  }
  return root != nullptr;
}

Camera* XUITools::GetUICamera() {
  return Cached(sUICamrea);
}

Canvas* XUITools::GetRootCanvas() {
  return Cached(sRootCanvas);
}

RectTransform* XUITools::GetRootRectTransform() {
  return Cached(sRootRectTransform);
}

Vector3 XUITools::WorldToUILocalPoint(RectTransform& tf, Vector3 pos) {
  return WorldToUILocalPoint(tf, pos, Camera::Main());
}

// Without a camera the screen point (0, 0, 0) is converted instead, so the result is that corner
// of the screen in local units, not necessarily zero.
Vector3 XUITools::WorldToUILocalPoint(RectTransform& tf, Vector3 pos, Camera* camera) {
  return ScreenToUILocalPoint(tf, camera ? camera->WorldToScreenPoint(pos) : Vector3(0));
}

Vector3 XUITools::ScreenToUILocalPoint(RectTransform& tf, Vector3 pos) {
  Vector2 local(0);
  // `pos` is already in screen units, so the camera needed here is the one that shows the UI, not
  // the one that looked at the world.
  RectTransformUtility::ScreenPointToLocalPointInRectangle(tf, pos, GetUICamera(), local);
  return {local, 0};
}

// True only if the whole target lies inside. The corners are brought into the local space of `rt`,
// so its own rotation and scale are taken into account. A null on either side gives false.
bool XUITools::IsRectTransformContain(RectTransform* rt, RectTransform* target) {
  return rt && target && std::ranges::all_of(target->GetWorldCorners(), [rt](Vector3 corner) {
           return rt->GetRect().Contains(rt->InverseTransformPoint(corner));
         });
}

void XUITools::SetUIParent(GameObject& obj, GameObject* parent) {
  RectTransform* rect = RectTransform::Of(&obj.GetTransform());
  // A rectangle gives up its world position because it is stretched over the new parent anyway; a
  // plain transform keeps it until the reset below. A null parent detaches the object.
  obj.GetTransform().SetParent(parent ? &parent->GetTransform() : nullptr, !rect);
  if (!rect) {
    XVeskTools::ToInitTransform(obj.GetTransform());
    return;
  }
  Stretch(*rect);
}

// Anchors at opposite corners with zero offsets make the rectangle follow its parent's size from
// then on.
void XUITools::Stretch(RectTransform& rect) {
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetOffsets({0, 0}, {0, 0});
  rect.SetLocalScale(Vector3(1));
}

Ref<Component> XUITools::GetComponent(GameObject& obj, const Type& t) {
  const Ref<Component> found = obj.GetComponent(t);
  return found ? found : obj.AddComponent(t);
}

void XUITools::DestroyChildren(Transform& t) {
  // Loops over a copy, because detaching a child changes the parent's own list.
  for (const Ref<Transform>& child :
       std::vector<Ref<Transform>>(t.Children().begin(), t.Children().end())) {
    if (child) {
      Destroy(&child->GetGameObject());
      // Takes the child out of the parent's list right here, whenever the destruction itself takes
      // effect.
      child->SetParent(nullptr);
    }
  }
}

// The layer of `t` itself stays as it is.
void XUITools::SetChildLayer(Transform& t, int layer) {
  for (int i = 0; i < t.GetChildCount(); ++i) {
    SetLayer(t.GetChild(i).GetGameObject(), layer);
  }
}

void XUITools::SetLayer(GameObject& go, int layer) {
  XVeskTools::SetLayer(&go, layer);
}

void XUITools::SetComponentEnable(Transform& trans, bool enable, const Type& ty) {
  // Components that aren't a `Behaviour` have no such switch and are passed over.
  if (const Ref<Behaviour> behaviour = trans.GetGameObject().GetComponent(ty).As<Behaviour>()) {
    behaviour->SetEnabled(enable);
  }
}

void XUITools::InitSortingOrder(Transform& trans) {
  if (const Ref<UIEffect> effect = trans.GetComponent<UIEffect>()) {
    effect->InitSortingOrder();
  }
}

void XUITools::InitTransformUIEffect(Transform& trans) {
  for (const Ref<UIEffect>& effect : trans.GetComponentsInChildren<UIEffect>(true)) {
    int canvasOrder = 0;
    // The order of steps matters: the saved order is read two lines further down, and the last
    // call works with the layer and order set before it. A canvas order of 100 and a saved order
    // of 3 give 103.
    effect->Save();
    effect->GetSortingOrderOnParent(effect->_sortingLayerName, canvasOrder);
    effect->_sortingOrder = WrapAdd(canvasOrder, effect->GetSaveOrder());
    effect->InitSortingOrder();
  }
}

void XUITools::AddCameraOverlayerToBaseCamera(Camera& baseCamera, Camera& overlayerCamera) {
  // Keeps a camera from entering the stack twice, which matters because removal takes out just one
  // entry.
  if (std::ranges::count(baseCamera.cameraStack, &overlayerCamera, &Ref<Camera>::Get) == 0) {
    baseCamera.cameraStack.push_back(&overlayerCamera);
  }
}

void XUITools::RemoveCameraOverlayerToBaseCamera(Camera& baseCamera, Camera& overlayerCamera) {
  std::vector<Ref<Camera>>& stack = baseCamera.cameraStack;
  if (const auto found = std::ranges::find(stack, &overlayerCamera, &Ref<Camera>::Get);
      found != stack.end()) {
    stack.erase(found);
  }
}

void XUITools::GetStrColor(std::string_view str, float& r, float& g, float& b) {
  // Text that can't be read as a colour gives black, so all three outputs are set in either case.
  // Alpha is dropped.
  const Color color = ParseColor(str).value_or(Color::BLACK);
  r = color.r;
  g = color.g;
  b = color.b;
}

std::string XUITools::GetSafeWord(std::string_view str, int safeCount) {
  size_t lastFittingStart = 0;
  for (size_t end = 0; end < str.size();) {
    const size_t start = end;
    NextCodePoint(str, end);
    if (end == str.size() || std::cmp_greater(end, safeCount)) {
      break;
    }
    lastFittingStart = start;
  }
  return std::string(str.substr(0, lastFittingStart));
}

void XUITools::SetTransformRawImage(Transform& tf, std::string_view texName) {
  const Ref<RawImage> image = tf.GetComponent<RawImage>();
  if (image && NeedsLoad<RawImageNode>(*image, image->GetTexture(), texName)) {
    RawImageNode::Load<RawImageNode>(image, texName);
  }
}

// An empty name loads nothing and at most resizes to the current sprite. A name that needs no load
// leaves the size alone too, even with `useSpriteSize`, because resizing is tied to the load.
void XUITools::SetTransformImage(Transform& tf, std::string_view spName, bool useSpriteSize) {
  const Ref<Image> image = tf.GetComponent<Image>();
  if (!image) {
    return;
  }
  if (spName.empty() && useSpriteSize) {
    image->SetNativeSize();
  } else if (!spName.empty() && NeedsLoad<ImageNode>(*image, image->GetSprite(), spName)) {
    LoadSprite(*image, spName, useSpriteSize);
  }
  // A language switch would replace the sprite that was just asked for.
  if (const Ref<MultilingualImage> localised = tf.GetComponent<MultilingualImage>()) {
    localised->SetMultilingualImageName("");
  }
}

// The height counts when the header is created; an existing one isn't given a new height. A
// negative value starts at 400 and then takes the sprite's size once loaded, while 0 stays at 400.
void XUITools::CheckUIHeader(Transform& trans, std::string_view spName, float height) {
  const Ref<Transform> existing = trans.Find(HEADER_NAME);
  if (const Ref<Image> image =
          (existing ? existing : CreateHeader(trans, height))->GetComponent<Image>()) {
    LoadSprite(*image, spName, height < 0);
  }
}

bool XUITools::AnyTouchOnUI() {
  return EventSystem::AnyPointerOnLayer(Layers::UI);
}

// Can be repeated on the same object: components already there are reused, and the entries are
// rebuilt for the new receiver and format.
void XUITools::FormatSetTrigger(EventDelegateBase* receiver, GameObject& obj,
                                std::string_view formatter) {
  const Ref<EventDecorate> decorate = GetComponent<EventDecorate>(obj);
  decorate->eventDelegateBase = receiver;
  FormatSet(*GetComponent<EventTrigger>(obj), *decorate, formatter);
}

void XUITools::FormatSetTrigger(EventDelegateBase* receiver, GameObject& obj,
                                std::string_view formatter, std::string_view callName,
                                int dataIndex) {
  FormatSetTrigger(receiver, obj, formatter);
  const Ref<EventTriggerCell> cell = GetComponent<EventTriggerCell>(obj);
  cell->callName = callName;
  cell->dataIndex = dataIndex;
}

// An id without a panel still sets up the triggers, with a null receiver.
void XUITools::FormatSetTrigger(int uiId, GameObject& obj, std::string_view formatter) {
  FormatSetTrigger(XUI::GetUI(uiId), obj, formatter);
}

void XUITools::FormatSetTrigger(int uiId, GameObject& obj, std::string_view formatter,
                                std::string_view callName, int dataIndex) {
  FormatSetTrigger(XUI::GetUI(uiId), obj, formatter, callName, dataIndex);
}

// "click|drag" yields four entries: one for the click and three for the begin, course and end of a
// drag. Unknown words add nothing, and a word given twice adds its entries twice.
void XUITools::FormatSet(EventTrigger& trigger, EventDecorate& decorate,
                         std::string_view formatter) {
  static constexpr struct {
    std::string_view word;
    EventTriggerType type;
    void (EventDecorate::*listener)(BaseEventData&);
  } ENTRIES[] = {
      {"click", EventTriggerType::PointerClick, &EventDecorate::EventTriggerCall},
      {"press", EventTriggerType::PointerUp, &EventDecorate::EventTriggerPressUpCall},
      {"press", EventTriggerType::PointerDown, &EventDecorate::EventTriggerPressDownCall},
      {"drag", EventTriggerType::BeginDrag, &EventDecorate::EventTriggerBeginDragCall},
      {"drag", EventTriggerType::Drag, &EventDecorate::EventTriggerDragCall},
      {"drag", EventTriggerType::EndDrag, &EventDecorate::EventTriggerEndDragCall},
  };
  // Without this, a second call would leave the old listeners in place beside the new ones.
  // Entries added by others go as well.
  trigger.triggers.clear();
  for (const std::string_view word : Split(formatter, "|")) {
    // Runs through the whole table without stopping at a match, since "press" and "drag" each have
    // several rows.
    for (const auto& entry : ENTRIES) {
      if (entry.word == word) {
        trigger.AddEntry(entry.type, MethodCallback(&decorate, entry.listener));
      }
    }
  }
}

}  // namespace gannet
