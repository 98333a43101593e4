/*
 * Registers the program's types and installs the systems that run in its frames.
 * RegisterEverything is the one entry point: it passes a single registry through the platform,
 * system and world groups in turn, then installs the systems. The order of the calls has meaning
 * in both halves, for types that share a short name and for systems that share a phase of the
 * frame. A new module needs its header above and its call in the fitting group.
 */
#include "app/Registrar.h"

#include "app/ScriptPlayer.h"
#include "core/Types.h"
#include "core/diagnostics/Types.h"
#include "core/loaders/Types.h"
#include "core/utilities/Types.h"
#include "maps/Types.h"
#include "net/Types.h"
#include "platform/anim/Types.h"
#include "platform/assets/Types.h"
#include "platform/host/Types.h"
#include "platform/host/phone/Types.h"
#include "platform/media/Types.h"
#include "platform/physics/Types.h"
#include "platform/render/Types.h"
#include "platform/scene/Types.h"
#include "platform/script/Types.h"
#include "platform/types/TypeRegistry.h"
#include "platform/ui/InteractionTypes.h"
#include "platform/ui/canvas/Types.h"
#include "platform/ui/graphics/Types.h"
#include "platform/ui/gui/Gui.h"
#include "platform/ui/skeleton/Types.h"
#include "platform/ui/text/Types.h"
#include "platform/ui/tweens/Types.h"
#include "resources/archives/Types.h"
#include "resources/bundles/Types.h"
#include "resources/downloads/Types.h"
#include "resources/files/Types.h"
#include "resources/pools/Types.h"
#include "resources/recording/Types.h"
#include "skills/Types.h"
#include "ui/core/Types.h"
#include "ui/facades/Types.h"
#include "ui/text/effects/Types.h"
#include "ui/text/links/Types.h"
#include "ui/text/localisation/Types.h"
#include "ui/text/markup/Types.h"
#include "ui/widgets/animation/Types.h"
#include "ui/widgets/banners/Types.h"
#include "ui/widgets/floating/Types.h"
#include "ui/widgets/graphics/Types.h"
#include "ui/widgets/hits/Types.h"
#include "ui/widgets/lists/Types.h"
#include "ui/widgets/looks/Types.h"
#include "ui/widgets/models/Types.h"
#include "ui/widgets/pointer/Types.h"
#include "ui/widgets/screen/Types.h"
#include "ui/widgets/tutorial/Types.h"
#include "world/animation/Types.h"
#include "world/camera/Types.h"
#include "world/effects/Types.h"
#include "world/fog/Types.h"
#include "world/media/Types.h"
#include "world/objects/Types.h"
#include "world/raft/Types.h"
#include "world/scenery/Types.h"
#include "world/skins/Types.h"

namespace gannet {
namespace {

// Of two types with the same short name, a template's "type" means the one listed first.
void RegisterPlatform(TypeRegistry& types) {
  // The rule on short names spans the groups too. As this group is registered first, a platform
  // type wins over one of the same short name in the other two.
  RegisterBaseTypes(types);
  RegisterSceneTypes(types);
  RegisterScriptTypes(types);
  RegisterHostTypes(types);
  RegisterPhoneTypes(types);
  RegisterAssetTypes(types);
  RegisterRenderTypes(types);
  RegisterPhysicsTypes(types);
  RegisterMediaTypes(types);
  RegisterAnimationTypes(types);
  RegisterCanvasTypes(types);
  RegisterGraphicTypes(types);
  RegisterFontAndTextTypes(types);
  RegisterLayoutTypes(types);
  RegisterUiEventTypes(types);
  RegisterControlTypes(types);
  RegisterUiSkeletonTypes(types);
  RegisterUiTweenTypes(types);
}

void RegisterWorld(TypeRegistry& types) {
  // This group is registered last, although it stands before RegisterSystem here, so its types
  // give way to those of both other groups when short names clash.
  RegisterFogTypes(types);
  RegisterSkinTypes(types);
  RegisterWorldObjectTypes(types);
  RegisterWorldAnimationTypes(types);
  RegisterWorldEffectTypes(types);
  RegisterWorldMediaTypes(types);
  RegisterWorldCameraTypes(types);
  RegisterSceneryTypes(types);
  RegisterRaftTypes(types);
}

void RegisterSystem(TypeRegistry& types) {
  // Comes between the other two: a type here yields its short name to a platform type and takes it
  // from a world type.
  RegisterCoreTypes(types);
  RegisterLoaderTypes(types);
  RegisterDiagnosticsTypes(types);
  RegisterUtilityTypes(types);
  RegisterFileTypes(types);
  RegisterDownloadTypes(types);
  RegisterArchiveTypes(types);
  RegisterBundleTypes(types);
  RegisterPoolTypes(types);
  RegisterRecordingTypes(types);
  RegisterNetTypes(types);
  RegisterScreenTypes(types);
  RegisterBannerTypes(types);
  RegisterGraphicWidgetTypes(types);
  RegisterHitAreaTypes(types);
  RegisterAnimatedWidgetTypes(types);
  RegisterUiCoreTypes(types);
  RegisterListTypes(types);
  RegisterPointerWidgetTypes(types);
  RegisterLocalisationTypes(types);
  RegisterTextEffectTypes(types);
  RegisterLinkTextTypes(types);
  RegisterMarkupTextTypes(types);
  RegisterFacadeTypes(types);
  RegisterTutorialTypes(types);
  RegisterModelViewTypes(types);
  RegisterFloatingTypes(types);
  RegisterLookTypes(types);
  RegisterMapTypes(types);
  RegisterSkillTypes(types);
  ScriptPlayer::RegisterTypes(types);
}

// Within a phase of the frame, systems run in this order.
void InstallSystems() {
  // Moving a line changes what a later system finds in the same phase. Animation, for instance,
  // has had its turn before the canvases, and the canvases before the fonts.
  InstallHost();
  InstallAssets();
  InstallRender();
  InstallPhysics();
  InstallMedia();
  InstallAnimation();
  InstallCanvases();
  InstallFonts();
  InstallEventSystem();
  InstallScreenAdapter();
  InstallGui();
}

}  // namespace

void RegisterEverything() {
  static bool isDone = false;
  // The first call finds false and goes on; a later one finds true and returns, so nothing is
  // registered or installed twice. The flag is set before the work starts, so a call made from
  // within it returns as well.
  if (std::exchange(isDone, true)) {
    return;
  }
  // The registry object ends with this function, so what it records has to be kept outside it.
  TypeRegistry types;
  RegisterPlatform(types);
  RegisterSystem(types);
  RegisterWorld(types);
  InstallSystems();
}

}  // namespace gannet
