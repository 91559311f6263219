#include "games/grid/jeu_moy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/app.h"
#include "games/grid/jeu_moy_plateau.h"
#include "games/grid/moy_solveur.h"
#include "support/player.h"

using Arith::Fraction;
using Arith::ReadExactNumber;

namespace {

// Rules apart from the window -------------------------------------------------------------------

TEST(MoyPlateau, DecimalTextOnlyWhenItReadsBackExactly) {
  const struct {
    std::int64_t num, den;
    const char* texte;  // null: none
  } cas[] = {{7, 12, "0,583_"}, {5, 4, "1,25"},  {1, 9, "0,1_"},   {25, 6, "4,16_"},
             {3, 1, "3"},       {1, 7, nullptr}, {1, 21, nullptr}, {3, 14, nullptr}};
  for (const auto& c : cas) {
    const auto t = Torvex::TexteDecimalExact(Fraction(c.num, c.den));
    if (c.texte)
      EXPECT_EQ(t.value_or("(none)"), c.texte) << c.num << "/" << c.den;
    else
      EXPECT_FALSE(t.has_value()) << c.num << "/" << c.den << " gave " << t.value_or("");
  }
  EXPECT_FALSE(Torvex::TexteDecimalExact(Fraction()).has_value());
}

TEST(MoyPlateau, AnInvalidValueNeverMakesAMean) {
  // All zero is a right board; an empty answer where 0 belongs is not.
  platform::Array<Fraction> valeurs(5, Fraction(0, 1));
  EXPECT_TRUE(Torvex::MoyennesJustes(Torvex::kTaille131, valeurs));
  valeurs[2] = Fraction();
  EXPECT_FALSE(Torvex::MoyennesJustes(Torvex::kTaille131, valeurs));
  valeurs[2] = Fraction(0, 1);
  valeurs[0] = Fraction();
  EXPECT_FALSE(Torvex::MoyennesJustes(Torvex::kTaille131, valeurs));
}

TEST(MoyPlateau, EveryDrawnBoardHasOneSolutionThatFollowsFromWhatIsShown) {
  for (std::int64_t taille : {Torvex::kTaille131, Torvex::kTaille2442})
    for (std::int64_t niveau :
         {Torvex::kNiveauEntiers, Torvex::kNiveauFractions, Torvex::kNiveauDecimaux})
      for (std::uint64_t seed = 1; seed <= 150; ++seed) {
        SCOPED_TRACE(testing::Message()
                     << "taille " << taille << " niveau " << niveau << " seed " << seed);
        platform::Random r(seed);
        const auto p = Torvex::TirerPlateauMoy(r, taille, niveau);
        const auto places = Torvex::PlacesMoy(taille);
        ASSERT_EQ(p.cases.size(), static_cast<std::int64_t>(places.size()));
        std::vector<moy_test::CaseVue> vue;
        int inconnues = 0, fractionnaires = 0;
        for (std::int64_t k = 0; k < p.cases.size(); ++k) {
          const auto& c = p.cases[k];
          const auto pl = places[static_cast<std::size_t>(k)];
          // What the field shows, read back.
          const Fraction lu = ReadExactNumber(Torvex::TexteMoy(c.valeur, niveau));
          ASSERT_TRUE(lu.Equal(c.valeur)) << Torvex::TexteMoy(c.valeur, niveau);
          vue.push_back({pl.lig, pl.col, c.donnee, c.donnee ? lu : Fraction()});
          if (!c.donnee) ++inconnues;
          if (!c.donnee && Fraction(c.valeur).Simplifier().Den != 1) ++fractionnaires;
          if (niveau == Torvex::kNiveauEntiers) {
            EXPECT_EQ(Fraction(c.valeur).Simplifier().Den, 1);
          }
        }
        EXPECT_EQ(inconnues, taille == Torvex::kTaille131 ? 1 : 4);
        if (niveau != Torvex::kNiveauEntiers) {
          EXPECT_GE(fractionnaires, 1);
        }
        const auto solution = moy_test::Resoudre(vue);
        ASSERT_TRUE(solution.has_value());
        for (std::int64_t k = 0; k < p.cases.size(); ++k) {
          EXPECT_TRUE((*solution)[static_cast<std::size_t>(k)].Equal(p.cases[k].valeur));
          // The outer cells: small whole numbers.
          const auto pl = places[static_cast<std::size_t>(k)];
          const bool bord = std::ranges::none_of(Torvex::MoyennesMoy(taille), [&](const auto& m) {
            return m.centre == static_cast<int>(k);
          });
          if (bord) {
            Fraction v = p.cases[k].valeur;
            v = v.Simplifier();
            EXPECT_EQ(v.Den, 1) << pl.lig << "," << pl.col;
            EXPECT_GE(v.Num, Torvex::kExterieurMin);
            EXPECT_LE(v.Num, Torvex::kExterieurMax);
          }
        }
      }
}

// The game in its window -------------------------------------------------------------------------

const char* kTailles[] = {"1-3-1", "2-4-4-2"};
const char* kNiveaux[] = {"Entiers", "Fractions", "Décimaux"};
constexpr const char* kBravo = "Félicitations, tout est correct";
constexpr const char* kDesole = "Désolé, la solution n'est pas correcte";

struct Champ {
  std::int64_t k;
  moy_test::CaseVue vue;
};

/// The board as the window shows it: the visible fields, placed in rows and columns by where
/// they stand, read-only ones given with the value their text shows.
std::vector<Champ> Plateau() {
  auto w = App().wnd;
  std::vector<std::int64_t> ks;
  for (std::int64_t k = 0; k < 16; ++k)
    if (w->EditF(k).Visible()) ks.push_back(k);
  const auto cx = [&](std::int64_t k) {
    return static_cast<double>(w->EditF(k).Left()) + static_cast<double>(w->EditF(k).Width()) / 2;
  };
  const auto cy = [&](std::int64_t k) {
    return static_cast<double>(w->EditF(k).Top()) + static_cast<double>(w->EditF(k).Height()) / 2;
  };
  double pas = 1e9, xmin = 1e9, ymin = 1e9;
  for (auto i : ks) {
    xmin = std::min(xmin, cx(i));
    ymin = std::min(ymin, cy(i));
    for (auto j : ks)
      if (i != j) pas = std::min(pas, std::max(std::abs(cx(i) - cx(j)), std::abs(cy(i) - cy(j))));
  }
  std::vector<Champ> out;
  for (auto k : ks) {
    const auto& f = w->EditF(k);
    out.push_back({k,
                   {static_cast<int>(std::lround((cy(k) - ymin) / pas)),
                    static_cast<int>(std::lround((cx(k) - xmin) / pas)), f.ReadOnly(),
                    f.ReadOnly() ? ReadExactNumber(f.Text()) : Fraction()}});
  }
  return out;
}

std::vector<Fraction> Resoudre(const std::vector<Champ>& champs) {
  std::vector<moy_test::CaseVue> vue;
  for (const auto& c : champs) vue.push_back(c.vue);
  auto s = moy_test::Resoudre(vue);
  EXPECT_TRUE(s.has_value()) << "the shown board has not exactly one solution";
  return s.value_or(std::vector<Fraction>(champs.size()));
}

std::shared_ptr<Torvex::JeuMoy> Jeu() {
  return std::dynamic_pointer_cast<Torvex::JeuMoy>(App().currentjeu);
}

void Ouvrir(player::Player& p, const char* taille, const char* niveau) {
  ASSERT_TRUE(p.pick({"Torvex Arithmétiques", "Moyennes arithmétiques"}));
  ASSERT_TRUE(p.pick({"Taille", taille}));
  ASSERT_TRUE(p.pick({"Type de nombres", niveau}));
  ASSERT_TRUE(Jeu());
}

std::string Valider(player::Player& p) {
  p.dialogTexts();
  p.pick({"Jeu", "Valider"});
  return p.dialogTexts();
}

/// Another exact form of the value, as a pupil might type it.
std::string AutreForme(Fraction v, int niveau) {
  v = v.Simplifier();
  if (v.Den < 0) v = Fraction(-v.Num, -v.Den);
  if (niveau == 0) return std::to_string(v.Num);
  if (niveau == 1) return std::to_string(v.Num * 2) + "/" + std::to_string(v.Den * 2);
  return Torvex::TexteDecimalExact(v).value_or(v.ToStringFrac());
}

TEST(JeuMoy, IsWonAndLostByTypingAtEverySizeAndLevel) {
  for (int t = 0; t < 2; ++t)
    for (int n = 0; n < 3; ++n)
      for (std::uint64_t seed : {3u, 17u}) {
        SCOPED_TRACE(testing::Message() << kTailles[t] << " " << kNiveaux[n] << " seed " << seed);
        player::Player p(seed);
        Ouvrir(p, kTailles[t], kNiveaux[n]);
        const auto champs = Plateau();
        ASSERT_EQ(champs.size(), t == 0 ? 5u : 12u);
        const auto solution = Resoudre(champs);
        std::vector<std::size_t> libres;
        for (std::size_t i = 0; i < champs.size(); ++i)
          if (!champs[i].vue.donnee) libres.push_back(i);
        ASSERT_EQ(libres.size(), t == 0 ? 1u : 4u);

        // Every answer right but one, off by one.
        for (std::size_t i : libres) {
          Fraction v = solution[i];
          if (i == libres.front()) v = v + Fraction(1, 1);
          p.type(champs[i].k, AutreForme(v, n));
        }
        EXPECT_EQ(Valider(p), kDesole);

        p.clearField(champs[libres.front()].k);
        p.type(champs[libres.front()].k, AutreForme(solution[libres.front()], n));
        EXPECT_EQ(Valider(p), kBravo);
      }
}

TEST(JeuMoy, AnEmptyOrUnreadableFieldIsAWrongAnswer) {
  player::Player p(5);
  Ouvrir(p, "2-4-4-2", "Fractions");
  const auto champs = Plateau();
  const auto solution = Resoudre(champs);
  std::int64_t dernier = -1;
  for (std::size_t i = 0; i < champs.size(); ++i)
    if (!champs[i].vue.donnee) {
      p.type(champs[i].k, solution[i].ToStringFrac());
      dernier = champs[i].k;
    }
  ASSERT_GE(dernier, 0);
  p.clearField(dernier);
  EXPECT_EQ(Valider(p), kDesole);
  p.type(dernier, "x");
  EXPECT_EQ(Valider(p), kDesole);
  p.clearField(dernier);
  p.type(dernier, "1/0");
  EXPECT_EQ(Valider(p), kDesole);
}

TEST(JeuMoy, AFractionIsReadWithBlanksAroundItsSlash) {
  player::Player p(5);
  Ouvrir(p, "2-4-4-2", "Fractions");
  const auto champs = Plateau();
  const auto solution = Resoudre(champs);
  for (std::size_t i = 0; i < champs.size(); ++i)
    if (!champs[i].vue.donnee) {
      Fraction v = solution[i];
      v = v.Simplifier();
      p.type(champs[i].k, std::to_string(v.Num * 2) + " / " + std::to_string(v.Den * 2));
    }
  EXPECT_EQ(Valider(p), kBravo);
}

TEST(JeuMoy, ADecimalIsRightWhateverTheZerosAroundItsDigits) {
  player::Player p(5);
  Ouvrir(p, "2-4-4-2", "Fractions");
  const auto champs = Plateau();
  const auto solution = Resoudre(champs);
  const std::string zeros(40, '0');
  int decimaux = 0;
  for (std::size_t i = 0; i < champs.size(); ++i)
    if (!champs[i].vue.donnee) {
      Fraction v = solution[i];
      v = v.Simplifier();
      std::string tape = v.ToStringDeci();
      if (!ReadExactNumber(tape).Equal(v)) {
        tape = std::to_string(v.Num) + "/" + std::to_string(v.Den);
      } else {
        // 40 zeros before the first digit, and 40 after the last decimal.
        const std::size_t debut = tape.front() == '-' ? 1 : 0;
        tape.insert(debut, zeros);
        if (tape.back() != '_') tape += (tape.find(',') == std::string::npos ? "," : "") + zeros;
        ++decimaux;
      }
      p.type(champs[i].k, tape);
    }
  ASSERT_GT(decimaux, 0);
  EXPECT_EQ(Valider(p), kBravo);
}

TEST(JeuMoy, AtTheDecimalsLevelAFractionIsRewrittenOnlyWhenDoneAndExact) {
  player::Player p(11);
  Ouvrir(p, "2-4-4-2", "Décimaux");
  const auto champs = Plateau();
  const auto solution = Resoudre(champs);
  std::vector<std::size_t> libres;
  for (std::size_t i = 0; i < champs.size(); ++i)
    if (!champs[i].vue.donnee) libres.push_back(i);
  ASSERT_EQ(libres.size(), 4u);
  // A cell whose answer is not whole, typed as a fraction with a two-digit denominator.
  const auto fraction = std::ranges::find_if(
      libres, [&](std::size_t i) { return Fraction(solution[i]).Simplifier().Den != 1; });
  ASSERT_NE(fraction, libres.end());
  const std::size_t i = *fraction;
  const std::int64_t k = champs[i].k;
  Fraction v = solution[i];
  v = v.Simplifier();
  const std::string tape = std::to_string(v.Num * 12) + "/" + std::to_string(v.Den * 12);
  p.type(k, tape);
  EXPECT_EQ(App().wnd->EditF(k).Text(), tape) << "rewritten while being typed";
  p.pressReturn(k);
  EXPECT_EQ(App().wnd->EditF(k).Text(), v.ToStringDeci());
  EXPECT_TRUE(Jeu()->reponses[k].Equal(v)) << "the decimal text reads back exactly";

  // Not exact in decimals: stays as typed.
  const std::int64_t k2 = champs[libres[i == libres[0] ? 1 : 0]].k;
  p.type(k2, "1/7");
  p.pressReturn(k2);
  EXPECT_EQ(App().wnd->EditF(k2).Text(), "1/7");
  p.clearField(k2);

  // Leaving the field rewrites it too.
  p.clearField(k);
  p.type(k, tape);
  p.type(k2, "");
  EXPECT_EQ(App().wnd->EditF(k).Text(), v.ToStringDeci());

  for (std::size_t j : libres)
    if (champs[j].k != k) {
      p.clearField(champs[j].k);
      p.type(champs[j].k, Fraction(solution[j]).Simplifier().ToStringFrac());
    }
  EXPECT_EQ(Valider(p), kBravo);
}

TEST(JeuMoy, RecommencerClearsTheEntriesAndKeepsThePuzzle) {
  player::Player p(8);
  Ouvrir(p, "2-4-4-2", "Entiers");
  const auto avant = Plateau();
  std::vector<std::string> textes;
  for (std::int64_t k = 0; k < 12; ++k) textes.push_back(App().wnd->EditF(k).Text());
  for (const auto& c : avant)
    if (!c.vue.donnee) p.type(c.k, "3");
  ASSERT_TRUE(p.pick({"Jeu", "Recommencer"}));
  for (const auto& c : avant) {
    EXPECT_EQ(App().wnd->EditF(c.k).Text(), textes[static_cast<std::size_t>(c.k)]);
    if (!c.vue.donnee) {
      EXPECT_EQ(App().wnd->EditF(c.k).Text(), "");
    }
  }
  EXPECT_EQ(Valider(p), kDesole);
}

TEST(JeuMoy, ANewPuzzleShowsOnlyItsFieldsAndNoneOfTheLastText) {
  player::Player p(2);
  Ouvrir(p, "2-4-4-2", "Fractions");
  for (const auto& c : Plateau())
    if (!c.vue.donnee) p.type(c.k, "99");
  ASSERT_TRUE(p.pick({"Taille", "1-3-1"}));
  auto jeu = Jeu();
  for (std::int64_t k = 0; k < 16; ++k) {
    const auto& f = App().wnd->EditF(k);
    EXPECT_EQ(f.Visible(), k < 5) << k;
    if (k < 5) {
      const auto& c = jeu->plateau.cases[k];
      EXPECT_EQ(f.Text(), c.donnee ? Torvex::TexteMoy(c.valeur, 4) : "") << k;
      EXPECT_EQ(f.ReadOnly(), c.donnee) << k;
    }
  }
}

TEST(JeuMoy, ALeftoverCodeAboveItsMenusIsPlayedAsTheLastItemAndKept) {
  player::Player p(4);
  Ouvrir(p, "1-3-1", "Entiers");
  App().Taille = 5;  // as another game's third size leaves it
  App().niveau = 7;
  ASSERT_TRUE(p.pick({"Jeu", "Nouveau"}));
  EXPECT_EQ(App().Taille, 5);
  EXPECT_EQ(App().niveau, 7);
  EXPECT_EQ(Jeu()->taille, 4);
  EXPECT_EQ(Jeu()->Niveau, 5);
  EXPECT_EQ(Plateau().size(), 12u);
  EXPECT_TRUE(p.checked({"Taille", "2-4-4-2"}));
  EXPECT_TRUE(p.checked({"Type de nombres", "Décimaux"}));
}

}  // namespace
