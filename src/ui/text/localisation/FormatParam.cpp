#include "ui/text/localisation/FormatParam.h"

#include <unordered_set>

#include "platform/base/CompositeFormat.h"
#include "ui/text/localisation/MultilingualMgr.h"

namespace gannet {
namespace {

// Scripts build the nesting, so it may be very deep, or double in size at every level.
constexpr int MAX_DEPTH = 64;
constexpr int MAX_ARGUMENTS = 10'000;
constexpr size_t MAX_LENGTH = 1 << 20;

// One filling of a format. It takes its lists by value, since a translation runs Lua. An
// argument's nested texts are asked for before its own, so Lua sees its keys in that order.
class Formatter {
public:
  std::string Fill(std::string format, FormatParam::List arguments, int depth) {
    return CompositeFormat(format, TextsOf(std::move(arguments), depth));
  }

  std::string TextOf(const FormatParam& argument, int depth) {
    if (depth > MAX_DEPTH || ++mArguments > MAX_ARGUMENTS) {
      throw FormatException("format arguments are nested too deeply");
    }
    std::optional<std::vector<FormatArgument>> nested;
    if (const auto& list = argument.GetSubFormatParam()) {
      nested = TextsOf(*list, depth);
    }
    std::string text = argument.needTranslate
                           ? MultilingualMgr::Instance().GetString(argument.GetNumKey())
                           : argument.GetString();
    if (nested) {
      text = CompositeFormat(text, *nested);
    }
    if (text.size() > MAX_LENGTH) {
      throw FormatException("a format argument is longer than {} bytes", MAX_LENGTH);
    }
    return text;
  }

private:
  std::vector<FormatArgument> TextsOf(FormatParam::List arguments, int depth) {
    std::vector<FormatArgument> texts;
    for (const auto& argument : arguments) {
      texts.emplace_back(TextOf(Require(argument), depth + 1));
    }
    return texts;
  }

  int mArguments = 0;
};

}  // namespace

FormatParam::FormatParam(bool needTranslate, int content)
    : needTranslate(needTranslate), dataEnum(DataEnum::NUMBER), numberContent(content) {}

FormatParam::FormatParam(bool needTranslate, std::string_view content)
    : needTranslate(needTranslate), dataEnum(DataEnum::STRING), stringContent(content) {}

// A long chain is taken apart link by link, where plain destruction would use up the stack.
FormatParam::~FormatParam() {
  List pending = std::move(subFormatParamLs).value_or(List());
  while (!pending.empty()) {
    const std::shared_ptr<FormatParam> last = std::move(pending.back());
    pending.pop_back();
    if (last.use_count() == 1 && last->subFormatParamLs) {
      pending.insert(pending.end(), last->subFormatParamLs->begin(), last->subFormatParamLs->end());
      last->subFormatParamLs.reset();
    }
  }
}

void FormatParam::SetSubFormatParam(std::optional<List> nested) {
  if (nested && IsReachedFrom(*nested)) {
    throw ArgumentException("a format argument cannot be nested in itself");
  }
  subFormatParamLs = std::move(nested);
}

// A shared argument is walked once, so that a deep lattice costs no more than its size.
bool FormatParam::IsReachedFrom(const List& arguments) const {
  std::unordered_set<const FormatParam*> seen;
  std::vector<const FormatParam*> pending;
  const auto visit = [&](const List& list) {
    for (const auto& argument : list) {
      if (argument && seen.insert(argument.get()).second) {
        pending.push_back(argument.get());
      }
    }
  };
  visit(arguments);
  while (!pending.empty()) {
    const FormatParam* argument = pending.back();
    pending.pop_back();
    if (argument == this) {
      return true;
    }
    if (argument->subFormatParamLs) {
      visit(*argument->subFormatParamLs);
    }
  }
  return false;
}

std::string FormatParam::GetString() const {
  return dataEnum == DataEnum::STRING ? stringContent : std::to_string(numberContent);
}

void FormatParam::Clear() {
  numberContent = 0;
  stringContent.clear();
  std::exchange(subFormatParamLs, std::nullopt);
}

std::string FormatParam::Format(std::string format, List arguments) {
  return Formatter().Fill(std::move(format), std::move(arguments), 0);
}

std::string FormatParam::Resolve() const {
  return Formatter().TextOf(*this, 0);
}

}  // namespace gannet
