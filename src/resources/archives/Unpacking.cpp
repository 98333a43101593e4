/*
 * Works out where an archive entry may be written, and copies streams into files chunk by chunk.
 */
#include "resources/archives/Unpacking.h"

#include <filesystem>

#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "platform/io/FileStreams.h"

namespace gannet {

std::optional<std::string> EntryTarget(std::string_view folder, std::string_view entryName) {
  // Normalised before the check, so that a climb hidden in the middle shows: "a/../../b" becomes
  // "../b". A harmless "/a/../b" under "out/" ends as "out/b".
  const std::string relative = std::filesystem::path(TrimStart(entryName, "/")).lexically_normal();
  if (!files::StaysInside(relative)) {
    return std::nullopt;
  }
  return std::string(TrimEnd(folder, "/")) + "/" + relative;
}

void WriteStreamToFile(InputStream& source, const std::string& target, std::span<char> buffer,
                       const std::function<void(size_t)>& afterChunk) {
  FileReplacer file(target);
  while (const size_t count = source.Read(buffer)) {
    file.Write({buffer.data(), count});
    afterChunk(count);
  }
  file.Commit();
}

}  // namespace gannet
