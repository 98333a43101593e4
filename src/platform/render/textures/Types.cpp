/*
 * Describes the texture, render texture and sprite types to a TypeRegistry under their Engine
 * names. RegisterTextureTypes is the way in and runs three describing functions, which chain calls
 * on a builder for each class and struct. Member pointers serve where a signature fits as it is;
 * lambdas read a plain field, wrap a constructor or convert arguments.
 */
#include "platform/render/Types.h"
#include "platform/render/RenderDecoders.h"
#include "platform/render/textures/RenderTexture.h"
#include "platform/render/textures/SpriteAtlas.h"
#include "platform/types/TypeRegistry.h"

namespace gannet {
namespace {

// One template describes the fields that both settings structs have in common. It returns the
// builder so that a caller can add more, as is done for ImageSettings.
template <class Settings>
ClassBuilder<Settings> DescribeSpriteSettings(ClassBuilder<Settings> builder) {
  return builder.Hidden()
      .Field("rect", &Settings::rect, Stored)
      .Field("pivot", &Settings::pivot, Stored)
      .Field("border", &Settings::border, Stored)
      .Field("polygon", &Settings::polygon, Stored)
      .Field("pixelsPerUnit", &Settings::pixelsPerUnit, Stored);
}

void DescribeTextures(TypeRegistry& types) {
  // A value added to one of these enums needs a pair here as well, or the registry has no name for
  // it.
  types.Enum<FilterMode>("Engine.FilterMode", {{"Point", FilterMode::Point},
                                               {"Bilinear", FilterMode::Bilinear},
                                               {"Trilinear", FilterMode::Trilinear}});
  types.Enum<TextureWrapMode>("Engine.TextureWrapMode", {{"Repeat", TextureWrapMode::Repeat},
                                                         {"Clamp", TextureWrapMode::Clamp},
                                                         {"Mirror", TextureWrapMode::Mirror}});
  types.Enum<TextureFormat>("Engine.TextureFormat",
                            {{"Alpha8", TextureFormat::Alpha8}, {"RGBA32", TextureFormat::RGBA32}});
  // Reading the two modes takes the plain field, but writing goes through the setter, which marks
  // the mode as set so that GetSampling prefers it to the sampler's part. A bare write to the
  // field would not change the sampling while a sampler's part still holds.
  types.Class<Texture, Asset>("Engine.Texture")
      .Property("width", &Texture::GetWidth)
      .Property("height", &Texture::GetHeight)
      .Property(
          "filterMode", [](Texture& self) { return self.filterMode; }, &Texture::SetFilterMode,
          Lua | Stored)
      .Property(
          "wrapMode", [](Texture& self) { return self.wrapMode; }, &Texture::SetWrapMode,
          Lua | Stored);
  // The defaults belong to the last two parameters, so width and height are enough for an RGBA32
  // texture without mipmaps. Apply is overloaded, and Pick without types takes the one that marks
  // the whole texture as changed.
  types.Class<Texture2D, Texture>("Engine.Texture2D")
      .New<int, int, TextureFormat, bool>()
      .Defaults(TextureFormat::RGBA32, false)
      .StaticProperty("whiteTexture", [] { return &Texture2D::White(); })
      .StaticProperty("blackTexture", [] { return &Texture2D::Black(); })
      .Property("format", &Texture2D::GetFormat)
      .Method("GetPixel", &Texture2D::GetPixel)
      .Method("GetPixelBilinear", &Texture2D::GetPixelBilinear)
      .Method("SetPixel", &Texture2D::SetPixel)
      .Method("SetPixels", &Texture2D::SetPixels)
      .Method("LoadImage", &Texture2D::LoadImage)
      .Method("EncodeToPNG", &Texture2D::EncodeToPNG)
      .Method("Apply", Pick<>(&Texture2D::Apply))
      .Method("ReadPixels",
              [](Texture2D& self, RenderTexture* source, Rect area, int x, int y) {
                // The corner is floored and the size rounded: x = 2.7 with width 10.4 becomes 10
                // columns from 2. Rounding turns a width of 255.999 into 256, where flooring would
                // lose a column.
                self.ReadPixels(source,
                                {FloorToInt(area.x), FloorToInt(area.y), RoundToInt(area.width),
                                 RoundToInt(area.height)},
                                x, y);
              })
      .Defaults(0, 0);
}

void DescribeRenderTextures(TypeRegistry& types) {
  using Format = RenderTextureFormat;
  types.Enum<Format>("Engine.RenderTextureFormat", {{"ARGB32", Format::ARGB32},
                                                    {"Depth", Format::Depth},
                                                    {"ARGBHalf", Format::ARGBHalf},
                                                    {"RGB565", Format::RGB565},
                                                    {"Default", Format::Default},
                                                    {"DefaultHDR", Format::DefaultHDR},
                                                    {"BGRA32", Format::BGRA32},
                                                    {"RGB111110Float", Format::RGB111110Float}});
  // A pointer to a function carries no default arguments, so those of GetTemporary are given here,
  // beside the constructor's.
  types.Class<RenderTexture, Texture>("Engine.RenderTexture")
      .New<int, int, int, Format>()
      .Defaults(0, Format::Default)
      .Static("GetTemporary", &RenderTexture::GetTemporary)
      .Defaults(0, Format::Default)
      .Static("ReleaseTemporary", &RenderTexture::ReleaseTemporary)
      .Property("format", &RenderTexture::GetFormat)
      .Field("depth", &RenderTexture::depth, Lua)
      .Field("antiAliasing", &RenderTexture::antiAliasing, Lua)
      .Method("Release", &RenderTexture::Release);
}

void DescribeSprites(TypeRegistry& types) {
  // The defaults of Create must be kept equal to those of the constructor in Sprite.h, or the two
  // ways of making a sprite differ. Reading the texture property calls GetTexture, which may ask
  // for the sprite's atlas and gives null until it comes.
  types.Class<Sprite, Asset>("Engine.Sprite")
      .Static(
          "Create",
          [](Texture2D& texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border) {
            return Create<Sprite>(texture, rect, pivot, pixelsPerUnit, border);
          })
      .Defaults(Vector2(0.5f), Sprite::DEFAULT_PIXELS_PER_UNIT, Vector4(0))
      .Property("texture", &Sprite::GetTexture)
      .Property("rect", &Sprite::GetRect)
      .Property("pivot", &Sprite::GetPivot)
      .Property("border", &Sprite::GetBorder)
      .Property("pixelsPerUnit", &Sprite::GetPixelsPerUnit);
  // spriteCount is the length of the list, so it includes null entries, which GetSprite passes
  // over.
  types.Class<SpriteAtlas, Asset>("Engine.SpriteAtlas")
      .Property("spriteCount", [](SpriteAtlas& self) { return self.GetSprites().size(); })
      .Method("GetSprite", &SpriteAtlas::GetSprite);
  types.Struct<SpritePolygon>("Engine.SpritePolygon")
      .Field("vertices", &SpritePolygon::vertices, Stored)
      .Field("triangles", &SpritePolygon::triangles, Stored);
  DescribeSpriteSettings(types.Struct<SpriteSettings>("Engine.SpriteSettings"));
  DescribeSpriteSettings(types.Struct<ImageSettings>("Engine.ImageSettings"))
      .Field("filterMode", &ImageSettings::filterMode, Stored)
      .Field("wrapMode", &ImageSettings::wrapMode, Stored)
      .Field("mipmaps", &ImageSettings::mipmaps, Stored);
}

}  // namespace

void RegisterTextureTypes(TypeRegistry& types) {
  // This comes first, so that Texture is registered before RenderTexture names it as its base.
  DescribeTextures(types);
  DescribeRenderTextures(types);
  DescribeSprites(types);
}

}  // namespace gannet
