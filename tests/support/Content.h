#pragma once

#include "core/XLog.h"
#include "core/scripting/LuaClient.h"
#include "platform/assets/Package.h"
#include "platform/assets/Packer.h"
#include "support/Runtime.h"

namespace gannet::test {

// `Runtime::StartGame` for a content folder, which is packed into `package`.
inline LuaState& StartContent(const std::string& content, const std::string& package) {
  Packer::Pack(content, package);
  Package::Open(package);
  Package::LoadStartScene();
  XLog::useLog = true;
  return Require(LuaClient::GetMainState());
}

}  // namespace gannet::test
