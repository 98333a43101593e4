#pragma once

#include <string>

#include "platform/types/Object.h"

namespace gannet {
class XmlDocument;
class XmlNode;
}  // namespace gannet

namespace gannet::skills {

class Player;
class Skill;
class SkillAction;

// A span of a timeline, which owns it. `action` runs when time enters the span and `stop` when it
// leaves, in either direction, so that a preview can be scrubbed.
class SkillKeyframe : public Bindable {
public:
  // Also the first key by which a timeline is sorted.
  enum class E_Type {
    WholeAnimation,
    RandomAnimation,
    UpDownAnimation,
    CallMonster,
    CallPuppet,
    MasterMove,
    ObjectCreator,
    PlayeEffect,
    PlaySound,
    ShakeCamera,
    CameraDistance,
    DamageTemplate,
    ModelFesnel,
    Unknow
  };

  // Below, at or above 0: a missing keyframe first, then by kind, then by fire time.
  static int Sorter(const SkillKeyframe* a, const SkillKeyframe* b);

  virtual E_Type GetType() const { return E_Type::Unknow; }
  virtual std::string getDisplayName() const { return "帧"; }
  virtual std::string getShortName() const { return "帧"; }
  virtual std::string getDisplayDescription() const;

  virtual void action() {}
  virtual void stop() {}
  // Goes back before the span without a `stop`.
  virtual void clear() { lastTime = -1; }
  // Null for a kind without a copy.
  virtual std::shared_ptr<SkillKeyframe> clone() const { return nullptr; }
  // `time` counts from the fire time. The span starts after 0, not at it; one of no duration is
  // left only by going back.
  virtual void update(float time);

  // Hooks for an editor.
  virtual void load(const XmlNode& /*p*/) {}
  virtual void save(XmlDocument& /*xDoc*/, XmlNode& /*parent*/) {}
  virtual float ShowProperty() { return 0; }
  virtual void OnSceneGUI() {}
  virtual float GetAreaHeight() const { return 20; }

  std::weak_ptr<SkillAction> parent;
  std::weak_ptr<Skill> affectedSkill;
  float fireTime = 0;
  float duration = 0;
  float lastTime = -1;
  bool isActived = false;

protected:
  // Null when the skill has none; what needs the caster is then skipped.
  std::shared_ptr<Player> Caster() const;
  bool Spans(float time) const { return time >= 0 && time <= duration; }
  // "(1.250)" and the label.
  std::string Labelled(std::string_view label) const;

  template <class Kind>
  std::shared_ptr<Kind> NewWithSpan() const {
    auto copy = std::make_shared<Kind>();
    copy->fireTime = fireTime;
    copy->duration = duration;
    return copy;
  }

  template <class Kind>
  std::shared_ptr<Kind> NewInSameSkill() const {
    auto copy = NewWithSpan<Kind>();
    copy->affectedSkill = affectedSkill;
    return copy;
  }
};

// The base of the kinds that the editor shows by their name alone.
template <SkillKeyframe::E_Type KIND>
class KeyframeOf : public SkillKeyframe {
public:
  E_Type GetType() const override { return KIND; }
  std::string getDisplayDescription() const override { return {}; }
};

}  // namespace gannet::skills
