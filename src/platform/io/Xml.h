#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/base/Exception.h"

namespace pugi {
class xml_document;
struct xml_node_struct;
}  // namespace pugi

namespace gannet {

GANNET_EXCEPTION(XmlException);

// A handle to an element, comment or text of an XmlDocument, valid while the document lives. An
// empty handle is false, and every operation on it gives another empty result.
class XmlNode {
public:
  XmlNode() = default;
  explicit operator bool() const { return mNode != nullptr; }

  bool IsElement() const;
  // The first child element of that name.
  XmlNode Child(const std::string& name) const;
  // The next node of any kind; white space between elements is not a node.
  XmlNode NextSibling() const;
  // Empty when the attribute is missing.
  std::string Attribute(const std::string& name) const;

  XmlNode AppendElement(const std::string& name);
  void SetAttribute(const std::string& name, const std::string& value);

private:
  friend class XmlDocument;
  explicit XmlNode(pugi::xml_node_struct* node) : mNode(node) {}

  pugi::xml_node_struct* mNode = nullptr;
};

// An XML document, comments included. It owns its nodes. Outside entities are never read.
class XmlDocument {
public:
  // A document with one empty element.
  static XmlDocument Create(const std::string& rootName);
  // Text that is not well-formed is an XmlException.
  static XmlDocument Parse(std::string_view bytes);

  XmlDocument(XmlDocument&&) noexcept;
  ~XmlDocument();

  XmlNode Root() const;
  // Indented UTF-8.
  std::string ToString() const;

private:
  XmlDocument();

  std::unique_ptr<pugi::xml_document> mDocument;
};

}  // namespace gannet
