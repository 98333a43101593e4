#pragma once

#include "platform/script/binding/ArgumentMatch.h"

namespace gannet {

// The forms of one function or accessor, laid out for calls from Lua. All states share it.
class Callable {
public:
  explicit Callable(const Member& member) : mMember(member) {}

  // Of two forms that suit equally well, the one with more results and then the earlier is taken.
  void Add(const Overload& overload);
  bool IsEmpty() const { return mForms.empty(); }

  // Takes the whole Lua stack as the arguments, pushes the results and gives their number.
  int Call(lua_State* state) const;

private:
  struct Input {
    Parameter parameter;
    int slot;  // among the overload's parameters, which include those that Lua leaves out
    Argument fallback;
    const match::NumberStruct* numbers;  // for a structure read from a table without a value
  };

  struct Form {
    const Overload* overload;
    std::vector<Input> inputs;
    std::deque<Value> defaults;  // what the fallbacks point at
    int minCount = 0;
    int maxCount = 0;
    int restSlot = -1;
    int resultCount = 0;
    bool isSimple = true;    // it has no trailing list and no result but the returned one
    bool hasRivals = false;  // another form takes the same number of arguments
  };

  struct Match;

  static void TakeDefaults(Form& form);
  static int ReadStructure(lua_State* state, int index, const Input& input, bool needsCost,
                           Match& match, int& structures, bool& needsValue);
  template <bool COSTS>
  static int TryForm(lua_State* state, const Form& form, int count, Match& match);
  static int Run(lua_State* state, const Form& form, int count, Match& match);
  static int RunWithValues(lua_State* state, const Form& form, int count, Match& match);
  static int PushResults(lua_State* state, const Form& form, int count, const Value* results);
  int CallBest(lua_State* state, int count) const;
  [[noreturn]] void ThrowNoMatch(lua_State* state, int count) const;

  const Member& mMember;
  std::deque<Form> mStore;
  std::vector<const Form*> mForms;
};

}  // namespace gannet
