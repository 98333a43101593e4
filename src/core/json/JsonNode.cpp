#include "core/json/JsonNode.h"

#include "platform/base/Numbers.h"
#include "platform/base/Scalar.h"

namespace gannet {

JsonNode::JsonNode(const Value& value) {
  if (value.IsList()) {
    mKind = Kind::Array;
    for (const Value& item : value.AsList()) {
      mChildren.push_back(std::make_shared<JsonNode>(item));
    }
  } else if (value.IsMap()) {
    mKind = Kind::Object;
    for (const auto& [key, item] : value.AsMap()) {
      if (mIndexOfKey.try_emplace(key.AsText(), mChildren.size()).second) {
        mChildren.push_back(std::make_shared<JsonNode>(item));
      }
    }
  } else {
    mValue = value;
  }
}

Value JsonNode::ToValue() const {
  CheckStackDepth();
  if (mKind == Kind::Array) {
    ValueList items;
    for (const Pointer& child : mChildren) {
      items.push_back(child->ToValue());
    }
    return Value::OfList(std::move(items));
  }
  if (mKind == Kind::Object) {
    ValueMap members;
    for (const auto& [key, index] : mIndexOfKey) {
      members.emplace_back(key, mChildren[index]->ToValue());
    }
    return Value::OfMap(std::move(members));
  }
  return mValue;
}

JsonNode::Pointer JsonNode::At(int index) const {
  return InRange(mChildren, index) ? mChildren[static_cast<size_t>(index)] : nullptr;
}

JsonNode::Pointer JsonNode::Member(std::string_view key) const {
  const size_t* index = Find(mIndexOfKey, key);
  return index ? mChildren[*index] : nullptr;
}

void JsonNode::SetMember(std::string_view key, Pointer node) {
  if (mKind != Kind::Object) {
    return;
  }
  if (node->Contains(*this)) {
    throw ArgumentException("a JSON node cannot be put inside itself");
  }
  const size_t index = mIndexOfKey.try_emplace(std::string(key), mChildren.size()).first->second;
  mChildren.resize(mIndexOfKey.size());
  mChildren[index] = std::move(node);
}

void JsonNode::SetMemberValue(std::string_view key, const Value& value) {
  if (const Pointer member = Member(key); member && member->mKind == Kind::Single) {
    member->SetValue(value);
  } else {
    SetMember(key, std::make_shared<JsonNode>(value));
  }
}

void JsonNode::SetValue(const Value& value) {
  if (mKind == Kind::Single) {
    mValue = value;
  }
}

int64_t JsonNode::AsLong() const {
  if (mValue.IsInteger()) {
    return mValue.AsInteger();
  }
  return TryParseInt64(mValue.IsText() ? AsText() : "").value_or(Truncate<int64_t>(AsDouble()));
}

double JsonNode::AsDouble() const {
  return mValue.IsNumber() ? mValue.AsDouble() : TryParseDouble(AsText()).value_or(0);
}

bool JsonNode::AsBool() const {
  return TryParseBool(AsText()).value_or(AsDouble() != 0);
}

std::string JsonNode::AsText() const {
  return mValue.ToString();
}

bool JsonNode::Contains(const JsonNode& node) const {
  CheckStackDepth();
  return this == &node || std::ranges::any_of(mChildren, [&](const Pointer& child) {
           return child->Contains(node);
         });
}

}  // namespace gannet
