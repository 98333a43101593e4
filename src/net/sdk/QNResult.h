#pragma once

#include "platform/types/Converter.h"

namespace gannet::QN {

// One result of the publisher's SDK. The JSON members are nil until they are filled.
struct QNResult {
  static constexpr int SUCCESS = 200;

  std::string eventType;
  int code = 0;
  std::string msg;
  std::string origin_data;
  Value jsonObject{};
  Value jArray{};
  Value data_dict{};

  bool Succeeded() const { return code == SUCCESS; }

  // Fills `data_dict` from `origin_data`. What it raises quotes none of the data, which hold the
  // player's token.
  void ParseData();

  // Empty and nil for a missing key.
  std::string getStr(std::string_view key) const;
  Value getObject(std::string_view key) const { return data_dict[key]; }

  template <class T>
  T GetJsonValue(std::string_view key) const {
    return jsonObject[key].IsNil() ? T() : FromValue<T>(jsonObject[key]);
  }

  Value ToDictionary() const { return jsonObject; }
  void ConvertJsonToDict(const Value& object);
};

}  // namespace gannet::QN
