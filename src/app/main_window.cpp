#include "app/main_window.h"

#include <array>
#include <string_view>

#include "app/app.h"
#include "app/main_menu.h"
#include "platform/dialogs.h"
#include "platform/system.h"

namespace {

std::shared_ptr<MainWindow>& Current() {
  static std::shared_ptr<MainWindow> w;
  return w;
}

constexpr platform::Color kBanner = 0x00D000;
constexpr int kWidth = 604;
constexpr int kHeight = 387;

struct CreditLine {
  std::string_view line;
  std::string_view origin;  // empty: no origin note
};

constexpr std::string_view kEarlier = "une version antérieure du jeu";
constexpr std::array<CreditLine, 15> kCredits = {{
    {"Hexagones, Version 2, 2005", kEarlier},
    {"Décodage de produits, Version 2, 2005", ""},
    {"Décodage de sommes, Version 2, 2005", ""},
    {"Murs additifs, Version 2, 2005", ""},
    {"Murs multiplicatifs, Version 2, 2005", ""},
    {"Produits croisés, Version 2, 2005", kEarlier},
    {"Produits en cube, Version 1, 2006", ""},
    {"Compléter un treillis, Version 2, 2006", kEarlier},
    {"Le nombre interdit, Version 2, 2006", kEarlier},
    {"Le jeu de Juniper Green, Version 1, 2006", ""},
    {"Retournements, Version 1, 2007", ""},
    {"Les triplets de Smiley, Version 1, 2008", "un jeu de cartes du commerce"},
    {"Moyennes, Version 1, 2009", ""},
    {"Produits liés, Version 1, 2012",
     "une note publiée dans une revue de mathématiques, n°184, 2011"},
    {"Fenetre sur Gril, Version 2, 2019",
     "un jeu analogue figurant dès 1990 sur des micro-ordinateurs de l'époque"},
}};

}  // namespace

std::shared_ptr<platform::Picture> GrandDe() {
  static std::shared_ptr<platform::Picture> cache;
  // Read while the main window is made and shown: it is first needed when the window is drawn.
  if (!cache) cache = platform::Picture::LoadInBackground(platform::Resource("GrandDe.png"));
  return cache;
}

std::shared_ptr<MainWindow> MainWindow::existing() {
  auto& w = Current();
  if (w && !w->isOpen() && !w->isClosing()) w.reset();
  return w;
}

std::shared_ptr<MainWindow> MainWindow::instance() {
  if (auto w = existing()) return w;
  Current() = std::make_shared<MainWindow>();
  auto w = Current();
  // Creation runs the opening steps before the accessor returns.
  w->build();
  return w;
}

platform::MenuItemPtr MainWindow::AproposMenu() const {
  return MenuBar()->find("AproposMenu");
}
platform::MenuItemPtr MainWindow::Prog() const {
  return MenuBar()->find("Prog");
}
platform::MenuItemPtr MainWindow::Credits() const {
  return MenuBar()->find("Credits");
}

void MainWindow::Layout() {
  setBackdrop(GrandDe());
  setMenuBar(MainMenu::instance());
  setTitle("Untitled");
  setResizable(false);
  setMaximizeButton(false);
  setWidth(kWidth);
  setHeight(kHeight);
}

void MainWindow::AddMenuHandlers() {
  addMenuHandler("Credits", [this] { return Credits_Action(); });
  addMenuHandler("Prog", [this] { return Prog_Action(); });
}

void MainWindow::Event_Open() {
  const auto screen = platform::Screen(App().ecran != 0 ? 1 : 0);
  setLeft(screen.Left);
  setTitle("Torvex" + App().annee);
  if (App().onMainWindowOpen) App().onMainWindowOpen();
  Refresh(true);
}

void MainWindow::Event_Close() {
  if (App().onMainWindowClose) App().onMainWindowClose();
}

void MainWindow::Event_Paint(platform::Graphics& g) {
  const double w = static_cast<double>(Width());
  const double h = static_cast<double>(Height());
  g.ForeColor = kBanner;
  g.TextSize = 50;
  g.TextFont = "Arial";
  g.Bold = false;
  g.Italic = false;
  g.drawString("Torvex Mathématiques", w / 8, h / 4);
  g.drawString(App().annee, static_cast<double>(5 * Width()) / 12, h - 30);
}

void MainWindow::Event_EnableMenuItems() {
  for (std::int64_t i = 0; i < std::min<std::int64_t>(5, MenuBar()->count()); ++i)
    MenuBar()->item(i)->setEnabled(true);
}

std::string MainWindow::CreditsText() {
  std::string text =
      "Torvex2019 comprend les jeux ci-dessous, adaptés de jeux d'origine souvent inconnue:";
  text += "\n\n";
  for (const auto& c : kCredits) {
    text += c.line;
    if (!c.origin.empty()) {
      text += ", d'après ";
      text += c.origin;
    }
    text += "\n";
  }
  return text;
}

std::string MainWindow::ProgText(int day, int month, int year) {
  return "Conception : l'équipe Torvex\nProgrammation: l'équipe Torvex, 2005 -- 2019\nVersion " +
         App().Version() + ", " + std::to_string(day) + "-" + std::to_string(month) + "-" +
         std::to_string(year);
}

bool MainWindow::Credits_Action() {
  platform::MsgBox(CreditsText());
  return true;
}

bool MainWindow::Prog_Action() {
  const auto d = platform::Today();
  platform::MsgBox(ProgText(d.Day, d.Month, d.Year));
  return true;
}
