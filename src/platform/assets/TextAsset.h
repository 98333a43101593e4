#pragma once

#include "platform/types/Object.h"

namespace gannet {

// The bytes of a content file, as they are.
class TextAsset : public Asset {
public:
  explicit TextAsset(std::string bytes = {}) : mBytes(std::move(bytes)) {}

  const std::string& GetBytes() const { return mBytes; }

  // Without a byte-order mark.
  std::string_view GetText() const;

private:
  void OnDestroy() override;

  std::string mBytes;
};

}  // namespace gannet
