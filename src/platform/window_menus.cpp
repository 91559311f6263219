// The window's menus: the menu bar it shows, the handlers of its items, their enabling and their
// picking.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

#include "platform/errors.h"
#include "platform/window.h"
#include "platform/window_widgets.h"

namespace platform {

void Window::setMenuBar(MenuItemPtr bar) {
  if (menuBar_ && menuListener_) menuBar_->removeListener(menuListener_);
  menuBar_ = std::move(bar);
  menuListener_ = 0;
  if (menuBar_) {
    Window* raw = this;
    menuListener_ =
        menuBar_->addListener([raw](bool structural) { raw->menusChanged(structural); });
  }
  syncMenuBar(true);
}

void Window::addMenuHandler(const std::string& itemName, std::function<bool()> handler) {
  menuHandlers_[itemName] = std::move(handler);
}

namespace {
void ForEachItem(const MenuItemPtr& item, const std::function<void(const MenuItemPtr&)>& f) {
  for (const auto& c : item->children()) {
    f(c);
    ForEachItem(c, f);
  }
}
bool Reachable(const MenuItem* item) {
  for (const MenuItem* i = item; i && i->parent(); i = i->parent())
    if (!i->Enabled() || !i->Visible()) return false;
  return item && item->parent();
}
}  // namespace

void Window::enableMenus() {
  if (!menuBar_) return;
  auto self = shared_from_this();
  Guard([&] {
    ForEachItem(menuBar_, [](const MenuItemPtr& i) {
      if (i->AutoEnable) i->setEnabled(true);
      i->Event_EnableMenu();
    });
    Event_EnableMenuItems();
  });
}

bool Window::pickMenuItem(const MenuItemPtr& item) {
  if (!item || !isOpen()) return false;
  enableMenus();
  if (!Reachable(item.get())) return false;
  auto self = shared_from_this();
  auto keep = item;
  Guard([&] {
    if (keep->Event_Action()) return;
    const auto it = menuHandlers_.find(keep->Name());
    if (it != menuHandlers_.end() && it->second) {
      auto handler = it->second;  // the handler may replace the table while it runs
      handler();
    }
  });
  return true;
}

void Window::menusChanged(bool structural) {
  // A window's opening steps often add its menus one after another: while it is being built,
  // they are made once, as it is shown.
  if (state_ == State::Building) {
    menusPending_ = true;
    return;
  }
  syncMenuBar(structural);
}

void Window::syncMenuBar(bool structural) {
  auto* f = views_->frame.data();
  if (!f) return;
  QMenuBar* bar = f->bar_;
  if (!structural) {
    for (auto& [item, action] : views_->actions) {
      if (!action) continue;
      action->setText(Q(item->Text()));
      action->setCheckable(item->Checked() || action->isCheckable());
      action->setChecked(item->Checked());
      action->setEnabled(item->Enabled());
      action->setVisible(item->Visible());
    }
    return;
  }
  menusPending_ = false;
  bar->clear();
  for (auto& m : views_->menus)
    if (m) m->deleteLater();
  views_->menus.clear();
  views_->actions.clear();
  if (!menuBar_) {
    bar->hide();
    return;
  }
  std::function<void(QMenu*, const MenuItemPtr&)> fill = [&](QMenu* menu, const MenuItemPtr& m) {
    for (const auto& child : m->children()) {
      std::weak_ptr<MenuItem> weakItem = child;
      QAction* a = nullptr;
      if (child->count() > 0) {
        QMenu* sub = menu->addMenu(Q(child->Text()));
        views_->menus.push_back(sub);
        fill(sub, child);
        a = sub->menuAction();
      } else {
        a = menu->addAction(Q(child->Text()));
        QObject::connect(a, &QAction::triggered, [this, weakItem] {
          if (auto it = weakItem.lock()) pickMenuItem(it);
        });
      }
      a->setObjectName(Q(child->Name()));
      a->setCheckable(child->Checked());
      a->setChecked(child->Checked());
      a->setEnabled(child->Enabled());
      a->setVisible(child->Visible());
      views_->actions[child.get()] = a;
    }
  };
  for (const auto& top : menuBar_->children()) {
    auto* menu = new QMenu(Q(top->Text()), bar);
    menu->setObjectName(Q(top->Name().empty() ? top->Text() : top->Name()));
    views_->menus.push_back(menu);
    QObject::connect(menu, &QMenu::aboutToShow, [this] { enableMenus(); });
    fill(menu, top);
    QAction* a = bar->addMenu(menu);
    a->setEnabled(top->Enabled());
    a->setVisible(top->Visible());
    views_->actions[top.get()] = a;
  }
  bar->show();
}

}  // namespace platform
