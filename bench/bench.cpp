// Speed of the work that a player waits for, at 1920x1080, in the release build. Run by hand:
//   build/release/bench/torvex_bench
// The games are built in a real (offscreen) game window that is hidden while a new puzzle is
// drawn, so that painting is measured apart.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/app.h"
#include "app/main_menu.h"
#include "app/main_window.h"
#include "arith/naturel.h"
#include "host/jeux.h"
#include "host/work_window.h"
#include "install.h"
#include "menus/menus.h"
#include "platform/application.h"
#include "platform/graphics.h"
#include "platform/system.h"
#include "platform/window.h"

namespace {

/// Answers every message box with its default button, as a player in a hurry would.
struct Answerer : QObject {
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show)
      if (auto* box = qobject_cast<QDialog*>(o)) {
        QPointer<QDialog> p(box);
        QTimer::singleShot(0, box, [p] {
          if (p) p->accept();
        });
      }
    return false;
  }
};

const Torvex::JeuDef& Def(const char* id) {
  return *Torvex::TrouverJeu(id);
}

/// Opens the game's window through its family menu item, as a player does.
void OpenWindow(const Torvex::JeuDef& j) {
  const auto bar = MainMenu::instance();
  const std::string_view family = Torvex::TitreFamille(j.famille);
  for (const auto& menu : bar->children())
    if (menu->Text() == family)
      for (const auto& item : menu->children())
        if (item->Text() == j.texteMenu) MainWindow::instance()->pickMenuItem(item);
}

void NewPuzzle(benchmark::State& state, const char* id, std::int64_t taille, std::int64_t niveau) {
  OpenWindow(Def(id));
  auto w = App().wnd;
  w->widget()->hide();  // painting apart
  for (auto _ : state) {
    App().Taille = taille;
    App().niveau = niveau;
    Torvex::AfficherJeuAlea();
    benchmark::DoNotOptimize(App().currentjeu.get());
  }
  w->Close();
}

/// A full repaint of a game's board; with no size or level code, of its empty green window.
void Repaint(benchmark::State& state, const char* id, std::int64_t taille, std::int64_t niveau) {
  OpenWindow(Def(id));
  auto w = App().wnd;
  App().currentjeu.reset();
  if (taille > 0) {
    App().r.setSeed(1);  // the same board on every run
    App().Taille = taille;
    App().niveau = niveau;
    Torvex::AfficherJeuAlea();
  }
  QApplication::processEvents();
  for (auto _ : state) w->Refresh(true);
  w->Close();
}

/// A repaint of a board none of whose shapes has been drawn before, as after a new puzzle:
/// every picture of a shape is made anew.
void FirstRepaint(benchmark::State& state, const char* id, std::int64_t taille,
                  std::int64_t niveau) {
  OpenWindow(Def(id));
  auto w = App().wnd;
  App().r.setSeed(1);
  App().Taille = taille;
  App().niveau = niveau;
  Torvex::AfficherJeuAlea();
  QApplication::processEvents();
  for (auto _ : state) {
    platform::ForgetShapePictures();
    w->Refresh(true);
  }
  w->Close();
}

/// Resident memory of the process, in megabytes.
double ResidentMB() {
  const auto status = platform::ReadTextFile("/proc/self/status");
  if (!status) return 0;
  const auto at = status->find("VmRSS:");
  return at == std::string::npos ? 0 : std::atof(status->c_str() + at + 6) / 1024.0;
}

/// Opens a game window, starts a puzzle, repaints it and closes the window, over and over
/// through all the games: the resident memory after 100 rounds and after all of them.
void OpenAndClose(benchmark::State& state) {
  std::size_t round = 0;
  double after100 = 0;
  for (auto _ : state) {
    const auto& j = Torvex::kJeux[round % Torvex::kJeux.size()];
    OpenWindow(j);
    Torvex::AfficherJeuAlea();
    // Seen twice, as a player sees a board: the pictures of its shapes are made.
    QApplication::processEvents();
    App().wnd->Refresh(true);
    App().wnd->Refresh(true);
    App().wnd->Close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (++round == 100) after100 = ResidentMB();
  }
  state.counters["MB_after_100"] = after100;
  state.counters["MB_after_all"] = ResidentMB();
}

void Factorise(benchmark::State& state, std::int64_t n) {
  for (auto _ : state) {
    Arith::Naturel x(n);
    x.Decomposer();
    benchmark::DoNotOptimize(x.nfact);
  }
}

void RegisterAll() {
  for (const auto& j : Torvex::kJeux) {
    if (!Torvex::JeuEnregistre(j.id)) continue;
    const int sizes = std::max(1, j.tailles.count), levels = std::max(1, j.niveaux.count);
    for (int t = 0; t < sizes; ++t)
      for (int n = 0; n < levels; ++n) {
        const std::string name = "NewPuzzle/" + std::string(j.id) + "/size" +
                                 std::to_string(t + 3) + "/level" + std::to_string(n + 3);
        benchmark::RegisterBenchmark(name.c_str(), NewPuzzle, j.id.data(), t + 3, n + 3)
            ->Unit(benchmark::kMillisecond);
      }
  }
  benchmark::RegisterBenchmark("Repaint/EmptyGreenWindow", Repaint, "JeuHexa", 0, 0)
      ->Unit(benchmark::kMillisecond);
  for (const auto& j : Torvex::kJeux)
    if (Torvex::JeuEnregistre(j.id))
      benchmark::RegisterBenchmark(("Repaint/" + std::string(j.id)).c_str(), Repaint, j.id.data(),
                                   2 + std::max(1, j.tailles.count),
                                   2 + std::max(1, j.niveaux.count))
          ->Unit(benchmark::kMillisecond);
  for (const auto& j : Torvex::kJeux)
    if (Torvex::JeuEnregistre(j.id))
      benchmark::RegisterBenchmark(("FirstRepaint/" + std::string(j.id)).c_str(), FirstRepaint,
                                   j.id.data(), 2 + std::max(1, j.tailles.count),
                                   2 + std::max(1, j.niveaux.count))
          ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("OpenAndClose/1000games", OpenAndClose)
      ->Iterations(1000)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Factorise/LargestPrime", Factorise, 9223372036854775783LL)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Factorise/TwoLargePrimes", Factorise, 3037000453LL * 3037000493LL)
      ->Unit(benchmark::kMicrosecond);
}

}  // namespace

int main(int argc, char** argv) {
  // The offscreen platform's notices about window features would drown the figures.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  setenv("QT_QPA_PLATFORM", "offscreen:configfile=" TORVEX_BENCH_SCREENS, 0);
  platform::InitGui(argc, argv);
  platform::SetResourceFolder(TORVEX_BENCH_RESOURCES);
  QApplication::setQuitOnLastWindowClosed(false);
  Answerer answerer;
  qApp->installEventFilter(&answerer);
  app& a = CreateApp();
  MainMenu::instance();
  Torvex::Installer();
  a.Event_Open();
  a.r.setSeed(1);
  MainWindow::instance();
  RegisterAll();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  platform::Window::DiscardAll();
  return 0;
}
