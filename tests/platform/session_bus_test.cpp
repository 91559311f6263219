#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <optional>

namespace {

/// What the probe printed: whether the bus was reached, whether a process was started, and the
/// bus variable that the programs it starts would be given.
struct Outcome {
  bool reached = false, started = true;
  QString bus;
};

Outcome Probe(const std::optional<QString>& bus, const QString& runtime) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("DBUS_SESSION_BUS_ADDRESS");
  if (bus) env.insert("DBUS_SESSION_BUS_ADDRESS", *bus);
  env.insert("XDG_RUNTIME_DIR", runtime);
  // A display is named, as on a desktop: without one the bus library launches nothing. No
  // server listens there, and the windows are offscreen.
  env.insert("DISPLAY", ":65001");
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("ASAN_OPTIONS", "detect_leaks=0");
  QProcess probe;
  probe.setProcessEnvironment(env);
  probe.start(TORVEX_SESSION_BUS_PROBE, {});
  EXPECT_TRUE(probe.waitForFinished(60000));
  EXPECT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
  Outcome o;
  for (const QString& line : QString::fromUtf8(probe.readAllStandardOutput()).split('\n')) {
    const QString value = line.section(' ', 1);
    if (line.startsWith("reached ")) o.reached = value == "1";
    if (line.startsWith("started ")) o.started = value == "1";
    if (line.startsWith("bus ")) o.bus = value;
  }
  return o;
}

TEST(SessionBus, NoneIsLaunchedWhereNoneIsNamedAndANamedOneIsReached) {
  const QString daemonProgram = QStandardPaths::findExecutable("dbus-daemon");
  ASSERT_FALSE(daemonProgram.isEmpty()) << "dbus-daemon is missing (scripts/packages.txt)";
  const QTemporaryDir empty, withBus;
  // A private bus, listening in a runtime folder of its own, ended with the test.
  QProcess daemon;
  daemon.start(daemonProgram, {"--session", "--nofork", "--print-address",
                               "--address=unix:path=" + withBus.path() + "/bus"});
  ASSERT_TRUE(daemon.waitForReadyRead(10000)) << daemon.readAllStandardError().toStdString();
  const QString address = QString::fromUtf8(daemon.readLine()).trimmed();

  const struct {
    const char* what;
    std::optional<QString> bus;
    QString runtime;
    bool reached;
    QString given;
  } cases[] = {
      {"no bus named", std::nullopt, empty.path(), false, "(unset)"},
      {"an empty bus variable", QString(), empty.path(), false, "(empty)"},
      {"a bus named by the variable", address, empty.path(), true, address},
      {"a bus in the runtime folder", std::nullopt, withBus.path(), true, "(unset)"},
  };
  for (const auto& c : cases) {
    const Outcome o = Probe(c.bus, c.runtime);
    EXPECT_EQ(o.reached, c.reached) << c.what;
    EXPECT_FALSE(o.started) << c.what << ": a process was started";
    EXPECT_EQ(o.bus.toStdString(), c.given.toStdString()) << c.what;
  }
  daemon.kill();
  daemon.waitForFinished();
}

}  // namespace
