/*
 * Loads and unloads scenes and keeps the lists of root objects. Requests are checked at once, but
 * their work is posted and runs at the start of the next frame. The first loaded scene is the
 * active one, and the list is never left empty, because new objects join its front. Kept objects
 * live in a separate scene that loading doesn't touch.
 */
#include "platform/scene/SceneManager.h"

#include <list>

#include "platform/base/Console.h"
#include "platform/base/Scope.h"
#include "platform/scene/Frame.h"
#include "platform/scene/Time.h"
#include "platform/scene/TreeBuilder.h"

namespace gannet {
namespace {

struct Scenes {
  // A list keeps each scene's address fixed while others come and go, which the pointers held by
  // root objects depend on.
  std::list<Scene> loaded{1};  // the first is the active one
  Scene kept;
};

std::list<Scene>& Loaded() {
  return Immortal<Scenes>().loaded;
}

class SceneOperation : public AsyncOperation {
public:
  static std::shared_ptr<AsyncOperation> Start(Action work) {
    auto operation = std::make_shared<SceneOperation>();
    Frame::Post([operation, work] {
      // Set before the work, so hooks that run during it already see the operation as done.
      operation->mIsDone = true;
      work();
    });
    return operation;
  }

  bool IsDone() const override { return mIsDone; }

private:
  bool mIsDone = false;
};

std::list<Scene>::iterator FindLoaded(std::string_view name) {
  return std::ranges::find(Loaded(), name, &Scene::name);
}

}  // namespace

std::function<SceneContent(std::string_view)> SceneManager::source;
Callback<void(const Scene&, LoadSceneMode)> SceneManager::sceneLoaded;

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  LoadSceneAsync(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name,
                                                             LoadSceneMode mode) {
  // The content is fetched now and captured with the request, so a missing scene is reported to
  // the caller at once and yields null.
  const SceneContent content = source ? source(name) : SceneContent();
  if (!content.holder) {
    Console::LogError(fmt::format("there is no scene \"{}\"", name));
    return nullptr;
  }
  return SceneOperation::Start(
      [name = std::string(name), content, mode] { LoadNow(name, content, mode); });
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
  if (FindLoaded(name) == Loaded().end()) {
    Console::LogError(fmt::format("the scene \"{}\" is not loaded", name));
    return nullptr;
  }
  return SceneOperation::Start([name = std::string(name)] {
    // Looked up again because the scene may have been unloaded between the request and this frame.
    if (const auto scene = FindLoaded(name); scene != Loaded().end()) {
      if (Loaded().size() == 1) {
        // The last scene gets an empty successor, so there is still an active scene while its
        // objects are destroyed.
        Loaded().emplace_back();
      }
      Unload(*scene);
    }
  });
}

void SceneManager::LoadNow(std::string_view name, const SceneContent& content, LoadSceneMode mode) {
  const Ref<GameObject> holder = TreeBuilder::Copy(*content.holder);
  // A scene that replaces the others goes to the front, which makes it active before they are
  // unloaded; objects created by their end hooks therefore join it. The loop below then removes
  // from the back until it alone is left.
  Scene& scene =
      mode == LoadSceneMode::Additive ? Loaded().emplace_back() : Loaded().emplace_front();
  scene.name = name;
  scene.buildIndex = content.buildIndex;
  if (mode != LoadSceneMode::Additive) {
    while (Loaded().size() > 1) {
      Unload(Loaded().back());
    }
    Time::MarkLevelLoaded();
  }
  TreeBuilder::ReleaseChildren(*holder, scene);
  LogExceptions([&] { sceneLoaded(scene, mode); });
}

Scene& SceneManager::GetActiveScene() {
  return Loaded().front();
}

Scene& SceneManager::KeptScene() {
  return Immortal<Scenes>().kept;
}

std::vector<Ref<GameObject>> SceneManager::Roots() {
  std::vector<Ref<GameObject>> roots;
  for (const Scene& scene : Loaded()) {
    roots.insert(roots.end(), scene.roots.begin(), scene.roots.end());
  }
  roots.insert(roots.end(), KeptScene().roots.begin(), KeptScene().roots.end());
  return roots;
}

void SceneManager::MoveRoot(GameObject& root, Scene* scene) {
  Scene* former = std::exchange(root.mScene, scene);
  if (former == scene) {
    return;
  }
  if (former != nullptr) {
    auto& roots = former->roots;
    // The search runs from the end. The base of a reverse iterator lies one past its element: for
    // B in A, B, C it points at C, and one less is B. The root must be in the list.
    roots.erase(std::find(roots.rbegin(), roots.rend(), &root).base() - 1);
  }
  if (scene != nullptr) {
    scene->roots.push_back(&root);
  }
}

void SceneManager::Unload(Scene& scene) {
  // Off the list first, so that objects made by the hooks join another scene.
  std::list<Scene> leaving;
  // Splicing moves the node itself, so the reference stays valid until the local list ends with
  // this function.
  leaving.splice(leaving.end(), Loaded(), std::ranges::find_if(Loaded(), [&](const Scene& other) {
                   return &other == &scene;
                 }));
  // The front is read anew each time, as the loop relies on each destruction taking its root off
  // the list.
  while (!scene.roots.empty()) {
    DestroyImmediate(scene.roots.front());
  }
}

}  // namespace gannet
