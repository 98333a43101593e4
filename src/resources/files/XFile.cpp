/*
 * Splits a text file into lines, on top of `ReadAllText`.
 */
#include "resources/files/XFile.h"

#include "platform/base/Text.h"

namespace gannet {

std::vector<std::string> XFile::ReadAllLines(std::string_view fileName) {
  const std::string text = ReadAllText(fileName);
  // The views point into `text`, so they are copied into strings before it goes.
  const std::vector<std::string_view> lines = SplitLines(text);
  return {lines.begin(), lines.end()};
}

}  // namespace gannet
