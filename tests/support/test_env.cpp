// The main of every test program: its windows are real widgets on the offscreen platform, on
// the screens that the program's screen file describes, at the program's scale factor if it has
// one, with the resources of the source tree.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/application.h"
#include "platform/system.h"

// The sanitizers' runtimes look these two up by their reserved names. The system's font and
// display libraries keep some memory to the end of the process.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
  return "leak:libfontconfig\nleak:libQt6Gui\nleak:libQt6Core\nleak:libQt6Widgets\n"
         "leak:libdbus\nleak:libglib\n";
}
extern "C" const char* __ubsan_default_options() {  // NOLINT(bugprone-reserved-identifier)
  return "print_stacktrace=1:halt_on_error=1";
}

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  setenv("QT_QPA_PLATFORM", (std::string("offscreen:configfile=") + TORVEX_TEST_SCREENS).c_str(),
         0);
#ifdef TORVEX_TEST_SCALE
  // Read once, when the toolkit starts.
  setenv("QT_SCALE_FACTOR", TORVEX_TEST_SCALE, 1);
#endif
  platform::InitGui(argc, argv);
  platform::SetResourceFolder(TORVEX_TEST_RESOURCES);
  return RUN_ALL_TESTS();
}
