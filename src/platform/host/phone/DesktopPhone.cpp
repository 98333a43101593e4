/*
 * Plays the phone for the rest of the program. A method call or field read on any object it hands
 * out ends in Serve, which records it and then takes the first answer it finds: a scripted one, a
 * fixed one from the tables, or an action. The direct calls, such as OpenUrl, are recorded without
 * going through Serve. Replies that a phone would give later are posted to mThread, so they reach
 * their receiver off the caller's thread. mLock guards the recorded calls, the script and the SDK
 * callback, which both threads may touch.
 */
#include "platform/host/phone/DesktopPhone.h"

#include <algorithm>
#include "platform/base/Console.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "platform/host/Application.h"
#include "platform/host/phone/PhoneMessages.h"
#include "platform/io/Digest.h"
#include "platform/io/HostLookup.h"

namespace gannet {
namespace {

// When the list is full the oldest call is dropped, so call 1025 pushes out the first.
constexpr size_t MAX_RECORDED_CALLS = 1024;
constexpr int SDK_SUCCESS = 200;
constexpr int PROCESS_ID = 4242;

using Table = std::initializer_list<std::pair<std::string_view, const char*>>;

// Maps a method or field to the type name of the object it gives. The receiver's type plays no
// part, so a chain works by names alone: getResources, getConfiguration, locale and then
// getCountry from the next table end in "US".
const Table OBJECT_ANSWERS = {{"getResources", "Resources"},
                              {"getConfiguration", "Configuration"},
                              {"locale", "Locale"},
                              {"getPackageManager", "PackageManager"},
                              {"getLaunchIntentForPackage", "Intent"},
                              {"setFlags", "Intent"},
                              {"getAdvertisingIdInfo", "AdvertisingIdInfo"},
                              {"getInstance", "SdkManager"}};

const Table TEXT_ANSWERS = {{"getCountry", "US"},
                            {"getId", "6a0c1f4e-5b7d-4e29-9c33-0d8e7f6a5b41"},
                            {"GetDeviceId", "desktop-device"}};

// Used twice: Perform takes the event to send from it, and "isSupported" answers 1 for just these
// methods. A new row changes both.
const Table SDK_EVENTS = {
    {"sdkInit", "init"},     {"sdkLogin", "login"}, {"sdkSetRoleData", "entergame"},
    {"sdkLogout", "logout"}, {"sdkExit", "exit"},   {"sdkSpecialMethod", "specialMethod"}};

// Keyed by event type, not by method. Events without a row carry "{}".
const Table SDK_DATA = {
    {"init", R"({"channelId":1,"channelApplyId":"desktop"})"},
    {"login", R"({"userId":"1001","userName":"Guest","token":"stand-in","extensionJson":"{}"})"}};

// These are recorded and give an empty value. A method that is in no table and has no branch or
// script makes Serve throw.
constexpr std::string_view SILENT_METHODS[] = {
    "restartApp",  "restartApp2", "startActivity",    "finish", "killProcess",
    "GoTapReview", "sdkLoadAd",   "sdkPostJsonEvent", "login",  "IgnoreBatteryOptimization"};

const char* LookUp(const Table& table, std::string_view key) {
  for (const auto& [name, text] : table) {
    if (name == key) {
      return text;
    }
  }
  return nullptr;
}

}  // namespace

// Has no state besides its type name. A field read is served as a call without arguments, so it is
// recorded as, say, "locale()".
class DesktopPhone::RemoteObject final : public PhoneObject {
public:
  RemoteObject(DesktopPhone& phone, std::string typeName)
      : PhoneObject(std::move(typeName)), mPhone(phone) {}

  PhoneValue GetField(std::string_view name) override { return mPhone.Serve(name, {}); }

private:
  PhoneValue Invoke(std::string_view method, const PhoneArguments& arguments) override {
    return mPhone.Serve(method, arguments);
  }

  DesktopPhone& mPhone;
};

Phone& Phone::Current() {
  return DesktopPhone::Instance();
}

DesktopPhone& DesktopPhone::Instance() {
  // Destroyed at exit, which stops its thread.
  static DesktopPhone instance;
  return instance;
}

PhoneHandle DesktopPhone::Activity() {
  return NewObject("Activity");
}

PhoneHandle DesktopPhone::Class(const std::string& fullName) {
  return NewObject(fullName);
}

std::string DesktopPhone::DeviceUniqueIdentifier() {
  // Hashing the host name gives the same identifier in each run on one machine.
  return Md5Hex("gannet:" + LocalHostName());
}

void DesktopPhone::OpenUrl(const std::string& url) {
  Record("openUrl", {url});
}

void DesktopPhone::RegisterChannel(const NotificationChannel& channel) {
  Record("registerChannel",
         {channel.id, channel.name, channel.description, static_cast<int>(channel.importance),
          channel.lights, channel.vibration});
}

void DesktopPhone::Schedule(const Notification& notification, const std::string& channelId) {
  // Rounded down to whole seconds, so 12.9 seconds after the epoch is recorded as "12".
  const auto fireTime = std::chrono::floor<std::chrono::seconds>(notification.fireTime);
  Record("scheduleNotification",
         {channelId, notification.title, notification.text, notification.largeIcon,
          notification.cancelOnTap, std::to_string(fireTime.time_since_epoch().count())});
}

void DesktopPhone::CancelAllNotifications() {
  Record("cancelAllNotifications", {});
}

void DesktopPhone::RequestPermission() {
  // Set before the post; the other way round, the thread's Allowed could be overwritten and the
  // request would stay pending.
  mPermission = NotificationPermission::RequestPending;
  // A scripted answer holds back the automatic grant, which leaves the outcome to SetPermission.
  if (!Record("requestPermission", {})) {
    mThread.Post([this] { mPermission = NotificationPermission::Allowed; });
  }
}

std::vector<std::string> DesktopPhone::TakeCalls() {
  // Copying and clearing under one lock means that a call made meanwhile is neither lost nor
  // reported twice.
  const std::lock_guard lock(mLock);
  std::vector<std::string> calls(mCalls.begin(), mCalls.end());
  mCalls.clear();
  return calls;
}

void DesktopPhone::Answer(const std::string& method, PhoneValue value) {
  const std::lock_guard lock(mLock);
  // Replaces the whole entry, so an earlier Fail for this method no longer counts; Fail does the
  // same to an answer.
  mScripted[method] = {std::move(value), std::nullopt};
}

void DesktopPhone::Fail(const std::string& method, std::string message) {
  const std::lock_guard lock(mLock);
  mScripted[method] = {{}, std::move(message)};
}

void DesktopPhone::SendSdkResult(std::string eventType, int code, std::string message,
                                 std::string data) {
  // The mutex is not recursive, so callers must not hold it. The callback runs later on the thread
  // without this lock, and may therefore call the phone again. The task keeps its own handle, so a
  // later "sdkInit" does not redirect a result already posted.
  const std::lock_guard lock(mLock);
  if (mSdkCallback) {
    mThread.Post([callback = mSdkCallback, eventType, code, message, data] {
      callback->Call("onResult", {eventType, code, message, data});
    });
  }
}

PhoneHandle DesktopPhone::NewObject(std::string typeName) {
  return std::make_shared<RemoteObject>(*this, std::move(typeName));
}

PhoneValue DesktopPhone::Serve(std::string_view method, const PhoneArguments& arguments) {
  // A script replaces the action as well as the value: after Answer("sdkLogin", ...), a login
  // sends no event.
  if (const std::optional<PhoneValue> scripted = Record(method, arguments)) {
    return *scripted;
  }
  if (const std::optional<PhoneValue> answer = AnswerQuery(method, arguments)) {
    return *answer;
  }
  if (!Perform(method, arguments)) {
    throw PhoneException("the phone side has no method '{}'", method);
  }
  return {};
}

std::optional<PhoneValue> DesktopPhone::Record(std::string_view method,
                                               const PhoneArguments& arguments) {
  std::vector<std::string> texts;
  for (const PhoneValue& argument : arguments) {
    texts.push_back(argument.Describe());
  }
  // Held to the end, because the scripted entry is read through a pointer and must be copied out
  // before another thread can replace it.
  const std::lock_guard lock(mLock);
  if (mCalls.size() == MAX_RECORDED_CALLS) {
    mCalls.pop_front();
  }
  // Recorded before a scripted failure is thrown, so failed calls show up in TakeCalls too.
  mCalls.push_back(fmt::format("{}({})", method, Join(texts, ", ")));
  // The callback is kept here, before Perform runs, because the "init" result of this same call is
  // already sent to it.
  if (method == "sdkInit") {
    mSdkCallback = At(arguments, 0).AsObject();
  }
  const ScriptedAnswer* scripted = Find(mScripted, method);
  if (scripted && scripted->failure) {
    throw PhoneException("{}", *scripted->failure);
  }
  return scripted ? std::optional(scripted->value) : std::nullopt;
}

// An empty result means that the method is not a query, and Serve goes on to Perform.
std::optional<PhoneValue> DesktopPhone::AnswerQuery(std::string_view method,
                                                    const PhoneArguments& arguments) {
  if (const char* typeName = LookUp(OBJECT_ANSWERS, method)) {
    return NewObject(typeName);
  }
  if (const char* text = LookUp(TEXT_ANSWERS, method)) {
    return text;
  }
  if (method == "isSupported") {
    return LookUp(SDK_EVENTS, At(arguments, 0).AsText()) ? 1 : 0;
  }
  if (method == "myPid") {
    return PROCESS_ID;
  }
  return std::nullopt;
}

// Gives false only for a method it does not know. Results and runnables are posted, so the call
// returns without waiting for them.
bool DesktopPhone::Perform(std::string_view method, const PhoneArguments& arguments) {
  if (const char* eventType = LookUp(SDK_EVENTS, method)) {
    const char* data = LookUp(SDK_DATA, eventType);
    SendSdkResult(eventType, SDK_SUCCESS, "ok", data ? data : "{}");
  } else if (method == "runOnUiThread") {
    mThread.Post([runnable = At(arguments, 0).AsObject()] { runnable->Call("run"); });
  } else if (method == "DBAssetToSD") {
    CopyDatabase(At(arguments, 0).AsText(), At(arguments, 1).AsText());
  } else {
    return std::ranges::count(SILENT_METHODS, method) != 0;
  }
  return true;
}

void DesktopPhone::CopyDatabase(const std::string& fileName, const std::string& basePath) {
  // The assets path is copied now, so the thread does not read Application's variable later.
  mThread.Post([fileName, basePath, assets = Application::streamingAssetsPath] {
    // One message is sent either way. A name that fails the check skips the copy, and a copy that
    // throws is logged; both report false.
    const bool copied = files::StaysInside(fileName) && LogExceptions([&] {
                          files::Copy(assets + "/" + fileName, basePath + "/" + fileName);
                        });
    SendPlatformMessage(copied ? "11001;true" : "11001;false");
  });
}

}  // namespace gannet
