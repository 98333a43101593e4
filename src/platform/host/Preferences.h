#pragma once

#include <string>
#include <string_view>

namespace gannet {

// The key-value store that outlives a run, kept in the persistent data folder. A key holds a text,
// an integer or a float; asking for another kind gives the default. Main thread only.
class Preferences {
public:
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);

  static void SetString(std::string_view key, std::string_view value);
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);

  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0);

  // Writes any changes, so that a kill leaves either the old store or the new. A failure is logged.
  // The application also calls it when it is paused and when it ends.
  static void Save();
};

}  // namespace gannet
