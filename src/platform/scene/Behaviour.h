#pragma once

#include "platform/scene/Task.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

namespace gannet {

// A component that can be switched off, has hooks, and runs tasks. An exception from a hook is
// logged and the frame goes on.
class Behaviour : public Component {
public:
  bool IsEnabled() const { return mEnabled; }
  void SetEnabled(bool enabled);

  // True from just before `OnEnable` to just before `OnDisable`.
  bool IsActiveAndEnabled() const { return mRunning; }

  // Runs the task's first step at once and gives the task back. Tasks end when the object is
  // deactivated or the component destroyed, not when it is disabled. On an inactive object this
  // logs an error and gives an empty task.
  Task StartCoroutine(Task task, std::string_view name = {});
  void StopCoroutine(const Task& task) { task.Stop(); }
  void StopCoroutine(std::string_view name);
  void StopAllCoroutines();

  // Starts the task that the described method of this name gives, under that name.
  Task StartCoroutineByName(std::string_view methodName, Args arguments = {});

  // For the physics layer: the trigger hooks of every created behaviour of the object.
  static void NotifyTrigger(GameObject& object, Component& other, bool entered);

protected:
  // Once, when the object is first active, even if the component is disabled. `OnDestroy` comes
  // only to a behaviour that had it.
  virtual void Awake() {}
  virtual void OnEnable() {}

  // Once, before the first update.
  virtual void Start() {}
  virtual void OnDisable() {}

  // `other` is the other collider.
  virtual void OnTriggerEnter(Component& /*other*/) {}
  virtual void OnTriggerExit(Component& /*other*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

private:
  friend class BehaviourLists;
  friend class Frame;
  friend class TaskState;

  enum Beat { START, FIXED_UPDATE, UPDATE, LATE_UPDATE, BEAT_COUNT };

  // Override these freely. They are private because the base forms take the behaviour off the
  // frame's list, so that one without them costs nothing.
  virtual void FixedUpdate() { Ignore(FIXED_UPDATE); }
  virtual void Update() { Ignore(UPDATE); }
  virtual void LateUpdate() { Ignore(LATE_UPDATE); }

  void Ignore(Beat beat) { mIgnores[beat] = true; }
  void SyncActivity() override;
  void Dismantle() override;

  std::vector<Task> mTasks;
  bool mEnabled = true;
  bool mAwoken = false;
  bool mRunning = false;
  bool mIgnores[BEAT_COUNT] = {};
  bool mListed[BEAT_COUNT] = {};
};

}  // namespace gannet
