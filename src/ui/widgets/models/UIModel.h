#pragma once

#include "platform/scene/Behaviour.h"
#include "ui/widgets/models/UIModelNode.h"

namespace gannet {

// Shows 3D models inside the flat UI, each in a studio of its own far from everything else. There
// is one, on an object with the children "nodes" and "Directional Light". Without it the static
// operations do nothing.
class UIModel : public Behaviour {
public:
  using Node = std::shared_ptr<UIModelNode>;

  // The results of the two shadow operations.
  enum ShadowResult : int {
    NO_SUCH_RENDERER = -1,
    NO_PIPELINE = -2,
    FAILED = -3,
    NO_RENDERER_LIST = -4,
    SUCCEEDED = -5,
    NO_INSTANCE = -999,
  };

  static Ref<UIModel> GetInstance() { return Instance; }
  static void Init() {}

  // A node with one user, who gives it back with its own `Release`.
  static Node Create(std::string_view resName, int w, int h);
  // It only looks at the light again.
  static void Release(UIModelNode* node);

  static void UseLight(bool use);
  static void SetLightRotation(float x, float y, float z);
  static void SetRTFormat(int format);

  // Whether transparent surfaces receive shadows, in the renderer of the studios' cameras.
  static int SetShadowRenderTransparent(bool enable);
  static int CheckShadowRenderTransparent();

  void UpdateLight() const;

  Ref<GameObject> nodeTemplate;  // "nodes/node" unless set
  Ref<Material> uiMat;
  Vector3 cameraPos{0, 0.505f, -1.522f};
  Quaternion cameraRot = FromEuler({10, 0, 0});
  RenderTextureFormat rtFormat = RenderTextureFormat::Default;

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  void Update() override;

  Node _Create(std::string_view resName, int w, int h);
  void _UseLight(bool use);
  int _CheckTransparentShadowSetting(int enable) const;
  Node TakeFreeNode();

  static inline Ref<UIModel> Instance;

  Ref<Transform> nodes;
  Ref<Transform> lightTrasn;
  int light_ref = 0;
  std::vector<Node> m_nodes;
};

}  // namespace gannet
