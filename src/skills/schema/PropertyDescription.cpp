/*
 * Turns schema text files into lists of property descriptions and keeps them in process-wide maps
 * keyed by class name. Text is cut at '#' into records, a record is cut at spaces into name, kind,
 * label and key=value options, and CreateDescription picks the concrete type for the kind.
 * Templates for enum kinds sit in a second map, filled by Clear and looked up by title. Files are
 * found through PropertyCfgPath::curCfgPath, so that has to be set before Clear or CreateObject
 * runs. Clear comes first because table fields look up templates while a schema is being read.
 */
#include "skills/schema/PropertyDescription.h"

#include <algorithm>

#include "platform/base/Console.h"
#include "platform/base/Exception.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "resources/files/XPath.h"
#include "skills/schema/DynamicProperty.h"
#include "skills/schema/OptionDescriptions.h"
#include "skills/schema/TableDescription.h"
#include "skills/schema/ValueDescriptions.h"

namespace gannet::skills {

namespace {

using Kind = DescriptionPropertyType;

// The string views point into the record's text, so that text must outlive the options.
struct RecordOptions {
  std::string_view defaultText;
  bool readOnly = false;
  std::optional<std::string_view> bind;
  Color color = Color::WHITE;
};

// The folder is read at call time: with curCfgPath "cfg", the name "Enum" gives "cfg/Enum.txt".
std::string ConfigFile(std::string_view name) {
  return fmt::format("{}/{}.txt", PropertyCfgPath::curCfgPath, name);
}

// The text is written without '#', because that character separates records in a schema file.
// "ff8000" is passed on as "#ff8000"; a length other than six after trimming is rejected before
// parsing.
Color ParseLabelColor(std::string_view text) {
  const std::string_view digits = Trim(text);
  const auto color = digits.size() == 6 ? ParseColor(fmt::format("#{}", digits)) : std::nullopt;
  if (!color) {
    throw FormatException("\"{}\" is not a colour of the form RRGGBB", text);
  }
  return *color;
}

// The cut is at the first '=', so "val=a=b" gives the default text "a=b". Tokens without '=' and
// unknown keys are skipped silently.
void ReadOption(std::string_view token, RecordOptions& options) {
  const size_t equals = token.find('=');
  if (equals == token.npos) {
    return;
  }
  const std::string_view key = token.substr(0, equals);
  const std::string_view value = token.substr(equals + 1);
  if (key == "val") {
    options.defaultText = value;
  } else if (key == "readOnly") {
    options.readOnly = ParseBool(value);
  } else if (key == "bind") {
    options.bind = value;
  } else if (key == "color") {
    options.color = ParseLabelColor(value);
  }
}

// Gives the first exact match, so of two equal entries the earlier one wins. The list must hold no
// null pointers, as each item is dereferenced.
std::shared_ptr<IDescription> FindBy(const DescriptionList& list, std::string IDescription::*field,
                                     std::string_view text) {
  const auto found =
      std::ranges::find_if(list, [&](const auto& item) { return *item.*field == text; });
  return found == list.end() ? nullptr : *found;
}

// "hp Int Health val=100" gives the name hp, the kind Int, the label Health and the default text
// "100". The third token is taken as the label whatever it holds, so options count only from the
// fourth on.
void ReadRecord(std::string_view record, DescriptionList& descriptions) {
  // Newlines are removed and not turned into spaces, so a record that runs over two lines needs a
  // space at the break to keep its tokens apart.
  const std::string line = Replace(record, "\n", "");
  const auto tokens = Split(line, " ", SplitOptions::SkipEmpty);
  if (tokens.size() < 2) {
    // A record without a kind is logged and skipped; the records after it are still read.
    Console::LogError("没有定义数据类型");
    return;
  }
  const Kind kind = ParseKind(tokens[1]);
  RecordOptions options;
  for (size_t i = 3; i < tokens.size(); ++i) {
    ReadOption(tokens[i], options);
  }
  // With just two tokens the name doubles as the label.
  const auto description =
      PropertyDescription::CreateDescription(kind, tokens[0], tokens[tokens.size() > 2 ? 2 : 0],
                                             options.defaultText, options.readOnly, options.color);
  if (options.bind) {
    // The search covers the records read so far, so a bind target must stand earlier in the file.
    // An unknown name passes null to Bind.
    description->Bind(FindBy(descriptions, &IDescription::name, *options.bind));
  }
  descriptions.push_back(description);
}

}  // namespace

std::string PropertyCfgPath::defaultDynamicPropertyCfgPath() {
  return XPath::dataPath + "/Scripts/SkillEditor/DynamicProperty";
}

// The bag is built from the registered list, which stays shared with the registry. A missing file
// is not remembered, so the next call looks on disk again.
std::shared_ptr<DynamicProperty> PropertyDescription::CreateObject(std::string_view className) {
  InitObject(className, ConfigFile(className));
  const auto* descriptions = Find(sObjectDescription, className);
  return descriptions ? std::make_shared<DynamicProperty>(*descriptions) : nullptr;
}

void PropertyDescription::InitObject(std::string_view className, std::string_view fileName) {
  if (!sObjectDescription.contains(className) && files::IsFile(fileName)) {
    // The list is parsed in full before emplace runs, so an exception leaves the map without an
    // entry for this class.
    sObjectDescription.emplace(className, std::make_shared<DescriptionList>(
                                              CreatObjectDescription(files::ReadText(fileName))));
  }
}

DescriptionList PropertyDescription::CreatObjectDescription(std::string_view text) {
  // Whatever precedes the first '#' is a free comment. Without any '#', find gives npos, and the
  // clamp to the text's size makes substr yield an empty view where it would otherwise throw.
  const std::string_view afterComment = text.substr(std::min(text.find('#'), text.size()));
  DescriptionList descriptions;
  for (std::string_view record : Split(afterComment, "#", SplitOptions::SkipEmpty)) {
    ReadRecord(record, descriptions);
  }
  return descriptions;
}

// Unlike in a schema, text before the first '#' counts as a template here.
void PropertyDescription::InitTemplate(std::string_view kindName, std::string_view fileName) {
  const Kind kind = ParseKind(kindName);
  DescriptionList& templates = sValueTemplate[kind];
  // Emptied before the file check, so a missing file leaves the kind with no templates and not
  // with the old ones.
  templates.clear();
  if (!files::IsFile(fileName)) {
    return;
  }
  const std::string text = files::ReadText(fileName);
  for (std::string_view part : Split(text, "#", SplitOptions::SkipEmpty)) {
    // The whole part goes in as the description, the field GetTemplate searches; the name is the
    // same for all templates.
    templates.push_back(CreateDescription(kind, "template", Replace(part, "\n", "")));
  }
}

// Hands out the registered object itself, so a change to it is seen by all who use the template.
std::shared_ptr<IDescription> PropertyDescription::GetTemplate(std::string_view kindName,
                                                               std::string_view title) {
  const DescriptionList* templates = Find(sValueTemplate, ParseKind(kindName));
  return templates ? FindBy(*templates, &IDescription::description, title) : nullptr;
}

// Lists and templates that callers still hold survive, since the maps drop just their own shared
// pointers.
void PropertyDescription::Clear() {
  sValueTemplate.clear();
  sObjectDescription.clear();
  for (Kind kind : {Kind::StringEnum, Kind::Enum}) {
    InitTemplate(KindName(kind), ConfigFile(KindName(kind)));
  }
}

std::shared_ptr<DescriptionBase> PropertyDescription::CreateDescription(
    Kind kind, std::string_view name, std::string_view description, std::string_view defaultText,
    bool readOnly, Color color) {
  const DescriptionSource source{name, description, defaultText, readOnly, color};
  switch (kind) {
    case Kind::Long:
      return std::make_shared<LongDescription>(source);
    case Kind::Bool:
      return std::make_shared<BoolDescription>(source);
    case Kind::Float:
      return std::make_shared<FloatDescription>(source);
    case Kind::Double:
      return std::make_shared<DoubleDescription>(source);
    case Kind::String:
      return std::make_shared<StringDescription>(source);
    case Kind::Enum:
      return std::make_shared<EnumDescription>(source);
    case Kind::Bit:
      return std::make_shared<BitDescription>(source);
    case Kind::StringEnum:
      return std::make_shared<StringEnumDescription>(source);
    case Kind::Table:
      return std::make_shared<TableDescription>(source);
    case Kind::Object:
      return std::make_shared<ObjectDescription>(source);
    // Int has no case of its own and arrives here together with unlisted kinds.
    default:
      return std::make_shared<IntDescription>(source);
  }
}

}  // namespace gannet::skills
