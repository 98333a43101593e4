/*
 * Fills the shared folder roots from the host application, except that in editor mode the
 * persistent root is the text of a settings file.
 */
#include "resources/files/XPath.h"

#include "core/XLog.h"
#include "net/bridge/XPlatform.h"
#include "platform/base/Files.h"
#include "platform/host/Application.h"

namespace gannet {

std::string XPath::settingSavePath;
std::string XPath::persistentDataPath;
std::string XPath::streamingAssetsPath;
std::string XPath::dataPath;

void XPath::Init() {
  // A path set before the first call is kept. Otherwise a dataPath of /a/b gives
  // /a/b/../FrameworkProjectDataDir.
  if (settingSavePath.empty()) {
    settingSavePath = Application::dataPath + "/../FrameworkProjectDataDir";
  }
  if (XPlatform::isEditorMode) {
    persistentDataPath = files::ReadText(settingSavePath);
    XLog::Log("项目目录: " + persistentDataPath, XLog::LogType::Game);
  } else {
    persistentDataPath = Application::persistentDataPath;
  }
  streamingAssetsPath = Application::streamingAssetsPath;
  dataPath = Application::dataPath;
}

}  // namespace gannet
