/*
 * Hands out studios in which models are drawn off-screen, and keeps them for reuse. The static
 * calls go through `Instance`, which `Awake` sets and `OnDestroy` clears. `_Create` takes a free
 * node or builds one from `nodeTemplate`, gives it a name and size, places its camera and then
 * starts its use. The studios share one directional light, which follows `light_ref`, and `Update`
 * is passed on to the nodes because they are not behaviours themselves.
 */
#include "ui/widgets/models/UIModel.h"

#include "core/utilities/XVeskTools.h"
#include "platform/base/Console.h"
#include "platform/render/Camera.h"
#include "platform/render/pipeline/RenderPipeline.h"
#include "platform/render/pipeline/RendererFeature.h"

namespace gannet {

namespace {

constexpr float STUDIO_SPACING = 100;
constexpr float STUDIO_DISTANCE = 2000;
constexpr int ONLY_READ = -1;

// Success is negative too (-5), so a result must be compared with the named values, not tested by
// its sign. `SUCCEEDED` means that the option was reached; its value before any change goes to the
// log.
int AccessShadowOption(int rendererIndex, int enable) {
  const Ref<RenderPipelineAsset> asset = RenderPipeline::GetAsset();
  if (!asset) {
    Console::LogError("UIModel: there is no render pipeline asset");
    return UIModel::NO_PIPELINE;
  }
  if (asset->renderers.empty()) {
    Console::LogError("1: fild == null");
    return UIModel::NO_RENDERER_LIST;
  }
  RendererData* renderer = At(asset->renderers, rendererIndex).get();
  if (!renderer) {
    Console::LogError(fmt::format("UIModel: renderer {} is missing", rendererIndex));
    return UIModel::NO_SUCH_RENDERER;
  }
  Console::LogError(
      fmt::format("shadowTransparentReceive: {}", renderer->shadowTransparentReceive));
  if (enable != ONLY_READ) {
    renderer->shadowTransparentReceive = enable != 0;
  }
  return UIModel::SUCCEEDED;
}

}  // namespace

UIModel::Node UIModel::Create(std::string_view resName, int w, int h) {
  return Instance ? Instance->_Create(resName, w, h) : nullptr;
}

void UIModel::Release(UIModelNode* /*node*/) {
  if (Instance) {
    Instance->UpdateLight();
  }
}

void UIModel::UseLight(bool use) {
  if (Instance) {
    Instance->_UseLight(use);
  }
}

void UIModel::SetLightRotation(float x, float y, float z) {
  if (Instance && Instance->lightTrasn) {
    Instance->lightTrasn->SetLocalEulerAngles({x, y, z});
  }
}

void UIModel::SetRTFormat(int format) {
  if (Instance) {
    Instance->rtFormat = static_cast<RenderTextureFormat>(format);
  }
}

int UIModel::SetShadowRenderTransparent(bool enable) {
  return Instance ? Instance->_CheckTransparentShadowSetting(enable ? 1 : 0) : NO_INSTANCE;
}

int UIModel::CheckShadowRenderTransparent() {
  return Instance ? Instance->_CheckTransparentShadowSetting(ONLY_READ) : NO_INSTANCE;
}

void UIModel::Awake() {
  Instance = this;
  nodes = GetTransform().Find("nodes");
  lightTrasn = GetTransform().Find("Directional Light");
  if (const Ref<Transform> node = GetTransform().Find("nodes/node"); node && !nodeTemplate) {
    nodeTemplate = &node->GetGameObject();
  }
  UpdateLight();
}

void UIModel::OnDestroy() {
  if (Instance == this) {
    Instance = nullptr;
  }
  // The list is emptied before the nodes are vacated. Users may still hold their shared pointers,
  // which stay valid but have no texture or model left.
  for (const Node& node : std::exchange(m_nodes, {})) {
    node->Vacate();
  }
}

void UIModel::Update() {
  for (const Node& node : m_nodes) {
    node->Update();
  }
}

UIModel::Node UIModel::_Create(std::string_view resName, int w, int h) {
  const Node node = TakeFreeNode();
  // `Set` must precede `Use`, which takes the texture by the stored size and the model by the
  // stored name. Placing the camera on each call also undoes the view a former user left.
  node->Set(resName, w, h);
  if (const Ref<Camera> camera = node->GetCamera()) {
    camera->GetTransform().SetLocalPosition(cameraPos);
    camera->GetTransform().SetLocalRotation(cameraRot);
  }
  node->Use(rtFormat);
  UpdateLight();
  return node;
}

UIModel::Node UIModel::TakeFreeNode() {
  if (const auto free = std::ranges::find_if(m_nodes, &UIModelNode::IsFree);
      free != m_nodes.end()) {
    return *free;
  }
  const Ref<GameObject> studio = Instantiate(*nodeTemplate, nodes);
  // Nodes stay in the list until `OnDestroy`, so its size gives a new studio a place of its own:
  // the first stands at x = 100, the second at 200.
  const float x = static_cast<float>(m_nodes.size() + 1) * STUDIO_SPACING;
  XVeskTools::ToInitTransform(studio->GetTransform());
  studio->GetTransform().SetLocalPosition({x, STUDIO_DISTANCE, STUDIO_DISTANCE});
  studio->SetActive(true);
  return m_nodes.emplace_back(std::make_shared<UIModelNode>(*this, *studio));
}

void UIModel::_UseLight(bool use) {
  // A switch, not a count: one `UseLight(false)` turns the light off however many calls turned it
  // on.
  light_ref = use ? 1 : -1;
  UpdateLight();
}

void UIModel::UpdateLight() const {
  if (lightTrasn) {
    lightTrasn->GetGameObject().SetActive(light_ref > 0);
  }
}

int UIModel::_CheckTransparentShadowSetting(int enable) const {
  const Ref<Camera> camera =
      nodeTemplate ? nodeTemplate->GetComponentInChildren<Camera>(true) : nullptr;
  // This result stands unless the access runs to its end. Without a camera in the template,
  // renderer 0 is taken.
  int result = FAILED;
  LogExceptions([&] { result = AccessShadowOption(camera ? camera->rendererIndex : 0, enable); });
  return result;
}

}  // namespace gannet
