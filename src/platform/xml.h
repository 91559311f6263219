// A small XML document model: create, load, query by element name, build and serialise.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

class XmlNode {
 public:
  XmlNode();
  ~XmlNode();
  XmlNode(const XmlNode&);
  XmlNode& operator=(const XmlNode&);
  [[nodiscard]] bool isNull() const;
  [[nodiscard]] bool isText() const;
  [[nodiscard]] std::string name() const;
  /// The text of a text node.
  [[nodiscard]] std::string value() const;
  [[nodiscard]] XmlNode firstChild() const;
  /// The child elements of that name, in document order.
  [[nodiscard]] std::vector<XmlNode> query(const std::string& name) const;
  XmlNode appendChild(const XmlNode& child);

  struct Impl;
  std::unique_ptr<Impl> impl;
};

class XmlDocument {
 public:
  XmlDocument();
  ~XmlDocument();
  /// Loads the file; raises XmlException when it is not well-formed XML, IOException when
  /// it cannot be read.
  void loadFile(const std::string& path);
  [[nodiscard]] std::vector<XmlNode> query(const std::string& name) const;
  XmlNode createElement(const std::string& name);
  XmlNode createTextNode(const std::string& text);
  XmlNode appendChild(const XmlNode& child);
  [[nodiscard]] std::string toString() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
