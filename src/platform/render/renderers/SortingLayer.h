#pragma once

#include <span>
#include <string_view>

namespace gannet {

// The sorting layers, from back to front. A layer's id is its place in that order, and "Default"
// is 0. An unknown name or id means "Default".
class SortingLayer {
public:
  static std::span<const std::string_view> Names();
  static int NameToID(std::string_view name);
  static std::string_view IDToName(int id);
  static bool IsValid(int id);
  static int GetLayerValueFromID(int id) { return IsValid(id) ? id : 0; }
};

// A sorting layer and an order within it, as renderers and sorting groups have them.
class Sortable {
public:
  int GetSortingLayerID() const { return mSortingLayer; }
  void SetSortingLayerID(int id) { mSortingLayer = SortingLayer::GetLayerValueFromID(id); }
  std::string_view GetSortingLayerName() const { return SortingLayer::IDToName(mSortingLayer); }
  void SetSortingLayerName(std::string_view name) { mSortingLayer = SortingLayer::NameToID(name); }
  int GetSortingOrder() const { return mSortingOrder; }
  void SetSortingOrder(int order) { mSortingOrder = order; }

private:
  int mSortingLayer = 0;
  int mSortingOrder = 0;
};

}  // namespace gannet
