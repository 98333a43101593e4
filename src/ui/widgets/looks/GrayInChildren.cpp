/*
 * Switches graphics to a grey material and back, and passes the same state to the outlines of
 * texts. Init collects the graphics, texts, outlines and nested switches; SetGray makes sure of
 * that first, drives the nested switches, and calls Apply when its own state changes.
 */
#include "ui/widgets/looks/GrayInChildren.h"

#include "platform/base/Console.h"
#include "platform/render/materials/Material.h"
#include "platform/ui/text/Text.h"
#include "ui/text/effects/TextOutline.h"

namespace gannet {

namespace {

// It is shared and has a grey switch of its own, so all its users turn grey together.
constexpr std::string_view SPRITE_ANIMATION_MATERIAL = "VeskguiSpriteAnimMat";

}  // namespace

void GrayInChildren::Init() {
  // The collected flag is still unset here, so a later call tries again once a material has been
  // set.
  if (!mMat) {
    Console::LogError("没有设置灰度材质！");
    return;
  }
  if (!std::exchange(_isint, true)) {
    _graphics = GetAllComponent<Graphic>(grayInChildrenList);
    // Graphics with an outline are left out, since the outline turns them grey and a second
    // material would compete with it.
    std::erase_if(_graphics, [](const Ref<Graphic>& graphic) {
      return graphic->GetComponent<TextOutline>() != nullptr;
    });
    _texts = GetAllComponent<Text>(grayInChildrenList);
    FindOutlines();
  } else if (_txtOutlines.size() != _texts.size()) {
    // The outlines are matched to the texts by index, so a list of another length is rebuilt
    // without collecting the subtree again.
    FindOutlines();
  }
}

void GrayInChildren::FindOutlines() {
  _txtOutlines.assign(_texts.size(), nullptr);
  for (size_t i = 0; i < _texts.size(); ++i) {
    if (_texts[i]) {
      _txtOutlines[i] = _texts[i]->GetComponent<TextOutline>();
    } else {
      Console::LogError(fmt::format("Text[{}] == null", i));
    }
  }
}

void GrayInChildren::SetGray(bool gray) {
  Init();
  Drive(grayInChildrenList, &GrayInChildren::SetGray, gray);
  if (std::exchange(_gray, gray) != gray) {
    Apply(gray);
  }
}

void GrayInChildren::Apply(bool gray) const {
  // The loop runs over a copy, so a change to the list while materials are being set cannot
  // invalidate it.
  for (const Ref<Graphic>& graphic : std::vector(_graphics)) {
    if (graphic && graphic->GetMaterial().GetName() == SPRITE_ANIMATION_MATERIAL) {
      graphic->GetMaterial().SetInt("_IsGray", gray ? 1 : 0);
    } else if (graphic) {
      graphic->SetMaterial(gray ? mMat.Get() : nullptr);
    }
  }
  for (size_t i = 0; i < _texts.size(); ++i) {
    if (i >= _txtOutlines.size()) {
      Console::LogError(fmt::format(
          "error {}, {}", i, _txtOutlines.empty() ? "null" : std::to_string(_txtOutlines.size())));
    } else if (_txtOutlines[i]) {
      _txtOutlines[i]->SetGray(gray);
    }
  }
}

void GrayInChildren::OnDestroy() {
  // The sprite animation material is shared, so its switch would stay grey for its other users if
  // it were not turned back here.
  if (std::exchange(_gray, false)) {
    Apply(false);
  }
  _isint = false;
}

}  // namespace gannet
