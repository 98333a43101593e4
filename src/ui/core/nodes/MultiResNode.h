#pragma once

#include <deque>

#include "platform/scene/Behaviour.h"
#include "resources/bundles/XAssetReleaser.h"
#include "ui/core/nodes/IDynamicResNode.h"
#include "ui/core/nodes/ResSlot.h"

namespace gannet {

// Loads one asset for each slot of the component beside it. It loads only under a controller, which
// it finds before its first frame, and only while it is active. This is the part of MultiResNode
// that does not depend on the classes.
class MultiResNodeBase : public Behaviour, public IAssetReleaser, public IDynamicResNode {
public:
  std::vector<std::string> multi_resName;

  DynamicResState GetDynamicResState() const override { return dynamicResState; }

  // Repeats the last kind of load, or follows the controller when none was asked.
  virtual void Synchronize();
  void Load() override;
  void LoadAsync() override;
  void UnLoad() override;

  void Clear() override;
  void Clear(int index);
  void Set(int abIndex) override { Set(abIndex, 0); }
  // Nothing for a slot that does not exist.
  void Set(int abIndex, int index);

protected:
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

  // Whether the slot of the destination shows that asset already.
  virtual bool CheckRes(std::string_view /*checkName*/, int /*index*/) { return false; }
  // Also gives each name a slot.
  bool CheckDest();

private:
  virtual const Type& ResType() const = 0;
  virtual bool FindDest() = 0;
  virtual void Show(Object* asset, int index) = 0;
  virtual void NotifyLoaded(int index) = 0;
  virtual void DropLoadedCall() = 0;

  bool BeginLoad(DynamicResState state);
  bool HasSlot(int index) const;
  static void OnAsyncLoad(MultiResNodeBase* node, int index, Object* obj, int abIndex);

  Ref<DynamicResContrllor> contrllor;
  // It never shrinks, so a slot stays in place whatever a script does during its load.
  std::deque<ResSlot> multi_abIndex;
  size_t mSlotsInUse = 0;
  bool enableSynchronize = false;
  DynamicResState dynamicResState = DynamicResState::Inited;
};

// The node for assets of class ResT and a destination of class T.
template <class T, class ResT>
class MultiResNode : public MultiResNodeBase {
public:
  using OnLoadedCallback = Callback<void(T* img, int index)>;

  // After each slot's load.
  OnLoadedCallback loadedCall;

  using MultiResNodeBase::Load;
  using MultiResNodeBase::LoadAsync;

  // Through the node on the component's object, which is added when it is missing.
  template <class Node>
  static void Load(T* img, std::vector<std::string> resName, OnLoadedCallback call = nullptr) {
    if (img) {
      Prepare<Node>(*img, std::move(resName), std::move(call)).Load();
    }
  }

  template <class Node>
  static void LoadAsync(T* img, std::vector<std::string> resName, OnLoadedCallback call = nullptr) {
    if (img) {
      Prepare<Node>(*img, std::move(resName), std::move(call)).LoadAsync();
    }
  }

protected:
  void Awake() override { CheckDest(); }

  // The asset may be null.
  virtual void OnLoad(ResT* res, int index) = 0;

  Ref<T> dest;

private:
  template <class Node>
  static MultiResNode& Prepare(T& img, std::vector<std::string> names, OnLoadedCallback call) {
    MultiResNode& node = *img.GetGameObject().template GetOrAddComponent<Node>();
    node.multi_resName = std::move(names);
    node.loadedCall = std::move(call);
    return node;
  }

  const Type& ResType() const final { return TypeOf<ResT>(); }
  bool FindDest() final { return dest || (dest = this->template GetComponent<T>()); }
  void Show(Object* asset, int index) final { OnLoad(dynamic_cast<ResT*>(asset), index); }
  void NotifyLoaded(int index) final { loadedCall(dest, index); }
  void DropLoadedCall() final { loadedCall = nullptr; }
};

}  // namespace gannet
