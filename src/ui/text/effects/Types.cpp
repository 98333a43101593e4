/*
 * Describes the text effect components to a TypeRegistry under string names. One function makes a
 * Class entry for each component together with its base, then attaches member pointers to it.
 * Fields go in either through Field with explicit flags, or through RedrawingField, which takes
 * the member as a template argument and is given no flags. The strings are separate from the C++
 * names, so renaming a member in code leaves its registered name as it was.
 */
#include "ui/text/effects/Types.h"

#include "platform/types/TypeRegistry.h"
#include "ui/text/Redrawing.h"
#include "ui/text/effects/ShapedGraphics.h"
#include "ui/text/effects/ShrinkText.h"
#include "ui/text/effects/TextFormat.h"
#include "ui/text/effects/TextOutline.h"
#include "ui/text/effects/Typewriter.h"

namespace gannet {

void RegisterTextEffectTypes(TypeRegistry& types) {
  auto outline = types.Class<TextOutline, BaseMeshEffect>("TextOutline");
  RedrawingField<&TextOutline::m_OutlineColor>(outline, "m_OutlineColor");
  RedrawingField<&TextOutline::m_OutlineWidth>(outline, "m_OutlineWidth");
  // RedrawingField hands back something that methods can be chained on, so the last field carries
  // them.
  RedrawingField<&TextOutline::m_gray>(outline, "m_gray")
      .Method("SetGray", &TextOutline::SetGray)
      .Method("Refresh", &TextOutline::Refresh)
      .Method("ResetMat", &TextOutline::ResetMat)
      .Method("path", &TextOutline::path);
  // VisibleLines has the Lua flag alone, unlike the other fields here that are given flags.
  types.Class<ShrinkText, Text>("ShrinkText")
      .Field("VisibleLines", &ShrinkText::VisibleLines, Lua)
      .Method("FixQuadSize", &ShrinkText::FixQuadSize);
  auto skewed = types.Class<SkewedText, Text>("SkewedText");
  RedrawingField<&SkewedText::skewX>(skewed, "skewX");
  RedrawingField<&SkewedText::skewY>(skewed, "skewY");
  types.Class<SkewedImage, Image>("SkewedImage")
      .Field("skewX", &SkewedImage::skewX, Lua | Stored)
      .Field("skewY", &SkewedImage::skewY, Lua | Stored);
  types.Class<DrawImge, Image>("DrawImge")
      .Field("raido", &DrawImge::raido, Lua | Stored)
      .Field("radius", &DrawImge::radius, Lua | Stored)
      .Method("SetRaidoVal", &DrawImge::SetRaidoVal)
      .Method("SetNativeVal", &DrawImge::SetNativeVal);
  types.Class<Typewriter, Behaviour>("Typewriter")
      .Field("timespace", &Typewriter::timespace, Lua | Stored)
      .Field("showText", &Typewriter::showText, Lua | Stored)
      .Method("Show", &Typewriter::Show)
      .Method("IsRunning", &Typewriter::IsRunning)
      .Method("StopTypewriter", &Typewriter::StopTypewriter);
  types.Class<TextFormat, Behaviour>("TextFormat")
      .Field("m_format_index", &TextFormat::m_format_index, Lua | Stored)
      .Field("m_color_index", &TextFormat::m_color_index, Lua | Stored)
      .Field("mSelectColor", &TextFormat::mSelectColor, Lua | Stored);
}

}  // namespace gannet
