#pragma once

#include "platform/base/OrderedMap.h"
#include "platform/types/Value.h"

namespace gannet {

// One node of a JSON document that can be changed in place: an object, an array or a single value.
// Nodes are shared, and one may stand in several places, but never inside itself.
class JsonNode {
public:
  using Pointer = std::shared_ptr<JsonNode>;

  // A tree of nodes from what `ParseJson` gives, and back.
  explicit JsonNode(const Value& value);
  Value ToValue() const;

  int Count() const { return static_cast<int>(mChildren.size()); }
  // Null when there is none.
  Pointer At(int index) const;
  Pointer Member(std::string_view key) const;

  // Only an object has members; on another node these do nothing.
  void SetMember(std::string_view key, Pointer node);
  void SetMemberValue(std::string_view key, const Value& value);
  // An object and an array keep what they are.
  void SetValue(const Value& value);

  // A text is read as the number or boolean that it spells, a number is true unless zero, and
  // whatever has no such reading gives zero, false or the empty text.
  int64_t AsLong() const;
  double AsDouble() const;
  bool AsBool() const;
  std::string AsText() const;

private:
  enum class Kind { Single, Array, Object };

  bool Contains(const JsonNode& node) const;

  Kind mKind = Kind::Single;
  Value mValue;
  std::vector<Pointer> mChildren;
  OrderedMap<std::string, size_t> mIndexOfKey;
};

}  // namespace gannet
