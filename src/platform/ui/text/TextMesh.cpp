/*
 * Builds a mesh from a text and draws it as an ordinary renderer. Changes only schedule a rebuild,
 * so several setters in a row cost one layout; Rebuild fills the mesh and the texture that Submit
 * later draws.
 */
#include "platform/ui/text/TextMesh.h"

#include "platform/render/pipeline/DrawList.h"
#include "platform/ui/graphics/VertexStream.h"

namespace gannet {
namespace {

constexpr float UNITS_PER_PIXEL = 0.1f;

}  // namespace

void TextMesh::SetText(std::string_view text) {
  if (text != mText) {
    mText = text;
    SetDirty();
  }
}

Ref<Font> TextMesh::GetFont() const {
  return mSettings.font ? mSettings.font : Font::Default();
}

void TextMesh::OnAttached() {
  SetSharedMaterial(&Material::DefaultSprite());
}

void TextMesh::OnEnable() {
  MeshRenderer::OnEnable();
  SetDirty();
}

void TextMesh::OnDisable() {
  StopUsingFont();
  MeshRenderer::OnDisable();
}

void TextMesh::OnDestroy() {
  DestroyImmediate(mMesh);
  MeshRenderer::OnDestroy();
}

void TextMesh::Rebuild(CanvasStep) {
  // Cleared before the early return, or a text that was disabled meanwhile could not be scheduled
  // again.
  mScheduled = false;
  TextGenerationSettings settings = mSettings;
  settings.font = GetFont();
  if (!settings.font || !IsActiveAndEnabled()) {
    return;
  }
  TextGenerator generator;
  generator.Populate(mText, settings);
  VertexStream mesh;
  for (std::span quads(generator.Vertices()); quads.size() >= 4; quads = quads.subspan(4)) {
    mesh.AddQuad(quads.first<4>());
  }
  for (UIVertex& vertex : mesh.Vertices()) {
    vertex.position *= mCharacterSize * UNITS_PER_PIXEL;
  }
  if (!mMesh) {
    mMesh = Create<Mesh>();
  }
  mMesh->Assign(mesh.Vertices(), mesh.Indices(), VertexChannels::COLOR | VertexChannels::UV0);
  // Taken after Vertices has requested the glyphs, which may make the atlas grow.
  mTexture = settings.font->GetTexture();
  UseFont(*settings.font);
}

Bounds TextMesh::ComputeLocalBounds() const {
  return mMesh ? mMesh->GetBounds() : Bounds();
}

void TextMesh::Submit(const CameraView&, DrawList& list) {
  if (mMesh) {
    DrawItem item = MakeItem(*mMesh);
    item.texture = mTexture;
    item.mergeable = true;
    SubmitSlots(item, list);
  }
}

void TextMesh::SetDirty() {
  // While inactive nothing is scheduled or flagged; OnEnable catches up.
  if (IsActiveAndEnabled() && !std::exchange(mScheduled, true)) {
    CanvasUpdate::Schedule(*this, CanvasStep::AfterGraphics);
  }
}

}  // namespace gannet
