/*
 * Checks that stored preferences outlive the process that saved them, and that unreadable lines in
 * their file do no harm to the rest.
 */
#include <gtest/gtest.h>

#include "platform/base/Files.h"
#include "platform/host/Application.h"
#include "platform/io/Url.h"
#include "resources/web/XWebGLTools.h"
#include "support/Paths.h"

namespace gannet::test {
namespace {

TEST(Preferences, ValuesSurviveARestartAndADamagedLine) {
  const TempFolder data;
  Application::persistentDataPath = data.Path();
  // Holds a newline, a byte that is not valid UTF-8, and "%41", which a second unescaping would
  // turn into "A".
  const std::string text = "a b&c+100%41\n海\xff";
  // The earlier run is a child process.
  EXPECT_EXIT(
      {
        XWebGLTools::SetDataStr("the name", UrlEscape(text));
        XWebGLTools::SetDataInt("level", INT32_MIN);
        XWebGLTools::SetDataFloat("volume", 1.0f / 3);
        XWebGLTools::SetDataInt("gone", 1);
        XWebGLTools::DeleteData("gone");
        XWebGLTools::SaveData();
        _exit(0);
      },
      testing::ExitedWithCode(0), "");
  // The child's memory is gone, so the values below can only come from the file.
  files::Append(data / "preferences.txt", "garbage\ni broken x\n");

  EXPECT_EQ(XWebGLTools::GetDataStr("the name", ""), text);
  EXPECT_EQ(XWebGLTools::GetDataInt("level", 0), INT32_MIN);
  EXPECT_EQ(XWebGLTools::GetDataFloat("volume", 0), 1.0f / 3);
  EXPECT_FALSE(XWebGLTools::HasData("gone"));
  EXPECT_EQ(XWebGLTools::GetDataInt("broken", 7), 7);
  // The name exists but holds a float, so reading it as an integer gives the default.
  EXPECT_EQ(XWebGLTools::GetDataInt("volume", 7), 7);
}

}  // namespace
}  // namespace gannet::test
