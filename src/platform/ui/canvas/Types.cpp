/*
 * Describes the canvas types to the type registry: the names they go by, their base classes, and
 * the getters, setters and functions behind each name. `RegisterCanvasTypes` is the way in and
 * runs four describers, one per group of types. The strings are separate from the C++ names, so a
 * renamed C++ method needs only its pointer changed here, whereas a changed string changes the
 * name that users of the registry see. Properties marked `Stored` hold a type's settings; those
 * that can be worked out from others, or are only another form of them, go without flags.
 */
#include "platform/ui/canvas/Types.h"

#include "platform/render/Camera.h"
#include "platform/types/TypeRegistry.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/CanvasScaler.h"
#include "platform/ui/canvas/Mask.h"
#include "platform/ui/canvas/RectMask2D.h"
#include "platform/ui/canvas/RectTransformUtility.h"

namespace gannet {
namespace {

// The order of the properties matters. Anchors and pivot come first, because the offsets are
// measured from the anchors and depend on the pivot. With position 10, size 100 and pivot 0.5 on
// one axis, the offsets are -40 and 60, which lead back to size 100 and position 10, but perhaps
// with rounding. Writing the size and the position last puts the exact numbers back; with the
// offsets last, the rounding would stay.
void DescribeRectangles(TypeRegistry& types) {
  types.Enum<RectTransform::Axis>("Engine.RectTransform.Axis",
                                  {{"Horizontal", RectTransform::Axis::Horizontal},
                                   {"Vertical", RectTransform::Axis::Vertical}});
  // The dotted name follows the C++ nesting, as it does for the axis. A new enumerator has to be
  // added to this list too, since the registry gets only the pairs given here.
  types.Enum<RectTransform::Edge>("Engine.RectTransform.Edge",
                                  {{"Left", RectTransform::Edge::Left},
                                   {"Right", RectTransform::Edge::Right},
                                   {"Top", RectTransform::Edge::Top},
                                   {"Bottom", RectTransform::Edge::Bottom}});
  // A copy takes the offsets before the position and the size, which are the exact values.
  types.Class<RectTransform, Transform>("Engine.RectTransform")
      .Property("anchorMin", &RectTransform::GetAnchorMin, &RectTransform::SetAnchorMin,
                Lua | Stored)
      .Property("anchorMax", &RectTransform::GetAnchorMax, &RectTransform::SetAnchorMax,
                Lua | Stored)
      .Property("pivot", &RectTransform::GetPivot, &RectTransform::SetPivot, Lua | Stored)
      .Property("offsetMin", &RectTransform::GetOffsetMin, &RectTransform::SetOffsetMin,
                Lua | Stored)
      .Property("offsetMax", &RectTransform::GetOffsetMax, &RectTransform::SetOffsetMax,
                Lua | Stored)
      .Property("sizeDelta", &RectTransform::GetSizeDelta, &RectTransform::SetSizeDelta,
                Lua | Stored)
      .Property("anchoredPosition", &RectTransform::GetAnchoredPosition,
                &RectTransform::SetAnchoredPosition, Lua | Stored)
      .Property("anchoredPosition3D", &RectTransform::GetAnchoredPosition3D,
                &RectTransform::SetAnchoredPosition3D)
      .Property("rect", &RectTransform::GetRect)
      .Method("SetSizeWithCurrentAnchors", &RectTransform::SetSizeWithCurrentAnchors)
      .Method("SetInsetAndSizeFromParentEdge", &RectTransform::SetInsetAndSizeFromParentEdge)
      .Method("GetLocalCorners",
              [](RectTransform& self) {
                // The array needs a name, because `begin` and `end` must come from the same
                // object. Two calls to the getter would give iterators into two different
                // temporaries.
                const auto corners = self.GetLocalCorners();
                // The round brackets matter: they build a vector of the four corners from the
                // range. Curly braces would deduce a vector holding the two iterators themselves.
                return std::vector(corners.begin(), corners.end());
              })
      .Method("GetWorldCorners", [](RectTransform& self) {
        // These are the same four corners in the same order as the local ones, but in world space.
        // They are a copy, so changing the result does not move the rectangle.
        const auto corners = self.GetWorldCorners();
        return std::vector(corners.begin(), corners.end());
      });
  // A function pointer does not carry default arguments, so the zero padding declared in the
  // header is repeated in `Defaults`. The two have to be kept equal, and `Defaults` has to stay
  // right behind the function it belongs to. The matrix functions and `Inset` are not listed and
  // stay for C++ callers.
  types.Statics("Engine.RectTransformUtility")
      .Static("ScreenPointToWorldPointInRectangle",
              &RectTransformUtility::ScreenPointToWorldPointInRectangle)
      .Static("ScreenPointToLocalPointInRectangle",
              &RectTransformUtility::ScreenPointToLocalPointInRectangle)
      .Static("WorldToScreenPoint", &RectTransformUtility::WorldToScreenPoint)
      .Static("CalculateRelativeRectTransformBounds",
              &RectTransformUtility::CalculateRelativeRectTransformBounds)
      .Static("RectangleContainsScreenPoint", &RectTransformUtility::RectangleContainsScreenPoint)
      .Defaults(Vector4(0));
  // There is no setter, as the rectangle is the object's own transform. The getter casts without a
  // check and relies on `UIBehaviour::OnAttached` having put a RectTransform on the object.
  types.Class<UIBehaviour, Behaviour>("Engine.UIBehaviour")
      .Property("rectTransform", &UIBehaviour::GetRectTransform);
}

void DescribeCanvas(TypeRegistry& types) {
  types.Enum<RenderMode>("Engine.RenderMode",
                         {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                          {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
                          {"WorldSpace", RenderMode::WorldSpace}});
  using Channels = AdditionalCanvasShaderChannels;
  // The channels are separate constants under a name of their own, not an enum like the render
  // mode, so each is registered with its own value.
  types.Statics("Engine.AdditionalCanvasShaderChannels")
      .Constant("TexCoord1", Channels::TEX_COORD_1)
      .Constant("TexCoord2", Channels::TEX_COORD_2)
      .Constant("TexCoord3", Channels::TEX_COORD_3)
      .Constant("Normal", Channels::NORMAL)
      .Constant("Tangent", Channels::TANGENT);
  // The sorting layer can be set by name or by ID, but only the name is stored, so the same
  // setting is not kept twice. `isRootCanvas` and `rootCanvas` have no setter, and
  // `ForceUpdateCanvases` belongs to the type rather than to one canvas.
  types.Class<Canvas, UIBehaviour>("Engine.Canvas")
      .Property("renderMode", &Canvas::GetRenderMode, &Canvas::SetRenderMode, Lua | Stored)
      .Property("worldCamera", &Canvas::GetWorldCamera, &Canvas::SetWorldCamera, Lua | Stored)
      .Property("planeDistance", &Canvas::GetPlaneDistance, &Canvas::SetPlaneDistance, Lua | Stored)
      .Property("scaleFactor", &Canvas::GetScaleFactor, &Canvas::SetScaleFactor, Lua | Stored)
      .Property("referencePixelsPerUnit", &Canvas::GetReferencePixelsPerUnit,
                &Canvas::SetReferencePixelsPerUnit, Lua | Stored)
      .Property("pixelPerfect", &Canvas::IsPixelPerfect, &Canvas::SetPixelPerfect, Lua | Stored)
      .Property("overrideSorting", &Canvas::IsOverrideSorting, &Canvas::SetOverrideSorting,
                Lua | Stored)
      .Property("sortingLayerName", &Canvas::GetSortingLayerName, &Canvas::SetSortingLayerName,
                Lua | Stored)
      .Property("sortingOrder", &Canvas::GetSortingOrder, &Canvas::SetSortingOrder, Lua | Stored)
      .Property("additionalShaderChannels", &Canvas::GetAdditionalShaderChannels,
                &Canvas::SetAdditionalShaderChannels, Lua | Stored)
      .Property("sortingLayerID", &Canvas::GetSortingLayerID, &Canvas::SetSortingLayerID)
      .Property("isRootCanvas", &Canvas::IsRootCanvas)
      .Property("rootCanvas", &Canvas::GetRootCanvas)
      .Static("ForceUpdateCanvases", &Canvas::ForceUpdateCanvases);
}

void DescribeScalerAndGroup(TypeRegistry& types) {
  types.Enum<CanvasScaler::ScaleMode>(
      "Engine.CanvasScaler.ScaleMode",
      {{"ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
       {"ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize}});
  // The enumerator `MatchWidthOrHeight` and the scaler's property `matchWidthOrHeight` differ only
  // in their first letter. The first picks a mode, the second is a value of its own.
  types.Enum<CanvasScaler::ScreenMatchMode>(
      "Engine.CanvasScaler.ScreenMatchMode",
      {{"MatchWidthOrHeight", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight},
       {"Expand", CanvasScaler::ScreenMatchMode::Expand},
       {"Shrink", CanvasScaler::ScreenMatchMode::Shrink}});
  // All of the scaler's properties are stored, whichever scale mode is set. Its `scaleFactor` is a
  // different property from the canvas's, though the two share a name.
  types.Class<CanvasScaler, UIBehaviour>("Engine.CanvasScaler")
      .Property("uiScaleMode", &CanvasScaler::GetUiScaleMode, &CanvasScaler::SetUiScaleMode,
                Lua | Stored)
      .Property("screenMatchMode", &CanvasScaler::GetScreenMatchMode,
                &CanvasScaler::SetScreenMatchMode, Lua | Stored)
      .Property("referenceResolution", &CanvasScaler::GetReferenceResolution,
                &CanvasScaler::SetReferenceResolution, Lua | Stored)
      .Property("matchWidthOrHeight", &CanvasScaler::GetMatchWidthOrHeight,
                &CanvasScaler::SetMatchWidthOrHeight, Lua | Stored)
      .Property("scaleFactor", &CanvasScaler::GetScaleFactor, &CanvasScaler::SetScaleFactor,
                Lua | Stored);
  // The base is Behaviour, not UIBehaviour. A group therefore has no `rectTransform` property and
  // does not give its object a RectTransform.
  types.Class<CanvasGroup, Behaviour>("Engine.CanvasGroup")
      .Property("alpha", &CanvasGroup::GetAlpha, &CanvasGroup::SetAlpha, Lua | Stored)
      .Property("interactable", &CanvasGroup::IsInteractable, &CanvasGroup::SetInteractable,
                Lua | Stored)
      .Property("blocksRaycasts", &CanvasGroup::IsBlocksRaycasts, &CanvasGroup::SetBlocksRaycasts,
                Lua | Stored)
      .Property("ignoreParentGroups", &CanvasGroup::IsIgnoreParentGroups,
                &CanvasGroup::SetIgnoreParentGroups, Lua | Stored);
}

void DescribeMasks(TypeRegistry& types) {
  // Both masks have UIBehaviour as their base, so they get `rectTransform` from it, but neither is
  // a kind of the other and they share no settings.
  types.Class<RectMask2D, UIBehaviour>("Engine.RectMask2D")
      .Property("padding", &RectMask2D::GetPadding, &RectMask2D::SetPadding, Lua | Stored);
  types.Class<Mask, UIBehaviour>("Engine.Mask")
      .Property("showMaskGraphic", &Mask::IsShowMaskGraphic, &Mask::SetShowMaskGraphic,
                Lua | Stored);
}

}  // namespace

// The rectangles go first, as that step registers UIBehaviour, which the canvas, the scaler and
// the masks name as their base.
void RegisterCanvasTypes(TypeRegistry& types) {
  DescribeRectangles(types);
  DescribeCanvas(types);
  DescribeScalerAndGroup(types);
  DescribeMasks(types);
}

}  // namespace gannet
