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

  void SetSubFormatParam(std::optional<List> nested) { subFormatParamLs = std::move(nested); }
  int GetNumKey() const { return numberContent; }
  std::string GetString() const;
  void Clear();
  void Dispose() { Clear(); }

  // The format filled with the arguments' texts in the current language. A bad format is a
  // FormatException, and so is an argument that is nested in itself.
  static std::string Format(std::string format, List arguments);

  // This argument's text in the current language.
  std::string Resolve() const;

  bool needTranslate;
  std::optional<List> subFormatParamLs;

private:
  DataEnum dataEnum;
  int numberContent = 0;
  std::string stringContent;
};

}  // namespace gannet
