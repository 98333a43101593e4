/*
 * Makes the video and web image components known to the type registry, pairing their members with
 * text names that stay as written when a C++ member is renamed.
 */
#include "world/media/Types.h"

#include "platform/render/Camera.h"
#include "platform/types/TypeRegistry.h"
#include "world/media/LoadImageFromWeb.h"
#include "world/media/XVideoLoad.h"

namespace gannet {

void RegisterWorldMediaTypes(TypeRegistry& types) {
  using V = XVideoLoad;
  // Unlike the four settings before it, isPrepared is not marked Stored: Awake resets it.
  types.Class<V, Behaviour>("XVideoLoad")
      .Field("videaUrl", &V::videaUrl, Lua | Stored)
      .Field("AutoPlayOnAwake", &V::AutoPlayOnAwake, Lua | Stored)
      .Field("FadeLoop", &V::FadeLoop, Lua | Stored)
      .Field("FadeTime", &V::FadeTime, Lua | Stored)
      .Field("isPrepared", &V::isPrepared, Lua)
      .Static("MakeURL", &V::MakeURL)
      .Static("LoadURL", &V::LoadURL)
      .Static("LoadVideaClip", &V::LoadVideaClip)
      .Method("Play", &V::Play)
      .Method("SetVideoPrepareCall", &V::SetVideoPrepareCall)
      .Method("SetVideoRenderModeToCamera", &V::SetVideoRenderModeToCamera)
      .Method("SetVideoRenderModeToOverrideMat", &V::SetVideoRenderModeToOverrideMat)
      .Method("SetVideoRenderModeToOverrideMat",
              [](V& self, GameObject& object) {
                // The name is registered twice: the member itself takes a Transform, and this form
                // accepts a GameObject by handing on its transform.
                self.SetVideoRenderModeToOverrideMat(object.GetTransform());
              })
      .Method("FadeOut", &V::FadeOut);
  using Web = LoadImageFromWeb;
  // The private Load has no entry; both listed methods lead to it.
  types.Class<Web, Behaviour>("LoadImageFromWeb")
      .Hidden()
      .Field("imageUrl", &Web::imageUrl, Stored)
      .Field("target", &Web::target, Stored)
      .Field("loadInSteamAssetsWhenAwake", &Web::loadInSteamAssetsWhenAwake, Stored)
      .Method("LoadImage", &Web::LoadImage, Listener)
      .Method("LoadImageFromStreamAssets", &Web::LoadImageFromStreamAssets, Listener);
}

}  // namespace gannet
