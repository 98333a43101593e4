/*
 * Gathers callbacks for textures, with one operation for each path. LoadFromWeb finds or makes the
 * operation and hands it the callback, which waits in a queue until Done delivers the texture.
 * Native and Lua callbacks have separate queues but share the same rules in Add.
 */
#include "ui/widgets/graphics/WebGLTextureLoader.h"

#include "platform/base/Console.h"
#include "platform/base/Scope.h"
#include "resources/files/XPath.h"

namespace gannet {

void TextureLoaderOperation::AddCallback(TextureCall callback) {
  Add(mCallbacks, std::move(callback));
}

void TextureLoaderOperation::AddCallback(LuaFunction completed) {
  Add(mLuaCallbacks, [completed](Texture2D* texture) { completed.Call(texture); });
}

void TextureLoaderOperation::Add(std::deque<TextureCall>& queue, TextureCall callback) {
  if (mFailed) {
    return;
  }
  if (mDone) {
    Notify(callback);
  } else {
    queue.push_back(std::move(callback));
  }
}

void TextureLoaderOperation::Done(Texture2D* loadedTex) {
  mTexture = loadedTex;
  // Set before the queues run, so that a callback added by another callback is called at once
  // instead of joining a queue that has already been emptied.
  mDone = true;
  for (std::deque<TextureCall>* queue : {&mCallbacks, &mLuaCallbacks}) {
    // The exchange empties the queue first, so a callback is delivered once even if Done is called
    // again.
    for (const TextureCall& callback : std::exchange(*queue, {})) {
      Notify(callback);
    }
  }
}

void TextureLoaderOperation::Notify(const TextureCall& callback) const {
  try {
    callback(mTexture);
  } catch (const Exception& error) {
    Console::LogError(error.what() + error.StackTrace());
  } catch (const std::exception& error) {
    Console::LogError(error.what());
  }
}

WebGLTextureLoader& WebGLTextureLoader::GetInstance() {
  auto& instance = Immortal<Ref<WebGLTextureLoader>>();
  if (!instance) {
    const Ref<GameObject> object = Create<GameObject>("WebGLTextureLoader");
    DontDestroyOnLoad(*object);
    instance = object->AddComponent<WebGLTextureLoader>();
  }
  return *instance;
}

std::string WebGLTextureLoader::_getUrl(std::string_view path) {
  // Puts one slash between the parts: "a.png" and "/a.png" give the same address.
  return fmt::format("{}{}{}", XPath::streamingAssetsPath, path.starts_with('/') ? "" : "/", path);
}

void WebGLTextureLoader::LoadFromWeb(std::string_view path,
                                     TextureLoaderOperation::TextureCall callback) {
  if (!path.empty()) {
    OperationFor(path).AddCallback(std::move(callback));
  }
}

void WebGLTextureLoader::LoadFromWeb(std::string_view path, LuaFunction completed) {
  if (!path.empty()) {
    OperationFor(path).AddCallback(std::move(completed));
  }
}

TextureLoaderOperation& WebGLTextureLoader::OperationFor(std::string_view path) {
  // The path is the key exactly as given, so "a.png" and "/a.png" are two operations. An existing
  // operation is kept with its state and its waiting callbacks.
  return mOperations.try_emplace(std::string(path), path).first->second;
}

}  // namespace gannet
