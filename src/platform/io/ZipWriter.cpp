/*
 * Collects entries in memory and turns them into one zip archive through libzip. Adding only
 * stores an item; `Finish` builds the archive anew from the stored items and leaves them
 * unchanged, so it can be called again. libzip borrows the items' bytes without copying them and
 * reads them when the archive is closed. The result is written to a memory source and read back
 * from there.
 */
#include "platform/io/ZipWriter.h"

#include <zip.h>

#include <memory>
#include <new>

#include "platform/base/Exception.h"

namespace gannet {
namespace {

// 1 January 2000, 12:00, in the format's own encoding.
constexpr zip_uint16_t FIXED_DATE = (20 << 9) | (1 << 5) | 1;
// The hour takes the top five bits, above six for minutes and five for two-second steps.
constexpr zip_uint16_t FIXED_TIME = 12 << 11;
constexpr zip_uint32_t DEFLATE_LEVEL = 6;
// The library writes nothing at all for an archive without entries.
constexpr std::string_view EMPTY_ARCHIVE("PK\5\6\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 22);

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// The source only points at `bytes`, which must outlive it.
Source SourceOver(std::string_view bytes) {
  Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
  if (!source) {
    throw std::bad_alloc();
  }
  return source;
}

void AddEntry(zip_t* archive, const std::string& name, std::string_view bytes, int method) {
  const Source data = SourceOver(bytes);
  // Without the overwrite flag libzip refuses a name that the archive already has, which ends in
  // the exception below.
  const zip_int64_t index = zip_file_add(archive, name.c_str(), data.get(), ZIP_FL_ENC_UTF_8);
  if (index < 0) {
    throw IOException("cannot add \"{}\": {}", name, zip_strerror(archive));
  }
  // A successful add takes over our reference, yet `data` will still free one when it goes out of
  // scope. The extra reference makes up for that; after a failed add there is nothing to make up
  // for.
  zip_source_keep(data.get());
  zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), method, DEFLATE_LEVEL);
  zip_file_set_dostime(archive, static_cast<zip_uint64_t>(index), FIXED_TIME, FIXED_DATE, 0);
}

std::string ContentOf(zip_source_t* source) {
  zip_stat_t status;
  if (zip_source_stat(source, &status) != 0 || zip_source_open(source) != 0) {
    throw IOException("cannot read the zip archive back");
  }
  std::string bytes(status.size, '\0');
  zip_source_read(source, bytes.data(), bytes.size());
  zip_source_close(source);
  return bytes;
}

}  // namespace

void ZipWriter::Add(std::string name, std::string bytes, Method method) {
  mItems.push_back({std::move(name), std::move(bytes), method});
}

std::string ZipWriter::Finish() const {
  if (mItems.empty()) {
    return std::string(EMPTY_ARCHIVE);
  }
  const Source output = SourceOver({});
  Archive archive(zip_open_from_source(output.get(), ZIP_TRUNCATE, nullptr), zip_discard);
  if (!archive) {
    throw std::bad_alloc();
  }
  // The archive now owns one reference and drops it on closing. This second one keeps the written
  // bytes readable afterwards.
  zip_source_keep(output.get());
  for (const Item& item : mItems) {
    AddEntry(archive.get(), item.name, item.bytes,
             item.method == Method::Store ? ZIP_CM_STORE : ZIP_CM_DEFLATE);
  }
  // A failed close leaves the archive open, so its error text can still be read and `archive` then
  // discards it.
  if (zip_close(archive.get()) != 0) {
    throw IOException("cannot write the zip archive: {}", zip_strerror(archive.get()));
  }
  archive.release();  // Closing has freed it.
  return ContentOf(output.get());
}

}  // namespace gannet
