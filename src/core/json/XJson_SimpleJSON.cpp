#include "core/json/XJson_SimpleJSON.h"

#include "platform/base/Scalar.h"
#include "platform/io/Json.h"

namespace gannet {

namespace {

XJson::Pointer Wrap(const JsonNode::Pointer& node) {
  return node ? std::make_shared<XJson_SimpleJSON>(node) : nullptr;
}

}  // namespace

bool XJson_SimpleJSON::GetValue(Key key, int& v, int defaltValue) const {
  const XJson_SimpleJSON member = Member(key);
  v = member.IsValid() ? member.GetInt() : defaltValue;
  return member.IsValid();
}

bool XJson_SimpleJSON::GetValue(Key key, Pointer& v) const {
  v = Wrap(Member(key).mData);
  return v != nullptr;
}

void XJson_SimpleJSON::SetValue(Key key, const Pointer& v) {
  if (mData && v && v->GetData()) {
    mData->SetMember(key, v->GetData());
  }
}

int XJson_SimpleJSON::GetInt() const {
  return Truncate(GetDouble());
}

XJson::Pointer XJson_SimpleJSON::GetAt(int index) const {
  return Wrap(mData ? mData->At(index) : nullptr);
}

std::string XJson_SimpleJSON::ToJson() const {
  return mData ? WriteJson(mData->ToValue()) : XJson::ToJson();
}

XJson_SimpleJSON XJson_SimpleJSON::Member(Key key) const {
  return XJson_SimpleJSON(mData ? mData->Member(key) : nullptr);
}

void XJson_SimpleJSON::Store(Key key, const Value& v) {
  if (mData) {
    mData->SetMemberValue(key, v);
  }
}

void XJson_SimpleJSON::Store(const Value& v) {
  if (mData) {
    mData->SetValue(v);
  }
}

}  // namespace gannet
