#include "platform/io/TarReader.h"

#include <archive.h>
#include <archive_entry.h>

#include <new>

#include "platform/base/Exception.h"

namespace gannet {
namespace {

constexpr std::size_t READ_SIZE = 65536;

TarEntry::Kind KindOf(archive_entry* entry) {
  if (archive_entry_hardlink(entry)) {
    return TarEntry::Kind::Other;
  }
  switch (archive_entry_filetype(entry)) {
    case AE_IFREG:
      return TarEntry::Kind::File;
    case AE_IFDIR:
      return TarEntry::Kind::Directory;
    default:
      return TarEntry::Kind::Other;
  }
}

}  // namespace

void TarReader::Closer::operator()(archive* handle) const {
  archive_read_free(handle);
}

TarReader::TarReader(InputStream& source)
    : mSource(source), mBlock(READ_SIZE), mArchive(archive_read_new()) {
  if (!mArchive) {
    throw std::bad_alloc();
  }
  archive_read_support_format_tar(mArchive.get());
  const auto supply = [](archive*, void* self, const void** block) -> la_ssize_t {
    return static_cast<TarReader*>(self)->Supply(block);
  };
  if (archive_read_open(mArchive.get(), this, nullptr, supply, nullptr) != ARCHIVE_OK) {
    Fail();
  }
}

std::optional<TarEntry> TarReader::NextEntry() {
  archive_entry* entry = nullptr;
  const int status = archive_read_next_header(mArchive.get(), &entry);
  // A warning tells of a name outside the process's locale, which is passed on byte for byte.
  if (mSourceError || (status != ARCHIVE_OK && status != ARCHIVE_WARN && status != ARCHIVE_EOF)) {
    Fail();
  }
  if (status == ARCHIVE_EOF) {
    mSource.SkipToEnd(mBlock);
    return std::nullopt;
  }
  const char* name = archive_entry_pathname(entry);
  return TarEntry{name ? name : "", KindOf(entry)};
}

std::size_t TarReader::Read(std::span<char> buffer) {
  const la_ssize_t count = archive_read_data(mArchive.get(), buffer.data(), buffer.size());
  if (count < 0) {
    Fail();
  }
  return static_cast<std::size_t>(count);
}

// An exception must not pass through the library's frames, so it is kept for `Fail`.
long TarReader::Supply(const void** block) noexcept {
  try {
    *block = mBlock.data();
    return static_cast<long>(mSource.Read(mBlock));
  } catch (...) {
    mSourceError = std::current_exception();
    return ARCHIVE_FATAL;
  }
}

void TarReader::Fail() const {
  if (mSourceError) {
    std::rethrow_exception(mSourceError);
  }
  const char* cause = archive_error_string(mArchive.get());
  throw IOException("the tar archive is damaged: {}", cause ? cause : "bad header");
}

}  // namespace gannet
