#include "platform/window_widgets.h"

#include <QCloseEvent>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace platform {

Surface::Surface(Window* owner, QWidget* parent) : QWidget(parent), owner_(owner) {
  setObjectName("surface");
  setMouseTracking(false);
  setFocusPolicy(Qt::ClickFocus);
}

void Surface::paintEvent(QPaintEvent*) {
  if (!owner_) return;
  QPainter p(this);
  owner_->paint(p);
}
void Surface::mousePressEvent(QMouseEvent* e) {
  if (owner_ && e->button() == Qt::LeftButton)
    owner_->mousePress(e->position().x(), e->position().y());
}
void Surface::mouseDoubleClickEvent(QMouseEvent* e) {
  mousePressEvent(e);
}
void Surface::mouseMoveEvent(QMouseEvent* e) {
  if (owner_ && (e->buttons() & Qt::LeftButton))
    owner_->mouseMove(e->position().x(), e->position().y());
}
void Surface::mouseReleaseEvent(QMouseEvent* e) {
  if (owner_ && e->button() == Qt::LeftButton)
    owner_->mouseRelease(e->position().x(), e->position().y());
}
void Surface::resizeEvent(QResizeEvent*) {
  if (owner_) owner_->surfaceResized(width(), height());
}

WindowWidget::WindowWidget(Window* owner) : owner_(owner) {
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

void WindowWidget::detach() {
  owner_ = nullptr;
  surface_->owner_ = nullptr;
}
bool WindowWidget::floating() const {
  return owner_ && owner_->isOpen() && owner_->kind_ == Window::Kind::Floating;
}

void WindowWidget::closeEvent(QCloseEvent* e) {
  if (owner_ && owner_->isOpen()) {
    closingFromSystem_ = true;
    owner_->closeRequested();
  }
  e->accept();
}
void WindowWidget::changeEvent(QEvent* e) {
  if (e->type() == QEvent::WindowStateChange && owner_) owner_->stateChanged(isMaximized());
  QWidget::changeEvent(e);
}

}  // namespace platform
