/*
 * Checks how settings and scripts come together at startup, and how background jobs start,
 * complete and stop. The startup test writes Lua files, spawns an XStart component and reads the
 * resulting globals back. The job tests start work through StartJob or an XThread, then step
 * frames, because a worker's end alone doesn't run its done callback. They also cover the two ways
 * out of that path: quitting one job, and stopping them all.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "core/scripting/XLuaClient.h"
#include "core/threads/XThread.h"
#include "platform/host/Application.h"
#include "support/Runtime.h"
#include "support/Waiting.h"

namespace gannet {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(StartupTest, SettingsBecomeGlobalsBeforeMainIsReadFromTheScriptFolder) {
  const test::TempFolder data;
  data.Write("Scripts/Main.lua", "function Main() seen = require('game.ui.Seen') end");
  data.Write("Scripts/game/ui/Seen.lua",
             "return table.concat({GameLoginServerUrl, tostring(a and b), tostring(x)}, '|')");
  Application::persistentDataPath = data.Path();
  test::Runtime runtime;
  // The list is split at semicolons: a and the padded b become true, while the empty entry, the
  // keyword end, _ENV, 1st and x=1 must neither set x nor log an error. The URL's quote, backslash
  // and newline must reach Lua unchanged.
  runtime.Spawn(R"({"components": [{"type": "XStart", "PlatformServerURL": "a\"b\\c\n",
                                    "GlobalAttributes": "a;;end;_ENV;1st;x=1; b ;"}]})");
  EXPECT_EQ(XLuaClient::DoString("return seen").ToString(), "a\"b\\c\n|true|nil");
  EXPECT_THAT(runtime.TakeErrors(), testing::IsEmpty());
}

// A null work arrives here as an empty std::function, so the thread still gets an XThreadFunction
// object, only with nothing to call in it.
std::shared_ptr<XThreadData> StartJob(std::function<void(Args)> work, Action done, Args p = {}) {
  return XThread::SStartThread(std::make_shared<XThreadFunction>(std::move(work)),
                               std::make_shared<SKThreadDoneFunction>(std::move(done)), p);
}

TEST(JobTest, JobsCompleteOnceEachInStartOrderWhateverThrows) {
  test::Runtime runtime;
  runtime.StartGame();
  std::vector<std::string> log;
  // Atomic because a worker writes it while the test's thread may read it.
  std::atomic<size_t> given = 0;
  const std::shared_ptr<XThreadData> jobs[] = {
      StartJob([](Args) { throw IOException("worker trouble"); }, [&] { log.push_back("failed"); }),
      StartJob(nullptr,
               [&] {
                 log.push_back("throwing");
                 throw IOException("callback trouble");
               }),
      StartJob([&](Args p) { given = p.size(); }, [&] { log.push_back("last"); },
               ValueList{1, "a"})};
  // Every worker has ended before the first frame, so the order of the log comes from the order of
  // starting and not from which worker was faster.
  ASSERT_TRUE(test::Eventually([&] { return std::ranges::none_of(jobs, &XThreadData::IsAlive); }));
  runtime.Frames(4);
  // Two values are passed but three arrive: the work is handed one argument beyond the caller's
  // own.
  EXPECT_EQ(given, 3u);
  // Work that throws has its error logged in place of its done callback, so "failed" is missing. A
  // callback that throws doesn't keep the next job from completing.
  EXPECT_THAT(log, ElementsAre("throwing", "last"));
  EXPECT_THAT(runtime.TakeErrors(),
              ElementsAre(HasSubstr("worker trouble"), HasSubstr("callback trouble")));
}

TEST(JobTest, AJobThatIsQuitCompletesAtOnceAndItsWorkerIsAskedToStop) {
  test::Runtime runtime;
  runtime.StartGame();
  int completions = 0;
  const auto job =
      StartJob([](Args) { EXPECT_TRUE(test::Eventually(XThreadData::IsStopRequested)); },
               [&] { ++completions; });
  runtime.Frames(2);
  EXPECT_EQ(completions, 0);
  // Quit runs the done callback within the call, with no frame in between, though the work is
  // still waiting.
  job->Quit();
  EXPECT_EQ(completions, 1);
  XThreadData::StopAll();
  runtime.Frames(2);
  EXPECT_EQ(completions, 1);
  // Quitting leaves isDone false, so that flag can't tell whether a quit job's callback has run.
  EXPECT_FALSE(job->isDone);
}

TEST(JobTest, TheGameEndsWhileJobsRunAndAfterOneWasQuit) {
  std::atomic<int> stopped = 0;
  int completions = 0;
  {
    // The inner scope ends the runtime before the counts are read. Both workers must have left
    // their loops by then, the quit one included, and only the quit job's callback has run.
    test::Runtime runtime;
    runtime.StartGame();
    const auto work = [&](Args) {
      while (!XThreadData::IsStopRequested()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      ++stopped;
    };
    StartJob(work, [&] { ++completions; });
    StartJob(work, [&] { ++completions; })->Quit();
    runtime.Frames(2);
  }
  EXPECT_EQ(stopped, 2);
  EXPECT_EQ(completions, 1);
}

// A job may be given its own service among its arguments, while the service holds the job.
TEST(JobTest, AJobLetsGoOfItsArgumentsWhenItCompletesOrTheApplicationEnds) {
  test::Runtime runtime;
  runtime.StartGame();
  // Kept beyond the scope, so that the service can expire only if the job drops its arguments, not
  // because the job itself is gone.
  std::shared_ptr<XThreadData> completedJob;
  std::weak_ptr<XThread> polled;
  std::weak_ptr<XThread> neverPolled;
  {
    const auto service = std::make_shared<XThread>();
    polled = service;
    completedJob = service->StartThread(std::make_shared<XThreadFunction>(nullptr), nullptr,
                                        ValueList{service});
    ASSERT_TRUE(test::Eventually([&] { return completedJob->isDone.load(); }));
    service->OnUpdate(0, 0);
    const auto idle = std::make_shared<XThread>();
    neverPolled = idle;
    const auto wait = [](Args) { EXPECT_TRUE(test::Eventually(XThreadData::IsStopRequested)); };
    idle->StartThread(std::make_shared<XThreadFunction>(wait), nullptr, ValueList{idle, 1});
  }
  EXPECT_TRUE(polled.expired());
  // Nothing updated this service, so its job's arguments still hold it until StopAll releases
  // them.
  EXPECT_FALSE(neverPolled.expired());
  XThreadData::StopAll();
  EXPECT_TRUE(neverPolled.expired());
}

}  // namespace
}  // namespace gannet
