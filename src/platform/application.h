// The application object's base: the event loop, the Open and unhandled-error events, the
// version text and quitting.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/errors.h"
#include "platform/menu.h"

namespace platform {

class Application {
 public:
  Application();
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  std::string ShortVersion;
  std::string LongVersion;
  int MajorVersion = 0, MinorVersion = 0, BugVersion = 0, NonReleaseVersion = 0;

  /// The application's menu bar (on this desktop each window shows its own bar).
  MenuItemPtr MenuBar;

  /// The application's version text.
  [[nodiscard]] const std::string& Version() const { return ShortVersion; }

  virtual void Event_Open() {}
  /// An error that escaped a handler; true when it is handled and the program goes on.
  virtual bool Event_UnhandledException(const RuntimeException&) { return false; }

  /// Ends the event loop with the exit code.
  static void Quit(int code = 0);
};

/// Prepares the GUI layer (once per process): high-density drawing, French texts for the
/// toolkit's own dialogs. Needed before any window or dialog exists.
void InitGui(int& argc, char** argv);

/// Runs the program: the application's Open event, then the default window, then the event
/// loop. Returns the exit code.
int Run(Application& app, const std::function<void()>& openDefaultWindow);

/// Handles the events waiting (tests use it between scripted steps).
void ProcessEvents();

}  // namespace platform
