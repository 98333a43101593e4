#pragma once

#include <memory>
#include <string>
#include <vector>

namespace gannet {

class JsonNode;

// A JSON value behind typed operations. A plain XJson is invalid: it finds nothing, stores nothing,
// and gives zero, false, the empty text or null. XJsonCreator makes real ones.
class XJson {
public:
  using Pointer = std::shared_ptr<XJson>;
  using Array = std::vector<Pointer>;
  using Key = std::string_view;

  virtual ~XJson() = default;

  virtual std::shared_ptr<JsonNode> GetData() const { return nullptr; }
  virtual bool IsValid() const { return false; }
  virtual bool HasKey(Key) const { return false; }

  // Each tells whether the member was there, and always sets `v`.
  virtual bool GetValue(Key key, int& v) const { return GetValue(key, v, 0); }
  virtual bool GetValue(Key, int& v, int defaltValue) const { return Miss(v, defaltValue); }
  virtual bool GetValue(Key, float& v) const { return Miss(v); }
  virtual bool GetValue(Key, double& v) const { return Miss(v); }
  virtual bool GetValue(Key, int64_t& v) const { return Miss(v); }
  virtual bool GetValue(Key, std::string& v) const { return Miss(v); }
  virtual bool GetValue(Key, bool& v) const { return Miss(v); }
  virtual bool GetValue(Key, Pointer& v) const { return Miss(v); }
  virtual bool GetValue(Key, Array& v) const { return Miss(v); }

  virtual void SetValue(Key, int) {}
  virtual void SetValue(Key, float) {}
  virtual void SetValue(Key, double) {}
  virtual void SetValue(Key, int64_t) {}
  virtual void SetValue(Key, const std::string&) {}
  virtual void SetValue(Key, bool) {}
  virtual void SetValue(Key, const Pointer&) {}
  virtual void SetValue(Key, const Array&) {}
  // A literal would pass for a bool.
  void SetValue(Key key, const char* v) { SetValue(key, std::string(v)); }

  virtual void SetIntValue(Key key, int v) { SetValue(key, v); }
  virtual void SetFloatValue(Key key, float v) { SetValue(key, v); }
  virtual void SetDoubleValue(Key key, double v) { SetValue(key, v); }
  virtual void SetLongValue(Key key, int64_t v) { SetValue(key, v); }
  virtual void SetStringValue(Key key, const std::string& v) { SetValue(key, v); }
  virtual void SetBoolValue(Key key, bool v) { SetValue(key, v); }
  virtual void SetJsonValue(Key key, const Pointer& v) { SetValue(key, v); }
  virtual void SetAarryValue(Key key, const Array& v) { SetValue(key, v); }

  virtual int GetIntValue(Key key) const { return Read<int>(key); }
  virtual float GetFloatValue(Key key) const { return Read<float>(key); }
  virtual double GetDoubleValue(Key key) const { return Read<double>(key); }
  virtual int64_t GetLongValue(Key key) const { return Read<int64_t>(key); }
  virtual std::string GetStringValue(Key key) const { return Read<std::string>(key); }
  virtual bool GetBoolValue(Key key) const { return Read<bool>(key); }
  virtual Pointer GetJsonValue(Key key) const { return Read<Pointer>(key); }
  virtual Pointer GetAarryValue(Key) const { return nullptr; }

  // The value itself.
  virtual int GetInt() const { return 0; }
  virtual float GetFloat() const { return 0; }
  virtual double GetDouble() const { return 0; }
  virtual int64_t GetLong() const { return 0; }
  virtual std::string GetString() const { return {}; }
  virtual bool GetBool() const { return false; }
  virtual Pointer GetAarry() const { return nullptr; }

  virtual void SetInt(int) {}
  virtual void SetFloat(float) {}
  virtual void SetDouble(double) {}
  virtual void SetLong(int64_t) {}
  virtual void SetString(const std::string&) {}
  virtual void SetBool(bool) {}
  virtual void SetAarry(const Array&) {}

  // The only way into an array; an object gives its members in order.
  virtual int Count() const { return 0; }
  virtual Pointer GetAt(int /*index*/) const { return nullptr; }
  virtual void Add(const Pointer&) {}
  virtual std::string ToJson() const { return "{ }"; }

  virtual int GetInt(Key key) const { return Read<int>(key); }
  virtual float GetFloat(Key key) const { return Read<float>(key); }
  virtual double GetDouble(Key key) const { return Read<double>(key); }
  virtual int64_t GetLong(Key key) const { return Read<int64_t>(key); }
  virtual std::string GetString(Key key) const { return Read<std::string>(key); }
  virtual bool GetBool(Key key) const { return Read<bool>(key); }
  virtual Pointer GetJson(Key key) const { return Read<Pointer>(key); }

private:
  template <class T>
  static bool Miss(T& v, T fallback = T()) {
    v = std::move(fallback);
    return false;
  }

  template <class T>
  T Read(Key key) const {
    T v{};
    GetValue(key, v);
    return v;
  }
};

// An object that can fill itself from JSON.
class XJsonObjectInterface {
public:
  virtual ~XJsonObjectInterface() = default;
  virtual bool FromJson(const XJson& json) = 0;
};

class XJsonCreator {
public:
  // An empty object.
  static XJson::Pointer CreateJson();
  // Malformed or very deep text raises a FormatException.
  static XJson::Pointer Parse(std::string_view strJson);
};

}  // namespace gannet
