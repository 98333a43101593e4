/*
 * Describes the hit-area widgets to a TypeRegistry, with their bases and, for UIpassthrough, its
 * members.
 */
#include "ui/widgets/hits/Types.h"

#include "platform/types/TypeRegistry.h"
#include "ui/core/panels/XUI.h"
#include "ui/widgets/hits/NonDrawingGraphic.h"
#include "ui/widgets/hits/PolygonImage.h"
#include "ui/widgets/hits/UIpassthrough.h"

namespace gannet {

void RegisterHitAreaTypes(TypeRegistry& types) {
  types.Class<PolygonImage, BaseMeshEffect>("PolygonImage");
  types.Class<PolygonButton, UIBehaviour>("PolygonButton");
  types.Class<NonDrawingGraphic, Graphic>("NonDrawingGraphic");
  // eventGoList and ingnoreEventList are built by OnInitEventMap and marked for storage only.
  // Update reads them and not the two area lists, so a script that changes onEventAreas or
  // onIngnoreEventAreas has to call OnInitEventMap for the change to count.
  types.Class<UIpassthrough, Behaviour>("UIpassthrough")
      .Field("graphicRaycaster", &UIpassthrough::graphicRaycaster, Lua | Stored)
      .Field("root", &UIpassthrough::root, Lua | Stored)
      .Field("canvas", &UIpassthrough::canvas, Lua | Stored)
      .Field("skui", &UIpassthrough::skui, Lua | Stored)
      .Field("onEventAreas", &UIpassthrough::onEventAreas, Lua | Stored)
      .Field("onIngnoreEventAreas", &UIpassthrough::onIngnoreEventAreas, Lua | Stored)
      .Method("OnInitEventMap", &UIpassthrough::OnInitEventMap)
      .Field("eventGoList", &UIpassthrough::eventGoList, Stored)
      .Field("ingnoreEventList", &UIpassthrough::ingnoreEventList, Stored);
}

}  // namespace gannet
