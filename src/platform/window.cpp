#include "platform/window.h"

#include <QAbstractNativeEventFilter>
#include <QCloseEvent>
#include <QEnterEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "platform/errors.h"
#include "platform/font.h"

#ifdef TORVEX_X11
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

namespace platform {

namespace {

std::vector<std::shared_ptr<Window>>& Registry() {
  static std::vector<std::shared_ptr<Window>> open;
  return open;
}

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

std::int64_t Floor(double v) {
  return static_cast<std::int64_t>(std::floor(v));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Qt widgets behind a window

/// The drawing area: paints the window and takes its mouse input.
class Surface : public QWidget {
 public:
  Surface(Window* owner, QWidget* parent) : QWidget(parent), owner_(owner) {
    setObjectName("surface");
    setMouseTracking(false);
    setFocusPolicy(Qt::ClickFocus);
  }
  Window* owner_;

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!owner_) return;
    QPainter p(this);
    owner_->paint(p);
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (owner_ && e->button() == Qt::LeftButton)
      owner_->mousePress(e->position().x(), e->position().y());
  }
  // The second press of a double click is a press like any other.
  void mouseDoubleClickEvent(QMouseEvent* e) override { mousePressEvent(e); }
  void mouseMoveEvent(QMouseEvent* e) override {
    if (owner_ && (e->buttons() & Qt::LeftButton))
      owner_->mouseMove(e->position().x(), e->position().y());
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (owner_ && e->button() == Qt::LeftButton)
      owner_->mouseRelease(e->position().x(), e->position().y());
  }
  void resizeEvent(QResizeEvent*) override {
    if (owner_) owner_->surfaceResized(width(), height());
  }
};

class WindowWidget : public QWidget {
 public:
  explicit WindowWidget(Window* owner) : owner_(owner) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    bar_ = new QMenuBar(this);
    bar_->setNativeMenuBar(false);
    bar_->hide();
    layout->setMenuBar(bar_);
    surface_ = new Surface(owner, this);
    layout->addWidget(surface_);
  }
  Window* owner_;
  Surface* surface_;
  QMenuBar* bar_;
  bool closingFromSystem_ = false;

  void detach() {
    owner_ = nullptr;
    surface_->owner_ = nullptr;
  }
  [[nodiscard]] bool floating() const {
    return owner_ && owner_->isOpen() && owner_->kind_ == Window::Kind::Floating;
  }

 protected:
  void closeEvent(QCloseEvent* e) override {
    if (owner_ && owner_->isOpen()) {
      closingFromSystem_ = true;
      owner_->closeRequested();
    }
    e->accept();
  }
  void changeEvent(QEvent* e) override {
    if (e->type() == QEvent::WindowStateChange && owner_) owner_->stateChanged(isMaximized());
    QWidget::changeEvent(e);
  }
  void moveEvent(QMoveEvent* e) override {
    QWidget::moveEvent(e);
    if (!owner_) return;
    owner_->holdMaximized();
    owner_->keepFootOnScreen();
  }
};

struct Window::Views {
  QPointer<WindowWidget> frame;
  std::map<const MenuItem*, QPointer<QAction>> actions;
  std::vector<QPointer<QMenu>> menus;
};

namespace {

#if defined(TORVEX_X11) && QT_CONFIG(xcb)
// The toolkit reports a window maximised only when the window manager maximises it both ways. One
// that maximises a floating window in one direction alone (openbox does on a right or middle click
// of its maximise button, and any program may ask it to) is seen here, as the window's state
// property changes, and is asked to take that state back: the window returns to where it stood.
class OneWayMaximizeUndo final : public QAbstractNativeEventFilter {
 public:
  /// Watches the floating windows of the program, on X11 only; once per application.
  static void Install() {
    static OneWayMaximizeUndo undo;
    static QPointer<QCoreApplication> installedIn;
    if (installedIn == QCoreApplication::instance()) return;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) return;
    undo.c_ = x11->connection();
    undo.state_ = undo.atom("_NET_WM_STATE");
    undo.horz_ = undo.atom("_NET_WM_STATE_MAXIMIZED_HORZ");
    undo.vert_ = undo.atom("_NET_WM_STATE_MAXIMIZED_VERT");
    qGuiApp->installNativeEventFilter(&undo);
    installedIn = QCoreApplication::instance();
  }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* e = static_cast<const xcb_generic_event_t*>(message);
    if ((e->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
    if (p->atom != state_ || p->state != XCB_PROPERTY_NEW_VALUE) return false;
    const auto* w = dynamic_cast<const WindowWidget*>(QWidget::find(p->window));
    if (w && w->floating() && maximizedOneWay(p->window)) unmaximize(p->window);
    return false;  // the toolkit reads the state as well
  }

 private:
  xcb_atom_t atom(const char* name) const {
    const auto cookie = xcb_intern_atom(c_, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    auto* reply = xcb_intern_atom_reply(c_, cookie, nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return a;
  }

  bool maximizedOneWay(xcb_window_t w) const {
    auto* reply = xcb_get_property_reply(
        c_, xcb_get_property(c_, 0, w, state_, XCB_ATOM_ATOM, 0, 64), nullptr);
    if (!reply) return false;
    bool horz = false, vert = false;
    if (reply->format == 32) {
      const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
      const int n = xcb_get_property_value_length(reply) / 4;
      for (int i = 0; i < n; ++i) {
        horz = horz || atoms[i] == horz_;
        vert = vert || atoms[i] == vert_;
      }
    }
    std::free(reply);
    return horz != vert;  // both ways is a maximise that the toolkit reports and undoes
  }

  // The request goes to the root window, as the window manager's protocol asks.
  void unmaximize(xcb_window_t w) const {
    auto* tree = xcb_query_tree_reply(c_, xcb_query_tree(c_, w), nullptr);
    if (!tree) return;
    xcb_client_message_event_t m{};
    m.response_type = XCB_CLIENT_MESSAGE;
    m.format = 32;
    m.window = w;
    m.type = state_;
    m.data.data32[0] = 0;  // remove
    m.data.data32[1] = horz_;
    m.data.data32[2] = vert_;
    m.data.data32[3] = 1;  // asked for by an application
    xcb_send_event(c_, 0, tree->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&m));
    xcb_flush(c_);
    std::free(tree);
  }

  xcb_connection_t* c_ = nullptr;
  xcb_atom_t state_ = XCB_ATOM_NONE, horz_ = XCB_ATOM_NONE, vert_ = XCB_ATOM_NONE;
};

void WatchOneWayMaximize() {
  OneWayMaximizeUndo::Install();
}
#else
void WatchOneWayMaximize() {}
#endif

}  // namespace

// ---------------------------------------------------------------------------------------------
// Controls

struct Control::Handle {
  QPointer<QWidget> w;
};

Control::Control(Window& owner, std::string name, std::int64_t index)
    : owner_(owner), name_(std::move(name)), index_(index), handle_(std::make_unique<Handle>()) {
  owner_.registerControl(this);
}

Control::~Control() {
  if (handle_->w) delete handle_->w.data();
}

QWidget* Control::widget() const {
  return handle_->w.data();
}

void Control::attach(QWidget* w) {
  handle_->w = w;
  QString objName = Q(name_);
  if (index_ >= 0) objName += QString::number(index_);
  w->setObjectName(objName);
  applyGeometry();
}

void Control::applyGeometry() {
  if (auto* w = widget())
    w->setGeometry(static_cast<int>(left_), static_cast<int>(top_), static_cast<int>(width_),
                   static_cast<int>(height_));
}

void Control::design(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  distRight_ = owner_.Width() - (left + width);
  distBottom_ = owner_.Height() - (top + height);
  applyGeometry();
}

namespace {
bool Placing(const Window& w) {
  return w.isOpen() || w.isClosing();
}
}  // namespace

void Control::setLeft(std::int64_t v) {
  left_ = v;
  placed_ = placed_ || Placing(owner_);
  applyGeometry();
}
void Control::setTop(std::int64_t v) {
  top_ = v;
  placed_ = placed_ || Placing(owner_);
  applyGeometry();
}
void Control::setWidth(std::int64_t v) {
  width_ = v;
  placed_ = placed_ || Placing(owner_);
  applyGeometry();
}
void Control::setHeight(std::int64_t v) {
  height_ = v;
  placed_ = placed_ || Placing(owner_);
  applyGeometry();
}
void Control::setVisible(bool v) {
  visible_ = v;
  if (auto* w = widget()) w->setVisible(v);
}
void Control::setEnabled(bool e) {
  enabled_ = e;
  if (auto* w = widget()) w->setEnabled(e);
}

void Control::anchor(std::int64_t newW, std::int64_t newH) {
  if (placed_) return;
  if (LockRight) {
    if (LockLeft)
      width_ = std::max<std::int64_t>(0, newW - distRight_ - left_);
    else
      left_ = newW - distRight_ - width_;
  }
  if (LockBottom) {
    if (LockTop)
      height_ = std::max<std::int64_t>(0, newH - distBottom_ - top_);
    else
      top_ = newH - distBottom_ - height_;
  }
  applyGeometry();
}

// PushButton ----------------------------------------------------------------------------------

PushButton::PushButton(Window& owner, std::string name, std::int64_t index)
    : Control(owner, std::move(name), index) {
  auto* b = new QPushButton(owner.surface());
  b->setAutoDefault(false);
  attach(b);
  QObject::connect(b, &QPushButton::clicked, [this] {
    if (onAction && window().isOpen()) Guard(onAction);
  });
  b->setFocusPolicy(Qt::ClickFocus);
}

void PushButton::setCaption(const std::string& c) {
  caption_ = c;
  if (auto* b = qobject_cast<QPushButton*>(widget())) b->setText(Q(c));
}
void PushButton::setTextFont(const std::string& f) {
  font_ = f;
  applyFont();
}
void PushButton::setTextSize(double s) {
  textSize_ = s;
  applyFont();
}
void PushButton::setBold(bool b) {
  bold_ = b;
  applyFont();
}
void PushButton::applyFont() {
  auto* w = widget();
  if (!w) return;
  QFont f = w->font();
  if (!font_.empty()) f.setFamily(Q(font_));
  if (textSize_ > 0) f.setPixelSize(static_cast<int>(std::lround(textSize_)));
  f.setBold(bold_);
  w->setFont(f);
}

// TextField -----------------------------------------------------------------------------------

namespace {

class LineEdit : public QLineEdit {
 public:
  explicit LineEdit(QWidget* parent) : QLineEdit(parent) {}
  std::function<bool(const std::string&)>* keyDown = nullptr;
  std::function<void()>* mouseEnter = nullptr;
  std::function<void()>* focusOut = nullptr;
  const Window* window = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    std::string key;
    switch (e->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        key = "\r";
        break;
      case Qt::Key_Backspace:
        key = "\b";
        break;
      case Qt::Key_Delete:
        key = "\x7f";
        break;
      case Qt::Key_Tab:
        key = "\t";
        break;
      default:
        key = e->text().toStdString();
    }
    bool swallow = false;
    if (keyDown && *keyDown && window && window->isOpen())
      Guard([&] { swallow = (*keyDown)(key); });
    if (!swallow) QLineEdit::keyPressEvent(e);
  }
  void enterEvent(QEnterEvent* e) override {
    if (mouseEnter && *mouseEnter && window && window->isOpen()) Guard(*mouseEnter);
    QLineEdit::enterEvent(e);
  }
  void focusOutEvent(QFocusEvent* e) override {
    QLineEdit::focusOutEvent(e);
    if (focusOut && *focusOut && window && window->isOpen()) Guard(*focusOut);
  }
};

}  // namespace

TextField::TextField(Window& owner, std::string name, std::int64_t index)
    : Control(owner, std::move(name), index) {
  auto* e = new LineEdit(owner.surface());
  e->keyDown = &onKeyDown;
  e->mouseEnter = &onMouseEnter;
  e->focusOut = &onFocusOut;
  e->window = &owner;
  attach(e);
  QObject::connect(e, &QLineEdit::textChanged, [this] {
    if (onTextChange && window().isOpen()) Guard(onTextChange);
  });
  applyStyle();
}

std::string TextField::Text() const {
  if (auto* e = qobject_cast<QLineEdit*>(widget())) return e->text().toStdString();
  return {};
}
void TextField::setText(const std::string& t) {
  if (auto* e = qobject_cast<QLineEdit*>(widget())) e->setText(Q(t));
}
void TextField::setReadOnly(bool r) {
  readOnly_ = r;
  if (auto* e = qobject_cast<QLineEdit*>(widget())) e->setReadOnly(r);
}
void TextField::setAlignment(Alignment a) {
  align_ = a;
  applyStyle();
}
void TextField::setTextFont(const std::string& f) {
  font_ = f;
  applyStyle();
}
void TextField::setTextSize(double s) {
  textSize_ = s;
  applyStyle();
}
void TextField::setBold(bool b) {
  bold_ = b;
  applyStyle();
}
void TextField::setTextColor(Color c) {
  textColor_ = c;
  applyStyle();
}
void TextField::setBackColor(Color c) {
  backColor_ = c;
  applyStyle();
}
void TextField::setHasBorder(bool b) {
  border_ = b;
  applyStyle();
}
void TextField::setTransparent(bool t) {
  transparent_ = t;
}
void TextField::setFocus() {
  if (auto* w = widget()) w->setFocus(Qt::OtherFocusReason);
}

void TextField::applyStyle() {
  auto* e = qobject_cast<QLineEdit*>(widget());
  if (!e) return;
  QFont f = e->font();
  if (!font_.empty()) f.setFamily(Q(font_));
  if (textSize_ > 0) f.setPixelSize(static_cast<int>(std::lround(textSize_)));
  f.setBold(bold_);
  e->setFont(f);
  switch (align_) {
    case Alignment::Center:
      e->setAlignment(Qt::AlignCenter);
      break;
    case Alignment::Right:
      e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      break;
    default:
      e->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      break;
  }
  e->setFrame(border_);
  auto hex = [](Color c) { return QString("#%1").arg(c, 6, 16, QChar('0')); };
  e->setStyleSheet(QString("QLineEdit { color: %1; background: %2; %3 padding: 0px; }")
                       .arg(hex(textColor_), hex(backColor_),
                            border_ ? "border: 1px solid #7a7a7a;" : "border: none;"));
}

// ProgressBar ---------------------------------------------------------------------------------

namespace {
/// A flat bar: a framed groove and the part done in the highlight colour. It stands over the
/// board, which is repainted under it, so it draws with a few rectangles.
class FlatProgressBar : public QProgressBar {
 public:
  using QProgressBar::QProgressBar;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const auto group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    const QRect r = rect();
    p.fillRect(r, palette().color(group, QPalette::Mid));
    p.fillRect(r.adjusted(1, 1, -1, -1), palette().color(group, QPalette::Base));
    const double span = maximum() - minimum();
    if (span <= 0) return;
    const int done = static_cast<int>(std::lround((r.width() - 2) * (value() - minimum()) / span));
    if (done > 0)
      p.fillRect(QRect(r.left() + 1, r.top() + 1, done, r.height() - 2),
                 palette().color(group, QPalette::Highlight));
  }
};
}  // namespace

ProgressBar::ProgressBar(Window& owner, std::string name) : Control(owner, std::move(name), -1) {
  auto* b = new FlatProgressBar(owner.surface());
  b->setTextVisible(false);
  attach(b);
  apply();
}
void ProgressBar::setMaximum(std::int64_t m) {
  maximum_ = m;
  apply();
}
void ProgressBar::setValue(double v) {
  value_ = v;
  apply();
}
void ProgressBar::apply() {
  if (auto* b = qobject_cast<QProgressBar*>(widget())) {
    b->setRange(0, static_cast<int>(std::max<std::int64_t>(0, maximum_)));
    b->setValue(static_cast<int>(std::clamp<double>(value_, 0, static_cast<double>(maximum_))));
  }
}

// Canvas --------------------------------------------------------------------------------------

namespace {
class CanvasWidget : public QWidget {
 public:
  CanvasWidget(QWidget* parent, Canvas* c) : QWidget(parent), canvas(c) {}
  Canvas* canvas;

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!canvas || !canvas->onPaint) return;
    QPainter p(this);
    Graphics g(p, width(), height());
    if (auto err = GuardPaint([&] { canvas->onPaint(g); }))
      QTimer::singleShot(0, [err] { ReportError(*err); });
  }
};
}  // namespace

Canvas::Canvas(Window& owner, std::string name) : Control(owner, std::move(name), -1) {
  attach(new CanvasWidget(owner.surface(), this));
}
void Canvas::refresh() {
  if (auto* w = widget()) w->update();
}

// Timer ---------------------------------------------------------------------------------------

Timer::Timer(std::string name) : name_(std::move(name)), timer_(std::make_unique<QTimer>()) {
  timer_->setObjectName(Q(name_));
  // Programs count ticks as time (a thousand ticks of 60 ms make a minute): a coarse timer
  // would fall most of a second behind the clock over such a count.
  timer_->setTimerType(Qt::PreciseTimer);
  QObject::connect(timer_.get(), &QTimer::timeout, [this] {
    if (mode_ == Mode::Single) {
      mode_ = Mode::Off;
      apply();
    }
    fire();
  });
  apply();
}
Timer::~Timer() = default;
void Timer::setPeriod(std::int64_t ms) {
  period_ = ms;
  apply();
}
void Timer::setRunMode(Mode m) {
  mode_ = m;
  apply();
}
void Timer::setEnabled(bool e) {
  enabled_ = e;
  apply();
}
void Timer::fire() {
  if (onAction) Guard(onAction);
}
void Timer::apply() {
  const bool run = enabled_ && mode_ != Mode::Off;
  timer_->setInterval(static_cast<int>(std::max<std::int64_t>(1, period_)));
  timer_->setSingleShot(mode_ == Mode::Single);
  if (run && !timer_->isActive()) timer_->start();
  if (!run) timer_->stop();
}

// ---------------------------------------------------------------------------------------------
// Window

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
    keepFootOnScreen();
  }
  if (auto* f = views_->frame.data()) {
    if (wantMaximized_)
      f->showMaximized();
    else
      f->show();
  }
  keepFootOnScreen();  // where the toolkit frames the window itself, its frame is known now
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

// A floating window's foot stays within the screen's free area, above a desktop panel: it is
// shortened as it opens, and again once framed by the title bar's height, which the size it asks
// for (that of its drawing area) leaves out. From then on the player may make it any size.
void Window::keepFootOnScreen() {
  auto* f = views_->frame.data();
  if (!f || kind_ != Kind::Floating || framed_) return;
  const QRect frame = f->frameGeometry();
  framed_ = f->isVisible() && frame != f->geometry();
  const QScreen* screen = f->screen();
  if (!screen) return;
  const int over = frame.bottom() - screen->availableGeometry().bottom();
  if (over <= 0) return;
  height_ = std::max<std::int64_t>(f->surface_->minimumHeight(), height_ - over);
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

// Menus ---------------------------------------------------------------------------------------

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
