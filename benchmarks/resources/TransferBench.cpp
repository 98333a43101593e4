/*
 * Measures unpacking an archive against the tar command, and a download against a fixed series of
 * short sleeps. Both services report through callbacks that set a flag, and Pump keeps updating
 * the service until it sees that flag. A reported failure becomes an exception. The unpacking
 * benchmark also limits how far the memory of this process may grow.
 */
#include <sys/resource.h>

#include "Bench.h"
#include "platform/base/Files.h"
#include "resources/archives/XGzipArchiver.h"
#include "resources/downloads/XDownload.h"
#include "support/HttpPeer.h"
#include "support/Noise.h"
#include "support/Runtime.h"

namespace gannet::bench {
namespace {

using namespace std::chrono_literals;

constexpr size_t MEGABYTE = 1 << 20;

// The flag is taken by reference because a callback changes it while the loop runs; a copy would
// stay false.
void Pump(XObject& service, const bool& isOver) {
  while (!isOver) {
    std::this_thread::sleep_for(1ms);
    service.OnUpdate(0.001f, 0.001f);
  }
}

long PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives kilobytes. The figure is a peak that does not fall again, and it leaves out child
  // processes such as tar.
  return usage.ru_maxrss / 1024;
}

}  // namespace

GANNET_BENCH(unpack, 1.2) {
  const test::TempFolder folder;
  for (unsigned file = 0; file < 200; ++file) {
    folder.Write(fmt::format("in/{}/{}", file / 20, file), test::Noise(MEGABYTE, file + 1));
  }
  test::RunCommand({"tar", "czf", folder / "all.tar.gz", "-C", folder / "in", "."});
  // tar does not create the folder given with -C.
  files::CreateFolder(folder / "theirs");

  const auto ours = [&] {
    const auto archiver = std::make_shared<XGzipArchiver>();
    bool isOver = false;
    archiver->mFinishCallback = [&] { isOver = true; };
    archiver->mFailCallback = [] { throw IOException("the archive did not unpack"); };
    archiver->UnGzipAsync(folder / "all.tar.gz", folder / "ours");
    Pump(*archiver, isOver);
  };
  const auto tar = [&] {
    test::RunCommand({"tar", "xzf", folder / "all.tar.gz", "-C", folder / "theirs"});
  };
  // Taken after the test data is made, so that its memory does not count as growth.
  const long before = PeakMegabytes();
  const double ratio = TimeRatio(ours, tar, 3);
  if (PeakMegabytes() - before > 16) {
    throw InvalidOperationException("unpacking took {} MB", PeakMegabytes() - before);
  }
  return ratio;
}

GANNET_BENCH(download, 1.3) {
  constexpr size_t SIZE = 8 * MEGABYTE;
  constexpr size_t CHUNK = 16384;
  const test::TempFolder folder;
  folder.Write("big", test::Noise(SIZE));
  const test::HttpPeer server(folder.Path());

  const auto ours = [&] {
    const auto transfer = std::make_shared<XDownload>();
    bool isOver = false;
    transfer->mCompleteDelegate = [&](int code, std::string_view text) {
      isOver = code == 1 ? true : throw IOException("{}", text);
    };
    transfer->DownloadFile(server.Url() + "/big", folder / "saved", false);
    Pump(*transfer, isOver);
  };
  const auto waitsAlone = [] {
    // 8 MB in pieces of 16 KB makes 512 sleeps, so the reference takes at least 512 ms.
    for (size_t chunk = 0; chunk < SIZE / CHUNK; ++chunk) {
      std::this_thread::sleep_for(1ms);
    }
  };
  return TimeRatio(ours, waitsAlone, 3);
}

}  // namespace gannet::bench
