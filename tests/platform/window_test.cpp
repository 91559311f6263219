#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QProxyStyle>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/graphics.h"
#include "platform/menu.h"
#include "platform/shapes2d.h"
#include "platform/system.h"
#include "platform/window.h"

namespace {

/// A window that records what reaches it.
class Probe : public platform::Window {
 public:
  int paints = 0, presses = 0, drags = 0, releases = 0;
  bool refreshInPaint = false, failInPaint = false;
  std::vector<std::string> keys;
  platform::TextField* field = nullptr;

 protected:
  void Layout() override {
    setWidth(400);
    setHeight(300);
  }
  void CreateControls() override {
    field = &own(std::make_unique<platform::TextField>(*this, "Field", 0));
    field->design(10, 10, 100, 24);
    field->onKeyDown = [this](const std::string& k) {
      keys.push_back(k);
      return false;
    };
  }
  void Event_Paint(platform::Graphics&) override {
    ++paints;
    if (refreshInPaint) Refresh(true);
    if (failInPaint) throw platform::OutOfBoundsException("in paint");
  }
  bool Event_MouseDown(std::int64_t, std::int64_t) override {
    ++presses;
    return true;
  }
  void Event_MouseDrag(std::int64_t, std::int64_t) override { ++drags; }
  void Event_MouseUp(std::int64_t, std::int64_t) override { ++releases; }
};

/// A folder of the test's own under the system's temporary folder, removed with all it holds
/// when the test ends, whatever its outcome.
struct ScratchFolder {
  explicit ScratchFolder(const std::string& name)
      : path(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(getpid()))) {
    std::filesystem::create_directories(path);
  }
  ~ScratchFolder() { std::filesystem::remove_all(path); }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  std::filesystem::path path;
};

void Mouse(QWidget* w, QEvent::Type t, Qt::MouseButton b, Qt::MouseButtons bs) {
  QMouseEvent e(t, QPointF(50, 50), w->mapToGlobal(QPointF(50, 50)), b, bs, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

struct Windows : ::testing::Test {
  std::shared_ptr<Probe> w = platform::Window::Create<Probe>();
  int reports = 0;
  void SetUp() override {
    platform::SetUnhandledHandler([this](const platform::RuntimeException&) { ++reports; });
    QApplication::processEvents();
  }
  void TearDown() override {
    w->Close();
    platform::SetUnhandledHandler(nullptr);
    QApplication::processEvents();
  }
};

}  // namespace

TEST_F(Windows, RefreshNowPaintsBeforeItReturnsAndIsDroppedInsideAPaint) {
  const int before = w->paints;
  w->Refresh(true);
  EXPECT_EQ(w->paints, before + 1);
  w->refreshInPaint = true;
  w->Refresh(true);
  EXPECT_EQ(w->paints, before + 2);  // the nested request was dropped, not run
}

TEST_F(Windows, AnErrorInAPaintIsReportedOnceAfterThePaint) {
  w->failInPaint = true;
  for (int i = 0; i < 4; ++i) w->Refresh(true);
  EXPECT_EQ(reports, 0);  // not from inside the paint
  QApplication::processEvents();
  EXPECT_EQ(reports, 1);
  for (int i = 0; i < 3; ++i) w->Refresh(true);
  QApplication::processEvents();
  EXPECT_EQ(reports, 1);
}

TEST_F(Windows, OnlyTheLeftButtonPlaysAndADoubleClickIsTwoPresses) {
  QWidget* s = w->surface();
  Mouse(s, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton);
  Mouse(s, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton);
  EXPECT_EQ(w->presses, 0);
  Mouse(s, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
  Mouse(s, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton);
  Mouse(s, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
  Mouse(s, QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton);
  Mouse(s, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(w->presses, 2);
  EXPECT_EQ(w->drags, 1);
  EXPECT_EQ(w->releases, 2);
}

TEST_F(Windows, ReturnAndTheKeypadEnterBothGiveCode13) {
  auto* e = qobject_cast<QLineEdit*>(w->field->widget());
  ASSERT_TRUE(e);
  QTest::keyClick(e, Qt::Key_Return);
  QTest::keyClick(e, Qt::Key_Enter, Qt::KeypadModifier);
  QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, "é");
  QApplication::sendEvent(e, &press);
  ASSERT_EQ(w->keys.size(), 3u);
  EXPECT_EQ(w->keys[0], "\r");
  EXPECT_EQ(w->keys[1], "\r");
  EXPECT_EQ(w->keys[2], "é");
  EXPECT_EQ(e->text().toStdString(), "é");
}

TEST_F(Windows, AClosedWindowAndItsControlsStaySafeToUse) {
  w->Close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(w->isOpen());
  w->Refresh(true);
  w->Close();
  w->field->setText("x");
  w->field->setVisible(true);
  EXPECT_EQ(w->field->Text(), "");
  EXPECT_TRUE(platform::Window::OpenWindows().empty());
}

namespace {
/// A window whose opening steps add its menus one by one, as the main window's do.
class MenuProbe : public platform::Window {
 public:
  platform::MenuItemPtr bar = std::make_shared<platform::MenuItem>("");

 protected:
  void Layout() override { setMenuBar(bar); }
  void Event_Open() override {
    for (const char* title : {"Fichier", "Jeux", "Aide"}) {
      auto menu = std::make_shared<platform::MenuItem>(title);
      menu->append(std::make_shared<platform::MenuItem>(std::string(title) + " 1"));
      bar->append(menu);
    }
    bar->item(0)->item(0)->setEnabled(false);
  }
};

std::vector<std::string> Titles(const QList<QAction*>& actions) {
  std::vector<std::string> out;
  for (QAction* a : actions)
    if (a->isVisible()) out.push_back(a->text().toStdString());
  return out;
}
}  // namespace

TEST(Menus, ThoseAddedWhileAWindowOpensAreAllShownAndLaterChangesAtOnce) {
  auto w = platform::Window::Create<MenuProbe>();
  auto* qbar = w->widget()->findChild<QMenuBar*>();
  ASSERT_NE(qbar, nullptr);
  EXPECT_EQ(Titles(qbar->actions()), (std::vector<std::string>{"Fichier", "Jeux", "Aide"}));
  ASSERT_NE(qbar->actions()[0]->menu(), nullptr);
  EXPECT_EQ(Titles(qbar->actions()[2]->menu()->actions()), std::vector<std::string>{"Aide 1"});
  EXPECT_FALSE(qbar->actions()[0]->menu()->actions()[0]->isEnabled());
  EXPECT_TRUE(qbar->actions()[1]->menu()->actions()[0]->isEnabled());
  // Once open, a change shows before the call that made it returns.
  w->bar->append(std::make_shared<platform::MenuItem>("Options"));
  EXPECT_EQ(Titles(qbar->actions()),
            (std::vector<std::string>{"Fichier", "Jeux", "Aide", "Options"}));
  w->bar->item(0)->item(0)->setEnabled(true);
  EXPECT_TRUE(qbar->actions()[0]->menu()->actions()[0]->isEnabled());
  w->Close();
  QApplication::processEvents();
}

namespace {
/// A window of a fixed size, with a menu bar, as the main window is.
class FixedProbe : public MenuProbe {
 protected:
  void Layout() override {
    MenuProbe::Layout();
    setResizable(false);
    setMaximizeButton(false);
    setWidth(320);
    setHeight(200);
  }
};
}  // namespace

TEST(WindowSizes, AFixedSizeWindowIsHeldWholeAtItsSizeAndAResizableOneIsNot) {
  auto w = platform::Window::Create<FixedProbe>();
  QWidget* frame = w->widget();
  QApplication::processEvents();
  // Held at its drawing area and menu bar: what the window manager reads to offer neither
  // resizing nor maximising.
  EXPECT_EQ(frame->minimumSize(), frame->maximumSize());
  EXPECT_EQ(frame->width(), 320);
  EXPECT_EQ(frame->height(), 200 + frame->findChild<QMenuBar*>()->height());
  w->setResizable(true);
  w->setWidth(400);
  QApplication::processEvents();
  EXPECT_EQ(frame->width(), 400);
  EXPECT_GT(frame->maximumWidth(), 4000);
  w->Close();
  QApplication::processEvents();
}

namespace {
/// A floating window that asks for a place and a width of its own, as the figures window does.
class FloatingProbe : public platform::Window {
 public:
  FloatingProbe(std::int64_t left, std::int64_t width) : left_(left), width_(width) {}

 protected:
  void Layout() override {
    setKind(Kind::Floating);
    setWidth(width_);
    setHeight(200);
  }
  void Event_Open() override { setLeft(left_); }

 private:
  std::int64_t left_, width_;
};
}  // namespace

// The move off a panel at the left needs a window manager: the figures window is tested there.
TEST(WindowSizes, AFloatingWindowThatRunsPastTheFreeAreasRightEdgeIsNarrowedWhereItStands) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  const int w = area.width();
  const struct {
    int left, width;
    bool narrowed;
  } cases[] = {
      {10, 400, false},  // inside: it keeps its place and width
      {w - 500, 400, false},
      {300, w, true},  // narrowed to end at the area's right edge
      {10, 3 * w, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "asked for " << c.left << " and " << c.width);
    auto win = platform::Window::Create<FloatingProbe>(area.left() + c.left, c.width);
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    const QRect frame = win->widget()->frameGeometry();
    EXPECT_EQ(frame.left(), area.left() + c.left);
    EXPECT_TRUE(area.contains(frame));
    if (c.narrowed)
      EXPECT_EQ(frame.right(), area.right());
    else
      EXPECT_EQ(win->Width(), c.width);
    win->Close();
    QApplication::processEvents();
  }
}

TEST(Documents, AnOpenerThatFindsNoViewerIsHeardOfAndOneThatOpensIsNot) {
  // The desktop's opener ends with 3 when it finds nothing to open the document with, 0 when
  // the viewer it chose was closed, and 4 when that viewer ended in failure, perhaps long after
  // it showed the document.
  const ScratchFolder scratch("torvex_opener");
  const auto& dir = scratch.path;
  const auto document = dir / "aide.rtf";
  std::ofstream(document) << "{\\rtf1 Aide}";
  // A stand-in for the desktop's opener, first on the search path: it records what it was
  // asked to open, and ends as the file "code" says.
  const auto opener = dir / "xdg-open";
  std::ofstream(opener) << "#!/bin/sh\necho \"$1\" >> \"" << (dir / "asked").string()
                        << "\"\nexit $(cat \"" << (dir / "code").string() << "\")\n";
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  struct RestoredPath {
    QByteArray path = qgetenv("PATH");
    ~RestoredPath() { qputenv("PATH", path); }
  } const restored;
  qputenv("PATH", QByteArray::fromStdString(dir.string()) + ":" + restored.path);

  for (const int code : {3, 0, 4}) {
    std::ofstream(dir / "code") << code;
    std::filesystem::remove(dir / "asked");
    bool failed = false;
    ASSERT_TRUE(platform::OpenDocument(document.string(), [&] { failed = true; }));
    // The opener is not waited for: its end is heard from the event loop.
    EXPECT_TRUE(QTest::qWaitFor([] {
      return QCoreApplication::instance()->findChildren<QProcess*>().isEmpty();
    })) << code;
    EXPECT_EQ(failed, code == 3) << code;
    std::ifstream asked(dir / "asked");
    std::string line;
    std::getline(asked, line);
    EXPECT_EQ(line, document.string());
  }
  EXPECT_FALSE(platform::OpenDocument((dir / "absent.rtf").string(), [] {}));
}

TEST(Dialogs, MessageBoxesAreTitledTorvexWithPlainTextAndFrenchToolkitTexts) {
  std::string title, text;
  Qt::TextFormat format = Qt::AutoText;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_TRUE(box);
    title = box->windowTitle().toStdString();
    text = box->text().toStdString();
    format = box->textFormat();
    box->accept();
  });
  platform::MsgBox("<b>12</b> < 13");
  EXPECT_EQ(title, "Torvex");
  EXPECT_EQ(text, "<b>12</b> < 13");
  EXPECT_EQ(format, Qt::PlainText);
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), "Annuler");
}

TEST(Shapes2D, TheDefaultTextFontFitsTheLongestStatusText) {
  platform::TextShape t;
  t.Text = "Ordi a joué, à votre tour!";
  t.TextSize = 30;
  EXPECT_LE(t.textWidth(), 320.0);
  EXPECT_GT(t.textWidth(), 200.0);
}

TEST(Style, TheMenuBarOverflowArrowsAreTheStylesOwnWhenDrawn) {
  const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
  ASSERT_TRUE(style);
  for (auto which :
       {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
    const QIcon made = style->standardIcon(which);
    const QIcon own = style->baseStyle()->standardIcon(which);
    ASSERT_FALSE(own.availableSizes().isEmpty());
    EXPECT_EQ(made.availableSizes(), own.availableSizes());
    for (int size : {8, 16, 32}) {
      const QImage a = made.pixmap(size).toImage(), b = own.pixmap(size).toImage();
      EXPECT_FALSE(a.isNull());
      EXPECT_EQ(a, b) << "size " << size;
    }
  }
  // Any other icon is the style's own, made at once.
  EXPECT_EQ(style->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32).toImage(),
            style->baseStyle()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32).toImage());
}

TEST(Pictures, ReadAsNamedOrElseByTheirContentNowOrInTheBackground) {
  const ScratchFolder scratch("torvex_pictures");
  const auto& dir = scratch.path;
  const std::string png = std::string(TORVEX_TEST_RESOURCES) + "/GrandDe.png";
  std::filesystem::copy_file(png, dir / "misnamed.jpg",
                             std::filesystem::copy_options::overwrite_existing);
  std::ofstream(dir / "broken.png") << "not a picture";

  const auto named = platform::Picture::Load(png);
  ASSERT_TRUE(named);
  EXPECT_EQ(named->width(), 604);
  EXPECT_EQ(named->height(), 387);
  const auto misnamed = platform::Picture::Load((dir / "misnamed.jpg").string());
  ASSERT_TRUE(misnamed);
  EXPECT_EQ(misnamed->image(), named->image());
  EXPECT_EQ(platform::Picture::Load((dir / "broken.png").string()), nullptr);
  EXPECT_EQ(platform::Picture::Load((dir / "absent.png").string()), nullptr);

  // Read on another thread: the same pixels; a broken file is an empty picture that draws
  // nothing, a missing one is null.
  const auto later = platform::Picture::LoadInBackground(png);
  ASSERT_TRUE(later);
  EXPECT_EQ(later->width(), 604);
  EXPECT_EQ(later->image(), named->image());
  const auto broken = platform::Picture::LoadInBackground((dir / "broken.png").string());
  ASSERT_TRUE(broken);
  EXPECT_EQ(broken->width(), 0);
  EXPECT_EQ(broken->height(), 0);
  QImage canvas(20, 20, QImage::Format_RGB32);
  canvas.fill(Qt::white);
  {
    QPainter painter(&canvas);
    platform::Graphics g(painter, 20, 20);
    g.drawPicture(*broken, 0, 0, 20, 20);
  }
  EXPECT_EQ(canvas.pixel(10, 10), QColor(Qt::white).rgb());
  EXPECT_EQ(platform::Picture::LoadInBackground((dir / "absent.png").string()), nullptr);
}
