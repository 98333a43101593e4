#pragma once

#include "platform/types/Value.h"

namespace gannet {

// Objects become maps in the order of their keys, and integers keep all 64 bits. Malformed or
// very deeply nested text is a FormatException that gives the place but quotes none of the text.
Value ParseJson(std::string_view text);

// Writes nil, booleans, numbers, texts, lists, maps and structures; anything else as its text form.
// A negative indent gives one compact line.
std::string WriteJson(const Value& value, int indent = -1);

}  // namespace gannet
