/*
 * Describes the graphic classes to a type registry: the name of each class, its base, and the
 * properties, fields and methods reached by name. RegisterGraphicTypes runs the three helpers in
 * turn, bases ahead of the classes derived from them. Most entries go through the classes' own
 * getters and setters, so a change made by name is clamped and marks the graphic dirty just as one
 * made in C++ does.
 */
#include "platform/ui/graphics/Types.h"

#include "platform/render/Camera.h"
#include "platform/render/materials/Material.h"
#include "platform/render/textures/Sprite.h"
#include "platform/types/TypeRegistry.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Outline.h"
#include "platform/ui/graphics/RawImage.h"

namespace gannet {
namespace {

void DescribeGraphic(TypeRegistry& types) {
  // The two raycast settings are bound as plain members, so writing them runs no setter and marks
  // nothing dirty. The default material belongs to no single graphic: its lambda ignores the one
  // it is given and turns the returned reference into a pointer.
  types.Class<Graphic, UIBehaviour>("Engine.Graphic")
      .Property("color", &Graphic::GetColor, &Graphic::SetColor, Lua | Stored)
      .Property("material", &Graphic::GetMaterial, &Graphic::SetMaterial, Lua | Stored)
      .Property("tint", &Graphic::GetTint, &Graphic::SetTint)
      .Field("raycastTarget", &Graphic::raycastTarget, Lua | Stored)
      .Field("raycastPadding", &Graphic::raycastPadding, Lua | Stored)
      .Property("canvas", &Graphic::GetCanvas)
      .Property("mainTexture", &Graphic::GetMainTexture)
      .Property("defaultMaterial", [](Graphic&) { return &Graphic::GetDefaultMaterial(); })
      .Method("SetAllDirty", &Graphic::SetAllDirty)
      .Method("SetLayoutDirty", &Graphic::SetLayoutDirty)
      .Method("SetVerticesDirty", &Graphic::SetVerticesDirty)
      .Method("SetMaterialDirty", &Graphic::SetMaterialDirty)
      .Method("SetNativeSize", &Graphic::SetNativeSize)
      .Method("GetPixelAdjustedRect", &Graphic::GetPixelAdjustedRect)
      .Method("CrossFadeColor", &Graphic::CrossFadeColor)
      .Method("CrossFadeAlpha", &Graphic::CrossFadeAlpha)
      .Method("Raycast", &Graphic::Raycast);
  types.Class<MaskableGraphic, Graphic>("Engine.MaskableGraphic")
      .Property("maskable", &MaskableGraphic::IsMaskable, &MaskableGraphic::SetMaskable,
                Lua | Stored);
}

// "type" and "imageType" share one getter and setter and differ only in their flags, so a change
// to one accessor must be made to both. Values may read back altered: a fillAmount of 1.5 becomes
// 1, and a pixelsPerUnitMultiplier of 0 becomes 0.01. alphaHitTestMinimumThreshold is a plain
// member, neither clamped nor redrawn for, and takes effect at the next raycast test. The
// preferred sizes have no setter, as they are worked out from the sprite on each read.
void DescribeImages(TypeRegistry& types) {
  // The names are paired with the values by hand, so a new ImageType needs an entry here as well.
  types.Enum<ImageType>("Engine.Image.Type", {{"Simple", ImageType::Simple},
                                              {"Sliced", ImageType::Sliced},
                                              {"Tiled", ImageType::Tiled},
                                              {"Filled", ImageType::Filled}});
  // fillOrigin stays a plain int because its meaning changes with the method: 1 is the right for
  // Horizontal but the top for Vertical.
  types.Enum<FillMethod>("Engine.Image.FillMethod", {{"Horizontal", FillMethod::Horizontal},
                                                     {"Vertical", FillMethod::Vertical},
                                                     {"Radial90", FillMethod::Radial90},
                                                     {"Radial180", FillMethod::Radial180},
                                                     {"Radial360", FillMethod::Radial360}});
  // A template says "imageType", since "type" names the component there.
  types.Class<Image, MaskableGraphic>("Engine.Image")
      .Property("sprite", &Image::GetSprite, &Image::SetSprite, Lua | Stored)
      .Property("overrideSprite", &Image::GetOverrideSprite, &Image::SetOverrideSprite)
      .Property("type", &Image::GetType, &Image::SetType)
      .Property("imageType", &Image::GetType, &Image::SetType, Stored)
      .Property("preserveAspect", &Image::IsPreserveAspect, &Image::SetPreserveAspect, Lua | Stored)
      .Property("fillCenter", &Image::IsFillCenter, &Image::SetFillCenter, Lua | Stored)
      .Property("pixelsPerUnitMultiplier", &Image::GetPixelsPerUnitMultiplier,
                &Image::SetPixelsPerUnitMultiplier, Lua | Stored)
      .Property("fillMethod", &Image::GetFillMethod, &Image::SetFillMethod, Lua | Stored)
      .Property("fillOrigin", &Image::GetFillOrigin, &Image::SetFillOrigin, Lua | Stored)
      .Property("fillAmount", &Image::GetFillAmount, &Image::SetFillAmount, Lua | Stored)
      .Property("fillClockwise", &Image::IsFillClockwise, &Image::SetFillClockwise, Lua | Stored)
      .Field("alphaHitTestMinimumThreshold", &Image::alphaHitTestMinimumThreshold, Lua | Stored)
      .Property("preferredWidth", &Image::PreferredWidth)
      .Property("preferredHeight", &Image::PreferredHeight);
  types.Class<RawImage, MaskableGraphic>("Engine.RawImage")
      .Property("texture", &RawImage::GetTexture, &RawImage::SetTexture, Lua | Stored)
      .Property("uvRect", &RawImage::GetUvRect, &RawImage::SetUvRect, Lua | Stored);
}

void DescribeEffects(TypeRegistry& types) {
  types.Class<BaseMeshEffect, UIBehaviour>("Engine.BaseMeshEffect")
      .Property("graphic", &BaseMeshEffect::GetGraphic);
  // effectDistance silently keeps its old value when given one that is not finite, as
  // SetEffectDistance ignores it.
  types.Class<Outline, BaseMeshEffect>("Engine.Outline")
      .Property("effectColor", &Outline::GetEffectColor, &Outline::SetEffectColor, Lua | Stored)
      .Property("effectDistance", &Outline::GetEffectDistance, &Outline::SetEffectDistance,
                Lua | Stored)
      .Property("useGraphicAlpha", &Outline::IsUseGraphicAlpha, &Outline::SetUseGraphicAlpha,
                Lua | Stored);
}

}  // namespace

void RegisterGraphicTypes(TypeRegistry& types) {
  // Goes first because Image and RawImage name MaskableGraphic, registered in here, as their base.
  DescribeGraphic(types);
  DescribeImages(types);
  DescribeEffects(types);
}

}  // namespace gannet
