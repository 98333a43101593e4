#pragma once

#include "platform/base/Color.h"
#include "platform/scene/Behaviour.h"

namespace gannet {

class Animation;
class Animator;
class Material;
class ParticleSystem;
class PoolInfo;
class Renderer;
class TrailRenderer;

// What a pool asks of its instances.
class XResNode {
public:
  virtual std::string GetResType() const = 0;
  virtual void Init() = 0;
  virtual void OnRelease() = 0;
  virtual void OnCreate() = 0;
  virtual void SetVisible(bool b) = 0;
  virtual bool GetClearFlag() const = 0;
  virtual bool IsUsed() const = 0;
  virtual void SetIsUsed(bool used) = 0;

protected:
  ~XResNode() = default;
};

// The component on the top object of every pooled instance. Its pool owns the instance; whoever
// took it gives it back with `Release`. A take calls `OnCreate` and then `SetVisible(true)`; giving
// back calls `OnRelease` and then `SetVisible(false)`.
class XResObject : public Behaviour, public XResNode {
public:
  struct ParticleData {
    int maxCount = 0;
  };

  // Whether visibility switches the scene object, and a take restarts its trails.
  static inline bool UseActiveSelf = true;

  // The instances that were made at the top level and have started.
  static std::vector<Ref<XResObject>>& AllObjects();

  void Release();

  bool IsUsed() const override { return mIsUsed; }
  void SetIsUsed(bool used) override { mIsUsed = used; }
  std::string GetResType() const override { return "res"; }
  bool GetClearFlag() const override { return true; }
  virtual float GetNodeLife() const;
  virtual float GetPoolLife() const;

  // Runs `OnDestroy`, then gathers the components that are not those of a nested instance.
  void Init() override;
  void OnRelease() override {}
  void OnCreate() override;
  void SetVisible(bool b) override;
  virtual bool IsVisible() const { return mIsVisible; }
  void DelayShowTrailRender();

  virtual void InitSortingOrder();
  virtual void ResetSortingOrder();
  virtual void SetSortingOrder(std::string_view layerName, int order);

  virtual void SetParent(Transform* parent, bool worldPositionStays);
  virtual void SetParentForSelf(Transform* parent) { GetTransform().SetParent(parent, true); }
  virtual void SetTransform(Vector3 pos, Vector3 rot, Vector3 scale);
  virtual void SetGOActive(std::string_view goPath, bool b);
  virtual void SetLayer(int layer);
  virtual void SetSpeed(float speed);
  virtual void SetBehiouverEnabled(const std::vector<Ref<Behaviour>>& bs, bool b);

  // These go through property blocks, so no material is copied or changed.
  virtual void SetBlack(float t);
  virtual void SetColor(float r1, float g1, float b1);
  virtual void SetPropertyFloat(std::string_view name, float p1);
  virtual void SetPropertyColor(std::string_view name, float r1, float g1, float b1);
  Ref<Material> FindMaterial(std::string_view name) const;

  virtual void SetParticleQuality(int quality);
  void InitParticleData();
  void InitParticleStartColor();
  void SetParticleColorAlpha(float a);

  // For subclasses.
  virtual void SetLightEnabled(bool /*b*/) {}
  virtual void SetLightingMap(int /*index*/, int /*lmIndex*/, Vector4 /*offset*/, int /*layer*/,
                              bool /*hasCollider*/) {}
  virtual void SetTerrainLightingMap(int /*lmIndex*/, Vector4 /*offset*/, int /*layer*/,
                                     bool /*hasCollider*/) {}
  virtual void SetTerrainDetailObjectSetting(float /*objDistance*/, float /*objDensity*/) {}
  virtual void UseForUI(float /*ambientFactor*/) {}

  // The pool's bookkeeping. `valid` means free, and `life` runs only then.
  std::shared_ptr<PoolInfo> owner;
  bool valid = false;
  float life = 0;

  // Until it is first given back.
  bool isNew = true;

protected:
  // Only an instance that is made at the top level caches its renderers and particles here.
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  bool mIsVisible = true;
  bool isRoot = false;
  bool needEnableTrailRender = false;
  std::vector<Ref<Renderer>> renderers;
  std::vector<Ref<ParticleSystem>> particles;
  std::vector<Ref<Animator>> animators;

  // Fetched on first use.
  std::optional<std::vector<Ref<Animation>>> animations;
  std::optional<std::vector<Ref<TrailRenderer>>> trailRenderers;

  // Index for index with `renderers` or `particles`, as they were when these were saved.
  std::vector<bool> resetRenderersEnabled;
  std::vector<int> savedSortOrders;
  std::vector<int> savedSortLayerIDs;
  std::vector<int> savedRendererLayer;
  std::vector<Color> particlesStartColor;
  std::vector<ParticleData> particleSaveData;

private:
  template <class T>
  std::vector<Ref<T>> OwnComponents() const;
  Task RestartTrailsSoon();

  bool mIsUsed = false;
};

}  // namespace gannet
