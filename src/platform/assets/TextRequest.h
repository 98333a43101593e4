#pragma once

#include "platform/io/WebRequest.h"
#include "platform/scene/Task.h"

namespace gannet {

// A text that is read from a path or a web address in the background, for a task to await.
class TextRequest : public AsyncOperation {
public:
  // It starts at once.
  explicit TextRequest(std::string address) : mTransfer(std::move(address)) { mTransfer.Send(); }

  bool IsDone() const override { return mTransfer.IsDone(); }

  // Empty on success.
  const std::string& GetError() const { return mTransfer.Error(); }
  std::string GetText() const { return mTransfer.Text(); }

private:
  WebRequest mTransfer;
};

}  // namespace gannet
