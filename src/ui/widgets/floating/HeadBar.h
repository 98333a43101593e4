#pragma once

#include "platform/scene/Behaviour.h"

namespace gannet {

class Image;
class ImageSwitcher;
class TextMesh;

// A bar over a unit in the world: names, a health fill and, for a bystander, a title. It faces the
// main camera and shrinks near it. docs/ui-effects.md lists the children that its template needs; a
// setter does nothing while its part is missing.
class HeadBar : public Behaviour {
public:
  // 0 shows "Root/monster", 1 "Root/teamer", 2 "Root/npc" and any other none. Parts that the type
  // lacks stay those of the type before.
  void SetHeadType(int headType);

  // It is the shown name, not the object's.
  void SetShownName(std::string_view name);
  void SetTitleName(std::string_view name);
  // -1 hides the state's icon.
  void SetTitleState(int state);
  void SetNameActive(bool active);
  void SetNameActiveInPvp(bool /*active*/) { SetNameActive(false); }
  void SetHp(float val);
  void SetHPHeight(float val);
  void SetHeight(float height) { GetTransform().SetLocalPosition({0, height, 0}); }

  // The distance over which it grows to its full size.
  float _scaleDistance = 5.2f;

  Ref<TextMesh> mName;
  Ref<TextMesh> mName1;
  Ref<TextMesh> mName2;
  Ref<GameObject> mNameFrame;
  std::vector<Ref<TextMesh>> mTitleNameList;
  Ref<ImageSwitcher> mStateImageSwitcher;
  Ref<Image> mTitleIcon;
  Ref<Image> mHp;

protected:
  void FaceCamera(float scaleDistance);

private:
  void LateUpdate() override { FaceCamera(_scaleDistance); }

  void TakeParts(const Transform& root, bool hasTitle);
};

// A head bar that shows its `root` for a while.
class PvpPlayerBeat : public HeadBar {
public:
  void ShowPvpPlayerBeat(float stayTimeVal);

  Ref<GameObject> root;
  float stayTime = 2;
  float m_scaleDistance = 5.2f;

private:
  void LateUpdate() override;
};

}  // namespace gannet
