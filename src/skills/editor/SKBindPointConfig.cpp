/*
 * Moves a model's bind points between a list and an XML file; loading replaces the list and
 * exporting keeps its order.
 */
#include "skills/editor/SKBindPointConfig.h"

#include "platform/base/Files.h"
#include "platform/io/Xml.h"

namespace gannet::skills {

void SKBindPointConfig::LoadFormXML(std::string_view path) {
  // Cleared before the file check, so that a missing file does not leave the points of an earlier
  // load in place.
  bindInfo.clear();
  if (!files::IsFile(path)) {
    return;
  }
  const XmlDocument document = XmlDocument::Parse(files::Read(path));
  for (XmlNode node = document.Root().Child("bind"); node.IsElement(); node = node.NextSibling()) {
    bindInfo.push_back({node.Attribute("name"), node.Attribute("path")});
  }
}

void SKBindPointConfig::ExportToXML(std::string_view path) const {
  const XmlDocument document = XmlDocument::Create("root");
  for (const SKBindPointsInfo& point : bindInfo) {
    XmlNode node = document.Root().AppendElement("bind");
    node.SetAttribute("name", point.cName);
    node.SetAttribute("path", point.path);
  }
  files::WriteAtomically(path, document.ToString());
}

}  // namespace gannet::skills
