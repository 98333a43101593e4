/*
 * Describes input, application and screen to the type registry under Engine names, and hooks input
 * into the frame. The two entry points do separate jobs: RegisterHostTypes only fills the registry
 * it is given, while InstallHost adds the frame step that makes queued input current. Each enum is
 * described before the type that uses it.
 */
#include "platform/host/Types.h"

#include "platform/host/Application.h"
#include "platform/host/Input.h"
#include "platform/host/Screen.h"
#include "platform/scene/Frame.h"
#include "platform/types/TypeRegistry.h"

namespace gannet {
namespace {

void DescribeInput(TypeRegistry& types) {
  types.Enum<TouchPhase>("Engine.TouchPhase", {{"Began", TouchPhase::Began},
                                               {"Moved", TouchPhase::Moved},
                                               {"Stationary", TouchPhase::Stationary},
                                               {"Ended", TouchPhase::Ended},
                                               {"Canceled", TouchPhase::Canceled}});
  types.Struct<Touch>("Engine.Touch")
      .Field("fingerId", &Touch::fingerId, Lua)
      .Field("position", &Touch::position, Lua)
      .Field("deltaPosition", &Touch::deltaPosition, Lua)
      .Field("phase", &Touch::phase, Lua);
  // The field is passed by address, so it stands for the C++ variable itself, while the properties
  // are passed as getter functions. Queueing, BeginFrame, scrolling and key events are not
  // registered here.
  types.Statics("Engine.Input")
      .StaticField("multiTouchEnabled", &Input::multiTouchEnabled)
      .StaticProperty("mousePosition", &Input::MousePosition)
      .StaticProperty("touchCount", &Input::TouchCount)
      .Static("GetTouch", &Input::GetTouch)
      .Static("GetMouseButton", &Input::GetMouseButton)
      .Static("GetMouseButtonDown", &Input::GetMouseButtonDown)
      .Static("GetMouseButtonUp", &Input::GetMouseButtonUp)
      .Static("GetKey", &Input::GetKey)
      .Static("GetKeyDown", &Input::GetKeyDown)
      .Static("GetKeyUp", &Input::GetKeyUp);
}

}  // namespace

void RegisterHostTypes(TypeRegistry& types) {
  DescribeInput(types);
  // The lambdas return copies of the paths, so the variables' addresses are not handed over,
  // unlike that of targetFrameRate.
  types.Statics("Engine.Application")
      .StaticProperty("dataPath", [] { return Application::dataPath; })
      .StaticProperty("streamingAssetsPath", [] { return Application::streamingAssetsPath; })
      .StaticProperty("persistentDataPath", [] { return Application::persistentDataPath; })
      .StaticField("targetFrameRate", &Application::targetFrameRate)
      .StaticProperty("isPaused", &Application::IsPaused)
      .Static("Quit", &Application::Quit);
  // All four values are named, though Screen::Orientation gives only Portrait or LandscapeLeft.
  types.Enum<ScreenOrientation>("Engine.ScreenOrientation",
                                {{"Portrait", ScreenOrientation::Portrait},
                                 {"PortraitUpsideDown", ScreenOrientation::PortraitUpsideDown},
                                 {"LandscapeLeft", ScreenOrientation::LandscapeLeft},
                                 {"LandscapeRight", ScreenOrientation::LandscapeRight}});
  types.Statics("Engine.Screen")
      .StaticProperty("width", &Screen::Width)
      .StaticProperty("height", &Screen::Height)
      .StaticProperty("orientation", &Screen::Orientation)
      .StaticProperty("safeArea", &Screen::SafeArea);
}

void InstallHost() {
  // Events queued since the last frame take effect in this call, so code that asks for this
  // frame's keys or touches has to run after it.
  Frame::AddSystem(FramePhase::Input, &Input::BeginFrame);
}

}  // namespace gannet
