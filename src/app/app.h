// The application object: the one holder of the state that every game shares (the chosen game,
// the size and level codes, the current game and its window, the random generator, the screen),
// its start-up, the unhandled-error report and the dormant settings file.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/array.h"
#include "platform/random.h"

namespace Torvex {
class Jeu;
}
class WorkWindow;
class HW2;

class app : public platform::Application {
 public:
  app();

  std::string NomJeu;
  std::int64_t Taille = 0;
  std::int64_t niveau = 0;
  std::shared_ptr<Torvex::Jeu> currentjeu;
  /// The game window opened last; never cleared, and safe to use after it has closed.
  std::shared_ptr<WorkWindow> wnd;
  std::shared_ptr<HW2> hw1;
  platform::Random r;
  std::int64_t wwidth = 0;
  std::int64_t hheight = 0;
  std::int64_t ecran = 0;
  /// The part of the chosen screen that the desktop's panels leave free, where the game window
  /// stands maximised; the boards are laid out for it. Without a panel it is the whole screen,
  /// wwidth × hheight, and never more.
  [[nodiscard]] std::int64_t freeWidth() const;
  [[nodiscard]] std::int64_t freeHeight() const;
  std::string annee;
  std::int64_t oldnmax = 0;

  /// The report of the last unhandled error, and the routine it was raised in.
  std::string Log;
  std::string ErrorType;

  /// The folder of the settings file, and the work folder it names (no code assigns either).
  std::string appfolder;
  std::string workfolder;

  /// What must happen above the shell when the main window opens or closes: build the game
  /// menus, close the game window. Handed in at start-up.
  std::function<void()> onMainWindowOpen;
  std::function<void()> onMainWindowClose;

  void Event_Open() override;
  bool Event_UnhandledException(const platform::RuntimeException& error) override;

  /// The cached primes, ascending.
  [[nodiscard]] const platform::Ints& premiers() const;
  std::int64_t nextpremier(std::int64_t n);
  static void swap(std::int64_t& a, std::int64_t& b);
  static std::string Versoctal(std::int64_t n);
  static bool FontExists(const std::string& name);
  void ReadInit();
  void SaveInit();

  /// Version data.
  static constexpr const char* kShortVersion = "5.1";
  static constexpr int kBuild = 142;
};

/// The application object, valid from start-up to the end of the program.
app& App();
/// Makes the application object (start-up, and each test that starts the program afresh).
app& CreateApp();

/// The size or level code that a game with `items` menu items plays: a shared code below 3 is
/// raised to 3 in place, in `app`; one above the menu's last item (left by a game with more items)
/// is played as the last item, while `app` keeps it for the next game that has that item.
std::int64_t BornerCode(std::int64_t& code, std::int64_t items);

/// The document type that the program declares for its help documents.
struct FileType {
  std::string Name, Extensions, MacType, MacCreator, ConformsTo, UTI, MimeType;
  bool Imported = false;
};
const FileType& Rtf();
/// Every document type that the program declares: the RTF type alone.
const std::vector<FileType>& AllFileTypes();
