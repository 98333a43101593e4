/*
 * Checks the life of scene objects: hook order, copying, destruction, parenting, coroutines, scene
 * loading and errors in stored content. A Witness component writes a line to a shared log from
 * each hook and coroutine step, and tests compare that log with the expected sequence. The fixture
 * registers Witness with the type registry before anything is spawned, because the JSON templates
 * refer to its fields and its listener by name. Log() also empties the log, so each check sees
 * just what happened since the one before.
 */
#include <gmock/gmock.h>

#include "platform/base/Color.h"
#include "platform/io/Json.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Event.h"
#include "platform/scene/SceneManager.h"
#include "platform/types/TypeRegistry.h"
#include "support/Runtime.h"

namespace gannet {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Global rather than a member of Witness, so that notes from destroy hooks outlive the object that
// wrote them.
std::vector<std::string> gLog;

class Witness : public Behaviour {
public:
  void Note(std::string_view what) { gLog.push_back(fmt::format("{}.{}", GetName(), what)); }
  void Hear(int value, GameObject& object) { Note(fmt::format("{} {}", value, object.GetName())); }

  // Runs up to the first wait as soon as it is started. The exception from Nested() is reported as
  // an error and does not end this outer task, so "last" is still noted.
  Task Steps() {
    Note("first");
    co_await Seconds{0};
    Note("second");
    co_await Nested();
    Note("last");
  }

  Task StopsItself() {
    co_await NextFrame();
    // Stopping does not cut off the code that is running: "stopping" is still noted, and the task
    // ends at its next wait.
    StopAllCoroutines();
    Note("stopping");
    co_await NextFrame();
    Note("too far");
  }

  Ref<Witness> partner;
  std::vector<Ref<GameObject>> objects;
  Color color;
  // Deliberately left out of the registration, so a copy must start with 0 here.
  int unstored = 0;
  Event<int> onEvent;
  Action whenDestroyed;

private:
  Task Nested() {
    co_await Seconds{0.05f};
    throw InvalidOperationException("nested trouble");
  }

  void Awake() override { Note(partner ? "awake with " + partner->GetName() : "awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override {
    Note("destroy");
    // Most tests leave this action unset, so the hook relies on an empty Action doing nothing when
    // called.
    whenDestroyed();
  }
};

class SceneTest : public testing::Test {
protected:
  SceneTest() {
    TypeRegistry()
        .Class<Witness, Behaviour>("Witness")
        .Field("partner", &Witness::partner, Stored)
        .Field("objects", &Witness::objects, Stored)
        .Field("color", &Witness::color, Stored)
        .Field("onEvent", &Witness::onEvent, Stored)
        .Method("Hear", &Witness::Hear, Listener);
  }

  static std::vector<std::string> Log() { return std::exchange(gLog, {}); }

  // A refers to its child B by name and to itself by "/". The stored listener calls Hear on B with
  // the event's int first and the stored object as second argument.
  Ref<GameObject> SpawnPair() {
    return runtime.Spawn(R"({"name": "A", "components": [{"type": "Witness", "partner": "B",
        "objects": ["/", "B"], "color": "#ff0000",
        "onEvent": [{"target": "B", "call": "Witness.Hear", "argument": "/"}]}],
      "children": [{"name": "B", "components": [{"type": "Witness"}]}]})");
  }

  test::Runtime runtime;
};

// A's awake note already names B, although B awakes later: references are filled in before the
// first hook runs. Start waits for a frame and is not repeated when the object is switched off and
// on.
TEST_F(SceneTest, HooksRunInOrderAndOnlyOnceEverythingExists) {
  const Ref<GameObject> object = SpawnPair();
  EXPECT_THAT(Log(),
              ElementsAre("A(Clone).awake with B", "A(Clone).enable", "B.awake", "B.enable"));
  runtime.Frames(2);
  object->SetActive(false);
  object->SetActive(true);
  runtime.Frames(1);
  EXPECT_THAT(Log(),
              ElementsAre("A.start", "B.start", "A.disable", "B.disable", "A.enable", "B.enable"));

  // The delay is counted in game time. At sixty frames a second 0.1 seconds are six frames, so the
  // object is there after five and gone after seven.
  Destroy(object, 0.1f);
  runtime.Frames(5);
  EXPECT_TRUE(object);
  runtime.Frames(2);
  EXPECT_TRUE(object.IsStale());
  EXPECT_THAT(Log(), ElementsAre("A.disable", "B.disable", "A.destroy", "B.destroy"));
}

TEST_F(SceneTest, ACopyCarriesStoredFieldsAndRemapsInnerReferences) {
  const Ref<GameObject> outside = Create<GameObject>();
  const Ref<Witness> original = SpawnPair()->GetComponent<Witness>();
  original->objects.push_back(outside);
  original->unstored = 5;
  original->onEvent.AddListener([](int) { gLog.push_back("run-time listener"); });

  const Ref<Witness> copy = Instantiate(*original);
  EXPECT_EQ(copy->color, Color::RED);
  EXPECT_EQ(copy->unstored, 0);
  EXPECT_TRUE(copy->partner->GetTransform().IsChildOf(copy->GetTransform()));
  // References into the copied tree point to the copy's own objects, while the one to an object
  // outside the tree is kept as it is.
  EXPECT_THAT(copy->objects,
              ElementsAre(&copy->GetGameObject(), &copy->partner->GetGameObject(), outside.Get()));
  Log();
  // Removes listeners added in code but leaves the stored one, so Invoke(7) still reaches B.
  copy->onEvent.RemoveAllListeners();
  copy->onEvent.Invoke(7);
  EXPECT_THAT(Log(), ElementsAre("B.7 A(Clone)"));
}

TEST_F(SceneTest, AnEndHookMayRescueAChildOrDestroyTheParent) {
  const Ref<Witness> parent = SpawnPair()->GetComponent<Witness>();
  const Ref<Witness> child = parent->partner;
  // The child leaves the tree while its parent is being destroyed. It must escape destruction and
  // end up active and enabled.
  parent->whenDestroyed = [&] { child->GetTransform().SetParent(nullptr); };
  DestroyImmediate(&parent->GetGameObject());
  EXPECT_TRUE(child->IsActiveAndEnabled());

  const Ref<GameObject> second = SpawnPair();
  const Ref<Witness> below = second->GetComponent<Witness>()->partner;
  // Destruction re-enters itself here: the child's hook destroys the parent, whose tree still
  // holds the child. Both must go once, without an error.
  below->whenDestroyed = [&] { DestroyImmediate(second); };
  DestroyImmediate(&below->GetGameObject());
  runtime.Frames(1);
  EXPECT_FALSE(second || below);
  EXPECT_THAT(runtime.TakeErrors(), IsEmpty());
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlacementAndRefusesCycles) {
  Transform& parent = Create<GameObject>()->GetTransform();
  Transform& child = Create<GameObject>()->GetTransform();
  parent.SetLocalEulerAngles({0, 90, 0});
  parent.SetLocalScale(Vector3(2));
  child.SetPosition({4, 0, 0});
  child.SetParent(&parent);
  // The parent's quarter turn about y points its z axis along the world's x, and its scale is 2,
  // so 4 units along x become 2 along local z.
  EXPECT_LT(Distance(child.GetLocalPosition(), {0, 0, 2}), 1e-5f);
  EXPECT_LT(Distance(child.GetLossyScale(), Vector3(1)), 1e-5f);
  parent.Translate({0, 1, 0});
  EXPECT_LT(Distance(child.GetPosition(), {4, 1, 0}), 1e-5f);
  // The child is already below the parent, so this would close a loop.
  EXPECT_THROW(parent.SetParent(&child), InvalidOperationException);
}

TEST_F(SceneTest, TasksWaitNestAndStop) {
  const Ref<Witness> host = Create<GameObject>("T")->AddComponent<Witness>();
  runtime.Frames(1);
  Log();
  const Task task = host->StartCoroutine(host->Steps());
  EXPECT_THAT(Log(), ElementsAre("T.first"));
  // Disabling the component does not stop its coroutines; only deactivating the object does, as
  // the end of this test shows.
  host->SetEnabled(false);
  // Three frames pass the zero wait but not the 0.05 seconds of Nested(), which began in the first
  // of them; the fourth frame finishes it.
  runtime.Frames(3);
  EXPECT_THAT(Log(), ElementsAre("T.disable", "T.second"));
  runtime.Frames(1);
  EXPECT_THAT(Log(), ElementsAre("T.last"));
  EXPECT_THAT(runtime.TakeErrors(), ElementsAre(HasSubstr("nested trouble")));
  EXPECT_TRUE(task.IsDone());

  host->StartCoroutine(host->StopsItself());
  runtime.Frames(3);
  host->StartCoroutine(host->Steps());
  host->GetGameObject().SetActive(false);
  host->GetGameObject().SetActive(true);
  runtime.Frames(3);
  // No enable or disable notes appear because the component is still disabled. Reactivating the
  // object does not revive the stopped task, so "second" never comes.
  EXPECT_THAT(Log(), ElementsAre("T.stopping", "T.first"));
}

TEST_F(SceneTest, ASingleLoadSparesOnlyKeptObjects) {
  const SceneContent content{3, ReadTemplate(ParseJson(R"({"children": [{"name": "New"}]})"), {})};
  // Gives the same content for whatever name is asked, so both loads bring an object called "New"
  // and build index 3.
  SceneManager::source = [&](std::string_view) { return content; };
  const Ref<GameObject> plain = Create<GameObject>();
  const Ref<GameObject> kept = Create<GameObject>();
  DontDestroyOnLoad(*kept);

  const auto additive = SceneManager::LoadSceneAsync("Extra", LoadSceneMode::Additive);
  EXPECT_FALSE(additive->IsDone());
  runtime.Frames(1);
  const Ref<GameObject> added = GameObject::Find("New");
  EXPECT_TRUE(additive->IsDone() && added && plain);

  SceneManager::LoadScene("Level", LoadSceneMode::Single);
  runtime.Frames(1);
  // The single load removes the additive scene's object as well as the plain one, then brings its
  // own "New".
  EXPECT_TRUE(!added && !plain && kept && GameObject::Find("/New"));
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 3);
}

// Each case is put in as a component of B below A. The message must lead to the faulty spot, down
// to "g" for the second number of a colour.
TEST_F(SceneTest, BadContentNamesItsPlaceAndLeavesNothing) {
  const std::pair<std::string, std::string> cases[] = {
      {R"({"type": "Nothing"})", "A/B: components: unknown type \"Nothing\""},
      {R"({"type": "Witness", "colour": 1})", "A/B: Witness: Witness stores no field \"colour\""},
      {R"({"type": "Witness", "color": [1, "x"]})", "color: g: number expected, got string"},
      {R"({"type": "Witness", "partner": "C"})", "partner: there is no object \"C\""},
      {R"({"type": "Witness", "partner": "/"})", "partner: \"A\" has no Witness"},
      {R"({"type": "Witness", "onEvent": [{"call": "Object.Destroy"}]})", "stored listener"},
      {"{,", "malformed JSON at line 1"},
      {std::string(100'000, '['), "nested"}};
  const size_t objects = Object::LiveCount();
  for (const auto& [component, message] : cases) {
    const std::string text =
        R"({"name": "A", "children": [{"name": "B", "components": [)" + component + "]}]}";
    EXPECT_THAT([&] { runtime.Spawn(text); },
                testing::ThrowsMessage<FormatException>(HasSubstr(message)));
  }
  // Counted over all the failed spawns, so objects left half built by any of them would show.
  EXPECT_EQ(Object::LiveCount(), objects);
}

}  // namespace
}  // namespace gannet
