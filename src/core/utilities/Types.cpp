/*
 * Describes the utility classes to a TypeRegistry, which is how scripts reach them by name.
 * RegisterUtilityTypes opens one builder for the static tools and passes it by reference through
 * six helpers, each of which adds a group of entries to the same class. The classes that have
 * instances come after that, each with a builder of its own. The strings are the names the
 * registry receives, so a changed spelling changes what a script must write, even where the C++
 * side still compiles. Headers such as Animator.h and Camera.h complete classes that XVeskTools.h
 * only forward-declares.
 */
#include "core/utilities/Types.h"

#include "core/editor/XObjectEditors.h"
#include "core/utilities/XBezier.h"
#include "core/utilities/XClickTrigger.h"
#include "core/utilities/XFrozen.h"
#include "core/utilities/XVeskTools.h"
#include "platform/anim/animator/Animator.h"
#include "platform/anim/clips/Animation.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/meshes/MeshCombining.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/types/TypeRegistry.h"

namespace gannet {
namespace {

using Tools = XVeskTools;

// Overloads share one registered name, and Pick spells out the parameter list of the one that is
// meant, because the bare address of an overloaded function is ambiguous. A function pointer
// carries no default arguments, so Defaults(false) states again the `isUnloadRes = false` of
// DeleteObjImmediate. It has to stay right behind that entry, and to change together with the
// default in XVeskTools.h.
void DescribeObjects(ClassBuilder<void>& tools) {
  tools.Static("CreateGameObject", Pick<std::string_view, bool>(&Tools::CreateGameObject))
      .Static("CreateGameObject", Pick<bool>(&Tools::CreateGameObject))
      .Static("DontDestroyOnLoad", &Tools::DontDestroyOnLoad)
      .Static("Instantiate", Pick<Object*>(&Tools::Instantiate))
      .Static("Instantiate", Pick<Object*, Vector3, Quaternion>(&Tools::Instantiate))
      .Static("Instantiate", Pick<Object*, std::string_view>(&Tools::Instantiate))
      .Static("Instantiate",
              Pick<Object*, std::string_view, Vector3, Quaternion>(&Tools::Instantiate))
      .Static("DeleteObject", &Tools::DeleteObject)
      .Static("DeleteChildObjects", Pick<Transform*>(&Tools::DeleteChildObjects))
      .Static("DeleteChildObjects", Pick<GameObject*>(&Tools::DeleteChildObjects))
      .Static("DeleteObjImmediate", &Tools::DeleteObjImmediate)
      .Defaults(false)
      .Static("UnloadAsset", &Tools::UnloadAsset)
      .Static("Gc", &Tools::Gc)
      .Static("QuitApp", &Tools::QuitApp);
}

// Every entry here that adds or looks up components takes the type as a run-time value, a Type or
// a type name. The template forms in XVeskTools have no single address to register and so stay C++
// only. AddComponent goes through a lambda because its name also covers such a template: the call
// with two arguments can only mean the form that takes a Type.
void DescribeComponents(ClassBuilder<void>& tools) {
  tools
      .Static("AddComponent",
              [](GameObject& o, const Type& type) { return Tools::AddComponent(o, type); })
      .Static("TryAddComponent", Pick<GameObject&, const Type&>(&Tools::TryAddComponent))
      .Static("TryAddComponent",
              Pick<Transform*, std::string_view, const Type&, float, float, float>(
                  &Tools::TryAddComponent))
      .Static("AddOnlyComponent", &Tools::AddOnlyComponent)
      .Static("FindComponent", &Tools::FindComponent)
      .Static("FindComponents", &Tools::FindComponents)
      .Static("GetComponentsInChild",
              Pick<Transform&, const Type&, bool>(&Tools::GetComponentsInChild))
      .Static("GetComponentsInChild",
              Pick<GameObject&, const Type&, bool>(&Tools::GetComponentsInChild))
      .Static("GetComponentInChild", &Tools::GetComponentInChild)
      .Static("GetComponentInParent", &Tools::GetComponentInParent)
      .Static("GetRenderers", &Tools::GetRenderers)
      .Static("ToInitTransform", &Tools::ToInitTransform)
      .Static("SetTransformParent", &Tools::SetTransformParent)
      .Static("ClearTransformParent", &Tools::ClearTransformParent)
      .Static("GetTransform", Pick<Transform&, std::string_view>(&Tools::GetTransform))
      .Static("GetTransform", Pick<GameObject&, std::string_view>(&Tools::GetTransform))
      .Static("GetObject", Pick<Transform&, std::string_view>(&Tools::GetObject))
      .Static("GetObject", Pick<GameObject&, std::string_view>(&Tools::GetObject))
      .Static("GetComponent",
              [](Transform& target, std::string_view path, std::string_view type) {
                // Three arguments rule out the template GetComponent, which takes two, so the call
                // settles on the form that looks the type up by its name.
                return Tools::GetComponent(target, path, type);
              })
      .Static("GetComponent",
              [](GameObject& target, std::string_view path, std::string_view type) {
                // A separate entry from the Transform one, and not quite its equal: in a debug run
                // only the Transform form logs a missing path.
                return Tools::GetComponent(target, path, type);
              })
      .Static("FindGameObject", &Tools::FindGameObject)
      .Static("SetButtonClickCall", &Tools::SetButtonClickCall)
      .Static("ResetChildClip", &Tools::ResetChildClip);
}

// Pick with an empty list selects the ReimportShader that takes no arguments. TakeCameraOutput and
// ReleaseCameraOutput belong together, as the texture handed out is a temporary one.
void DescribeRendering(ClassBuilder<void>& tools) {
  tools.Static("SetLayer", Pick<GameObject*, int>(&Tools::SetLayer))
      .Static("SetLayer", Pick<GameObject*, std::string_view>(&Tools::SetLayer))
      .Static("SetRenderLayer", &Tools::SetRenderLayer)
      .Static("SwitchShadow", &Tools::SwitchShadow)
      .Static("SetRenderQueue", &Tools::SetRenderQueue)
      .Static("RenderQueueIncreaseTo", &Tools::RenderQueueIncreaseTo)
      .Static("SetGray", &Tools::SetGray)
      .Static("SetAlpha", &Tools::SetAlpha)
      .Static("SetRenderColor", &Tools::SetRenderColor)
      .Static("ReimportShader", Pick<>(&Tools::ReimportShader))
      .Static("ReimportShader", Pick<GameObject&>(&Tools::ReimportShader))
      .Static("UpdateMeshRenderBounds", &Tools::UpdateMeshRenderBounds)
      .Static("EnableCameraDepthMode", &Tools::EnableCameraDepthMode)
      .Static("SetFogEnabled", &Tools::SetFogEnabled)
      .Static("TakeCameraOutput", &Tools::TakeCameraOutput)
      .Static("ReleaseCameraOutput", &Tools::ReleaseCameraOutput)
      .Static("CreateShadow", Pick<GameObject&>(&Tools::CreateShadow))
      .Static("CreateShadow", Pick<GameObject&, float>(&Tools::CreateShadow))
      .Static("ClearShadow", &Tools::ClearShadow);
}

// The three mesh combining calls are steps of one job: begin, add each part, then end to receive
// the list. They share a single list in the process, so two jobs must not be interleaved. The two
// forms of SetLineRenderPosition differ in their second argument, a point for a whole line or an
// index for a single point.
void DescribeGeometry(ClassBuilder<void>& tools) {
  tools.Static("BeginCombineMesh", &Tools::BeginCombineMesh)
      .Static("AddCombineMesh", &Tools::AddCombineMesh)
      .Static("EndCombineMesh", &Tools::EndCombineMesh)
      .Static("NavMeshToMeshCollider", &Tools::NavMeshToMeshCollider)
      .Static("SampleNavMeshPosition", &Tools::SampleNavMeshPosition)
      .Static("SetLineRenderColor", &Tools::SetLineRenderColor)
      .Static("SetLineRenderWidth", &Tools::SetLineRenderWidth)
      .Static("SetLineRenderMaterial", &Tools::SetLineRenderMaterial)
      .Static("SetLineRenderPosition",
              Pick<GameObject*, Vector3, Vector3>(&Tools::SetLineRenderPosition))
      .Static("SetLineRenderPosition",
              Pick<GameObject*, int, Vector3>(&Tools::SetLineRenderPosition));
}

// Random is registered for integers and for floats, and the choice changes the range: the integer
// form leaves the maximum out, so Random(1, 3) on integers never gives 3. RandomInt and
// RandomFloat name the form outright. IsVector3Zero compares the squared length with about 1e-10:
// a length of 0.000001 squares to 1e-12 and counts as zero, while 0.001 squares to 1e-6 and does
// not.
void DescribeOthers(ClassBuilder<void>& tools) {
  tools.Static("ScaleAnimation", &Tools::ScaleAnimation)
      .Static("GetAnimationClip", Pick<Animator&, std::string_view>(&Tools::GetAnimationClip))
      .Static("GetAnimationClip", Pick<Animation&, std::string_view>(&Tools::GetAnimationClip))
      .Static("PlayAnimationOnTransform", &Tools::PlayAnimationOnTransform)
      .Static("FindType", &Tools::FindType)
      .Static("GetAllSubTypes", &Tools::GetAllSubTypes)
      .Static("RandomInt", &Tools::RandomInt)
      .Static("RandomFloat", &Tools::RandomFloat)
      .Static("Random", Pick<int, int>(&Tools::Random))
      .Static("Random", Pick<float, float>(&Tools::Random))
      .Static("IsVector3Zero", &Tools::IsVector3Zero)
      .Static("GetTotalAllocatedMemory", &Tools::GetTotalAllocatedMemory)
      .Static("GetTotalReservedMemory", &Tools::GetTotalReservedMemory)
      .Static("GetTotalUnusedReservedMemory", &Tools::GetTotalUnusedReservedMemory)
      .Static("GetSystemTimeString", &Tools::GetSystemTimeString)
      .Static("CalcUnicodeByteCount", &Tools::CalcUnicodeByteCount)
      .Static("SetClipBoard", &Tools::SetClipBoard);
}

// Half of these entries have no ampersand because HasKey, SetString and the like are constants
// that already hold a function pointer; with one, the address of the constant would be passed
// instead. Both names of a pair reach the same function, so a value written with SetDataStr is
// read back by GetString.
void DescribePreferences(ClassBuilder<void>& tools) {
  tools.Static("HasData", &Tools::HasData)
      .Static("HasKey", Tools::HasKey)
      .Static("DeleteData", &Tools::DeleteData)
      .Static("DeleteKey", Tools::DeleteKey)
      .Static("SetDataStr", &Tools::SetDataStr)
      .Static("SetString", Tools::SetString)
      .Static("SetDataInt", &Tools::SetDataInt)
      .Static("SetInt", Tools::SetInt)
      .Static("SetDataFloat", &Tools::SetDataFloat)
      .Static("SetFloat", Tools::SetFloat)
      .Static("GetDataStr", &Tools::GetDataStr)
      .Static("GetString", Tools::GetString)
      .Static("GetDataInt", &Tools::GetDataInt)
      .Static("GetInt", Tools::GetInt)
      .Static("GetDataFloat", &Tools::GetDataFloat)
      .Static("GetFloat", Tools::GetFloat)
      .Static("SaveData", &Tools::SaveData)
      .Static("Save", Tools::Save);
}

// The four points are open to Lua for writing, which is why XBezier checks them for changes before
// it evaluates. GetPointAtTime is registered twice under one name, as a method on a curve and as a
// static that takes the points; both read the middle two as handles relative to their ends. The
// list builders take plain control points instead.
void DescribeBezier(TypeRegistry& types) {
  types.Class<XBezier, Bindable>("Gannet.XBezier")
      .New<Vector3, Vector3, Vector3, Vector3>()
      .Field("p0", &XBezier::p0, Lua)
      .Field("p1", &XBezier::p1, Lua)
      .Field("p2", &XBezier::p2, Lua)
      .Field("p3", &XBezier::p3, Lua)
      .Method("GetPointAtTime", Pick<float>(&XBezier::GetPointAtTime))
      .Static("GetPointAtTime",
              Pick<float, Vector3, Vector3, Vector3, Vector3>(&XBezier::GetPointAtTime))
      .Static("GetLineBeizerList", &XBezier::GetLineBeizerList)
      .Static("GetCubicBeizerList", &XBezier::GetCubicBeizerList)
      .Static("GetThreePowerBeizerList", &XBezier::GetThreePowerBeizerList);
}

}  // namespace

void RegisterUtilityTypes(TypeRegistry& types) {
  ClassBuilder<void> tools = types.Statics("Gannet.XVeskTools");
  // The value is 1048576, so a script that divides a byte count by it gets megabytes: 3145728
  // bytes give 3.
  tools.Constant("KBSIZE", Tools::KBSIZE);
  DescribeObjects(tools);
  DescribeComponents(tools);
  DescribeRendering(tools);
  DescribeGeometry(tools);
  DescribePreferences(tools);
  DescribeOthers(tools);

  DescribeBezier(types);
  types.Class<XObjectEditors, Bindable>("Gannet.XObjectEditors").Hidden();
  // These fields carry the Stored flag as well as Lua, unlike the points of XBezier. Both numbers
  // go out unchanged with each message the trigger posts, so a script can tell its triggers apart
  // by them.
  types.Class<XClickTrigger, Behaviour>("Gannet.XClickTrigger")
      .Field("funcID", &XClickTrigger::funcID, Lua | Stored)
      .Field("dataId", &XClickTrigger::dataId, Lua | Stored);
  // XFrozen reads this value once, when its wait begins, so a script has to set it before then.
  types.Class<XFrozen, Behaviour>("Gannet.XFrozen")
      .Field("stopTime", &XFrozen::stopTime, Lua | Stored);
}

}  // namespace gannet
