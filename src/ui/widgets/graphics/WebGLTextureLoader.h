#pragma once

#include <deque>

#include "platform/base/StringMap.h"
#include "platform/render/textures/Texture2D.h"
#include "platform/scene/Behaviour.h"
#include "platform/script/LuaHandles.h"

namespace gannet {

// Those who wait for the texture at one path.
class TextureLoaderOperation {
public:
  using TextureCall = Callback<void(Texture2D* texture)>;

  explicit TextureLoaderOperation(std::string_view path) : Name(path) {}

  // Called at once when it is done, and never when it has failed.
  void AddCallback(TextureCall callback);
  void AddCallback(LuaFunction completed);

  // Native callbacks come first. An exception from one is logged, and the others still run.
  void Done(Texture2D* loadedTex);
  void Fail() { mFailed = true; }

  const std::string Name;

private:
  void Add(std::deque<TextureCall>& queue, TextureCall callback);
  void Notify(const TextureCall& callback) const;

  bool mDone = false;
  bool mFailed = false;
  Ref<Texture2D> mTexture;
  std::deque<TextureCall> mCallbacks;
  std::deque<TextureCall> mLuaCallbacks;
};

// Collects requests for textures by path. Only a web host fetches them: on a device every request
// stays pending, and its callbacks are never called.
class WebGLTextureLoader final : public Behaviour {
public:
  // Made at first use, on an object that outlives scene loads.
  static WebGLTextureLoader& GetInstance();
  static std::string _getUrl(std::string_view path);

  // An empty path is ignored.
  void LoadFromWeb(std::string_view path, TextureLoaderOperation::TextureCall callback);
  void LoadFromWeb(std::string_view path, LuaFunction completed);

private:
  TextureLoaderOperation& OperationFor(std::string_view path);

  StringMap<TextureLoaderOperation> mOperations;
};

}  // namespace gannet
