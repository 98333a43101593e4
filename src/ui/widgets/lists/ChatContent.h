#pragma once

#include "ui/widgets/lists/ReelScrollRect.h"

namespace gannet {

// On the content of a chat list: it keeps a chat that is shorter than the view from springing back.
class ChatContent : public UIBehaviour {
protected:
  void Awake() override { m_ReelScrollRect = GetComponentInParent<ReelScrollRect>(); }
  void LateUpdate() override;

private:
  Ref<ReelScrollRect> m_ReelScrollRect;
};

}  // namespace gannet
