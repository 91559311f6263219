#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <QWidget>

#include <cstdlib>
#include <filesystem>

#include "app/app.h"
#include "app/hw2.h"
#include "app/main_window.h"
#include "games/smileys/jeu_smileys.h"
#include "host/jeux.h"
#include "host/work_window.h"
#include "menus/menus.h"
#include "platform/system.h"
#include "shell/probe.h"
#include "support/player.h"

namespace {

/// Opens the hexagon puzzle's window with the probe in its place.
struct Host : ::testing::Test {
  player::Player p;
  void SetUp() override {
    InstallProbe();
    ASSERT_TRUE(p.pick({"Torvex Logiques", "Hexagones"}));
  }
};

}  // namespace

TEST_F(Host, SizePicksAndNouveauMakeANewGameAndMoveTheCheckMark) {
  Probe::made = 0;
  ASSERT_TRUE(p.pick({"Taille", "Grille 2-3-4-3-2"}));
  EXPECT_EQ(App().Taille, 4);
  EXPECT_EQ(Probe::made, 1);
  auto first = CurrentProbe();
  ASSERT_TRUE(first);
  EXPECT_TRUE(p.checked({"Taille", "Grille 2-3-4-3-2"}));
  EXPECT_FALSE(p.checked({"Taille", "Grille 2-3-2"}));
  ASSERT_TRUE(p.pick({"Jeu", "Nouveau"}));
  EXPECT_EQ(Probe::made, 2);
  EXPECT_NE(CurrentProbe(), first);
  EXPECT_EQ(first->largeur, App().wwidth);
  EXPECT_EQ(first->coeff, 1.0);
}

TEST_F(Host, CommandsAndInputReachTheCurrentGame) {
  // Before any game, the commands and the mouse change nothing.
  ASSERT_TRUE(p.pick({"Jeu", "Valider"}));
  p.click(100, 100);
  EXPECT_FALSE(App().currentjeu);
  ASSERT_TRUE(p.pick({"Jeu", "Nouveau"}));
  auto g = CurrentProbe();
  ASSERT_TRUE(g);
  ASSERT_TRUE(p.pick({"Jeu", "Valider"}));
  ASSERT_TRUE(p.pick({"Jeu", "Recommencer"}));
  p.press(30, 40);
  p.drag(35, 45);  // not a product puzzle: no drag reaches the game
  p.release(35, 45);
  p.rightClick(50, 50);
  p.game()->RepBut(1).setVisible(true);
  p.answerButton(1);
  EXPECT_EQ(g->calls, (std::vector<std::string>{"valider", "reset", "down 30,40", "up", "but 1"}));
  ASSERT_TRUE(p.pick({"Jeu", "Fermer"}));
  EXPECT_FALSE(App().currentjeu);
}

TEST_F(Host, ClosingTheMainWindowClosesTheGameWindowAndDoesNotReopenIt) {
  ASSERT_TRUE(p.pick({"Jeu", "Nouveau"}));
  auto w = p.game();
  auto main = MainWindow::existing();
  p.closeBox(*main);
  EXPECT_FALSE(w->isOpen());
  EXPECT_FALSE(main->isOpen());
  EXPECT_FALSE(MainWindow::existing());
  EXPECT_FALSE(App().currentjeu);
  // The closed window stays safe to use.
  w->Refresh(true);
  w->EditF(3).setText("12");
  w->Close();
  EXPECT_TRUE(platform::Window::OpenWindows().empty());
}

TEST_F(Host, AnyOrderOfClosingTheGameWindowTheFiguresWindowAndTheMainWindowIsSafe) {
  const std::vector<std::vector<int>> orders = {{0, 1, 2}, {1, 0, 2}, {2, 0, 1}, {2, 1, 0}};
  for (const auto& order : orders) {
    player::Player q;
    InstallProbe();
    ASSERT_TRUE(q.pick({"Torvex Logiques", "Hexagones"}));
    ASSERT_TRUE(q.pick({"Jeu", "Nouveau"}));
    auto a = q.game();
    ASSERT_TRUE(
        q.pick({"Torvex Arithmétiques", "Fenêtre sur grille"}, MainWindow::existing().get()));
    ASSERT_TRUE(q.pick({"Règles du Jeu", "Afficher"}));
    auto b = q.game();
    EXPECT_FALSE(a->isOpen());  // one game window at a time
    auto figures = App().hw1;
    ASSERT_TRUE(figures && figures->isOpen());
    platform::Window* windows[] = {figures.get(), b.get(), MainWindow::existing().get()};
    for (int i : order)
      if (windows[i] && windows[i]->isOpen()) q.closeBox(*windows[i]);
    EXPECT_FALSE(b->isOpen());
    EXPECT_FALSE(figures->isOpen());
    for (auto& w : platform::Window::OpenWindows()) w->Close();
  }
}

TEST_F(Host, HelpOpensTheGamesDocumentOrSaysWhyNot) {
  const std::string saved = platform::ResourceFolder();
  const auto dir = std::filesystem::temp_directory_path() / "torvex-help-test";
  std::filesystem::create_directories(dir);
  const std::string help = (dir / "AideHexas.rtf").string();
  ASSERT_TRUE(platform::WriteTextFile(help, "{\\rtf1 }"));
  platform::SetResourceFolder(dir.string());
  ASSERT_TRUE(p.pick({"Règles du Jeu", "Afficher"}));
  EXPECT_EQ(p.opened, std::vector<std::string>{help});
  EXPECT_EQ(p.dialogTexts(), "");
  p.openFails = true;
  ASSERT_TRUE(p.pick({"Règles du Jeu", "Afficher"}));
  p.openFails = false;
  const std::string refused = p.dialogTexts();
  EXPECT_NE(refused.find("n'a pas pu ouvrir"), std::string::npos) << refused;
  EXPECT_NE(refused.find(help), std::string::npos) << refused;
  std::filesystem::remove_all(dir);
  ASSERT_TRUE(p.pick({"Règles du Jeu", "Afficher"}));
  platform::SetResourceFolder(saved);
  const std::string missing = p.dialogTexts();
  EXPECT_NE(missing.find("introuvable"), std::string::npos) << missing;
  EXPECT_NE(missing.find(help), std::string::npos) << missing;
  EXPECT_EQ(App().hw1, nullptr);  // only the grid-window game opens the figures
}

TEST(FiguresWindow, EachPickOpensOneAndTheGameWindowClosesTheLast) {
  player::Player p;
  ASSERT_TRUE(p.pick({"Torvex Arithmétiques", "Fenêtre sur grille"}));
  ASSERT_TRUE(p.pick({"Règles du Jeu", "Afficher"}));
  auto first = App().hw1;
  ASSERT_TRUE(p.pick({"Règles du Jeu", "Afficher"}));
  auto second = App().hw1;
  ASSERT_TRUE(first && second && first != second);
  EXPECT_EQ(second->Title(), "Figures");
  EXPECT_EQ(second->Canvas1().Width(), 683);
  EXPECT_EQ(second->Canvas1().Height(), 768);
  ASSERT_TRUE(p.pick({"Jeu", "Fermer"}));
  EXPECT_FALSE(second->isOpen());
  EXPECT_TRUE(first->isOpen());
  EXPECT_FALSE(App().hw1);
  first->Close();
}

TEST(FiguresWindow, ItLeavesTheGameWindowsMenuBarUncoveredAndMessagesStandInFrontOfIt) {
  player::Player p;
  ASSERT_TRUE(p.pick({"Torvex Arithmétiques", "Fenêtre sur grille"}));
  ASSERT_TRUE(p.pick({"Règles du Jeu", "Afficher"}));
  auto figures = App().hw1;
  ASSERT_TRUE(figures);
  p.settle();
  const QWidget* bar = p.game()->widget()->findChild<QMenuBar*>();
  ASSERT_TRUE(bar && bar->isVisible());
  const QRect barOnScreen(bar->mapToGlobal(QPoint(0, 0)), bar->size());
  const QRect frame = figures->widget()->frameGeometry();
  EXPECT_FALSE(frame.intersects(barOnScreen)) << frame.y() << " " << barOnScreen.bottom();
  // Moved down no further than below the bar, and shortened by as much: its foot stays at the
  // foot of the screen.
  EXPECT_EQ(frame.top(), barOnScreen.bottom() + 1);
  EXPECT_EQ(frame.bottom(), App().hheight - 1);
  EXPECT_EQ(frame.left(), 0);
  EXPECT_EQ(figures->widget()->width(), App().wwidth / 2);

  // A message raised while the figures window stands in front is in the same front layer, and
  // comes up over it.
  Qt::WindowFlags flags;
  p.onDialog = [&](const player::Dialog&) {
    if (QWidget* box = QApplication::activeModalWidget()) flags = box->windowFlags();
  };
  p.openFails = true;
  ASSERT_TRUE(p.pick({"Règles du Jeu", "Afficher"}));
  EXPECT_NE(p.dialogTexts().find("n'a pas pu ouvrir"), std::string::npos);
  EXPECT_TRUE(figures->isOpen());
  EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(figures->widget()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST(FiguresWindow, OffersNeitherMaximiseMinimiseNorFullScreenAndStaysWhereItStands) {
  player::Player p;
  ASSERT_TRUE(p.pick({"Torvex Arithmétiques", "Fenêtre sur grille"}));
  ASSERT_TRUE(p.pick({"Règles du Jeu", "Afficher"}));
  ASSERT_TRUE(App().hw1);
  p.settle();
  QWidget* frame = App().hw1->widget();
  // What the window manager is told: a title and a close box, nothing more; and it resizes.
  const Qt::WindowFlags flags = frame->windowFlags();
  EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
  EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  for (const Qt::WindowType hint :
       {Qt::WindowMaximizeButtonHint, Qt::WindowMinimizeButtonHint, Qt::WindowFullscreenButtonHint})
    EXPECT_FALSE(flags.testFlag(hint)) << hint;
  EXPECT_LT(frame->minimumWidth(), frame->maximumWidth());
  EXPECT_LT(frame->minimumHeight(), frame->maximumHeight());
  // Maximised, full screen or minimised all the same (as a window manager may do), it goes back
  // to where it stood, below the game window's menu bar.
  const QWidget* bar = p.game()->widget()->findChild<QMenuBar*>();
  ASSERT_TRUE(bar && bar->isVisible());
  const QRect barOnScreen(bar->mapToGlobal(QPoint(0, 0)), bar->size());
  const QRect before = frame->geometry();
  for (const Qt::WindowState state :
       {Qt::WindowMaximized, Qt::WindowFullScreen, Qt::WindowMinimized}) {
    frame->setWindowState(state);
    p.settle();
    EXPECT_EQ(frame->windowState(), Qt::WindowNoState) << state;
    EXPECT_TRUE(frame->isVisible()) << state;
    EXPECT_EQ(frame->geometry(), before) << state;
    EXPECT_FALSE(frame->frameGeometry().intersects(barOnScreen)) << state;
  }
}

TEST(GameWindow, OffersCloseMinimiseAndMaximiseAndTakesTheScreenBackWhenRestored) {
  player::Player p;
  ASSERT_TRUE(p.pick({"Torvex Logiques", "Hexagones"}));
  QWidget* frame = p.game()->widget();
  EXPECT_TRUE(frame->isMaximized());
  const auto width = p.game()->Width(), height = p.game()->Height();
  for (const Qt::WindowType button :
       {Qt::WindowMaximizeButtonHint, Qt::WindowMinimizeButtonHint, Qt::WindowCloseButtonHint})
    EXPECT_TRUE(frame->windowFlags().testFlag(button)) << button;
  // Resizable, as the window manager reads it: restoring and resizing are offered, and undone.
  EXPECT_NE(frame->minimumSize(), frame->maximumSize());
  for (const Qt::WindowState state : {Qt::WindowNoState, Qt::WindowFullScreen}) {
    frame->setWindowState(state);
    EXPECT_TRUE(QTest::qWaitFor([&] {
      return frame->windowState() == Qt::WindowMaximized && p.game()->Width() == width;
    })) << state;
    EXPECT_EQ(p.game()->Width(), width) << state;
    EXPECT_EQ(p.game()->Height(), height) << state;
  }
}

TEST(FiguresWindow, PicturesSitSideBySideAndTheThirdBelow) {
  const struct {
    int w, h;
    double w0, left2, left3, top3;
  } cases[] = {{1920, 1080, 478, 482, 478.0 / 3 + 40, 440}, {1366, 768, 339, 343, 153, 336}};
  for (const auto& c : cases) {
    const auto places = HW2::Places(c.w, c.h, {{{400, 300}, {400, 300}, {400, 300}}});
    EXPECT_DOUBLE_EQ(places[0].w, c.w0);
    EXPECT_DOUBLE_EQ(places[0].x, 0);
    EXPECT_DOUBLE_EQ(places[1].x, c.left2);
    EXPECT_DOUBLE_EQ(places[2].x, c.left3);
    EXPECT_DOUBLE_EQ(places[2].y, c.top3);
    EXPECT_DOUBLE_EQ(places[0].h, c.w0 * 0.75);
  }
}

// A game plays a leftover code within its menu, and the shared code keeps it for the next game:
// only a code below 3 is raised, in place.
TEST(Codes, ALeftoverCodeIsPlayedWithinTheGamesMenuAndKept) {
  const struct {
    std::int64_t code, items, played, kept;
  } cases[] = {{-1, 3, 3, 3}, {0, 2, 3, 3}, {3, 2, 3, 3}, {4, 2, 4, 4},
               {5, 2, 4, 5},  {5, 3, 5, 5}, {7, 3, 5, 7}};
  for (const auto& c : cases) {
    std::int64_t code = c.code;
    EXPECT_EQ(BornerCode(code, c.items), c.played);
    EXPECT_EQ(code, c.kept);
  }
}

namespace {
/// The name and index of the control with the keyboard focus, as "EditF3".
std::string Focused(const player::Player& p) {
  const platform::Control* c = p.focused();
  if (!c) return "none";
  return c->name() + (c->Index() >= 0 ? std::to_string(c->Index()) : "");
}
}  // namespace

TEST(TabOrder, TabVisitsTheDesignedStopsInTheOrderTheControlsWereMade) {
  player::Player p;
  ASSERT_TRUE(p.pick({"Torvex Logiques", "Hexagones"}));
  auto w = p.game();
  for (platform::Control* c : w->controls()) c->setVisible(true);
  w->RepBut(0).widget()->setFocus();
  std::vector<std::string> visited{Focused(p)};
  for (int i = 0; i < 17; ++i) {
    p.pressTab();
    visited.push_back(Focused(p));
  }
  const std::vector<std::string> expected = {"RepBut0", "RepBut1", "RepBut2", "EditF1",  "EditF2",
                                             "EditF3",  "EditF4",  "EditF5",  "EditF6",  "EditF7",
                                             "EditF9",  "EditF10", "EditF11", "EditF12", "EditF13",
                                             "EditF14", "EditF15", "RepBut0"};
  EXPECT_EQ(visited, expected);
}

TEST(TabOrder, AfterAFieldTabGoesToTheNextStopAndReachesTheAnswerButtons) {
  {
    player::Player p;
    ASSERT_TRUE(p.pick({"Torvex Arithmétiques", "Décodage de produits"}));
    ASSERT_TRUE(p.pick({"Jeu", "Nouveau"}));
    auto w = p.game();
    p.clickField(3);  // "D ="
    p.typeInFocus("5");
    p.pressTab();
    p.typeInFocus("7");
    EXPECT_EQ(w->EditF(3).Text(), "5");
    // "A =" is no tab stop; after "D =" only hidden fields follow, so Tab comes round to "B =".
    EXPECT_EQ(w->EditF(0).Text(), "");
    EXPECT_EQ(w->EditF(1).Text(), "7");
  }
  player::Player p;
  ASSERT_TRUE(p.pick({"Torvex à deux joueurs", "Les triplets de Smiley"}));
  ASSERT_TRUE(p.pick({"Jeu", "Nouveau"}));
  std::vector<std::string> visited;
  for (int i = 0; i < 4; ++i) {
    p.pressTab();
    visited.push_back(Focused(p));
  }
  EXPECT_EQ(visited, (std::vector<std::string>{"RepBut0", "RepBut1", "RepBut2", "RepBut0"}));
  // The space bar presses the button that has the focus: "Passer" hands the turn over.
  auto jeu = std::dynamic_pointer_cast<Torvex::JeuSmileys>(App().currentjeu);
  ASSERT_TRUE(jeu);
  const auto before = jeu->Jo;
  p.typeInFocus(" ");
  EXPECT_EQ(jeu->Jo, 1 - before);
}
