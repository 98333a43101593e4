/*
 * Maps layer numbers to names and back through one shared table, in which an empty text marks a
 * layer without a name.
 */
#include "platform/scene/Layers.h"

#include <algorithm>
#include <array>
#include "platform/base/Exception.h"
#include "platform/base/Scope.h"

namespace gannet {
namespace {

struct LayerNames {
  std::array<std::string, Layers::COUNT> names{
      "Default", "", "Ignore Raycast", "", "Water", "UI", "", "", "UIModel", "Ground", "HexCell"};
};

auto& Names() {
  return Immortal<LayerNames>().names;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
  const auto found = std::ranges::find(Names(), name);
  // Unnamed layers hold empty texts, so without the first test an empty name would find layer 1.
  // "UI" gives 5.
  return name.empty() || found == Names().end() ? -1 : static_cast<int>(found - Names().begin());
}

std::string_view Layers::LayerToName(int layer) {
  return InRange(Names(), layer) ? At(Names(), layer) : std::string_view();
}

}  // namespace gannet
