/*
 * Registers the effect classes with the type registry under string names. Three are described in
 * the entry function itself and marked hidden, with fields only. The link line also has methods
 * and overloads, so a helper of its own describes it.
 */
#include "world/effects/Types.h"

#include "platform/types/TypeRegistry.h"
#include "world/effects/ChainLightning.h"
#include "world/effects/RotateMesh.h"
#include "world/effects/XDelayActive.h"
#include "world/effects/XLinkLineRender.h"

namespace gannet {
namespace {

void DescribeLinkLine(TypeRegistry& types) {
  using L = XLinkLineRender;
  // All three forms of SetParams share one name and differ in whether the ends are points,
  // transforms or game objects. C++ default arguments are not part of a function's type, so Pick
  // cannot carry them over; Defaults repeats them for the last three parameters and has to be kept
  // in step with the header.
  types.Class<L, Behaviour>("XLinkLineRender")
      .Field("startPos", &L::startPos, Lua | Stored)
      .Field("endPos", &L::endPos, Lua | Stored)
      .Field("lineTime", &L::lineTime, Lua | Stored)
      .Field("curTime", &L::curTime, Lua | Stored)
      .Field("startTransform", &L::startTransform, Stored)
      .Field("endTransform", &L::endTransform, Stored)
      .Field("isBezier", &L::isBezier, Stored)
      .Field("controlRatio", &L::controlRatio, Stored)
      .Field("controlY", &L::controlY, Stored)
      .Field("maxDis", &L::maxDis, Stored)
      .Method("SetParams", Pick<Vector3, Vector3, bool, float, float>(&L::SetParams))
      .Defaults(false, 0.0f, 0.0f)
      .Method("SetParams", Pick<Transform*, Transform*, bool, float, float>(&L::SetParams))
      .Defaults(false, 0.0f, 0.0f)
      .Method("SetParams",
              [](L& self, GameObject& start, GameObject& end, bool bezier, float ratio, float y) {
                // The class has no overload for game objects, so this adapter passes on their
                // transforms. Both ends are references here, so neither pointer is null and the
                // line follows both objects.
                self.SetParams(&start.GetTransform(), &end.GetTransform(), bezier, ratio, y);
              })
      .Defaults(false, 0.0f, 0.0f)
      .Method("SetMaxDis", &L::SetMaxDis)
      .Method("GetTrailDir", &L::GetTrailDir);
}

}  // namespace

void RegisterWorldEffectTypes(TypeRegistry& types) {
  using Chain = effect_ChainLightning;
  // The clock and the remembered start point are private and not registered; ChainStart rewinds
  // the clock whenever the effect is enabled.
  types.Class<Chain, Behaviour>("effect_ChainLightning")
      .Hidden()
      .Field("startPos", &Chain::startPos, Stored)
      .Field("endPos", &Chain::endPos, Stored)
      .Field("density", &Chain::density, Stored)
      .Field("startTime", &Chain::startTime, Stored)
      .Field("lineTime", &Chain::lineTime, Stored)
      .Field("endTime", &Chain::endTime, Stored)
      .Field("uvSpeed", &Chain::uvSpeed, Stored);
  types.Class<effect_RotateMesh, Behaviour>("effect_RotateMesh")
      .Hidden()
      .Field("startPos", &effect_RotateMesh::startPos, Stored)
      .Field("endPos", &effect_RotateMesh::endPos, Stored)
      .Field("ps", &effect_RotateMesh::ps, Stored)
      .Field("mIsAutoRotate", &effect_RotateMesh::mIsAutoRotate, Stored)
      .Field("speed", &effect_RotateMesh::speed, Stored)
      .Field("width", &effect_RotateMesh::width, Stored);
  types.Class<XDelayActive, Behaviour>("XDelayActive")
      .Hidden()
      .Field("delayTime", &XDelayActive::delayTime, Stored)
      .Field("activeObject", &XDelayActive::activeObject, Stored);
  DescribeLinkLine(types);
}

}  // namespace gannet
