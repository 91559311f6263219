#include "platform/dialogs.h"

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QMoveEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QWindow>

namespace platform {

namespace {
QString Q(const std::string& s) {
  return QString::fromStdString(s);
}
/// A message box stands in front of every window of the program, floating ones included.
void InFront(QMessageBox& box) {
  box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

/// A message box that stays within the screen: where its whole text would make it taller than
/// the screen's free area, the text scrolls in the box, which then takes that area's height
/// with its button in view.
class ScreenMessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* e) override {
    QMessageBox::showEvent(e);
    if (!e->spontaneous()) FitScreen();
  }
  // The frame is known only once the window manager has put the box up: a box that scrolls is
  // then brought wholly inside the free area, title bar included.
  void moveEvent(QMoveEvent* e) override {
    QMessageBox::moveEvent(e);
    if (scrolled_ && !framed_ && frameGeometry() != geometry()) KeepFramedInside();
  }

 private:
  void FitScreen() {
    auto* label = findChild<QLabel*>("qt_msgbox_label");
    auto* grid = qobject_cast<QGridLayout*>(layout());
    if (scrolled_ || !label || !grid || !screen()) return;
    // The window manager frames the box as it frames the program's other windows; it may not
    // have framed the box itself yet.
    int frame = 0;
    for (const QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->windowHandle()) {
        const QMargins m = w->windowHandle()->frameMargins();
        frame = std::max(frame, m.top() + m.bottom());
      }
    const int room = screen()->availableGeometry().height() - frame;
    if (height() <= room) return;
    grid->setGeometry(rect());
    auto* area = new QScrollArea(this);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setWidgetResizable(true);
    // The scroll bar, a little apart from the text's longest lines.
    const int bar =
        area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area->verticalScrollBar()) +
        std::max(grid->horizontalSpacing(), 0);
    // Text that needs no wrapping keeps its width, and the box widens by the scroll bar. Text
    // that wraps has made the box as wide as the toolkit lets it be: the box keeps that width
    // and the text gives the scroll bar room, wrapped anew (a line too long to wrap is cut, as
    // it was before).
    const int shown =
        std::min(label->width(), width() - label->x() - grid->contentsMargins().right());
    const bool wraps = label->wordWrap();
    const int textWidth = wraps ? std::max(shown - bar, 0) : shown;
    const int rest = height() - label->height();
    delete grid->replaceWidget(label, area);
    label->setMinimumWidth(textWidth);
    if (wraps) {  // its height follows the width that the area gives it
      QSizePolicy policy = label->sizePolicy();
      policy.setHeightForWidth(true);
      label->setSizePolicy(policy);
    }
    area->setWidget(label);
    area->setFixedSize(textWidth + bar, std::max(room - rest, 0));
    setFixedSize(wraps ? width() : width() + bar, room);
    area->show();
    grid->setGeometry(rect());
    scrolled_ = true;
    adjustPosition(parentWidget());
    setAttribute(Qt::WA_Moved, false);
    area_ = area;
  }
  void KeepFramedInside() {
    framed_ = true;
    const QRect free = screen()->availableGeometry();
    const int over = frameGeometry().height() - free.height();
    if (over > 0 && area_) {
      area_->setFixedHeight(std::max(area_->height() - over, 0));
      setFixedHeight(height() - over);
    }
    const QRect f(
        frameGeometry().topLeft(),
        QSize(frameGeometry().width(), height() + frameGeometry().height() - geometry().height()));
    int dy = 0;
    if (f.top() < free.top())
      dy = free.top() - f.top();
    else if (f.bottom() > free.bottom())
      dy = free.bottom() - f.bottom();
    if (dy != 0) move(pos() + QPoint(0, dy));
  }
  bool scrolled_ = false, framed_ = false;
  QScrollArea* area_ = nullptr;
};
}  // namespace

void MsgBox(const std::string& text) {
  ScreenMessageBox box(QMessageBox::NoIcon, "Torvex", Q(text), QMessageBox::Ok,
                       QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.setObjectName("TorvexMsgBox");
  InFront(box);
  box.exec();
}

MessageDialog::Result MessageDialog::ShowModal() const {
  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle("Torvex");
  box.setTextFormat(Qt::PlainText);
  box.setText(Q(Message));
  box.setObjectName("TorvexMessageDialog");
  InFront(box);
  if (!Explanation.empty()) box.setInformativeText(Q(Explanation));
  switch (icon) {
    case Icon::Note:
      box.setIcon(QMessageBox::Information);
      break;
    case Icon::Caution:
      box.setIcon(QMessageBox::Warning);
      break;
    case Icon::Stop:
      box.setIcon(QMessageBox::Critical);
      break;
    case Icon::Question:
      box.setIcon(QMessageBox::Question);
      break;
    case Icon::None:
      break;
  }
  QPushButton* action = box.addButton(Q(ActionCaption), QMessageBox::AcceptRole);
  box.setDefaultButton(action);
  QPushButton* cancel = nullptr;
  QPushButton* alternate = nullptr;
  if (CancelVisible) cancel = box.addButton(Q(CancelCaption), QMessageBox::RejectRole);
  if (AlternateVisible) alternate = box.addButton(Q(AlternateCaption), QMessageBox::ActionRole);
  box.exec();
  const QAbstractButton* clicked = box.clickedButton();
  if (clicked == action) return Result::Action;
  if (cancel && clicked == cancel) return Result::Cancel;
  if (alternate && clicked == alternate) return Result::Alternate;
  return Result::None;
}

}  // namespace platform
