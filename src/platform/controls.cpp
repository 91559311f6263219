#include "platform/controls.h"

#include <QEnterEvent>
#include <QFocusEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "platform/errors.h"
#include "platform/window.h"
#include "platform/window_widgets.h"

namespace platform {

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

}  // namespace platform
