#include "platform/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

namespace {
QString Q(const std::string& s) {
  return QString::fromStdString(s);
}
/// A message box stands in front of every window of the program, floating ones included.
void InFront(QMessageBox& box) {
  box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
}
}  // namespace

void MsgBox(const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, "Torvex", Q(text), QMessageBox::Ok,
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
