// The error report on the screen that the test program runs on: whatever the depth of the
// stack, the box and its one button lie inside the screen's free area, the box shows the whole
// report, and its last line can be brought into view.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <functional>
#include <string>
#include <vector>

#include "app/app.h"
#include "platform/array.h"
#include "platform/errors.h"
#include "support/player.h"

namespace report_box_test {
// Each call keeps its frame: the write after the inner call forbids a jump in its place.
[[gnu::noinline]] void Recurse(int depth) {
  volatile int calls = depth;
  if (depth > 0)
    Recurse(depth - 1);
  else
    platform::Ints(3)[3] = 1;  // one past the end
  calls = calls + 1;
}
}  // namespace report_box_test

namespace {

/// What the player sees of the box while it is open.
struct Seen {
  QRect area;      // the screen's free area
  QRect box;       // the box with its frame
  QRect lastLine;  // the report's last line, once the text has been scrolled to its end
  QRect shown;     // the part of the text in view then
  QRect bar;       // the scroll bar of a text that scrolls
  std::vector<QRect> buttons;
  std::string text;
  bool whole = false;  // the text's height and width are those it needs
};

Seen Look(QMessageBox* box) {
  Seen s;
  s.area = box->screen()->availableGeometry();
  s.box = box->frameGeometry();
  for (const QAbstractButton* b : box->buttons())
    s.buttons.emplace_back(b->mapToGlobal(QPoint(0, 0)), b->size());
  s.text = box->text().toStdString();
  const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
  if (!label) return s;
  s.whole = (label->wordWrap() ? label->heightForWidth(label->width())
                               : label->sizeHint().height()) <= label->height() &&
            (label->wordWrap() || label->sizeHint().width() <= label->width());
  QWidget* view = label->parentWidget();
  if (auto* area = qobject_cast<QScrollArea*>(view->parentWidget()); area && area->widget()) {
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    const QScrollBar* bar = area->verticalScrollBar();
    s.bar = QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size());
    s.shown = QRect(view->mapToGlobal(QPoint(0, 0)), view->size());
  } else {
    s.shown = QRect(label->mapToGlobal(QPoint(0, 0)), label->size());
  }
  const QRect text = label->contentsRect();
  const int line = label->fontMetrics().lineSpacing();
  s.lastLine = QRect(label->mapToGlobal(QPoint(text.left(), text.bottom() + 1 - line)),
                     QSize(text.width(), line));
  return s;
}

}  // namespace

TEST(ReportBox, TheWholeReportAndItsButtonStayWithinTheScreen) {
  player::Player p;
  std::vector<Seen> seen;
  p.onDialog = [&](const player::Dialog&) {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
      seen.push_back(Look(box));
  };
  const std::string wide(180, 'w');
  const struct {
    const char* what;
    std::function<void()> raise;
  } cases[] = {
      {"a deep recursion", [] { report_box_test::Recurse(400); }},
      {"a stack of a thousand long lines",
       [&] {
         platform::OutOfBoundsException e;
         e.Stack.assign(1000, "Routine::" + wide + "(long)");
         App().Event_UnhandledException(e);
       }},
      {"a short stack",
       [] {
         platform::OutOfBoundsException e;
         e.Stack = {"a", "b"};
         App().Event_UnhandledException(e);
       }},
  };
  for (const auto& c : cases) {
    seen.clear();
    platform::Guard(c.raise);
    ASSERT_EQ(seen.size(), 1u) << c.what;
    const Seen& s = seen[0];
    EXPECT_EQ(s.text, App().Log) << c.what;
    EXPECT_TRUE(s.area.contains(s.box)) << c.what;
    ASSERT_EQ(s.buttons.size(), 1u) << c.what;
    EXPECT_TRUE(s.box.contains(s.buttons[0]) && s.area.contains(s.buttons[0])) << c.what;
    EXPECT_TRUE(s.whole) << c.what;
    EXPECT_TRUE(s.box.contains(s.shown) && s.shown.contains(s.lastLine)) << c.what;
    EXPECT_TRUE(s.bar.isNull() || s.box.contains(s.bar)) << c.what << ": the scroll bar is cut";
  }
}
