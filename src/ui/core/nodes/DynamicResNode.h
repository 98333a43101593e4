#pragma once

#include "platform/scene/Behaviour.h"
#include "resources/bundles/XAssetReleaser.h"
#include "ui/core/nodes/IDynamicResNode.h"
#include "ui/core/nodes/ResSlot.h"

namespace gannet {

// Loads one asset by name for the component beside it, and holds its bundle while it is shown. It
// loads by itself before its first frame, unless a load was asked earlier. This is the part of
// DynamicResNode that does not depend on the classes.
class DynamicResNodeBase : public Behaviour, public IAssetReleaser, public IDynamicResNode {
public:
  std::string resName;

  DynamicResState GetDynamicResState() const override { return dynamicResState; }

  // At once when the bundle is ready, else asynchronously.
  virtual void SmartLoad();
  void Load() override;
  void LoadAsync() override;
  // The destination shows nothing afterwards.
  void UnLoad() override;

  void Clear() override { mSlot.Clear(); }
  void Set(int index) override { mSlot.Set(index); }

  // Deep copies carry the handle through these.
  int GetAbIndex() const { return mSlot.Handle(); }
  void InheritAbIndex(int abIndex) { mSlot.Inherit(abIndex); }

protected:
  void Start() override;
  void OnDestroy() override { Clear(); }

  // Whether the destination shows that asset already.
  virtual bool CheckRes(std::string_view /*checkName*/) { return false; }
  bool HasHandle() const { return mSlot.HasHandle(); }

private:
  virtual const Type& ResType() const = 0;
  virtual bool FindDest() = 0;
  virtual void Show(Object* asset) = 0;
  virtual void NotifyLoaded() = 0;
  virtual void DropLoadedCall() = 0;

  static void OnAsyncLoad(DynamicResNodeBase* node, Object* obj, int abIndex);

  ResSlot mSlot;
  DynamicResState dynamicResState = DynamicResState::Inited;
};

// The node for an asset of class ResT and a destination of class T.
template <class T, class ResT>
class DynamicResNode : public DynamicResNodeBase {
public:
  using OnLoadedCallback = Callback<void(T* img)>;

  // After each completed load.
  OnLoadedCallback loadedCall;

  using DynamicResNodeBase::Load;

  // Through the node on the component's object, which is added when it is missing.
  template <class Node>
  static void Load(T* img, std::string_view name, OnLoadedCallback call = nullptr) {
    if (img) {
      const Ref<Node> node = img->GetGameObject().template GetOrAddComponent<Node>();
      node->resName = name;
      node->loadedCall = std::move(call);
      node->SmartLoad();
    }
  }

protected:
  void Awake() override { CheckDest(); }

  // The asset may be null.
  virtual void OnLoad(ResT* res) = 0;
  virtual T* CheckDest() { return dest ? dest : dest = this->template GetComponent<T>(); }

  Ref<T> dest;

private:
  const Type& ResType() const final { return TypeOf<ResT>(); }
  bool FindDest() final { return CheckDest() != nullptr; }
  void Show(Object* asset) final { OnLoad(dynamic_cast<ResT*>(asset)); }
  void NotifyLoaded() final { loadedCall(dest); }
  void DropLoadedCall() final { loadedCall = nullptr; }
};

}  // namespace gannet
