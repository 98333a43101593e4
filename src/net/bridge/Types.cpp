#include "net/Types.h"
#include "net/bridge/XPlatform.h"
#include "net/bridge/XPlatformListener.h"
#include "net/bridge/XPlatformSDK.h"
#include "net/bridge/XPlatformUtility.h"
#include "platform/types/TypeRegistry.h"

namespace gannet {

namespace {

void DescribeUtility(TypeRegistry& types) {
  using U = XPlatformUtility;
  types.Statics("Gannet.XPlatformUtility")
      .StaticField("DeviceId", &U::DeviceId)
      .Static("Init", &U::Init)
      .Static("GetApplicationVersion", &U::GetApplicationVersion)
      .Static("GetResourceVersion", &U::GetResourceVersion)
      .Static("GetPlatformName", &U::GetPlatformName)
      .Static("GetBundleIdentifier", &U::GetBundleIdentifier)
      .Static("GetCompanyName", &U::GetCompanyName)
      .Static("GetProductName", &U::GetProductName)
      .Static("GetPhoneModel", &U::GetPhoneModel)
      .Static("InstallApp", &U::InstallApp)
      .Static("GetDeviceId", &U::GetDeviceId)
      .Static("GetGoogleAndroidAdvertisingId", &U::GetGoogleAndroidAdvertisingId)
      .Static("Restart", &U::Restart)
      .Static("RestartApp", &U::RestartApp)
      .Static("CopyDBFile", &U::CopyDBFile)
      .Static("GetAndroidID", &U::GetAndroidID)
      .Static("GetIDFV", &U::GetIDFV)
      .Static("GetHostAddresses", &U::GetHostAddresses)
      .Static("GetCountryCode", &U::GetCountryCode)
      .Static("GoComment", &U::GoComment)
      .Static("GetReferrerClient", &U::GetReferrerClient)
      .Static("IgnoreBatteryOptimization", &U::IgnoreBatteryOptimization)
      .Static("SetResolution", &U::SetResolution);
}

}  // namespace

void RegisterBridgeTypes(TypeRegistry& types) {
  types.Statics("Gannet.XPlatform")
      .Static("Init", &XPlatform::Init)
      .StaticField("JaveClassName", &XPlatform::JaveClassName)
      .StaticField("JaveUtilityClassName", &XPlatform::JaveUtilityClassName)
      .StaticField("ResourceVersion", &XPlatform::ResourceVersion)
      .StaticField("useJit", &XPlatform::useJit)
      .StaticField("isWXIos", &XPlatform::isWXIos)
      .StaticField("isWXWindows", &XPlatform::isWXWindows)
      .StaticField("isWXAndroid", &XPlatform::isWXAndroid)
      .StaticField("isWXDevtools", &XPlatform::isWXDevtools)
      .StaticField("isEditorMode", &XPlatform::isEditorMode);
  types.Class<XPlatformListener, Behaviour>("Gannet.XPlatformListener")
      .Constant("LISTENER_NAME", XPlatformListener::LISTENER_NAME)
      .Static("AddListener", &XPlatformListener::AddListener)
      .Method("OnPlatformFuncReceive", &XPlatformListener::OnPlatformFuncReceive, Lua | Listener);
  types.Class<XPlatformSDK, XModule>("Gannet.XPlatformSDK")
      .New<>()
      .StaticProperty("enabled", &XPlatformSDK::IsEnabled, &XPlatformSDK::SetEnabled)
      .Method("AddFuncs", Pick<const std::string&>(&XPlatformSDK::AddFuncs))
      .Method("AddFuncs", Pick<LuaFunction, const std::string&>(&XPlatformSDK::AddFuncs))
      .Method("platformListener", &XPlatformSDK::platformListener);
  DescribeUtility(types);
}

}  // namespace gannet
