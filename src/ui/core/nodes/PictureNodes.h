#pragma once

#include "platform/render/renderers/SpriteRenderer.h"
#include "platform/render/textures/Sprite.h"
#include "platform/render/textures/Texture.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RawImage.h"
#include "ui/core/nodes/DynamicResNode.h"

// The nodes that show a picture: `ImageNode::Load<ImageNode>(image, "icon_ship")`.

namespace gannet {

class ImageNode : public DynamicResNode<Image, Sprite> {
protected:
  bool CheckRes(std::string_view checkName) override;
  void OnLoad(Sprite* res) override;
};

class RawImageNode : public DynamicResNode<RawImage, Texture> {
protected:
  bool CheckRes(std::string_view checkName) override;
  void OnLoad(Texture* res) override;
};

template <class T>
class SpriteQuadNode : public DynamicResNode<T, Sprite> {
protected:
  bool CheckRes(std::string_view checkName) override {
    return this->dest && this->HasHandle() && HasName(this->dest->sprite, checkName);
  }

  void OnLoad(Sprite* res) override {
    if (this->dest) {
      this->dest->sprite = res;
    }
  }
};

class SpriteMaskNode : public SpriteQuadNode<SpriteMask> {};
class SpriteRendererNode : public SpriteQuadNode<SpriteRenderer> {};

// Whether it takes a load for the graphic to end up with this picture. One that is still on its way
// would replace the shown one when it arrives.
template <class Node>
bool NeedsLoad(const Component& graphic, const Object* shown, std::string_view name) {
  const Ref<Node> node = graphic.GetComponent<Node>();
  return !HasName(shown, name) || (node && !node->resName.empty() && node->resName != name);
}

}  // namespace gannet
