/*
 * Binds fixed string names to the C++ enums, classes and accessors for fonts and text, so that a
 * type registry can reach them by name. The caller's registry goes through two helpers: the first
 * describes the font, the second the layout enums and then the two components that show text.
 * Nothing is kept here; the registry passed in holds the result. The strings are written out by
 * hand, so renaming a C++ member leaves its registered name as it was.
 */
#include "platform/ui/text/Types.h"

#include "platform/types/TypeRegistry.h"
#include "platform/ui/text/Text.h"
#include "platform/ui/text/TextMesh.h"

namespace gannet {
namespace {

void DescribeFont(TypeRegistry& types) {
  // FontStyle is described once here, though the fontStyle properties of both text classes use it
  // too. A style added to the C++ enum has no registered name until it gets a pair in this list.
  types.Enum<FontStyle>("Engine.FontStyle", {{"Normal", FontStyle::Normal},
                                             {"Bold", FontStyle::Bold},
                                             {"Italic", FontStyle::Italic},
                                             {"BoldAndItalic", FontStyle::BoldAndItalic}});
  types.Class<Font, Asset>("Engine.Font")
      .Property("fontSize", &Font::FontSize)
      .Static("Default", &Font::Default)
      .Method("RequestCharactersInTexture", &Font::RequestCharactersInTexture)
      .Defaults(0, FontStyle::Normal);
}

void DescribeTexts(TypeRegistry& types) {
  // The names run row by row from upper to lower, and left to right within a row. Each pair is
  // matched by hand, so a mix-up would still compile and tie a name to the wrong place.
  types.Enum<TextAnchor>("Engine.TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                               {"UpperCenter", TextAnchor::UpperCenter},
                                               {"UpperRight", TextAnchor::UpperRight},
                                               {"MiddleLeft", TextAnchor::MiddleLeft},
                                               {"MiddleCenter", TextAnchor::MiddleCenter},
                                               {"MiddleRight", TextAnchor::MiddleRight},
                                               {"LowerLeft", TextAnchor::LowerLeft},
                                               {"LowerCenter", TextAnchor::LowerCenter},
                                               {"LowerRight", TextAnchor::LowerRight}});
  types.Enum<HorizontalWrapMode>(
      "Engine.HorizontalWrapMode",
      {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}});
  // Both wrap enums have an "Overflow". They stay apart because each name belongs to its own
  // registered enum.
  types.Enum<VerticalWrapMode>(
      "Engine.VerticalWrapMode",
      {{"Truncate", VerticalWrapMode::Truncate}, {"Overflow", VerticalWrapMode::Overflow}});
  // The last three properties pass a getter with no setter and no flags, so they can't be assigned
  // by name as the ones above can.
  types.Class<Text, MaskableGraphic>("Engine.Text")
      .Property("text", &Text::GetText, &Text::SetText, Lua | Stored)
      .Property("font", &Text::GetFont, &Text::SetFont, Lua | Stored)
      .Property("fontSize", &Text::GetFontSize, &Text::SetFontSize, Lua | Stored)
      .Property("fontStyle", &Text::GetFontStyle, &Text::SetFontStyle, Lua | Stored)
      .Property("lineSpacing", &Text::GetLineSpacing, &Text::SetLineSpacing, Lua | Stored)
      .Property("supportRichText", &Text::IsSupportRichText, &Text::SetSupportRichText,
                Lua | Stored)
      .Property("alignment", &Text::GetAlignment, &Text::SetAlignment, Lua | Stored)
      .Property("alignByGeometry", &Text::IsAlignByGeometry, &Text::SetAlignByGeometry,
                Lua | Stored)
      .Property("resizeTextForBestFit", &Text::IsResizeTextForBestFit,
                &Text::SetResizeTextForBestFit, Lua | Stored)
      .Property("resizeTextMinSize", &Text::GetResizeTextMinSize, &Text::SetResizeTextMinSize,
                Lua | Stored)
      .Property("resizeTextMaxSize", &Text::GetResizeTextMaxSize, &Text::SetResizeTextMaxSize,
                Lua | Stored)
      .Property("horizontalOverflow", &Text::GetHorizontalOverflow, &Text::SetHorizontalOverflow,
                Lua | Stored)
      .Property("verticalOverflow", &Text::GetVerticalOverflow, &Text::SetVerticalOverflow,
                Lua | Stored)
      .Property("pixelsPerUnit", &Text::GetPixelsPerUnit)
      .Property("preferredWidth", &Text::PreferredWidth)
      .Property("preferredHeight", &Text::PreferredHeight);
  // Some names differ from those of Engine.Text for a like setting: "richText" here is
  // "supportRichText" there, and "anchor" is "alignment". Code that handles both classes by name
  // has to tell them apart.
  types.Class<TextMesh, MeshRenderer>("Engine.TextMesh")
      .Property("text", &TextMesh::GetText, &TextMesh::SetText, Lua | Stored)
      .Property("font", &TextMesh::GetFont, &TextMesh::SetFont, Lua | Stored)
      .Property("color", &TextMesh::GetColor, &TextMesh::SetColor, Lua | Stored)
      .Property("fontSize", &TextMesh::GetFontSize, &TextMesh::SetFontSize, Lua | Stored)
      .Property("fontStyle", &TextMesh::GetFontStyle, &TextMesh::SetFontStyle, Lua | Stored)
      .Property("lineSpacing", &TextMesh::GetLineSpacing, &TextMesh::SetLineSpacing, Lua | Stored)
      .Property("richText", &TextMesh::IsRichText, &TextMesh::SetRichText, Lua | Stored)
      .Property("anchor", &TextMesh::GetAnchor, &TextMesh::SetAnchor, Lua | Stored)
      .Property("characterSize", &TextMesh::GetCharacterSize, &TextMesh::SetCharacterSize,
                Lua | Stored);
}

}  // namespace

void RegisterFontAndTextTypes(TypeRegistry& types) {
  DescribeFont(types);
  DescribeTexts(types);
}

}  // namespace gannet
