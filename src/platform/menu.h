// Menus: a tree of items (a menu bar, its menus, their items) that any number of windows show.
// Windows follow every change of the tree.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class MenuItem;
using MenuItemPtr = std::shared_ptr<MenuItem>;

class MenuItem : public std::enable_shared_from_this<MenuItem> {
 public:
  explicit MenuItem(std::string text = "", std::string name = "");
  virtual ~MenuItem();
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  [[nodiscard]] const std::string& Name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  [[nodiscard]] const std::string& Text() const { return text_; }
  void setText(std::string t);
  [[nodiscard]] std::int64_t Index() const { return index_; }
  void setIndex(std::int64_t i) { index_ = i; }
  [[nodiscard]] bool Checked() const { return checked_; }
  void setChecked(bool c);
  [[nodiscard]] bool Enabled() const { return enabled_; }
  void setEnabled(bool e);
  [[nodiscard]] bool Visible() const { return visible_; }
  void setVisible(bool v);
  bool AutoEnable = true;
  std::string KeyboardShortcut;  // always empty: the program has no shortcuts

  void append(MenuItemPtr child);
  void insert(std::int64_t position, MenuItemPtr child);
  /// Removes the child at the position, or the given child.
  void remove(std::int64_t position);
  void remove(const MenuItemPtr& child);
  [[nodiscard]] std::int64_t count() const { return static_cast<std::int64_t>(children_.size()); }
  [[nodiscard]] MenuItemPtr item(std::int64_t position) const;
  [[nodiscard]] MenuItemPtr child(const std::string& name) const;
  /// The item of that name at any depth below this one.
  [[nodiscard]] MenuItemPtr find(const std::string& name) const;
  /// Discards the item: it leaves its parent and its children.
  void close();
  [[nodiscard]] MenuItem* parent() const { return parent_; }
  [[nodiscard]] const std::vector<MenuItemPtr>& children() const { return children_; }

  /// The item's own action; true when it handled the pick.
  virtual bool Event_Action() { return false; }
  /// Raised before the item's menu is shown.
  virtual void Event_EnableMenu() {}

  /// Observers (the windows' menu bars) hear of every change below the root.
  using Listener = std::function<void(bool structural)>;
  int addListener(Listener l);
  void removeListener(int id);

 private:
  void changed(bool structural);
  MenuItem* root();
  std::string text_;
  std::string name_;
  std::int64_t index_ = 0;
  bool checked_ = false;
  bool enabled_ = true;
  bool visible_ = true;
  MenuItem* parent_ = nullptr;
  std::vector<MenuItemPtr> children_;
  std::vector<std::pair<int, Listener>> listeners_;
  int nextListener_ = 1;
};

}  // namespace platform
