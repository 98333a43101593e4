#pragma once

#include <cstddef>
#include <span>

namespace gannet {

// Bytes that are read once, front to back: a file, an archive entry, a response.
class InputStream {
public:
  InputStream() = default;
  InputStream(const InputStream&) = delete;
  InputStream& operator=(const InputStream&) = delete;
  virtual ~InputStream() = default;

  // Fills the front of `buffer` and returns how much; 0 means the end. Throws on damaged data.
  virtual std::size_t Read(std::span<char> buffer) = 0;

  // Reads and drops the rest, for the sake of the checks that a stream makes on its way.
  void SkipToEnd(std::span<char> scratch) {
    while (Read(scratch) > 0) {
      continue;
    }
  }
};

}  // namespace gannet
