/*
 * Chooses which native overload a Lua call means, runs its thunk and pushes the results. Add lays
 * out an overload as a Form: the inputs that Lua passes, the range of argument counts and the
 * fallbacks. Call tries the forms that accept the count, and leaves it to CallBest to compare
 * costs where forms overlap. TryForm fills a Match with prepared arguments, and Run hands them to
 * the thunk, or to RunWithValues when an argument needs a Value to hold it or the form is not
 * simple.
 */
#include "platform/script/binding/Callable.h"

#include <climits>

#include <algorithm>
#include <memory>
#include <new>

#include "platform/base/Text.h"

namespace gannet {

namespace {

// As many values as a call needs, of at most N: a call through values is made often, and a value
// is not free to make and destroy.
template <size_t N>
class Values {
public:
  explicit Values(size_t count) : mCount(count) {
    std::uninitialized_default_construct_n(Data(), mCount);
  }
  ~Values() { std::destroy_n(Data(), mCount); }
  // A copy would take over the bytes of live Values, and both would then destroy them.
  Values(const Values&) = delete;
  Values& operator=(const Values&) = delete;

  Value* Data() { return std::launder(reinterpret_cast<Value*>(mStorage)); }
  Value& operator[](size_t index) { return Data()[index]; }

private:
  alignas(Value) std::byte mStorage[N * sizeof(Value)];
  size_t mCount;
};

}  // namespace

// One attempt at a form. An argument may point into the structures, so a Match has to stay in
// place, uncopied, until the thunk has returned.
struct Callable::Match {
  Argument arguments[Overload::MAX_PARAMETERS];
  uint32_t needsValue;  // a bit for each input
  // Where the first structures read from tables without a value are; any further go through values.
  static constexpr int MAX_STRUCTURES = 4;
  alignas(16) unsigned char structures[MAX_STRUCTURES][Value::INLINE_SIZE];
};

void Callable::Add(const Overload& overload) {
  if (!overload || (overload.usage & Lua) == 0) {
    return;
  }
  // The form keeps the address of the overload, which must therefore outlive this object. A deque
  // does not move its elements when it grows at the end, so the pointers in mForms stay valid.
  Form& form = mStore.emplace_back(Form{&overload});
  form.resultCount = overload.result != nullptr ? 1 : 0;
  for (int slot = 0; const Parameter& parameter : overload.parameters) {
    using enum Parameter::Mode;
    form.resultCount += parameter.mode == Out || parameter.mode == Fill ? 1 : 0;
    form.isSimple = form.isSimple && (parameter.mode == In || parameter.mode == Required);
    if (parameter.mode == Rest) {
      form.restSlot = slot;
    } else if (parameter.mode != Out) {
      // The slot counts every parameter, the inputs just what Lua passes: for In, Out, In the
      // inputs have slots 0 and 2 but are Lua arguments 1 and 2.
      form.inputs.push_back({parameter, slot, {}, match::NumberStruct::For(*parameter.type)});
    }
    ++slot;
  }
  form.minCount = static_cast<int>(form.inputs.size());
  form.maxCount = form.restSlot >= 0 ? INT_MAX : form.minCount;
  TakeDefaults(form);

  // This has to follow TakeDefaults, which lowers minCount. Forms that take 1 to 2 and 2 to 3
  // arguments overlap at 2, so both get rivals.
  for (Form& other : mStore) {
    if (&other != &form && other.minCount <= form.maxCount && form.minCount <= other.maxCount) {
      other.hasRivals = form.hasRivals = true;
    }
  }
  const auto outs = [](const Form* one) {
    return one->resultCount - (one->overload->result != nullptr);
  };
  // Goes in before the first form with fewer outs, so that equals keep the order in which they
  // were added: with outs of 1 and 0 present, a new form with 1 lands between them.
  mForms.insert(
      std::ranges::find_if(mForms, [&](auto* other) { return outs(other) < outs(&form); }), &form);
}

// An optional value at the end may be left out even without a default.
void Callable::TakeDefaults(Form& form) {
  ValueList given = form.overload->defaults;
  // Defaults belong to the last inputs, so both are taken from the end. With three inputs, one
  // default and an optional second input, minCount goes from 3 to 1 and stops there if the first
  // input is not optional.
  for (; form.minCount > 0; --form.minCount) {
    Input& input = form.inputs[static_cast<size_t>(form.minCount) - 1];
    if (given.empty() && input.parameter.type->kind != Type::Kind::Optional) {
      return;
    }
    input.fallback =
        input.parameter.Read(form.defaults.emplace_back(given.empty() ? Value() : given.back()));
    given.resize(given.size() - (given.empty() ? 0 : 1));
  }
}

// Kept apart, so that calls with none stay as lean as they were.
[[gnu::noinline]] int Callable::ReadStructure(lua_State* state, int index, const Input& input,
                                              bool needsCost, Match& match, int& structures,
                                              bool& needsValue) {
  Argument& argument = match.arguments[input.slot];
  if (structures < Match::MAX_STRUCTURES && lua_type(state, index) == LUA_TTABLE) {
    // The structure is written into the Match and the argument points there. An attempt that fails
    // still uses up one of the storages, and the table is then read the ordinary way.
    void* storage = match.structures[structures++];
    const int cost = match::NumberTable(state, index, *input.numbers, needsCost, storage);
    if (cost != match::NOT_NUMBERS) {
      argument.structure = storage;
      return cost;
    }
  }
  return match::Read(state, index, input.parameter, argument, needsValue);
}

// Without rivals only a match counts, so the costs are not added up.
template <bool COSTS>
[[gnu::always_inline]] inline int Callable::TryForm(lua_State* state, const Form& form, int count,
                                                    Match& match) {
  int total = match::EXACT;
  int index = 0;
  int structures = 0;
  match.needsValue = 0;
  for (const Input& input : form.inputs) {
    if (++index > count) {
      match.arguments[input.slot] = input.fallback;
      continue;
    }
    bool needsValue = false;
    Argument& argument = match.arguments[input.slot];
    int cost;
    if (input.numbers == nullptr) [[likely]] {
      cost = match::Read(state, index, input.parameter, argument, needsValue);
    } else {
      cost = ReadStructure(state, index, input, form.hasRivals, match, structures, needsValue);
    }
    if (cost == match::NONE) {
      return match::NONE;
    }
    if constexpr (COSTS) {
      // The object of a method call adds no cost here, though it must still match.
      total += index == 1 && form.overload->isMethod ? 0 : cost;
    }
    match.needsValue |= static_cast<uint32_t>(needsValue) << (index - 1);
  }
  return total;
}

[[gnu::always_inline]] inline int Callable::Run(lua_State* state, const Form& form, int count,
                                                Match& match) {
  if (match.needsValue != 0 || !form.isSimple) {
    return RunWithValues(state, form, count, match);
  }
  if (form.resultCount == 0) {
    form.overload->thunk(*form.overload, match.arguments, nullptr);
    return 0;
  }
  Value result;
  form.overload->thunk(*form.overload, match.arguments, &result);
  LuaStack::Push(state, result);
  return 1;
}

// Every call from Lua to a bound function comes through here.
[[gnu::hot]] int Callable::Call(lua_State* state) const {
  const int count = lua_gettop(state);
  for (const Form* form : mForms) {
    if (count < form->minCount || count > form->maxCount) {
      continue;
    }
    // A form without rivals is the one form for this count, so if it fails the loop finds no
    // other. With rivals, CallBest goes through the whole list from the start.
    if (form->hasRivals) {
      return CallBest(state, count);
    }
    if (Match match; TryForm<false>(state, *form, count, match) != match::NONE) {
      return Run(state, *form, count, match);
    }
  }
  ThrowNoMatch(state, count);
}

int Callable::CallBest(lua_State* state, int count) const {
  Match matches[2];
  // The two are swapped by pointer, since the arguments in a Match may point into its own
  // structures. The best attempt is kept while the next form overwrites the other.
  Match* trial = &matches[0];
  Match* bestMatch = &matches[1];
  const Form* best = nullptr;
  int bestCost = INT_MAX;
  for (const Form* form : mForms) {
    int cost = count >= form->minCount && count <= form->maxCount
                   ? TryForm<true>(state, *form, count, *trial)
                   : match::NONE;
    if (cost == match::NONE) {
      continue;
    }
    const int fixed = static_cast<int>(form->inputs.size());
    for (int i = 0; i < std::min(count, fixed); ++i) {
      cost += match::Widening(state, i + 1, *form->inputs[static_cast<size_t>(i)].parameter.type);
    }
    // Arguments past the fixed inputs cost ANYTHING apiece, plus 1 for using the list at all: one
    // fixed input and three arguments add twice ANYTHING plus 1.
    cost += count > fixed ? match::ANYTHING * (count - fixed) + 1 : 0;
    // Strictly less, so a tie goes to the form that stands earlier in mForms.
    if (cost < bestCost) {
      best = form;
      bestCost = cost;
      std::swap(trial, bestMatch);
    }
    if (cost == match::EXACT) {
      break;
    }
  }
  if (best == nullptr) {
    ThrowNoMatch(state, count);
  }
  return Run(state, *best, count, *bestMatch);
}

int Callable::RunWithValues(lua_State* state, const Form& form, int count, Match& match) {
  // The prepared arguments may refer to these Values and to the rest list, so both have to live
  // until the thunk is done.
  Values<Overload::MAX_PARAMETERS> held(form.inputs.size());
  for (size_t i = 0; i < form.inputs.size(); ++i) {
    if ((match.needsValue >> i & 1) != 0) {
      const Input& input = form.inputs[i];
      held[i] = LuaStack::ReadAs(state, static_cast<int>(i) + 1, *input.parameter.type);
      match.arguments[input.slot] = input.parameter.Read(held[i]);
    }
  }
  ValueList rest;
  if (form.restSlot >= 0) {
    for (int index = static_cast<int>(form.inputs.size()) + 1; index <= count; ++index) {
      rest.push_back(LuaStack::Read(state, index));
    }
    match.arguments[form.restSlot].rest = rest;
  }
  Values<Overload::MAX_PARAMETERS + 1> results(form.resultCount);
  form.overload->thunk(*form.overload, match.arguments, results.Data());
  return PushResults(state, form, count, results.Data());
}

int Callable::PushResults(lua_State* state, const Form& form, int count, const Value* results) {
  luaL_checkstack(state, form.resultCount + LUA_MINSTACK, nullptr);
  if (form.overload->result != nullptr) {
    LuaStack::Push(state, *results++);
  }
  int index = 0;
  // An Out parameter has no Lua argument and so does not advance the index. A Fill parameter
  // writes into the table or view that was passed and leaves nothing on the stack, so it is not
  // part of the number returned.
  for (const Parameter& parameter : form.overload->parameters) {
    if (parameter.mode == Parameter::Mode::Out) {
      LuaStack::Push(state, *results++);
    } else if (++index <= count && parameter.mode == Parameter::Mode::Fill) {
      LuaStack::Fill(state, index, *results++);
    }
  }
  return lua_gettop(state) - count;
}

void Callable::ThrowNoMatch(lua_State* state, int count) const {
  const std::string name = mMember.owner->name + "." + mMember.name;
  std::vector<std::string> given;
  bool hasDestroyed = false;
  for (int index = 1; index <= count; ++index) {
    const Box* box = Box::At(state, index);
    hasDestroyed = hasDestroyed || (box != nullptr && box->value.IsNil());
    given.push_back(box != nullptr                ? box->value.KindName()
                    : lua_isinteger(state, index) ? "integer"
                                                  : luaL_typename(state, index));
  }
  std::string text = fmt::format("{} does not take ({}). It takes:", name, Join(given, ", "));
  for (const Form* form : mForms) {
    std::vector<std::string> wanted;
    for (const Input& input : form->inputs) {
      const std::string type = NameForLua(*input.parameter.type);
      // The size before the push is the position of this input: with minCount 1, a number and a
      // string are listed as number and [string].
      wanted.push_back(std::ssize(wanted) < form->minCount ? type : "[" + type + "]");
    }
    wanted.resize(wanted.size() + (form->restSlot >= 0 ? 1 : 0), "...");
    text += fmt::format("\n\t({})", Join(wanted, ", "));
  }
  if (hasDestroyed) {
    throw NullReferenceException("{}", text);
  }
  throw ArgumentException("{}", text);
}

}  // namespace gannet
