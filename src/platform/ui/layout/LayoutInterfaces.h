#pragma once

namespace gannet {

// A component that tells the layout system how much room its rectangle wants. A negative answer
// means "no opinion". Among the elements of one object the highest priority wins, and among equal
// priorities the largest answer.
class ILayoutElement {
public:
  // Called children first, before the answers of that axis are read. Widths are final by the time
  // the vertical call comes. Elements that work their answers out on demand need neither.
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}

  virtual float MinWidth() { return 0; }
  virtual float PreferredWidth() = 0;
  virtual float FlexibleWidth() { return -1; }
  virtual float MinHeight() { return 0; }
  virtual float PreferredHeight() = 0;
  virtual float FlexibleHeight() { return -1; }
  virtual int LayoutPriority() { return 0; }

protected:
  ~ILayoutElement() = default;
};

// A component that sizes or places rectangles. Called parents first, all widths before any height.
class ILayoutController {
public:
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;

protected:
  ~ILayoutController() = default;
};

// A controller of its own rectangle. It runs before the groups of the same object.
class ILayoutSelfController : public ILayoutController {
protected:
  ~ILayoutSelfController() = default;
};

// A controller of its children's rectangles. A change in a child rebuilds the group.
class ILayoutGroup : public ILayoutController {
protected:
  ~ILayoutGroup() = default;
};

}  // namespace gannet
