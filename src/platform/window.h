// Top-level windows. A window is a program object that outlives its screen window: once closed,
// every operation on it or its controls does nothing, so a reference kept to a closed window stays
// safe to use.
//
// Creation follows one order: Layout, CreateControls, AddMenuHandlers, the controls' Open events
// in creation order, then the window's Event_Open, then the window is shown. Coordinates are
// pixels of the drawing area, which starts below the menu bar.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/controls.h"
#include "platform/graphics.h"
#include "platform/menu.h"

class QMargins;
class QRect;
class QScreen;
class QWidget;

namespace platform {

class WindowWidget;
class Surface;

class Window : public std::enable_shared_from_this<Window> {
 public:
  /// A floating window stays in front of the program's other windows, below their menu bars;
  /// it can be resized, and offers neither maximise, minimise nor full screen.
  enum class Kind { Document, Floating };
  Window();
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Makes a window of class W and runs its creation (see the header comment).
  template <class W, class... A>
  static std::shared_ptr<W> Create(A&&... args) {
    auto w = std::make_shared<W>(std::forward<A>(args)...);
    w->build();
    return w;
  }

  /// Runs the creation of a window made with make_shared (Create does both).
  void build();

  [[nodiscard]] bool isOpen() const;
  [[nodiscard]] bool isClosing() const { return state_ == State::Closing; }
  void Show();
  /// Closes the window; its Event_Close runs first. Closing a closed window does nothing.
  void Close();
  /// Repaints the whole window; with `now` the paint has run when the call returns. A repaint
  /// asked for from inside a paint is dropped.
  void Refresh(bool now = false);
  void Maximize();
  void SetFocus();

  [[nodiscard]] std::string Title() const { return title_; }
  void setTitle(const std::string& t);
  [[nodiscard]] std::int64_t Left() const;
  void setLeft(std::int64_t x);
  [[nodiscard]] std::int64_t Top() const;
  /// The drawing area's size.
  [[nodiscard]] std::int64_t Width() const { return width_; }
  [[nodiscard]] std::int64_t Height() const { return height_; }
  /// Setting the size of the whole screen, or more, keeps the window maximised.
  void setWidth(std::int64_t w);
  void setHeight(std::int64_t h);
  void setMinimumSize(std::int64_t w, std::int64_t h);
  void setResizable(bool r);
  void setMaximizeButton(bool b);
  void setKind(Kind k);
  void setBackColor(Color c);
  void setHasBackColor(bool on);
  void setBackdrop(std::shared_ptr<Picture> p);

  void setMenuBar(MenuItemPtr bar);
  [[nodiscard]] const MenuItemPtr& MenuBar() const { return menuBar_; }
  /// Registers the handler run when the item of that name is picked in this window.
  void addMenuHandler(const std::string& itemName, std::function<bool()> handler);
  /// Picks an item as the player would: the menu-enabling runs first, and a disabled item
  /// does nothing. Returns false when the item is disabled or absent.
  bool pickMenuItem(const MenuItemPtr& item);
  /// Runs the menu-enabling for this window (before one of its menus opens).
  void enableMenus();

  [[nodiscard]] const std::vector<Control*>& controls() const { return controls_; }
  [[nodiscard]] Control* control(const std::string& name, std::int64_t index = -1) const;
  [[nodiscard]] QWidget* widget() const;
  [[nodiscard]] QWidget* surface() const;
  /// How many times the window has painted since it was made.
  [[nodiscard]] std::int64_t paintCount() const { return paints_; }

  /// Every window that is open, oldest first.
  static std::vector<std::shared_ptr<Window>> OpenWindows();
  /// At the end of the program: every window's screen window goes, without any event.
  static void DiscardAll();

 protected:
  virtual void Layout() {}
  virtual void CreateControls() {}
  virtual void AddMenuHandlers() {}
  virtual void Event_Open() {}
  virtual void Event_Close() {}
  virtual void Event_Paint(Graphics&) {}
  virtual bool Event_MouseDown(std::int64_t, std::int64_t) { return false; }
  virtual void Event_MouseDrag(std::int64_t, std::int64_t) {}
  virtual void Event_MouseUp(std::int64_t, std::int64_t) {}
  virtual void Event_Resized() {}
  virtual void Event_Maximize() {}
  virtual void Event_EnableMenuItems() {}

  /// Keeps a control made by CreateControls; the window owns it.
  template <class C>
  C& own(std::unique_ptr<C> c) {
    C& ref = *c;
    owned_.push_back(std::move(c));
    return ref;
  }
  Timer& ownTimer(std::unique_ptr<Timer> t);

 private:
  friend class Control;
  friend class WindowWidget;
  friend class Surface;
  enum class State { Building, Open, Closing, Closed };
  void registerControl(Control* c) { controls_.push_back(c); }
  void paint(QPainter& p);
  void mousePress(double x, double y);
  void mouseMove(double x, double y);
  void mouseRelease(double x, double y);
  void surfaceResized(std::int64_t w, std::int64_t h);
  void stateChanged(bool maximized);
  bool closeRequested();
  void menusChanged(bool structural);
  void syncMenuBar(bool structural);
  void applySize();
  bool takeSize(std::int64_t w, std::int64_t h);
  void applyTabStops();
  [[nodiscard]] QRect floatingFrame(const QMargins& frame) const;
  static QMargins GuessedFrame();
  [[nodiscard]] QScreen* homeScreen() const;
  void keepMaximized();

  State state_ = State::Building;
  std::string title_;
  std::int64_t width_ = 300, height_ = 200;
  Kind kind_ = Kind::Document;
  bool resizable_ = true, maximizeButton_ = true, wantMaximized_ = false;
  std::int64_t left_ = 0;                              // the left edge asked for
  std::int64_t askedWidth_ = 300, askedHeight_ = 200;  // the drawing area's size asked for
  Color backColor_ = kWhite;
  bool hasBackColor_ = false;
  std::shared_ptr<Picture> backdrop_;
  MenuItemPtr menuBar_;
  int menuListener_ = 0;
  bool menusPending_ = false;  // the menus changed while the window was being built
  std::map<std::string, std::function<bool()>> menuHandlers_;
  std::vector<Control*> controls_;
  std::vector<std::unique_ptr<Control>> owned_;
  std::vector<std::unique_ptr<Timer>> timers_;
  bool painting_ = false;
  bool pressed_ = false;
  std::int64_t paints_ = 0;
  WindowWidget* frame_ = nullptr;  // owned by Qt, deleted when closed
  struct Views;
  std::unique_ptr<Views> views_;
};

}  // namespace platform
