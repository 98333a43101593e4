#pragma once

#include <optional>
#include "platform/scene/Behaviour.h"
#include "world/raft/HangupInterfaces.h"

namespace gannet {

class Animation;
class FloatTreasure;

// A member of the raft's crew. The manager lists it from its creation to its destruction, and ticks
// it while it is active. It animates through the clip player on its own object.
class Actor : public Behaviour, public IHangupActor {
public:
  float GetSortValue() const final { return sortValue; }
  void SetSortValue(float value) final { sortValue = value; }
  // Raises: actors have no such number.
  int GetObjType() const final;
  Vector3 GetPosition() const final;
  void SetPosition(Vector3 position) final;
  float GetViewDistance() const final { return viewDistance; }
  float GetSqrViewDistance() const final { return sqrViewDistance; }

  bool IsActive() const final { return active; }
  // A change calls `OnActive`, which writing `active` does not.
  void SetActive(bool value);
  virtual void OnActive() {}
  void OnLateUpdate(float /*dtTime*/, float /*unscaleDtTime*/) override {}

  void PlayAnimation(std::string_view aniName);
  // Gives the clip's length, or 0 when there is no such clip.
  float CrossFadeAnimation(std::string_view aniName);
  // Only an editor previews clips.
  void PlayAnimationInEditor(Animation* /*animation*/, std::string_view /*aniName*/) {}

  bool active = true;
  float sortValue = 0;
  // These mean something to scripts only.
  int actorId = 0;
  std::string actorName;
  float viewDistance = 0;
  float sqrViewDistance = 0;

protected:
  void Awake() override;
  void OnDestroy() override;

  // Tells when the countdown has run out, and then winds it up to a random time within the range.
  static bool CountDown(float& remaining, float dtTime, Vector2 range);
  // For the optional objects that a scene gives an actor.
  static void Show(GameObject* object, bool shown);

  bool CanRunTasks() const { return GetGameObject().IsActiveInHierarchy(); }
  void ReplaceTasks(Task task);
  std::optional<float> FindClipLength(std::string_view aniName) const;
  Ref<FloatTreasure> NearestTreasure() const;
};

// Lets its children work one at a time, in turn.
class ActorPool final : public Actor {
public:
  void OnActive() override { index = -1; }
  void OnLateUpdate(float dtTime, float unscaleDtTime) override;

  std::vector<Ref<Actor>> actors;
  Vector2 intervalRandom{5, 15};  // the least and the most seconds of a turn

private:
  float interval = 0;
  int index = -1;
};

}  // namespace gannet
