// Starts the GUI layer as the program does, then asks for the session bus as the first window
// shown on a desktop does, and prints what came of it: whether the bus was reached, whether a
// process was started (and ended) meanwhile, and the bus variable that a program started from
// here would be given.
#include <sys/resource.h>

#include <QDBusConnection>
#include <cstdio>
#include <cstdlib>

#include "platform/application.h"

int main(int argc, char** argv) {
  platform::InitGui(argc, argv);
  const bool reached = QDBusConnection::sessionBus().isConnected();
  rusage children{};
  getrusage(RUSAGE_CHILDREN, &children);  // counts only the processes waited for
  const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  std::printf("reached %d\nstarted %d\nbus %s\n", reached ? 1 : 0, children.ru_maxrss > 0 ? 1 : 0,
              bus ? (*bus ? bus : "(empty)") : "(unset)");
  return 0;
}
