// The scripted player that every window test drives the program with: it starts the program,
// picks menu items, clicks, drags, types, and reads and answers the dialogs, all through real
// widgets and real events.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/app.h"
#include "host/work_window.h"
#include "platform/window.h"

class QWidget;
class QObject;

namespace player {

/// A dialog as the player saw it.
struct Dialog {
  std::string text;
  std::vector<std::string> buttons;
  std::string answered;
};

class Player {
 public:
  /// Starts the program afresh: the application object, its Open event (the screen question
  /// is answered with `screenAnswer` when it comes), then the main window. The random
  /// generator is seeded with `seed` so that a test can repeat its puzzles.
  explicit Player(std::uint64_t seed = 1, const std::string& screenAnswer = "0");
  ~Player();
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  /// The game window opened last, and the current game.
  [[nodiscard]] std::shared_ptr<WorkWindow> game() const { return App().wnd; }

  /// Picks the item at the end of the path of menu texts, in the window given (by default the
  /// frontmost: the game window if one is open, else the main window). The menu is opened as
  /// the player would open it. False when the item is missing or disabled.
  bool pick(std::initializer_list<std::string> path, platform::Window* in = nullptr);
  /// The enabled state of an item as the player sees it once its menu has opened.
  bool enabled(std::initializer_list<std::string> path, platform::Window* in = nullptr);
  bool checked(std::initializer_list<std::string> path, platform::Window* in = nullptr);
  /// The texts of the menu bar of the window, from the left.
  std::vector<std::string> menuBar(platform::Window* in = nullptr);
  /// The texts of the items of one menu.
  std::vector<std::string> menu(const std::string& title, platform::Window* in = nullptr);

  /// Mouse on the drawing area of the game window (or the window given).
  void press(std::int64_t x, std::int64_t y, platform::Window* in = nullptr);
  void drag(std::int64_t x, std::int64_t y, platform::Window* in = nullptr);
  void release(std::int64_t x, std::int64_t y, platform::Window* in = nullptr);
  void click(std::int64_t x, std::int64_t y, platform::Window* in = nullptr);
  void doubleClick(std::int64_t x, std::int64_t y, platform::Window* in = nullptr);
  /// Drags from one point to another in a few steps.
  void dragFromTo(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1);
  void rightClick(std::int64_t x, std::int64_t y);

  /// Keyboard in an entry field of the game window.
  void type(std::int64_t field, const std::string& text);
  void clearField(std::int64_t field);
  void pressReturn(std::int64_t field);
  void pressEnter(std::int64_t field);
  /// The keyboard as it goes on after a click in a field or a Tab: a click on the field, the
  /// Tab key, and keys typed (a blank is the space bar) where the game window has the focus.
  void clickField(std::int64_t field);
  void pressTab();
  void typeInFocus(const std::string& text);
  /// The control of the game window that has the keyboard focus, or null.
  [[nodiscard]] platform::Control* focused() const;
  /// Replaces the field's text as a paste would.
  void paste(std::int64_t field, const std::string& text);
  void hover(std::int64_t field);
  /// The answer buttons and the two push buttons of the game window.
  void answerButton(std::int64_t k);
  void pushButton(int which);
  /// One tick of the game window's timer.
  void tick(int count = 1);

  /// The next dialog gets this answer (a button text); without one the default is taken.
  void answer(const std::string& button);
  /// Every dialog seen since the start, or since the last `takeDialogs`.
  std::vector<Dialog> takeDialogs();
  [[nodiscard]] const std::vector<Dialog>& dialogs() const;
  /// Texts of the dialogs seen since the last `takeDialogs`, joined by "|".
  std::string dialogTexts();

  /// Closes a window through its close box.
  void closeBox(platform::Window& w);
  /// Lets the event loop run.
  void settle();
  /// Draws the window into a PNG file.
  bool screenshot(platform::Window& w, const std::string& path);
  /// The colour of one pixel of the window's drawing area as it paints now.
  std::uint32_t pixel(platform::Window& w, int x, int y);

  /// The colours of several pixels of the window's drawing area, from one paint.
  std::vector<std::uint32_t> pixels(platform::Window& w,
                                    const std::vector<std::pair<int, int>>& points);

  /// Runs while a dialog is still open, just before the player answers it.
  std::function<void(const Dialog&)> onDialog;

  /// Records the help documents instead of opening them; with `openFails` the system is made
  /// to answer that it cannot open them.
  std::vector<std::string> opened;
  bool openFails = false;

 private:
  platform::Window* target(platform::Window* in);
  QWidget* menuBarWidget(platform::Window* w);
  struct Watcher;
  std::unique_ptr<Watcher> watcher_;
};

}  // namespace player
