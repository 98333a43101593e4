/*
 * Drives a link effect by passing each call on to its start, end and line parts, and by stretching
 * the line renderers between two anchors. Play collects the renderers from the line part's scene
 * object. A link between two models is attached once, at that moment, while a link to a skill
 * object is moved on every Update. The anchors therefore have to be set before Play for the first
 * kind, and the line part before the anchors.
 */
#include "skills/effects/EffectLinkObject.h"

#include "platform/scene/Transform.h"
#include "skills/model/Cloning.h"
#include "skills/model/ForEach.h"
#include "skills/model/Model.h"
#include "skills/movers/MoveSObject.h"
#include "world/effects/XLinkLineRender.h"

namespace gannet::skills {

void EffectLinkObject::Create(std::string_view /*res*/) {
  Clear();
  ForEach(Parts(), [](Effect& part) { part.Create(part.resName); });
}

void EffectLinkObject::Clear() {
  ForEach(Parts(), [](Effect& part) { part.Clear(); });
  // The renderers were found in the line part's scene object, so they are dropped together with
  // it; the next Play collects them again.
  xLinkLineRender.clear();
}

void EffectLinkObject::Mount(Model& model) {
  ForEach(Parts(), [&](Effect& part) { part.Mount(model); });
}

void EffectLinkObject::Play() {
  ForEach(Parts(), [](Effect& part) { part.Play(); });
  const Ref<GameObject> lines =
      lineEffect && lineEffect->IsValid() ? lineEffect->GetGameObject() : nullptr;
  if (!lines) {
    return;
  }
  xLinkLineRender = lines->GetComponentsInChildren<XLinkLineRender>();
  // Every other link type, the default 0 included, is attached here and not touched by Update.
  if (linkType != LINK_TO_OBJECT) {
    AttachLines();
  }
}

void EffectLinkObject::AttachLines() {
  if (!masterTf || !targetTf) {
    return;
  }
  ForEach(xLinkLineRender, [this](XLinkLineRender& line) {
    line.lineTime = lineTime;
    line.SetParams(masterTf, targetTf);
  });
}

void EffectLinkObject::FollowObject() {
  // The link does not keep the skill object alive. Once that object is gone, the line stays where
  // the last update put it.
  const auto object = sObject.lock();
  if (!masterTf || !object) {
    return;
  }
  ForEach(xLinkLineRender, [&](XLinkLineRender& line) {
    line.SetParams(masterTf->GetPosition(), ToEngine(object->position));
  });
}

void EffectLinkObject::Stop() {
  ForEach(Parts(), [](Effect& part) { part.Stop(); });
}

void EffectLinkObject::Update(float time) {
  ForEach(Parts(), [time](Effect& part) { part.Update(time); });
  if (linkType == LINK_TO_OBJECT) {
    FollowObject();
  }
  prevTime = time > duration ? 0 : time;
}

void EffectLinkObject::CheckLife() {
  ForEach(Parts(), [](Effect& part) { part.CheckLife(); });
}

// Anchors, skill object and renderers belong to one playing and stay behind, so the copy needs its
// own SetLink call before it can draw a line.
std::shared_ptr<Effect> EffectLinkObject::Clone() const {
  const auto copy = std::make_shared<EffectLinkObject>();
  copy->startEffect = CloneOf(startEffect);
  copy->endEffect = CloneOf(endEffect);
  copy->lineEffect = CloneOf(lineEffect);
  copy->linkType = linkType;
  copy->scaled = scaled;
  copy->breakBySkill = breakBySkill;
  copy->isShootChain = isShootChain;
  copy->duration = duration;
  copy->density = density;
  copy->chainStartTime = chainStartTime;
  copy->chainEndTime = chainEndTime;
  copy->uvSpeed = uvSpeed;
  copy->lineTime = lineTime;
  return copy;
}

void EffectLinkObject::SetLinkTargetMount(const Model* masterModel, const Model* targetModel) {
  masterTf = AnchorOn(masterModel);
  targetTf = AnchorOn(targetModel);
}

void EffectLinkObject::SetLinkSObjectMount(const Model* masterModel, std::weak_ptr<MoveSObject> s) {
  masterTf = AnchorOn(masterModel);
  sObject = std::move(s);
}

// Both ends use the same bind point number. Without a line part there is no number to look up, and
// the anchor is null.
Ref<Transform> EffectLinkObject::AnchorOn(const Model* model) const {
  return model && lineEffect ? model->getObjByOrder(lineEffect->order) : nullptr;
}

}  // namespace gannet::skills
