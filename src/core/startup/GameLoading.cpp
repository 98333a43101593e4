/*
 * Shows a share from 0 to 1 as a bar's fill and as a percentage rounded up, skipping whichever
 * part is unset.
 */
#include "core/startup/GameLoading.h"

#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/Text.h"

namespace gannet {

void GameLoading::ShowProgress(float share) const {
  if (progress) {
    progress->SetFillAmount(share);
  }
  if (percent) {
    percent->SetText(fmt::format("{}%", CeilToInt(share * 100)));
  }
}

}  // namespace gannet
