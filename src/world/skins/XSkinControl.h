#pragma once

#include "platform/render/renderers/Renderer.h"

namespace gannet {

// The material controller of a model. At creation it gives every mesh and particle renderer below
// it copies of its materials, and from then on changes only those, so that one pooled instance can
// be tinted, faded or re-skinned alone and put back afterwards.
class XSkinControl final : public Behaviour {
public:
  // One material slot of one renderer.
  class MaterialData final : public Bindable {
  public:
    Ref<Renderer> renderer;
    Ref<Material> sharedMaterial;    // the template's, or that of the last swap
    Ref<Material> originalMaterial;  // the template's
    Ref<Material> baseMaterial;      // the renderer's own copy of the template's
    int mMatIndex = 0;
    MaterialPropertyBlock mDefaultMaterialPropertyBlock;
    MaterialPropertyBlock mMaterialPropertyBlock;
    int renderQueue = 0;
    Ref<Shader> mOriginalShader;

    // Of the default block. Without a renderer they give 0 or white, and set nothing.
    float GetDefaultFloat(int id) const;
    void SetDefaultFloat(int id, float v);
    Color GetDefaultColor(int id) const;
    void SetDefaultColor(int id, Color c);

    // For every material with that shader.
    void SetShaderLod(int lod) const;

    // What the renderer now shows in the slot, made its own; null when either is gone.
    Material* OwnMaterial() const;
  };

  // A shader keyword and the state that `ResetKeyword` gives it.
  struct Keywords {
    std::string key;
    bool value = false;
  };

  static const int _ALPHA;
  static const int AmbientFactorId;

  std::vector<Ref<GameObject>> hideEffectList;  // inactive while the alpha is 0

  // A float goes only to the slots whose template material has it.
  void SetFloat(PropertyId key, float val);
  void SetAlpha(float val) { SetFloat(_ALPHA, val); }
  void SetColor(PropertyId key, Color color);
  void SetVector3(PropertyId key, Vector3 vector3);

  // Back to the template material's value.
  void ResetFloat(PropertyId key);
  void ResetColor(PropertyId key);
  void ResetVector3(PropertyId key);

  // `ResetProperties` resets these, and all that were set.
  void AddWillChangedFloat(PropertyId key) { Track(float_changedProperties, key); }
  void AddWillChangedColor(PropertyId key) { Track(color_changedProperties, key); }
  void AddWillChangedVector3(PropertyId key) { Track(vector_changedProperties, key); }
  void ResetProperties();

  // Particle renderers keep their materials.
  void ChangeMaterials(std::string_view matName);
  void ResetMaterials();

  // A missing shader shows as the error shader.
  void ChangeShader(std::string_view shaderName) { ChangeShader(Shader::Find(shaderName).Get()); }
  void ChangeShader(Shader* shader);
  // Resets the materials too.
  void ResetShader();

  void ChangeKeyword(std::string_view keyword, bool b);
  void AddDefualtKeyword(std::string_view keyword, bool b);
  void ResetKeyword();

  const std::vector<std::shared_ptr<MaterialData>>& GetMaterialDatas() const {
    return mRenderMatDatas;
  }

private:
  void Awake() override;
  void OnDestroy() override;
  void AddRecords(Renderer& renderer);
  void ShowEffects(bool shown) const;
  void ApplyKeyword(std::string_view keyword, bool enabled) const;
  template <auto HAS, auto GET, auto SET>
  void ResetProperty(PropertyId key) const;
  static void Track(std::vector<int>& ids, PropertyId key);

  std::vector<std::shared_ptr<MaterialData>> mRenderMatDatas;
  std::vector<Ref<Renderer>> mRenders;
  // What the mesh renderers had before the first swap.
  std::vector<std::pair<Ref<Renderer>, std::vector<Ref<Material>>>> saveMaterials;
  bool hasChangedMat = false;
  bool hasChangeShader = false;
  std::vector<int> float_changedProperties;
  std::vector<int> color_changedProperties;
  std::vector<int> vector_changedProperties;
  std::vector<Keywords> keywords;
};

}  // namespace gannet
