/*
 * Wraps a compiled RE2 expression: the constructor compiles and checks it, Find does one search,
 * and FindAll repeats Find from the end of the last match until none is left.
 */
#include "platform/base/Pattern.h"

#include <re2/re2.h>

#include "platform/base/Exception.h"

namespace gannet {

struct Pattern::Compiled {
  explicit Compiled(std::string_view expression) : regex(expression, RE2::Quiet) {}
  RE2 regex;
};

Pattern::Pattern(std::string_view expression) : mCompiled(std::make_shared<Compiled>(expression)) {
  if (!mCompiled->regex.ok()) {
    throw FormatException("bad pattern \"{}\": {}", expression, mCompiled->regex.error());
  }
}

std::optional<Pattern::Match> Pattern::Find(std::string_view text, size_t from) const {
  const int count = mCompiled->regex.NumberOfCapturingGroups() + 1;
  std::vector<re2::StringPiece> pieces(static_cast<size_t>(count));
  // A start equal to the text's size is allowed, since an empty match can still lie there.
  if (from > text.size() ||
      !mCompiled->regex.Match(text, from, text.size(), RE2::UNANCHORED, pieces.data(), count)) {
    return std::nullopt;
  }
  Match match{static_cast<size_t>(pieces[0].data() - text.data())};
  for (const re2::StringPiece& piece : pieces) {
    match.groups.emplace_back(piece.data(), piece.size());
  }
  return match;
}

std::vector<Pattern::Match> Pattern::FindAll(std::string_view text) const {
  std::vector<Match> matches;
  size_t from = 0;
  while (std::optional<Match> match = Find(text, from)) {
    // An empty match would be found again at the same place for ever, so the search moves on by
    // one. With "a*" on "baac" the matches are at 0, 1 ("aa"), 3 and 4, and a start of 5 ends the
    // loop.
    from = match->End() + (match->groups[0].empty() ? 1 : 0);
    matches.push_back(std::move(*match));
  }
  return matches;
}

bool Pattern::MatchesWhole(std::string_view text) const {
  return RE2::FullMatch(text, mCompiled->regex);
}

}  // namespace gannet
