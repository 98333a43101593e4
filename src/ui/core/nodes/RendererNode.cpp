/*
 * Checks and replaces single material slots of a renderer, going by the material's name alone.
 */
#include "ui/core/nodes/RendererNode.h"

namespace gannet {

bool RendererNode::CheckRes(std::string_view checkName, int index) {
  return dest && InRange(dest->GetSharedMaterials(), index) &&
         HasName(dest->GetSharedMaterials()[index], checkName);
}

void RendererNode::OnLoad(Material* res, int index) {
  if (!dest || std::cmp_greater_equal(index, Renderer::MAX_SLOTS)) {
    return;
  }
  std::vector<Ref<Material>> materials = dest->GetSharedMaterials();
  // Index 3 on a list of two gives four slots, with slot 2 left null; a longer list keeps its
  // length.
  materials.resize(std::max(materials.size(), static_cast<size_t>(index) + 1));
  materials[index] = res;
  dest->SetSharedMaterials(std::move(materials));
}

}  // namespace gannet
