/*
 * Checks how C++ types appear to Lua scripts: choice of overloads, conversion of values, live
 * views, callbacks and the lifetime of handles. DescribeProbe() registers one class with many
 * shapes of member, and the fixture must do this before BindTypes() hands the types to the Lua
 * state. Tests then run short chunks through Run(), which turns results or a Lua error into one
 * text to compare. Probe counts its living instances, and LuaHandle its handles, so that tests can
 * tell after a garbage collection whether anything was kept too long.
 */
#include <gmock/gmock.h>

#include "platform/base/Math.h"
#include "platform/types/TypeRegistry.h"
#include "support/Runtime.h"

namespace gannet {
namespace {

using namespace std::string_literals;

// One class with every shape of member that the binder knows.
struct Probe : Bindable {
  enum class Mood { Calm, Cross };
  struct Entry {
    std::string name;
    std::vector<int> marks;
  };

  // Lets a test see whether Lua's garbage collection really destroyed the instances.
  static inline int sAlive = 0;
  Probe() { ++sAlive; }
  ~Probe() override { --sAlive; }

  static int Twice(int number) { return 2 * number; }

  std::vector<int> numbers{1, 2};
  Entry entry;
  Callback<int(int)> onAsk;
  std::function<int(int)> worker;
};

// The registry object is local, yet what it registers stays for the BindTypes() that follows. The
// Kind overloads return the name of the form that was chosen; the one with Args returns how many
// further arguments it got.
void DescribeProbe() {
  TypeRegistry types;
  types.Enum<Probe::Mood>("Probe.Mood",
                          {{"Calm", Probe::Mood::Calm}, {"Cross", Probe::Mood::Cross}});
  types.Struct<Probe::Entry>("Probe.Entry")
      .Field("name", &Probe::Entry::name, Lua)
      .Field("marks", &Probe::Entry::marks, Lua);
  types.Class<Probe, Bindable>("Probe")
      .New<>()
      .Constant("LIMIT", 3)
      .Field("numbers", &Probe::numbers, Lua)
      .Field("entry", &Probe::entry, Lua)
      .Field("onAsk", &Probe::onAsk, Lua)
      .Field("worker", &Probe::worker, Lua)
      .Method("Ask", [](Probe& self, int number) { return self.onAsk(number); })
      .Method("Work", [](Probe& self, int number) { return self.worker(number); })
      .Static("Twice", &Probe::Twice)
      .Static("Kind", [](float) { return "float"s; })
      .Static("Kind", [](int) { return "int"s; })
      .Static("Kind", [](int64_t) { return "long"s; })
      .Static("Kind", [](std::string_view) { return "text"s; })
      .Static("Kind", [](Vector3) { return "Vector3"s; })
      .Static("Kind", [](Vector2) { return "Vector2"s; })
      .Static("Kind", [](Object*) { return "Object"s; })
      .Static("Kind", [](GameObject*) { return "GameObject"s; })
      .Static("Kind", [](const std::vector<std::string>&) { return "texts"s; })
      .Static("Kind", [](const std::vector<int>&) { return "ints"s; })
      .Static("Kind", [](int, Args rest) { return rest.size(); })
      .Static("Echo", [](int64_t number) { return number; })
      .Static("Bytes", [](std::string bytes) { return bytes; })
      .Static("Halve", [](int number) { return number / 2; })
      .Static("Halve",
              [](int number, int& rest) {
                rest = number % 2;
                return number / 2;
              })
      .Static("Shorten", [](std::vector<int>& list) { list = {list.back()}; })
      .Static("Swap", [](const std::map<std::string, int>& given) {
        std::map<int, std::string> swapped;
        for (const auto& [name, number] : given) {
          // If two names share a number, the later name in alphabetical order wins, since the map
          // is walked in key order.
          swapped[number] = name;
        }
        return swapped;
      });
}

class BindingTest : public testing::Test {
protected:
  BindingTest() {
    DescribeProbe();
    state.BindTypes();
  }

  // The results of a chunk, or its error, as one text.
  std::string Run(const std::string& chunk) {
    try {
      std::string text;
      for (const Value& result : state.Load(chunk, "test").CallForAll({})) {
        text += (text.empty() ? "" : " ") + result.ToString();
      }
      return text;
    } catch (const LuaException& error) {
      return error.what();
    }
  }

  test::Runtime runtime;
  // Declared after the runtime, so it is destroyed before it.
  LuaState state;
};

// Lua integers and floats are told apart, and 1 << 40 is "long" because it does not fit an int.
// Field names and element types decide between tables. A nil among the further arguments still
// counts, hence "2", and a transform falls back to the form for its base, Object.
TEST_F(BindingTest, OverloadsAreChosenByCountThenType) {
  const std::pair<std::string, std::string> cases[] = {
      {"1", "int"},
      {"1.0", "float"},
      {"1 << 40", "long"},
      {"'1'", "text"},
      {"{x=1,y=2}", "Vector2"},
      {"{x=1,y=2,z=3}", "Vector3"},
      {"{1, 2}", "ints"},
      {"{'a'}", "texts"},
      {"1, nil, 'b'", "2"},
      {"Engine.GameObject.New()", "GameObject"},
      {"Engine.GameObject.New().transform", "Object"}};
  for (const auto& [arguments, form] : cases) {
    EXPECT_EQ(Run("return Probe.Kind(" + arguments + ")"), form) << arguments;
  }
  EXPECT_THAT(Run("Probe.Kind(true)"), testing::HasSubstr("(boolean). It takes:\n\t(number)"));
}

// Integers keep all 64 bits, strings may hold zero bytes, and an enum value arrives as its number.
// Halve(7) gives 3 and the remainder 1. Reading a structure field yields a copy, so renaming
// p.entry.name leaves the probe at 'n'.
TEST_F(BindingTest, ValuesPassAsTheConventionsSay) {
  const std::pair<std::string, std::string> cases[] = {
      {"return Probe.Echo(math.maxinteger), Probe.Echo(5.0)", "9223372036854775807 5"},
      {"return Probe.Bytes('a\\0\\255') == 'a\\0\\255'", "True"},
      {"return Probe.Mood.Cross, Probe.LIMIT", "1 3"},
      {"return Probe.Halve(7)", "3 1"},
      {"local t = {4, 5, 6} Probe.Shorten(t) return #t, t[1]", "1 6"},
      {"return Probe.Swap({ a = 7 })[7]", "a"},
      {"local p = Probe.New() p.entry = { name = 'n', marks = {8} } p.entry.name = 'copy' "
       "return p.entry.name, p.entry.marks[1]",
       "n 8"}};
  for (const auto& [chunk, results] : cases) {
    EXPECT_EQ(Run(chunk), results) << chunk;
  }
}

// The list goes from {1, 2} to {5, 2}, {5, 2, 9} and then {5, 9}, whichever of the two expressions
// reaches it, so its length is 2 and its sum 14. Reading past the end gives nil, but writing there
// is an error.
TEST_F(BindingTest, AListFieldIsALiveViewThatKeepsItsOwner) {
  EXPECT_EQ(Run(R"(
    local probe = Probe.New()
    view = probe.numbers
    view[1] = 5
    table.insert(probe.numbers, 9)
    table.remove(view, 2)
    local sum = 0
    for _, number in ipairs(probe.numbers) do sum = sum + number end
    return #view, sum, view[3] == nil)"),
            "2 14 True");
  EXPECT_THAT(Run("view[9] = 1"), testing::HasSubstr("IndexOutOfRangeException"));
  // The view is a global and the probe was a local, so here the view alone keeps the probe alive.
  state.CollectGarbage();
  EXPECT_EQ(Run("Probe.Shorten(view) return view[1]"), "9");
  Run("view = nil");
  state.CollectGarbage();
  EXPECT_EQ(Probe::sAlive, 0);
}

// Combining starts from an empty callback, and a combined call returns the last function's result:
// first gives 1, second gives 2. Removing needs the same function values that were added; with
// none left the field reads as nil again.
TEST_F(BindingTest, CallbacksCombineAndReleaseTheirFunctions) {
  // Taken beforehand, since other handles may already exist; the test asks only that none are
  // added.
  const size_t handles = LuaHandle::LiveCount();
  EXPECT_EQ(Run(R"(
    local probe, calls = Probe.New(), 0
    local function first(n) calls = calls + 1 return n end
    local function second(n) return n + 1 end
    probe.onAsk = probe.onAsk + first + second
    local both = probe:Ask(1)
    probe.onAsk = probe.onAsk - second
    local one = probe.onAsk(1)
    probe.onAsk = probe.onAsk - first
    return both, one, calls, probe.onAsk == nil)"),
            "2 1 2 True");
  state.CollectGarbage();
  EXPECT_EQ(LuaHandle::LiveCount(), handles);
}

// A std::function field accepts a bound C++ function, which can run without the Lua state. A Lua
// function is refused when it is assigned, not later when it is called.
TEST_F(BindingTest, ACallbackForAnotherThreadMustBeNative) {
  EXPECT_EQ(Run("local p = Probe.New() p.worker = Probe.Twice return p:Work(4)"), "8");
  EXPECT_THAT(Run("Probe.New().worker = function() end"),
              testing::HasSubstr("off the main thread"));
}

// The field keys that states keep are fixed with the first metatable of an instance: a structure
// described after that, with names of its own, is read by its field names as text.
TEST_F(BindingTest, ATableForAStructureDescribedLaterIsReadAlike) {
  struct Span {
    float from = 0;
    float to = 1;
  };
  struct Ranged : Bindable {
    Span span;
  };
  // Creates the first instance before Span is described; moving this line down would no longer
  // test the late case.
  Run("return Probe.New()");
  TypeRegistry types;
  types.Struct<Span>("Probe.Span").Field("from", &Span::from, Lua).Field("to", &Span::to, Lua);
  types.Class<Ranged, Bindable>("Probe.Ranged").New<>().Field("span", &Ranged::span, Lua);
  state.BindTypes();
  // A field absent from the table keeps its C++ default, and fields supplied through __index count
  // too. Text that looks like a number is not converted.
  const std::pair<std::string, std::string> cases[] = {
      {"{ from = 2 }", "2 1"},
      {"{ from = 2, to = 3.5 }", "2 3.5"},
      {"setmetatable({}, { __index = { to = 4 } })", "0 4"},
      {"{ from = 2, to = '3' }", "InvalidCastException: number expected, got string"}};
  for (const auto& [table, read] : cases) {
    EXPECT_THAT(
        Run("local r = Probe.Ranged.New() r.span = " + table + " return r.span.from, r.span.to"),
        testing::StartsWith(read))
        << table;
  }
}

TEST_F(BindingTest, HandlesAreEqualByObjectAndInertOnceTheStateIsGone) {
  // Held by pointer so that the state can be ended while the handles are still in scope.
  auto other = std::make_unique<LuaState>();
  other->DoString("T = { f = function() return 1 end }", "setup");
  const LuaTable table = other->GetTable("T");
  const LuaFunction function = other->GetFunction("T.f");
  EXPECT_EQ(function, table.GetFunction("f"));
  EXPECT_EQ(function.Call<int>(), 1);
  other.reset();
  EXPECT_FALSE(table);
  EXPECT_TRUE(table.Get("f").IsNil());
  // With its state gone the call does nothing and returns the default value of its result type.
  EXPECT_EQ(function.Call<int>(), 0);
}

}  // namespace
}  // namespace gannet
