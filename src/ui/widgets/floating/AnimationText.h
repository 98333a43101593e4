#pragma once

#include <optional>

#include "platform/anim/AnimationCurve.h"
#include "platform/base/Color.h"
#include "platform/scene/Behaviour.h"

namespace gannet {

class Gradient;
class Image;
class Text;

// Floating texts, such as damage numbers, that move, fade and scale along curves of their age. Each
// is a copy of the hidden `label`, kept under this object and used again.
class AnimationText : public Behaviour {
public:
  static constexpr size_t MAX_LIVE = 20;

  struct Entry {
    float time = 0;
    Ref<Text> label;
    Ref<Image> image;
    Ref<Gradient> gradient;
    std::optional<AnimationCurve> randomCurveX;
    std::optional<AnimationCurve> randomCurveY;
    float flipX = 1;
    float flipY = 1;
    float scale = 1;
  };
  using EntryPtr = std::shared_ptr<Entry>;

  // A request beyond `MAX_LIVE` is dropped. The sprite, unless its name is empty, stands to the
  // left of the text. With a `Gradient` on the label, `c1` is the bottom and `c2` the top.
  void Create(std::string_view tex, float scale, std::string_view sprName);
  void Create(std::string_view tex, Color c, float scale, std::string_view sprName) {
    Create(tex, c, Color::WHITE, scale, sprName);
  }
  void Create(std::string_view tex, Color c1, Color c2, float scale, std::string_view sprName);
  void Create(std::string_view tex, float scale) { Create(tex, Color::WHITE, scale, {}); }

  void Delete(const EntryPtr& ent);
  void UpdateEditor() { Update(); }

  AnimationCurve offsetCurveX = AnimationCurve::EaseInOut(0, 0, 3, 40);
  AnimationCurve offsetCurveY = AnimationCurve::EaseInOut(0, 0, 3, 40);
  AnimationCurve alphaCurve = AnimationCurve::EaseInOut(0, 1, 3, 0);
  AnimationCurve scaleCurve = AnimationCurve::EaseInOut(0, 0, 0.25f, 1);
  Ref<Text> label;
  float maxTime = 1;

  // A range is (least, most).
  bool useRandomX = false;
  bool useRandomY = false;
  Vector2 xRandomRange{-50, -10};
  Vector2 yRandomRange{50, 200};
  // A text that follows a target drifts away from the middle, in place of `offsetCurveX`.
  bool autoCurveX = false;
  bool useRandomFlipX = false;
  bool useRandomFlipY = false;

protected:
  void OnDisable() override;

private:
  void Update() override;

  EntryPtr TakeEntry();
  EntryPtr MakeEntry();
  void Launch(Entry& entry, std::string_view tex, float scale, std::string_view sprName);
  void ChooseDrift(Entry& entry);
  void DriftOutwards();
  void Apply(const Entry& entry) const;
  void DropLostEntries();

  std::vector<EntryPtr> mList;
  std::vector<EntryPtr> mUnused;
  int counter = 0;
};

}  // namespace gannet
