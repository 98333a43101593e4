local check = dofile(os.getenv("GANNET_TESTS") .. "/support/check.lua")
local Utility, Phone = Gannet.XPlatformUtility, Host.Phone

check.case("the device id falls back step by step and is then kept", function()
  local function fresh()
    Utility.DeviceId = ""
    return Utility.GetDeviceId()
  end
  Phone.Answer("getId", "FFFFFFFFabc")
  check.equal(fresh(), "abc")
  Phone.Fail("getAdvertisingIdInfo", "no services")
  check.equal(Utility.GetDeviceId(), "abc")
  check.equal(fresh(), "desktop-device")
  Phone.Answer("GetDeviceId", "00000000-0000-0000-0000-000000000000")
  check.equal(fresh(), Utility.GetPhoneModel())
end)

check.case("a restart goes through the launch intent, and its failure reaches the caller", function()
  Phone.Calls()
  Utility.RestartApp()
  check.equal(Phone.Calls(), { "getPackageManager()",
    "getLaunchIntentForPackage(" .. Utility.GetBundleIdentifier() .. ")", "setFlags(268468224)",
    "startActivity(Intent)", "finish()", "myPid()", "killProcess(4242)" })
  Phone.Fail("finish", "busy")
  check.raises("busy", Utility.RestartApp)
  check.equal(Utility.GetCountryCode(), "US")
  Phone.Fail("getResources", "no resources")
  check.equal(Utility.GetCountryCode(), "")
  check.logged("no resources", 1)
end)

check.case("a database copy answers later, and never leaves the assets folder", function()
  local answer
  Utility.CopyDBFile("../secret.db", "copies", function(text) answer = text end)
  check.equal(answer, nil)
  Host.Until(function() return answer end, 60)
  check.equal(answer, "false")
end)

check.case("an advert's reward comes before its close", function()
  local ads, heard = Gannet.SDKImp.rewardAdSDK, {}
  for _, name in ipairs({ "Opened", "RewardSuccess", "Closed" }) do
    ads["mOnAd" .. name .. "CallBack"] = function() heard[#heard + 1] = name end
  end
  for _, text in ipairs({ "115;", "116;true", "116;false" }) do Host.PlatformMessage(text) end
  Host.Frames(2)
  check.equal(heard, { "Opened", "RewardSuccess", "Closed", "Closed" })
  check.equal(ads:Show(), false)
  check.logged("func not exist : isReadyAd", 2)
  check.logged("RewardAd Show Fail", 1)
end)

check.case("the user is asked for the permission only while it can still be given", function()
  local Notifications, message = Gannet.MobileNotifications, nil
  function OnNativeMessage(name) message = name end
  Phone.Calls()
  Phone.SetPermission("DeniedForGood")
  Notifications.CheckPermission()
  check.equal(Phone.Calls(), {})
  Phone.SetPermission("Denied")
  Phone.Answer("requestPermission", nil)
  Notifications.CheckPermission()
  Host.Frames(5)
  check.equal({ message, Notifications.IsPermissionGranted() }, { nil, false })
  Phone.SetPermission("Allowed")
  Host.Frames(2)
  check.equal({ message, Notifications.IsPermissionGranted() }, { "NotifyPermission", true })
  check.equal(Engine.GameObject.Find("nobileNotifications"), nil)

  Phone.Calls()
  Notifications.CreateNotify(3600, "t", "c")
  local time = Phone.Calls()[1]:match("^scheduleNotification%(Brinecrest_Notify, t, c, notitylogo, 1, (%d+)%)$")
  check.near(tonumber(time), os.time() + 3600, 60)
end)

-- The game quits while the phone side's thread copies databases.
for _ = 1, 10 do
  Utility.CopyDBFile("game.db", "copies", function() end)
end
