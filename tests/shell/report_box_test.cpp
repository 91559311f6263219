// The error report on the screen that the test program runs on: whatever the depth of the stack
// and the length of its lines, the box and its one button lie inside the screen's free area, the
// box shows the whole report, and every character of it can be scrolled into view; a short report
// stands in a small box that needs no scrolling.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "app/app.h"
#include "platform/array.h"
#include "platform/dialogs.h"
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
  QRect area;  // the screen's free area
  QRect box;   // the box with its frame
  std::vector<QRect> buttons;
  std::string text;
  bool found = false;       // the report stands in a text view
  bool longestEnd = false;  // scrolled to the right end, the longest line's end is in view
  bool lastLine = false;    // scrolled to the bottom, the last line is in view
  bool scrolls = false;     // the text cannot be seen whole without scrolling
  bool barsShown = true;    // a text that scrolls shows the scroll bar, inside the box
};

/// Whether the character boundary at `position` of the view's text, with the line it is on,
/// lies wholly inside the view's visible part.
bool InView(const QPlainTextEdit& view, int position) {
  QTextCursor c(view.document());
  c.setPosition(position);
  return view.viewport()->rect().contains(view.cursorRect(c));
}

Seen Look(QDialog* box) {
  Seen s;
  s.area = box->screen()->availableGeometry();
  s.box = box->frameGeometry();
  for (const QAbstractButton* b : box->findChildren<QAbstractButton*>())
    s.buttons.emplace_back(b->mapToGlobal(QPoint(0, 0)), b->size());
  auto* view = box->findChild<QPlainTextEdit*>();
  if (!view) return s;
  s.found = true;
  s.text = view->toPlainText().toStdString();
  QScrollBar* across = view->horizontalScrollBar();
  QScrollBar* down = view->verticalScrollBar();
  s.scrolls = across->maximum() > 0 || down->maximum() > 0;
  for (const QScrollBar* bar : {across, down})
    if (bar->maximum() > 0)
      s.barsShown = s.barsShown && bar->isVisible() &&
                    s.box.contains(QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size()));
  // The line whose end lies farthest to the right, and the start of the last line.
  int widest = 0, widestLine = 0, last = 0;
  int right = -1;
  for (QTextBlock b = view->document()->begin(); b.isValid(); b = b.next()) {
    QTextCursor c(b);
    c.movePosition(QTextCursor::EndOfBlock);
    const int x = view->cursorRect(c).x() + across->value();
    if (x > right) {
      right = x;
      widest = c.position();
      widestLine = b.blockNumber();  // the first line in view when scrolled to it
    }
    last = b.position();
  }
  across->setValue(across->maximum());
  down->setValue(widestLine);
  s.longestEnd = InView(*view, widest);
  across->setValue(0);
  down->setValue(down->maximum());
  s.lastLine = InView(*view, last);
  return s;
}

std::string Repeat(const std::string& part, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += part;
  return out;
}

}  // namespace

TEST(ReportBox, EveryCharacterCanBeScrolledIntoViewAndTheBoxStaysWithinTheScreen) {
  player::Player p;
  std::vector<Seen> seen;
  p.onDialog = [&](const player::Dialog& d) {
    if (d.text.starts_with("**** Debug message ****"))
      if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
        seen.push_back(Look(box));
  };
  // A routine name with no blank, wider than any screen, and one whose blanks let it wrap.
  const std::string unbreakable = "Routine::" + std::string(500, 'w') + "(long)";
  const std::string templated =
      "f<" +
      Repeat("std::basic_string<char, std::char_traits<char>, std::allocator<char> >, ", 40) +
      "int>()";
  // A short report stands in a small box that shows it whole; one wider or taller than any
  // screen scrolls; a deep stack may need to scroll or not, depending on the screen.
  enum class Fits { Small, Scrolls, Either };
  const struct {
    const char* what;
    std::function<void()> raise;
    Fits fits;
  } cases[] = {
      {"a deep recursion", [] { report_box_test::Recurse(400); }, Fits::Either},
      {"lines too long to wrap, raised while a message box is open",
       [&] {
         QTimer::singleShot(0, [&] {
           platform::Guard([&] {
             platform::OutOfBoundsException e;
             e.Stack.insert(e.Stack.begin(), {unbreakable, templated});
             throw e;
           });
         });
         platform::MsgBox("Un message");
       },
       Fits::Scrolls},
      {"a stack of a thousand long lines",
       [&] {
         platform::OutOfBoundsException e;
         e.Stack.assign(1000, unbreakable);
         App().Event_UnhandledException(e);
       },
       Fits::Scrolls},
      {"a short stack",
       [] {
         platform::OutOfBoundsException e;
         e.Stack = {"a", "b"};
         App().Event_UnhandledException(e);
       },
       Fits::Small},
  };
  for (const auto& c : cases) {
    seen.clear();
    platform::Guard(c.raise);
    ASSERT_EQ(seen.size(), 1u) << c.what;
    const Seen& s = seen[0];
    ASSERT_TRUE(s.found) << c.what << ": the report is not in a text view";
    EXPECT_EQ(s.text, App().Log) << c.what;
    EXPECT_TRUE(s.area.contains(s.box)) << c.what;
    ASSERT_EQ(s.buttons.size(), 1u) << c.what;
    EXPECT_TRUE(s.box.contains(s.buttons[0]) && s.area.contains(s.buttons[0])) << c.what;
    EXPECT_TRUE(s.longestEnd) << c.what << ": the end of the longest line cannot be reached";
    EXPECT_TRUE(s.lastLine) << c.what << ": the last line cannot be reached";
    EXPECT_TRUE(s.barsShown) << c.what << ": a scroll bar is hidden or cut";
    if (c.fits == Fits::Small) {
      EXPECT_FALSE(s.scrolls) << c.what;
      EXPECT_LT(s.box.width(), s.area.width() / 2) << c.what;
      EXPECT_LT(s.box.height(), s.area.height() / 2) << c.what;
    }
    if (c.fits == Fits::Scrolls) {
      EXPECT_TRUE(s.scrolls) << c.what;
    }
  }
}
