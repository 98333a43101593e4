/*
 * Parses the JSON text of an SDK result into a map and reads its entries as text.
 */
#include "net/sdk/QNResult.h"

#include "platform/io/Json.h"

namespace gannet::QN {

void QNResult::ParseData() {
  const Value parsed = ParseJson(origin_data);
  if (!parsed.IsMap()) {
    throw FormatException("the data of the \"{}\" result are no JSON object", eventType);
  }
  // Reached only for a JSON object, so a failed parse leaves the earlier contents in place.
  data_dict = parsed;
}

std::string QNResult::getStr(std::string_view key) const {
  const Value& value = data_dict[key];
  return value.IsMap() || value.IsList() ? WriteJson(value) : value.ToString();
}

void QNResult::ConvertJsonToDict(const Value& object) {
  if (!object.IsNil()) {
    jsonObject = object;
    data_dict = object;
  }
}

}  // namespace gannet::QN
