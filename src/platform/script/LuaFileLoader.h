#pragma once

#include <optional>

#include "platform/types/Object.h"

namespace gannet {

// Where scripts come from. Every `require` of every state asks the current loader.
class LuaFileLoader : public Bindable {
public:
  // Null until a loader has made itself current.
  static const std::shared_ptr<LuaFileLoader>& Current();
  static void SetCurrent(std::shared_ptr<LuaFileLoader> loader);
  void MakeCurrent() { SetCurrent(Share(this)); }
  // Asks the current loader; nothing without one.
  static std::optional<std::string> ReadFromCurrent(std::string_view fileName);

  // The text of the script with this module or file name.
  virtual std::optional<std::string> ReadFile(std::string_view fileName) = 0;
};

}  // namespace gannet
