#pragma once

#include "platform/render/textures/Sprite.h"

namespace gannet {

// Sprites that share one texture, so that they can be drawn together. Its name is its tag.
class SpriteAtlas final : public Asset {
public:
  using Answer = Callback<void(Ref<SpriteAtlas>)>;

  // Asked, at the start of a frame, for an atlas that sprites are waiting for. The answer may come
  // later, and may be null.
  static Callback<void(const std::string& tag, Answer answer)> atlasRequested;

  // Waiting sprites have got their texture and shape; whatever shows them must be rebuilt.
  static Action spritesBound;

  explicit SpriteAtlas(std::vector<Ref<Sprite>> sprites) : mSprites(std::move(sprites)) {}

  // Null when there is none of that name.
  Ref<Sprite> GetSprite(std::string_view name) const;
  const std::vector<Ref<Sprite>>& GetSprites() const { return mSprites; }

private:
  friend class Sprite;

  static void Await(Sprite& sprite);
  static void Bind(const std::string& tag, const SpriteAtlas* atlas);

  std::vector<Ref<Sprite>> mSprites;
};

}  // namespace gannet
