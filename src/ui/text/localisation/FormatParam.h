#pragma once

#include <optional>
#include <vector>

#include "platform/types/Object.h"

namespace gannet {

// One argument of a localised format text: a number, a text or a translation key. With nested
// arguments its own text is a format that they fill.
class FormatParam : public Bindable {
public:
  enum class DataEnum : uint8_t { NUMBER = 0, STRING = 1 };
  using List = std::vector<std::shared_ptr<FormatParam>>;

  FormatParam(bool needTranslate, int content);
  FormatParam(bool needTranslate, std::string_view content);
  ~FormatParam() override;

  // Nested arguments that lead back to this one are refused, as they could never be formatted.
  void SetSubFormatParam(std::optional<List> nested);
  const std::optional<List>& GetSubFormatParam() const { return subFormatParamLs; }
  int GetNumKey() const { return numberContent; }
  std::string GetString() const;
  void Clear();
  void Dispose() { Clear(); }

  // The format filled with the arguments' texts in the current language. A bad format is a
  // FormatException, and so is nesting that is too deep or too large.
  static std::string Format(std::string format, List arguments);

  // This argument's text in the current language.
  std::string Resolve() const;

  bool needTranslate;

private:
  bool IsReachedFrom(const List& arguments) const;

  std::optional<List> subFormatParamLs;
  DataEnum dataEnum;
  int numberContent = 0;
  std::string stringContent;
};

}  // namespace gannet
