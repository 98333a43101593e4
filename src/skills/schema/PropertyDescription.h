#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/StringMap.h"
#include "skills/schema/DescriptionBase.h"

namespace gannet::skills {

class DynamicProperty;

// Where the schema files are. The editing host sets `curCfgPath`.
struct PropertyCfgPath {
  // The settings key under which a host keeps the folder.
  static constexpr std::string_view dynamicPropertyCfgPathKey = "dynamicPropertyCfgPath";
  static std::string defaultDynamicPropertyCfgPath();

  static inline std::string curCfgPath;
  static inline std::string cfgDataPath;
};

// The process-wide registry of schemas and value templates, for the thread that drives the skill
// model. docs/skills.md gives the file formats. A malformed file is a FormatException.
class PropertyDescription {
public:
  // A bag of default values, or null when the class has no schema file.
  static std::shared_ptr<DynamicProperty> CreateObject(std::string_view className);

  // Reads a class's schema unless it is known already. A file that fails registers nothing.
  static void InitObject(std::string_view className, std::string_view fileName);
  static DescriptionList CreatObjectDescription(std::string_view text);

  // Replaces the templates of a kind.
  static void InitTemplate(std::string_view kindName, std::string_view fileName);
  static std::shared_ptr<IDescription> GetTemplate(std::string_view kindName,
                                                   std::string_view title);

  // Forgets every schema and loads the templates afresh. Call it before the first schema is read.
  static void Clear();

  // An unknown kind gives an Int.
  static std::shared_ptr<DescriptionBase> CreateDescription(
      DescriptionPropertyType kind, std::string_view name, std::string_view description,
      std::string_view defaultText = {}, bool readOnly = false, Color color = Color::WHITE);

private:
  static inline std::map<DescriptionPropertyType, DescriptionList> sValueTemplate;
  static inline StringMap<std::shared_ptr<const DescriptionList>> sObjectDescription;
};

}  // namespace gannet::skills
