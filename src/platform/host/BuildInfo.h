#pragma once

#include <string>

namespace gannet {

// What the installed application is called.
struct BuildInfo {
  static inline std::string version = "1.0.0";
  static inline std::string identifier = "com.gannet.brinecrest";
  static inline std::string companyName = "Gannet";
  static inline std::string productName = "Brinecrest";
};

}  // namespace gannet
