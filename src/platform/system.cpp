#include "platform/system.h"

#include <QCoreApplication>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>
#include <chrono>

#include "platform/desktop.h"

namespace platform {

std::int64_t ScreenCount() {
  return QGuiApplication::screens().size();
}

ScreenInfo Screen(std::int64_t i) {
  const auto screens = QGuiApplication::screens();
  ScreenInfo s;
  if (screens.isEmpty()) return s;
  QScreen* sc = (i >= 0 && i < screens.size()) ? screens[static_cast<int>(i)] : screens[0];
  const QRect g = sc->geometry();
  const QRect a = desktop::FreeArea(sc);
  s.Left = g.left();
  s.Top = g.top();
  s.Width = g.width();
  s.Height = g.height();
  s.AvailableLeft = a.left();
  s.AvailableTop = a.top();
  s.AvailableWidth = a.width();
  s.AvailableHeight = a.height();
  return s;
}

Date Today() {
  const QDate d = QDate::currentDate();
  return {d.year(), d.month(), d.day()};
}

std::uint64_t Ticks() {
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                        std::chrono::steady_clock::now().time_since_epoch())
                                        .count()) ^
         static_cast<std::uint64_t>(
             std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

namespace {
std::string& ChosenFolder() {
  static std::string folder;
  return folder;
}
}  // namespace

void SetResourceFolder(std::string path) {
  ChosenFolder() = std::move(path);
}

std::string ResourceFolder() {
  if (!ChosenFolder().empty()) return ChosenFolder();
  const QString exe = QCoreApplication::applicationDirPath();
  for (const QString& rel : {QStringLiteral("resources"), QStringLiteral("../share/torvex"),
                             QStringLiteral("../resources")}) {
    const QDir d(exe + "/" + rel);
    if (d.exists()) return QDir::cleanPath(d.absolutePath()).toStdString();
  }
  return QDir::cleanPath(exe + "/resources").toStdString();
}

std::string Resource(const std::string& name) {
  return ResourceFolder() + "/" + name;
}

bool FileExists(const std::string& path) {
  return QFileInfo(QString::fromStdString(path)).isFile();
}

bool WriteTextFile(const std::string& path, const std::string& text) {
  QFile f(QString::fromStdString(path));
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  const QByteArray bytes = QByteArray::fromStdString(text);
  return f.write(bytes) == bytes.size();
}

std::optional<std::string> ReadTextFile(const std::string& path) {
  QFile f(QString::fromStdString(path));
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  return f.readAll().toStdString();
}

namespace {
std::function<bool(const std::string&)>& Opener() {
  static std::function<bool(const std::string&)> opener;
  return opener;
}
}  // namespace

bool OpenDocument(const std::string& path, std::function<void()> failed) {
  if (Opener()) return Opener()(path);
  if (!FileExists(path)) return false;
  const QString file = QFileInfo(QString::fromStdString(path)).absoluteFilePath();
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  // The desktop's opener is run here rather than through the toolkit, which reports success as
  // soon as the opener starts: a system with no viewer for the document's kind would then say
  // nothing at all to the player. Its end is heard later. It ends with 1 to 3 when it handed
  // the document to no viewer; once it has, it ends as that viewer ends, perhaps long after the
  // document was read, and a viewer closed by force is no failure to open.
  if (const QString opener = QStandardPaths::findExecutable("xdg-open"); !opener.isEmpty()) {
    auto* p = new QProcess(QCoreApplication::instance());
    p->setProgram(opener);
    p->setArguments({file});
    p->setStandardInputFile(QProcess::nullDevice());
    p->setStandardOutputFile(QProcess::nullDevice());
    p->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(p, &QProcess::finished, p,
                     [p, failed = std::move(failed)](int code, QProcess::ExitStatus status) {
                       p->deleteLater();
                       const bool noViewer =
                           status == QProcess::NormalExit && code >= 1 && code <= 3;
                       if (noViewer && failed) failed();
                     });
    p->start();
    if (p->waitForStarted()) return true;
    delete p;
    return false;
  }
#endif
  return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

void SetDocumentOpener(std::function<bool(const std::string&)> opener) {
  Opener() = std::move(opener);
}

bool FontExists(const std::string& name) {
  const QStringList families = QFontDatabase::families();
  for (int i = 0; i < families.size(); ++i)
    if (families[i].toStdString() == name) return true;
  return false;
}

}  // namespace platform
