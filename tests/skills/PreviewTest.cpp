/*
 * Plays whole skills and single keyframes without a real host and checks what they did. A test
 * either steps the skill itself to absolute times, or hands a clone to the EditorSkill transport
 * and lets RunAsHost advance it in small steps. Models, effects and buff parts write to one shared
 * journal, so a single list shows the order across all of them. Actor positions and the useAniTime
 * count show what the journal does not.
 */
#include "platform/media/AudioSource.h"
#include "platform/scene/SceneManager.h"
#include "platform/types/Reflection.h"
#include "skills/Stage.h"
#include "skills/areas/PathAreas.h"
#include "skills/buffs/Buff.h"
#include "skills/buffs/Conditions.h"
#include "skills/buffs/SkillEffect.h"
#include "skills/editor/MenuAttributes.h"
#include "skills/keyframes/AnimationActions.h"
#include "skills/keyframes/CameraActions.h"
#include "skills/keyframes/DataActions.h"
#include "skills/keyframes/MoveActions.h"
#include "skills/keyframes/PlayActions.h"
#include "skills/model/Cloning.h"
#include "skills/model/ForEach.h"
#include "skills/paths/DirectionPaths.h"
#include "skills/paths/TracePaths.h"
#include "skills/providers/Destinations.h"
#include "skills/providers/Directions.h"
#include "skills/providers/Positions.h"
#include "skills/schema/PropertyDescription.h"
#include "skills/timeline/EditorSkill.h"
#include "support/Paths.h"
#include "world/effects/XLinkLineRender.h"

namespace gannet::skills {
namespace {

// Writes to the same journal as the effects, so a test can see that the bubbles show before the
// poison enters and go after it is cured.
class RecordingPart : public BuffEffect {
public:
  void enter(Buff& buff) override { journal.push_back("poison " + buff.target->modelName); }
  void active(Buff&) override { journal.push_back("tick"); }
  void exit(Buff&) override { journal.push_back("cure"); }
};

// What a game's host would do for an entry with a buff.
class BuffingEntry : public SkillEffectTypeObject {
public:
  void active(Skill* skill, Player* target) override {
    // The call hands over raw pointers, while the started buff goes on ticking after it returns,
    // so both pass through Share first.
    SkillTools::Start<InstanceBuff>(*buff, Share(skill), Share(target));
  }
  // The transport plays a clone of the skill, so the entry has to copy itself as its own kind to
  // still start the buff there.
  std::shared_ptr<SkillEffectTypeObject> clone() const override {
    return CopyTo(New<BuffingEntry>());
  }
};

class RecordingKey : public SkillKeyframe {
public:
  void action() override { journal.push_back("action"); }
  void stop() override { journal.push_back("stop"); }
};

// The two lists differ: effects holds visuals to show and remove, effect_list holds the parts that
// are entered, activated at intervals and exited.
std::shared_ptr<Buff> Poison(float duration, float interval) {
  const auto buff = New<Buff>();
  buff->duration = duration;
  buff->interval = interval;
  buff->effects = {New<RecordingEffect>("bubbles")};
  buff->effect_list = {New<RecordingPart>()};
  return buff;
}

class SkillPreview : public Stage {
protected:
  // Flies from the caster to the target in half a second, and poisons it on arrival.
  std::shared_ptr<MoveSObject> AddBolt(float fireTime) {
    const auto bolt = AddKey<ObjectCreatorAction>(fireTime, 1)->GetSrcObject();
    bolt->path = New<TracePath>();
    // Over the ten units between the actors, a duration of 1 brings the bolt home after 0.5 s, so
    // at 0.25 s it is five units out. Several tests below rely on that halfway point.
    bolt->path->duration = 1;
    bolt->positionCollection = New<MasterSnapshootPosition>();
    bolt->directionCollection = New<TargetTraceDirection>();
    bolt->area = New<AreaPathEnd>();
    // The whole-skill test reads the bolt's end point back from the skill's cachePos.
    bolt->needCachePosOnSkill = true;
    bolt->SetEffects({New<RecordingEffect>("bolt")});
    const auto entry = New<BuffingEntry>();
    entry->buff = Poison(0.9f, 0.5f);
    bolt->skilleffectSets = {New<SkillEffectSet>()};
    bolt->skilleffectSets[0]->effects = {New<SkillEffect>()};
    bolt->skilleffectSets[0]->effects[0]->effects = {entry};
    return bolt;
  }

  // Four units ahead in a second.
  std::shared_ptr<MasterMoveAction> AddDash(float fireTime) {
    // The keyframe lasts a quarter second longer than its path, so the mover stands at the end of
    // the line before the key stops.
    const auto dash = AddKey<MasterMoveAction>(fireTime, 1.25f);
    const auto line = New<LinePath>();
    line->duration = 1;
    line->maxLength = 4;
    dash->path = line;
    dash->moveType = MasterMove::Use_Move_Path;
    dash->animation = New<AnimationPart>();
    dash->animation->full = "run";
    // Playing the part logs only the full animation, but stopping it logs both "run" and "legs".
    dash->animation->down = "legs";
    return dash;
  }

  static void RunAsHost(EditorSkill& transport, float seconds) {
    // A sixteenth is exact in binary, so the summed time carries no rounding error and 4 seconds
    // are exactly 64 steps.
    constexpr float STEP = 1.0f / 16;
    for (float passed = 0; passed < seconds; passed += STEP) {
      transport.UpdateTime(STEP);
      // The list is run after the transport, so what a step starts can get its first update within
      // the same step.
      ForEach(SkillTools::updateListWhenPlay,
              [](updateInterface& instance) { instance.update(STEP); });
    }
  }

  // Built after the base class Stage, so the runtime is already up when the object is created.
  Ref<EditorSkill> transport = Create<GameObject>("Preview")->AddComponent<EditorSkill>();
};

TEST_F(SkillPreview, AWholeSkillPlaysFromItsClone) {
  const test::TempFolder schemas;
  schemas.Write("Skill.txt", "#singingTime Float 吟唱 val=0.5");
  // CreateObject looks for Skill.txt in this folder, so the path has to be set first.
  PropertyCfgPath::curCfgPath = schemas.Path();
  skill->dynamicProperty = PropertyDescription::CreateObject("Skill");
  const auto chant = New<AnimationAction>();
  chant->aniName = "chant";
  chant->duration = 0.4f;
  skill->singingActions = New<SkillSingingAction>();
  skill->singingActions->AddKey(chant, true);
  AddBolt(0);
  // Even with half a second of singing first, the dash is over at 0.5 + 2 + 1.25 = 3.75 s, inside
  // the 4 seconds that are run.
  AddDash(2)->stopEffect = New<RecordingEffect>("dust");
  AddKey<PlayEffectAction>(0.125f, 0.125f)->effect = New<RecordingEffect>("flash");
  AddKey<ShowDamageAction>(1, 0);

  transport->skill = skill->Clone();
  // Held weakly to find out at the end whether anything still owns the played clone.
  const std::weak_ptr<Skill> played = transport->skill;
  EXPECT_NE(transport->skill->gUid, skill->gUid);
  transport->Play();
  RunAsHost(*transport, 4);
  EXPECT_THAT(TakeJournal(),
              ElementsAre("play chant 1 0.2", "fade 0.2", "stop chant", "show bolt", "show flash",
                          "hide flash", "remove bolt", "show bubbles", "poison victim", "tick",
                          "tick", "cure", "remove bubbles", "play run 1 0", "show dust", "stop run",
                          "stop legs", "play battlewait 0 0"));
  // The clone's caster dashed from x = 1 to 5 while the original stayed put, so cloning a skill
  // copies its actors too.
  EXPECT_THAT(transport->skill->cachePos, IsAt(11, 0, 1));
  EXPECT_THAT(transport->skill->master->GetPosition(), IsAt(5, 0, 1));
  EXPECT_THAT(caster->GetPosition(), IsAt(1, 0, 1));

  transport->Clear();
  EXPECT_THAT(transport->skill->master->GetPosition(), IsAt(1, 0, 1));
  // Once the preview is cleared and the transport lets go, the clone must be freed. A bolt, buff
  // or keyframe that still owned it, or a cycle among them, would keep it alive.
  transport->skill.reset();
  EXPECT_TRUE(played.expired());
}

TEST_F(SkillPreview, ASkillWithoutSchemaTargetOrModelsStillPlays) {
  // The setup asks for things that need a target, clip, line or model and leaves those out. Errors
  // count as well as crashes, because Stage's destructor expects none.
  AddBolt(0)->targetMountToPath = true;
  AddDash(0)->targetType = 1;
  AddKey<UpDownAnimationAction>(0, 1);
  AddKey<RandomAnimationAction>(0, 1);
  AddKey<PlaySoundAction>(0, 1)->sound = New<Sound>();
  const auto link = AddKey<PlayEffectAction>(0, 1);
  link->isLinkEffect = true;
  link->effect = New<EffectLinkObject>();
  caster->target.reset();
  caster->model = New<Model>();
  for (const bool withCaster : {true, false}) {
    skill->master = withCaster ? caster : nullptr;
    transport->skill = skill->Clone();
    transport->Play();
    RunAsHost(*transport, 2);
    transport->Stop();
    EXPECT_THAT(TakeJournal(), testing::Not(testing::Contains("tick")));
  }
}

TEST_F(SkillPreview, KeyframesFollowScrubbingInBothDirections) {
  AddKey<RecordingKey>(1, 0.5f);
  // The key spans 1 to 1.5. Its start is exclusive, so time 1 does nothing, and repeating 1.2 does
  // not act twice. Entering from behind, at 1.4, acts again. The jump from 0.8 to 2 skips the
  // whole span and still acts, but the matching stop comes only with the next step, to 0.5.
  const std::pair<float, Lines> steps[] = {{0.9f, {}},       {1, {}},          {1.2f, {"action"}},
                                           {1.2f, {}},       {1.6f, {"stop"}}, {1.4f, {"action"}},
                                           {0.8f, {"stop"}}, {2, {"action"}},  {0.5f, {"stop"}}};
  for (const auto& [time, expected] : steps) {
    skill->Update(time);
    EXPECT_EQ(TakeJournal(), expected) << time;
  }
}

TEST_F(SkillPreview, ATimelineSortsByKindAndThenByTime) {
  AddKey<PlaySoundAction>(0, 0);
  AddKey<AnimationAction>(3, 0.5f)->aniName = "late";
  const auto early = AddKey<AnimationAction>(-1.25f, 9);
  Lines names;
  ForEach(skill->actions->internalKeyframes,
          [&](const SkillKeyframe& key) { names.push_back(key.getDisplayName()); });
  // Kind goes before time: the sound at 0 comes after the animation at 3, and within the
  // animations -1.25 precedes 3.
  EXPECT_THAT(names, ElementsAre("(-1.250)动作 : ", "(3.000)动作 : late", "(0.000)声音 : "));
  skill->actions->RemoveKey(early, true);
  // The removed key ended at -1.25 + 9 = 7.75. The length is worked out again from what remains, 3
  // + 0.5.
  EXPECT_EQ(skill->actions->duration, 3.5f);
  EXPECT_TRUE(early->parent.expired());
}

TEST_F(SkillPreview, AnAnimationFadesOutAgainAfterARewindAndStopsWhatItPlayed) {
  const auto key = AddKey<AnimationAction>(0, 1);
  key->aniName = "old";
  key->newAnim = "new";
  // 0.85 starts the fade and 0.9 does not repeat it. Going back to 0.7 leaves the fading stretch,
  // so the next 0.9 fades again. newAnim wins over aniName both when playing and when stopping.
  StepTo({0.1f, 0.85f, 0.9f, 0.7f, 0.9f, 1.1f});
  EXPECT_THAT(TakeJournal(), ElementsAre("play new 1 0.2", "fade 0.2", "fade 0.2", "stop new"));
}

TEST_F(SkillPreview, AMoverReleasesOnlyItsOwnHoldAndClearingPutsTheCasterBack) {
  AddDash(1);
  // Clearing before the dash has run must not move the caster to a starting place that was not yet
  // recorded.
  skill->clearActions();
  EXPECT_THAT(caster->GetPosition(), IsAt(1, 0, 1));

  // A hold that belongs to somebody else. useAniTime counts holds, so the dash has to give back
  // its own and leave this one at 1.
  caster->UseAniTime();
  StepTo({1.1f, 1.5f, 2.5f, 2.6f});
  EXPECT_EQ(caster->useAniTime, 1);
  // The jump from 0 to 5 passes the whole dash and 1.2 goes back into it, yet it adds a single
  // hold: 1 + 1 = 2. At 1.5 half of the path is done, so x is 1 + 4 * 0.5 = 3.
  StepTo({0, 5, 1.2f, 1.5f});
  EXPECT_EQ(caster->useAniTime, 2);
  EXPECT_THAT(caster->GetPosition(), IsAt(3, 0, 1));
  skill->clearActions();
  EXPECT_THAT(caster->GetPosition(), IsAt(1, 0, 1));
  EXPECT_EQ(caster->useAniTime, 1);
  // Going back to the start of the path says so.
  runtime.TakeErrors();
}

TEST_F(SkillPreview, AnAnimationKeyframeHoldsTheIdleAnimationOffOnceHoweverItIsScrubbed) {
  const auto random = New<RandomAnimationAction>();
  random->aniName = {New<AnimationPart>()};
  random->aniName[0]->full = "swing";
  const std::shared_ptr<SkillKeyframe> keys[] = {random, New<UpDownAnimationAction>()};
  for (const auto& key : keys) {
    key->fireTime = 1;
    key->duration = 0.5f;
    skill->actions->AddKey(key, true);
    // Over the whole span at once, back into it, and back before it.
    StepTo({0.5f, 2, 1.2f});
    EXPECT_EQ(caster->useAniTime, 1) << key->getShortName();
    StepTo({0.5f});
    EXPECT_EQ(caster->useAniTime, 0) << key->getShortName();
    // A stopped preview forgets every hold, and the next start takes one again.
    StepTo({1.2f});
    skill->clearActions();
    caster->ResetAniTime();
    StepTo({0.5f, 1.2f});
    EXPECT_EQ(caster->useAniTime, 1) << key->getShortName();
    StepTo({0.5f});
    // The next kind is tested alone on the timeline, or both keys would take holds and the counts
    // would not fit.
    skill->actions->RemoveKey(key, true);
  }
  TakeJournal();
}

TEST_F(SkillPreview, ACasterOnASpeedTraceStartsFromWhereItStands) {
  const auto dash = AddDash(0);
  dash->path = New<SpeedLineTracePath>();
  dash->directionCollection = New<TargetTraceDirection>();
  StepTo({0.1f, 0.5f});
  // The caster has covered one unit towards the target, counted from its own place at x = 1 and
  // not from the origin.
  EXPECT_THAT(caster->GetPosition(), IsAt(2, 0, 1));
}

TEST_F(SkillPreview, ASkillObjectDragsActorsAtTheirOwnHeight) {
  const auto bolt = AddBolt(0);
  bolt->masterMountToPath = true;
  // The target is now sqrt(6^2 + 8^2) = 10 units away, which keeps the halfway point at 0.25 s.
  victim->SetPosition({1, 6, 9});
  StepTo({0.1f, 0.25f});
  EXPECT_THAT(skill->sObject.lock()->position, IsAt(1, 3, 5));
  // The dragged caster takes x and z from the bolt but keeps its own height of 0 while the bolt is
  // at 3.
  EXPECT_THAT(caster->GetPosition(), IsAt(1, 0, 5));
}

TEST_F(SkillPreview, ALinkJoinsTheCasterToTheTargetOrToASkillObject) {
  for (const auto& actor : {caster, victim}) {
    // RecordingModel keeps its position apart from its root object, so the root is placed by hand.
    // A bone name that does not exist must still give a transform to place.
    dynamic_cast<RecordingModel&>(*actor->model).root = SkillTools::Instantiate(nullptr);
    SkillTools::getMountPoint(actor->model.get(), "no/such/bone")
        ->SetPosition(ToEngine(actor->GetPosition()));
  }
  AddBolt(0);
  std::vector<Ref<XLinkLineRender>> lines;
  for (const int linkType : {EffectLinkObject::LINK_TO_TARGET, EffectLinkObject::LINK_TO_OBJECT}) {
    const auto beam = New<RecordingEffect>("beam");
    beam->root = Create<GameObject>();
    lines.push_back(beam->root->AddComponent<XLinkLineRender>());
    const auto link = New<EffectLinkObject>();
    link->linkType = linkType;
    link->lineEffect = beam;
    const auto key = AddKey<PlayEffectAction>(0, 1);
    key->isLinkEffect = true;
    key->effect = link;
  }
  // Steps the skill itself and not a clone, because RecordingEffect::Clone does not carry the root
  // over, and with it the line renderer that is checked here.
  StepTo({0.1f, 0.25f});
  EXPECT_EQ(lines[0]->lineTime, 0.5f);
  EXPECT_THAT(FromEngine(lines[0]->endPos), IsAt(11, 0, 1));
  EXPECT_THAT(FromEngine(lines[1]->startPos), IsAt(1, 0, 1));
  // At 0.25 s the bolt is halfway between x = 1 and x = 11, and the second line ends there.
  EXPECT_THAT(FromEngine(lines[1]->endPos), IsAt(6, 0, 1));
}

TEST_F(SkillPreview, ABuffActivatesAtOnceAndAfterEachInterval) {
  const auto buff = Poison(3, 1);
  buff->target = victim;
  std::vector<float> ticks;
  for (const float time : {0.1f, 0.5f, 1.0f, 1.2f, 2.5f, 3.0f, 3.2f, 3.4f, 5.0f}) {
    buff->Update(time);
    // Adds the time once for each entry written, so a step that activated the buff twice would
    // show its time twice.
    ticks.insert(ticks.end(), TakeJournal().size(), time);
  }
  // Activations keep to a fixed schedule and do not count from the last one: the late one at 2.5
  // does not push the next to 3.5, it comes at 3.2. Nothing follows once the duration is used up.
  EXPECT_THAT(ticks, ElementsAre(0.1f, 1.2f, 2.5f, 3.2f));

  // A tenth of a second holds a hundred million of these intervals, yet one update activates the
  // buff once and does not try to catch up.
  SkillTools::Start<InstanceBuff>(*Poison(1, 1e-9f), skill, victim)->update(0.1f);
  EXPECT_THAT(TakeJournal(), ElementsAre("show bubbles", "poison victim", "tick"));
}

TEST_F(SkillPreview, ConditionsCombineAndCopyOperandsThatGiveNoCopyAsNull) {
  const auto passes = [](const std::shared_ptr<Condition>& condition) {
    return condition->check(nullptr, nullptr, {});
  };
  const auto either = New<OrCondition>();
  const auto both = New<AndCondition>();
  const auto all = New<ListCondition>();
  // The left operand passes and the plain Condition on the right fails, so Or holds, And does not,
  // and the list, which needs every member, fails as well.
  either->L = both->L = New<RuntimeCondition>();
  either->R = both->R = New<Condition>();
  all->conditions = {either, both};
  EXPECT_TRUE(passes(either));
  EXPECT_FALSE(passes(both));
  EXPECT_FALSE(passes(all));
  // A plain Condition gives no copy, so the clones have a null right operand. The results turn
  // around: Or with a missing operand fails, And passes.
  EXPECT_FALSE(passes(either->clone()));
  EXPECT_TRUE(passes(both->clone()));
  // A copied list keeps the place of a member that gives no copy, and a check passes over it.
  all->conditions = {New<Condition>(), New<RuntimeCondition>()};
  const auto copy = std::dynamic_pointer_cast<ListCondition>(all->clone());
  ASSERT_EQ(copy->conditions.size(), 2u);
  EXPECT_FALSE(copy->conditions[0]);
  EXPECT_TRUE(passes(copy));

  AddBolt(0)->skilleffectSets[0]->effects[0]->conditions = New<CustomCondition>();
  StepTo({0.1f, 0.2f, 0.6f});
  // The steps go past the arrival at 0.5 s. The bolt comes and goes, but the condition keeps the
  // buff from starting.
  EXPECT_THAT(TakeJournal(), ElementsAre("show bolt", "remove bolt"));
}

TEST_F(SkillPreview, ActorsThatTargetEachOtherAreEachHandledOnce) {
  // Closes a circle of targets. Changing, clearing and copying all walk along target and would not
  // end if they did not notice an actor already handled.
  victim->target = caster;
  caster->ChangeModel("knight");
  EXPECT_THAT(TakeJournal(),
              ElementsAre("clear model", "create knight", "clear model", "create victim"));
  caster->Clear();
  EXPECT_EQ(TakeJournal().size(), 2u);

  auto copy = caster->clone();
  const std::weak_ptr<Player> copiedTarget = copy->target;
  EXPECT_NE(copiedTarget.lock(), victim);
  // The circle is rebuilt among the copies and does not lead back to the originals. It must not
  // own itself, so dropping the copy frees its target too.
  EXPECT_EQ(copiedTarget.lock()->target.lock(), copy);
  copy.reset();
  EXPECT_TRUE(copiedTarget.expired());
}

TEST_F(SkillPreview, AnInstancePlayerIsListedOnceUntilItIsCleared) {
  const auto actor = New<InstancePlayer>();
  actor->ChangeModel("a");
  actor->ChangeModel("b");
  // The second model change must not register the actor again, or it would be updated twice per
  // frame.
  EXPECT_EQ(SkillTools::alwaysUpdateList.size(), 1u);
  actor->Clear();
  EXPECT_THAT(SkillTools::alwaysUpdateList, IsEmpty());
}

TEST_F(SkillPreview, ASoundHasOneSourceWhichGoesWhenTheClipEnds) {
  Sound sound;
  sound.volume = 50;
  // Parentheses make the vector RATE silent samples long. Braces would make it a list with one
  // sample.
  sound.audioObject =
      Create<AudioClip>(New<SoundSamples>(SoundSamples{std::vector<int16_t>(SoundSamples::RATE)}));
  const auto instance = SkillTools::Start<InstanceSound>(sound);
  instance->sound->action();
  instance->update(0.4f);
  const auto sources = FindObjectsOfType<AudioSource>();
  ASSERT_EQ(sources.size(), 1u);
  EXPECT_TRUE(sources[0]->IsPlaying());
  // Volume is given in percent, 50 for 0.5.
  EXPECT_FLOAT_EQ(sources[0]->volume, 0.5f);
  instance->update(0.2f);
  // After 0.4 + 0.2 s the clip is over and its source destroyed, and a Ref to a destroyed object
  // tests false.
  EXPECT_FALSE(sources[0]);
}

TEST_F(SkillPreview, CopyingIntoAnObjectKeepsThePartsThatTheSourceLacks) {
  MoveSObject source;
  source.area = std::make_shared<AreaNormal>();
  MoveSObject copy;
  const auto path = copy.path = std::make_shared<LinePath>();
  source.clone(copy);
  // The source has no path, so the copy keeps the very object it had. The area is there, and
  // arrives as a separate copy.
  EXPECT_EQ(copy.path, path);
  EXPECT_TRUE(copy.area && copy.area != source.area);
}

TEST_F(SkillPreview, AShakeLastsForItsSpanAndStartsAnew) {
  const auto key = AddKey<ShakeCameraAction>(0, 0.5f);
  // The key spans 0 to 0.5. Going back from 0.6 to 0.2 must start the shake again, and -1, before
  // the key, must end it.
  for (const auto& [time, shaking] :
       {std::pair(0.1f, true), {0.4f, true}, {0.6f, false}, {0.2f, true}, {-1, false}}) {
    skill->Update(time);
    EXPECT_EQ(key->GetCameraShake()->IsShaking(), shaking) << time;
  }
}

TEST_F(SkillPreview, AnEditorBuildsItsMenusFromTheRegistry) {
  std::map<std::string, std::shared_ptr<SkillKeyframe>> menu;
  for (const Type* type :
       SkillTools::GetAllSubTypes(*SkillTools::FindType("SkillEditor.SkillKeyframe"))) {
    if (const auto* entry = Attribute::Find<CustomMenuAttribute>(*type)) {
      // Each type with a menu entry is created through reflection and then cloned, so a kind that
      // lacks a working clone fails here. Two kinds with one menu name would overwrite each other
      // and show up in the count below.
      menu[entry->Name()] = CreateShared<SkillKeyframe>(*type)->clone();
      EXPECT_EQ(entry->IsSkillAction(), type == &TypeOf<ObjectCreatorAction>());
    }
  }
  EXPECT_EQ(menu.size(), 10u);
  EXPECT_EQ(menu.at("震屏")->getShortName(), "震");
  // The lookup needs the name with its "SkillEditor." prefix.
  EXPECT_EQ(SkillTools::FindType("SkillKeyframe"), nullptr);
}

}  // namespace

}  // namespace gannet::skills
