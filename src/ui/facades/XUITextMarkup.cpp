/*
 * Handles the texts that carry images and links. Image markers are rewritten into quad tags by
 * `ParseLinkImageText`, with a size from the sprite list or from the label's font. `PutImageFront`
 * and `ClearAddedImage` instead manage a real child image, which they find again by its fixed
 * name. The remaining calls cast the label to the kind of text they serve and hand over their
 * arguments, so a label of another kind is left alone.
 */
#include "platform/base/Numbers.h"
#include "platform/base/Utf.h"
#include "ui/core/nodes/PictureNodes.h"
#include "ui/facades/XUIText.h"
#include "ui/text/links/LinkImageText.h"
#include "ui/text/links/SingleLinkText.h"
#include "ui/text/markup/ChildImage.h"
#include "ui/text/markup/ImageText.h"
#include "ui/text/markup/SkillText.h"
#include "ui/text/markup/chatText.h"
#include "ui/text/parsing/SpriteSizes.h"

namespace gannet {
namespace {

constexpr std::string_view FRONT_IMAGE = "AddImg";
constexpr float LINE_HEIGHT_IN_EMS = 1.25f;

std::string QuadTagFor(std::string_view name, float fontSize, bool sizeLimit) {
  float size = fontSize;
  float width = 1;
  // A sprite that is not listed, or is listed with height 0, keeps the defaults: a square of the
  // font size. The height test also guards the division below.
  if (const std::optional<Vector2> listed = FindSpriteSize(name); listed && listed->y != 0) {
    size = sizeLimit ? std::min(listed->y, fontSize * LINE_HEIGHT_IN_EMS) : listed->y;
    // The width is a ratio to the height, so a capped picture keeps its shape. At font size 20
    // with the limit, a sprite of 60 by 30 gets size 25 and width 2, which is 25 high and 50 wide.
    width = listed->x / listed->y;
  }
  return fmt::format("<color=#00000000><quad image={} size={} width={}/></color>", name,
                     FormatGeneral(size), FormatNumber(width, "N3"));
}

// A centred text is not measured: each character is taken to be 0.6 em wide.
void PlaceFrontImage(RectTransform& rect, const Text& label) {
  const auto em = static_cast<float>(label.GetFontSize());
  const float anchor = HorizontalShare(label.GetAlignment());
  // Texts with a share of 1 skip this block and keep the anchors, pivot and position that the
  // image already has; only its scale and size are set.
  if (anchor < 1) {
    const float width = em * 0.6f * static_cast<float>(Utf16Length(label.GetText())) + em * 0.75f;
    rect.SetAnchors({anchor, 0.5f}, {anchor, 0.5f});
    rect.SetPivot({1, 0.5f});
    // The pivot is on the image's right edge, so this places that edge. At font size 20 it lies 15
    // from the left for a left-aligned text. For a centred one of 10 characters the width is taken
    // as 135, and the edge lies at 14 - 67.5 = -53.5 from the middle.
    rect.SetAnchoredPosition({anchor == 0 ? em * 0.75f : em * 0.7f - width / 2, 0});
  }
  rect.SetLocalScale(Vector3(1));
  rect.SetSizeDelta(Vector2(em + 5));
}

}  // namespace

std::string XUIText::ParseLinkImageText(LinkImageText* linkText, std::string_view text,
                                        bool sizeLimit) {
  // The match is lazy and ends at the first closing bracket after at least one character, so two
  // markers in one text stay separate. The dot also matches line breaks. The pattern is built once
  // and shared by all calls.
  static const Pattern s_ImageRegex(R"((?s)\[#(.+?)\])");
  if (!linkText) {
    return std::string(text);
  }
  // The font size is written into the tags as a number, so the size must be set before the text; a
  // later change does not reach tags already made.
  const auto fontSize = static_cast<float>(linkText->GetFontSize());
  return Rewrite(RepairUtf8(text), s_ImageRegex,
                 [&](const Pattern::Match& marker, std::string& output) {
                   output += QuadTagFor(marker.groups[1], fontSize, sizeLimit);
                 });
}

void XUIText::SetLinkImageText(int uiId, int labelId, std::string_view text, bool sizeLimit) {
  if (auto* label = GetAs<LinkImageText>(uiId, labelId)) {
    label->SetText(ParseLinkImageText(label, text, sizeLimit));
  }
}

void XUIText::SetHyperTextOnClick(int uiId, int labelId, const Callback<void(std::string)>& call) {
  IfFound(GetAs<LinkImageText>(uiId, labelId), &LinkImageText::SetHrefClick, call);
}

void XUIText::SetHyperTextOnPress(int uiId, int labelId, float delay, float interval,
                                  const Callback<void(int)>& call) {
  if (auto* label = GetAs<LinkImageText>(uiId, labelId)) {
    label->delay = delay;
    label->interval = interval;
    // Old listeners go first, so a repeated call replaces the callback and a press is not reported
    // twice.
    label->m_onPressed.RemoveAllListeners();
    label->m_onPressed.AddListener(call);
  }
}

void XUIText::PutImageFront(int uiId, int labelId, std::string_view resName) {
  Text* label = Get(uiId, labelId);
  if (!label) {
    return;
  }
  const Ref<Transform> child = label->GetTransform().Find(FRONT_IMAGE);
  const Ref<Image> image = child ? child->GetGameObject().GetOrAddComponent<Image>()
                                 : AddChildImage(*label, FRONT_IMAGE);
  // The image is placed before the spaces are added, so the estimated width covers the text
  // without them. The spaces go in front of whatever the label holds, so each call adds three of
  // its own.
  PlaceFrontImage(image->GetRectTransform(), *label);
  label->SetText("   " + label->GetText());
  // The sprite that is shown may be about to be replaced by one that is still loading.
  const Ref<ImageNode> node = image->GetComponent<ImageNode>();
  // Loading is skipped only if the shown sprite has the wanted name and no node stands for a
  // different one. If "a" is shown while the node is set to "b", a request for "a" has to load
  // again, or "b" would still replace it.
  if (!HasName(image->GetSprite(), resName) || (node && node->resName != resName)) {
    ImageNode::Load<ImageNode>(image, resName);
  }
}

void XUIText::ClearAddedImage(int uiId, int labelId) {
  const Text* label = Get(uiId, labelId);
  if (const Transform* child = label ? label->GetTransform().Find(FRONT_IMAGE) : nullptr) {
    // The child is destroyed at once, not at the end of the frame, so a `PutImageFront` right
    // afterwards does not find the old one. The label's text is not touched.
    DestroyImmediate(&child->GetGameObject());
  }
}

void XUIText::SetLinkStrInfo(int uiId, int labelId, int key, int lineHeight,
                             const LuaFunction& func, int param, bool addOutLine,
                             std::string_view colTag) {
  Text* label = Get(uiId, labelId);
  // Both kinds get the underline's thickness before the link itself. `addOutLine` and `colTag`
  // matter only to the markup texts; a MultilingualLinkText has no use for them here.
  if (auto* translated = dynamic_cast<MultilingualLinkText*>(label)) {
    translated->outLineHight = lineHeight;
    translated->SetLinkStrInfo(key, func, param);
  } else if (auto* markup = dynamic_cast<MarkupText*>(label)) {
    markup->outLineHight = static_cast<float>(lineHeight);
    markup->SetLinkOnClickFunc(key, func, param, addOutLine, colTag);
  }
}

void XUIText::SetLinkTextLuaFunc(int uiId, int labelId, const LuaFunction& func) {
  IfFound(GetAs<gannet::LinkText>(uiId, labelId), &gannet::LinkText::SetLinkOnClickFunc, func);
}

void XUIText::ChatText_SetChangeStringSize(int uiId, int labelId, bool changeSize, int size) {
  IfFound(GetAs<chatText>(uiId, labelId), &chatText::SetChangeStringSize, changeSize, size);
}

void XUIText::ChatText_SetTextStr(int uiId, int labelId, std::string_view str) {
  IfFound(GetAs<chatText>(uiId, labelId), &chatText::SetTextStr, str);
}

void XUIText::ChatText_SetShowText(int uiId, int labelId, std::string_view str) {
  IfFound(GetAs<chatText>(uiId, labelId), &chatText::SetShowText, str);
}

void XUIText::SkillText_SetTextStr(int uiId, int labelId, std::string_view str) {
  IfFound(GetAs<SkillText>(uiId, labelId), &SkillText::SetTextStr, str);
}

void XUIText::SkillText_SetShowText(int uiId, int labelId, std::string_view str) {
  IfFound(GetAs<SkillText>(uiId, labelId), &SkillText::SetShowText, str);
}

void XUIText::ImageText_SetShowText(int uiId, int labelId, std::string_view str) {
  IfFound(GetAs<ImageText>(uiId, labelId), &ImageText::SetShowText, str);
}

}  // namespace gannet
