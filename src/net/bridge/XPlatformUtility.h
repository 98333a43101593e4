#pragma once

#include <string>

#include "platform/base/Callback.h"

namespace gannet {

// Questions about the device and the installed application, and actions of the phone side.
// Main thread only. A failure of the phone side reaches the caller unless said otherwise.
class XPlatformUtility {
public:
  static std::string GetApplicationVersion();
  static std::string GetResourceVersion();
  static std::string GetPlatformName();
  static std::string GetBundleIdentifier();
  static std::string GetCompanyName();
  static std::string GetProductName();

  // The device's unique identifier, whatever the name says.
  static std::string GetPhoneModel();
  // Worked out once and kept in `DeviceId`.
  static std::string GetDeviceId();
  // These two log a failure and give the empty text.
  static std::string GetGoogleAndroidAdvertisingId();
  static std::string GetCountryCode();
  // The first address of the name; the empty name stands for this device.
  static std::string GetHostAddresses(const std::string& address);

  static void InstallApp(const std::string& fileName);
  static void Restart(bool t);
  static void RestartApp();
  static void CopyDBFile(const std::string& fileName, const std::string& basePath,
                         Callback<void(const std::string&)> call);
  // Logs a failure.
  static void IgnoreBatteryOptimization();
  static void SetResolution(int w, int h, bool fullScreen);

  // Scripts call these, but this build has nothing behind them.
  static void Init() {}
  static void GoComment() {}
  static void GetReferrerClient() {}
  static std::string GetAndroidID() { return {}; }
  static std::string GetIDFV() { return {}; }

  static inline std::string DeviceId;
};

}  // namespace gannet
