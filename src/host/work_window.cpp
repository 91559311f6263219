#include "host/work_window.h"

#include <string_view>

#include "app/app.h"
#include "app/hw2.h"
#include "app/main_window.h"
#include "arith/naturel.h"
#include "host/jeu.h"
#include "host/jeux.h"
#include "host/work_bar.h"
#include "platform/dialogs.h"
#include "platform/system.h"
#include "platform/text.h"

namespace {

constexpr platform::Color kVertDessin = 0x00D100;
constexpr std::int64_t kLargeurDessin = 865;
constexpr std::int64_t kHauteurDessin = 783;

/// The designed entry fields, in creation order (EditF(15) comes after the timer).
struct ChampDessin {
  std::int64_t index, top, height;
  bool visible, tabStop, ancreDroite, ancreBas, defaultSize, bold, centre, border, autoDeactivate;
};
constexpr ChampDessin kChamps[] = {
    {0, 20, 22, true, false, true, false, false, true, true, true, false},
    {1, 54, 22, true, true, true, false, false, true, true, true, false},
    {2, 88, 22, true, true, true, false, false, true, true, true, false},
    {3, 122, 22, true, true, true, false, false, true, true, true, false},
    {4, 156, 22, true, true, true, false, true, true, true, true, false},
    {5, 190, 22, false, true, true, false, true, true, true, true, false},
    {6, 224, 22, false, true, true, false, true, true, true, true, false},
    {7, 258, 22, false, true, false, true, true, true, true, true, false},
    {8, 281, 21, true, false, false, true, true, true, true, true, false},
    {9, 314, 22, false, true, false, true, true, true, true, true, false},
    {10, 348, 22, false, true, false, true, true, true, true, true, false},
    {11, 380, 22, false, true, false, true, true, true, true, true, false},
    {12, 411, 22, false, true, false, true, true, true, true, true, false},
    {13, 444, 22, false, true, false, true, true, true, true, true, false},
    {14, 488, 22, false, true, false, true, true, true, false, true, true},
};

bool Est(std::string_view id, std::initializer_list<std::string_view> ids) {
  for (auto i : ids)
    if (id == i) return true;
  return false;
}

}  // namespace

WorkWindow::Hooks& WorkWindow::hooks() {
  static Hooks h;
  return h;
}

bool WorkWindow::actif() const {
  return isOpen() && App().wnd.get() == this;
}

platform::PushButton& WorkWindow::RepBut(std::int64_t i) {
  if (i < 0 || i > 2) platform::ThrowOutOfBounds(i, 3);
  return *repBut_[static_cast<std::size_t>(i)];
}

platform::TextField& WorkWindow::EditF(std::int64_t i) {
  if (i < 0 || i > 15) platform::ThrowOutOfBounds(i, 16);
  return *editF_[static_cast<std::size_t>(i)];
}

void WorkWindow::Layout() {
  setMenuBar(WorkBar::instance());
  setWidth(kLargeurDessin);
  setHeight(kHauteurDessin);
  setMinimumSize(604, 387);
  setResizable(true);
  setMaximizeButton(true);
  setTitle("");
  setBackColor(kVertDessin);
  setHasBackColor(true);
}

void WorkWindow::CreateControls() {
  for (std::int64_t i = 0; i < 3; ++i) {
    auto& b = own(std::make_unique<platform::PushButton>(*this, "RepBut", i));
    b.design(228 + 32 * i, 357, 20, 20);
    b.setVisible(false);
    b.onAction = [this, i] { RepBut_Action(i); };
    repBut_[static_cast<std::size_t>(i)] = &b;
  }
  auto champ = [this](const ChampDessin& c) {
    auto& f = own(std::make_unique<platform::TextField>(*this, "EditF", c.index));
    f.LockLeft = !c.ancreDroite;
    f.LockRight = c.ancreDroite;
    f.LockTop = !c.ancreBas;
    f.LockBottom = c.ancreBas;
    f.design(37, c.top, 80, c.height);
    f.TabStop = c.tabStop;
    f.AutoDeactivate = c.autoDeactivate;
    if (!c.defaultSize) f.setTextSize(20);
    f.setBold(c.bold);
    f.setAlignment(c.centre ? platform::TextField::Alignment::Center
                            : platform::TextField::Alignment::Default);
    f.setHasBorder(c.border);
    f.setTransparent(c.index == 0);
    f.setVisible(c.visible);
    const std::int64_t k = c.index;
    f.onKeyDown = [this, k](const std::string& key) { return EditF_KeyDown(k, key); };
    f.onTextChange = [this, k] { EditF_TextChange(k); };
    f.onMouseEnter = [this, k] { EditF_MouseEnter(k); };
    f.onFocusOut = [this, k] { EditF_FocusOut(k); };
    f.onOpen = [this, k] { EditF_Open(k); };
    editF_[static_cast<std::size_t>(k)] = &f;
  };
  for (const auto& c : kChamps) champ(c);
  bar_ = &own(std::make_unique<platform::ProgressBar>(*this, "ProgressBar1"));
  bar_->design(7, 879, 1000, 46);
  bar_->setMaximum(100);
  bar_->setValue(0);
  bar_->setVisible(false);
  bar_->onOpen = [this] { ProgressBar1_Open(); };
  timer_ = &ownTimer(std::make_unique<platform::Timer>("Timer1"));
  timer_->setRunMode(platform::Timer::Mode::Multiple);
  timer_->setPeriod(1000);
  timer_->onAction = [this] { Timer1_Action(); };
  champ({15, 635, 22, false, true, false, false, true, false, false, false, false});
  push1_ = &own(std::make_unique<platform::PushButton>(*this, "PushButton1"));
  // A few pixels below the menu bar.
  push1_->design(194, static_cast<std::int64_t>(Torvex::Jeu::kDegagement), 100, 26);
  push1_->setTextSize(10);
  push1_->setCaption("Noeuds");
  push1_->TabStop = false;
  push1_->setVisible(false);
  push2_ = &own(std::make_unique<platform::PushButton>(*this, "PushButton2"));
  push2_->design(210, 38, 80, 20);
  push2_->setTextSize(10);
  push2_->setCaption("Recolorier");
  push2_->TabStop = false;
  push2_->setVisible(false);
  for (platform::PushButton* b : {push1_, push2_}) {
    b->onOpen = [this, b] { PushButton_Open(*b); };
    b->onClose = [this, b] { PushButton_Close(*b); };
  }
  push1_->onAction = [this] { PushButton1_Action(); };
  push2_->onAction = [this] { PushButton2_Action(); };
}

void WorkWindow::AddMenuHandlers() {
  addMenuHandler("Afficher", [this] { return Afficher_Action(); });
  addMenuHandler("CloseGame", [this] { return CloseGame_Action(); });
  addMenuHandler("JeuNouveau", [this] { return JeuNouveau_Action(); });
  addMenuHandler("JeuRecommencer", [this] { return JeuRecommencer_Action(); });
  addMenuHandler("JeuValider", [this] { return JeuValider_Action(); });
}

// Life cycle ----------------------------------------------------------------------------------

void WorkWindow::EditF_Open(std::int64_t k) {
  EditF(k).setTextSize(30);
}

void WorkWindow::ProgressBar1_Open() {
  if (App().NomJeu != "JeuSmileys") return;
  Timer1().setPeriod(60);
  Timer1().setEnabled(true);
  auto& bar = ProgressBar1();
  bar.setMaximum(1000);
  // Across the window, both ends a few pixels in from its sides whatever width it takes.
  const auto bord = static_cast<std::int64_t>(Torvex::Jeu::kDegagement);
  bar.LockRight = true;
  bar.design(bord, App().freeHeight() - 100, Width() - 2 * bord, 20);
  bar.setVisible(true);
  bar.setEnabled(true);
  bar.AutoDeactivate = false;
}

void WorkWindow::PushButton_Open(platform::PushButton& b) {
  b.setTextSize(25);
  b.setTextFont("Helvetica");
  b.setVisible(true);
  b.design(b.Left(), b.Top(), 100, 60);
}

void WorkWindow::PushButton_Close(platform::PushButton& b) {
  b.setVisible(false);
}

void WorkWindow::Event_Open() {
  const auto screen = platform::Screen(App().ecran == 0 ? 0 : 1);
  setLeft(screen.Left);
  for (std::int64_t i = 0; i <= 2; ++i) RepBut(i).setVisible(false);
  EditF(0).setFocus();
  EditF(0).setTextSize(30);
  for (std::int64_t i = 0; i <= 15; ++i) EditF(i).setVisible(false);
  PushButton1().setVisible(false);
  PushButton2().setVisible(false);
  setBackColor(kVert);
  setHasBackColor(true);
  Maximize();
  Refreshtitle();
}

void WorkWindow::Refreshtitle() {
  if (const auto* j = Torvex::TrouverJeu(App().NomJeu)) setTitle(std::string(j->titre));
  Refresh(true);
}

void WorkWindow::Event_Paint(platform::Graphics& g) {
  auto jeu = App().currentjeu;
  if (!jeu) {
    g.ForeColor = kVert;
    g.fillRect(0, 0, static_cast<double>(Width()), static_cast<double>(Height()));
    return;
  }
  jeu->paint(g);
}

void WorkWindow::Event_Maximize() {
  setHeight(App().hheight);
  setWidth(App().wwidth);
}

void WorkWindow::Event_Resized() {
  setWidth(App().wwidth);
  setHeight(App().hheight);
}

void WorkWindow::Event_Close() {
  auto self = shared_from_this();
  PushButton1().setVisible(false);
  PushButton2().setVisible(false);
  Timer1().setEnabled(false);
  if (auto jeu = App().currentjeu) jeu->CloseGame();
  if (auto w = App().wnd) w->Refresh(true);
  if (hooks().removeGameMenus) hooks().removeGameMenus();
  if (auto hw = App().hw1) {
    hw->Close();
    App().hw1.reset();
  }
  if (hooks().rebuildMainMenus) hooks().rebuildMainMenus();
  auto main = MainWindow::instance();
  main->Show();
  main->Refresh(true);
}

// Input ---------------------------------------------------------------------------------------

void WorkWindow::RepBut_Action(std::int64_t k) {
  if (!actif()) return;
  auto jeu = App().currentjeu;
  if (jeu && Est(App().NomJeu, {"JeuHexa", "JeuRet", "JeuSmileys"})) jeu->ExecuterActionBut(k);
}

bool WorkWindow::EditF_KeyDown(std::int64_t k, const std::string& key) {
  if (!actif()) return false;
  auto jeu = App().currentjeu;
  if (!jeu) return false;
  const std::string t = EditF(k).Text();
  const std::string& id = App().NomJeu;
  const auto v = platform::ReadWholeNumber(t);
  if (id == "JeuMurP" || id == "JeuMurS") {
    if (v && jeu->a <= *v && *v <= jeu->b) jeu->ValeurChamp(k, *v);
  } else if (id == "JeuPrCro" && platform::Asc(key) == 13) {
    // A text that is no whole number, as 0, 1 and the negatives, has no factorisation: its line
    // is emptied.
    jeu->factoriser(k, Arith::Naturel(v.value_or(0)));
  } else if (id == "JeuMoy" && platform::Asc(key) == 13) {
    jeu->FinChamp(k);
  }
  return false;
}

void WorkWindow::EditF_TextChange(std::int64_t k) {
  if (!actif()) return;
  auto jeu = App().currentjeu;
  if (!jeu) return;
  const std::string t = EditF(k).Text();
  const std::string& id = App().NomJeu;
  // A text that is no whole number is no answer, as an empty field.
  const std::int64_t v = platform::ReadWholeNumber(t).value_or(Torvex::kVideJeu);
  if (id == "JeuDecoP" || id == "JeuDecoS") {
    jeu->transferer(k, v);
  } else if (id == "JeuGril") {
    jeu->ValeurChamp(k, v);
  } else if (id == "JeuMoy") {
    jeu->lirerepo(k);
  }
}

void WorkWindow::EditF_MouseEnter(std::int64_t k) {
  if (!actif()) return;
  if (App().NomJeu == "JeuCompTre") EditF(k).setText("");
}

// The means game takes a finished entry on Return or when the field is left.
void WorkWindow::EditF_FocusOut(std::int64_t k) {
  if (!actif()) return;
  auto jeu = App().currentjeu;
  if (jeu && App().NomJeu == "JeuMoy") jeu->FinChamp(k);
}

void WorkWindow::Timer1_Action() {
  if (!actif()) return;
  auto jeu = App().currentjeu;
  if (App().NomJeu != "JeuSmileys" || !jeu) return;
  auto& bar = ProgressBar1();
  bar.setValue(bar.Value() + 1);
  if (bar.Value() == static_cast<double>(bar.Maximum())) jeu->passer();
}

void WorkWindow::PushButton1_Action() {
  if (!actif()) return;
  auto jeu = App().currentjeu;
  if (jeu && Est(App().NomJeu, {"JeuCompTre", "JeuGril"})) jeu->PushButton1_Action();
}

void WorkWindow::PushButton2_Action() {
  if (!actif()) return;
  if (auto jeu = App().currentjeu) jeu->PushButton2_Action();
}

bool WorkWindow::Event_MouseDown(std::int64_t x, std::int64_t y) {
  if (!actif()) return false;
  auto jeu = App().currentjeu;
  return jeu && jeu->MouseDown(x, y);
}

void WorkWindow::Event_MouseDrag(std::int64_t x, std::int64_t y) {
  if (!actif()) return;
  auto jeu = App().currentjeu;
  if (jeu && Est(App().NomJeu, {"JeuPrCro", "JeuPrCub", "JeuPrLies"})) jeu->MouseDrag(x, y);
}

void WorkWindow::Event_MouseUp(std::int64_t x, std::int64_t y) {
  if (!actif()) return;
  if (auto jeu = App().currentjeu) jeu->MouseUp(x, y);
}

// Menus ---------------------------------------------------------------------------------------

platform::MenuItemPtr WorkWindow::HelpMenu() const {
  return MenuBar()->find("HelpMenu");
}
platform::MenuItemPtr WorkWindow::Afficher() const {
  return MenuBar()->find("Afficher");
}
platform::MenuItemPtr WorkWindow::Jeu() const {
  return MenuBar()->find("Jeu");
}
platform::MenuItemPtr WorkWindow::CloseGame() const {
  return MenuBar()->find("CloseGame");
}
platform::MenuItemPtr WorkWindow::JeuRecommencer() const {
  return MenuBar()->find("JeuRecommencer");
}
platform::MenuItemPtr WorkWindow::JeuValider() const {
  return MenuBar()->find("JeuValider");
}
platform::MenuItemPtr WorkWindow::JeuNouveau() const {
  return MenuBar()->find("JeuNouveau");
}

void WorkWindow::Event_EnableMenuItems() {
  const bool sansValider = Est(App().NomJeu, {"JeuInterdit", "JeuRet", "JeuJuniper", "JeuSmileys"});
  platform::NotNil(JeuValider())->setEnabled(!sansValider);
  platform::NotNil(JeuRecommencer())->setEnabled(!sansValider);
  auto help = platform::NotNil(HelpMenu());
  help->setEnabled(true);
  help->setVisible(true);
}

bool WorkWindow::JeuNouveau_Action() {
  Torvex::AfficherJeuAlea();
  return true;
}

bool WorkWindow::JeuValider_Action() {
  SetFocus();
  if (auto jeu = App().currentjeu) jeu->Valider();
  return true;
}

bool WorkWindow::JeuRecommencer_Action() {
  if (auto jeu = App().currentjeu) jeu->Reset();
  return true;
}

bool WorkWindow::CloseGame_Action() {
  if (auto main = MainWindow::existing()) main->SetFocus();
  Close();
  return true;
}

void WorkWindow::FermerCurrentJeu() {
  if (App().currentjeu) App().currentjeu.reset();
}

bool WorkWindow::Afficher_Action() {
  const auto* j = Torvex::TrouverJeu(App().NomJeu);
  if (!j) return true;
  const std::string path = platform::Resource(std::string(j->aide));
  const auto notOpened = [path] {
    platform::MsgBox("Le système n'a pas pu ouvrir le document d'aide :\n" + path);
  };
  if (!platform::FileExists(path))
    platform::MsgBox("Le document d'aide est introuvable :\n" + path);
  else if (!platform::OpenDocument(path, notOpened))
    notOpened();
  if (App().NomJeu == "JeuGril") App().hw1 = platform::Window::Create<HW2>();
  return true;
}
