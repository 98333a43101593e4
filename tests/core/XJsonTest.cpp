/*
 * Checks the JSON wrapper: what it stores and writes, that wrappers from one document edit the
 * same nodes, and which input it refuses.
 */
#include <gtest/gtest.h>

#include "core/json/XJson.h"
#include "platform/base/Exception.h"

namespace gannet {

TEST(XJson, StoresMembersInOrderWithAllTheirBits) {
  const XJson::Pointer json = XJsonCreator::CreateJson();
  json->SetValue("b", 1);
  // This value is beyond what a double holds exactly, so a detour through floating point would
  // show in the text.
  json->SetLongValue("a", INT64_MAX - 1);
  // Setting b again replaces its value in its old place, ahead of a.
  json->SetValue("b", "text");
  // SetValue stores neither arrays nor wrappers, and raises nothing for them.
  json->SetValue("ignored", XJson::Array{XJsonCreator::CreateJson()});
  json->SetValue("ignored", std::make_shared<XJson>());
  EXPECT_EQ(json->ToJson(), R"({"b":"text","a":9223372036854775806})");
  EXPECT_EQ(XJsonCreator::Parse(json->ToJson())->GetLong("a"), INT64_MAX - 1);

  int missing = 0;
  EXPECT_FALSE(json->GetValue("c", missing, 7));
  EXPECT_EQ(missing, 7);
}

TEST(XJson, WrappersShareTheirNodes) {
  const XJson::Pointer json = XJsonCreator::Parse(R"({"list":[1,"2.5",{"on":false}]})");
  const XJson::Pointer list = json->GetJson("list");
  EXPECT_EQ(list->GetAt(1)->GetFloat(), 2.5f);
  EXPECT_EQ(list->GetAt(list->Count()), nullptr);
  EXPECT_EQ(list->GetAt(-1), nullptr);
  list->GetAt(0)->SetString("one");
  list->GetAt(2)->SetBoolValue("on", true);
  EXPECT_EQ(json->ToJson(), R"({"list":["one","2.5",{"on":true}]})");
  // The list is already inside json, so this would close a cycle.
  EXPECT_THROW(list->GetAt(2)->SetJsonValue("loop", json), ArgumentException);
}

TEST(XJson, BadTextRaises) {
  EXPECT_THROW(XJsonCreator::Parse("{\"a\":"), FormatException);
  // The brackets balance, so it's the depth that is refused.
  EXPECT_THROW(XJsonCreator::Parse(std::string(100000, '[') + std::string(100000, ']')),
               FormatException);
}

}  // namespace gannet
