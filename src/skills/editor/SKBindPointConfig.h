#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gannet::skills {

// A place on a model that effects can attach to.
struct SKBindPointsInfo {
  std::string cName = "未知";
  // The child path under the model's root.
  std::string path;

  bool operator==(const SKBindPointsInfo&) const = default;
};

// The bind points of one model, and their file: <root><bind name="..." path="..."/></root>.
struct SKBindPointConfig {
  // Reads from the first "bind" element up to the first node that is not an element. A missing file
  // gives no points; a malformed one is an XmlException.
  void LoadFormXML(std::string_view path);
  void ExportToXML(std::string_view path) const;

  std::vector<SKBindPointsInfo> bindInfo;
};

}  // namespace gannet::skills
