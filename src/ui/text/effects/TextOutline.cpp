/*
 * Grows each glyph triangle by the outline width, stretches its texture coordinates to match, and
 * packs colour, width and the glyph's texture bounds into spare vertex channels. Enabling installs
 * the shared material and asks the canvas to pass those channels on; disabling takes the material
 * off again. A rebuilt font texture leads, after a short wait, to the text being switched off and
 * on.
 */
#include "ui/text/effects/TextOutline.h"

#include "platform/base/Scope.h"
#include "platform/render/SharedAsset.h"
#include "platform/render/materials/Material.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/text/Text.h"

namespace gannet {
namespace {

constexpr std::string_view SHADER_NAME = "UI/TextOutline";
constexpr float RESTART_DELAY = 0.03f;

// One material serves all outlines, since what differs between texts travels in the vertices.
// `OnDisable` also recognises it by its address.
Material& OutlineMaterial() {
  struct Shared {
    Ref<Material> material;
  };
  return SharedAsset(Immortal<Shared>().material, SHADER_NAME,
                     [] { return Create<Material>(Shader::Find(SHADER_NAME).Get()); });
}

// One side of a glyph's triangle.
struct Edge {
  Edge(const UIVertex& from, const UIVertex& to)
      : along(to.position - from.position), uv(to.uv0 - from.uv0) {}

  // 1 for a horizontal edge and 0 for a vertical one.
  float Flatness() const { return std::abs(Normalized(along).x); }

  // How the texture coordinates change with one unit along an axis.
  Vector2 UvPerUnit(int axis) const {
    // The sign cancels the direction of the edge: (20, 0) with uv (0.1, 0) and (-20, 0) with uv
    // (-0.1, 0) both give 0.005 per unit.
    return uv * DivideOrZero(along[axis] > 0 ? 1 : -1, Magnitude(along));
  }

  Vector2 along;
  Vector2 uv;
};

Rect BoxAround(Vector2 a, Vector2 b, Vector2 c) {
  return Rect::MinMax(glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c)));
}

}  // namespace

void TextOutline::SetGray(bool gray) {
  if (std::exchange(m_gray, gray) != gray) {
    Refresh();
  }
}

void TextOutline::ResetMat() {
  if (const Ref<Text> own = GetComponent<Text>()) {
    own->SetMaterial(nullptr);
  }
}

std::string TextOutline::path() const {
  std::string names;
  for (const Transform* node = &GetTransform(); node; node = node->GetParent()) {
    names.insert(0, node->GetName() + "/");
  }
  return names;
}

void TextOutline::ModifyMesh(VertexStream& mesh) {
  // Shared by all outlines and refilled by each call, so its memory is reused; two calls must not
  // overlap.
  static std::vector<UIVertex> m_VetexList;
  mesh.GetTriangleList(m_VetexList);
  for (std::span rest(m_VetexList); rest.size() >= 3; rest = rest.subspan(3)) {
    Widen(rest.first<3>());
  }
  mesh.Clear();
  mesh.AddTriangleList(m_VetexList);
}

void TextOutline::Widen(std::span<UIVertex, 3> triangle) const {
  // The centre of the box, not of the triangle: both halves of a rectangular glyph have the same
  // box, so their common corners move alike and no gap opens.
  const Vector2 centre =
      BoxAround(triangle[0].position, triangle[1].position, triangle[2].position).Center();
  // Taken before the loop shifts `uv0`, so the shader gets the bounds of the glyph without its
  // margin.
  const Rect glyphUv = BoxAround(triangle[0].uv0, triangle[1].uv0, triangle[2].uv0);
  Edge vertical(triangle[0], triangle[1]);
  Edge horizontal(triangle[1], triangle[2]);
  // The flatter edge tells how the texture runs along x, the other along y. This counts on the
  // right angle being at the middle corner.
  if (horizontal.Flatness() < vertical.Flatness()) {
    std::swap(horizontal, vertical);
  }
  const Vector2 uvPerX = horizontal.UvPerUnit(0);
  const Vector2 uvPerY = vertical.UvPerUnit(1);
  for (UIVertex& vertex : triangle) {
    // Corners move away from the centre. With width 2 and 0.005 uv per unit, a corner on the right
    // goes 2 further right and its u grows by 0.01, so the glyph keeps its size within the larger
    // quad.
    const float dx = centre.x < vertex.position.x ? m_OutlineWidth : -m_OutlineWidth;
    const float dy = centre.y < vertex.position.y ? m_OutlineWidth : -m_OutlineWidth;
    vertex.position += Vector3(dx, dy, 0);
    vertex.uv0 += Vector4(uvPerX * dx + uvPerY * dy, 0, 0);
    vertex.uv1 = Vector4(glyphUv.Min(), 0, 0);
    vertex.uv2 = Vector4(glyphUv.Max(), 0, 0);
    vertex.uv3 = {m_OutlineColor.r, m_OutlineColor.g, 0, 0};
    vertex.tangent = {0, 0, m_OutlineColor.b, m_OutlineColor.a};
    vertex.normal = {m_gray ? 1 : 0, 0, m_OutlineWidth};
  }
}

void TextOutline::Awake() {
  text = GetComponent<Text>();
  RefreshShaderChannels();
}

void TextOutline::OnEnable() {
  Font::textureRebuilt += MethodCallback(this, &TextOutline::OnFontTextureRebuilt);
  // Only the default material is replaced; a graphic with a material of its own keeps it.
  if (const Ref<Graphic> graphic = GetGraphic();
      graphic && &graphic->GetMaterial() == &Graphic::GetDefaultMaterial()) {
    graphic->SetMaterial(&OutlineMaterial());
  }
  RefreshShaderChannels();
}

void TextOutline::OnDisable() {
  Font::textureRebuilt -= MethodCallback(this, &TextOutline::OnFontTextureRebuilt);
  if (const Ref<Graphic> graphic = GetGraphic();
      graphic && &graphic->GetMaterial() == &OutlineMaterial()) {
    graphic->SetMaterial(nullptr);
  }
  BaseMeshEffect::OnDisable();
}

void TextOutline::RefreshShaderChannels() {
  constexpr int NEEDED = AdditionalCanvasShaderChannels::ALL;
  Canvas* canvas = Canvas::Above(&GetTransform());
  // Adds the missing channels and keeps those already set. Without a canvas above, this waits for
  // the next change of the canvas hierarchy.
  if (canvas && (canvas->GetAdditionalShaderChannels() & NEEDED) != NEEDED) {
    canvas->SetAdditionalShaderChannels(canvas->GetAdditionalShaderChannels() | NEEDED);
  }
  Refresh();
}

void TextOutline::OnFontTextureRebuilt(Font*) {
  if (IsActiveAndEnabled()) {
    needUpdateMat = true;
    // Restarts the wait, so several rebuilds in quick succession end in a single refresh.
    StopAllCoroutines();
    StartCoroutine(DoUpdateMat());
  }
}

Task TextOutline::DoUpdateMat() {
  co_await Seconds{RESTART_DELAY};
  // The text is tested after the wait, as it can have gone or been disabled meanwhile; a disabled
  // one must not be switched on here.
  if (std::exchange(needUpdateMat, false) && text && text->IsEnabled()) {
    text->SetEnabled(false);
    text->SetEnabled(true);
  }
}

}  // namespace gannet
