#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/io/InputStream.h"

namespace gannet {

struct ZipEntry {
  std::string name;
  std::int64_t size = 0;  // Unpacked, as the archive's directory states it.
  std::size_t index = 0;
  bool isFile = true;
};

// An open zip archive. Copies and entry streams share it and keep it open; any thread may use
// them. Every failure throws, a wrong CRC or size included.
class ZipReader {
public:
  static ZipReader FromFile(const std::string& path, const std::string& password = {});
  static ZipReader FromBytes(std::string bytes);

  // In archive order, so that an entry's `index` is its place here.
  const std::vector<ZipEntry>& Entries() const;
  // Null when there is no entry of exactly this name.
  const ZipEntry* Find(const std::string& name) const;

  std::unique_ptr<InputStream> OpenEntry(std::size_t index) const;
  // The whole entry. Refuses one of more than 1 GiB.
  std::string ReadEntry(std::size_t index) const;
  // Reads every entry through, in flat memory, to check its CRC.
  void Verify() const;

private:
  struct Archive;
  class EntryStream;

  explicit ZipReader(std::shared_ptr<Archive> archive) : mArchive(std::move(archive)) {}

  std::shared_ptr<Archive> mArchive;
};

}  // namespace gannet
