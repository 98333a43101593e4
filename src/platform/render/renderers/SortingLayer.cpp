#include "platform/render/renderers/SortingLayer.h"

#include <algorithm>

#include "platform/base/Exception.h"

namespace gannet {
namespace {

// "Defualt" is the lowest window layer, which scripts know by that spelling.
constexpr std::string_view NAMES[] = {"Default", "Defualt", "Normal",       "Middle",
                                      "Pop",     "Top",     "LabelMessage", "Extra"};

}  // namespace

std::span<const std::string_view> SortingLayer::Names() {
  return NAMES;
}

int SortingLayer::NameToID(std::string_view name) {
  return GetLayerValueFromID(static_cast<int>(std::ranges::find(NAMES, name) - NAMES));
}

std::string_view SortingLayer::IDToName(int id) {
  return NAMES[GetLayerValueFromID(id)];
}

bool SortingLayer::IsValid(int id) {
  return InRange(NAMES, id);
}

}  // namespace gannet
