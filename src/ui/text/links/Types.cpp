/*
 * Describes the link text components to a TypeRegistry, with their bases, fields and methods.
 * SingleLinkText is marked hidden and comes before the two classes that name it as their base.
 * Those two register their fields through RedrawingField, while LinkImageText gives its own
 * explicit flags.
 */
#include "ui/text/links/Types.h"

#include "platform/render/Camera.h"
#include "platform/render/textures/Sprite.h"
#include "platform/types/TypeRegistry.h"
#include "platform/ui/events/PointerEventData.h"
#include "ui/text/Redrawing.h"
#include "ui/text/links/LinkImageText.h"
#include "ui/text/links/SingleLinkText.h"

namespace gannet {

void RegisterLinkTextTypes(TypeRegistry& types) {
  types.Class<SingleLinkText, Text>("SingleLinkText")
      .Hidden()
      .Method("IsRaycastLocationValid", &SingleLinkText::IsRaycastLocationValid);
  auto linkText = types.Class<LinkText, SingleLinkText>("LinkText");
  RedrawingField<&LinkText::outLineHight>(linkText, "outLineHight")
      .Method("SetText", &LinkText::SetLinkedText)
      .Method("SetLinkOnClickFunc", &LinkText::SetLinkOnClickFunc);
  auto translated = types.Class<MultilingualLinkText, SingleLinkText>("MultilingualLinkText");
  RedrawingField<&MultilingualLinkText::linkKey>(translated, "linkKey");
  RedrawingField<&MultilingualLinkText::outLineHight>(translated, "outLineHight");
  RedrawingField<&MultilingualLinkText::linkOutLine>(translated, "linkOutLine")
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
