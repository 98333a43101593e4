/*
 * Changes how an object and what lies below it are drawn, and holds small helpers for cameras,
 * shadows, meshes, the navigation mesh and lines. Material changes run through GetRenderers and
 * ForEachMaterial, which hand each filled material slot to a short visitor; the choice of shared
 * or own materials decides how far a change reaches. Mesh combining keeps state between calls:
 * begin, add and end work on one common list and must run in that order. Camera output likewise
 * has to be taken before it is released.
 */
#include "core/utilities/XVeskTools.h"
#include "net/bridge/XPlatform.h"
#include "platform/assets/Resources.h"
#include "platform/base/Scope.h"
#include "platform/physics/Collider.h"
#include "platform/physics/NavMesh.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/meshes/MeshCombining.h"
#include "platform/render/renderers/LineRenderer.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/render/renderers/SkinnedMeshRenderer.h"
#include "platform/scene/SceneManager.h"

namespace gannet {
namespace {

constexpr std::string_view SHADOW_NAME = "shadowPrefab";

struct PropertyIds {
  PropertyId grayScale = "_grayScale";
  PropertyId alpha = "_alpha";
  PropertyId baseColor = "_BaseColor";
  PropertyId color = "_Color";
};

// One list serves all callers, so two combines must not overlap: a second begin would drop the
// parts of the first.
struct CombineList {
  std::vector<CombineInstance> parts;
};

// Shared changes reach other objects that use the same material; Own is for a change meant for one
// object.
enum class Materials { Shared, Own };

// Empty slots are skipped. A shared material used by two renderers is visited twice, so the
// visitor must do no harm when repeated.
template <class Visitor>
void ForEachMaterial(const std::vector<Ref<Renderer>>& renderers, Materials which, Visitor visit) {
  for (const Ref<Renderer>& renderer : renderers) {
    for (Material* material :
         which == Materials::Own ? renderer->GetMaterials() : renderer->GetSharedMaterials()) {
      if (material != nullptr) {
        visit(*material);
      }
    }
  }
}

void SetFloatWhereDeclared(GameObject* object, PropertyId id, float value) {
  if (object == nullptr) {
    return;
  }
  ForEachMaterial(XVeskTools::GetRenderers(*object), Materials::Own, [&](Material& material) {
    if (material.HasProperty(id)) {
      material.SetFloat(id, value);
    }
  });
}

void FindShadersAgain(const std::vector<Ref<Renderer>>& renderers) {
  if (XPlatform::isEditorMode) {
    ForEachMaterial(renderers, Materials::Shared, [](Material& material) {
      material.SetShader(Shader::Find(material.GetShader().GetName()));
    });
  }
}

Ref<LineRenderer> LineOf(const GameObject* object) {
  return object != nullptr ? object->GetComponent<LineRenderer>() : nullptr;
}

}  // namespace

std::vector<Ref<Renderer>> XVeskTools::GetRenderers(GameObject& obj) {
  return obj.GetComponentsInChildren<Renderer>(true);
}

void XVeskTools::SetRenderLayer(GameObject& go, std::string_view sortingLayerName,
                                int sortingOrder) {
  for (const Ref<Renderer>& renderer : GetRenderers(go)) {
    renderer->SetSortingLayerName(sortingLayerName);
    renderer->SetSortingOrder(sortingOrder);
  }
}

void XVeskTools::SwitchShadow(GameObject& go, bool on) {
  for (const Ref<Renderer>& renderer : GetRenderers(go)) {
    renderer->shadowCastingMode = on ? ShadowCastingMode::On : ShadowCastingMode::Off;
  }
}

void XVeskTools::SetRenderQueue(GameObject& obj, int value) {
  ForEachMaterial(GetRenderers(obj), Materials::Shared,
                  [value](Material& material) { material.SetRenderQueue(value); });
}

void XVeskTools::RenderQueueIncreaseTo(GameObject& obj, int value) {
  ForEachMaterial(GetRenderers(obj), Materials::Shared, [value](Material& material) {
    // Queues are raised but never lowered: with value 3000, a material at 2000 moves to 3000 and
    // one at 3100 stays.
    if (material.GetRenderQueue() < value) {
      material.SetRenderQueue(value);
    }
  });
}

void XVeskTools::SetGray(GameObject* go, bool gray) {
  SetFloatWhereDeclared(go, Immortal<PropertyIds>().grayScale, gray ? 1 : 0);
}

void XVeskTools::SetAlpha(GameObject* go, float alpha) {
  SetFloatWhereDeclared(go, Immortal<PropertyIds>().alpha, alpha);
}

void XVeskTools::SetRenderColor(GameObject& go, float r, float g, float b) {
  const PropertyIds& ids = Immortal<PropertyIds>();
  ForEachMaterial(GetRenderers(go), Materials::Own, [&](Material& material) {
    // _BaseColor wins where it is declared. The fallback may be absent as well, hence the second
    // check before writing; the alpha written is always 1.
    const PropertyId id = material.HasColor(ids.baseColor) ? ids.baseColor : ids.color;
    if (material.HasColor(id)) {
      material.SetColor(id, {r, g, b, 1});
    }
  });
}

void XVeskTools::ReimportShader() {
  FindShadersAgain(FindObjectsOfType<Renderer>());
}

void XVeskTools::ReimportShader(GameObject& gameObj) {
  FindShadersAgain(GetRenderers(gameObj));
}

void XVeskTools::UpdateMeshRenderBounds(GameObject* go) {
  if (go == nullptr) {
    return;
  }
  for (const Ref<MeshRenderer>& renderer : go->GetComponentsInChildren<MeshRenderer>()) {
    // A MeshRenderer takes its mesh from the filter beside it, while the skinned kind below holds
    // its own. Either may have none, and then the bounds stay as they are.
    if (const Ref<MeshFilter> filter = renderer->GetComponent<MeshFilter>();
        filter && filter->sharedMesh) {
      renderer->SetLocalBounds(filter->sharedMesh->GetBounds());
    }
  }
  for (const Ref<SkinnedMeshRenderer>& renderer :
       go->GetComponentsInChildren<SkinnedMeshRenderer>()) {
    if (renderer->sharedMesh) {
      renderer->SetLocalBounds(renderer->sharedMesh->GetBounds());
    }
  }
}

void XVeskTools::EnableCameraDepthMode(bool enable) {
  if (const Ref<Camera> camera = Camera::Main()) {
    camera->requiresDepthTexture = enable;
  }
}

void XVeskTools::SetFogEnabled(bool b) {
  RenderSettings::Current().fog = b;
}

Ref<RenderTexture> XVeskTools::TakeCameraOutput(Camera* camera, int width, int height) {
  if (camera == nullptr) {
    return nullptr;
  }
  // ReleaseCameraOutput finds the texture through the camera alone, so targetTexture must not be
  // replaced before the release.
  return camera->targetTexture = RenderTexture::GetTemporary(width, height);
}

void XVeskTools::ReleaseCameraOutput(Camera& camera) {
  RenderTexture::ReleaseTemporary(camera.targetTexture);
}

Ref<GameObject> XVeskTools::CreateShadow(GameObject& object) {
  if (const Ref<GameObject> existing = GetObject(object, SHADOW_NAME)) {
    return existing;
  }
  const Ref<GameObject> original = Resources::Load<GameObject>(SHADOW_NAME);
  if (!original) {
    return nullptr;
  }
  const Ref<GameObject> shadow = gannet::Instantiate(*original, &object.GetTransform());
  // ClearShadow and the next CreateShadow find the shadow by this name.
  shadow->SetName(SHADOW_NAME);
  return shadow;
}

Ref<GameObject> XVeskTools::CreateShadow(GameObject& object, float size) {
  const Ref<GameObject> shadow = CreateShadow(object);
  if (shadow) {
    shadow->GetTransform().SetLocalScale(Vector3(size));
  }
  return shadow;
}

void XVeskTools::ClearShadow(GameObject& object) {
  Destroy(GetObject(object, SHADOW_NAME));
}

void XVeskTools::BeginCombineMesh() {
  Immortal<CombineList>().parts.clear();
}

void XVeskTools::AddCombineMesh(Mesh* mesh, Transform& trans) {
  Immortal<CombineList>().parts.push_back({mesh, trans.LocalToWorld()});
}

std::vector<CombineInstance> XVeskTools::EndCombineMesh() {
  // The list is handed over and left empty, so no parts carry over into the next combine.
  return std::exchange(Immortal<CombineList>().parts, {});
}

Ref<MeshCollider> XVeskTools::NavMeshToMeshCollider() {
  const NavMeshTriangulation ground = NavMesh::CalculateTriangulation();
  const Ref<Mesh> mesh = Create<Mesh>();
  mesh->SetPositions(ground.vertices);
  mesh->SetTriangles(ground.indices);
  // Each call makes a new object; the returned collider is the way for the caller to reach and
  // remove it.
  const Ref<GameObject> object = Create<GameObject>("navMesh");
  object->AddComponent<MeshFilter>()->sharedMesh = mesh;
  return object->AddComponent<MeshCollider>();
}

Vector3 XVeskTools::SampleNavMeshPosition(Vector3 pos, float maxDis, int mask) {
  // When no point is found the input comes back unchanged, so the caller cannot tell that from a
  // hit at pos.
  return NavMesh::SamplePosition(pos, maxDis, mask).value_or(pos);
}

void XVeskTools::SetLineRenderColor(GameObject* go, float r, float g, float b, float a) {
  if (const Ref<LineRenderer> line = LineOf(go)) {
    line->startColor = line->endColor = {r, g, b, a};
  }
}

void XVeskTools::SetLineRenderWidth(GameObject* go, float width) {
  if (const Ref<LineRenderer> line = LineOf(go)) {
    line->startWidth = line->endWidth = width;
  }
}

void XVeskTools::SetLineRenderMaterial(GameObject* go, Material* material) {
  if (const Ref<LineRenderer> line = LineOf(go)) {
    line->SetSharedMaterial(material);
  }
}

void XVeskTools::SetLineRenderPosition(GameObject* go, Vector3 p1, Vector3 p2) {
  if (const Ref<LineRenderer> line = LineOf(go)) {
    // The count comes first because points 0 and 1 must exist before they are set.
    line->SetPositionCount(2);
    line->SetPosition(0, p1);
    line->SetPosition(1, p2);
  }
}

void XVeskTools::SetLineRenderPosition(GameObject* go, int idx, Vector3 p) {
  if (const Ref<LineRenderer> line = LineOf(go)) {
    // The line ends at idx: 3 gives four points and cuts off later ones. Build a line in rising
    // order, since going back to index 1 leaves two points.
    line->SetPositionCount(static_cast<int>(CheckedCount(idx, LineRenderer::MAX_POINTS)) + 1);
    line->SetPosition(idx, p);
  }
}

}  // namespace gannet
