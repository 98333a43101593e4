/*
 * Answers questions about the installed application and the device, and starts phone-side actions
 * such as a restart or a database copy. Plain facts come from build constants, and the rest goes
 * through the phone side, mostly by calling the current activity by method name. The device id is
 * the one answer kept between calls: it is worked out from several sources in turn and then stored
 * in `DeviceId`.
 */
#include "net/bridge/XPlatformUtility.h"

#include "core/startup/XSystemInfo.h"
#include "net/bridge/XPlatform.h"
#include "net/bridge/XPlatformListener.h"
#include "platform/base/Console.h"
#include "platform/host/BuildInfo.h"
#include "platform/host/Screen.h"
#include "platform/host/phone/Phone.h"
#include "platform/io/HostLookup.h"

namespace gannet {

namespace {

constexpr int DATABASE_COPIED_CODE = 11001;
constexpr int NEW_AND_CLEAR_TASK_FLAGS = 268468224;
constexpr std::string_view BLANK_DEVICE_ID = "00000000-0000-0000-0000-000000000000";
constexpr std::string_view DEVICE_ID_FILLER = "FFFFFFFF";

// Looked up on each use, so no activity handle is held here between calls.
PhoneHandle Activity() {
  return Phone::Current().Activity();
}

}  // namespace

std::string XPlatformUtility::GetApplicationVersion() {
  return BuildInfo::version;
}

std::string XPlatformUtility::GetResourceVersion() {
  return XPlatform::ResourceVersion;
}

// The numeric value of the target platform is the index into the table, so the order of the names
// must match the enum: 0 gives "android", 4 gives "webgl", and a value outside the table, such as
// 5, gives "editor".
std::string XPlatformUtility::GetPlatformName() {
  static constexpr const char* NAMES[] = {"android", "ios", "win", "mac", "webgl"};
  const int platform = static_cast<int>(XSystemInfo::targetPlatform);
  return InRange(NAMES, platform) ? NAMES[platform] : "editor";
}

std::string XPlatformUtility::GetBundleIdentifier() {
  return BuildInfo::identifier;
}

std::string XPlatformUtility::GetCompanyName() {
  return BuildInfo::companyName;
}

std::string XPlatformUtility::GetProductName() {
  return BuildInfo::productName;
}

std::string XPlatformUtility::GetPhoneModel() {
  return Phone::Current().DeviceUniqueIdentifier();
}

// The advertising id is tried first, and the activity is asked only when that is empty. A blank id
// of zeros counts as none, so it goes straight to the phone's unique identifier. If a call here
// raises, `DeviceId` stays empty and the next call starts over.
std::string XPlatformUtility::GetDeviceId() {
  if (DeviceId.empty()) {
    std::string id = GetGoogleAndroidAdvertisingId();
    if (id.empty()) {
      id = Activity()->Call("GetDeviceId").AsText();
    }
    if (id.empty() || id == BLANK_DEVICE_ID) {
      id = Phone::Current().DeviceUniqueIdentifier();
    }
    // One leading filler is cut off, so "FFFFFFFF1234" is kept as "1234".
    DeviceId = id.starts_with(DEVICE_ID_FILLER) ? id.substr(DEVICE_ID_FILLER.size()) : id;
  }
  return DeviceId;
}

std::string XPlatformUtility::GetGoogleAndroidAdvertisingId() {
  try {
    const PhoneHandle client =
        Phone::Current().Class("com.google.android.gms.ads.identifier.AdvertisingIdClient");
    const PhoneValue info = client->Call("getAdvertisingIdInfo", {Activity()});
    return info.IsNull() ? "" : info.AsObject()->Call("getId").AsText();
  } catch (const std::exception& error) {
    Console::Log(error.what());
    return {};
  }
}

std::string XPlatformUtility::GetCountryCode() {
  try {
    const PhoneHandle resources = Activity()->Call("getResources").AsObject();
    const PhoneHandle configuration = resources->Call("getConfiguration").AsObject();
    return configuration->GetField("locale").AsObject()->Call("getCountry").AsText();
  } catch (const std::exception& error) {
    Console::LogError(error.what());
    return {};
  }
}

std::string XPlatformUtility::GetHostAddresses(const std::string& address) {
  return LookUpHost(address.empty() ? LocalHostName() : address).front();
}

void XPlatformUtility::InstallApp(const std::string& fileName) {
  Phone::Current().OpenUrl(fileName);
}

void XPlatformUtility::Restart(bool t) {
  Activity()->Call(t ? "restartApp2" : "restartApp");
}

// Does nothing in editor mode. The launch intent has to be started before the process is killed,
// because no code here runs after that to bring the application back.
void XPlatformUtility::RestartApp() {
  if (XPlatform::isEditorMode) {
    return;
  }
  const PhoneHandle activity = Activity();
  const PhoneHandle packages = activity->Call("getPackageManager").AsObject();
  const PhoneHandle intent =
      packages->Call("getLaunchIntentForPackage", {BuildInfo::identifier}).AsObject();
  intent->Call("setFlags", {NEW_AND_CLEAR_TASK_FLAGS});
  activity->Call("startActivity", {intent});
  activity->Call("finish");
  const PhoneHandle process = Phone::Current().Class("android.os.Process");
  process->Call("killProcess", {process->Call("myPid")});
}

// The outcome does not come back from this call. The callback is registered with the listener
// under the database code, and if the activity call raises it is not registered at all.
void XPlatformUtility::CopyDBFile(const std::string& fileName, const std::string& basePath,
                                  Callback<void(const std::string&)> call) {
  Activity()->Call("DBAssetToSD", {fileName, basePath});
  XPlatformListener::AddListener(DATABASE_COPIED_CODE, std::move(call));
}

void XPlatformUtility::IgnoreBatteryOptimization() {
  if (!XPlatform::isEditorMode) {
    LogExceptions([] { Activity()->Call("IgnoreBatteryOptimization"); });
  }
}

void XPlatformUtility::SetResolution(int w, int h, bool fullScreen) {
  Screen::Resize(w, h);
  Phone::Current().SetFullScreen(fullScreen);
}

}  // namespace gannet
