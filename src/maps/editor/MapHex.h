#pragma once

#include "maps/editor/HexData.h"
#include "platform/render/renderers/MeshRenderer.h"

namespace gannet {

// Ties a hex object of the editor scene to its record.
class MapHex : public Behaviour {
public:
  void SetHexData(std::shared_ptr<HexData> h) { hexData = std::move(h); }

  std::shared_ptr<HexData> hexData = std::make_shared<HexData>();
  Ref<MeshRenderer> meshRenderer;

protected:
  void Awake() override { meshRenderer = GetComponent<MeshRenderer>(); }
};

// Marks the root of a battle map in the editor scene.
class BattleMap : public Behaviour {};

}  // namespace gannet
