#pragma once

#include "platform/render/materials/Shader.h"

namespace gannet {

// A shader with values for its properties. It has every property that the shader declares, at its
// default until set, and any other that was set on it. Values survive a change of shader.
class Material final : public Asset, public PropertySheet {
public:
  // Null gives the error shader, here and in `SetShader`.
  explicit Material(Shader* shader = nullptr);
  explicit Material(const Material& source);

  // Shared, and made again if someone destroys them: "UI/Default", "Sprites/Default", "Lit" and the
  // error shader.
  static Material& DefaultUI();
  static Material& DefaultSprite();
  static Material& DefaultLit();
  static Material& Error();

  // A copy with "(Clone)" after the name.
  Ref<Material> Clone() const;
  void CopyPropertiesFromMaterial(const Material& source);

  // The error shader once its own has been destroyed.
  Shader& GetShader() const;
  void SetShader(Shader* shader);

  // The shader's until set; -1 goes back to it.
  int GetRenderQueue() const;
  void SetRenderQueue(int queue) { mRenderQueue = queue; }

  void EnableKeyword(std::string_view keyword) { mKeywords.emplace(keyword); }
  void DisableKeyword(std::string_view keyword) { mKeywords.erase(std::string(keyword)); }
  bool IsKeywordEnabled(std::string_view keyword) const { return mKeywords.contains(keyword); }
  const StringSet& Keywords() const { return mKeywords; }

  // "_Color" and "_MainTex".
  Color GetMainColor() const;
  void SetMainColor(const Color& color);
  Ref<Texture> GetMainTexture() const;
  void SetMainTexture(Texture* texture);

  // The shader's texture properties, in the order it declares them.
  std::vector<int> GetTexturePropertyNameIDs() const;
  // The two halves of the vector NAME_ST.
  Vector2 GetTextureScale(std::string_view texture) const;
  Vector2 GetTextureOffset(std::string_view texture) const;
  void SetTextureScale(std::string_view texture, Vector2 scale);
  void SetTextureOffset(std::string_view texture, Vector2 offset);

private:
  friend class Renderer;

  Ref<Shader> mShader;
  StringSet mKeywords;
  int mRenderQueue = -1;
  int mOwnerId = 0;  // of the renderer whose own copy it is
};

}  // namespace gannet
