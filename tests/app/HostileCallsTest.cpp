/*
 * Runs each registered type in a forked child, so that a crash, a hang or a leak ends that child
 * and not the test. The child starts a game, builds a small scene from a Lua script and lets an
 * Assailant pick members and make up their arguments. Each step is written to stderr, which goes
 * to a log in a temporary folder, before it is taken. The parent then judges the child by its wait
 * status and peak memory, and shows the end of the log on failure. A second test does the same for
 * static members called while the Lua state closes.
 */
#include <gtest/gtest.h>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/Registrar.h"
#include "platform/base/Files.h"
#include "platform/base/Pattern.h"
#include "platform/base/Random.h"
#include "platform/base/Text.h"
#include "platform/scene/Transform.h"
#include "support/Runtime.h"

// Calls every bound member from Lua, and sets every stored field as a template would, with absurd
// values. The answer may be anything but a crash, a hang or a huge allocation.
// GANNET_HOSTILE_TYPE picks one type, and GANNET_HOSTILE_SEED other values.
namespace gannet::test {
namespace {

constexpr int SHARDS = 12;
constexpr int ROUNDS = 12;
constexpr long MOST_MEGABYTES = 1500;

// These delete files, reach the network or the desktop, or restart or quit.
const Pattern LEFT_OUT(
    R"(ScriptHost\..*|Host\..*|Gannet\.XPath\..*|Gannet\.X(File|Directory)\.(Delete|Move))"
    R"(|.*\.(Quit|Restart|RestartApp|ConnectServer|Connect|GetHostAddresses|sDownloadUrl))");

// A panel with an element of each kind, so that the facades' id 0 finds something.
constexpr std::string_view STAGE = R"(
  Gannet.XUIManager.Init()
  local eye = Engine.GameObject.New("Eye")
  eye.tag = "MainCamera"
  eye:AddComponent(Engine.Camera)
  local function child(parent, name)
    local object = Engine.GameObject.New(name)
    object:AddComponent(Engine.RectTransform):SetParent(parent.transform, false)
    return object
  end
  local root = child(Gannet.XUIManager.GetUIRoot(), "Panel")
  local panel = Gannet.XUI.Link(root, {}, false)
  for class, kind in pairs({ Canvas = 0, CanvasGroup = 1, Button = 2, Text = 3, Image = 4,
      RawImage = 5, Toggle = 6, ScrollRect = 7, ReelScrollRect = 8, InputField = 9, Slider = 10,
      VerticalLayoutGroup = 11, GridLayoutGroup = 12, Transform = 13, ImageSwitcher = 14,
      AnimationText = 15, UIEffect = 16 }) do
    local element = child(root, class)
    local made, component = pcall(element.AddComponent, element, class)
    local content = child(element, "a").transform
    child(content, "a")
    if made and class:find("ScrollRect") then component.content = content end
    Gannet.XUI.AddUIElement(panel.id, class, kind)
  end

  local victim
  local function destroy() Engine.Object.DestroyImmediate(victim) end
  return {
    newObject = function()
      victim = child(Engine.IsNull(root) and eye or root, "a")
      child(victim, "a")
      return victim
    end,
    call = function(class, name, ...) pcall(class[name], ...) end,
    get = function(self, name) return select(2, pcall(function() return self[name] end)) end,
    set = function(self, name, value) pcall(function() self[name] = value end) end,
    functions = { function() end, function() error("refused") end, destroy, function() return 1 end },
    tables = { {}, { 1, "a", {} }, setmetatable({}, { __index = function() return destroy end }) },
  })";

template <class List>
Value OneOf(const List& values) {
  // Range leaves out its upper bound, so the index stays inside the list; the list must not be
  // empty.
  return std::data(values)[Random::Range(0, static_cast<int>(std::size(values)))];
}

// A braced list cannot be deduced as List, so it needs this overload, which also turns mixed
// entries into Value. The explicit template argument keeps it from calling itself.
Value OneOf(std::initializer_list<Value> values) {
  return OneOf<std::initializer_list<Value>>(values);
}

bool OneIn(int count) {
  return Random::Range(0, count) == 0;
}

// Works on one type inside a running game. mSelf is the object that the calls of a round share, so
// that its state builds up from call to call; it is nil when the type is not a class or no
// instance could be made.
class Assailant {
public:
  explicit Assailant(Runtime& runtime)
      : mRuntime(runtime), mState(runtime.StartGame()), mStage(mState.DoString(STAGE, "stage")) {}

  void Attack(const Type& type) {
    std::vector<const Member*> members;
    CollectMembers(type, members);
    // A round makes as many picks as there are members, with repeats, so one round can miss a
    // member. With 20 members the 12 rounds make 240 picks, with about 20 frames among them and 24
    // more at the ends of the rounds.
    for (int round = 0; round < ROUNDS; ++round) {
      mSelf = type.kind == Type::Kind::Class ? NewInstance(type, 0) : Value();
      for (size_t calls = members.size(); calls > 0; --calls) {
        Use(type, *At(members, Random::Range(0, static_cast<int>(members.size()))));
        if (OneIn(12)) {
          RunFrame();
        }
      }
      // Work that was put off to a later frame gets its turn before the next round replaces the
      // object.
      RunFrame();
      RunFrame();
    }
  }

private:
  // What every object offers is tried with those classes themselves.
  static void CollectMembers(const Type& type, std::vector<const Member*>& members) {
    for (const Member& member : type.members) {
      if (!LEFT_OUT.MatchesWhole(type.name + "." + member.name)) {
        members.push_back(&member);
      }
    }
    for (const Type* base : type.bases) {
      // This asks whether Component derives from the base, not the reverse, so a base that itself
      // derives from Component is still walked.
      if (!TypeOf<Component>().IsA(*base) && base->name != "Gannet.XObject") {
        CollectMembers(*base, members);
      }
    }
  }

  void RunFrame() {
    // Written before the frame runs, so that a crash inside it has this as its last step.
    std::fputs("> frame\n", stderr);
    mRuntime.Frames(1, OneIn(4) ? 0.3f : Runtime::FRAME_TIME);
  }

  void Use(const Type& type, const Member& member) {
    const LuaTable table = mState.ClassTable(type);
    if (member.IsFunction()) {
      const int count = static_cast<int>(member.overloads.size());
      const ValueList arguments =
          MakeArguments(type, At(member.overloads, Random::Range(0, count)));
      Note(member.name, Value::OfList(arguments));
      // The script's pcall catches what the member raises; Try is for exceptions thrown on the C++
      // side of the call.
      Try([&] { mStage.GetFunction("call").Call(table, member.name, Args(arguments)); });
      return;
    }
    // A static property is reached through the class table, any other through an object.
    const Value self = !member.getter.isMethod ? Value(table) : SelfOf(type);
    if (member.setter && member.Allows(Lua)) {
      // The value is the setter's last parameter, whether or not the object comes before it.
      const Value value = Make(*member.setter.parameters.back().type, 0);
      Note(member.name, value);
      mStage.GetFunction("set").Call(self, member.name, value);
    }
    Note(member.name, "read");
    mStage.GetFunction("get").Call(self, member.name);
  }

  static void Note(std::string_view name, const Value& value) {
    // The leading "> " is what LastSteps splits the log at. The text is cut to 200 characters to
    // keep nested values from flooding it.
    Try([&] { fmt::print(stderr, "> {} {}\n", name, value.ToString().substr(0, 200)); });
  }

  template <class Step>
  static void Try(const Step& step) {
    try {
      step();
    } catch (const Exception&) {
      // An orderly refusal.
    }
  }

  Value SelfOf(const Type& type) {
    return mSelf.GetKind() != Value::Kind::Nil ? mSelf : Make(type, 0);
  }

  ValueList MakeArguments(const Type& type, const Overload& overload) {
    ValueList arguments;
    for (const Parameter& parameter : overload.parameters) {
      // The first two arguments of such a type are mostly 0 when they are integers, so that the
      // call finds the stage's panel and gets past its lookup. One in eight still gets a random
      // number.
      const bool isElementId = type.name.starts_with("Gannet.FastUI") && arguments.size() < 2 &&
                               parameter.type->kind == Type::Kind::Integer;
      if (overload.isMethod && arguments.empty()) {
        arguments.push_back(SelfOf(type));
      } else if (isElementId && !OneIn(8)) {
        arguments.emplace_back(0);
      } else if (parameter.mode != Parameter::Mode::Out) {
        // One argument in 25 ignores the declared type, to try the conversion from Lua as well.
        // Out parameters are not passed at all.
        arguments.push_back(Make(OneIn(25) ? TypeOf<Value>() : *parameter.type, 0));
      }
    }
    return arguments;
  }

  // Makes a random value of the type. The depth grows with each nested list, map, struct or
  // reference and stops types that contain themselves: a list of lists is filled at depths 0, 1
  // and 2 and is empty at 3.
  Value Make(const Type& type, int depth) {
    switch (type.kind) {
      case Type::Kind::Bool:
        return OneIn(2);
      case Type::Kind::Integer:
      case Type::Kind::Enum:
        // Repeated entries weigh more: 0 and 1 each come up in 2 of 11 picks, so that many calls
        // get past their range checks, while the type's own limits try overflow.
        return OneOf({0, 0, 1, 1, 2, 3, 7, -1, 1000, type.min, type.max});
      case Type::Kind::Float:
      case Type::Kind::Double:
        return OneOf({0.0, 0.5, 1.0, 1.0, 100.0, -1.0, 1e-30, 1e30, -1e30, NAN, INFINITY});
      case Type::Kind::Text:
        return OneOf({"", "a", "a", "a/a", "7", "Image", "\xff\xe4", "田 {0}{9<b>%s\n", "[[{"});
      case Type::Kind::Struct:
        return MakeStruct(type, depth);
      case Type::Kind::Class:
        return MakeReference(type, depth);
      case Type::Kind::TypeValue:
        return Value::OfType(
            At(Type::All(), Random::Range(0, static_cast<int>(Type::All().size()))));
      case Type::Kind::List: {
        ValueList items(depth < 3 ? static_cast<size_t>(Random::Range(0, 4)) : 0);
        std::ranges::generate(items, [&] { return Make(*type.element, depth + 1); });
        return Value::OfList(std::move(items));
      }
      case Type::Kind::Map:
        return depth < 3 ? Value::OfMap({{OneOf({1, "a"}), Make(*type.element, depth + 1)}})
                         : Value();
      case Type::Kind::Optional:
        return OneIn(3) ? Value() : Make(*type.element, depth);
      case Type::Kind::Callback:
      case Type::Kind::ScriptFunction:
        // Lua counts from 1, so of the picks 0 to 4 the first finds nothing and gives nil, and the
        // others find the four functions. The tables below work alike with 0 to 3.
        return mStage.GetTable("functions").Get(Random::Range(0, 5));
      case Type::Kind::ScriptTable:
        return mStage.GetTable("tables").Get(Random::Range(0, 4));
      default:
        return OneOf({nullptr, true, 1, NAN, "a", mSelf, mStage.GetTable("tables").Get(2)});
    }
  }

  Value MakeStruct(const Type& type, int depth) {
    Value value = type.create();
    for (const Member& member : type.members) {
      if (member.IsField() && depth < 4) {
        // A field that refuses its value keeps the one it was created with, and the remaining
        // fields are still set.
        Try([&] { member.Set(value, Make(member.ValueType(), depth + 1)); });
      }
    }
    return value;
  }

  Value MakeReference(const Type& type, int depth) {
    // Passing the object to its own members now and then tries cases such as a parent that is its
    // own child.
    if (mSelf.GetInstance() != nullptr && type.isInstance(*mSelf.GetInstance()) && OneIn(3)) {
      return mSelf;
    }
    const Value instance = OneIn(6) || depth > 2 ? Value() : NewInstance(type, depth + 1);
    // A script holds on to it, and then it is destroyed.
    if (instance.GetObject() && OneIn(8)) {
      Destroy(instance.GetObject());
    }
    return instance;
  }

  // A type that can be created stands for itself. For one that cannot, such as an abstract base, a
  // random visible type derived from it is taken, and null is returned if there is none.
  static const Type* ConcreteKindOf(const Type& type) {
    std::vector<const Type*> kinds;
    std::ranges::copy_if(Type::All(), std::back_inserter(kinds), [&](const Type* kind) {
      return kind->create != nullptr && kind->IsA(type) && !kind->isHidden;
    });
    const int count = static_cast<int>(kinds.size());
    return type.create != nullptr ? &type
           : count > 0            ? At(kinds, Random::Range(0, count))
                                  : nullptr;
  }

  Value NewInstance(const Type& wanted, int depth) {
    // A class with an Instance member is taken as a singleton, so the calls reach the live one
    // instead of a second copy.
    if (wanted.FindMember("Instance") != nullptr && !wanted.IsA(TypeOf<Component>())) {
      return mStage.GetFunction("get").Call<Value>(mState.ClassTable(wanted), "Instance");
    }
    const Type* type = ConcreteKindOf(wanted);
    Value instance;
    Try([&] { instance = type != nullptr ? Create(*type, depth) : Construct(wanted, depth); });
    return instance;
  }

  Value Construct(const Type& type, int depth) {
    const Member* constructor = type.FindMember("New");
    // MakeArguments starts again at depth 0, but a reference it makes asks for its instance at
    // depth 1. Returning nothing there keeps constructors that need each other from recursing
    // forever.
    if (constructor == nullptr || depth > 0) {
      return {};
    }
    const ValueList arguments = MakeArguments(type, constructor->overloads.front());
    return mState.ClassTable(type).GetFunction("New").Call<Value>(Args(arguments));
  }

  Value Create(const Type& type, int depth) {
    if (!type.IsA(TypeOf<Component>()) && &type != &TypeOf<GameObject>()) {
      return Store(type, type.create(), depth);
    }
    const auto object = mStage.GetFunction("newObject").Call<Ref<GameObject>>();
    if (&type == &TypeOf<GameObject>()) {
      return object;
    }
    // On an inactive object the component does not wake when it is added, so its stored fields are
    // set first, as with one loaded from a template. Activating the object then wakes it with
    // those values.
    object->SetActive(false);
    const Value component = Store(type, object->AddComponent(type), depth);
    object->SetActive(true);
    return component;
  }

  Value Store(const Type& type, Value instance, int depth) {
    for (const Member* member : type.StoredMembers()) {
      // Only the outermost object gets stored values, each field with an even chance; objects made
      // as arguments keep their defaults.
      if (depth == 0 && !instance.IsNil() && OneIn(2)) {
        const Value value = Make(*member->setter.parameters.back().type, 1);
        Note("stored " + member->name, value);
        Try([&] { member->Set(instance, value); });
      }
    }
    return instance;
  }

  Runtime& mRuntime;
  LuaState& mState;
  LuaTable mStage;
  Value mSelf;
};

// `_exit` skips the leak checker, which the process would run at its end.
bool HasLeaked() {
#ifdef __SANITIZE_ADDRESS__
  return __lsan_do_recoverable_leak_check() != 0;
#else
  // Without AddressSanitizer nothing is checked, so the children never end with status 3.
  return false;
#endif
}

// Must not return, or the child would carry on with the parent's loop over the types.
[[noreturn]] void AttackInChild(const Type& type, const TempFolder& folder) {
  // The processor limit ends a busy loop after 40 seconds, and the alarm ends a child that sleeps
  // or waits, which uses no processor time.
  constexpr rlimit PROCESSOR_SECONDS{40, 41};
  setrlimit(RLIMIT_CPU, &PROCESSOR_SECONDS);
  alarm(150);
  // The folder is entered first, so that the log and any file a call writes by a relative path
  // land there.
  if (chdir(folder.Path().c_str()) != 0 || !std::freopen("log", "w", stderr)) {
    _exit(1);
  }
  // Without a buffer the last step is in the file even when the process dies right after it.
  std::setvbuf(stderr, nullptr, _IONBF, 0);
  const char* seed = std::getenv("GANNET_HOSTILE_SEED");
  Random::Seed(seed != nullptr ? std::atoi(seed) : 1);
  // The runtime lives inside the lambda, so it is torn down before the leak check, which would
  // otherwise run with the game still alive.
  const bool hasRun = LogExceptions([&] {
    Runtime runtime;
    Assailant(runtime).Attack(type);
  });
  _exit(!hasRun ? 2 : HasLeaked() ? 3 : 0);
}

// The last steps, and whatever a sanitizer had to say after them.
std::string LastSteps(const std::string& log) {
  std::vector<std::string_view> steps = Split(log, "\n> ");
  // Keeps the last four pieces, or all of a shorter log: of ten pieces the first six go.
  steps.erase(steps.begin(), steps.end() - std::min<ptrdiff_t>(4, std::ssize(steps)));
  return Join(steps, "\n> ").substr(0, 6000);
}

class HostileCalls : public testing::TestWithParam<int> {};

TEST_P(HostileCalls, NeverCrashTheProcess) {
  // Done in the parent, so that the list of types is filled before the loop and each child
  // inherits it.
  RegisterEverything();
  const char* only = std::getenv("GANNET_HOSTILE_TYPE");
  // Each shard takes every twelfth type, so shard 3 gets the types 3, 15, 27 and so on, and no
  // type is tried twice.
  for (size_t i = static_cast<size_t>(GetParam()); i < Type::All().size(); i += SHARDS) {
    const Type& type = *Type::All()[i];
    // A type asked for by name is tried even if it is hidden. Otherwise hidden types are left out,
    // except those derived from Object.
    if (type.kind == Type::Kind::Enum ||
        (only != nullptr ? type.name != only : type.isHidden && !type.IsA(TypeOf<Object>()))) {
      continue;
    }
    const TempFolder folder;
    const pid_t child = fork();
    if (child == 0) {
      AttackInChild(type, folder);
    }
    int status = 0;
    rusage usage{};
    ASSERT_EQ(wait4(child, &status, 0, &usage), child);
    // This is the raw wait status: an exit code shows multiplied by 256, so 512 is an escaped
    // exception and 768 a leak, while a small number such as 14 is the signal that ended the
    // child, here the alarm.
    EXPECT_EQ(status, 0) << type.name << "\n" << LastSteps(files::Read(folder / "log"));
    // Linux gives the peak in kilobytes, so 1,536,000 come to 1500 and already fail.
    EXPECT_LT(usage.ru_maxrss / 1024, MOST_MEGABYTES) << type.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Shard, HostileCalls, testing::Range(0, SHARDS));

// A finalizer that runs while the state closes at quit calls every static member, when the scene
// and the services are being torn down.
std::string CallEveryStaticAtClose() {
  std::string calls;
  for (const Type* type : Type::All()) {
    if (type->isHidden || type->kind == Type::Kind::Enum) {
      continue;
    }
    for (const Member& member : type->members) {
      // A function counts as static by its first overload, a property by its getter.
      const bool isStatic = member.IsFunction() ? !member.overloads.front().isMethod
                                                : member.getter && !member.getter.isMethod;
      if (isStatic && !LEFT_OUT.MatchesWhole(type->name + "." + member.name)) {
        calls += fmt::format("{{ [[{}]], [[{}]] }},\n", type->name, member.name);
      }
    }
  }
  // The global gAtClose keeps the table alive until the state closes, and only then does its __gc
  // run. Looking a member up already runs a static getter; a function is then called without
  // arguments and with three. Doubled braces come out of the formatting as single ones.
  return fmt::format(R"(
    local calls = {{ {} }}
    local function find(path)
      local found = _G
      for name in path:gmatch("[^.]+") do found = found and rawget(found, name) end
      return found
    end
    gAtClose = setmetatable({{}}, {{ __gc = function()
      for _, call in ipairs(calls) do
        io.stderr:write("> ", call[1], ".", call[2], "\n")
        pcall(function()
          local member = find(call[1])[call[2]]
          if type(member) == "function" then
            pcall(member)
            pcall(member, 1, "a", {{}})
          end
        end)
      end
      io.stderr:write("> all called\n")
    end }})
  )",
                     calls);
}

TEST(HostileCallsAtClose, NeverCrashTheProcess) {
  const TempFolder folder;
  const pid_t child = fork();
  if (child == 0) {
    alarm(150);
    if (chdir(folder.Path().c_str()) != 0 || !std::freopen("log", "w", stderr)) {
      _exit(1);
    }
    std::setvbuf(stderr, nullptr, _IONBF, 0);
    const bool hasRun = LogExceptions([&] {
      Runtime runtime;
      runtime.StartGame().DoString(CallEveryStaticAtClose(), "at close");
      // The state closes when the runtime is destroyed at the end of this lambda, which is when
      // the finalizer makes its calls.
      runtime.Frames(2);
    });
    _exit(!hasRun ? 2 : HasLeaked() ? 3 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  const std::string log = files::Read(folder / "log");
  EXPECT_EQ(status, 0) << LastSteps(log);
  // The status alone would also be 0 if the finalizer had never run or had stopped halfway.
  EXPECT_NE(log.find("> all called"), std::string::npos) << LastSteps(log);
}

}  // namespace
}  // namespace gannet::test
