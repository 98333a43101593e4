/*
 * Sets up a skill with a caster and a target, and replaces their visuals with recorders. Calls on
 * RecordingModel and RecordingEffect end up as short lines in the shared journal, which a test
 * takes and compares. Tests derive from Stage, add keyframes with AddKey and move time with
 * StepTo. When a test ends, Stage empties the update lists and fails if an error was reported that
 * the test did not take.
 */
#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/base/Console.h"
#include "platform/scene/Transform.h"
#include "skills/effects/Effect.h"
#include "skills/model/Player.h"
#include "skills/model/Skill.h"
#include "skills/timeline/SkillAction.h"
#include "support/Runtime.h"

// A host for skill previews whose visuals only write down what they are told.

namespace gannet::skills {

using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

// One list for the whole program, so lines from different recorders keep their order. Lines stay
// until TakeJournal is called.
inline Lines journal;

inline Lines TakeJournal() {
  // Returns the lines and leaves the list empty, so the next check sees only what came after this
  // one.
  return std::exchange(journal, {});
}

inline void PrintTo(const Vector3& vector, std::ostream* out) {
  *out << vector.ToString("F4");
}

MATCHER_P3(IsAt, x, y, z, "") {
  // Compares by distance, so rounding below a thousandth of a unit passes.
  return Vector3::Distance(arg, Vector3(x, y, z)) < 1e-3f;
}

template <class T, class... A>
std::shared_ptr<T> New(A&&... arguments) {
  return std::make_shared<T>(std::forward<A>(arguments)...);
}

class RecordingModel : public Model {
public:
  void Create(std::string_view res) override { journal.push_back(fmt::format("create {}", res)); }
  void Clear() override { journal.push_back("clear model"); }
  void PlayAnimation(std::string_view name, int layer, float crossTime) override {
    journal.push_back(fmt::format("play {} {} {}", name, layer, crossTime));
  }
  void StopAnimation(std::string_view name) override {
    journal.push_back(fmt::format("stop {}", name));
  }
  void FadeOutAnimation(float crossTime) override {
    journal.push_back(fmt::format("fade {}", crossTime));
  }
  Vector3 GetPosition() const override { return position; }
  void SetPosition(Vector3 v) override { position = v; }
  Vector3 GetSubPosition(std::string_view path) const override {
    // Gives the head its own place, one unit up. Other names give the model's position.
    return position + (path == "head" ? Vector3::up : Vector3::zero);
  }
  Ref<GameObject> GetModel() const override { return root; }
  Ref<Transform> getObjByOrder(int) const override {
    return root ? &root->GetTransform() : nullptr;
  }
  // The copy starts afresh, at the zero position and without a root.
  std::shared_ptr<Model> clone() const override { return New<RecordingModel>(); }

  Vector3 position;
  Ref<GameObject> root;
};

class RecordingEffect : public Effect {
public:
  explicit RecordingEffect(std::string name) { resName = std::move(name); }

  bool IsValid() const override { return playing; }
  void SetPosition(Vector3 pos) override { position = pos; }
  void Mount(Model& model) override { mountedOn = &model; }
  void Play() override { Switch(true, "show"); }
  void Stop() override { Switch(false, "hide"); }
  void Clear() override { Switch(false, "remove"); }
  Ref<GameObject> GetGameObject() const override { return root; }
  // Carries the name over and nothing else: a copy is not playing, is not mounted and has no root.
  std::shared_ptr<Effect> Clone() const override { return New<RecordingEffect>(resName); }

  Vector3 position;
  const Model* mountedOn = nullptr;
  Ref<GameObject> root;

private:
  void Switch(bool on, std::string_view verb) {
    // Writes a line only when the state changes. Clear after Stop is silent, and so is a second
    // Play, so the journal shows one verb for each real change.
    if (std::exchange(playing, on) != on) {
      journal.push_back(fmt::format("{} {}", verb, resName));
    }
  }

  bool playing = false;
};

// A skill whose caster stands at (1, 0, 1) and faces its target at (11, 0, 1).
class Stage : public testing::Test {
protected:
  Stage() {
    // The members below are already built when this body runs, so it only has to link them. The
    // caster also gets the target, since copying or clearing an actor follows that link.
    skill->master = caster;
    skill->target = victim;
    caster->target = victim;
    skill->actions = New<SkillAction>();
    skill->actions->SetAffectedSkill(skill);
  }

  ~Stage() override {
    // Both lists are static and outlive the test, so what they hold is dropped here, while the
    // runtime member still exists.
    SkillTools::updateListWhenPlay.clear();
    SkillTools::alwaysUpdateList.clear();
    EXPECT_THAT(runtime.TakeErrors(), IsEmpty());
  }

  static std::shared_ptr<Player> Actor(std::string name, Vector3 position, Vector3 forward) {
    const auto actor = New<Player>();
    actor->modelName = std::move(name);
    actor->model = New<RecordingModel>();
    actor->src_position = position;
    actor->src_forward = forward;
    actor->src_scale = Vector3::one;
    // Applies the source place set above, which is also where the actor returns when a preview
    // stops.
    actor->OnStop();
    return actor;
  }

  template <class Kind>
  std::shared_ptr<Kind> AddKey(float fireTime, float duration) {
    const auto key = New<Kind>();
    // Times are set before the key is added, because the timeline sorts its keys and works out its
    // length from them.
    key->fireTime = fireTime;
    key->duration = duration;
    skill->actions->AddKey(key, true);
    return key;
  }

  // Takes absolute times, which may also go backwards. RunAsHost in the preview tests passes step
  // lengths instead.
  void StepTo(std::initializer_list<float> times) {
    for (const float time : times) {
      skill->Update(time);
    }
  }

  // Declared first, so it is built before the skill and actors and destroyed after them.
  test::Runtime runtime;
  std::shared_ptr<Skill> skill = New<Skill>();
  std::shared_ptr<Player> caster = Actor("caster", {1, 0, 1}, Vector3::right);
  std::shared_ptr<Player> victim = Actor("victim", {11, 0, 1}, Vector3::back);
};

}  // namespace gannet::skills
