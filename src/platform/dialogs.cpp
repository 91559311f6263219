#include "platform/dialogs.h"

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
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
    const QSize text = label->size();
    const int rest = height() - text.height();
    auto* area = new QScrollArea(this);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setWidgetResizable(true);
    // The scroll bar, a little apart from the text's longest lines.
    const int bar =
        area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area->verticalScrollBar()) +
        std::max(grid->horizontalSpacing(), 0);
    delete grid->replaceWidget(label, area);
    // The text keeps the width it was laid out at, its long lines wrapped as they were.
    label->setMinimumWidth(text.width());
    area->setWidget(label);
    area->setFixedSize(text.width() + bar, std::max(room - rest, 0));
    setFixedSize(width() + bar, room);
    area->show();
    grid->setGeometry(rect());
    scrolled_ = true;
    adjustPosition(parentWidget());
    setAttribute(Qt::WA_Moved, false);
  }
  bool scrolled_ = false;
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
