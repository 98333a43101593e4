/*
 * Plays clips on numbered layers, with one leading clip in currentData that owns the fade
 * variables and the queue. Requests pass through MakeRequest and then Submit, which drops them,
 * starts them quietly below the leader or gives them the lead. Update starts a queued clip when
 * the leader runs out and then advances the fade. InitMaxLayer has to run before clips can be
 * played, because the layer list does not exist until then.
 */
#include "world/animation/AnimationBlender.h"

namespace gannet {
namespace {

// Reported as the clip length when no layer is playing.
constexpr float LENGTH_WHEN_IDLE = 0.1f;

void Disable(const Animation::StatePtr& state) {
  if (state) {
    state->enabled = false;
  }
}

// The clip that a fade-in on this layer replaces, or null.
AnimationState* Outgoing(const AnimationBlender::AnimationLayer& layer) {
  // A clip that has since been started on another layer no longer belongs to this one, so this
  // fade must not touch its weight.
  const bool isOther = layer._last && layer._last != layer._cur;
  return isOther && layer._last->layer == layer._cur->layer ? layer._last.get() : nullptr;
}

}  // namespace

void AnimationBlender::AnimationLayer::Stop() const {
  Disable(_cur);
  Disable(_last);
}

void AnimationBlender::InitMaxLayer(int m) {
  const size_t count = CheckedCount(m, MAX_LAYERS);
  FindAnimation();
  // All layers are replaced by empty ones, while currentData stays; LeadingLayer allows for that.
  // Queued requests for layers that are gone are dropped: with `m` 3, layers 0 to 2 remain.
  mLayerList.emplace(count);
  std::erase_if(mAniQueue, [m](const AnimationData& request) { return request.layer >= m; });
}

const std::vector<AnimationBlender::AnimationLayer>& AnimationBlender::GetLayerList() const {
  if (!mLayerList) {
    throw InvalidOperationException("InitMaxLayer has not been called");
  }
  return *mLayerList;
}

AnimationBlender::StatePtr AnimationBlender::FindState(std::string_view name) const {
  return _animation ? _animation->GetState(name) : nullptr;
}

std::optional<AnimationBlender::AnimationData> AnimationBlender::MakeRequest(
    std::string_view name, AnimationData request) const {
  request.state = FindState(name);
  if (!request.state) {
    return std::nullopt;
  }
  // The result is not needed. The lookup is done here so that a bad layer shows up before the
  // request changes anything.
  At(GetLayerList(), request.layer);
  return request;
}

const AnimationBlender::AnimationData* AnimationBlender::PlayingLeader() const {
  // currentData outlives its clip, so it counts as the leader only while the clip is enabled.
  return currentData && currentData->state->enabled ? &*currentData : nullptr;
}

bool AnimationBlender::RepeatsLeadingLoop(const AnimationData& request) const {
  // Asking again for the loop that already leads would restart it with a visible jump. During a
  // fade-out the request goes through, since the loop is about to stop.
  return PlayingLeader() && request.state == currentData->state && request.state->IsLooping() &&
         fadeType != AniFadeType::FadeOut;
}

void AnimationBlender::PlayAnimation(std::string_view name, int layer, int priority, int key,
                                     float normalizedTime) {
  auto request = MakeRequest(name, {AniFadeType::None, nullptr, layer, 0, priority, key});
  if (!request || (RepeatsLeadingLoop(*request) && layer == currentData->layer)) {
    return;
  }
  // Below the leader the fade is only recorded in the layer's data; the clip itself starts at full
  // weight.
  if (PlayingLeader() && layer < currentData->layer) {
    request->fadeType = AniFadeType::FadeIn;
    request->fadeTime = fadeTime;
  }
  Submit(*request, normalizedTime);
}

void AnimationBlender::FadeIn(std::string_view name, int layer, float time, int priority, int key) {
  const auto request =
      MakeRequest(name, {AniFadeType::FadeIn, nullptr, layer, time, priority, key});
  if (request && !RepeatsLeadingLoop(*request)) {
    Submit(*request, 0);
  }
}

// Priority matters only on the leader's own layer. With a leader on layer 2 at priority 5, a
// request there at 4 is dropped and one at 5 replaces it; one on layer 1 plays below it, and one
// on layer 3 takes the lead, whatever their priorities.
void AnimationBlender::Submit(const AnimationData& request, float normalizedTime) {
  const AnimationData* leader = PlayingLeader();
  if (leader && request.layer == leader->layer && request.priority < leader->priority) {
    return;
  }
  if (leader && request.layer < leader->layer) {
    _PlayLowLayerAnimation(request, normalizedTime);
    return;
  }
  TryStopLowLayerFade(request.layer);
  // The queued clips were meant to follow the old leader, so they go with it.
  mAniQueue.clear();
  _PlayAnimation(request, normalizedTime);
}

void AnimationBlender::PlayAnimationQueue(std::string_view name, int layer, int priority, int key) {
  Enqueue(MakeRequest(name, {AniFadeType::None, nullptr, layer, 0, priority, key}));
}

void AnimationBlender::FadeInQueue(std::string_view name, int layer, float time, int priority,
                                   int key) {
  Enqueue(MakeRequest(name, {AniFadeType::FadeIn, nullptr, layer, time, priority, key}));
}

void AnimationBlender::Enqueue(const std::optional<AnimationData>& request) {
  // An equal priority is still queued, and without a playing leader any priority is.
  if (request && !(PlayingLeader() && request->priority < currentData->priority)) {
    mAniQueue.push_back(*request);
  }
}

void AnimationBlender::_PlayAnimation(const AnimationData& data, float normalizedTime) {
  currentData = data;
  fadeTime = data.fadeTime;
  // The share of the fade that is left, counted down from 1.
  normalFadeTime = 1;
  fadeType = data.fadeType;
  AnimationLayer& layer = At(*mLayerList, data.layer);
  // For a fade, the current clip moves to `_last` and stays enabled so that it can fade out; only
  // the clip it pushes from there is disabled. Without a fade the current clip is cut off at once.
  if (fadeType != AniFadeType::None || !layer._cur) {
    Disable(std::exchange(layer._last, layer._cur));
  } else {
    Disable(layer._cur);
  }
  // This comes after the disabling, because the new clip may be one of those just switched off.
  Occupy(data, normalizedTime);
  // With no fade time the clip keeps the full weight that Occupy gave it.
  if (fadeTime > 0 && (fadeType == AniFadeType::FadeIn || fadeType == AniFadeType::FadeInOut)) {
    data.state->weight = 0;
  }
}

void AnimationBlender::_PlayLowLayerAnimation(const AnimationData& data, float normalizedTime) {
  // The lead, the fade and the queue are left alone, as they belong to the leader above.
  AnimationLayer& layer = At(*mLayerList, data.layer);
  Disable(layer._cur);
  layer._last = layer._cur;
  Occupy(data, normalizedTime);
}

void AnimationBlender::Occupy(const AnimationData& data, float normalizedTime) {
  AnimationLayer& layer = At(*mLayerList, data.layer);
  layer._cur = data.state;
  layer.data = data;
  layer.key = data.key;

  AnimationState& state = *data.state;
  state.layer = data.layer;
  state.blendMode = AnimationBlendMode::Blend;
  state.weight = 1;
  // A time that is not finite starts the clip from the beginning.
  state.SetNormalizedTime(std::isfinite(normalizedTime) ? normalizedTime : 0);
  state.enabled = true;
}

// The fade of a loop that is about to lose the lead would otherwise stay half done.
void AnimationBlender::TryStopLowLayerFade(int layer) {
  if (!currentData || currentData->layer >= layer || currentData->fadeType == AniFadeType::None ||
      !currentData->state->IsLooping()) {
    return;
  }
  // The fade variables are about to serve the new leader, so this fade is completed now: a loop at
  // weight 0.4 goes to 1 and the clip it was replacing is disabled. When both slots hold the same
  // clip, it must not be disabled.
  if (const AnimationLayer* low = LeadingLayer(); low && low->_last != low->_cur) {
    Disable(low->_last);
  }
  currentData->state->weight = 1;
}

void AnimationBlender::FadeOut(float time) {
  // Only the leader can fade out, and the queue is cleared so that nothing follows it.
  if (PlayingLeader()) {
    mAniQueue.clear();
    fadeTime = time;
    normalFadeTime = std::min(currentData->state->GetNormalizedTime(), 1.0f);
    fadeType = AniFadeType::FadeOut;
  }
}

template <class Predicate>
void AnimationBlender::FadeOutHighest(float time, Predicate matches) {
  const std::vector<AnimationLayer>& layers = GetLayerList();
  // The search runs from the top layer down, so the highest match wins.
  const auto layer = std::find_if(layers.rbegin(), layers.rend(), [&](const AnimationLayer& each) {
    return each.IsPlaying() && matches(each);
  });
  if (layer == layers.rend()) {
    return;
  }
  // There is a single set of fade variables and the leader owns it, so a lower layer is stopped
  // without a fade.
  if (layer->data->layer < currentData->layer) {
    layer->Stop();
    return;
  }
  // A fade-out that is already running is about to lose its variables, so what it would leave half
  // faded is disabled first.
  if (fadeType == AniFadeType::FadeOut) {
    if (layer->data->layer != currentData->layer) {
      Disable(currentData->state);
    }
    Disable(layer->_last);
  }
  // The matched layer takes the lead, because FadeOut works on currentData.
  currentData = layer->data;
  mAniQueue.clear();
  FadeOut(time);
}

void AnimationBlender::FadeOutByKey(float time, int key) {
  FadeOutHighest(time, [key](const AnimationLayer& layer) { return layer.key == key; });
}

void AnimationBlender::FadeOutByName(float time, std::string_view name) {
  FadeOutHighest(time, [name](const AnimationLayer& layer) { return layer.Holds(name); });
}

void AnimationBlender::Stop(int layer) {
  At(GetLayerList(), layer).Stop();
  // The queue follows the leader. If it were kept, Update could start the next clip right after
  // this stop.
  if (currentData && currentData->layer == layer) {
    mAniQueue.clear();
  }
}

template <class Predicate>
void AnimationBlender::StopLayers(Predicate matches) const {
  for (const AnimationLayer& layer : GetLayerList()) {
    if (matches(layer)) {
      layer.Stop();
    }
  }
}

void AnimationBlender::ForgetQueueOfKey(int key) {
  // Only the leader's key matters here, since the queue waits for the leader.
  if (currentData && currentData->key == key) {
    mAniQueue.clear();
  }
}

void AnimationBlender::StopByKey(int key) {
  StopLayers([key](const AnimationLayer& layer) { return layer.key == key; });
  ForgetQueueOfKey(key);
}

void AnimationBlender::StopByKeyAndName(int key, std::string_view name) {
  StopLayers([=](const AnimationLayer& layer) { return layer.key == key && layer.Holds(name); });
  ForgetQueueOfKey(key);
}

void AnimationBlender::StopByName(std::string_view name) {
  StopLayers([name](const AnimationLayer& layer) { return layer.Holds(name); });
}

bool AnimationBlender::IsPlaying(int key) const {
  const auto layer = std::ranges::find(GetLayerList(), key, &AnimationLayer::key);
  return layer != GetLayerList().end() && layer->IsPlaying();
}

bool AnimationBlender::IsPlaying(std::string_view name) const {
  return _animation && _animation->IsPlaying(name);
}

const AnimationBlender::AnimationLayer* AnimationBlender::HighestPlaying() const {
  const std::vector<AnimationLayer>& layers = GetLayerList();
  const auto layer =
      std::find_if(layers.rbegin(), layers.rend(), std::mem_fn(&AnimationLayer::IsPlaying));
  return layer == layers.rend() ? nullptr : &*layer;
}

int AnimationBlender::GetPlayingAnimationKey() const {
  const AnimationLayer* layer = HighestPlaying();
  // With nothing playing the result is 0, the same as for a clip that was given key 0.
  return layer ? layer->key : 0;
}

std::optional<std::string> AnimationBlender::GetAnimationNameByKey(int key) const {
  for (const AnimationLayer& layer : GetLayerList()) {
    if (layer.key == key && layer.IsPlaying()) {
      return layer._cur->GetName();
    }
  }
  return std::nullopt;
}

std::optional<std::string> AnimationBlender::GetPlayingAnimationName() const {
  const AnimationLayer* layer = HighestPlaying();
  return layer ? std::optional(layer->_cur->GetName()) : std::nullopt;
}

float AnimationBlender::GetPlayingAnimationLength() const {
  const AnimationLayer* layer = HighestPlaying();
  return layer ? layer->_cur->GetLength() : LENGTH_WHEN_IDLE;
}

float AnimationBlender::GetAnimationTime(std::string_view name) const {
  const StatePtr state = FindState(name);
  // The result is the clip's whole length, not its current position; an unknown name gives 0.
  return state ? state->GetLength() : 0;
}

void AnimationBlender::SetAnimationSpeed(std::string_view name, float speed) {
  if (const StatePtr state = FindState(name)) {
    state->speed = speed;
  }
}

void AnimationBlender::Update() {
  const float dt = Time::DeltaTime();
  // Only a clip that plays once hands over to the queue; behind a loop the requests wait.
  if (!mAniQueue.empty() && currentData && currentData->state->PlaysOnce()) {
    const AnimationState& leading = *currentData->state;
    // The next clip starts in the frame in which the leader would run out, so no gap shows. With
    // length 1, time 0.98 and a step of 0.03 the sum is 1.01, and it starts now.
    if (!leading.enabled || leading.time + dt >= leading.GetLength()) {
      _PlayAnimation(mAniQueue.front(), 0);
      // The entry is erased only after the call, which reads it by reference.
      mAniQueue.erase(mAniQueue.begin());
    }
  }
  UpdateFade(dt);
}

void AnimationBlender::UpdateFade(float t) {
  // A step that is not finite would spoil the weights for good, so it counts as 0.
  const float dt = std::isfinite(t) ? t : 0;
  if ((fadeType == AniFadeType::FadeOut && UpdateFadeOut(dt)) ||
      (fadeType == AniFadeType::FadeIn && UpdateFadeIn(dt))) {
    fadeType = AniFadeType::None;
  }
}

// Null once `InitMaxLayer` has taken the layer away or emptied it.
AnimationBlender::AnimationLayer* AnimationBlender::LeadingLayer() {
  const int index = currentData->layer;
  return InRange(*mLayerList, index) && (*mLayerList)[index]._cur ? &(*mLayerList)[index] : nullptr;
}

bool AnimationBlender::UpdateFadeIn(float dt) {
  const AnimationLayer* layer = LeadingLayer();
  AnimationState& incoming = layer ? *layer->_cur : *currentData->state;
  AnimationState* outgoing = layer ? Outgoing(*layer) : nullptr;
  if (layer && IsFading()) {
    // With a fade time of 0.5 and a step of 0.1, the share left goes from 1 to 0.8. The incoming
    // clip then has weight 0.2, and an outgoing one that began at 1 has 0.8.
    normalFadeTime -= dt / fadeTime;
    incoming.weight = 1 - normalFadeTime;
    if (outgoing && outgoing->enabled) {
      outgoing->weight -= dt / fadeTime;
    }
    return false;
  }
  // The fade is over or its layer is gone: the replaced clip is switched off, the new one gets
  // full weight, and true tells UpdateFade to clear the type.
  if (outgoing) {
    outgoing->enabled = false;
  }
  if (incoming.enabled && incoming.weight < 1) {
    incoming.weight = 1;
  }
  return true;
}

bool AnimationBlender::UpdateFadeOut(float dt) {
  const AnimationLayer* layer = LeadingLayer();
  if (layer && IsFading()) {
    normalFadeTime -= dt / fadeTime;
    layer->_cur->weight = normalFadeTime;
    return false;
  }
  // Stopping the layer also ends a clip still fading in `_last`. Without the layer only the state
  // in currentData can be reached.
  if (layer) {
    layer->Stop();
  } else {
    Disable(currentData->state);
  }
  return true;
}

}  // namespace gannet
