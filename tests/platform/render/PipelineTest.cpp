/*
 * Renders small scenes and checks single pixels, pass order, shader variants, pooled textures,
 * atlas sprites and combined meshes. The fixture starts a runtime, then sets up a 64 by 64 screen,
 * a camera and a red quad. AddStep hangs a lambda into the default renderer, and Middle() asks for
 * a screenshot, which is what makes the passes run. Failures inside a frame are collected by the
 * runtime, so tests read them with TakeErrors() instead of catching them.
 */
#include <gmock/gmock.h>

#include "platform/base/EmbeddedFile.h"
#include "platform/host/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/backend/GraphicsDevice.h"
#include "platform/render/meshes/MeshCombining.h"
#include "platform/render/meshes/Primitives.h"
#include "platform/render/pipeline/CommandBuffer.h"
#include "platform/render/pipeline/RenderPipeline.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/render/textures/SpriteAtlas.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "support/Runtime.h"

namespace gannet {

std::span<const EmbeddedFile> ShaderFiles();

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Puts the picture's red into red and the eye depth divided by ten into green, so one pixel proves
// that both inputs arrived.
constexpr std::string_view DEPTH_SHADER = R"(#pragma shader "Test/Depth"
#include "FullScreen.glsl"
#include "SceneDepth.glsl"
#ifdef FRAGMENT
void main() { oColor = vec4(texture(_MainTex, vUv).r, SceneEyeDepth(vUv) / 10.0, 0.0, 1.0); }
#endif
)";

// Runs a function at an event.
class Step final : public RendererFeature, public RenderPass {
public:
  Step(RenderPassEvent event, std::function<void(const RenderContext&)> action)
      : mAction(std::move(action)) {
    renderPassEvent = event;
    input = RenderPassInput::Depth;
  }

  void Create() override {}
  // The step is its own pass, so the renderer's feature list, which shares ownership of it, also
  // keeps the enqueued pass alive.
  void AddRenderPasses(RenderContext& context) override { context.EnqueuePass(*this); }
  void Execute(const RenderContext& context) override { mAction(context); }

private:
  std::function<void(const RenderContext&)> mAction;
};

void AddStep(RenderPassEvent event, std::function<void(const RenderContext&)> action) {
  RenderPipeline::GetAsset()->renderers[0]->rendererFeatures.push_back(
      std::make_shared<Step>(event, std::move(action)));
}

// A camera that sees a red quad four units away.
class Pipeline : public testing::Test {
protected:
  Pipeline() {
    Screen::Resize(64, 64);
    Create<GameObject>()->AddComponent<Camera>()->GetTransform().SetPosition({0, 0, -4});
    const Ref<GameObject> quad = Create<GameObject>();
    quad->AddComponent<MeshFilter>()->sharedMesh = FindPrimitiveMesh("Quad");
    const Ref<Material> red = Create<Material>(Shader::Find("Unlit/Texture").Get());
    red->SetMainColor(Color::RED);
    quad->AddComponent<MeshRenderer>()->SetSharedMaterial(red);
  }

  static Color32 Middle() { return Graphics::CaptureScreenshotAsTexture()->GetPixel32(32, 32); }

  test::Runtime runtime;
};

// The camera stands at z = -4 and the quad at 0, so the eye depth is 4 and green becomes 4 / 10 *
// 255 = 102.
TEST_F(Pipeline, APassReadsThePictureAndTheDepthThroughACommandBuffer) {
  const Ref<Material> material = Create<Material>(Create<Shader>(DEPTH_SHADER).Get());
  AddStep(RenderPassEvent::BeforeRenderingPostProcessing, [&](const RenderContext& context) {
    const PropertyId copy("_Copy");
    const CommandBuffer::Pooled commands = CommandBuffer::Get("Depth");
    commands->GetTemporaryRT(copy, 64, 64, FilterMode::Point);
    // The picture goes through a copy because the second blit writes to the target that it would
    // otherwise be sampling.
    commands->Blit(&context.colorTarget, copy);
    commands->Blit(copy, &context.colorTarget, material, 0);
    commands->Execute();
  });
  EXPECT_EQ(Middle(), (Color32{255, 102, 0, 255}));
  // The temporary texture must not stay bound under its global name once the commands are done.
  EXPECT_FALSE(Shader::Globals().GetTexture("_Copy"));
}

// Steps are added as c, a, b but run as a, b, c: events decide first, and equal events keep the
// order of adding. The exception in b must not keep c from running.
TEST_F(Pipeline, PassesRunByEventOnlyWhenPixelsAreAskedForAndOutliveAFailure) {
  std::string ran;
  AddStep(RenderPassEvent::AfterRendering, [&](auto&) { ran += 'c'; });
  AddStep(RenderPassEvent::BeforeRendering, [&](auto&) { ran += 'a'; });
  AddStep(RenderPassEvent::BeforeRendering, [&](auto&) {
    ran += 'b';
    throw IOException("pass failed");
  });
  runtime.Frames(3);
  EXPECT_EQ(ran, "");
  EXPECT_EQ(Middle(), (Color32{255, 0, 0, 255}));
  // A second request in the same frame reuses the picture; rendering again would make the log
  // "abcabc".
  Middle();
  EXPECT_EQ(ran, "abc");
  runtime.Frames(1);
  EXPECT_THAT(runtime.TakeErrors(), ElementsAre(HasSubstr("pass failed")));
}

TEST_F(Pipeline, EveryShaderOfTheRuntimeCompilesWithAllItsKeywordsAndWithNone) {
  for (const EmbeddedFile& file : ShaderFiles()) {
    const Ref<Shader> shader = Create<Shader>(file.text);
    const std::vector<std::string>& keywords = shader->Definition().keywords;
    for (int pass = 0; pass < shader->GetPassCount(); ++pass) {
      // Covers each combination of feature bits, but keywords only as none or all together. The
      // returned variants are dropped, since a failed compilation is looked for among the
      // runtime's errors.
      for (unsigned features = 0; features < 1u << Shader::FEATURE_COUNT; ++features) {
        shader->GetVariant(pass, {}, features);
        shader->GetVariant(pass, {keywords.begin(), keywords.end()}, features);
      }
    }
  }
  runtime.Frames(1);
  EXPECT_THAT(runtime.TakeErrors(), ElementsAre());
}

TEST_F(Pipeline, TemporaryTexturesAreLentOnceAndDestroyedWhenIdle) {
  const Ref<RenderTexture> first = RenderTexture::GetTemporary(8, 8);
  RenderTexture::ReleaseTemporary(first);
  // The second release must not enter the texture twice, or the next two requests would share one
  // texture.
  RenderTexture::ReleaseTemporary(first);
  EXPECT_EQ(RenderTexture::GetTemporary(8, 8).Get(), first.Get());
  const Ref<RenderTexture> second = RenderTexture::GetTemporary(8, 8);
  EXPECT_NE(second.Get(), first.Get());
  RenderTexture::ReleaseTemporary(second);
  runtime.Frames(40);
  // Only the idle texture is destroyed; the first is still lent out and survives the forty frames.
  EXPECT_TRUE(first && !second);
}

TEST_F(Pipeline, SpritesAskOnceForTheirAtlasAndTakeItsShape) {
  std::vector<SpriteAtlas::Answer> answers;
  SpriteAtlas::atlasRequested = [&](const std::string&, SpriteAtlas::Answer answer) {
    answers.push_back(answer);
  };
  const Ref<Sprite> coin = Create<Sprite>("Icons");
  const Ref<Sprite> unknown = Create<Sprite>("Icons");
  coin->SetName("coin");
  EXPECT_FALSE(coin->GetTexture() || unknown->GetTexture());
  runtime.Frames(1);

  const Ref<Sprite> packed = Create<Sprite>(*Create<Texture2D>(8, 8), Rect{2, 2, 4, 4});
  packed->SetName("coin");
  // The atlas is matched by sprite name: "coin" is found in it, while the nameless sprite stays
  // without a texture and must not ask again.
  At(answers, 0)(Create<SpriteAtlas>(std::vector{packed}));
  EXPECT_TRUE(coin->GetTexture() && !unknown->GetTexture());
  // The packed rectangle starts at 2 and is 4 wide in an 8 pixel texture, hence 0.25 and 0.5.
  EXPECT_EQ(coin->GetOuterUv(), (Rect{0.25f, 0.25f, 0.5f, 0.5f}));
  runtime.Frames(2);
  EXPECT_EQ(answers.size(), 1u);
}

TEST_F(Pipeline, CombinedMeshesKeepTheirPlacesAndTheirFronts) {
  const Ref<Mesh> quad = FindPrimitiveMesh("Quad");
  const Ref<Mesh> all = Create<Mesh>();
  CombineMeshes(
      *all, {{quad, Compose({3, 0, 0}, {}, Vector3(1))}, {}, {quad, Compose({}, {}, {-1, 1, 1})}},
      false);
  EXPECT_EQ(all->GetSubMeshCount(), 2);
  EXPECT_EQ(all->GetBounds(), (Bounds{{1.5f, 0, 0}, {4, 1, 0}}));
  FindObjectOfType<MeshFilter>()->sharedMesh = all;
  const Ref<MeshRenderer> renderer = FindObjectOfType<MeshRenderer>();
  // Only the second sub-mesh gets a material. It is the mirrored quad, whose triangles would face
  // away if combining did not turn their winding back.
  renderer->SetSharedMaterials({nullptr, renderer->GetSharedMaterial()});
  EXPECT_EQ(Middle(), (Color32{255, 0, 0, 255}));
}

}  // namespace
}  // namespace gannet
