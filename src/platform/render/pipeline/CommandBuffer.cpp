/*
 * Stores rendering commands as data and replays them in order when executed. Temporary textures
 * exist only during that replay: one command acquires a texture and publishes it under a name, and
 * later commands find it by that name. Naming a temporary that does not exist therefore fails at
 * execution, not while recording. The buffers themselves are recycled through a pool of idle ones.
 */
#include "platform/render/pipeline/CommandBuffer.h"

#include "platform/base/Scope.h"

namespace gannet {
namespace {

struct IdleBuffers : std::vector<std::unique_ptr<CommandBuffer>> {};

}  // namespace

CommandBuffer::Pooled CommandBuffer::Get(std::string_view name) {
  auto& idle = Immortal<IdleBuffers>();
  if (idle.empty()) {
    idle.push_back(std::make_unique<CommandBuffer>());
  }
  // Ownership moves out of the pool here, leaving an empty pointer that the pop below removes. The
  // deleter does not free the buffer but clears it and puts it back.
  Pooled buffer(idle.back().release(), [](CommandBuffer* returned) {
    returned->Clear();
    Immortal<IdleBuffers>().emplace_back(returned);
  });
  idle.pop_back();
  buffer->mName = name;
  return buffer;
}

void CommandBuffer::GetTemporaryRT(PropertyId name, int width, int height, FilterMode filter,
                                   RenderTextureFormat format) {
  Command& command = Record(Command::Kind::GetTemporary, name);
  command.size = {width, height};
  command.filter = filter;
  command.format = format;
}

void CommandBuffer::ReleaseTemporaryRT(PropertyId name) {
  Record(Command::Kind::ReleaseTemporary, name);
}

void CommandBuffer::SetGlobalTexture(PropertyId name, RenderTargetId texture) {
  Record(Command::Kind::SetGlobalTexture, name).source = std::move(texture);
}

void CommandBuffer::Blit(RenderTargetId source, RenderTargetId destination, Material* material,
                         int pass) {
  Command& command = Record(Command::Kind::Blit, {});
  command.source = std::move(source);
  command.destination = std::move(destination);
  command.material = material;
  command.pass = pass;
}

void CommandBuffer::Execute() {
  // Runs even if a command throws, so no temporary outlives the execution. Each Release erases the
  // entry it finds, which is what ends the loop.
  const ScopeExit releaseAll([this] {
    while (!mTemporaries.empty()) {
      Release(mTemporaries.back().first);
    }
  });
  // The commands stay recorded, so another Execute replays them until Clear is called.
  for (const Command& command : mCommands) {
    Run(command);
  }
}

// The returned reference is valid only until the next command is recorded, since the vector may
// then move its elements.
CommandBuffer::Command& CommandBuffer::Record(Command::Kind kind, PropertyId name) {
  Command& command = mCommands.emplace_back();
  command.kind = kind;
  command.name = name;
  return command;
}

void CommandBuffer::Run(const Command& command) {
  switch (command.kind) {
    case Command::Kind::GetTemporary: {
      // Asking twice for one name gives back the earlier texture first, which keeps at most one
      // entry per name for Resolve and Release to find.
      Release(command.name);
      const Ref<RenderTexture> texture =
          RenderTexture::GetTemporary(command.size.x, command.size.y, 0, command.format);
      texture->filterMode = command.filter;
      mTemporaries.emplace_back(command.name, texture);
      return Shader::Globals().SetTexture(command.name, texture);
    }
    case Command::Kind::ReleaseTemporary:
      return Release(command.name);
    case Command::Kind::SetGlobalTexture:
      return Shader::Globals().SetTexture(command.name, &Resolve(command.source));
    case Command::Kind::Blit:
      // A target can refer to any kind of texture, so whether the destination can be drawn into is
      // checked only here.
      return Graphics::Blit(&Resolve(command.source),
                            &Require(dynamic_cast<RenderTexture*>(&Resolve(command.destination))),
                            command.material, command.pass);
  }
}

void CommandBuffer::Release(PropertyId name) {
  // A name without a temporary is ignored, so releasing twice has no effect.
  const auto found = std::ranges::find(mTemporaries, name, &Temporary::first);
  if (found != mTemporaries.end()) {
    RenderTexture::ReleaseTemporary(found->second);
    Shader::Globals().SetTexture(name, nullptr);
    mTemporaries.erase(found);
  }
}

Texture& CommandBuffer::Resolve(const RenderTargetId& id) const {
  // An empty name marks a target that was given as a texture rather than by name.
  if (id.name == PropertyId()) {
    return *id.texture;
  }
  const auto found = std::ranges::find(mTemporaries, id.name, &Temporary::first);
  if (found == mTemporaries.end()) {
    throw InvalidOperationException("{}: there is no temporary texture \"{}\"", mName,
                                    id.name.Name());
  }
  return *found->second;
}

}  // namespace gannet
