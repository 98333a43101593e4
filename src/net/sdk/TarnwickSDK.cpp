/*
 * Connects the scripts to the publisher's SDK: calls go out through `QNGameManager`, and answers
 * return as script functions invoked on the `XPlatformSDK` module. The action "InitBackground"
 * registers the result callback, so it has to run before a login can be answered. Each result is
 * queued on the module, looked up by event type in `EVENT_KINDS` and passed to its handler, if it
 * has one. The handlers and the script queries share `sState`, which holds the module, the channel
 * data and the init flag.
 */
#include "net/sdk/TarnwickSDK.h"

#include <algorithm>
#include "net/bridge/XPlatformSDK.h"
#include "net/sdk/QNGameManager.h"
#include "net/sdk/QNLogger.h"
#include "platform/base/Console.h"
#include "platform/base/Numbers.h"
#include "platform/host/phone/Phone.h"

namespace gannet {

namespace {

using QN::QNGameManager;
using QN::QNResult;

// The scripts' numbers for this SDK, as a provider and as a way to log in.
constexpr const char* PROVIDER = "6";
constexpr const char* LOGIN_TYPE = "4";

// The channel texts stay empty until a successful init or login result fills them. The role
// members hold what `updateRoleInfo` was last given.
struct State {
  std::shared_ptr<XPlatformSDK> _xPlatformSDK;
  std::string _serverName;
  std::string _roleName;
  std::string _roleLv;
  int64_t _roleId = 0;
  std::string _channelAppId;
  std::string _channelExtra;
  bool _sdkInited = false;
};

State& sState = Immortal<State>();

void _log(const ValueList& args) {
  QNLogger::Log(args);
}

// Once found it is kept for the process, so the phone side's thread may use it too.
XPlatformSDK* FindModule() {
  // A failed lookup is not remembered, so a module registered later is found by the next call.
  if (!sState._xPlatformSDK) {
    sState._xPlatformSDK = XPlatformSDK::Registered();
  }
  if (!sState._xPlatformSDK) {
    Console::LogError("TarnwicksSDK _xPlatformSDK == null!!!");
  }
  return sState._xPlatformSDK.get();
}

// Without a registered module the message is dropped, and the error logged by `FindModule` is the
// only trace of it.
void _postMessage(std::string_view funcName, ValueList objects) {
  if (XPlatformSDK* sdk = FindModule()) {
    sdk->RevokeFunc(funcName, std::move(objects));
  }
}

// The flag at the end means that init was answered, not that it succeeded: a result with a failure
// code sets it too. If parsing raises, the flag stays false and "InitBackground" can be run again.
void HandleInit(QNResult& result) {
  if (result.Succeeded()) {
    result.ParseData();
    _log({"解析origin_data成功"});
    // A channel id that is not a number becomes 0.
    TarnwickSDK::_channelId = TryParseInt(result.getStr("channelId")).value_or(0);
    _log({"解析channelApplyId成功"});
    sState._channelAppId = result.getStr("channelApplyId");
    _log({"channelId", TarnwickSDK::_channelId});
  }
  sState._sdkInited = true;
}

// The returned list holds the arguments of `OnLoginSDK` by position: outcome, user id, user name,
// login type, token and two empty texts. The token is left out of the log lines.
ValueList ReadLogin(QNResult& result) {
  result.ParseData();
  const std::string userId = result.getStr("userId");
  const std::string userName = result.getStr("userName");
  _log({"uid", userId});
  _log({"userName", userName});
  sState._channelExtra = result.getStr("extensionJson");
  _log({"extensionJson", sState._channelExtra});
  return {"success", userId, userName, LOGIN_TYPE, result.getStr("token"), "", ""};
}

void HandleLogin(QNResult& result) {
  // Starts as a failure with the same seven positions, so a failure code or an exception while
  // parsing still sends the scripts an answer.
  ValueList outcome = {"fail", "", "", LOGIN_TYPE, "", "", ""};
  try {
    if (result.Succeeded()) {
      outcome = ReadLogin(result);
    }
  } catch (const std::exception& error) {
    _log({"login Exception", Describe(error)});
  }
  _postMessage("OnLoginSDK", std::move(outcome));
}

void HandleLogout(QNResult& result) {
  _postMessage("OnLogoutSDK", {result.Succeeded() ? "success" : "fail", ""});
}

// A row without a handler only has its outcome logged. The two texts are appended to the event
// name in that log line, and rows that name none use the defaults.
struct EventKind {
  std::string_view eventType;
  void (*handle)(QNResult&) = nullptr;
  const char* success = "成功";
  const char* failure = "失败";
};

constexpr EventKind EVENT_KINDS[] = {{"init", HandleInit},
                                     {"login", HandleLogin},
                                     {"entergame"},
                                     {"logout", HandleLogout},
                                     {"exit", nullptr, "退出成功", "退出取消"},
                                     {"specialMethod"}};

// Taken by value because the handlers fill in the parsed data of their own copy. An event type
// missing from the table is logged once and otherwise ignored.
void HandleResult(QNResult result) {
  _log({"QNDemoManager&sdk result", result.eventType, result.code, result.msg});
  const auto kind = std::ranges::find(EVENT_KINDS, result.eventType, &EventKind::eventType);
  if (kind != std::end(EVENT_KINDS)) {
    _log({"QNDemoManager&" + result.eventType +
          (result.Succeeded() ? kind->success : kind->failure)});
    if (kind->handle) {
      kind->handle(result);
    }
  }
}

void _initBackground(const std::string&) {
  _log({"_initBackground"});
  // Once init has been answered the pointer is null and nothing more happens.
  if (XPlatformSDK* sdk = sState._sdkInited ? nullptr : FindModule()) {
    _log({"SDK Init"});
    // The callback arrives on a thread of the phone side, so it only queues the result, and
    // `sState` is changed later when the module runs its update actions. The plain pointer stays
    // valid because `sState` keeps a shared pointer to the module.
    QNGameManager::Init([sdk](QNResult result) {
      sdk->AddUpdateAction([result = std::move(result)] { HandleResult(result); });
    });
  }
}

// The log line tells whether the SDK was asked to exit. Its answer comes later as an "exit"
// result, which has no handler.
void _exitGame(const std::string&) {
  _log({"QNDemoManager&Exit"});
  _log({QNGameManager::Exit() == 1 ? "支持Exit方法" : "不支持Exit方法"});
}

void _goTapComment(const std::string&) {
  try {
    Phone::Current().Activity()->Call("GoTapReview");
  } catch (const std::exception& error) {
    _log({"_goTapComment error:" + Describe(error)});
  }
}

// The names scripts may pass to `CallAction`. A new action needs just a row here, and an unknown
// name is logged and then ignored.
const StringMap<void (*)(const std::string&)> _actionDic = {
    {"ExitGame", _exitGame}, {"InitBackground", _initBackground}, {"Review", _goTapComment}};

const StringMap<std::string (*)(const std::string&)> _funcStringDic = {
    {"GetChannelAppId", [](const std::string&) { return sState._channelAppId; }},
    {"GetChannelExtra", [](const std::string&) { return sState._channelExtra; }}};

const StringMap<bool (*)()> _funcBoolDic = {
    {"IsBackgroundInitFinish", [] { return sState._sdkInited; }}};

}  // namespace

// Answers the scripts at once without contacting the SDK, whose own start is the action
// "InitBackground".
void TarnwickSDK::Init() {
  _postMessage("OnInitSdk", {"true", PROVIDER});
}

// The login is handed to Android's UI thread, so it may not have started when this returns. The
// outcome reaches the scripts as `OnLoginSDK`.
void TarnwickSDK::Login() {
  _log({"SDK Login"});
  Phone::Current().Activity()->Call("runOnUiThread",
                                    {std::make_shared<PhoneRunnable>(QNGameManager::Login)});
}

void TarnwickSDK::Logout() {
  _log({"Logout"});
  if (QNGameManager::Logout() == 1) {
    _log({"支持Logout方法"});
  } else {
    _log({"不支持Logout方法"});
    // An SDK that was not asked will send no logout result, so the failure is posted here.
    // Otherwise `HandleLogout` posts the answer when the result arrives.
    _postMessage("OnLogoutSDK", {"fail", ""});
  }
}

void TarnwickSDK::updateRoleInfo(const std::string& severID, const std::string& severName,
                                 const std::string& id, const std::string& name,
                                 const std::string& level, int type) {
  _log({fmt::format("SDK updateRoleInfo {} | {} | {} | {} | {}", severID, severName, id, name,
                    level)});
  sState._serverName = severName;
  sState._roleName = name;
  sState._roleLv = level;
  // The role id is sent as a number, and one that cannot be parsed becomes 0; the server id is
  // passed on as text.
  sState._roleId = TryParseInt64(id).value_or(0);
  QNGameManager::SetRoleData({{"DATA_TYPE", type},
                              {"SERVER_ID", severID},
                              {"SERVER_NAME", sState._serverName},
                              {"ROLE_ID", sState._roleId},
                              {"ROLE_NAME", sState._roleName},
                              {"ROLE_LEVEL", sState._roleLv}});
}

void TarnwickSDK::CallAction(const std::string& funcName, int paramInt) {
  CallAction(funcName, std::to_string(paramInt));
}

void TarnwickSDK::CallAction(const std::string& funcName, const std::string& paramStr) {
  _log({"CallAction " + funcName + " " + paramStr});
  if (const auto* action = Find(_actionDic, funcName)) {
    _log({"FindAction " + funcName + " " + paramStr});
    (*action)(paramStr);
  }
}

std::string TarnwickSDK::CallFuncString(const std::string& funcName, const std::string& paramStr) {
  _log({"CallFuncString " + funcName + " " + paramStr});
  const auto* query = Find(_funcStringDic, funcName);
  if (!query) {
    return {};
  }
  _log({"FindFuncString " + funcName + " " + paramStr});
  return (*query)(paramStr);
}

// An unknown name also gives false, which a caller cannot tell from a real "no"; only the console
// error shows the difference.
bool TarnwickSDK::CallFuncBool(const std::string& funcName) {
  _log({"CallFuncBool " + funcName});
  const auto* query = Find(_funcBoolDic, funcName);
  if (!query) {
    Console::LogError("func not exist : " + funcName);
    return false;
  }
  _log({"FindFuncBool " + funcName});
  return (*query)();
}

void TarnwickSDK::LogEvent(const std::string& eventName, const EventParams&) {
  _log({"SDK LogEvent " + eventName});
}

void TarnwickSDK::Bind() {
  _log({"Bind"});
}

bool TarnwickSDK::IsVisitor() {
  _log({"SDK IsVisitor"});
  return false;
}

void TarnwickSDK::FBShare(std::string_view, std::string_view, std::string_view) {
  _log({"SDK FBShare"});
}

void TarnwickSDK::AccountCenter() {
  _log({"AccountCenter"});
}

}  // namespace gannet
