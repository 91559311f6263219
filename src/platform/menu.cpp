#include "platform/menu.h"

#include <algorithm>

#include "platform/array.h"

namespace platform {

MenuItem::MenuItem(std::string text, std::string name)
    : text_(std::move(text)), name_(std::move(name)) {}

MenuItem::~MenuItem() {
  for (auto& c : children_) c->parent_ = nullptr;
}

void MenuItem::setText(std::string t) {
  text_ = std::move(t);
  changed(false);
}
void MenuItem::setChecked(bool c) {
  if (checked_ == c) return;
  checked_ = c;
  changed(false);
}
void MenuItem::setEnabled(bool e) {
  if (enabled_ == e) return;
  enabled_ = e;
  changed(false);
}
void MenuItem::setVisible(bool v) {
  if (visible_ == v) return;
  visible_ = v;
  changed(false);
}

void MenuItem::append(MenuItemPtr child) {
  insert(count(), std::move(child));
}

void MenuItem::insert(std::int64_t position, MenuItemPtr child) {
  if (!child) throw NilObjectException("Nil menu item");
  if (child->parent_) child->parent_->remove(child);
  position = std::clamp<std::int64_t>(position, 0, count());
  child->parent_ = this;
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(position), std::move(child));
  changed(true);
}

void MenuItem::remove(std::int64_t position) {
  if (position < 0 || position >= count()) ThrowOutOfBounds(position, children_.size());
  auto it = children_.begin() + static_cast<std::ptrdiff_t>(position);
  (*it)->parent_ = nullptr;
  children_.erase(it);
  changed(true);
}

void MenuItem::remove(const MenuItemPtr& child) {
  const auto it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end()) return;
  remove(it - children_.begin());
}

MenuItemPtr MenuItem::item(std::int64_t position) const {
  if (position < 0 || position >= count()) ThrowOutOfBounds(position, children_.size());
  return children_[static_cast<std::size_t>(position)];
}

MenuItemPtr MenuItem::child(const std::string& name) const {
  for (const auto& c : children_)
    if (c->name_ == name) return c;
  return nullptr;
}

MenuItemPtr MenuItem::find(const std::string& name) const {
  for (const auto& c : children_) {
    if (c->name_ == name) return c;
    if (auto f = c->find(name)) return f;
  }
  return nullptr;
}

void MenuItem::close() {
  auto keep = shared_from_this();
  if (parent_) parent_->remove(keep);
  while (!children_.empty()) remove(count() - 1);
}

int MenuItem::addListener(Listener l) {
  listeners_.emplace_back(nextListener_, std::move(l));
  return nextListener_++;
}

void MenuItem::removeListener(int id) {
  std::erase_if(listeners_, [id](const auto& p) { return p.first == id; });
}

MenuItem* MenuItem::root() {
  MenuItem* r = this;
  while (r->parent_) r = r->parent_;
  return r;
}

void MenuItem::changed(bool structural) {
  // A copy: a listener may add or remove listeners while it runs.
  const auto ls = root()->listeners_;
  for (const auto& [id, l] : ls) l(structural);
}

}  // namespace platform
