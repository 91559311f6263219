#include "app/app.h"

#include <algorithm>
#include <memory>

#include "arith/prime_cache.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/system.h"
#include "platform/text.h"
#include "platform/xml.h"

namespace {
std::unique_ptr<app>& Instance() {
  static std::unique_ptr<app> instance;
  return instance;
}
}  // namespace

app& App() {
  if (!Instance()) throw platform::NilObjectException("No application object");
  return *Instance();
}

app& CreateApp() {
  Arith::Primes().reset();
  Instance() = std::make_unique<app>();
  return *Instance();
}

app::app() {
  ShortVersion = kShortVersion;
  LongVersion = "";
  MajorVersion = 5;
  MinorVersion = 0;
  BugVersion = 1;
  NonReleaseVersion = kBuild;
}

const FileType& Rtf() {
  static const FileType rtf{"application/rtf", ".rtf",       "TEXT", "MSWD",
                            "public.text",     "public.rtf", "",     true};
  return rtf;
}

const std::vector<FileType>& AllFileTypes() {
  static const std::vector<FileType> all{Rtf()};
  return all;
}

std::int64_t BornerCode(std::int64_t& code, std::int64_t items) {
  if (code < 3) code = 3;
  return std::min(code, 2 + items);
}

void app::Event_Open() {
  platform::MessageDialog dialog;
  oldnmax = -1;
  r.setSeed(platform::Ticks());
  annee = std::to_string(platform::Today().Year);
  const auto s0 = platform::Screen(0);
  wwidth = s0.Width;
  hheight = s0.Height;
  Taille = -1;
  const std::int64_t count = platform::ScreenCount();
  if (count < 2) return;
  const auto s1 = platform::Screen(1);
  dialog.Message = "Vous avez " + std::to_string(count) + " écrans. \n" +
                   "L'écran n° 0 est de taille " + std::to_string(s0.Width) + " x " +
                   std::to_string(s0.Height) + ".\n" + "L'écran n° 1 est de taille " +
                   std::to_string(s1.Width) + " x " + std::to_string(s1.Height) + ".\n" +
                   "Lequel voulez-vous utiliser ?";
  dialog.ActionCaption = "1";
  dialog.CancelVisible = true;
  dialog.CancelCaption = "0";
  switch (dialog.ShowModal()) {
    case platform::MessageDialog::Result::Action:
      wwidth = s1.Width;
      hheight = s1.Height;
      ecran = 1;
      break;
    case platform::MessageDialog::Result::Cancel:
      wwidth = s0.Width;
      hheight = s0.Height;
      ecran = 0;
      break;
    default:
      break;
  }
}

namespace {
std::int64_t Libre(std::int64_t ecranEntier, std::int64_t libre) {
  return libre > 0 ? std::min(ecranEntier, libre) : ecranEntier;
}
}  // namespace

std::int64_t app::freeWidth() const {
  return Libre(wwidth, platform::Screen(ecran).AvailableWidth);
}

std::int64_t app::freeHeight() const {
  return Libre(hheight, platform::Screen(ecran).AvailableHeight);
}

const platform::Ints& app::premiers() const {
  return Arith::Primes().premiers();
}

std::int64_t app::nextpremier(std::int64_t n) {
  return Arith::Primes().nextpremier(n);
}

void app::swap(std::int64_t& a, std::int64_t& b) {
  const std::int64_t kept = a;
  a = b;
  b = kept;
}

std::string app::Versoctal(std::int64_t n) {
  std::string digits;
  while (n != 0) {
    digits = std::to_string(n % 8) + digits;
    n /= 8;
  }
  return "\\" + digits;
}

bool app::FontExists(const std::string& name) {
  return platform::FontExists(name);
}

bool app::Event_UnhandledException(const platform::RuntimeException& error) {
  using namespace platform;
  constexpr const char* kEol = "\n";
  Log = std::string("**** Debug message ****") + kEol + kEol;
  if (dynamic_cast<const OutOfMemoryException*>(&error))
    Log += "OutOfMemoryException";
  else if (dynamic_cast<const FunctionNotFoundException*>(&error))
    Log += "FunctionNotFoundException";
  else if (dynamic_cast<const IllegalCastException*>(&error))
    Log += "IllegalCastException";
  else if (dynamic_cast<const NilObjectException*>(&error))
    Log += "NilObjectException";
  else if (dynamic_cast<const OutOfBoundsException*>(&error))
    Log += "OutOfBoundsException";
  else if (dynamic_cast<const StackOverflowException*>(&error))
    Log += "StackOverflowException";
  else if (const auto* x = dynamic_cast<const XmlException*>(&error))
    Log += "XmlException " + x->Line + " - " + x->Node;
  else
    Log += "Autre erreur";
  Log += kEol;
  Log += std::string("**** Error Stack ****") + kEol + kEol;
  Log += std::to_string(error.ErrorNumber) + kEol;
  for (const auto& line : error.Stack) Log += line + kEol;
  ErrorType.clear();
  if (error.Stack.size() >= 2) {
    const std::string& second = error.Stack[1];
    ErrorType = second.substr(0, second.find('%'));
  }
  Log += " " + ErrorType;
  ReportBox(Log);
  return true;
}

void app::ReadInit() {
  const std::string file = appfolder + "/Torvex_Init.xml";
  if (!platform::FileExists(file)) {
    workfolder = appfolder;
    SaveInit();
    return;
  }
  platform::XmlDocument doc;
  try {
    doc.loadFile(file);
  } catch (const platform::XmlException&) {
    workfolder = appfolder;
    SaveInit();
    return;
  }
  const auto roots = doc.query("Torvex_Init");
  if (roots.empty()) return;
  const auto dirs = roots[0].query("WorkDir");
  if (dirs.empty()) return;
  const platform::XmlNode text = dirs[0].firstChild();
  // A first child that is not text is read as no path.
  if (text.isNull() || !text.isText()) return;
  if (text.value().empty()) return;
  workfolder = text.value();
}

void app::SaveInit() {
  platform::XmlDocument doc;
  auto root = doc.appendChild(doc.createElement("Torvex_Init"));
  auto dir = root.appendChild(doc.createElement("WorkDir"));
  dir.appendChild(doc.createTextNode(workfolder));
  if (!platform::WriteTextFile(appfolder + "/Torvex_Init.xml", doc.toString()))
    platform::MsgBox("Torvex_Init introuvable");
}
