#include "platform/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <thread>

#ifdef TORVEX_FONTCONFIG
#include <fontconfig/fontconfig.h>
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

/// Made once and kept to the end of the process: windows and timers held by the program's
/// long-lived objects may still exist while static objects are destroyed.
GuardedApplication*& Gui() {
  static GuardedApplication* gui = nullptr;
  return gui;
}

}  // namespace

Application::Application() = default;
Application::~Application() = default;

void Application::Quit(int code) {
  QCoreApplication::exit(code);
}

void InitGui(int& argc, char** argv) {
  if (Gui()) return;
#ifdef TORVEX_FONTCONFIG
  // The system's font configuration takes as long to load as the toolkit takes to start, and
  // the first window waits for both: load it alongside. The library guards its own start, so
  // the toolkit asking for it meanwhile is safe. Joined when the program ends.
  static std::jthread fonts([] { FcInit(); });
#endif
  QApplication::setHighDpiScaleFactorRoundingPolicy(
      Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
  Gui() = new GuardedApplication(argc, argv);  // NOLINT: lives as long as the process
  QApplication::setApplicationName("Torvex");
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
  const int code = QApplication::exec();
  Window::DiscardAll();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return code;
}

void ProcessEvents() {
  QApplication::processEvents();
}

}  // namespace platform
