// The toolkit widgets behind a window, for the files of this folder only: the top-level widget
// with its menu bar, the drawing area below it, and the views that a window keeps of them.
#pragma once

#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QString>
#include <QWidget>
#include <map>
#include <string>
#include <vector>

#include "platform/window.h"

class QAction;

namespace platform {

inline QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

/// The drawing area: paints the window and takes its mouse input.
class Surface : public QWidget {
 public:
  Surface(Window* owner, QWidget* parent);
  Window* owner_;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  // The second press of a double click is a press like any other.
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void resizeEvent(QResizeEvent*) override;
};

class WindowWidget : public QWidget {
 public:
  explicit WindowWidget(Window* owner);
  Window* owner_;
  Surface* surface_;
  QMenuBar* bar_;
  bool closingFromSystem_ = false;

  void detach();
  [[nodiscard]] bool floating() const;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;
};

namespace desktop {
class FramePlacer;
class MaximizedKeeper;
}  // namespace desktop

struct Window::Views {
  QPointer<WindowWidget> frame;
  QPointer<desktop::FramePlacer> placer;
  QPointer<desktop::MaximizedKeeper> keeper;
  QPointer<QScreen> home;  // the screen of the left edge asked for
  std::map<const MenuItem*, QPointer<QAction>> actions;
  std::vector<QPointer<QMenu>> menus;
};

}  // namespace platform
