/*
 * Reads zip archives through libzip, from a file or from bytes held in memory. Opening an archive
 * lists its directory once, and look-ups by name or place then use that list without calling
 * libzip. Entry streams share ownership of the archive, so a stream may outlive the reader that
 * opened it, and they take the archive's mutex around their libzip calls. Reading a whole entry
 * and verifying the archive both go through such a stream, and so share its size check.
 */
#include "platform/io/ZipReader.h"

#include <fmt/format.h>
#include <zip.h>

#include <limits>
#include <mutex>
#include <unordered_map>

#include "platform/base/Exception.h"
#include "platform/io/FileStreams.h"

namespace gannet {
namespace {

constexpr std::int64_t LARGEST_WHOLE_ENTRY = 1 << 30;

}  // namespace

struct ZipReader::Archive {
  // Runs before the members are destroyed, so `bytes` still exists while libzip lets go of it. The
  // handle is null when opening failed, which zip_discard accepts.
  ~Archive() { zip_discard(handle); }

  // Takes `source`, also when it fails.
  void Open(zip_source_t* source, std::string_view description) {
    zip_error_t error;
    zip_error_init(&error);
    handle = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    // The text belongs to `error`, so it is copied before the error is released.
    const std::string cause = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!handle) {
      // libzip takes over the source only when opening succeeds; after a failure it is still ours
      // to free.
      zip_source_free(source);
      throw IOException("cannot open {}: {}", description, cause);
    }
    ListEntries();
  }

  void ListEntries() {
    const auto count = static_cast<std::size_t>(zip_get_num_entries(handle, 0));
    // The keys of `indexByName` point into the names stored here. Growing the vector would move
    // the strings, and short ones keep their characters inside the object, so the room is reserved
    // up front.
    entries.reserve(count);
    for (std::size_t index = 0; index < count; ++index) {
      zip_stat_t status;
      if (zip_stat_index(handle, index, 0, &status) != 0 ||
          status.size > std::numeric_limits<std::int64_t>::max()) {
        throw IOException("the directory of the zip archive is damaged");
      }
      const std::string_view name = status.name;
      // Zip marks a folder by a slash at the end of its name: "maps/" is no file, "maps/a.txt" is
      // one.
      entries.push_back(
          {std::string(name), static_cast<std::int64_t>(status.size), index, !name.ends_with('/')});
      // `emplace` leaves an existing key alone, so of several entries with one name the first is
      // found.
      indexByName.emplace(entries.back().name, index);
    }
  }

  // Used only by an archive opened from memory. libzip reads from it in place, so it must stay
  // unchanged while `handle` is open.
  std::string bytes;
  std::vector<ZipEntry> entries;
  std::unordered_map<std::string_view, std::size_t> indexByName;
  // The library allows one call at a time on an archive and its open entries.
  std::mutex mutex;
  zip_t* handle = nullptr;
};

class ZipReader::EntryStream final : public InputStream {
public:
  EntryStream(std::shared_ptr<Archive> archive, const ZipEntry& entry)
      : mArchive(std::move(archive)), mEntry(entry), mRemaining(entry.size) {
    const std::lock_guard lock(mArchive->mutex);
    mFile = zip_fopen_index(mArchive->handle, entry.index, 0);
    // When this throws, the destructor does not run, so zip_fclose is not reached with a null
    // file.
    if (!mFile) {
      Fail(zip_strerror(mArchive->handle));
    }
  }

  ~EntryStream() override {
    // The members go after this body, so the mutex is unlocked before `mArchive` lets go of what
    // may be the last share of it.
    const std::lock_guard lock(mArchive->mutex);
    zip_fclose(mFile);
  }

  std::size_t Read(std::span<char> buffer) override {
    // A read of no bytes would otherwise look like an entry that ended early.
    if (buffer.empty()) {
      return 0;
    }
    const std::lock_guard lock(mArchive->mutex);
    const zip_int64_t count = zip_fread(mFile, buffer.data(), buffer.size());
    if (count < 0) {
      Fail(zip_file_strerror(mFile));
    }
    // With 4 bytes still due, a count of 5 means too much data and a count of 0 too little. A
    // count of 0 with nothing due is the normal end.
    if (count > mRemaining || (count == 0 && mRemaining > 0)) {
      Fail("its size differs from the stated one");
    }
    mRemaining -= count;
    return static_cast<std::size_t>(count);
  }

private:
  [[noreturn]] void Fail(std::string_view cause) const {
    throw IOException("cannot read the zip entry \"{}\": {}", mEntry.name, cause);
  }

  std::shared_ptr<Archive> mArchive;
  // Refers into the archive's list, which `mArchive` keeps alive.
  const ZipEntry& mEntry;
  std::int64_t mRemaining;
  zip_file_t* mFile = nullptr;
};

ZipReader ZipReader::FromFile(const std::string& path, const std::string& password) {
  // The library would take an empty file for an empty archive, and wait for ever on a pipe.
  if (FileReader(path).Size() == 0) {
    throw IOException("cannot open \"{}\": the file is empty", path);
  }
  auto archive = std::make_shared<Archive>();
  // Offset 0 and length -1 take the file from its start to its end.
  archive->Open(zip_source_file_create(path.c_str(), 0, -1, nullptr), fmt::format("\"{}\"", path));
  if (!password.empty()) {
    zip_set_default_password(archive->handle, password.c_str());
  }
  return ZipReader(std::move(archive));
}

ZipReader ZipReader::FromBytes(std::string bytes) {
  if (bytes.empty()) {
    throw IOException("cannot open the zip archive: it is empty");
  }
  auto archive = std::make_shared<Archive>();
  // Moved to its final place first, because the source made next keeps a pointer to the
  // characters.
  archive->bytes = std::move(bytes);
  archive->Open(zip_source_buffer_create(archive->bytes.data(), archive->bytes.size(), 0, nullptr),
                "the zip archive");
  return ZipReader(std::move(archive));
}

const std::vector<ZipEntry>& ZipReader::Entries() const {
  return mArchive->entries;
}

// The pointer leads into the archive's list and stays valid while a reader or a stream shares the
// archive.
const ZipEntry* ZipReader::Find(const std::string& name) const {
  const auto found = mArchive->indexByName.find(name);
  return found == mArchive->indexByName.end() ? nullptr : &mArchive->entries[found->second];
}

std::unique_ptr<InputStream> ZipReader::OpenEntry(std::size_t index) const {
  // `at` throws std::out_of_range for an index past the list.
  return std::make_unique<EntryStream>(mArchive, Entries().at(index));
}

std::string ZipReader::ReadEntry(std::size_t index) const {
  const ZipEntry& entry = Entries().at(index);
  if (entry.size > LARGEST_WHOLE_ENTRY) {
    throw IOException("the zip entry \"{}\" is too large", entry.name);
  }
  EntryStream stream(mArchive, entry);
  // The spare byte leaves room for the read that reaches the end, where the CRC is checked.
  std::string bytes(static_cast<std::size_t>(entry.size) + 1, '\0');
  std::size_t filled = 0;
  // A 5-byte entry has a 6-byte buffer: once 5 bytes are in, the next read still has room for one,
  // reaches the end and returns 0. Without that room the span would be empty and `Read` would
  // return before asking libzip.
  while (const std::size_t count = stream.Read(std::span(bytes).subspan(filled))) {
    filled += count;
  }
  bytes.resize(filled);
  return bytes;
}

void ZipReader::Verify() const {
  std::vector<char> buffer(65536);
  for (const ZipEntry& entry : Entries()) {
    // The stream is a temporary, closed before the next entry is opened.
    EntryStream(mArchive, entry).SkipToEnd(buffer);
  }
}

}  // namespace gannet
