#include "platform/assets/TextAsset.h"

namespace gannet {

std::string_view TextAsset::GetText() const {
  constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
  return std::string_view(mBytes).substr(
      mBytes.starts_with(BYTE_ORDER_MARK) ? BYTE_ORDER_MARK.size() : 0);
}

void TextAsset::OnDestroy() {
  // A start-up reads thousands of scripts within one frame, so the bytes cannot wait for its end.
  std::string().swap(mBytes);
}

}  // namespace gannet
