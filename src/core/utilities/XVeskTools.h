#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Transform.h"
#include "platform/types/Reflection.h"

namespace gannet {

class Animation;
class AnimationClip;
class Animator;
class Camera;
class Material;
class Mesh;
class MeshCollider;
class RenderTexture;
class Renderer;
struct CombineInstance;

// Small operations on the platform, for Lua above all. Where a parameter is a pointer, null gives
// nothing or null. Main thread only.
class XVeskTools {
public:
  // A megabyte.
  static constexpr float KBSIZE = 1048576;

  // Objects. To delete is to destroy at the end of the frame.
  static Ref<GameObject> CreateGameObject(std::string_view name, bool dontDestory);
  static Ref<GameObject> CreateGameObject(bool dontDestory);
  static void DontDestroyOnLoad(Object* obj);
  // Of a scene object, a component or a material. A given name gets "(Clone)" after it.
  static Ref<Object> Instantiate(Object* obj);
  static Ref<Object> Instantiate(Object* obj, Vector3 pos, Quaternion rot);
  static Ref<Object> Instantiate(Object* obj, std::string_view name);
  static Ref<Object> Instantiate(Object* obj, std::string_view name, Vector3 pos, Quaternion rot);
  static void DeleteObject(Object* obj) { Destroy(obj); }
  static void DeleteChildObjects(Transform* trans);
  static void DeleteChildObjects(GameObject* gobj);
  // A template is destroyed only with `isUnloadRes`.
  static void DeleteObjImmediate(Object* obj, bool isUnloadRes = false);
  static void UnloadAsset(Object* o);
  static void Gc();
  static void QuitApp();

  // Components.
  static Ref<Component> AddComponent(GameObject& o, const Type& classType) {
    return o.AddComponent(classType);
  }
  template <class T>
  static Ref<T> AddComponent(GameObject& o) {
    return o.AddComponent<T>();
  }
  static Ref<Component> TryAddComponent(GameObject& o, const Type& classType);
  // On the descendant at the path, which is moved and activated, or else on a new child named as
  // the whole path.
  static Ref<Component> TryAddComponent(Transform* parent, std::string_view path,
                                        const Type& classType, float x, float y, float z);
  // Deletes the one that is there.
  static Ref<Component> AddOnlyComponent(GameObject& obj, const Type& type);
  // On the active objects of every scene.
  static Ref<Component> FindComponent(const Type& t);
  static std::vector<Ref<Component>> FindComponents(const Type& t);
  static std::vector<Ref<Component>> GetComponentsInChild(Transform& target, const Type& type,
                                                          bool includeInactive);
  static std::vector<Ref<Component>> GetComponentsInChild(GameObject& target, const Type& type,
                                                          bool includeInactive);
  static Ref<Component> GetComponentInChild(GameObject& obj, const Type& type);
  static Ref<Component> GetComponentInParent(GameObject& obj, const Type& type);
  // Inactive ones too.
  static std::vector<Ref<Renderer>> GetRenderers(GameObject& obj);

  // The hierarchy. A path that leads nowhere gives null.
  static void ToInitTransform(Transform& trans);
  static void SetTransformParent(Transform& trans, Transform* p) { trans.SetParent(p); }
  static void ClearTransformParent(Transform& trans) { trans.SetParent(nullptr); }
  static Ref<Transform> GetTransform(Transform& target, std::string_view namePath) {
    return target.Find(namePath);
  }
  static Ref<Transform> GetTransform(GameObject& target, std::string_view namePath) {
    return target.GetTransform().Find(namePath);
  }
  static Ref<GameObject> GetObject(Transform& target, std::string_view namePath);
  static Ref<GameObject> GetObject(GameObject& target, std::string_view namePath) {
    return GetObject(target.GetTransform(), namePath);
  }
  // In a debug run the first form logs a missing path.
  static Ref<Component> GetComponent(Transform& target, std::string_view namePath,
                                     std::string_view typeName);
  static Ref<Component> GetComponent(GameObject& target, std::string_view namePath,
                                     std::string_view typeName);
  template <class T, class Target>
  static Ref<T> GetComponent(Target& target, std::string_view namePath) {
    const Ref<GameObject> object = GetObject(target, namePath);
    return object ? object->GetComponent<T>() : nullptr;
  }
  static Ref<GameObject> FindGameObject(std::string_view name) { return GameObject::Find(name); }
  // In place of the listeners that were added before; stored ones stay.
  static void SetButtonClickCall(GameObject* go, std::string_view path, const Action& call);
  // Has the nearest rectangular mask clip everything below anew.
  static void ResetChildClip(Transform* trans);

  // These reach the object and all below it, inactive ones too.
  static void SetLayer(GameObject* go, int layer);
  static void SetLayer(GameObject* go, std::string_view layerName);
  static void SetRenderLayer(GameObject& go, std::string_view sortingLayerName, int sortingOrder);
  static void SwitchShadow(GameObject& go, bool on);
  // The first two change shared materials, the others each renderer's own copies.
  static void SetRenderQueue(GameObject& obj, int value);
  static void RenderQueueIncreaseTo(GameObject& obj, int value);
  static void SetGray(GameObject* go, bool gray);
  static void SetAlpha(GameObject* go, float alpha);
  static void SetRenderColor(GameObject& go, float r, float g, float b);
  // In editor mode only: finds every shader again by its name.
  static void ReimportShader();
  static void ReimportShader(GameObject& gameObj);
  // Of the active renderers only.
  static void UpdateMeshRenderBounds(GameObject* go);

  // Cameras and the scene's look.
  static void EnableCameraDepthMode(bool enable);
  static void SetFogEnabled(bool b);
  // A temporary texture. The camera goes on naming it after its release.
  static Ref<RenderTexture> TakeCameraOutput(Camera* camera, int width, int height);
  static void ReleaseCameraOutput(Camera& camera);
  // The child "shadowPrefab", copied from the built-in resource of that name when it is missing.
  static Ref<GameObject> CreateShadow(GameObject& object);
  static Ref<GameObject> CreateShadow(GameObject& object, float size);
  static void ClearShadow(GameObject& object);

  // Collects the parts for `CombineMeshes`, in one list for the whole process.
  static void BeginCombineMesh();
  static void AddCombineMesh(Mesh* mesh, Transform& trans);
  static std::vector<CombineInstance> EndCombineMesh();
  static Ref<MeshCollider> NavMeshToMeshCollider();
  // `pos` itself when nothing is near enough.
  static Vector3 SampleNavMeshPosition(Vector3 pos, float maxDis, int mask);

  // The line renderer of the object itself.
  static void SetLineRenderColor(GameObject* go, float r, float g, float b, float a);
  static void SetLineRenderWidth(GameObject* go, float width);
  static void SetLineRenderMaterial(GameObject* go, Material* material);
  static void SetLineRenderPosition(GameObject* go, Vector3 p1, Vector3 p2);
  // The point becomes the line's last.
  static void SetLineRenderPosition(GameObject* go, int idx, Vector3 p);

  // Animation.
  static void ScaleAnimation(Animation& ani, float s);
  // Null unless the animator has an override controller.
  static Ref<AnimationClip> GetAnimationClip(Animator& ani, std::string_view name);
  static Ref<AnimationClip> GetAnimationClip(Animation& ani, std::string_view name);
  static void PlayAnimationOnTransform(Transform* trans, std::string_view name, float fadeLength);

  // Preferences, each operation under two names. Texts are stored URL-escaped.
  static bool HasData(std::string_view k);
  static void DeleteData(std::string_view k);
  static void SetDataStr(std::string_view k, std::string_view v);
  static void SetDataInt(std::string_view k, int v);
  static void SetDataFloat(std::string_view k, float v);
  static std::string GetDataStr(std::string_view k, std::string_view defaultValue);
  static int GetDataInt(std::string_view k, int defaultValue);
  static float GetDataFloat(std::string_view k, float defaultValue);
  static void SaveData();
  static constexpr auto HasKey = &HasData;
  static constexpr auto DeleteKey = &DeleteData;
  static constexpr auto SetString = &SetDataStr;
  static constexpr auto SetInt = &SetDataInt;
  static constexpr auto SetFloat = &SetDataFloat;
  static constexpr auto GetString = &GetDataStr;
  static constexpr auto GetInt = &GetDataInt;
  static constexpr auto GetFloat = &GetDataFloat;
  static constexpr auto Save = &SaveData;

  // Reflection over the described classes.
  static const Type* FindType(std::string_view typeFullName) {
    return FindTypeByFullName(typeFullName);
  }
  static std::vector<const Type*> GetAllSubTypes(const Type& aBaseClass) {
    return SubclassesOf(aBaseClass);
  }
  // A new instance of the last subclass, or null when there is none.
  template <class T>
  static std::shared_ptr<T> GetSubObject() {
    const std::vector<const Type*> subclasses = GetAllSubTypes(TypeOf<T>());
    return subclasses.empty() ? nullptr : CreateShared<T>(*subclasses.back());
  }

  // The integer forms leave `max` out.
  static int RandomInt(int min, int max);
  static float RandomFloat(float min, float max);
  static int Random(int min, int max) { return RandomInt(min, max); }
  static float Random(float min, float max) { return RandomFloat(min, max); }
  static bool IsVector3Zero(Vector3 vec) { return SqrMagnitude(vec) < 9.9999994e-11f; }

  static int64_t GetTotalAllocatedMemory();
  static int64_t GetTotalReservedMemory();
  static int64_t GetTotalUnusedReservedMemory();
  // The local time, in ticks of 100 nanoseconds since the start of the year 1.
  static std::string GetSystemTimeString();
  // A width in columns: 1 for each UTF-16 unit below 255, and 2 for any other.
  static int CalcUnicodeByteCount(std::string_view str);
  static void SetClipBoard(std::string_view text);
};

}  // namespace gannet
