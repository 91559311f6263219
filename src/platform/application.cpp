#include "platform/application.h"

#include <QApplication>
#include <QIconEngine>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QTranslator>
#include <memory>
#include <thread>
#include <vector>

#ifdef TORVEX_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif
#ifdef TORVEX_SESSION_BUS
#include <QDBusConnection>
#include <filesystem>
#include <system_error>
#endif

#include "platform/errors.h"
#include "platform/window.h"

namespace platform {

namespace {

/// The toolkit's application, with the one guard around every event it delivers.
class GuardedApplication : public QApplication {
 public:
  GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}
  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (...) {
      ReportError(*CurrentAsRuntime());
      return false;
    }
  }
};

/// One of the style's own icons, made the first time it is drawn or measured.
class DeferredStyleIcon : public QIconEngine {
 public:
  DeferredStyleIcon(QStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    return icon().pixmap(size, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return icon().availableSizes(mode, state);
  }
  QIconEngine* clone() const override { return new DeferredStyleIcon(*this); }

 private:
  const QIcon& icon() {
    if (!made_ && style_) icon_ = style_->standardIcon(which_);
    made_ = true;
    return icon_;
  }
  QPointer<QStyle> style_;
  QStyle::StandardPixmap which_;
  bool made_ = false;
  QIcon icon_;
};

/// The toolkit's own style, but that the arrow shown when a menu bar overflows is made only when
/// it is first drawn. Every menu bar asks for that arrow as it is made, and reading its pictures
/// the toolkit's way loads every picture format the toolkit knows: a window would wait for that.
class ToolkitStyle : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                     const QWidget* widget) const override {
    if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
      return QIcon(new DeferredStyleIcon(baseStyle(), which));
    return QProxyStyle::standardIcon(which, option, widget);
  }
};

/// Made once and kept to the end of the process: windows and timers held by the program's
/// long-lived objects may still exist while static objects are destroyed.
GuardedApplication*& Gui() {
  static GuardedApplication* gui = nullptr;
  return gui;
}

#ifdef TORVEX_SESSION_BUS
constexpr char kSessionBus[] = "DBUS_SESSION_BUS_ADDRESS";

/// True when the environment names a session bus, or the user's runtime folder holds one: the
/// two places where the bus library looks before it launches a bus of its own.
bool SessionBusNamed() {
  if (!qEnvironmentVariableIsEmpty(kSessionBus)) return true;
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  std::error_code error;
  return !runtime.isEmpty() &&
         std::filesystem::is_socket(std::filesystem::path(runtime.toStdString()) / "bus", error);
}

/// Where no session bus is named, the first window shown still asks for one (to learn whether
/// a screen reader listens on it), and the bus library then launches a bus of its own: a
/// daemon that leaves the program's process group, so that it outlives a program that is
/// killed, and a launch that the start waits for. A desktop that runs a screen reader names its
/// bus. The toolkit keeps the first answer it had for the session bus, so it is asked once here,
/// for an address of no known kind, which the library refuses at once, launching nothing. This
/// runs before any other thread of the program reads the environment, and the environment is
/// then given back as the user gave it, so that the programs started from here (the help
/// documents' opener) see the user's own.
void AnswerThatNoSessionBusIsReachable() {
  if (SessionBusNamed()) return;
  const bool wasSet = qEnvironmentVariableIsSet(kSessionBus);  // set but empty
  qputenv(kSessionBus, "disabled:");
  (void)QDBusConnection::sessionBus().isConnected();
  if (wasSet)
    qputenv(kSessionBus, QByteArray(""));
  else
    qunsetenv(kSessionBus);
}
#endif

/// Where the toolkit's X11 platform loses its display (the X server ended with the desktop
/// session), it ends the process with exit() from inside the event loop, and Run never returns
/// to discard the windows. exit() then destroys the static objects that hold windows (the
/// application object, the main window) among the toolkit's own, the last made first: some of
/// the toolkit's objects that deleting a screen window needs are made later than the holders of
/// the windows (as late as the first such deletion), and so are gone before them. Nor may the
/// windows be deleted first, as the normal end does: the event loop that exit() was called from
/// may run inside one of their handlers, under a message box that lives in that handler's frame
/// and belongs to the window. So every window open then is kept, its screen window with it, to
/// the end of the process; windows closed before are already handed to the toolkit to delete.
std::vector<std::shared_ptr<Window>>* windowsKeptAtExit = nullptr;  // NOLINT: one per process

/// Held by the thread that runs the event loop: exit() destroys a thread's objects before any
/// static one, so this runs before anything that holds a window is destroyed.
class KeepWindowsOnExitInsideLoop {
 public:
  KeepWindowsOnExitInsideLoop() = default;
  KeepWindowsOnExitInsideLoop(const KeepWindowsOnExitInsideLoop&) = delete;
  KeepWindowsOnExitInsideLoop& operator=(const KeepWindowsOnExitInsideLoop&) = delete;
  ~KeepWindowsOnExitInsideLoop() {
    if (inside_ && !windowsKeptAtExit)
      windowsKeptAtExit = new std::vector<std::shared_ptr<Window>>(Window::OpenWindows());
  }
  void setInside(bool inside) { inside_ = inside; }

 private:
  bool inside_ = false;
};

}  // namespace

Application::Application() = default;
Application::~Application() = default;

void Application::Quit(int code) {
  QCoreApplication::exit(code);
}

void InitGui(int& argc, char** argv) {
  if (Gui()) return;
#ifdef TORVEX_SESSION_BUS
  AnswerThatNoSessionBusIsReachable();  // before the threads below start
#endif
#ifdef TORVEX_FONTCONFIG
  // The system's font configuration takes as long to load as the toolkit takes to start, and
  // the first window waits for both: load it alongside. The library guards its own start, so
  // the toolkit asking for it meanwhile is safe. Joined when the program ends.
  static std::jthread fonts([] { FcInit(); });
#endif
  // Menus are always drawn in the window; a menu bar that may go to the desktop's own would ask
  // the desktop's message bus as it is made, which can take longer than making the window.
  QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  QApplication::setHighDpiScaleFactorRoundingPolicy(
      Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
  Gui() = new GuardedApplication(argc, argv);  // NOLINT: lives as long as the process
#ifdef TORVEX_SESSION_BUS
  // The first window shown on a desktop asks the desktop's message bus whether a screen reader
  // is running, and waits for the connection: open it alongside the window's making. Only a bus
  // that the environment names: without one, the bus library would fork a launcher, and a
  // process forked while another thread allocates may wait forever on a lock held at the fork
  // (the sanitizers' allocator does not guard its locks across a fork). Where no bus is named
  // at all, the toolkit has its answer already; one in the runtime folder it asks for alone.
  if (const QString p = QGuiApplication::platformName();
      (p == "xcb" || p.startsWith("wayland")) && !qEnvironmentVariableIsEmpty(kSessionBus))
    static std::jthread bus([] { (void)QDBusConnection::sessionBus().isConnected(); });
#endif
  QApplication::setApplicationName("Torvex");
  QApplication::setStyle(new ToolkitStyle);  // NOLINT: the application owns its style
  // A steady caret: a blinking one would repaint the board under a field twice a second.
  QApplication::setCursorFlashTime(0);
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  // The toolkit's own texts (dialog buttons, field menus) in French.
  static QTranslator qtFrench;
  if (qtFrench.load(QLocale(QLocale::French), "qtbase", "_",
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtFrench);
}

int Run(Application& app, const std::function<void()>& openDefaultWindow) {
  SetUnhandledHandler([&app](const RuntimeException& e) { app.Event_UnhandledException(e); });
  Guard([&] { app.Event_Open(); });
  Guard(openDefaultWindow);
  static thread_local KeepWindowsOnExitInsideLoop onExit;
  onExit.setInside(true);
  const int code = QApplication::exec();
  onExit.setInside(false);
  Window::DiscardAll();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return code;
}

void ProcessEvents() {
  QApplication::processEvents();
}

}  // namespace platform
