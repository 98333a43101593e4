#pragma once

#include "platform/render/materials/Material.h"
#include "platform/render/renderers/Renderer.h"
#include "ui/core/nodes/MultiResNode.h"

namespace gannet {

// Loads a renderer's materials, always at once. It destroys none of those that it replaces: they
// are shared, or go with the unused assets.
class RendererNode : public MultiResNode<Renderer, Material> {
public:
  using MultiResNode::LoadAsync;
  void LoadAsync() override { Load(); }

protected:
  bool CheckRes(std::string_view checkName, int index) override;
  void OnLoad(Material* res, int index) override;
};

class MeshRendererNode : public RendererNode {};
class ParticleSystemRendererNode : public RendererNode {};

}  // namespace gannet
