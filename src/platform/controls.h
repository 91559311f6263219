// The controls placed on a window (push buttons, text fields, progress bars, canvases) and the
// timer that a window owns. Once their window is closed, every operation on them does nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/color.h"
#include "platform/graphics.h"

class QWidget;
class QTimer;

namespace platform {

class Window;

/// A control placed on a window. Anchors keep the control's distances to the chosen window
/// edges when the drawing area is resized, until the program places the control itself.
class Control {
 public:
  Control(Window& owner, std::string name, std::int64_t index);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] std::int64_t Index() const { return index_; }

  [[nodiscard]] std::int64_t Left() const { return left_; }
  [[nodiscard]] std::int64_t Top() const { return top_; }
  [[nodiscard]] std::int64_t Width() const { return width_; }
  [[nodiscard]] std::int64_t Height() const { return height_; }
  void setLeft(std::int64_t v);
  void setTop(std::int64_t v);
  void setWidth(std::int64_t v);
  void setHeight(std::int64_t v);
  [[nodiscard]] bool Visible() const { return visible_; }
  void setVisible(bool v);
  [[nodiscard]] bool Enabled() const { return enabled_; }
  void setEnabled(bool e);
  /// Applied once the window's controls are made: the Tab key visits the controls that have it,
  /// in the order they were made; one without it takes the focus only when clicked.
  bool TabStop = true;
  bool AutoDeactivate = true;
  bool LockLeft = true, LockTop = true, LockRight = false, LockBottom = false;

  std::function<void()> onOpen;
  std::function<void()> onClose;

  /// Applies the designed geometry and records the anchors' distances.
  void design(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height);
  [[nodiscard]] QWidget* widget() const;
  [[nodiscard]] Window& window() const { return owner_; }

 protected:
  void attach(QWidget* w);
  virtual void applyGeometry();
  /// Whether the control can take the keyboard focus at all.
  [[nodiscard]] virtual bool takesFocus() const { return false; }

 private:
  friend class Window;
  void anchor(std::int64_t newW, std::int64_t newH);
  Window& owner_;
  std::string name_;
  std::int64_t index_;
  std::int64_t left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true, enabled_ = true;
  bool placed_ = false;
  std::int64_t distRight_ = 0, distBottom_ = 0;
  struct Handle;
  std::unique_ptr<Handle> handle_;
};

class PushButton : public Control {
 public:
  PushButton(Window& owner, std::string name, std::int64_t index = -1);
  [[nodiscard]] const std::string& Caption() const { return caption_; }
  void setCaption(const std::string& c);
  void setTextFont(const std::string& f);
  void setTextSize(double s);
  void setBold(bool b);
  [[nodiscard]] double TextSize() const { return textSize_; }
  std::function<void()> onAction;

 protected:
  [[nodiscard]] bool takesFocus() const override { return true; }

 private:
  void applyFont();
  std::string caption_;
  std::string font_;
  double textSize_ = 0;
  bool bold_ = false;
};

class TextField : public Control {
 public:
  enum class Alignment { Default, Left, Center, Right };
  TextField(Window& owner, std::string name, std::int64_t index = -1);
  [[nodiscard]] std::string Text() const;
  void setText(const std::string& t);
  [[nodiscard]] bool ReadOnly() const { return readOnly_; }
  void setReadOnly(bool r);
  void setAlignment(Alignment a);
  void setTextFont(const std::string& f);
  [[nodiscard]] double TextSize() const { return textSize_; }
  void setTextSize(double s);
  void setBold(bool b);
  [[nodiscard]] bool Bold() const { return bold_; }
  void setTextColor(Color c);
  void setBackColor(Color c);
  void setHasBorder(bool b);
  [[nodiscard]] bool HasBorder() const { return border_; }
  [[nodiscard]] Alignment alignment() const { return align_; }
  void setTransparent(bool t);
  void setFocus();

  /// Runs before the key changes the text; returning true swallows the key. Return and the
  /// keypad's Enter give the text "\r" (code 13).
  std::function<bool(const std::string& key)> onKeyDown;
  /// Runs after every change of the text, also one made by the program.
  std::function<void()> onTextChange;
  std::function<void()> onMouseEnter;
  /// Runs after the field has lost the keyboard focus.
  std::function<void()> onFocusOut;

 protected:
  [[nodiscard]] bool takesFocus() const override { return true; }

 private:
  void applyStyle();
  bool readOnly_ = false;
  Alignment align_ = Alignment::Default;
  std::string font_;
  double textSize_ = 0;
  bool bold_ = false;
  Color textColor_ = kBlack, backColor_ = kWhite;
  bool border_ = true, transparent_ = false;
};

class ProgressBar : public Control {
 public:
  ProgressBar(Window& owner, std::string name);
  [[nodiscard]] std::int64_t Maximum() const { return maximum_; }
  void setMaximum(std::int64_t m);
  [[nodiscard]] double Value() const { return value_; }
  void setValue(double v);
  /// Visible and enabled: the turn is running.
  [[nodiscard]] bool Active() const { return Visible() && Enabled(); }

 private:
  void apply();
  std::int64_t maximum_ = 100;
  double value_ = 0;
};

/// A surface on which a paint handler draws.
class Canvas : public Control {
 public:
  Canvas(Window& owner, std::string name);
  std::function<void(Graphics&)> onPaint;
  void refresh();
};

class Timer {
 public:
  enum class Mode { Off, Single, Multiple };
  explicit Timer(std::string name);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  [[nodiscard]] std::int64_t Period() const { return period_; }
  void setPeriod(std::int64_t ms);
  [[nodiscard]] Mode RunMode() const { return mode_; }
  void setRunMode(Mode m);
  [[nodiscard]] bool Enabled() const { return enabled_; }
  void setEnabled(bool e);
  /// Runs one tick as the clock would (tests drive the clock this way).
  void fire();
  std::function<void()> onAction;

 private:
  void apply();
  std::string name_;
  std::int64_t period_ = 1000;
  Mode mode_ = Mode::Multiple;
  bool enabled_ = true;
  std::unique_ptr<QTimer> timer_;
};

}  // namespace platform
