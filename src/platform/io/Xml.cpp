#include "platform/io/Xml.h"

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

namespace gannet {

bool XmlNode::IsElement() const {
  return pugi::xml_node(mNode).type() == pugi::node_element;
}

XmlNode XmlNode::Child(const std::string& name) const {
  const auto matches = [&](pugi::xml_node node) {
    return node.type() == pugi::node_element && name == node.name();
  };
  return XmlNode(pugi::xml_node(mNode).find_child(matches).internal_object());
}

XmlNode XmlNode::NextSibling() const {
  return XmlNode(pugi::xml_node(mNode).next_sibling().internal_object());
}

std::string XmlNode::Attribute(const std::string& name) const {
  return pugi::xml_node(mNode).attribute(name.c_str()).value();
}

XmlNode XmlNode::AppendElement(const std::string& name) {
  return XmlNode(pugi::xml_node(mNode).append_child(name.c_str()).internal_object());
}

void XmlNode::SetAttribute(const std::string& name, const std::string& value) {
  pugi::xml_node node(mNode);
  pugi::xml_attribute attribute = node.attribute(name.c_str());
  if (!attribute) {
    attribute = node.append_attribute(name.c_str());
  }
  attribute.set_value(value.c_str());
}

XmlDocument::XmlDocument() : mDocument(std::make_unique<pugi::xml_document>()) {}
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument::~XmlDocument() = default;

XmlDocument XmlDocument::Create(const std::string& rootName) {
  XmlDocument document;
  document.mDocument->append_child(rootName.c_str());
  return document;
}

XmlDocument XmlDocument::Parse(std::string_view bytes) {
  // Read as a fragment, stray text and further roots become nodes instead of passing unnoticed.
  constexpr unsigned OPTIONS =
      pugi::parse_default | pugi::parse_comments | pugi::parse_pi | pugi::parse_fragment;
  XmlDocument document;
  const auto result = document.mDocument->load_buffer(bytes.data(), bytes.size(), OPTIONS);
  if (!result) {
    throw XmlException("{} at offset {}", result.description(), result.offset);
  }
  const auto isContent = [](pugi::xml_node node) {
    return node.type() != pugi::node_comment && node.type() != pugi::node_pi;
  };
  if (!document.Root() ||
      std::count_if(document.mDocument->begin(), document.mDocument->end(), isContent) != 1) {
    throw XmlException("A document must consist of exactly one element");
  }
  return document;
}

XmlNode XmlDocument::Root() const {
  return XmlNode(mDocument->document_element().internal_object());
}

std::string XmlDocument::ToString() const {
  std::ostringstream text;
  mDocument->save(text, "  ");
  return text.str();
}

}  // namespace gannet
