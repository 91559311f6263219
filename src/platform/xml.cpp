#include "platform/xml.h"

#include <QDomDocument>
#include <QFile>

#include "platform/errors.h"

namespace platform {

struct XmlNode::Impl {
  QDomNode node;
};

XmlNode::XmlNode() : impl(std::make_unique<Impl>()) {}
XmlNode::~XmlNode() = default;
XmlNode::XmlNode(const XmlNode& o) : impl(std::make_unique<Impl>(*o.impl)) {}
XmlNode& XmlNode::operator=(const XmlNode& o) {
  *impl = *o.impl;
  return *this;
}
bool XmlNode::isNull() const {
  return impl->node.isNull();
}
bool XmlNode::isText() const {
  return impl->node.isText();
}
std::string XmlNode::name() const {
  return impl->node.nodeName().toStdString();
}
std::string XmlNode::value() const {
  return impl->node.nodeValue().toStdString();
}

XmlNode XmlNode::firstChild() const {
  XmlNode n;
  n.impl->node = impl->node.firstChild();
  return n;
}

namespace {
std::vector<XmlNode> Children(const QDomNode& parent, const std::string& name) {
  std::vector<XmlNode> out;
  const QString q = QString::fromStdString(name);
  for (QDomNode c = parent.firstChild(); !c.isNull(); c = c.nextSibling()) {
    if (c.isElement() && c.nodeName() == q) {
      XmlNode n;
      n.impl->node = c;
      out.push_back(n);
    }
  }
  return out;
}
}  // namespace

std::vector<XmlNode> XmlNode::query(const std::string& name) const {
  return Children(impl->node, name);
}

XmlNode XmlNode::appendChild(const XmlNode& child) {
  XmlNode n;
  n.impl->node = impl->node.appendChild(child.impl->node);
  return n;
}

struct XmlDocument::Impl {
  QDomDocument doc;
};

XmlDocument::XmlDocument() : impl_(std::make_unique<Impl>()) {}
XmlDocument::~XmlDocument() = default;

void XmlDocument::loadFile(const std::string& path) {
  QFile f(QString::fromStdString(path));
  if (!f.open(QIODevice::ReadOnly)) throw IOException("Cannot read " + path);
  QString message;
  int line = 0, column = 0;
  QDomDocument doc;
  if (!doc.setContent(&f, &message, &line, &column))
    throw XmlException(message.toStdString(), std::to_string(line), "");
  impl_->doc = doc;
}

std::vector<XmlNode> XmlDocument::query(const std::string& name) const {
  return Children(impl_->doc, name);
}

XmlNode XmlDocument::createElement(const std::string& name) {
  XmlNode n;
  n.impl->node = impl_->doc.createElement(QString::fromStdString(name));
  return n;
}

XmlNode XmlDocument::createTextNode(const std::string& text) {
  XmlNode n;
  n.impl->node = impl_->doc.createTextNode(QString::fromStdString(text));
  return n;
}

XmlNode XmlDocument::appendChild(const XmlNode& child) {
  XmlNode n;
  n.impl->node = impl_->doc.appendChild(child.impl->node);
  return n;
}

std::string XmlDocument::toString() const {
  return impl_->doc.toString(2).toStdString();
}

}  // namespace platform
