#include "platform/window.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/errors.h"
#include "platform/window_widgets.h"

namespace platform {

namespace {

std::vector<std::shared_ptr<Window>>& Registry() {
  static std::vector<std::shared_ptr<Window>> open;
  return open;
}

std::int64_t Floor(double v) {
  return static_cast<std::int64_t>(std::floor(v));
}

}  // namespace

Window::Window() : views_(std::make_unique<Views>()) {
  frame_ = new WindowWidget(this);
  views_->frame = frame_;
}

Window::~Window() {
  if (menuBar_ && menuListener_) menuBar_->removeListener(menuListener_);
  owned_.clear();
  timers_.clear();
  if (views_->frame) {
    views_->frame->detach();
    delete views_->frame.data();
  }
}

QWidget* Window::widget() const {
  return views_->frame.data();
}
QWidget* Window::surface() const {
  return views_->frame ? views_->frame->surface_ : nullptr;
}

bool Window::isOpen() const {
  return state_ == State::Open;
}

std::vector<std::shared_ptr<Window>> Window::OpenWindows() {
  return Registry();
}

void Window::DiscardAll() {
  auto windows = Registry();
  Registry().clear();
  for (auto& w : windows) {
    w->state_ = State::Closed;
    if (w->menuBar_ && w->menuListener_) w->menuBar_->removeListener(w->menuListener_);
    w->menuListener_ = 0;
    for (auto& t : w->timers_) t->setEnabled(false);
    if (auto* f = w->views_->frame.data()) {
      f->detach();
      delete f;
    }
    w->views_->frame = nullptr;
  }
}

Timer& Window::ownTimer(std::unique_ptr<Timer> t) {
  timers_.push_back(std::move(t));
  return *timers_.back();
}

Control* Window::control(const std::string& name, std::int64_t index) const {
  for (Control* c : controls_)
    if (c->name() == name && c->Index() == index) return c;
  return nullptr;
}

void Window::build() {
  Registry().push_back(shared_from_this());
  Guard([&] {
    Layout();
    CreateControls();
    AddMenuHandlers();
  });
  applyTabStops();
  for (Control* c : controls_)
    if (c->onOpen) Guard(c->onOpen);
  Guard([&] { Event_Open(); });
  if (state_ != State::Building) return;  // closed while opening
  state_ = State::Open;
  if (menusPending_) syncMenuBar(true);
  if (kind_ == Kind::Floating) {
    WatchOneWayMaximize();
    keepBelowMenuBars();
    keepInFreeArea();
  }
  if (auto* f = views_->frame.data()) {
    if (wantMaximized_)
      f->showMaximized();
    else
      f->show();
  }
  keepInFreeArea();  // where the toolkit frames the window itself, its frame is known now
}

void Window::applyTabStops() {
  QWidget* previous = nullptr;
  for (Control* c : controls_) {
    QWidget* w = c->widget();
    if (!w || !c->takesFocus()) continue;
    w->setFocusPolicy(c->TabStop ? Qt::StrongFocus : Qt::ClickFocus);
    if (previous) QWidget::setTabOrder(previous, w);
    previous = w;
  }
}

// A floating window in front of another window's menu bar would hide it: it moves down below
// every menu bar that it covers, and is shortened by as much, so that its foot stays in place. A
// bar counts only where it shows: a window opened after it (as a game window, maximised, stands
// in front of the main window) may hide it already.
void Window::keepBelowMenuBars() {
  auto* f = views_->frame.data();
  if (!f) return;
  const auto shown = [](const std::shared_ptr<Window>& w) -> const WindowWidget* {
    if (w->kind_ != Kind::Document || !w->isOpen()) return nullptr;
    const auto* o = w->views_->frame.data();
    return o && o->isVisible() ? o : nullptr;
  };
  const auto& reg = Registry();
  int top = f->y();
  for (auto it = reg.begin(); it != reg.end(); ++it) {
    const auto* o = shown(*it);
    if (!o || !o->bar_->isVisible()) continue;
    const QRect bar(o->bar_->mapToGlobal(QPoint(0, 0)), o->bar_->size());
    QRegion hidden(bar.intersected(QRect(f->x(), top, f->width(), f->height())));
    for (auto later = std::next(it); later != reg.end() && !hidden.isEmpty(); ++later)
      if (const auto* front = shown(*later)) hidden -= front->frameGeometry();
    if (!hidden.isEmpty()) top = bar.bottom() + 1;
  }
  if (top == f->y()) return;
  height_ = std::max<std::int64_t>(f->surface_->minimumHeight(), height_ - (top - f->y()));
  applySize();
  f->move(f->x(), top);
}

// A floating window stays within the screen's free area, clear of the desktop's panels on every
// side: it is moved right of a panel at the left and below one at the top, then narrowed and
// shortened by what still runs past the area's right and bottom edges. It is kept so as it opens,
// and again once framed by the title bar and borders, which the size it asks for (that of its
// drawing area) leaves out. From then on the player may place it anywhere and make it any size.
void Window::keepInFreeArea() {
  auto* f = views_->frame.data();
  if (!f || kind_ != Kind::Floating || framed_) return;
  QRect frame = f->frameGeometry();
  framed_ = f->isVisible() && frame != f->geometry();
  const QScreen* screen = f->screen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QPoint inside(std::max(frame.left(), area.left()), std::max(frame.top(), area.top()));
  if (inside != frame.topLeft()) {
    f->move(f->pos() + inside - frame.topLeft());
    frame.moveTopLeft(inside);
  }
  const int across = frame.right() - area.right();
  const int down = frame.bottom() - area.bottom();
  if (across <= 0 && down <= 0) return;
  if (across > 0) width_ = std::max<std::int64_t>(f->surface_->minimumWidth(), width_ - across);
  if (down > 0) height_ = std::max<std::int64_t>(f->surface_->minimumHeight(), height_ - down);
  applySize();
}

void Window::Show() {
  if (!isOpen()) return;
  if (auto* f = views_->frame.data()) {
    if (!f->isVisible()) wantMaximized_ ? f->showMaximized() : f->show();
    f->raise();
    f->activateWindow();
  }
}

void Window::Close() {
  if (state_ == State::Closing || state_ == State::Closed) return;
  auto self = shared_from_this();
  state_ = State::Closing;
  Guard([&] { Event_Close(); });
  for (Control* c : controls_)
    if (c->onClose) Guard(c->onClose);
  for (auto& t : timers_) t->setEnabled(false);
  state_ = State::Closed;
  if (menuBar_ && menuListener_) menuBar_->removeListener(menuListener_);
  menuListener_ = 0;
  if (auto* f = views_->frame.data()) {
    f->detach();
    if (!f->closingFromSystem_) f->close();
    f->deleteLater();
  }
  views_->frame = nullptr;
  auto& reg = Registry();
  std::erase(reg, self);
  ForgetShapePictures();  // what the window drew is not seen again
}

bool Window::closeRequested() {
  Close();
  return true;
}

void Window::Refresh(bool now) {
  if (!isOpen() || painting_) return;
  auto* f = views_->frame.data();
  if (!f || !f->isVisible()) return;
  if (now)
    f->surface_->repaint();
  else
    f->surface_->update();
}

void Window::Maximize() {
  wantMaximized_ = true;
  if (isOpen())
    if (auto* f = views_->frame.data()) f->showMaximized();
}

void Window::SetFocus() {
  if (!isOpen()) return;
  if (auto* f = views_->frame.data()) {
    f->activateWindow();
    f->surface_->setFocus();
  }
}

void Window::setTitle(const std::string& t) {
  title_ = t;
  if (auto* f = views_->frame.data()) f->setWindowTitle(Q(t));
}

std::int64_t Window::Left() const {
  auto* f = views_->frame.data();
  return f ? f->x() : 0;
}
std::int64_t Window::Top() const {
  auto* f = views_->frame.data();
  return f ? f->y() : 0;
}

void Window::setLeft(std::int64_t x) {
  if (auto* f = views_->frame.data()) f->move(static_cast<int>(x), f->y());
}

void Window::applySize() {
  auto* f = views_->frame.data();
  if (!f) return;
  if (!resizable_) {
    // The whole window is held at the size of its menu bar and drawing area, so that the
    // window manager offers neither resizing nor maximising.
    f->surface_->setFixedSize(static_cast<int>(width_), static_cast<int>(height_));
    f->layout()->setSizeConstraint(QLayout::SetFixedSize);
    f->adjustSize();
  } else {
    if (f->layout()->sizeConstraint() == QLayout::SetFixedSize) {  // was held at a fixed size
      f->layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
      f->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
      f->surface_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    const int bar = f->bar_->isVisibleTo(f) ? f->bar_->sizeHint().height() : 0;
    f->resize(static_cast<int>(width_), static_cast<int>(height_) + bar);
  }
}

namespace {
/// True when the size asked for covers the screen the window is on.
bool CoversScreen(const QWidget* f, std::int64_t w, std::int64_t h) {
  const QScreen* s = f->screen() ? f->screen() : QGuiApplication::primaryScreen();
  if (!s) return false;
  const QRect a = s->availableGeometry();
  return w >= a.width() || h >= a.height();
}
}  // namespace

void Window::setWidth(std::int64_t w) {
  auto* f = views_->frame.data();
  if (!f) return;
  if (state_ == State::Building && !f->isVisible()) {
    width_ = w;
    applySize();
    return;
  }
  if (f->isMaximized() || f->isFullScreen()) return;
  if (CoversScreen(f, w, 0)) {
    f->showMaximized();
    return;
  }
  if (w != width_) {
    width_ = w;
    applySize();
  }
}

void Window::setHeight(std::int64_t h) {
  auto* f = views_->frame.data();
  if (!f) return;
  if (state_ == State::Building && !f->isVisible()) {
    height_ = h;
    applySize();
    return;
  }
  if (f->isMaximized() || f->isFullScreen()) return;
  if (CoversScreen(f, 0, h)) {
    f->showMaximized();
    return;
  }
  if (h != height_) {
    height_ = h;
    applySize();
  }
}

void Window::setMinimumSize(std::int64_t w, std::int64_t h) {
  if (auto* f = views_->frame.data())
    f->surface_->setMinimumSize(static_cast<int>(w), static_cast<int>(h));
}

void Window::setResizable(bool r) {
  resizable_ = r;
  applySize();
}

void Window::setMaximizeButton(bool b) {
  maximizeButton_ = b;
  if (auto* f = views_->frame.data()) {
    Qt::WindowFlags fl = f->windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint;
    fl.setFlag(Qt::WindowMaximizeButtonHint, b);
    f->setWindowFlags(fl);
  }
}

void Window::setKind(Kind k) {
  kind_ = k;
  if (auto* f = views_->frame.data())
    if (k == Kind::Floating)  // a title and a close box: no maximise, minimise or full screen
      f->setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                        Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

void Window::setBackColor(Color c) {
  backColor_ = c;
  Refresh(false);
}
void Window::setHasBackColor(bool on) {
  hasBackColor_ = on;
  Refresh(false);
}
void Window::setBackdrop(std::shared_ptr<Picture> p) {
  backdrop_ = std::move(p);
  Refresh(false);
}

void Window::paint(QPainter& p) {
  if (painting_) return;
  painting_ = true;
  ++paints_;
  Graphics g(p, static_cast<double>(width_), static_cast<double>(height_));
  if (hasBackColor_) {
    g.ForeColor = backColor_;
    g.fillRect(0, 0, static_cast<double>(width_), static_cast<double>(height_));
    g.ForeColor = kBlack;
  }
  if (backdrop_)
    g.drawPicture(*backdrop_, 0, 0, static_cast<double>(width_), static_cast<double>(height_));
  auto err = GuardPaint([&] { Event_Paint(g); });
  painting_ = false;
  if (err) QTimer::singleShot(0, [err] { ReportError(*err); });
}

void Window::mousePress(double x, double y) {
  if (!isOpen()) return;
  auto self = shared_from_this();
  bool accepted = false;
  Guard([&] { accepted = Event_MouseDown(Floor(x), Floor(y)); });
  pressed_ = accepted && isOpen();
}

void Window::mouseMove(double x, double y) {
  if (!pressed_ || !isOpen()) return;
  auto self = shared_from_this();
  Guard([&] { Event_MouseDrag(Floor(x), Floor(y)); });
}

void Window::mouseRelease(double x, double y) {
  if (!pressed_) return;
  pressed_ = false;
  if (!isOpen()) return;
  auto self = shared_from_this();
  Guard([&] { Event_MouseUp(Floor(x), Floor(y)); });
}

// A maximised window without a maximise button is held at its size: the window manager then
// offers neither to restore it, which would not act, nor to resize it.
void Window::holdMaximized() {
  auto* f = views_->frame.data();
  if (!f || maximizeButton_) return;
  const QScreen* screen = f->screen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  if (f->isMaximized()) {
    // Until the window manager has given it the screen, it still has its size from before.
    if (held_ || f->frameGeometry().width() < area.width()) return;
    f->setFixedSize(f->size());
    held_ = true;
    return;
  }
  // A window manager may take it out of maximised as it can no longer resize it, and frame it
  // anew: it is made to fit the screen again, where it stood.
  const QRect frame = f->frameGeometry();
  if (!held_ || area.contains(frame)) return;
  f->setFixedSize(f->width() - std::max(0, frame.width() - area.width()),
                  f->height() - std::max(0, frame.height() - area.height()));
  f->move(area.topLeft());
}

void Window::surfaceResized(std::int64_t w, std::int64_t h) {
  holdMaximized();
  width_ = w;
  height_ = h;
  for (Control* c : controls_) c->anchor(w, h);
  if (isOpen()) {
    auto self = shared_from_this();
    Guard([&] { Event_Resized(); });
  }
}

void Window::stateChanged(bool maximized) {
  // A window manager may offer a floating window what it does not ask for (one that can resize
  // a window offers to maximise it): maximised, full screen or minimised, it goes back at once
  // to where it stood, below the menu bars.
  auto* f = views_->frame.data();
  if (f && kind_ == Kind::Floating &&
      (f->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))) {
    QTimer::singleShot(0, f, [f] { f->setWindowState(Qt::WindowNoState); });
    return;
  }
  holdMaximized();
  if (maximized && isOpen()) {
    auto self = shared_from_this();
    Guard([&] { Event_Maximize(); });
  }
}

}  // namespace platform
