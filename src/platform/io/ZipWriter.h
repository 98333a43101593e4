#pragma once

#include <string>
#include <vector>

namespace gannet {

// Builds a zip archive in memory. The same entries in the same order give the same bytes, whatever
// the clock and the time zone say.
class ZipWriter {
public:
  enum class Method { Store, Deflate };

  void Add(std::string name, std::string bytes, Method method = Method::Deflate);
  // The archive's bytes. Throws when a name was added twice.
  std::string Finish() const;

private:
  struct Item {
    std::string name;
    std::string bytes;
    Method method;
  };

  std::vector<Item> mItems;
};

}  // namespace gannet
