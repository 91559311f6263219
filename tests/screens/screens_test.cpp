// Every game on the screen that the test program runs on, under a real window manager, with no
// desktop panel and with a 40-pixel panel on each side in turn, at each of its sizes and levels
// (the two-player games also in play and at the end): what is drawn and every control lie inside
// the drawing area, clear of its edges and of the menu bar, and no two parts that the player
// reads or presses as one thing overlap, except where the game's rules make them touch.
//
// Each failing setting is written on a line of its own that starts with "SCREEN|", and with
// TORVEX_SHOTS naming a folder a picture of the whole screen is written there for it.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/hw2.h"
#include "games/grid/jeu_deco.h"
#include "games/grid/jeu_gril.h"
#include "games/grundy/jeu_interdit.h"
#include "games/grundy/jeu_juniper.h"
#include "games/logic/jeu_hexa.h"
#include "games/logic/jeu_ret.h"
#include "games/products/jeu_pr_cro.h"
#include "games/products/jeu_pr_cub.h"
#include "games/products/jeu_pr_lies.h"
#include "games/smileys/jeu_smileys.h"
#include "host/jeu.h"
#include "host/jeux.h"
#include "host/work_window.h"
#include "lattice/jeu_comp_tre.h"
#include "platform/graphics.h"
#include "shapes/disque.h"
#include "shapes/rect.h"
#include "support/dock.h"
#include "support/player.h"
#include "support/server.h"

namespace {

/// The desktop panel's thickness.
constexpr int kPanneau = 40;
/// The rows and columns that everything keeps clear along the drawing area's four edges.
constexpr int kMarge = static_cast<int>(Torvex::Jeu::kDegagement);
/// Room drawn around the drawing area, so that a figure that runs out of it is measured whole.
constexpr int kDehors = 300;
/// A pixel is ink when one of its channels differs from the background's by more than this:
/// the faint fringe of a smoothed edge is not.
constexpr int kSeuil = 60;

bool Proche(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) <= kSeuil && std::abs(qGreen(a) - qGreen(b)) <= kSeuil &&
         std::abs(qBlue(a) - qBlue(b)) <= kSeuil;
}

std::string Texte(const QRect& r) {
  std::ostringstream o;
  o << r.width() << "x" << r.height() << " at (" << r.left() << "," << r.top() << ")";
  return o.str();
}

/// What a drawing does to the drawing area, on a canvas wider than it by kDehors on each side,
/// in the area's own pixels: its ink, as a box and a mask.
struct Encre {
  QRect box;
  std::vector<bool> mask;  // over `box`, row by row
  [[nodiscard]] bool at(int x, int y) const {
    return box.contains(x, y) &&
           mask[static_cast<std::size_t>((y - box.top()) * box.width() + (x - box.left()))];
  }
};

QImage Dessin(const std::function<void(platform::Graphics&)>& draw, int w, int h) {
  QImage img(w + 2 * kDehors, h + 2 * kDehors, QImage::Format_RGB32);
  img.fill(
      QColor(WorkWindow::kVert >> 16, (WorkWindow::kVert >> 8) & 0xFF, WorkWindow::kVert & 0xFF));
  QPainter painter(&img);
  painter.translate(kDehors, kDehors);
  platform::Graphics g(painter, w, h);
  draw(g);
  return img;
}

Encre EncreDe(const QImage& img) {
  const QRgb fond = WorkWindow::kVert;
  int left = img.width(), right = -1, top = img.height(), bottom = -1;
  for (int y = 0; y < img.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x)
      if (!Proche(line[x], fond)) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  }
  Encre e;
  if (right < 0) return e;
  e.box = QRect(QPoint(left - kDehors, top - kDehors), QPoint(right - kDehors, bottom - kDehors));
  e.mask.resize(static_cast<std::size_t>(e.box.width() * e.box.height()));
  for (int y = top; y <= bottom; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = left; x <= right; ++x)
      e.mask[static_cast<std::size_t>((y - top) * e.box.width() + (x - left))] =
          !Proche(line[x], fond);
  }
  return e;
}

/// A part of the board: what the player reads or presses as one thing.
struct Part {
  std::string nom;
  Encre encre;
  bool controle = false;  // a widget: its box is its real geometry
};

/// The pixels inked by both parts: their box, empty when they do not overlap.
QRect Commun(const Part& a, const Part& b) {
  const QRect z = a.encre.box & b.encre.box;
  if (z.isEmpty()) return {};
  if (a.controle && b.controle) return z;
  int left = z.right() + 1, right = -1, top = z.bottom() + 1, bottom = -1;
  for (int y = z.top(); y <= z.bottom(); ++y)
    for (int x = z.left(); x <= z.right(); ++x)
      if ((a.controle || a.encre.at(x, y)) && (b.controle || b.encre.at(x, y))) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

struct Vue {
  int w = 0, h = 0;
  std::vector<Part> parts;
  QImage tout;  // the whole board as the game paints it, on the wide canvas
  /// Pairs of parts that the rules let touch, and by how much (pixels of the thinner side of
  /// what they share; a negative figure lets them share anything).
  std::vector<std::tuple<std::string, std::string, int>> contacts;
};

void Ajouter(Vue& v, const std::string& nom, const std::function<void(platform::Graphics&)>& draw) {
  Encre e = EncreDe(Dessin(draw, v.w, v.h));
  if (!e.box.isEmpty()) v.parts.push_back({nom, std::move(e), false});
}

QRect Geometrie(const platform::Control& c, const QWidget& surface) {
  const QWidget* w = c.widget();
  const QPoint o = w->mapToGlobal(QPoint(0, 0)) - surface.mapToGlobal(QPoint(0, 0));
  return {o, w->size()};
}

std::string NomControle(WorkWindow& w, const platform::Control& c) {
  for (std::int64_t i = 0; i < 3; ++i)
    if (&c == &w.RepBut(i)) return "button \"" + w.RepBut(i).Caption() + "\"";
  for (std::int64_t i = 0; i < 16; ++i)
    if (&c == &w.EditF(i)) return "field " + std::to_string(i);
  if (&c == &w.ProgressBar1()) return "turn bar";
  if (&c == &w.PushButton1()) return "push button \"" + w.PushButton1().Caption() + "\"";
  if (&c == &w.PushButton2()) return "push button \"" + w.PushButton2().Caption() + "\"";
  return c.name();
}

/// The controls that show, with their real geometry in the drawing area.
std::vector<std::pair<std::string, QRect>> Controles(WorkWindow& w) {
  std::vector<const platform::Control*> tous;
  for (std::int64_t i = 0; i < 3; ++i) tous.push_back(&w.RepBut(i));
  for (std::int64_t i = 0; i < 16; ++i) tous.push_back(&w.EditF(i));
  tous.push_back(&w.ProgressBar1());
  tous.push_back(&w.PushButton1());
  tous.push_back(&w.PushButton2());
  std::vector<std::pair<std::string, QRect>> out;
  for (const auto* c : tous)
    if (c->Visible() && c->widget() && c->widget()->isVisible())
      out.emplace_back(NomControle(w, *c), Geometrie(*c, *w.surface()));
  return out;
}

/// The figures of the current game, as parts; the controls are added by the caller.
void Figures(Vue& v) {
  using namespace Torvex;
  const auto jeu = App().currentjeu;
  if (!jeu) return;
  if (auto g = std::dynamic_pointer_cast<JeuSmileys>(jeu)) {
    const char* boites[] = {"turn box", "score A", "score B", "notice"};
    for (std::int64_t k = 0; k < 4; ++k) {
      if (k == JeuSmileys::kAvisNotice && !g->Jochange && !g->fini) continue;
      Ajouter(v, boites[k], [&](platform::Graphics& d) {
        d.drawObject(*g->RR(k), 0, 0);
        d.drawObject(*g->ssp(k), 0, 0);
      });
    }
    for (std::int64_t i = 0; i < g->G1->Cardinal; ++i)
      // A card stands inside its place (the game's own tests check it), and a card that was
      // picked is drawn in a selection place, no longer in its own.
      Ajouter(v, "card place " + std::to_string(i),
              [&](platform::Graphics& d) { d.drawObject(*g->G1->Re(i), 0, 0); });
    for (const char* a : {"turn box"})
      for (const char* b : {"score A", "score B"}) v.contacts.emplace_back(a, b, 3);
    v.contacts.emplace_back("score A", "score B", 3);
    return;
  }
  if (auto g = std::dynamic_pointer_cast<JeuJuniper>(jeu)) {
    Ajouter(v, "status box", [&](platform::Graphics& d) {
      d.drawObject(*g->R1, 0, 0);
      g->AfficherResultat(d);
    });
    Ajouter(v, "last-move box", [&](platform::Graphics& d) {
      d.drawObject(*g->R2, 0, 0);
      d.drawObject(*g->ssres, 0, 0);
    });
    Ajouter(v, "star of discs", [&](platform::Graphics& d) {
      d.drawObject(*g->G1, 0, 0);
      for (const auto& disc : g->G1->Di) d.drawObject(*disc->stm, 0, 0);
    });
    if (g->Prop != -1)
      Ajouter(v, "last-move disc", [&](platform::Graphics& d) {
        d.drawObject(*g->DRes, g->DRes->center.x, g->DRes->center.y);
        d.drawObject(*g->DRes->stm, g->DRes->center.x, g->DRes->center.y + 10);
      });
    // The last-move box stands on the status box, the last-move disc on its right border.
    v.contacts.emplace_back("status box", "last-move box", -1);
    v.contacts.emplace_back("last-move box", "last-move disc", -1);
    v.contacts.emplace_back("status box", "last-move disc", 3);
    return;
  }
  if (auto g = std::dynamic_pointer_cast<JeuInterdit>(jeu)) {
    Ajouter(v, "status box", [&](platform::Graphics& d) {
      d.drawObject(*g->R1, 0, 0);
      g->AfficherResultat(d);
    });
    Ajouter(v, "lattice", [&](platform::Graphics& d) { g->T->Paint(d); });
    return;
  }
  if (auto g = std::dynamic_pointer_cast<JeuCompTre>(jeu)) {
    Ajouter(v, "lattice", [&](platform::Graphics& d) { g->T->Paint(d); });
    return;
  }
  if (auto g = std::dynamic_pointer_cast<JeuDeco>(jeu)) {
    Ajouter(v, "instruction", [&](platform::Graphics& d) { d.drawObject(*g->consigne); });
    Ajouter(v, "letter grid with its results", [&](platform::Graphics& d) {
      d.drawObject(*g->grilleLettres);
      d.drawObject(*g->resultatsLignes);
      d.drawObject(*g->resultatsColonnes);
    });
    Ajouter(v, "answer grid with its labels", [&](platform::Graphics& d) {
      d.drawObject(*g->grilleReponses);
      for (const auto& e : g->etiquettes) d.drawObject(*e);
    });
    return;
  }
  if (auto g = std::dynamic_pointer_cast<JeuPrCro>(jeu)) {
    Ajouter(v, "grid with its products", [&](platform::Graphics& d) {
      for (const auto* s : {static_cast<const platform::Shape*>(g->G1.get()),
                            static_cast<const platform::Shape*>(g->G3.get()),
                            static_cast<const platform::Shape*>(g->G4.get())})
        if (s) d.drawObject(*s, 0, 0);
    });
    if (g->G2) Ajouter(v, "row of numbers", [&](platform::Graphics& d) { d.drawObject(*g->G2); });
    if (g->taille > 3)
      Ajouter(v, "factorisations", [&](platform::Graphics& d) {
        for (std::int64_t k = 0; k < 7; ++k) {
          if (g->astring(k)) d.drawObject(*g->astring(k), 0, 0);
          for (const auto& r : g->suites(k)) d.drawObject(*r, 0, 0);
        }
      });
    return;
  }
  if (auto g = std::dynamic_pointer_cast<JeuPrCub>(jeu)) {
    Ajouter(v, "cube", [&](platform::Graphics& d) {
      d.drawObject(*g->KC, JeuPrCub::kDecalageCube, JeuPrCub::kDecalageCube);
      g->GarnirCube(d);
    });
    Ajouter(v, "net", [&](platform::Graphics& d) {
      d.drawObject(*g->Devel, 0, 0);
      g->DrawFleche(d);
    });
    Ajouter(v, "row of numbers", [&](platform::Graphics& d) { d.drawObject(*g->G2, 0, 0); });
    return;
  }
  if (auto g = std::dynamic_pointer_cast<JeuPrLies>(jeu)) {
    Ajouter(v, "grid with its products", [&](platform::Graphics& d) {
      d.drawObject(*g->G1, 0, 0);
      for (std::int64_t i = 0; i < g->G3.size(); ++i)
        if (g->G3(i)) d.drawObject(*g->G3(i), 0, 0);
      for (std::int64_t j = 0; j < g->G4.size(); ++j)
        if (g->G4(j)) d.drawObject(*g->G4(j), 0, 0);
    });
    Ajouter(v, "row of numbers", [&](platform::Graphics& d) { d.drawObject(*g->G2, 0, 0); });
    return;
  }
  if (auto g = std::dynamic_pointer_cast<JeuGril>(jeu)) {
    // The legend is what the board draws beside the grid.
    const QImage grille =
        Dessin([&](platform::Graphics& d) { d.drawObject(*g->grille); }, v.w, v.h);
    Ajouter(v, "grid", [&](platform::Graphics& d) { d.drawObject(*g->grille); });
    QImage legende = v.tout.copy();
    for (int y = 0; y < legende.height(); ++y) {
      auto* l = reinterpret_cast<QRgb*>(legende.scanLine(y));
      const auto* s = reinterpret_cast<const QRgb*>(grille.constScanLine(y));
      for (int x = 0; x < legende.width(); ++x)
        if (Proche(l[x], s[x])) l[x] = WorkWindow::kVert;
    }
    Encre e = EncreDe(legende);
    if (!e.box.isEmpty()) v.parts.push_back({"legend", std::move(e), false});
  }
}

/// What the player sees now, measured: the failures found, one line each.
std::vector<std::string> Mesurer(player::Player& p) {
  std::vector<std::string> fautes;
  auto w = p.game();
  if (!w) return {"no game window"};
  QWidget& s = *w->surface();
  // A window manager may frame the window anew a moment after it stood still: the size it then
  // gives the drawing area reaches the program with the events that follow.
  QTest::qWaitFor([&] { return s.width() == w->Width() && s.height() == w->Height(); }, 5000);
  Vue v;
  v.w = s.width();
  v.h = s.height();
  if (v.w != static_cast<int>(w->Width()) || v.h != static_cast<int>(w->Height()))
    fautes.push_back("drawing area " + std::to_string(v.w) + "x" + std::to_string(v.h) +
                     " is not the window's " + std::to_string(w->Width()) + "x" +
                     std::to_string(w->Height()));
  const auto jeu = App().currentjeu;
  if (jeu) v.tout = Dessin([&](platform::Graphics& g) { jeu->paint(g); }, v.w, v.h);

  // Clear of the edges: what is drawn, then each control. The board is laid out for the free
  // area, of which a window manager's border may take a column on each side: the margin at the
  // right may give those up.
  const int bordure = play::BorderTaken(play::FreeArea(), s);
  const auto bords = [&](const std::string& nom, const QRect& r) {
    const int cl[] = {r.left(), r.top(), v.w - 1 - r.right(), v.h - 1 - r.bottom()};
    const char* cote[] = {"left", "top (menu bar)", "right", "bottom"};
    for (int k = 0; k < 4; ++k) {
      const int voulu = k == 2 ? kMarge - bordure : kMarge;
      if (cl[k] < voulu)
        fautes.push_back(nom + ": " + std::to_string(cl[k]) + " px clear of the " + cote[k] +
                         " edge (wants " + std::to_string(voulu) + ")");
    }
  };
  if (jeu) {
    const Encre tout = EncreDe(v.tout);
    if (!tout.box.isEmpty()) bords("drawing", tout.box);
  }
  const auto controles = Controles(*w);
  for (const auto& [nom, r] : controles) bords(nom, r);

  // Controls over what is drawn: under a control the board shows one colour, its own fill or
  // the background, never a border, a figure or a text.
  if (jeu)
    for (const auto& [nom, r] : controles) {
      std::map<QRgb, int> couleurs;
      for (int y = std::max(r.top(), -kDehors); y <= std::min(r.bottom(), v.h + kDehors - 1); ++y)
        for (int x = std::max(r.left(), -kDehors); x <= std::min(r.right(), v.w + kDehors - 1); ++x)
          ++couleurs[v.tout.pixel(x + kDehors, y + kDehors) & 0xFFFFFF];
      if (couleurs.empty()) continue;
      const QRgb fond = std::max_element(couleurs.begin(), couleurs.end(), [](auto& a, auto& b) {
                          return a.second < b.second;
                        })->first;
      int n = 0, left = r.right() + 1, right = -1, top = r.bottom() + 1, bottom = -1;
      for (int y = std::max(r.top(), -kDehors); y <= std::min(r.bottom(), v.h + kDehors - 1); ++y)
        for (int x = std::max(r.left(), -kDehors); x <= std::min(r.right(), v.w + kDehors - 1); ++x)
          if (!Proche(v.tout.pixel(x + kDehors, y + kDehors), fond)) {
            ++n;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
          }
      if (n > 0)
        fautes.push_back(nom + " covers " + std::to_string(n) + " px of drawing, " +
                         Texte(QRect(QPoint(left, top), QPoint(right, bottom))));
    }

  // No two parts overlap. The three answer buttons overlap by the rules and count as one.
  if (jeu) Figures(v);
  QRect boutons;
  for (const auto& [nom, r] : controles) {
    if (nom.rfind("button \"", 0) == 0) {
      boutons |= r;
      continue;
    }
    v.parts.push_back({nom, {r, {}}, true});
  }
  if (!boutons.isEmpty()) v.parts.push_back({"answer buttons", {boutons, {}}, true});
  for (std::size_t i = 0; i < v.parts.size(); ++i)
    for (std::size_t j = i + 1; j < v.parts.size(); ++j) {
      const Part &a = v.parts[i], &b = v.parts[j];
      // A control over a drawing was measured above, by what it covers.
      if (a.controle != b.controle) continue;
      const QRect c = Commun(a, b);
      if (c.isEmpty()) continue;
      // Edges that meet: two borders on one row or column, or two corners.
      if (std::min(c.width(), c.height()) <= 1 || (c.width() <= 2 && c.height() <= 2)) continue;
      bool permis = false;
      for (const auto& [x, y, epaisseur] : v.contacts)
        if ((a.nom == x && b.nom == y) || (a.nom == y && b.nom == x))
          permis = epaisseur < 0 || std::min(c.width(), c.height()) <= epaisseur;
      if (!permis) fautes.push_back(a.nom + " and " + b.nom + " overlap, " + Texte(c));
    }
  return fautes;
}

std::string Ecran() {
  const QRect g = QGuiApplication::primaryScreen()->geometry();
  return std::to_string(g.width()) + "x" + std::to_string(g.height());
}

/// Checks the setting now shown; a failing one is reported and, with TORVEX_SHOTS, pictured.
void Verifier(player::Player& p, play::Side side, const std::string& id, const std::string& quoi) {
  p.settle();
  if (p.game()) p.game()->Refresh(true);
  p.settle();
  const auto fautes = Mesurer(p);
  const char* dossier = std::getenv("TORVEX_SHOTS");
  if (dossier && *dossier && (!fautes.empty() || std::getenv("TORVEX_SHOTS_ALL"))) {
    std::string nom = Ecran() + "-" + play::Word(side) + "-" + id + "-" + quoi;
    for (char& c : nom)
      if (c == ' ' || c == '/' || c == '"' || c == '\'' || c == ',') c = '_';
    QGuiApplication::primaryScreen()->grabWindow(0).save(
        QString::fromStdString(std::string(dossier) + "/" + nom + ".png"));
  }
  if (fautes.empty()) return;
  std::string tout;
  for (const auto& f : fautes) {
    std::printf("SCREEN|%s|%s|%s|%s|%s\n", Ecran().c_str(), play::Word(side), id.c_str(),
                quoi.c_str(), f.c_str());
    tout += "\n  " + f;
  }
  std::fflush(stdout);
  ADD_FAILURE() << Ecran() << ", panel " << play::Word(side) << ", " << id << " " << quoi << tout;
}

Shapes::BasicPoint Centre(const platform::Shape& s) {
  if (const auto* d = dynamic_cast<const Shapes::Disque*>(&s)) return d->center;
  if (const auto* r = dynamic_cast<const platform::RoundRect*>(&s)) return {r->X, r->Y};
  return {0, 0};
}

void Cliquer(player::Player& p, const Shapes::BasicPoint& c) {
  p.click(static_cast<std::int64_t>(c.x), static_cast<std::int64_t>(c.y));
}

/// The two-player games in play and at the end.
void Jouer(player::Player& p, play::Side side, const std::string& id, const std::string& niveau) {
  using namespace Torvex;
  if (auto g = std::dynamic_pointer_cast<JeuSmileys>(App().currentjeu)) {
    p.answerButton(0);  // "Passer": the turn changes hands
    Verifier(p, side, id, niveau + "/after a pass");
    p.answerButton(0);  // both passed: the game ends
    p.tick(2);
    Verifier(p, side, id, niveau + "/at the end");
    return;
  }
  // A lattice or a star: its nodes pressed in order until the game ends.
  const auto noeuds = [](const JeuPtr& j) {
    std::vector<Shapes::BasicPoint> out;
    if (auto g = std::dynamic_pointer_cast<JeuInterdit>(j))
      for (std::int64_t m = 0; m < g->T->Cardinal; ++m)
        out.push_back(Centre(*g->T->Noeuds->item(m)));
    if (auto g = std::dynamic_pointer_cast<JeuJuniper>(j))
      for (const auto& d : g->G1->Di) out.push_back(d->center);
    return out;
  };
  auto jeu = App().currentjeu;
  auto points = noeuds(jeu);
  if (points.empty()) return;
  finished = false;
  // One move: the first node that the player may take, with the computer's reply.
  bool joue = false;
  for (const auto& c : points) {
    const auto avant = std::dynamic_pointer_cast<JeuGrundy>(jeu)->Actuel;
    Cliquer(p, c);
    if (App().currentjeu != jeu || finished ||
        std::dynamic_pointer_cast<JeuGrundy>(jeu)->Actuel != avant) {
      joue = true;
      break;
    }
  }
  EXPECT_TRUE(joue) << id << ": no node could be played";
  if (!finished) Verifier(p, side, id, niveau + "/after a move");
  for (int tour = 0; tour < 60 && !finished && App().currentjeu == jeu; ++tour)
    for (const auto& c : points) {
      Cliquer(p, c);
      if (finished || App().currentjeu != jeu) break;
    }
  EXPECT_TRUE(finished) << id << ": the game did not end";
  Verifier(p, side, id, niveau + "/at the end");
  p.takeDialogs();
}

/// A seed of its own for each setting (FNV-1a of its name).
std::uint64_t Graine(const std::string& nom) {
  std::uint64_t h = 14695981039346656037ULL;
  for (const unsigned char c : nom) h = (h ^ c) * 1099511628211ULL;
  return h;
}

/// The grid-window game's figures window, once the window manager has framed it, stands inside
/// the free area, as the server has it.
void FenetreFigures(player::Player& p, play::Side side, const QRect& libre) {
  ASSERT_TRUE(p.pick({"Règles du Jeu", "Afficher"}));
  ASSERT_TRUE(App().hw1);
  const QWidget* f = App().hw1->widget();
  play::Server serveur;
  const auto cadre = [&] { return serveur.frame(play::Server::Id(f)); };
  const bool place =
      play::WaitUntil([&] { return f->isVisible() && cadre() && libre.contains(*cadre()); });
  const QRect r = cadre().value_or(QRect());
  EXPECT_TRUE(cadre().has_value()) << "the figures window was not framed";
  if (place || r.isNull()) return;
  const int cl[] = {r.left() - libre.left(), r.top() - libre.top(), libre.right() - r.right(),
                    libre.bottom() - r.bottom()};
  const char* cote[] = {"left", "top", "right", "bottom"};
  for (int k = 0; k < 4; ++k)
    if (cl[k] < 0) {
      const std::string faute = std::string("figures window frame ") + std::to_string(-cl[k]) +
                                " px past the free area's " + cote[k] + " edge";
      std::printf("SCREEN|%s|%s|JeuGril|Afficher|%s\n", Ecran().c_str(), play::Word(side),
                  faute.c_str());
      ADD_FAILURE() << Ecran() << ", panel " << play::Word(side) << ": " << faute;
    }
  std::fflush(stdout);
}

/// Opens one game from its family's menu and waits until its window stands over the free area.
void Ouvrir(player::Player& p, const Torvex::JeuDef& def, const QRect& libre) {
  ASSERT_TRUE(p.pick({std::string(Torvex::TitreFamille(def.famille)), std::string(def.texteMenu)}));
  ASSERT_TRUE(p.game()) << "no game window after the pick: " << p.dialogTexts();
  const std::string immobile = play::WaitUntilStill(*p.game(), libre);
  ASSERT_TRUE(immobile.empty()) << "the game window did not come to stand still: " << immobile;
}

/// Every size and level of one game, with no panel and with one on each side.
void Parcourir(const std::string& id) {
  const Torvex::JeuDef* def = Torvex::TrouverJeu(id);
  ASSERT_TRUE(def);
  const bool duo = def->famille == Torvex::Famille::Duo;
  for (const play::Side side : {play::Side::None, play::Side::Bottom, play::Side::Top,
                                play::Side::Left, play::Side::Right}) {
    SCOPED_TRACE(play::Name(side));
    const play::Dock dock(side, kPanneau);
    ASSERT_TRUE(dock.ok()) << "the panel did not take its strip";
    const QRect libre = play::FreeAreaWith(side, kPanneau);
    player::Player p(7);
    Ouvrir(p, *def, libre);
    Verifier(p, side, id, "opened");
    const auto items = [](const Torvex::MenuJeu& m) {
      std::vector<std::string> out;
      for (int k = 0; k < m.count; ++k) out.emplace_back(m.items[static_cast<std::size_t>(k)]);
      if (out.empty()) out.emplace_back();
      return out;
    };
    for (const auto& niveau : items(def->niveaux))
      for (const auto& taille : items(def->tailles)) {
        // The same puzzle whatever the program drew before.
        App().r.setSeed(Graine(id + taille + niveau));
        if (!niveau.empty()) {
          ASSERT_TRUE(p.pick({std::string(def->niveaux.titre), niveau})) << niveau;
        }
        if (!taille.empty()) {
          ASSERT_TRUE(p.pick({std::string(def->tailles.titre), taille})) << taille;
        }
        // Where a pick only records the size or level, the player then starts the game.
        if (!App().currentjeu) {
          ASSERT_TRUE(p.pick({"Jeu", "Nouveau"}));
        }
        ASSERT_TRUE(App().currentjeu) << "no game after " << taille << " " << niveau;
        std::string quoi = taille;
        if (!niveau.empty()) quoi += (quoi.empty() ? "" : ", ") + niveau;
        if (quoi.empty()) quoi = "Nouveau";
        Verifier(p, side, id, quoi);
        if (duo) Jouer(p, side, id, quoi);
        p.takeDialogs();
      }
    if (id == "JeuGril") FenetreFigures(p, side, libre);
  }
}

/// Every game once, at its first size and level, beside a panel at the left and one at the
/// bottom, as under a window manager that the full round above does not run under.
[[maybe_unused]] void ChaqueJeuUneFois() {
  for (const play::Side side : {play::Side::Left, play::Side::Bottom}) {
    SCOPED_TRACE(play::Name(side));
    const play::Dock dock(side, kPanneau);
    ASSERT_TRUE(dock.ok()) << "the panel did not take its strip";
    const QRect libre = play::FreeAreaWith(side, kPanneau);
    for (const auto& def : Torvex::kJeux) {
      const std::string id(def.id);
      SCOPED_TRACE(id);
      player::Player p(7);
      Ouvrir(p, def, libre);
      App().r.setSeed(Graine(id));
      if (def.niveaux.count > 0) {
        ASSERT_TRUE(p.pick({std::string(def.niveaux.titre), std::string(def.niveaux.items[0])}));
      }
      if (def.tailles.count > 0) {
        ASSERT_TRUE(p.pick({std::string(def.tailles.titre), std::string(def.tailles.items[0])}));
      }
      if (!App().currentjeu) {
        ASSERT_TRUE(p.pick({"Jeu", "Nouveau"}));
      }
      ASSERT_TRUE(App().currentjeu) << "no game";
      Verifier(p, side, id, "first size and level");
      p.takeDialogs();
      if (id == "JeuGril") FenetreFigures(p, side, libre);
    }
  }
}

}  // namespace

#ifdef TORVEX_SCREENS_ONCE
TEST(TORVEX_SCREENS_SUITE, EveryGameOnceBesideAPanel) {
  ChaqueJeuUneFois();
}
#else
TEST(TORVEX_SCREENS_SUITE, Hexagones) {
  Parcourir("JeuHexa");
}
TEST(TORVEX_SCREENS_SUITE, Retournements) {
  Parcourir("JeuRet");
}
TEST(TORVEX_SCREENS_SUITE, DecodageDeProduits) {
  Parcourir("JeuDecoP");
}
TEST(TORVEX_SCREENS_SUITE, DecodageDeSommes) {
  Parcourir("JeuDecoS");
}
TEST(TORVEX_SCREENS_SUITE, ProduitsCroises) {
  Parcourir("JeuPrCro");
}
TEST(TORVEX_SCREENS_SUITE, ProduitsEnCube) {
  Parcourir("JeuPrCub");
}
TEST(TORVEX_SCREENS_SUITE, ProduitsLies) {
  Parcourir("JeuPrLies");
}
TEST(TORVEX_SCREENS_SUITE, CompleterUnTreillis) {
  Parcourir("JeuCompTre");
}
TEST(TORVEX_SCREENS_SUITE, MursAdditifs) {
  Parcourir("JeuMurS");
}
TEST(TORVEX_SCREENS_SUITE, MursMultiplicatifs) {
  Parcourir("JeuMurP");
}
TEST(TORVEX_SCREENS_SUITE, MoyennesArithmetiques) {
  Parcourir("JeuMoy");
}
TEST(TORVEX_SCREENS_SUITE, FenetreSurGrille) {
  Parcourir("JeuGril");
}
TEST(TORVEX_SCREENS_SUITE, LeNombreInterdit) {
  Parcourir("JeuInterdit");
}
TEST(TORVEX_SCREENS_SUITE, JuniperGreen) {
  Parcourir("JeuJuniper");
}
TEST(TORVEX_SCREENS_SUITE, TripletsDeSmiley) {
  Parcourir("JeuSmileys");
}
#endif
