/*
 * Gathers the renderers, particle systems, trails and animators of a pooled instance and applies
 * visibility, sorting, layer, speed, colour and particle quality to them. A top-level instance
 * fills its lists in `Awake`; `Init` rebuilds them without what belongs to nested instances. A
 * take runs `OnCreate`, which schedules a trail restart, and `Release` hands the object back to
 * its pool. Particle counts and layers are saved before their first change, sorting only when
 * `InitSortingOrder` is called.
 */
#include "resources/pools/XResObject.h"

#include "core/startup/XApp.h"
#include "platform/anim/animator/Animator.h"
#include "platform/anim/clips/Animation.h"
#include "platform/render/particles/ParticleSystem.h"
#include "platform/render/renderers/LineRenderer.h"
#include "resources/pools/XResManager.h"

namespace gannet {
namespace {

constexpr float TRAIL_DELAY = 0.1f;

// `All` reaches a slot even when it has no material; `WithProperty` passes over slots whose
// material is missing or lacks the property.
enum class Slots { All, WithProperty };

// When the action can reach Lua, pass a copy of the list.
template <class T, class Function>
void ForExisting(const std::vector<Ref<T>>& components, Function action) {
  for (const Ref<T>& component : components) {
    if (component) {
      action(*component);
    }
  }
}

// One value for each component, in order; a zero for one that is gone.
template <class T, class Function>
auto Collect(const std::vector<Ref<T>>& components, Function read) {
  using Result = decltype(read(std::declval<T&>()));
  std::vector<Result> values;
  for (const Ref<T>& component : components) {
    // The placeholder keeps index i of the result on component i: renderers of order 5, gone and 7
    // give 5, 0, 7.
    values.push_back(component ? read(*component) : Result());
  }
  return values;
}

// Reads the block of each chosen slot, changes one property and writes it back; without the read,
// other values set on that slot would be lost. One block is shared by all calls, so `change` must
// not start another `ChangeBlocks`.
template <class Function>
void ChangeBlocks(const std::vector<Ref<Renderer>>& renderers, PropertyId id, Slots slots,
                  Function change) {
  MaterialPropertyBlock& prop = Immortal<MaterialPropertyBlock>();
  ForExisting(renderers, [&](Renderer& renderer) {
    const std::vector<Ref<Material>>& materials = renderer.GetSharedMaterials();
    for (int slot = 0; InRange(materials, slot); ++slot) {
      const Ref<Material>& material = At(materials, slot);
      if (slots == Slots::All || (material && material->HasProperty(id))) {
        renderer.GetPropertyBlock(prop, slot);
        change(prop, id);
        renderer.SetPropertyBlock(&prop, slot);
      }
    }
  });
  prop.Clear();
}

}  // namespace

// The list is never deleted, so an instance destroyed while the program exits can still take
// itself off it.
std::vector<Ref<XResObject>>& XResObject::AllObjects() {
  static auto& all_objects = *new std::vector<Ref<XResObject>>();
  return all_objects;
}

void XResObject::Awake() {
  // Decided once: an instance that gains or loses a parent later keeps the answer.
  if (!GetTransform().GetParent()) {
    isRoot = true;
    renderers = GetComponentsInChildren<Renderer>(true);
    particles = GetComponentsInChildren<ParticleSystem>(true);
  }
}

void XResObject::Start() {
  if (isRoot) {
    // Hiding deactivates the scene object, which would otherwise reset an animator to its start
    // state.
    ForExisting(GetComponentsInChildren<Animator>(),
                [](Animator& animator) { animator.keepAnimatorStateOnDisable = true; });
    AllObjects().emplace_back(this);
    // Quality changes made before this instance joined the list have passed it by, so it applies
    // the current level itself.
    SetParticleQuality(XResManager::GetQualityLevel());
  }
}

void XResObject::OnDestroy() {
  particles.clear();
  animators.clear();
  renderers.clear();
  resetRenderersEnabled.clear();
  // `Init` comes here too, and a live instance must go on hearing of quality changes.
  if (isRoot && (IsDying() || GetGameObject().IsDying())) {
    std::erase_if(AllObjects(), [this](const Ref<XResObject>& one) { return one.Get() == this; });
  }
}

template <class T>
std::vector<Ref<T>> XResObject::OwnComponents() const {
  std::vector<Ref<T>> found = GetComponentsInChildren<T>(true);
  std::erase_if(found, [this](const Ref<T>& component) {
    // The search starts at the component's own object and climbs, so it reaches this object at the
    // latest. A renderer under a nested instance finds that instance first and is left out.
    const Ref<XResObject> nearest = component->template GetComponentInParent<XResObject>(true);
    return &nearest->GetGameObject() != &GetGameObject();
  });
  return found;
}

void XResObject::Init() {
  OnDestroy();
  particles = OwnComponents<ParticleSystem>();
  renderers = OwnComponents<Renderer>();
  trailRenderers = OwnComponents<TrailRenderer>();
  animators = OwnComponents<Animator>();
  animations = OwnComponents<Animation>();
  // Gathered right after `renderers`, so that index i means the same renderer in both.
  resetRenderersEnabled =
      Collect(renderers, [](Renderer& renderer) { return renderer.IsEnabled(); });
}

void XResObject::Release() {
  OnRelease();
  isNew = false;
  // The local pointer keeps the pool alive until `Recycle` returns, even if `owner` is reset on
  // the way. Without an owner nothing is recycled.
  if (const std::shared_ptr<PoolInfo> pool = owner) {
    pool->Recycle(this);
  }
}

float XResObject::GetNodeLife() const {
  return XResManager::NODELIFE;
}

float XResObject::GetPoolLife() const {
  return XResManager::POOLLIFE;
}

void XResObject::OnCreate() {
  if (!UseActiveSelf) {
    return;
  }
  if (!trailRenderers) {
    trailRenderers = GetComponentsInChildren<TrailRenderer>(true);
  }
  // This object is still inactive and cannot run a task itself.
  if (!trailRenderers->empty() && XApp::behaviour) {
    needEnableTrailRender = true;
    XApp::StartCoroutine(RestartTrailsSoon());
  }
}

Task XResObject::RestartTrailsSoon() {
  co_await Seconds{TRAIL_DELAY};
  DelayShowTrailRender();
}

void XResObject::DelayShowTrailRender() {
  // Lowering the flag lets one restart serve several takes. With takes at 0 s and 0.05 s, the task
  // that wakes at 0.1 s restarts the trails and the one at 0.15 s finds the flag down.
  if (std::exchange(needEnableTrailRender, false) && trailRenderers) {
    ForExisting(*trailRenderers, [](TrailRenderer& trail) {
      trail.Clear();
      trail.emitting = true;
    });
  }
}

// Acts only on a change. `mIsVisible` starts true, so a first `SetVisible(true)` leaves the scene
// object as it is.
void XResObject::SetVisible(bool b) {
  if (std::exchange(mIsVisible, b) != b && UseActiveSelf) {
    GetGameObject().SetActive(b);
  }
}

// Later calls do not overwrite the first snapshot. Call this before `SetSortingOrder`, which saves
// nothing itself.
void XResObject::InitSortingOrder() {
  if (savedSortOrders.empty()) {
    savedSortOrders = Collect(renderers, [](Renderer& one) { return one.GetSortingOrder(); });
    savedSortLayerIDs = Collect(renderers, [](Renderer& one) { return one.GetSortingLayerID(); });
  }
}

void XResObject::ResetSortingOrder() {
  // Stops at the shorter list, since `renderers` may have been gathered again after the save. With
  // 5 renderers and 3 saved orders the first three are restored; with none saved nothing changes.
  for (size_t i = 0; i < std::min(renderers.size(), savedSortOrders.size()); ++i) {
    if (Renderer* renderer = renderers[i]) {
      renderer->SetSortingOrder(savedSortOrders[i]);
      renderer->SetSortingLayerID(savedSortLayerIDs[i]);
    }
  }
}

void XResObject::SetSortingOrder(std::string_view layerName, int order) {
  ForExisting(std::vector(renderers), [&](Renderer& renderer) {
    renderer.SetSortingOrder(order);
    renderer.SetSortingLayerName(layerName);
  });
}

void XResObject::SetParent(Transform* parent, bool worldPositionStays) {
  GetTransform().SetParent(parent, worldPositionStays);
}

void XResObject::SetTransform(Vector3 pos, Vector3 rot, Vector3 scale) {
  GetTransform().SetPosition(pos);
  GetTransform().SetEulerAngles(rot);
  GetTransform().SetLocalScale(scale);
}

void XResObject::SetGOActive(std::string_view goPath, bool b) {
  if (const Ref<Transform> child = GetTransform().Find(goPath)) {
    child->GetGameObject().SetActive(b);
  }
}

void XResObject::SetLayer(int layer) {
  // Records the layers found before the first change. Objects that carry no renderer keep their
  // layer.
  if (savedRendererLayer.empty()) {
    savedRendererLayer =
        Collect(renderers, [](Renderer& renderer) { return renderer.GetGameObject().GetLayer(); });
  }
  ForExisting(std::vector(renderers),
              [layer](Renderer& renderer) { renderer.GetGameObject().SetLayer(layer); });
}

void XResObject::SetSpeed(float speed) {
  ForExisting(particles, [speed](ParticleSystem& system) { system.simulationSpeed = speed; });
  ForExisting(animators, [speed](Animator& animator) { animator.speed = speed; });
  if (!animations) {
    animations = GetComponentsInChildren<Animation>(true);
  }
  ForExisting(*animations, [speed](Animation& animation) {
    // An animation without a clip, or without a state by the clip's name, keeps its speed.
    const Ref<AnimationClip> clip = animation.GetClip();
    if (const Animation::StatePtr state = clip ? animation.GetState(clip->GetName()) : nullptr) {
      state->speed = speed;
    }
  });
}

void XResObject::SetBehiouverEnabled(const std::vector<Ref<Behaviour>>& bs, bool b) {
  ForExisting(std::vector(bs), [b](Behaviour& behaviour) { behaviour.SetEnabled(b); });
}

void XResObject::SetBlack(float t) {
  ChangeBlocks(renderers, "_EnvironmentPower", Slots::All,
               [t](MaterialPropertyBlock& block, PropertyId id) { block.SetFloat(id, t); });
}

void XResObject::SetColor(float r1, float g1, float b1) {
  // The qualified name skips virtual dispatch, so a subclass's override of `SetPropertyColor` is
  // not used here.
  XResObject::SetPropertyColor("_BaseColor", r1, g1, b1);
}

void XResObject::SetPropertyFloat(std::string_view name, float p1) {
  ChangeBlocks(renderers, name, Slots::WithProperty,
               [p1](MaterialPropertyBlock& block, PropertyId id) { block.SetFloat(id, p1); });
}

void XResObject::SetPropertyColor(std::string_view name, float r1, float g1, float b1) {
  const Color color{r1, g1, b1, 1};
  ChangeBlocks(renderers, name, Slots::WithProperty,
               [color](MaterialPropertyBlock& block, PropertyId id) { block.SetColor(id, color); });
}

Ref<Material> XResObject::FindMaterial(std::string_view name) const {
  Ref<Material> found;
  ForExisting(renderers, [&](Renderer& renderer) {
    ForExisting(renderer.GetSharedMaterials(), [&](Material& material) {
      // The first match in renderer and slot order wins; later ones are visited but ignored. The
      // result stays null if no name matches.
      if (!found && material.GetName() == name) {
        found = &material;
      }
    });
  });
  return found;
}

void XResObject::SetParticleQuality(int quality) {
  const std::vector<float>& scales = XResManager::EffectParticleCount;
  // With nothing saved the counts are still untouched, and the last level is treated as needing no
  // scaling.
  if (particles.empty() || (particleSaveData.empty() && quality == std::ssize(scales) - 1)) {
    return;
  }
  if (particleSaveData.size() != particles.size()) {
    InitParticleData();
  }
  const float scale = InRange(scales, quality) ? At(scales, quality) : 1;
  for (size_t i = 0; i < particles.size(); ++i) {
    if (ParticleSystem* system = particles[i]) {
      // Scales the saved count, not the current one, so repeated changes do not add up. At a scale
      // of 0.5 a count of 5 gives 2.5 and rounds up to 3; at 1 it is 5 again.
      system->maxParticles = CeilToInt(static_cast<float>(particleSaveData[i].maxCount) * scale);
    }
  }
}

void XResObject::InitParticleData() {
  if (!particles.empty()) {
    particleSaveData = Collect(
        particles, [](ParticleSystem& system) { return ParticleData{system.maxParticles}; });
  }
}

void XResObject::InitParticleStartColor() {
  ForExisting(particles,
              [this](ParticleSystem& system) { particlesStartColor.push_back(system.startColor); });
}

void XResObject::SetParticleColorAlpha(float a) {
  // Saves the colours before the first new alpha overwrites theirs.
  if (particlesStartColor.empty()) {
    InitParticleStartColor();
  }
  ForExisting(particles, [a](ParticleSystem& system) { system.startColor.a = a; });
}

}  // namespace gannet
