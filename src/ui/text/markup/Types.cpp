/*
 * Describes the markup text components and their helper types to the TypeRegistry, so that scripts
 * can reach them by name. RegisterMarkupTextTypes goes from bases to derived classes: the shared
 * structs, MarkupText and EmojiText come first, then the chat types, then SkillText and ImageText.
 * The strings are the names that the outside uses, so renaming a C++ member must leave its string
 * as it is, odd spelling included.
 */
#include "ui/text/markup/Types.h"

#include "platform/render/Camera.h"
#include "platform/types/TypeRegistry.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/graphics/Image.h"
#include "ui/text/Redrawing.h"
#include "ui/text/markup/ImageText.h"
#include "ui/text/markup/SkillText.h"
#include "ui/text/markup/chatText.h"
#include "ui/text/parsing/ChatTextConfigMgr.h"
#include "ui/text/parsing/EmojiScan.h"

namespace gannet {
namespace {

void DescribeBases(TypeRegistry& types) {
  types.Struct<ChangeImageInfo>("ChangeImageInfo")
      .Field("index", &ChangeImageInfo::index, Lua)
      .Field("pos", &ChangeImageInfo::pos, Lua)
      .Field("size", &ChangeImageInfo::size, Lua)
      .Method("ToString", &ChangeImageInfo::ToString);
  types.Struct<TempLinesInfo>("TempLinesInfo")
      .Field("startIndex", &TempLinesInfo::startIndex, Lua)
      .Field("count", &TempLinesInfo::count, Lua)
      .Field("index", &TempLinesInfo::index, Lua);
  // Kept in a variable because RedrawingField takes the class description as an argument instead
  // of being a link in the chain.
  auto markup = types.Class<MarkupText, Text>("MarkupText");
  // Some names lead elsewhere than they suggest: LateUpdate runs PlaceImages, and Awake is
  // accepted but does nothing. OnPointerClick is a virtual call, so this one binding also reaches
  // the overrides in chatText and SkillText. REPLACE_DATA is copied into a string, as the constant
  // is only a view.
  RedrawingField<&MarkupText::outLineHight>(markup, "outLineHight")
      .Hidden()
      .Field("addIamge", &MarkupText::addIamge, Lua)
      .Field("changeList", &MarkupText::changeList, Lua)
      .Field("linesInfoList", &MarkupText::linesInfoList, Lua)
      .Field("isRun", &MarkupText::isRun, Lua | Stored)
      .Property("REPLACE_DATA", [](MarkupText&) { return std::string(REPLACE_DATA); })
      .Method("SetLinkOnClickFunc", &MarkupText::SetLinkOnClickFunc)
      .Method("OnPointerClick",
              [](MarkupText& self, PointerEventData& event) { self.OnPointerClick(event); })
      .Method("LateUpdate", &MarkupText::PlaceImages)
      .Method("Awake", [](MarkupText&) {});
  types.Class<EmojiText, MarkupText>("EmojiText")
      .Hidden()
      .Field("changeStringSize", &EmojiText::changeStringSize, Lua | Stored)
      .Field("setStringSize", &EmojiText::setStringSize, Lua | Stored)
      .Method("SetChangeStringSize", &EmojiText::SetChangeStringSize)
      .Method("GenerateNewByte", &EmojiText::GenerateNewByte);
}

void DescribeChat(TypeRegistry& types) {
  // The lambda for Instance returns by value, so a script gets its own shared pointer to the
  // single object and not a reference to the static one.
  types.Class<ChatTextConfigMgr, Bindable>("ChatTextConfigMgr")
      .New<>()
      .StaticProperty("Instance", [] { return ChatTextConfigMgr::Instance(); })
      .Method("SetKeyToByteLs", &ChatTextConfigMgr::SetKeyToByteLs)
      .Method("SetKeyForImageName", &ChatTextConfigMgr::SetKeyForImageName)
      .Method("GetEmojiString", &ChatTextConfigMgr::GetEmojiString)
      .Method("GetContainsKey", &ChatTextConfigMgr::GetContainsKey);
  // ReplaceEmojiStr and RemoveLinkTag are static in C++. The lambdas take an instance that they
  // ignore, so that scripts can call them like the other methods.
  types.Class<chatText, EmojiText>("chatText")
      .Field("forceCallUpdate", &chatText::forceCallUpdate, Lua | Stored)
      .Method("SetShowText", &chatText::SetShowText)
      .Method("SetTextStr", &chatText::SetTextStr)
      .Method("CreateReallyStr", &chatText::CreateReallyStr)
      .Method("ReplaceEmojiStr",
              [](chatText&, std::string_view str) { return chatText::ReplaceEmojiStr(str); })
      .Method("RemoveLinkTag",
              [](chatText&, std::string_view str) { return chatText::RemoveLinkTag(str); })
      .Method("GenerateNewByte2", &chatText::GenerateNewByte2)
      .Method("GenerateChangeNewByte2", &chatText::GenerateChangeNewByte2)
      .Method("IsRaycastLocationValid", &chatText::IsRaycastLocationValid);
}

}  // namespace

void RegisterMarkupTextTypes(TypeRegistry& types) {
  DescribeBases(types);
  DescribeChat(types);
  // IsRaycastLocationValid returns a link index here, but a bool in chatText. Scripts must compare
  // it with -1: index 0 is a hit, and Lua treats both numbers as true.
  types.Class<SkillText, EmojiText>("SkillText")
      .Method("SetShowText", &SkillText::SetShowText)
      .Method("SetTextStr", &SkillText::SetTextStr)
      .Method("Test", &SkillText::Test)
      .Method("IsRaycastLocationValid", &SkillText::IsRaycastLocationValid);
  // Derives from MarkupText directly, so the size settings registered for EmojiText do not apply
  // to it.
  types.Class<ImageText, MarkupText>("ImageText")
      .Method("SetShowText", &ImageText::SetShowText)
      .Method("SetTextStr", &ImageText::SetTextStr)
      .Method("IsRaycastLocationValid", &ImageText::IsRaycastLocationValid);
}

}  // namespace gannet
