/*
 * Launches short-lived texts and animates them by their age. Create takes an entry through
 * TakeEntry, gives it colours and passes it to Launch, which sets the text, the drift and the
 * icon. Update then ages the entries in mList, places them with Apply and hands those past maxTime
 * to Delete, which parks them in mUnused for the next Create. An entry is in one of the two lists
 * at a time, and is dropped for good once its label has been destroyed.
 */
#include "ui/widgets/floating/AnimationText.h"

#include "platform/base/Random.h"
#include "platform/render/Camera.h"
#include "platform/scene/Time.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/Text.h"
#include "ui/core/nodes/PictureNodes.h"
#include "ui/widgets/floating/Follow3DTarget.h"
#include "ui/widgets/graphics/Gradient.h"

namespace gannet {

namespace {

// Floor for the scale curve, which by default starts at 0. It keeps the label's scale invertible
// for the icon in Apply.
constexpr float LEAST_SCALE = 0.001f;
constexpr float RANDOM_DRIFT_TIME = 0.25f;
constexpr float OUTWARD_DRIFT = 30;

// The value climbs from 0 to a random end within the drift time.
AnimationCurve RandomDrift(Vector2 range) {
  return AnimationCurve::EaseInOut(0, 0, RANDOM_DRIFT_TIME, Random::Range(range.x, range.y));
}

// About half of the texts are mirrored when the flip is in use.
float RandomFlip(bool used) {
  return used && Random::Range(0, 100) > 50 ? -1 : 1;
}

// An entry launched before the option was switched on has no curve yet and adds nothing.
float DriftAt(const std::optional<AnimationCurve>& curve, bool used, float time) {
  return used && curve ? curve->Evaluate(time) : 0;
}

void ShowIcon(AnimationText::Entry& entry, std::string_view sprName) {
  // The icon is made when a text first needs one and then stays with its entry for later uses.
  if (!entry.image && !sprName.empty()) {
    const Ref<GameObject> icon = Create<GameObject>();
    icon->SetLayer(entry.label->GetGameObject().GetLayer());
    icon->GetTransform().SetParent(&entry.label->GetTransform(), false);
    entry.image = icon->AddComponent<Image>();
    entry.image->raycastTarget = entry.label->raycastTarget;
  }
  // A reused entry may still show the icon of its last text.
  if (entry.image) {
    entry.image->GetGameObject().SetActive(!sprName.empty());
  }
  if (sprName.empty()) {
    return;
  }
  // Apply left the inverse of the last text's scale here.
  entry.image->GetTransform().SetLocalScale(Vector3(1));
  ImageNode::Load<ImageNode>(entry.image, sprName, [label = entry.label](Image* icon) {
    if (label && icon) {
      icon->SetNativeSize();
      // The icon's centre goes half of both widths to the left: a text of 100 and an icon of 40
      // give -70, so with centred pivots the two just touch. The label is tested because it may be
      // gone when the picture arrives.
      icon->GetTransform().SetLocalPosition(
          {-(label->PreferredWidth() + icon->PreferredWidth()) / 2, 0, 0});
    }
  });
}

}  // namespace

void AnimationText::Create(std::string_view tex, float scale, std::string_view sprName) {
  if (const EntryPtr entry = TakeEntry()) {
    // A reused text still has the colours of its last use.
    entry->label->SetColor(label->GetColor().WithAlpha(0));
    // The gradient too may hold the colours of an earlier text, so it is set back to that of the
    // template.
    if (const Ref<Gradient> authored = label->GetComponent<Gradient>();
        authored && entry->gradient) {
      entry->gradient->topColor = authored->topColor;
      entry->gradient->bottomColor = authored->bottomColor;
    }
    Launch(*entry, tex, scale, sprName);
  }
}

void AnimationText::Create(std::string_view tex, Color c1, Color c2, float scale,
                           std::string_view sprName) {
  const EntryPtr entry = TakeEntry();
  if (!entry) {
    return;
  }
  if (entry->gradient) {
    entry->gradient->topColor = ToColor32(c2);
    entry->gradient->bottomColor = ToColor32(c1);
    // The label has to rebuild its vertices for the new gradient colours to show.
    entry->label->SetVerticesDirty();
  } else {
    // Without a gradient c2 has no effect. The alpha starts at 0 and is raised by the first Apply.
    entry->label->SetColor(c1.WithAlpha(0));
  }
  Launch(*entry, tex, scale, sprName);
}

void AnimationText::Launch(Entry& entry, std::string_view tex, float scale,
                           std::string_view sprName) {
  entry.scale = scale;
  // The text is set before the icon is requested, as the icon's place depends on the label's
  // width.
  entry.label->SetText(tex);
  ChooseDrift(entry);
  ShowIcon(entry, sprName);
}

void AnimationText::ChooseDrift(Entry& entry) {
  // The outward drift takes precedence over a new random curve for x.
  if (autoCurveX) {
    DriftOutwards();
  } else if (useRandomX) {
    entry.randomCurveX = RandomDrift(xRandomRange);
  }
  if (useRandomY) {
    entry.randomCurveY = RandomDrift(yRandomRange);
  }
  entry.flipX = RandomFlip(useRandomFlipX);
  entry.flipY = RandomFlip(useRandomFlipY);
}

void AnimationText::DriftOutwards() {
  const Ref<Follow3DTarget> follower = GetComponent<Follow3DTarget>();
  if (follower && follower->target && follower->gameCamera && follower->uiCamera) {
    const float x = follower->GetCacheTransLocalPosition().x;
    // An element at x = 120 sends its texts 30 to the right within a second, one at x = -120 sends
    // them 30 to the left, and one at 0 gives no sideways drift. The curve belongs to the
    // component, so texts already in the air follow it too.
    offsetCurveX = AnimationCurve::EaseInOut(0, 0, 1, x == 0 ? 0 : Sign(x) * OUTWARD_DRIFT);
  }
}

AnimationText::EntryPtr AnimationText::TakeEntry() {
  // Lost entries go first, so that they neither count towards the limit nor get reused.
  DropLostEntries();
  if (mList.size() >= MAX_LIVE) {
    return nullptr;
  }
  // After this mUnused holds at least one entry, which the move below relies on.
  if (mUnused.empty()) {
    mUnused.push_back(MakeEntry());
  }
  const EntryPtr entry = mList.emplace_back(std::move(mUnused.back()));
  mUnused.pop_back();
  entry->time = 0;
  Transform& transform = entry->label->GetTransform();
  transform.SetLocalPosition(Vector3(0));
  // The text stays tiny until its first Apply.
  transform.SetLocalScale(Vector3(LEAST_SCALE));
  transform.SetAsLastSibling();
  transform.GetGameObject().SetActive(true);
  return entry;
}

AnimationText::EntryPtr AnimationText::MakeEntry() {
  const auto entry = std::make_shared<Entry>();
  entry->label = Instantiate(*label, &GetTransform());
  entry->label->SetName(std::to_string(counter++));
  entry->gradient = entry->label->GetComponent<Gradient>();
  return entry;
}

void AnimationText::Delete(const EntryPtr& ent) {
  // The argument may refer to an element of mList itself, which the erase would overwrite, so a
  // copy is kept.
  const EntryPtr entry = ent;
  // An entry that is not live is ignored, so deleting twice cannot put it into mUnused twice.
  if (std::erase(mList, entry) > 0 && entry->label) {
    mUnused.push_back(entry);
    entry->label->GetGameObject().SetActive(false);
  }
}

void AnimationText::Update() {
  // Walks from the back, since Delete shrinks the list on the way. The clamp keeps the index
  // valid: removing the last of 5 continues with i = 4.
  for (size_t i = mList.size(); i > 0; i = std::min(i - 1, mList.size())) {
    const EntryPtr entry = mList[i - 1];
    entry->time += Time::DeltaTime();
    if (entry->label) {
      Apply(*entry);
    }
    if (!entry->label || entry->time > maxTime) {
      Delete(entry);
    } else {
      // Undoes OnDisable, and only after Apply has placed the text for its current age.
      entry->label->SetEnabled(true);
    }
  }
}

void AnimationText::Apply(const Entry& entry) const {
  const float time = entry.time;
  const float alpha = alphaCurve.Evaluate(time);
  const float scale = entry.scale * std::max(scaleCurve.Evaluate(time), LEAST_SCALE);
  const float x = offsetCurveX.Evaluate(time) + DriftAt(entry.randomCurveX, useRandomX, time);
  const float y = offsetCurveY.Evaluate(time) + DriftAt(entry.randomCurveY, useRandomY, time);

  Transform& transform = entry.label->GetTransform();
  transform.SetLocalScale(Vector3(scale));
  // The flip mirrors the sum of both curves: 10 from the offset and -30 from the random drift give
  // -20, flipped 20.
  transform.SetLocalPosition({x * entry.flipX, y * entry.flipY, 0});
  entry.label->SetAlpha(alpha);
  if (entry.image && entry.image->GetGameObject().IsActiveSelf()) {
    // The icon is a child of the label, so the inverse cancels the label's scale: at 0.5 the icon
    // gets 2 and keeps its size.
    entry.image->GetTransform().SetLocalScale(Vector3(DivideOrZero(1, scale)));
    entry.image->SetAlpha(alpha);
  }
}

void AnimationText::OnDisable() {
  DropLostEntries();
  // The loop runs over a copy, so a change to mList while labels are being disabled cannot upset
  // it.
  for (const EntryPtr& entry : std::vector(mList)) {
    if (entry->label) {
      entry->label->SetEnabled(false);
    }
  }
}

void AnimationText::DropLostEntries() {
  const auto isLost = [](const EntryPtr& entry) { return !entry->label; };
  std::erase_if(mList, isLost);
  std::erase_if(mUnused, isLost);
}

}  // namespace gannet
