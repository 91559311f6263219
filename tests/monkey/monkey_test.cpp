// A seeded random player: menu picks, presses, drags, double clicks, any text, buttons, timer
// ticks, second windows and closes, in any order. Nothing may crash, hang or reach the
// unhandled-error report. TORVEX_MONKEY_EVENTS sets the length of a longer run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/main_window.h"
#include "host/jeux.h"
#include "host/work_window.h"
#include "support/player.h"

namespace {

const std::vector<std::string> kTexts = {"",
                                         " ",
                                         "-",
                                         "0",
                                         "1",
                                         "7",
                                         "12",
                                         "-3",
                                         "10",
                                         "99",
                                         "100",
                                         "1/0",
                                         "7/12",
                                         "0,583_",
                                         "2.5",
                                         "1e999",
                                         "-1e999",
                                         "9223372036854775808",
                                         "é",
                                         "àç",
                                         "x7",
                                         "12,5",
                                         "1/-3",
                                         "   4",
                                         std::string(5000, '9'),
                                         "-9223372036854775808",
                                         "3/0",
                                         "0/0",
                                         "1.",
                                         ".",
                                         ",5"};

struct Monkey {
  player::Player& p;
  std::mt19937_64 rng;
  std::vector<std::string> reports;

  std::int64_t Any(std::int64_t a, std::int64_t b) {
    return std::uniform_int_distribution<std::int64_t>(a, b)(rng);
  }

  void openGame() {
    // At most three windows at once: the oldest game window goes first.
    auto windows = platform::Window::OpenWindows();
    if (windows.size() > 3)
      for (auto& w : windows)
        if (std::dynamic_pointer_cast<WorkWindow>(w)) {
          p.closeBox(*w);
          break;
        }
    const auto& j = Torvex::kJeux[static_cast<std::size_t>(Any(0, 14))];
    auto main = MainWindow::instance();
    p.pick({std::string(Torvex::TitreFamille(j.famille)), std::string(j.texteMenu)}, main.get());
  }

  void menuPick() {
    auto w = p.game();
    if (!w || !w->isOpen()) return openGame();
    const auto bar = p.menuBar(w.get());
    if (bar.empty()) return;
    const std::string& title =
        bar[static_cast<std::size_t>(Any(0, static_cast<std::int64_t>(bar.size()) - 1))];
    const auto items = p.menu(title, w.get());
    if (items.empty()) return;
    const std::string& item =
        items[static_cast<std::size_t>(Any(0, static_cast<std::int64_t>(items.size()) - 1))];
    if (item == "Fermer" && Any(0, 3) != 0) return;  // keep games open most of the time
    p.pick({title, item}, w.get());
  }

  void step() {
    auto w = p.game();
    const bool open = w && w->isOpen();
    const std::int64_t width = open ? w->Width() : 600, height = open ? w->Height() : 400;
    switch (Any(0, 13)) {
      case 0:
        if (!open || Any(0, 3) == 0) openGame();
        break;
      case 1:
      case 2:
        menuPick();
        break;
      case 3:
      case 4:
        p.click(Any(0, width), Any(0, height));
        break;
      case 5:
        p.dragFromTo(Any(0, width), Any(0, height), Any(0, width), Any(0, height));
        break;
      case 6:
        p.doubleClick(Any(0, width), Any(0, height));
        break;
      case 7: {
        const std::int64_t k = Any(0, 15);
        if (Any(0, 1)) p.clearField(k);
        p.type(
            k,
            kTexts[static_cast<std::size_t>(Any(0, static_cast<std::int64_t>(kTexts.size()) - 1))]);
        if (Any(0, 1)) p.pressReturn(k);
        break;
      }
      case 8:
        p.paste(
            Any(0, 15),
            kTexts[static_cast<std::size_t>(Any(0, static_cast<std::int64_t>(kTexts.size()) - 1))]);
        break;
      case 9:
        p.answerButton(Any(0, 2));
        break;
      case 10:
        p.pushButton(static_cast<int>(Any(1, 2)));
        break;
      case 11:
        p.tick(static_cast<int>(Any(1, 40)));
        break;
      case 12:
        if (open && Any(0, 5) == 0) p.closeBox(*w);
        break;
      case 13:
        p.hover(Any(0, 15));
        break;
    }
    for (const auto& d : p.takeDialogs())
      if (d.text.rfind("**** Debug message ****", 0) == 0) reports.push_back(d.text);
  }
};

void Play(std::uint64_t seed, long events) {
  player::Player p(seed);
  Monkey m{p, std::mt19937_64(seed), {}};
  for (long i = 0; i < events && m.reports.empty(); ++i) m.step();
  EXPECT_TRUE(m.reports.empty()) << "seed " << seed << ":\n"
                                 << (m.reports.empty() ? "" : m.reports[0]);
}

}  // namespace

TEST(Monkey, RandomPlayNeverReachesTheErrorReport) {
  long events = 1500;
  if (const char* n = std::getenv("TORVEX_MONKEY_EVENTS")) events = std::atol(n);
  std::uint64_t seed = 20261229;
  if (const char* s = std::getenv("TORVEX_MONKEY_SEED")) seed = std::strtoull(s, nullptr, 10);
  Play(seed, events);
}
