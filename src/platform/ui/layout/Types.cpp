/*
 * Describes the layout components, their enums and the static layout functions to the type
 * registry. RegisterLayoutTypes runs one function per family, and the component properties pair a
 * string name with member pointers to a getter and a setter. Writes through those setters keep the
 * rules of the classes, such as queueing a rebuild on a change. The strings are separate from the
 * C++ names, so renaming a member leaves the registered name as it was.
 */
#include "platform/types/TypeRegistry.h"
#include "platform/ui/InteractionTypes.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/LayoutRebuilder.h"

namespace gannet {
namespace {

// One set of flags for all properties and fields below, so a change here reaches each of them.
constexpr Usage SETTING = Lua | Stored;

// The getters return the element's own settings, negative where nothing is stated, and not the
// combined sizes that LayoutUtility works out.
void DescribeElement(TypeRegistry& types) {
  using E = LayoutElement;
  types.Class<E, UIBehaviour>("Engine.LayoutElement")
      .Property("ignoreLayout", &E::IgnoresLayout, &E::SetIgnoreLayout, SETTING)
      .Property("minWidth", &E::MinWidth, &E::SetMinWidth, SETTING)
      .Property("minHeight", &E::MinHeight, &E::SetMinHeight, SETTING)
      .Property("preferredWidth", &E::PreferredWidth, &E::SetPreferredWidth, SETTING)
      .Property("preferredHeight", &E::PreferredHeight, &E::SetPreferredHeight, SETTING)
      .Property("flexibleWidth", &E::FlexibleWidth, &E::SetFlexibleWidth, SETTING)
      .Property("flexibleHeight", &E::FlexibleHeight, &E::SetFlexibleHeight, SETTING)
      .Property("layoutPriority", &E::LayoutPriority, &E::SetLayoutPriority, SETTING);
}

void DescribeFitter(TypeRegistry& types) {
  using F = ContentSizeFitter;
  using enum F::FitMode;
  // The enumerators are listed by hand, so a new mode needs an entry here as well.
  types.Enum<F::FitMode>(
      "Engine.ContentSizeFitter.FitMode",
      {{"Unconstrained", Unconstrained}, {"MinSize", MinSize}, {"PreferredSize", PreferredSize}});
  types.Class<F, UIBehaviour>("Engine.ContentSizeFitter")
      .Property("horizontalFit", &F::GetHorizontalFit, &F::SetHorizontalFit, SETTING)
      .Property("verticalFit", &F::GetVerticalFit, &F::SetVerticalFit, SETTING);
}

void DescribeGroup(TypeRegistry& types) {
  // RectOffset is plain data: its fields are bound directly and queue nothing. A group learns of
  // new padding only through SetPadding, since GetPadding returns a copy.
  types.Struct<RectOffset>("Engine.RectOffset")
      .Static("New",
              [](int left, int right, int top, int bottom) {
                // Left, right, top, bottom is the member order of the struct; all four are ints,
                // so a swap would compile unnoticed.
                return RectOffset{left, right, top, bottom};
              })
      .Field("left", &RectOffset::left, SETTING)
      .Field("right", &RectOffset::right, SETTING)
      .Field("top", &RectOffset::top, SETTING)
      .Field("bottom", &RectOffset::bottom, SETTING);
  using G = LayoutGroup;
  types.Class<G, UIBehaviour>("Engine.LayoutGroup")
      .Property("padding", &G::GetPadding, &G::SetPadding, SETTING)
      .Property("childAlignment", &G::GetChildAlignment, &G::SetChildAlignment, SETTING);
}

void DescribeLines(TypeRegistry& types) {
  using G = HorizontalOrVerticalLayoutGroup;
  // The axis is a template argument, so each property gets accessors of its own that take no axis:
  // <0> is width and <1> is height.
  types.Class<G, LayoutGroup>("Engine.HorizontalOrVerticalLayoutGroup")
      .Property("spacing", &G::GetSpacing, &G::SetSpacing, SETTING)
      .Property("reverseArrangement", &G::IsReverseArrangement, &G::SetReverseArrangement, SETTING)
      .Property("childControlWidth", &G::IsChildControlled<0>, &G::SetChildControlled<0>, SETTING)
      .Property("childControlHeight", &G::IsChildControlled<1>, &G::SetChildControlled<1>, SETTING)
      .Property("childForceExpandWidth", &G::IsChildExpanded<0>, &G::SetChildExpanded<0>, SETTING)
      .Property("childForceExpandHeight", &G::IsChildExpanded<1>, &G::SetChildExpanded<1>, SETTING)
      .Property("childScaleWidth", &G::IsChildScaled<0>, &G::SetChildScaled<0>, SETTING)
      .Property("childScaleHeight", &G::IsChildScaled<1>, &G::SetChildScaled<1>, SETTING);
  // The two concrete classes differ only in the main axis that they pass to the base constructor,
  // so they add no properties.
  types.Class<HorizontalLayoutGroup, G>("Engine.HorizontalLayoutGroup");
  types.Class<VerticalLayoutGroup, G>("Engine.VerticalLayoutGroup");
}

void DescribeGrid(TypeRegistry& types) {
  using G = GridLayoutGroup;
  using enum G::Corner;
  using enum G::Axis;
  using enum G::Constraint;
  // The three enums share one scope through `using enum`, so their enumerator names must not
  // clash.
  types.Enum<G::Corner>("Engine.GridLayoutGroup.Corner", {{"UpperLeft", UpperLeft},
                                                          {"UpperRight", UpperRight},
                                                          {"LowerLeft", LowerLeft},
                                                          {"LowerRight", LowerRight}});
  types.Enum<G::Axis>("Engine.GridLayoutGroup.Axis",
                      {{"Horizontal", Horizontal}, {"Vertical", Vertical}});
  types.Enum<G::Constraint>("Engine.GridLayoutGroup.Constraint",
                            {{"Flexible", Flexible},
                             {"FixedColumnCount", FixedColumnCount},
                             {"FixedRowCount", FixedRowCount}});
  // Setting `constraintCount` to 0 stores 1, because the setter raises it.
  types.Class<G, LayoutGroup>("Engine.GridLayoutGroup")
      .Property("cellSize", &G::GetCellSize, &G::SetCellSize, SETTING)
      .Property("spacing", &G::GetSpacing, &G::SetSpacing, SETTING)
      .Property("startCorner", &G::GetStartCorner, &G::SetStartCorner, SETTING)
      .Property("startAxis", &G::GetStartAxis, &G::SetStartAxis, SETTING)
      .Property("constraint", &G::GetConstraint, &G::SetConstraint, SETTING)
      .Property("constraintCount", &G::GetConstraintCount, &G::SetConstraintCount, SETTING);
}

}  // namespace

void RegisterLayoutTypes(TypeRegistry& types) {
  DescribeElement(types);
  DescribeFitter(types);
  // LayoutGroup is described before the line and grid groups, which name it as their base.
  DescribeGroup(types);
  DescribeLines(types);
  DescribeGrid(types);
  // The rebuild count has a getter only. Both functions accept null and then do nothing.
  types.Statics("Engine.LayoutRebuilder")
      .Static("MarkLayoutForRebuild", &LayoutRebuilder::MarkLayoutForRebuild)
      .Static("ForceRebuildLayoutImmediate", &LayoutRebuilder::ForceRebuildLayoutImmediate)
      .StaticProperty("rebuildCount", &LayoutRebuilder::RebuildCount);
  types.Statics("Engine.LayoutUtility")
      .Static("GetPreferredWidth", &LayoutUtility::GetPreferredWidth)
      .Static("GetPreferredHeight", &LayoutUtility::GetPreferredHeight);
}

}  // namespace gannet
