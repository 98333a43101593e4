#pragma once

#include "core/json/JsonNode.h"
#include "core/json/XJson.h"

namespace gannet {

// The XJson over a node, which any number of wrappers may share. Without one it is invalid.
class XJson_SimpleJSON : public XJson {
public:
  explicit XJson_SimpleJSON(JsonNode::Pointer node) : mData(std::move(node)) {}

  using XJson::GetBool;
  using XJson::GetDouble;
  using XJson::GetFloat;
  using XJson::GetInt;
  using XJson::GetLong;
  using XJson::GetString;
  using XJson::GetValue;
  using XJson::SetValue;

  JsonNode::Pointer GetData() const override { return mData; }
  bool IsValid() const override { return mData != nullptr; }
  bool HasKey(Key key) const override { return Member(key).IsValid(); }

  bool GetValue(Key key, int& v, int defaltValue) const override;
  bool GetValue(Key key, float& v) const override { return Take(key, v, &XJson::GetFloat); }
  bool GetValue(Key key, double& v) const override { return Take(key, v, &XJson::GetDouble); }
  bool GetValue(Key key, int64_t& v) const override { return Take(key, v, &XJson::GetLong); }
  bool GetValue(Key key, std::string& v) const override { return Take(key, v, &XJson::GetString); }
  bool GetValue(Key key, bool& v) const override { return Take(key, v, &XJson::GetBool); }
  bool GetValue(Key key, Pointer& v) const override;

  void SetValue(Key key, int v) override { Store(key, v); }
  void SetValue(Key key, float v) override { Store(key, v); }
  void SetValue(Key key, double v) override { Store(key, v); }
  void SetValue(Key key, int64_t v) override { Store(key, v); }
  void SetValue(Key key, const std::string& v) override { Store(key, v); }
  void SetValue(Key key, bool v) override { Store(key, v); }
  void SetValue(Key key, const Pointer& v) override;

  int GetInt() const override;
  float GetFloat() const override { return static_cast<float>(GetDouble()); }
  double GetDouble() const override { return mData ? mData->AsDouble() : 0; }
  int64_t GetLong() const override { return mData ? mData->AsLong() : 0; }
  std::string GetString() const override { return mData ? mData->AsText() : ""; }
  bool GetBool() const override { return mData && mData->AsBool(); }

  void SetInt(int v) override { Store(v); }
  void SetFloat(float v) override { Store(v); }
  void SetDouble(double v) override { Store(v); }
  void SetLong(int64_t v) override { Store(v); }
  void SetString(const std::string& v) override { Store(v); }
  void SetBool(bool v) override { Store(v); }

  int Count() const override { return mData ? mData->Count() : 0; }
  Pointer GetAt(int index) const override;
  std::string ToJson() const override;

  JsonNode::Pointer mData;

private:
  XJson_SimpleJSON Member(Key key) const;
  void Store(Key key, const Value& v);
  void Store(const Value& v);

  template <class T>
  bool Take(Key key, T& v, T (XJson::*read)() const) const {
    const XJson_SimpleJSON member = Member(key);
    v = (member.*read)();
    return member.IsValid();
  }
};

}  // namespace gannet
