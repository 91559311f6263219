#include "support/player.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "app/main_menu.h"
#include "app/main_window.h"
#include "host/work_bar.h"
#include "install.h"
#include "menus/menus.h"
#include "platform/errors.h"
#include "platform/system.h"

namespace player {

namespace {

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

std::string Plain(const QString& s) {
  QString t = s;
  t.remove('&');
  return t.toStdString();
}

/// Puts the shared menu bars back as a new program finds them.
void ResetMenus() {
  auto main = MainMenu::instance();
  for (std::int64_t i = main->count() - 1; i >= 0; --i)
    if (main->item(i)->Name() != "AproposMenu") main->remove(i);
  auto work = WorkBar::instance();
  for (std::int64_t i = work->count() - 1; i >= 0; --i) {
    const auto& n = work->item(i)->Name();
    if (n != "Jeu" && n != "HelpMenu") work->remove(i);
  }
  Menus::etat() = Menus::Etat{};
}

void CloseEverything() {
  for (int round = 0; round < 3; ++round) {
    for (auto& w : platform::Window::OpenWindows()) w->Close();
    QApplication::processEvents();
  }
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

/// Answers the modal dialogs as they appear, and records them.
struct Player::Watcher : QObject {
  std::function<void(const Dialog&)>* onDialog = nullptr;
  std::vector<Dialog> seen;
  std::deque<std::string> answers;

  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show) {
      if (auto* box = qobject_cast<QMessageBox*>(o)) {
        QPointer<QMessageBox> p(box);
        QTimer::singleShot(0, this, [this, p] {
          if (p) answerBox(p);
        });
      } else if (auto* dialog = qobject_cast<QDialog*>(o)) {
        QPointer<QDialog> p(dialog);
        QTimer::singleShot(0, this, [this, p] {
          if (p) answerTextBox(p);
        });
      }
    }
    return false;
  }

  void answerBox(QMessageBox* box) {
    std::string text = box->text().toStdString();
    if (!box->informativeText().isEmpty()) text += "\n" + box->informativeText().toStdString();
    answer(box, text, box->buttons(), box->defaultButton());
  }
  /// A box of the program's own: its text in a read-only view and its buttons.
  void answerTextBox(QDialog* box) {
    const auto* view = box->findChild<QPlainTextEdit*>();
    QList<QAbstractButton*> buttons;
    QAbstractButton* preferred = nullptr;
    for (QPushButton* b : box->findChildren<QPushButton*>()) {
      buttons.push_back(b);
      if (b->isDefault()) preferred = b;
    }
    answer(box, view ? view->toPlainText().toStdString() : "", buttons, preferred);
  }
  void answer(QDialog* box, const std::string& text, const QList<QAbstractButton*>& buttons,
              QAbstractButton* chosen) {
    Dialog d;
    d.text = text;
    for (QAbstractButton* b : buttons) d.buttons.push_back(Plain(b->text()));
    if (!answers.empty()) {
      const std::string want = answers.front();
      answers.pop_front();
      for (QAbstractButton* b : buttons)
        if (Plain(b->text()) == want) chosen = b;
    }
    if (!chosen && !buttons.isEmpty()) chosen = buttons.first();
    if (chosen) d.answered = Plain(chosen->text());
    if (onDialog && *onDialog) (*onDialog)(d);
    seen.push_back(d);
    if (chosen)
      chosen->click();
    else
      box->reject();
  }
};

Player::Player(std::uint64_t seed, const std::string& screenAnswer)
    : watcher_(std::make_unique<Watcher>()) {
  watcher_->onDialog = &onDialog;
  CloseEverything();
  ResetMenus();
  QApplication::setQuitOnLastWindowClosed(false);
  qApp->installEventFilter(watcher_.get());
  app& a = CreateApp();
  platform::SetUnhandledHandler(
      [](const platform::RuntimeException& e) { App().Event_UnhandledException(e); });
  platform::SetDocumentOpener([this](const std::string& path) {
    opened.push_back(path);
    return !openFails;
  });
  a.MenuBar = MainMenu::instance();
  Torvex::Installer();
  watcher_->answers.push_back(screenAnswer);
  platform::Guard([&] { a.Event_Open(); });
  if (platform::ScreenCount() < 2) watcher_->answers.clear();
  a.r.setSeed(seed);
  platform::Guard([] { MainWindow::instance(); });
  settle();
}

Player::~Player() {
  CloseEverything();
  qApp->removeEventFilter(watcher_.get());
  platform::SetDocumentOpener(nullptr);
}

void Player::settle() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

platform::Window* Player::target(platform::Window* in) {
  if (in) return in;
  if (auto w = App().wnd; w && w->isOpen()) return w.get();
  if (auto m = MainWindow::existing()) return m.get();
  return nullptr;
}

QWidget* Player::menuBarWidget(platform::Window* w) {
  if (!w || !w->widget()) return nullptr;
  return w->widget()->findChild<QMenuBar*>();
}

namespace {
QAction* FindAction(const QList<QAction*>& actions, const std::string& text) {
  for (QAction* a : actions)
    if (Plain(a->text()) == text && a->isVisible()) return a;
  return nullptr;
}
}  // namespace

bool Player::pick(std::initializer_list<std::string> path, platform::Window* in) {
  auto* bar = qobject_cast<QMenuBar*>(menuBarWidget(target(in)));
  if (!bar || path.size() < 2) return false;
  auto it = path.begin();
  QAction* top = FindAction(bar->actions(), *it);
  if (!top || !top->menu() || !top->isEnabled()) return false;
  QMenu* menu = top->menu();
  menu->popup(bar->mapToGlobal(bar->actionGeometry(top).bottomLeft()));
  QApplication::processEvents();
  ++it;
  QAction* item = FindAction(menu->actions(), *it);
  if (!item || !item->isEnabled()) {
    menu->hide();
    return false;
  }
  const QRect r = menu->actionGeometry(item);
  QPointer<QMenu> guard(menu);
  if (r.isValid() && menu->isVisible())
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, r.center());
  else
    item->trigger();
  if (guard) guard->hide();
  settle();
  return true;
}

bool Player::enabled(std::initializer_list<std::string> path, platform::Window* in) {
  auto* bar = qobject_cast<QMenuBar*>(menuBarWidget(target(in)));
  if (!bar || path.size() < 2) return false;
  auto it = path.begin();
  QAction* top = FindAction(bar->actions(), *it);
  if (!top || !top->menu()) return false;
  QMenu* menu = top->menu();
  menu->popup(bar->mapToGlobal(bar->actionGeometry(top).bottomLeft()));
  QApplication::processEvents();
  ++it;
  QAction* item = FindAction(menu->actions(), *it);
  const bool on = item && item->isEnabled() && top->isEnabled();
  menu->hide();
  return on;
}

bool Player::checked(std::initializer_list<std::string> path, platform::Window* in) {
  auto* bar = qobject_cast<QMenuBar*>(menuBarWidget(target(in)));
  if (!bar || path.size() < 2) return false;
  auto it = path.begin();
  QAction* top = FindAction(bar->actions(), *it);
  if (!top || !top->menu()) return false;
  ++it;
  QAction* item = FindAction(top->menu()->actions(), *it);
  return item && item->isChecked();
}

std::vector<std::string> Player::menuBar(platform::Window* in) {
  std::vector<std::string> out;
  if (auto* bar = qobject_cast<QMenuBar*>(menuBarWidget(target(in))))
    for (QAction* a : bar->actions())
      if (a->isVisible()) out.push_back(Plain(a->text()));
  return out;
}

std::vector<std::string> Player::menu(const std::string& title, platform::Window* in) {
  std::vector<std::string> out;
  if (auto* bar = qobject_cast<QMenuBar*>(menuBarWidget(target(in))))
    if (QAction* top = FindAction(bar->actions(), title); top && top->menu())
      for (QAction* a : top->menu()->actions()) out.push_back(Plain(a->text()));
  return out;
}

namespace {
void SendMouse(QWidget* w, QEvent::Type type, std::int64_t x, std::int64_t y,
               Qt::MouseButton button, Qt::MouseButtons buttons) {
  if (!w) return;
  const QPointF local(static_cast<double>(x) + 0.5, static_cast<double>(y) + 0.5);
  QMouseEvent e(type, local, w->mapToGlobal(local), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}
QWidget* Surface(platform::Window* w) {
  return w ? w->surface() : nullptr;
}
}  // namespace

void Player::press(std::int64_t x, std::int64_t y, platform::Window* in) {
  SendMouse(Surface(target(in)), QEvent::MouseButtonPress, x, y, Qt::LeftButton, Qt::LeftButton);
  settle();
}
void Player::drag(std::int64_t x, std::int64_t y, platform::Window* in) {
  SendMouse(Surface(target(in)), QEvent::MouseMove, x, y, Qt::NoButton, Qt::LeftButton);
  settle();
}
void Player::release(std::int64_t x, std::int64_t y, platform::Window* in) {
  SendMouse(Surface(target(in)), QEvent::MouseButtonRelease, x, y, Qt::LeftButton, Qt::NoButton);
  settle();
}
void Player::click(std::int64_t x, std::int64_t y, platform::Window* in) {
  press(x, y, in);
  release(x, y, in);
}
void Player::doubleClick(std::int64_t x, std::int64_t y, platform::Window* in) {
  press(x, y, in);
  release(x, y, in);
  SendMouse(Surface(target(in)), QEvent::MouseButtonDblClick, x, y, Qt::LeftButton, Qt::LeftButton);
  release(x, y, in);
}
void Player::dragFromTo(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
  press(x0, y0);
  for (int i = 1; i <= 4; ++i) drag(x0 + (x1 - x0) * i / 4, y0 + (y1 - y0) * i / 4);
  release(x1, y1);
}
void Player::rightClick(std::int64_t x, std::int64_t y) {
  auto* s = Surface(target(nullptr));
  SendMouse(s, QEvent::MouseButtonPress, x, y, Qt::RightButton, Qt::RightButton);
  SendMouse(s, QEvent::MouseButtonRelease, x, y, Qt::RightButton, Qt::NoButton);
  settle();
}

namespace {
QLineEdit* Field(std::int64_t k) {
  auto w = App().wnd;
  if (!w || !w->isOpen()) return nullptr;
  return qobject_cast<QLineEdit*>(w->EditF(k).widget());
}
}  // namespace

namespace {
/// One key press a character, as a keyboard gives it (accented letters included).
void Keys(QWidget* w, const std::string& text) {
  for (const QChar c : Q(text)) {
    if (!w) return;
    const int key = c.unicode() < 128 ? QKeySequence(QString(c))[0].key() : Qt::Key_unknown;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
  }
}
QWidget* FocusOfGame() {
  auto w = App().wnd;
  return w && w->isOpen() && w->widget() ? w->widget()->focusWidget() : nullptr;
}
}  // namespace

void Player::type(std::int64_t field, const std::string& text) {
  if (QLineEdit* e = Field(field); e && e->isVisible()) {
    e->setFocus();
    Keys(e, text);
  }
  settle();
}
void Player::clickField(std::int64_t field) {
  if (QLineEdit* e = Field(field); e && e->isVisible()) QTest::mouseClick(e, Qt::LeftButton);
  settle();
}
void Player::pressTab() {
  if (QWidget* f = FocusOfGame())
    QTest::keyClick(f, Qt::Key_Tab);
  else if (auto w = App().wnd; w && w->isOpen())
    QTest::keyClick(w->widget(), Qt::Key_Tab);
  settle();
}
void Player::typeInFocus(const std::string& text) {
  Keys(FocusOfGame(), text);
  settle();
}
platform::Control* Player::focused() const {
  QWidget* f = FocusOfGame();
  if (!f) return nullptr;
  for (platform::Control* c : App().wnd->controls())
    if (c->widget() == f) return c;
  return nullptr;
}
void Player::clearField(std::int64_t field) {
  if (QLineEdit* e = Field(field); e && e->isVisible()) {
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
  }
  settle();
}
void Player::pressReturn(std::int64_t field) {
  if (QLineEdit* e = Field(field); e && e->isVisible()) QTest::keyClick(e, Qt::Key_Return);
  settle();
}
void Player::pressEnter(std::int64_t field) {
  if (QLineEdit* e = Field(field); e && e->isVisible())
    QTest::keyClick(e, Qt::Key_Enter, Qt::KeypadModifier);
  settle();
}
void Player::paste(std::int64_t field, const std::string& text) {
  if (QLineEdit* e = Field(field); e && e->isVisible() && !e->isReadOnly()) {
    e->setFocus();
    e->selectAll();
    e->insert(Q(text));
  }
  settle();
}
void Player::hover(std::int64_t field) {
  if (QLineEdit* e = Field(field); e && e->isVisible()) {
    QEnterEvent enter(QPointF(2, 2), e->mapToGlobal(QPointF(2, 2)), e->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(e, &enter);
  }
  settle();
}

void Player::answerButton(std::int64_t k) {
  auto w = App().wnd;
  if (!w || !w->isOpen()) return;
  if (auto* b = qobject_cast<QPushButton*>(w->RepBut(k).widget()); b && b->isVisible())
    QTest::mouseClick(b, Qt::LeftButton);
  settle();
}

void Player::pushButton(int which) {
  auto w = App().wnd;
  if (!w || !w->isOpen()) return;
  auto& pb = which == 1 ? w->PushButton1() : w->PushButton2();
  if (auto* b = qobject_cast<QPushButton*>(pb.widget()); b && b->isVisible())
    QTest::mouseClick(b, Qt::LeftButton);
  settle();
}

void Player::tick(int count) {
  auto w = App().wnd;
  for (int i = 0; i < count && w && w->isOpen(); ++i)
    if (w->Timer1().Enabled()) w->Timer1().fire();
  settle();
}

void Player::answer(const std::string& button) {
  watcher_->answers.push_back(button);
}

std::vector<Dialog> Player::takeDialogs() {
  std::vector<Dialog> out;
  out.swap(watcher_->seen);
  return out;
}

const std::vector<Dialog>& Player::dialogs() const {
  return watcher_->seen;
}

std::string Player::dialogTexts() {
  std::string s;
  for (const auto& d : takeDialogs()) s += (s.empty() ? "" : "|") + d.text;
  return s;
}

void Player::closeBox(platform::Window& w) {
  if (auto* f = w.widget()) f->close();
  settle();
}

bool Player::screenshot(platform::Window& w, const std::string& path) {
  QWidget* f = w.widget();
  if (!f) return false;
  QDir().mkpath(QFileInfo(Q(path)).absolutePath());
  return f->grab().save(Q(path));
}

std::uint32_t Player::pixel(platform::Window& w, int x, int y) {
  QWidget* s = w.surface();
  if (!s) return 0;
  const QImage img = s->grab().toImage();
  const double dpr = img.devicePixelRatio();
  return img.pixel(static_cast<int>(x * dpr), static_cast<int>(y * dpr)) & 0xFFFFFF;
}

std::vector<std::uint32_t> Player::pixels(platform::Window& w,
                                          const std::vector<std::pair<int, int>>& points) {
  std::vector<std::uint32_t> out;
  QWidget* s = w.surface();
  if (!s) return out;
  const QImage img = s->grab().toImage();
  const double dpr = img.devicePixelRatio();
  for (const auto& [x, y] : points)
    out.push_back(img.pixel(static_cast<int>(x * dpr), static_cast<int>(y * dpr)) & 0xFFFFFF);
  return out;
}

}  // namespace player
