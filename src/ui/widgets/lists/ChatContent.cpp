/*
 * Compares the heights of view and content in each late update: a list starting at entry 0 with
 * over 10 units to spare is shifted by that gap and never springs back, while another stays
 * elastic.
 */
#include "ui/widgets/lists/ChatContent.h"

namespace gannet {

void ChatContent::LateUpdate() {
  constexpr float SMALLEST_GAP = 10;
  if (!m_ReelScrollRect) {
    return;
  }
  const float gap =
      m_ReelScrollRect->ViewRect().GetRect().height - GetRectTransform().GetRect().height;
  const bool isShort = gap > SMALLEST_GAP && m_ReelScrollRect->itemTypeStart == 0;
  m_ReelScrollRect->motion.movementType =
      isShort ? MovementType::Unrestricted : MovementType::Elastic;
  if (isShort) {
    GetRectTransform().SetAnchoredPosition({0, gap});
  }
}

}  // namespace gannet
