#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/io/InputStream.h"

struct archive;

namespace gannet {

struct TarEntry {
  // `Other` stands for links, devices and pipes.
  enum class Kind { File, Directory, Other };

  std::string name;
  Kind kind = Kind::File;
};

// Walks a tar archive; `Read` gives the data of the current entry. Damaged input throws. `source`
// must outlive the reader.
class TarReader final : public InputStream {
public:
  explicit TarReader(InputStream& source);

  // Nothing after the last entry. By then `source` has been read to its end, so a checksum that it
  // keeps there has been checked.
  std::optional<TarEntry> NextEntry();
  std::size_t Read(std::span<char> buffer) override;

private:
  struct Closer {
    void operator()(archive* handle) const;
  };

  long Supply(const void** block) noexcept;
  [[noreturn]] void Fail() const;

  InputStream& mSource;
  std::vector<char> mBlock;
  std::exception_ptr mSourceError;
  std::unique_ptr<archive, Closer> mArchive;
};

}  // namespace gannet
