#include "ui/text/links/Types.h"

#include "platform/render/Camera.h"
#include "platform/render/textures/Sprite.h"
#include "platform/types/TypeRegistry.h"
#include "platform/ui/events/PointerEventData.h"
#include "ui/text/links/LinkImageText.h"
#include "ui/text/links/SingleLinkText.h"

namespace gannet {

void RegisterLinkTextTypes(TypeRegistry& types) {
  types.Class<SingleLinkText, Text>("SingleLinkText")
      .Hidden()
      .Method("IsRaycastLocationValid", &SingleLinkText::IsRaycastLocationValid);
  types.Class<LinkText, SingleLinkText>("LinkText")
      .Field("outLineHight", &LinkText::outLineHight, Lua | Stored)
      .Method("SetText", &LinkText::SetLinkedText)
      .Method("SetLinkOnClickFunc", &LinkText::SetLinkOnClickFunc);
  types.Class<MultilingualLinkText, SingleLinkText>("MultilingualLinkText")
      .Field("linkKey", &MultilingualLinkText::linkKey, Lua | Stored)
      .Field("outLineHight", &MultilingualLinkText::outLineHight, Lua | Stored)
      .Field("linkOutLine", &MultilingualLinkText::linkOutLine, Lua | Stored)
      .Method("SetText", &MultilingualLinkText::SetLinkedText)
      .Method("AddLinkStr", &MultilingualLinkText::AddLinkStr)
      .Method("SetLinkStrInfo", &MultilingualLinkText::SetLinkStrInfo);
  types.Class<LinkImageText, ShrinkText>("LinkImageText")
      .StaticField("funLoadSprite", &LinkImageText::funLoadSprite)
      .Field("delay", &LinkImageText::delay, Lua | Stored)
      .Field("interval", &LinkImageText::interval, Lua | Stored)
      .Field("onHrefClick", &LinkImageText::m_OnHrefClick, Lua | Stored)
      .Field("onPressed", &LinkImageText::m_onPressed, Lua | Stored)
      .Method("SetHrefClick", &LinkImageText::SetHrefClick)
      .Method("OnPointerClick", &LinkImageText::OnPointerClick)
      .Method("OnPointerDown", &LinkImageText::OnPointerDown)
      .Method("OnPointerUp", &LinkImageText::OnPointerUp)
      .Method("OnPointerExit", &LinkImageText::OnPointerExit);
}

}  // namespace gannet
