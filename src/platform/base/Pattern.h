#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace gannet {

// A regular expression over UTF-8 that matches in linear time, so it is safe on text that players
// type. It has no look-around and no back references. Keep one in a static.
class Pattern {
public:
  // Views into the searched text; group 0 is the whole match, and an unused group is empty.
  struct Match {
    size_t position = 0;
    std::vector<std::string_view> groups;

    size_t End() const { return position + groups[0].size(); }
  };

  // Raises a FormatException for a bad expression.
  explicit Pattern(std::string_view expression);

  std::optional<Match> Find(std::string_view text, size_t from = 0) const;
  std::vector<Match> FindAll(std::string_view text) const;
  bool MatchesWhole(std::string_view text) const;

private:
  struct Compiled;
  std::shared_ptr<const Compiled> mCompiled;
};

}  // namespace gannet
