#pragma once

#include "platform/scene/Task.h"
#include "platform/scene/Transform.h"

namespace gannet {

enum class LoadSceneMode { Single, Additive };

// The root objects that were loaded together. The scene manager owns it.
class Scene {
public:
  std::string name;
  int buildIndex = -1;
  std::vector<GameObject*> roots;
};

// A scene as content holds it: templates of its root objects.
struct SceneContent {
  int buildIndex = -1;
  Ref<GameObject> holder;  // a template whose children are the roots
};

// The loaded scenes. There is always an active one, which new objects join, and a hidden one for
// the objects that outlive loads.
class SceneManager {
public:
  // Set by the content layer. It gives no holder for an unknown name.
  static std::function<SceneContent(std::string_view name)> source;

  // After the creation and enable hooks of the new objects, before their start hooks.
  static Callback<void(const Scene&, LoadSceneMode)> sceneLoaded;

  // Both load at the start of the next frame. An unknown name logs an error and gives null.
  static void LoadScene(std::string_view name, LoadSceneMode mode);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

  // For the first scene.
  static void LoadNow(std::string_view name, const SceneContent& content, LoadSceneMode mode);

  static Scene& GetActiveScene();

  // The root objects of every scene, the kept ones included.
  static std::vector<Ref<GameObject>> Roots();

private:
  friend class GameObject;
  friend class Transform;
  friend class TreeBuilder;
  friend void DontDestroyOnLoad(GameObject& object);

  static Scene& KeptScene();
  static void MoveRoot(GameObject& root, Scene* scene);
  static void Unload(Scene& scene);
};

template <class T>
std::vector<Ref<T>> FindObjectsOfType(bool includeInactive = false) {
  std::vector<Ref<T>> found;
  for (const Ref<GameObject>& root : SceneManager::Roots()) {
    if (includeInactive || root->IsActiveSelf()) {
      const std::vector<Ref<T>> below = root->GetComponentsInChildren<T>(includeInactive);
      found.insert(found.end(), below.begin(), below.end());
    }
  }
  return found;
}

template <class T>
Ref<T> FindObjectOfType(bool includeInactive = false) {
  const std::vector<Ref<T>> found = FindObjectsOfType<T>(includeInactive);
  return found.empty() ? nullptr : found.front();
}

}  // namespace gannet
