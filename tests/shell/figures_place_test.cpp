// Where the figures window opens on the screen that the test program runs on: just under the
// game window's menu bar, on the left half of the screen and inside it, wherever the player has
// moved the main window beforehand.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>

#include "app/app.h"
#include "app/hw2.h"
#include "app/main_window.h"
#include "support/player.h"

TEST(FiguresPlace, JustUnderTheGameWindowsMenuBarWhereverTheMainWindowStands) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // The main window left where it opens, moved down the screen (its menu bar then lies where the
  // figures window would stand), and moved to the far corner.
  const struct {
    int x, y;
  } moves[] = {{-1, -1}, {300, 300}, {0, screen.height() / 2}, {screen.width() - 400, 200}};
  for (const auto& m : moves) {
    SCOPED_TRACE(testing::Message() << "main window at " << m.x << "," << m.y);
    player::Player p;
    if (m.x >= 0) MainWindow::existing()->widget()->move(m.x, m.y);
    p.settle();
    ASSERT_TRUE(p.pick({"Torvex Arithmétiques", "Fenêtre sur grille"}));
    ASSERT_TRUE(p.pick({"Règles du Jeu", "Afficher"}));
    auto figures = App().hw1;
    ASSERT_TRUE(figures && figures->isOpen());
    p.settle();
    const QWidget* bar = p.game()->widget()->findChild<QMenuBar*>();
    ASSERT_TRUE(bar && bar->isVisible());
    const int barBottom = bar->mapToGlobal(QPoint(0, bar->height() - 1)).y();
    const QRect frame = figures->widget()->frameGeometry();
    EXPECT_EQ(frame.top(), barBottom + 1);
    EXPECT_EQ(frame.left(), screen.left());
    EXPECT_EQ(figures->widget()->width(), App().wwidth / 2);
    // Down to the foot of the screen, and not beyond it.
    EXPECT_EQ(frame.bottom(), screen.bottom());
  }
}
