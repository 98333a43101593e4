#pragma once

#include "platform/render/pipeline/Graphics.h"

namespace gannet {

// A texture in a command: given itself, or by the name of a temporary one of the same buffer.
struct RenderTargetId {
  RenderTargetId() = default;
  RenderTargetId(Texture* given) : texture(given) {}
  RenderTargetId(PropertyId temporary) : name(temporary) {}

  Ref<Texture> texture;
  PropertyId name;
};

// Commands that a render pass records and then has executed. Materials are read at execution.
class CommandBuffer {
public:
  // From a pool, to which it goes back, emptied, when the holder lets go.
  using Pooled = std::unique_ptr<CommandBuffer, void (*)(CommandBuffer*)>;
  static Pooled Get(std::string_view name);

  const std::string& GetName() const { return mName; }

  // It is also the global texture of that name until released, at the latest when execution ends.
  void GetTemporaryRT(PropertyId name, int width, int height, FilterMode filter,
                      RenderTextureFormat format = RenderTextureFormat::Default);
  void ReleaseTemporaryRT(PropertyId name);
  void SetGlobalTexture(PropertyId name, RenderTargetId texture);
  void Blit(RenderTargetId source, RenderTargetId destination, Material* material = nullptr,
            int pass = Graphics::ALL_PASSES);

  void Execute();
  void Clear() { mCommands.clear(); }

private:
  struct Command {
    enum class Kind { GetTemporary, ReleaseTemporary, SetGlobalTexture, Blit };

    Kind kind;
    PropertyId name;
    RenderTargetId source;
    RenderTargetId destination;
    Ref<Material> material;
    int pass = 0;
    Vector2Int size;
    FilterMode filter = FilterMode::Bilinear;
    RenderTextureFormat format = RenderTextureFormat::Default;
  };

  using Temporary = std::pair<PropertyId, Ref<RenderTexture>>;

  Command& Record(Command::Kind kind, PropertyId name);
  void Run(const Command& command);
  void Release(PropertyId name);
  Texture& Resolve(const RenderTargetId& id) const;

  std::string mName;
  std::vector<Command> mCommands;
  std::vector<Temporary> mTemporaries;
};

}  // namespace gannet
