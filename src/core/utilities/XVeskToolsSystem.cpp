/*
 * Answers small questions about the host: random numbers, memory figures, local time, text width
 * and the clipboard. Each method stands alone and keeps no state here.
 */
#include <chrono>
#include <ctime>

#include "core/utilities/XVeskTools.h"
#include "platform/base/Random.h"
#include "platform/base/Utf.h"
#include "platform/host/Clipboard.h"
#include "platform/host/MemoryUsage.h"

namespace gannet {

int XVeskTools::RandomInt(int min, int max) {
  return gannet::Random::Range(min, max);
}

float XVeskTools::RandomFloat(float min, float max) {
  return gannet::Random::Range(min, max);
}

int64_t XVeskTools::GetTotalAllocatedMemory() {
  return MemoryUsage::Now().allocated;
}

int64_t XVeskTools::GetTotalReservedMemory() {
  return MemoryUsage::Now().reserved;
}

int64_t XVeskTools::GetTotalUnusedReservedMemory() {
  return MemoryUsage::Now().Unused();
}

std::string XVeskTools::GetSystemTimeString() {
  using namespace std::chrono;
  using Ticks = duration<int64_t, std::ratio<1, 10'000'000>>;
  const auto now = system_clock::now();
  const std::time_t wholeSeconds = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&wholeSeconds, &local);
  // Counts steps of 100 nanoseconds since the start of year 1 in local time. The zone offset is
  // added by hand because the clock runs in UTC; at UTC+8 that is 28,800 seconds.
  const Ticks ticks =
      time_point_cast<Ticks>(now) - sys_days(year(1) / January / 1) + seconds(local.tm_gmtoff);
  return std::to_string(ticks.count());
}

int XVeskTools::CalcUnicodeByteCount(std::string_view str) {
  const std::u16string units = ToUtf16(str);
  // Units from 255 up count twice: a中 gives 3, and a surrogate pair gives 4.
  return static_cast<int>(std::ssize(units) +
                          std::ranges::count_if(units, [](char16_t unit) { return unit >= 255; }));
}

void XVeskTools::SetClipBoard(std::string_view text) {
  Clipboard::SetText(text);
}

}  // namespace gannet
