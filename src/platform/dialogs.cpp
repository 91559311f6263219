#include "platform/dialogs.h"

#include <algorithm>
#include <cmath>

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QVBoxLayout>
#include <QWindow>

#include "platform/desktop.h"

namespace platform {

namespace {
QString Q(const std::string& s) {
  return QString::fromStdString(s);
}
/// A message box stands in front of every window of the program, floating ones included.
void InFront(QDialog& box) {
  box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

/// The frame that the window manager puts round the program's windows, as far as it is known
/// before a new window is framed: the widest that one of the open windows has.
QMargins KnownFrame() {
  QMargins frame;
  for (const QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowHandle()) {
      const QMargins m = w->windowHandle()->frameMargins();
      frame = QMargins(std::max(frame.left(), m.left()), std::max(frame.top(), m.top()),
                       std::max(frame.right(), m.right()), std::max(frame.bottom(), m.bottom()));
    }
  return frame;
}

/// A long text in a read-only view that scrolls both ways, lines unwrapped, with one button.
/// The box takes the size its text needs, up to the screen's free area, and once the window
/// manager has framed it the whole box, title bar included, stands inside that area.
class ReportDialog : public QDialog {
 public:
  ReportDialog(const QString& text, QWidget* parent) : QDialog(parent) {
    setWindowTitle("Torvex");
    setObjectName("TorvexReportBox");
    view_ = new QPlainTextEdit(this);
    view_->setReadOnly(true);
    view_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    view_->setLineWrapMode(QPlainTextEdit::NoWrap);
    view_->setPlainText(text);
    buttons_ = new QDialogButtonBox(this);
    QPushButton* ok = buttons_->addButton("OK", QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout_ = new QVBoxLayout(this);
    layout_->setSizeConstraint(QLayout::SetFixedSize);
    layout_->addWidget(view_);
    layout_->addWidget(buttons_);
    ok->setFocus();
    ensurePolished();
    view_->ensurePolished();
    whole_ = WholeText();
    const QScreen* on = parent ? parent->screen() : QGuiApplication::primaryScreen();
    Fit(desktop::FreeArea(on), KnownFrame());
    // The frame is known only once the window manager has put the box up.
    new desktop::FramePlacer(this, [this](const QMargins& frame) { return FramedInside(frame); });
  }

 private:
  /// Sizes the view to its text, within what the free area leaves once the frame, the margins
  /// and the button are counted; a scroll bar takes its room only where the text needs it.
  void Fit(const QRect& free, const QMargins& frame) {
    const QMargins m = layout_->contentsMargins();
    const QSize room(free.width() - frame.left() - frame.right() - m.left() - m.right(),
                     free.height() - frame.top() - frame.bottom() - m.top() - m.bottom() -
                         layout_->spacing() - buttons_->sizeHint().height());
    const int edge = 2 * view_->frameWidth();
    const QSize text = whole_ + QSize(edge, edge);
    const int barWidth = view_->verticalScrollBar()->sizeHint().width();
    const int barHeight = view_->horizontalScrollBar()->sizeHint().height();
    bool down = text.height() > room.height();
    const bool across = text.width() + (down ? barWidth : 0) > room.width();
    if (across) down = text.height() + barHeight > room.height();
    // The view shows a scroll bar where it has been reckoned to need one, and only there.
    view_->setVerticalScrollBarPolicy(down ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    view_->setHorizontalScrollBarPolicy(across ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    view_->setFixedSize(
        std::max(std::min(room.width(), text.width() + (down ? barWidth : 0)), 0),
        std::max(std::min(room.height(), text.height() + (across ? barHeight : 0)), 0));
    layout_->activate();
  }
  /// The size of the view's visible part that shows the whole text without scrolling, from the
  /// view's own layout of its lines: as wide as the longest line with the margins, and as high as
  /// all lines with a margin to spare below the last.
  QSize WholeText() const {
    auto* lines = view_->document()->documentLayout();
    qreal height = 0;
    for (QTextBlock b = view_->document()->begin(); b.isValid(); b = b.next())
      height += lines->blockBoundingRect(b).height();  // lays the line out
    const qreal margin = view_->document()->documentMargin();
    return {static_cast<int>(std::ceil(lines->documentSize().width())),
            static_cast<int>(std::ceil(height + 2 * margin))};
  }
  /// Where the whole box, title bar included, stands once framed: sized anew for the frame, and
  /// moved from where it stands by as little as brings it inside the free area.
  QRect FramedInside(const QMargins& frame) {
    const QRect free = desktop::FreeArea(screen());
    Fit(free, frame);
    const auto drawn = desktop::DrawnFrame(this);
    const QRect f(drawn ? drawn->topLeft() : frameGeometry().topLeft(), size().grownBy(frame));
    int dx = 0, dy = 0;
    if (f.left() < free.left())
      dx = free.left() - f.left();
    else if (f.right() > free.right())
      dx = std::max(free.right() - f.right(), free.left() - f.left());
    if (f.top() < free.top())
      dy = free.top() - f.top();
    else if (f.bottom() > free.bottom())
      dy = std::max(free.bottom() - f.bottom(), free.top() - f.top());
    return f.translated(dx, dy);
  }
  QPlainTextEdit* view_ = nullptr;
  QDialogButtonBox* buttons_ = nullptr;
  QVBoxLayout* layout_ = nullptr;
  QSize whole_;
};
}  // namespace

void MsgBox(const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, "Torvex", Q(text), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.setObjectName("TorvexMsgBox");
  InFront(box);
  box.exec();
}

void ReportBox(const std::string& text) {
  ReportDialog box(Q(text), QApplication::activeWindow());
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
