/*
 * Turns each draw item into device calls, one for every shader pass it needs. The target is chosen
 * first and remembered, because copies and newly created textures can leave the device bound to
 * something else and it must then be bound again. For a pass, the item is handed to the shader
 * inputs, a shader variant is picked from the item's features, its uniforms are gathered and the
 * draw is issued. Full-target covers and copies go through the same path with a shared quad.
 */
#include "platform/render/pipeline/Painter.h"

#include "platform/base/Scope.h"
#include "platform/render/SharedAsset.h"
#include "platform/render/meshes/MeshBuilder.h"

namespace gannet {
namespace {

bool IsWindow(const Texture& texture) {
  const auto* target = dynamic_cast<const RenderTexture*>(&texture);
  return target != nullptr && target->IsWindow();
}

}  // namespace

Painter& Painter::Get() {
  return Immortal<Painter>();
}

void Painter::SetTarget(RenderTexture& color, RenderTexture* depth, const PixelRect& viewport) {
  if (color.GetFormat() == RenderTextureFormat::Depth) {
    throw InvalidOperationException("Colours cannot be drawn into a depth texture");
  }
  mColor = &color;
  mDepth = depth;
  mViewport = viewport;
  // The inputs need the same viewport as the device, since shaders read its size and origin from
  // there.
  mInputs.SetViewport(viewport);
  BindTarget();
}

void Painter::SetTarget(RenderTexture& color, RenderTexture* depth) {
  SetTarget(color, depth, color.GetPixelRect());
}

void Painter::Clear(std::optional<Color> color, bool depthAndStencil) {
  GraphicsDevice::Get().Clear(
      color ? std::optional(std::array{color->r, color->g, color->b, color->a}) : std::nullopt,
      depthAndStencil);
}

void Painter::Draw(std::span<const DrawItem> items) {
  for (const DrawItem& item : items) {
    // Every item runs all passes of its shader before the next item starts, which keeps the list's
    // order.
    Draw(item, Graphics::ALL_PASSES);
  }
}

void Painter::Cover(Texture& source, Material& material, int pass) {
  DrawItem item;
  item.mesh = &SharedAsset(mCoveringQuad, "Cover", [] {
    MeshBuilder& builder = MeshBuilder::Scratch();
    builder.AddQuad({}, RIGHT, UP, {0, 0, 1, 1}, ToColor32(Color::WHITE));
    const Ref<Mesh> quad = Create<Mesh>();
    builder.Fill(*quad);
    return quad;
  });
  item.indexCount = item.mesh->Indices().size();
  item.material = &material;
  item.texture = &source;
  // Makes the object-to-clip matrix the identity, so the quad's vertices count as clip space and
  // the current view has no effect on them.
  item.coversTarget = true;
  Draw(item, pass);
}

void Painter::Copy(Texture& source, const PixelRect& area) {
  if (IsWindow(source)) {
    // The window cannot be sampled, but the device can copy from it.
    GraphicsDevice::Get().Copy(source.OnDevice(), area, mColor->OnDevice(), mViewport);
    // The device copy does not leave our target bound, and later draws still expect it.
    BindTarget();
    return;
  }
  static const PropertyId TILING("_MainTex_ST");
  Material& material = SharedAsset(mCopyMaterial, "Copy");
  material.SetShader(Shader::Find("Hidden/Copy"));
  // Scale in xy and offset in zw, as fractions of the source. An area 100 wide starting at x = 50
  // in a texture 200 wide gives a scale of 0.5 and an offset of 0.25; the whole texture gives 1
  // and 0.
  material.SetVector(TILING, Vector4(area.width, area.height, area.x, area.y) /
                                 Vector4(source.GetSize(), source.GetSize()));
  Cover(source, material, 0);
}

void Painter::BindTarget() {
  GpuTexture& color = mColor->OnDevice();
  // The window has a depth and stencil buffer of its own.
  GpuTexture* depth = mDepth && !mColor->IsWindow() ? &mDepth->OnDevice() : nullptr;
  GraphicsDevice::Get().SetTarget(&color, depth, mViewport);
}

// Runs one pass or all of them in order. At the first pass without a program the item is drawn
// once with the error material and the rest are skipped; passes drawn before it stay.
void Painter::Draw(const DrawItem& item, int pass) {
  const bool all = pass == Graphics::ALL_PASSES;
  const int end = all ? item.material->GetShader().GetPassCount() : pass + 1;
  for (int i = all ? 0 : pass; i < end; ++i) {
    if (!DrawPass(item, i)) {
      DrawItem standIn = item;
      standIn.material = &Material::Error();
      DrawPass(standIn, 0);
      return;
    }
  }
}

bool Painter::DrawPass(const DrawItem& item, int pass) {
  Shader& shader = item.material->GetShader();
  // Must come first: the grey test, the textures, the numbers and the state below are all read
  // from the item set here.
  mInputs.SetItem(item);
  const unsigned features = (item.bones.empty() ? 0u : Shader::SKINNED) |
                            (item.clipRect ? Shader::CLIP_RECT : 0u) |
                            (item.alphaClip ? Shader::ALPHA_CLIP : 0u) |
                            (item.mayHaveGreyVertices || mInputs.AsksGrey() ? Shader::GREY : 0u);
  // The features are part of the choice, so one material can use different programs for, say, a
  // skinned and a clipped item.
  const Shader::Variant& variant = shader.GetVariant(pass, item.material->Keywords(), features);
  if (!variant.program) {
    return false;
  }
  // Uniforms and the variant's inputs run in parallel, index by index. All values are gathered
  // before the draw is issued, because sampling a new texture may rebind the target.
  mValues.clear();
  const std::vector<GpuProgram::Uniform>& uniforms = variant.program->Uniforms();
  for (size_t i = 0; i < uniforms.size(); ++i) {
    mValues.push_back(uniforms[i].isTexture
                          ? Sample(mInputs.TextureOf(variant.inputs[i].id))
                          : UniformValue{mInputs.Numbers(variant.inputs[i]), nullptr, {}});
  }
  GraphicsDevice::Get().Draw(
      {*variant.program, mValues, mInputs.StateOf(shader.Definition().passes[pass]),
       item.mesh->OnDevice(), item.firstIndex, item.indexCount, item.coversTarget});
  return true;
}

UniformValue Painter::Sample(Texture& texture) {
  if (IsWindow(texture)) {
    throw InvalidOperationException("The window's picture cannot be sampled; copy it first");
  }
  // Reading the texture that is being drawn into has no defined result.
  Texture& read = &texture == mColor.Get() ? Texture2D::Clear() : texture;
  // Has to be asked before OnDevice, after which the texture would no longer count as new.
  const bool isNew = !read.IsOnDevice();
  GpuTexture& onDevice = read.OnDevice();
  if (isNew) {
    // A new render texture was made the target, to be cleared.
    BindTarget();
  }
  return {{}, &onDevice, read.GetSampling()};
}

}  // namespace gannet
