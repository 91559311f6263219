// What the program learns of the desktop from the display server and the window manager, for
// the files of this folder only: the free area of each screen, the frame that the window manager
// drew round a window, and two keepers that put a window's frame where it belongs once the window
// manager has framed it, however late it answers. On X11 all of it is read from and asked of the
// server; elsewhere it falls back to what the toolkit reports.
#pragma once

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <chrono>
#include <functional>
#include <optional>

class QScreen;
class QTimer;

namespace platform::desktop {

/// The part of the screen that the desktop's panels leave free, in the toolkit's units. On X11:
/// the screen less the strips that the panels standing on it reserve (a panel on another screen
/// does not count), and with one screen also less what the window manager keeps out of its work
/// area for panels of its own.
QRect FreeArea(const QScreen* screen);

/// The screen whose columns hold x, the main screen when none does.
QScreen* ScreenAtLeft(int x);

/// Where the window's inside (its menu bar and drawing area) stands on the screen, read from the
/// display server whatever the toolkit has heard of yet.
std::optional<QRect> Inside(const QWidget* window);

/// The window's frame, title bar and borders included, as the window manager drew it round the
/// window, from the display server. Empty while no window manager has framed the window.
std::optional<QRect> DrawnFrame(const QWidget* window);

/// Asks the window manager to put the window's inside at `inside`, position and size.
void PlaceInside(QWidget* window, const QRect& inside);

/// True while a mouse button is held anywhere on the screen: the window manager may be moving
/// or resizing a window for the player.
bool ButtonHeld();

/// Watches the desktop once per application: the keepers below hear of every change that the
/// window manager makes to their window's frame and state, and of panels that come or go.
void Watch();

/// The base of the two keepers: it looks at its window a moment after each change that may
/// have moved it (the window manager's answers come in bursts), and acts. It never acts while
/// a mouse button is held, nor sends a request before the window manager has answered the one
/// before, so that it never fights the window manager or the player.
class Keeper : public QObject {
 public:
  explicit Keeper(QWidget* window);
  ~Keeper() override;
  Keeper(const Keeper&) = delete;
  Keeper& operator=(const Keeper&) = delete;

  /// Looks at the window soon.
  void look(int ms = kSettle);
  [[nodiscard]] QWidget* window() const { return window_; }
  /// Every keeper looks again (a panel came or went).
  static void LookAll();

 protected:
  /// What the window manager's answers are waited for: a burst of events ends within this.
  static constexpr int kSettle = 30;
  bool eventFilter(QObject* watched, QEvent* event) override;
  virtual void act() = 0;

  /// What the window showed when the last request was sent; a request waits for the window
  /// manager to change that.
  struct Seen {
    std::optional<QRect> frame;
    int state = 0;
    bool operator==(const Seen&) const = default;
  };
  [[nodiscard]] Seen seen() const;
  /// True while the window manager has not answered the last request; looks again when it is
  /// time to send it anew.
  bool waiting(const Seen& now);
  /// True once the window has shown the same for `ms`; else looks again then.
  bool lasted(const Seen& now, int ms);
  void sent(const Seen& now);
  std::optional<Seen> sent_, steady_;
  std::chrono::steady_clock::time_point steadySince_{};
  std::chrono::steady_clock::time_point sentAt_{};
  int requests_ = 0;

 private:
  QPointer<QWidget> window_;
  QTimer* timer_;
};

/// Puts a floating window's frame where `want` says, given the frame's margins, from the moment
/// the window manager frames it until the frame has stood there once; from then on the player
/// may place it anywhere. A window manager that puts it elsewhere each time is asked a few
/// times, and then left to it.
class FramePlacer final : public Keeper {
 public:
  using Want = std::function<QRect(const QMargins& frame)>;
  FramePlacer(QWidget* window, Want want);

 protected:
  void act() override;

 private:
  Want want_;
  bool placed_ = false;
  QPoint bias_;  // how far the window manager puts the inside from where it is asked to
};

/// Keeps a window maximised over the free area of its screen: whenever it is taken out of that
/// (restored, resized, moved, made full screen, or left over the old area as a panel comes or
/// goes), the window manager is asked at once to maximise it there again. A window manager that
/// will not is asked a few times, then left until something changes.
class MaximizedKeeper final : public Keeper {
 public:
  MaximizedKeeper(QWidget* window, std::function<QScreen*()> home);

 protected:
  void act() override;

 private:
  std::function<QScreen*()> home_;
};

}  // namespace platform::desktop
