/*
 * Brings the platform up inside the test's process and takes it down again. A console listener
 * gathers error messages from construction until after the shutdown, and TakeErrors hands them
 * over.
 */
#include "support/Runtime.h"

#include "app/EmptyPackage.h"
#include "app/Registrar.h"
#include "app/Run.h"
#include "core/XLog.h"
#include "core/scripting/LuaClient.h"
#include "platform/host/Application.h"
#include "platform/io/Json.h"
#include "platform/scene/Frame.h"

namespace gannet::test {

Runtime::Runtime()
    : mListener([this](const LogLine& line) {
        if (line.level >= LogLevel::Error) {
          mErrors.push_back(line.message);
        }
      }) {
  RegisterEverything();
  // A path that the test has set beforehand is kept, and the destructor then leaves it alone too.
  if (Application::persistentDataPath.empty()) {
    Application::persistentDataPath = mData.Path();
  }
  Console::onLine += mListener;
}

Runtime::~Runtime() {
  // Shuts down while the listener and the data folder are still in place, since both may be needed
  // until the end.
  ShutDown();
  Console::onLine -= mListener;
  if (Application::persistentDataPath == mData.Path()) {
    Application::persistentDataPath.clear();
  }
}

void Runtime::Frames(int count, float deltaTime) {
  for (int i = 0; i < count; ++i) {
    Frame::Run(deltaTime);
  }
}

Ref<GameObject> Runtime::Spawn(std::string_view json, Transform* parent,
                               const AssetResolver& resolve) {
  const Ref<GameObject> original = ReadTemplate(ParseJson(json), resolve);
  const Ref<GameObject> copy = Instantiate(*original, parent);
  // The copy carries the template's name, whatever Instantiate called it. The template object is
  // then destroyed at once, so that it does not linger beside the copy.
  copy->SetName(original->GetName());
  DestroyImmediate(original);
  return copy;
}

LuaState& Runtime::StartGame() {
  StartEmptyPackage();
  XLog::useLog = true;
  return Require(LuaClient::GetMainState());
}

std::vector<std::string> Runtime::TakeErrors() {
  // Queued lines have to reach the listener first, or their errors would turn up in a later call.
  Console::DeliverQueued();
  return std::exchange(mErrors, {});
}

}  // namespace gannet::test
