/*
 * Changes the look of the renderers below an object and puts it back. Awake records each filled
 * material slot with its template material and the renderer's own copy; the other methods walk
 * those records, so they find no material before Awake has run. Property values go to the material
 * now in the slot and are restored from sharedMaterial, while shaders and keywords go to
 * baseMaterial. A material swap replaces the renderers' whole lists, which were saved before the
 * first swap. The lists of changed ids and keywords are not emptied by a reset.
 */
#include "world/skins/XSkinControl.h"

#include "platform/render/particles/ParticleSystemRenderer.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/render/renderers/SkinnedMeshRenderer.h"
#include "resources/bundles/XAssetBundleManager.h"

namespace gannet {
namespace {

bool DrawsMesh(const Ref<Renderer>& renderer) {
  return renderer.As<MeshRenderer>() || renderer.As<SkinnedMeshRenderer>();
}

}  // namespace

const int XSkinControl::_ALPHA = Shader::PropertyToID("_Alpha");
const int XSkinControl::AmbientFactorId = Shader::PropertyToID("_AmbientFactor");

float XSkinControl::MaterialData::GetDefaultFloat(int id) const {
  return renderer ? mDefaultMaterialPropertyBlock.GetFloat(id) : 0;
}

void XSkinControl::MaterialData::SetDefaultFloat(int id, float v) {
  if (renderer) {
    mDefaultMaterialPropertyBlock.SetFloat(id, v);
  }
}

Color XSkinControl::MaterialData::GetDefaultColor(int id) const {
  return renderer ? mDefaultMaterialPropertyBlock.GetColor(id) : Color::WHITE;
}

void XSkinControl::MaterialData::SetDefaultColor(int id, Color c) {
  if (renderer) {
    mDefaultMaterialPropertyBlock.SetColor(id, c);
  }
}

void XSkinControl::MaterialData::SetShaderLod(int lod) const {
  if (renderer && sharedMaterial) {
    sharedMaterial->GetShader().maximumLOD = lod;
  }
}

Material* XSkinControl::MaterialData::OwnMaterial() const {
  // The slot is checked first, because GetMaterials makes the renderer's materials its own, and a
  // list that was replaced since Awake may be shorter.
  if (!renderer || !InRange(renderer->GetSharedMaterials(), mMatIndex)) {
    return nullptr;
  }
  return renderer->GetMaterials()[mMatIndex];
}

void XSkinControl::Awake() {
  mRenders = GetComponentsInChildren<Renderer>(true);
  for (const Ref<Renderer>& renderer : mRenders) {
    if (DrawsMesh(renderer) || renderer.As<ParticleSystemRenderer>()) {
      AddRecords(*renderer);
    }
  }
}

void XSkinControl::AddRecords(Renderer& renderer) {
  // Taken by value before GetMaterials runs, which puts the renderer's own copies in the slots; a
  // reference could then show those copies instead of the template's materials.
  const std::vector<Ref<Material>> shared = renderer.GetSharedMaterials();
  const std::vector<Ref<Material>>& copies = renderer.GetMaterials();
  for (int slot = 0; InRange(shared, slot); ++slot) {
    // An empty slot gets no record, but the numbering still counts it: for {A, null, B} the
    // records hold mMatIndex 0 and 2.
    if (!shared[slot]) {
      continue;
    }
    MaterialData& data = *mRenderMatDatas.emplace_back(std::make_shared<MaterialData>());
    data.renderer = &renderer;
    data.sharedMaterial = data.originalMaterial = shared[slot];
    data.baseMaterial = copies[slot];
    data.mMatIndex = slot;
    data.renderQueue = shared[slot]->GetRenderQueue();
    renderer.GetPropertyBlock(data.mDefaultMaterialPropertyBlock, slot);
    renderer.GetPropertyBlock(data.mMaterialPropertyBlock, slot);
  }
}

void XSkinControl::OnDestroy() {
  // Must come before the records are cleared, since it walks them to give the shaders back.
  ResetShader();
  mRenders.clear();
  mRenderMatDatas.clear();
}

void XSkinControl::Track(std::vector<int>& ids, PropertyId key) {
  if (std::ranges::find(ids, key.value) == ids.end()) {
    ids.push_back(key.value);
  }
}

void XSkinControl::ShowEffects(bool shown) const {
  // SetActive can run other code. The size is read again on each pass and the handle is copied, so
  // a list that changes meanwhile leaves no stale iterator or reference.
  for (size_t i = 0; i < hideEffectList.size(); ++i) {
    if (const Ref<GameObject> effect = hideEffectList[i]) {
      effect->SetActive(shown);
    }
  }
}

void XSkinControl::SetFloat(PropertyId key, float val) {
  // Only exactly 0 hides the effects, so 0.01 still shows them. This happens even when no slot has
  // the property.
  if (key.value == _ALPHA) {
    ShowEffects(val != 0);
  }
  AddWillChangedFloat(key);
  for (const auto& data : mRenderMatDatas) {
    const bool hasIt = data->sharedMaterial && data->sharedMaterial->HasFloat(key);
    if (Material* own = hasIt ? data->OwnMaterial() : nullptr) {
      own->SetFloat(key, val);
    }
  }
}

void XSkinControl::SetColor(PropertyId key, Color color) {
  AddWillChangedColor(key);
  for (const auto& data : mRenderMatDatas) {
    if (Material* own = data->OwnMaterial()) {
      own->SetColor(key, color);
    }
  }
}

void XSkinControl::SetVector3(PropertyId key, Vector3 vector3) {
  AddWillChangedVector3(key);
  for (const auto& data : mRenderMatDatas) {
    if (Material* own = data->OwnMaterial()) {
      own->SetVector(key, Vector4(vector3, 0));
    }
  }
}

// HAS, GET and SET are Material's member functions for one kind of value. The value is read from
// sharedMaterial, so during a swap it is that of the swapped-in material. A slot whose source
// lacks the property is left as it is.
template <auto HAS, auto GET, auto SET>
void XSkinControl::ResetProperty(PropertyId key) const {
  for (const auto& data : mRenderMatDatas) {
    const Material* source = data->sharedMaterial;
    if (Material* own = source && (source->*HAS)(key) ? data->OwnMaterial() : nullptr) {
      (own->*SET)(key, (source->*GET)(key));
    }
  }
}

void XSkinControl::ResetFloat(PropertyId key) {
  ResetProperty<&Material::HasFloat, &Material::GetFloat, &Material::SetFloat>(key);
}

void XSkinControl::ResetColor(PropertyId key) {
  ResetProperty<&Material::HasColor, &Material::GetColor, &Material::SetColor>(key);
}

void XSkinControl::ResetVector3(PropertyId key) {
  ResetProperty<&Material::HasVector, &Material::GetVector, &Material::SetVector>(key);
}

void XSkinControl::ResetProperties() {
  // The resets do not add to these lists, so they can be walked here, and a later call restores
  // the same ids again.
  for (const int id : float_changedProperties) {
    ResetFloat(id);
  }
  for (const int id : color_changedProperties) {
    ResetColor(id);
  }
  for (const int id : vector_changedProperties) {
    ResetVector3(id);
  }
}

void XSkinControl::ChangeMaterials(std::string_view matName) {
  // Only the first call saves the lists; at a second swap the renderers may already hold the
  // swapped-in material.
  if (!std::exchange(hasChangedMat, true)) {
    for (const Ref<Renderer>& renderer : mRenders) {
      if (DrawsMesh(renderer)) {
        saveMaterials.emplace_back(renderer, renderer->GetSharedMaterials());
      }
    }
  }
  const Ref<Material> material = XAssetBundleManager::LoadAsset<Material>(matName);
  if (!material) {
    return;
  }
  for (const auto& data : mRenderMatDatas) {
    data->sharedMaterial = material;
  }
  for (const Ref<Renderer>& renderer : mRenders) {
    if (DrawsMesh(renderer)) {
      renderer->SetSharedMaterials(std::vector(renderer->GetSharedMaterials().size(), material));
    }
  }
}

void XSkinControl::ResetMaterials() {
  // The flag and the saved lists outlive the reset, so a later swap saves nothing new and is
  // undone to the same lists.
  if (!hasChangedMat) {
    return;
  }
  for (const auto& data : mRenderMatDatas) {
    data->sharedMaterial = data->originalMaterial;
  }
  for (const auto& [renderer, materials] : saveMaterials) {
    if (renderer) {
      renderer->SetSharedMaterials(materials);
    }
  }
}

void XSkinControl::ChangeShader(Shader* shader) {
  hasChangeShader = true;
  for (const auto& data : mRenderMatDatas) {
    // Not that of `sharedMaterial`, which is another material's during a swap.
    if (data->originalMaterial) {
      data->mOriginalShader = &data->originalMaterial->GetShader();
    }
    if (data->baseMaterial) {
      data->baseMaterial->SetShader(shader);
    }
  }
}

void XSkinControl::ResetShader() {
  // Without a shader change this returns early and leaves a material swap in place.
  if (!std::exchange(hasChangeShader, false)) {
    return;
  }
  ResetMaterials();
  for (const auto& data : mRenderMatDatas) {
    if (data->baseMaterial) {
      data->baseMaterial->SetShader(data->mOriginalShader);
    }
  }
}

void XSkinControl::ApplyKeyword(std::string_view keyword, bool enabled) const {
  for (const auto& data : mRenderMatDatas) {
    if (!data->renderer || !data->baseMaterial) {
      continue;
    }
    if (enabled) {
      data->baseMaterial->EnableKeyword(keyword);
    } else {
      data->baseMaterial->DisableKeyword(keyword);
    }
  }
}

void XSkinControl::ChangeKeyword(std::string_view keyword, bool b) {
  // A keyword met for the first time gets the default false, so that ResetKeyword turns it off.
  if (std::ranges::find(keywords, keyword, &Keywords::key) == keywords.end()) {
    AddDefualtKeyword(keyword, false);
  }
  ApplyKeyword(keyword, b);
}

void XSkinControl::AddDefualtKeyword(std::string_view keyword, bool b) {
  keywords.push_back({std::string(keyword), b});
}

void XSkinControl::ResetKeyword() {
  // Entries apply in order, so the last of two with the same key wins: ChangeKeyword("K", true)
  // and then AddDefualtKeyword("K", true) store false and true, and K ends enabled.
  for (const Keywords& keyword : keywords) {
    ApplyKeyword(keyword.key, keyword.value);
  }
}

}  // namespace gannet
