/*
 * Samples memory each update and draws the latest text.
 */
#include "core/diagnostics/XProfilerTools.h"

#include "platform/host/MemoryUsage.h"
#include "platform/render/backend/TextureMemory.h"

namespace gannet {

void XProfilerTools::Update() {
  const std::array megabytes{MemoryUsage::Now().allocated / MBSIZE,
                             TextureMemory::TotalBytes() / MBSIZE};
  // The text is rebuilt only when a whole megabyte count changes; 5.5 MB shows as 5. The initial
  // -1 values make the first update build it.
  if (std::exchange(mShown, megabytes) != megabytes) {
    statsText = fmt::format("Total Used Memory: {}MB\nTotal Texture Memory: {}MB\n", megabytes[0],
                            megabytes[1]);
  }
}

void XProfilerTools::OnGUI() {
  Gui::TextArea({10, 30, 250, 50}, statsText, {.fontSize = 24});
}

}  // namespace gannet
