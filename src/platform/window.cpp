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

#include "platform/desktop.h"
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
  auto* f = views_->frame.data();
  if (!f) return;
  if (kind_ == Kind::Floating) {
    views_->placer =
        new desktop::FramePlacer(f, [this](const QMargins& m) { return floatingFrame(m); });
    // Placed first as the frames of the program's other windows suggest, and put right once the
    // window manager has framed it.
    f->setGeometry(floatingFrame(GuessedFrame()).marginsRemoved(GuessedFrame()));
  }
  if (wantMaximized_) {
    keepMaximized();
    f->showMaximized();
  } else {
    f->show();
  }
  // Where the toolkit frames the window itself, its frame is known now.
  if (views_->placer) views_->placer->look(0);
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

// A floating window takes the size it asks for within the free area of its screen: from the left
// edge that it was given (or the free area's), below the menu bars of the program's windows that
// it would cover, and no further down or across than the free area. A bar counts only where it
// shows: a window opened after it (as a game window, maximised, stands in front of the main
// window) may hide it already. All is measured from the frames that the window manager drew.
QRect Window::floatingFrame(const QMargins& m) const {
  auto* f = views_->frame.data();
  const QRect free = desktop::FreeArea(homeScreen());
  const int bar = f && f->bar_->isVisibleTo(f) ? f->bar_->sizeHint().height() : 0;
  QRect r(std::max(static_cast<int>(left_), free.left()), free.top(),
          static_cast<int>(askedWidth_) + m.left() + m.right(),
          static_cast<int>(askedHeight_) + bar + m.top() + m.bottom());
  const auto shown = [](const std::shared_ptr<Window>& w) -> const WindowWidget* {
    if (w->kind_ != Kind::Document || !w->isOpen()) return nullptr;
    const auto* o = w->views_->frame.data();
    return o && o->isVisible() ? o : nullptr;
  };
  const auto& reg = Registry();
  for (auto it = reg.begin(); it != reg.end(); ++it) {
    const auto* o = shown(*it);
    const auto inside = o ? desktop::Inside(o) : std::nullopt;
    if (!inside || !o->bar_->isVisible()) continue;
    const QRect menus = o->bar_->geometry().translated(inside->topLeft());
    QRegion hidden(menus.intersected(r));
    for (auto later = std::next(it); later != reg.end() && !hidden.isEmpty(); ++later)
      if (const auto* front = shown(*later))
        if (const auto drawn = desktop::DrawnFrame(front)) hidden -= *drawn;
    if (!hidden.isEmpty()) r.setTop(menus.bottom() + 1);
  }
  return r.intersected(free);
}

QMargins Window::GuessedFrame() {
  QMargins widest;
  for (const auto& w : Registry()) {
    const auto* o = w->views_->frame.data();
    if (!o || !o->isVisible() || w->kind_ != Kind::Document) continue;
    const auto drawn = desktop::DrawnFrame(o);
    const auto inside = desktop::Inside(o);
    if (!drawn || !inside) continue;
    widest = QMargins(std::max(widest.left(), inside->left() - drawn->left()),
                      std::max(widest.top(), inside->top() - drawn->top()),
                      std::max(widest.right(), drawn->right() - inside->right()),
                      std::max(widest.bottom(), drawn->bottom() - inside->bottom()));
  }
  return widest;
}

QScreen* Window::homeScreen() const {
  if (views_->home) return views_->home;
  auto* f = views_->frame.data();
  return f && f->screen() ? f->screen() : QGuiApplication::primaryScreen();
}

void Window::keepMaximized() {
  auto* f = views_->frame.data();
  if (!f || views_->keeper) return;
  views_->keeper = new desktop::MaximizedKeeper(f, [this] { return homeScreen(); });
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
  delete views_->placer.data();
  delete views_->keeper.data();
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
  if (!isOpen()) return;
  keepMaximized();
  if (auto* f = views_->frame.data(); f && !f->isVisible()) f->showMaximized();
  if (views_->keeper) views_->keeper->look(0);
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
  left_ = x;
  views_->home = desktop::ScreenAtLeft(static_cast<int>(x));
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

/// Setting a size that covers the free area of the window's screen keeps the window maximised
/// there, as the window manager maximises it; a size it cannot take while maximised is dropped.
bool Window::takeSize(std::int64_t w, std::int64_t h) {
  auto* f = views_->frame.data();
  if (!f) return false;
  if (state_ == State::Building && !f->isVisible()) {
    if (w > 0) width_ = askedWidth_ = w;
    if (h > 0) height_ = askedHeight_ = h;
    applySize();
    return false;
  }
  const QRect free = desktop::FreeArea(homeScreen());
  if (kind_ == Kind::Document && (w >= free.width() || h >= free.height())) {
    wantMaximized_ = true;
    keepMaximized();
    if (views_->keeper) views_->keeper->look();
    return false;
  }
  return !(f->isMaximized() || f->isFullScreen());
}

void Window::setWidth(std::int64_t w) {
  if (!takeSize(w, 0)) return;
  askedWidth_ = w;
  if (w != width_) {
    width_ = w;
    applySize();
  }
}

void Window::setHeight(std::int64_t h) {
  if (!takeSize(0, h)) return;
  askedHeight_ = h;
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

void Window::surfaceResized(std::int64_t w, std::int64_t h) {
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
  if (maximized && isOpen()) {
    auto self = shared_from_this();
    Guard([&] { Event_Maximize(); });
  }
}

}  // namespace platform
