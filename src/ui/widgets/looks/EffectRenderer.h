#pragma once

#include "platform/scene/Behaviour.h"
#include "ui/core/nodes/ResSlot.h"

namespace gannet {

class Renderer;
class Texture;

// A texture property of a renderer's shared material, which all its users see.
struct EffRenderInfo {
  void Show(Texture* texture) const;

  Ref<Renderer> render;
  std::string peopertyName;
};

// Loads a texture by name into the listed renderers, and holds its bundle.
class EffectRenderer : public Behaviour {
public:
  // It replaces the load before it. An unknown name changes nothing.
  void UpdateTexture(std::string_view spriteName);
  void Clear() { mSlot.Clear(); }

  std::vector<EffRenderInfo> sTRenders;

protected:
  void OnDestroy() override { Clear(); }

private:
  ResSlot mSlot;
};

}  // namespace gannet
