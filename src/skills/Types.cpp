/*
 * Fills the type registry with the skill model: objects, keyframes, buffs, conditions, paths,
 * positions, directions and areas. `RegisterSkillTypes` builds two catalogues over one registry,
 * which differ in the namespace they put before a name, and passes them to one function for each
 * group. `Catalogue::Add` then registers a class with its bases and, if given a label, attaches a
 * menu attribute. Entries without a label, such as `MovePath` or `Area`, are registered without
 * that attribute.
 */
#include "skills/Types.h"

#include "platform/types/TypeRegistry.h"
#include "skills/areas/PathAreas.h"
#include "skills/areas/ShiftingAreas.h"
#include "skills/buffs/Buff.h"
#include "skills/buffs/Conditions.h"
#include "skills/buffs/SkillEffect.h"
#include "skills/editor/MenuAttributes.h"
#include "skills/keyframes/AnimationActions.h"
#include "skills/keyframes/CameraActions.h"
#include "skills/keyframes/DataActions.h"
#include "skills/keyframes/MoveActions.h"
#include "skills/keyframes/PlayActions.h"
#include "skills/model/Player.h"
#include "skills/model/SEMarkObject.h"
#include "skills/paths/DirectionPaths.h"
#include "skills/paths/PingPongPaths.h"
#include "skills/paths/TraceGhostPath.h"
#include "skills/paths/TracePaths.h"
#include "skills/providers/Destinations.h"
#include "skills/providers/Directions.h"
#include "skills/providers/Positions.h"
#include "skills/timeline/EditorSkill.h"
#include "skills/timeline/SkillAction.h"

namespace gannet::skills {
namespace {

// Describes classes in one of the model's two namespaces.
struct Catalogue {
  // The first template argument is the class, the rest are the bases to register for it,
  // interfaces included: `Skill` names `BaseDynamicProperty` and `ISkillObject`. `isSkillAction`
  // travels in the menu attribute, so it has no effect without a label.
  template <class C, class... Bases>
  void Add(std::string_view name, const char* menuLabel = nullptr,
           bool isSkillAction = false) const {
    // Space and name are joined by a dot, so "Skill" in "SkillEditor" becomes "SkillEditor.Skill".
    // The formatted string lives only until the end of this statement.
    types.Class<C, Bases...>(fmt::format("{}.{}", space, name).c_str()).Hidden();
    if (menuLabel != nullptr) {
      Attribute::Declare(TypeOf<C>(),
                         std::make_shared<CustomMenuAttribute>(menuLabel, isSkillAction));
    }
  }

  // Held by reference, so a catalogue must not outlive the registry. `space` is a view, here over
  // string literals that last for the whole run.
  TypeRegistry& types;
  std::string_view space;
};

// Registers the basic objects, none of them with a menu label. `BaseDynamicProperty` and
// `ISkillObject`, which the buff group names again as bases, are added here. `SObject` and the two
// classes built on it go to the runtime space.
void DescribeModel(const Catalogue& editor, const Catalogue& runtime) {
  editor.Add<ISkillObject>("ISkillObject");
  editor.Add<BaseDynamicProperty, Bindable>("BaseDynamicProperty");
  editor.Add<Skill, BaseDynamicProperty, ISkillObject>("Skill");
  editor.Add<Player, Bindable>("Player");
  editor.Add<InstancePlayer, Player>("InstancePlayer");
  editor.Add<Model, Bindable>("Model");
  editor.Add<Effect, Bindable>("Effect");
  editor.Add<EffectLinkObject, Effect>("EffectLinkObject");
  editor.Add<Sound, Bindable>("Sound");
  editor.Add<SkillAction, Bindable>("SkillAction");
  editor.Add<SkillSingingAction, SkillAction>("SkillSingingAction");
  editor.Add<EditorSkill, Behaviour>("EditorSkill");
  editor.Add<SEMarkObject, Behaviour>("SEMarkObject");
  runtime.Add<SObject, Bindable>("SObject");
  runtime.Add<MoveSObject, SObject>("MoveSObject");
  runtime.Add<MasterMove, SObject>("MasterMove");
}

// Keyframes such as `DamagePoolAction` leave the label out and so get no menu attribute.
void DescribeKeyframes(const Catalogue& editor) {
  editor.Add<SkillKeyframe, Bindable>("SkillKeyframe");
  editor.Add<AnimationAction, SkillKeyframe>("AnimationAction", "动作/全身动作");
  editor.Add<RandomAnimationAction, SkillKeyframe>("RandomAnimationAction", "动作/随机动作");
  editor.Add<UpDownAnimationAction, SkillKeyframe>("UpDownAnimationAction", "动作/上下半身动作");
  editor.Add<CallMonster, SkillKeyframe>("CallMonster", "召唤怪物");
  editor.Add<CallPuppet, SkillKeyframe>("CallPuppet", "召唤宠物");
  editor.Add<CameraDistanceAction, SkillKeyframe>("CameraDistanceAction", "相机拉近");
  editor.Add<MasterMoveAction, SkillKeyframe>("MasterMoveAction");
  // The one entry that sets `isSkillAction`; the others leave it false.
  editor.Add<ObjectCreatorAction, SkillKeyframe>("ObjectCreatorAction", "创建技能对象", true);
  editor.Add<PlayEffectAction, SkillKeyframe>("PlayEffectAction", "特效播放");
  editor.Add<PlaySoundAction, SkillKeyframe>("PlaySoundAction", "声音");
  editor.Add<ShakeCameraAction, SkillKeyframe>("ShakeCameraAction", "震屏");
  editor.Add<DamagePoolAction, SkillKeyframe>("DamagePoolAction");
  editor.Add<ShowDamageAction, SkillKeyframe>("ShowDamageAction");
  editor.Add<AddTargetSkillEffectAction, SkillKeyframe>("AddTargetSkillEffectAction");
  // The registered name, "SkillEditor.RandomAnimationAction.aniPart", differs from that of the C++
  // class. This is a piece of data for a keyframe and not a keyframe itself, so its base is
  // `Bindable`.
  editor.Add<AnimationPart, Bindable>("RandomAnimationAction.aniPart", "随机动作数据");
}

void DescribeBuffs(const Catalogue& editor, const Catalogue& runtime) {
  editor.Add<Buff, Bindable, ISkillObject>("Buff");
  editor.Add<BuffEffect, Bindable>("BuffEffect");
  editor.Add<ReplaceMaterialInfo, Bindable>("ReplaceMaterialInfo");
  editor.Add<SkillEffect, Bindable>("SkillEffect");
  editor.Add<SkillEffectTypeObject, BaseDynamicProperty>("SkillEffectTypeObject");
  // The only entry of this group in the runtime space, as "SkillEditor.runtime.SkillEffectSet".
  runtime.Add<SkillEffectSet, Bindable>("SkillEffectSet");
  editor.Add<Condition, Bindable>("Condition");
  editor.Add<AndCondition, Condition>("AndCondition", "逻辑组And");
  // Builds on `AndCondition` and not directly on `Condition`, so a change to that class can reach
  // both logic groups.
  editor.Add<OrCondition, AndCondition>("OrCondition", "逻辑组Or");
  editor.Add<ListCondition, Condition>("ListCondition", "条件列表,需要一起满足");
  editor.Add<TriggerCondition, Condition>("TriggerCondition");
  editor.Add<CustomCondition, Condition>("CustomCondition");
  editor.Add<RuntimeCondition, Condition>("RuntimeCondition");
}

// Some labels put a group before a slash: six paths begin with 追踪路径, among them `PowerTracePath`
// and `TraceGhostPath`. A further tracing path needs the same prefix to match them.
void DescribePaths(const Catalogue& editor) {
  editor.Add<MovePath, Bindable>("MovePath");
  editor.Add<CirclePath, MovePath>("CirclePath", "圆形路线");
  editor.Add<CurvePath, MovePath>("CurvePath", "曲线/曲线插值路径");
  editor.Add<FindingPath, MovePath>("FindingPath");
  editor.Add<InterpolatingPath, MovePath>("InterpolatingPath", "线性插值路线(暂未实现)");
  editor.Add<LinePath, MovePath>("LinePath", "直线路径");
  editor.Add<PingPongLinePath, MovePath>("PingPongLinePath", "往返直线");
  editor.Add<PowerLinePath, MovePath>("PowerLinePath");
  editor.Add<PowerTracePath, MovePath>("PowerTracePath", "追踪路径/加速直线");
  editor.Add<SnapshootPointPath, MovePath>("SnapshootPointPath", "快照点路径");
  editor.Add<SpeedLinePath, MovePath>("SpeedLinePath", "速度直线路径");
  editor.Add<SpeedLineTracePath, MovePath>("SpeedLineTracePath", "追踪路径/速度直线");
  // Takes `CirclePath` as its base, unlike the other labelled paths, which name `MovePath`.
  editor.Add<SpiralPath, CirclePath>("SpiralPath", "螺旋圆形路线");
  editor.Add<TraceCurvePath, MovePath>("TraceCurvePath", "追踪路径/曲线");
  editor.Add<TraceGhostPath, MovePath>("TraceGhostPath", "追踪路径/幽灵");
  editor.Add<TracePath, MovePath>("TracePath", "追踪路径/直线");
  editor.Add<TracePingPongPath, MovePath>("TracePingPongPath", "追踪路径/往返");
}

// Adds `Collection` first, the base that directions and target collections share with positions.
void DescribePositions(const Catalogue& runtime) {
  runtime.Add<Collection, Bindable>("Collection");
  runtime.Add<PositionCollection, Collection>("PositionCollection");
  runtime.Add<AbsolutePosition, PositionCollection>("AbsolutePosition", "地图绝对位置");
  runtime.Add<AreaRandomPosition, PositionCollection>("AreaRandomPosition", "范围内随机位置");
  runtime.Add<MasterRealtimePosition, PositionCollection>("MasterRealtimePosition",
                                                          "施法者实时位置");
  // Also the base of three entries below: two for the skill object and one for the target.
  runtime.Add<MasterSnapshootPosition, PositionCollection>("MasterSnapshootPosition",
                                                           "施法者当时位置");
  runtime.Add<SkillCachePosition, PositionCollection>(
      "SkillCachePosition", "技能实例缓存位置(必须有缓存位置到技能实例的技能物体)");
  // The registered name repeats the spelling of the C++ class, so a lookup must use
  // "SObjecSnapshootPosition" exactly.
  runtime.Add<SObjecSnapshootPosition, MasterSnapshootPosition>(
      "SObjecSnapshootPosition", "技能物体当时位置(首次为释放者位置)");
  runtime.Add<SObjectRealtimePosition, MasterSnapshootPosition>(
      "SObjectRealtimePosition", "技能物体实时位置(首次为释放者位置)");
  runtime.Add<TargetRealtimePosition, PositionCollection>("TargetRealtimePosition",
                                                          "目标(或者目标点)实时位置");
  runtime.Add<TargetSnapshootPosition, MasterSnapshootPosition>("TargetSnapshootPosition",
                                                                "目标(或者目标点)当时位置");
}

void DescribeDirections(const Catalogue& editor, const Catalogue& runtime) {
  runtime.Add<DirectionCollection, Collection>("DirectionCollection");
  // The one direction in the editor space. Its base is registered in the runtime space, which is
  // possible because bases are given as C++ types and not as names.
  editor.Add<CreateSObjToTargetDirection, DirectionCollection>("CreateSObjToTargetDirection",
                                                               "创建技能物体时朝向目标的方向");
  // This entry and the next come before `MasterSnapshootDirection`, their base: the entries do not
  // follow the order of inheritance.
  runtime.Add<CreateSObjMasterSnapshootDirection, MasterSnapshootDirection>(
      "CreateSObjMasterSnapshootDirection", "创建技能物体时，施法者当时方向");
  runtime.Add<CreateSObjTargetSnapshootDirection, MasterSnapshootDirection>(
      "CreateSObjTargetSnapshootDirection", "创建技能物体时，目标(或者目标点)当时方向");
  runtime.Add<CustomDirection, DirectionCollection>("CustomDirection", "自定义方向");
  runtime.Add<DisCellAroundTarget, DirectionCollection>("DisCellAroundTarget", "目标距离X安全空格");
  runtime.Add<MasterSnapshootDirection, DirectionCollection>("MasterSnapshootDirection",
                                                             "施法者当时方向");
  runtime.Add<RandomCellAroundTarget, DirectionCollection>("RandomCellAroundTarget",
                                                           "目标周围随机空格");
  runtime.Add<SkillPositionTraceDirection, DirectionCollection>("SkillPositionTraceDirection",
                                                                "追踪方向/技能预设点");
  runtime.Add<TargetPosDirection, DirectionCollection>("TargetPosDirection", "目标固定点释放");
  runtime.Add<TargetTraceDirection, DirectionCollection>("TargetTraceDirection", "追踪方向/目标");
}

// `Area` and `Block` start from `Bindable`; of the entries here only `TargetsCollection` belongs
// to the `Collection` family.
void DescribeAreas(const Catalogue& runtime) {
  runtime.Add<TargetsCollection, Collection>("TargetsCollection");
  runtime.Add<Area, Bindable>("Area");
  // Has no label, like `AreaInherit`; the other kinds of area each carry one.
  runtime.Add<AreaImmediate, Area>("AreaImmediate");
  runtime.Add<AreaIncrease, Area>("AreaIncrease", "增长型");
  runtime.Add<AreaInherit, Area>("AreaInherit");
  runtime.Add<AreaNormal, Area>("AreaNormal", "普通型");
  runtime.Add<AreaPathBlock, Area>("AreaPathBlock", "路径碰撞检测");
  runtime.Add<AreaPathBlockAndTimeBlock, Area>("AreaPathBlockAndTimeBlock",
                                               "往返路径检测加时间间隔检测");
  runtime.Add<AreaPathEnd, Area>("AreaPathEnd", "路径结束检测");
  runtime.Add<AreaPathEndNormal, Area>("AreaPathEndNormal", "路径结束检测（持续普通型）");
  runtime.Add<AreaPingPongNormal, Area>("AreaPingPongNormal", "往返目标点检测");
  runtime.Add<AreaPingPongPathBlock, Area>("AreaPingPongPathBlock", "往返路径碰撞检测");
  runtime.Add<AreaRandom, Area>("AreaRandom", "随机型目标收集器");
  runtime.Add<AreaSnapshootPoint, Area>("AreaSnapshootPoint", "快照位置目标收集器");
  runtime.Add<Block, Bindable>("Block");
  runtime.Add<CircleBlock, Block>("CircleBlock", "圆");
  runtime.Add<RectBlock, Block>("RectBlock", "矩形");
  runtime.Add<SectorBlock, Block>("SectorBlock", "扇形");
}

}  // namespace
}  // namespace gannet::skills

void gannet::RegisterSkillTypes(TypeRegistry& types) {
  // Both catalogues write to the same registry and are needed only during these calls. The space
  // becomes part of the name, so moving `SObject` from one to the other would change it from
  // "SkillEditor.runtime.SObject" to "SkillEditor.SObject" and break lookups by the old name.
  const skills::Catalogue editor{types, "SkillEditor"};
  const skills::Catalogue runtime{types, "SkillEditor.runtime"};
  skills::DescribeModel(editor, runtime);
  skills::DescribeKeyframes(editor);
  skills::DescribeBuffs(editor, runtime);
  skills::DescribePaths(editor);
  skills::DescribePositions(runtime);
  skills::DescribeDirections(editor, runtime);
  skills::DescribeAreas(runtime);
}
