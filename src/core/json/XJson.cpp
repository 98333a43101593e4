#include "core/json/XJson.h"

#include "core/json/XJson_SimpleJSON.h"
#include "platform/io/Json.h"

namespace gannet {

XJson::Pointer XJsonCreator::CreateJson() {
  return std::make_shared<XJson_SimpleJSON>(std::make_shared<JsonNode>(Value::OfMap({})));
}

XJson::Pointer XJsonCreator::Parse(std::string_view strJson) {
  return std::make_shared<XJson_SimpleJSON>(std::make_shared<JsonNode>(ParseJson(strJson)));
}

}  // namespace gannet
