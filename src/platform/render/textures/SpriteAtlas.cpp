/*
 * Gives sprites that name an atlas their texture and shape once it arrives. Await queues a sprite
 * under its tag and posts one request for the whole queue; the answer runs Bind, which empties the
 * queue, copies from the atlas's sprites of the same names and then tells listeners through
 * spritesBound.
 */
#include "platform/render/textures/SpriteAtlas.h"

#include "platform/base/Scope.h"
#include "platform/base/StringMap.h"
#include "platform/scene/Frame.h"

namespace gannet {
namespace {

// By atlas tag.
struct WaitingSprites : StringMap<std::vector<Ref<Sprite>>> {};

}  // namespace

Callback<void(const std::string&, SpriteAtlas::Answer)> SpriteAtlas::atlasRequested;
Action SpriteAtlas::spritesBound;

Ref<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
  const auto found = std::ranges::find_if(
      mSprites, [name](const Ref<Sprite>& sprite) { return sprite && sprite->GetName() == name; });
  return found == mSprites.end() ? nullptr : *found;
}

void SpriteAtlas::Await(Sprite& sprite) {
  sprite.mAwaitsAtlas = true;
  std::vector<Ref<Sprite>>& waiting = Immortal<WaitingSprites>()[sprite.mAtlasTag];
  waiting.push_back(&sprite);
  // Sprites that join before the answer share the request of the first.
  if (waiting.size() == 1) {
    Frame::Post([tag = sprite.mAtlasTag] {
      const Answer answer = [tag](Ref<SpriteAtlas> atlas) { Bind(tag, atlas); };
      atlasRequested ? atlasRequested(tag, answer) : answer(nullptr);
    });
  }
}

void SpriteAtlas::Bind(const std::string& tag, const SpriteAtlas* atlas) {
  bool anyBound = false;
  // The queue is emptied before the loop, so the next sprite to wait under this tag is first again
  // and posts a new request.
  for (const Ref<Sprite>& sprite : std::exchange(Immortal<WaitingSprites>()[tag], {})) {
    const Ref<Sprite> packed = sprite && atlas ? atlas->GetSprite(sprite->GetName()) : nullptr;
    // One that stays without a texture does not ask again, or it would ask in every frame.
    if (packed && packed->mTexture) {
      sprite->mTexture = packed->mTexture;
      sprite->mShape = packed->mShape;
      sprite->mAwaitsAtlas = false;
      anyBound = true;
    }
  }
  if (anyBound) {
    spritesBound();
  }
}

}  // namespace gannet
