// The window in which a game is played: the shared menu bar, a green background on which the
// current game draws, and the controls that the games show, place, caption and read (three
// answer buttons, sixteen entry fields, the turn bar with its timer, two push buttons).
// Its handlers hand the player's input to the current game.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/window.h"

class WorkWindow : public platform::Window {
 public:
  /// What must happen above the host when a game window closes: remove the game's size and
  /// level menus, and rebuild the main window's game menus. Handed in at start-up.
  struct Hooks {
    std::function<void()> removeGameMenus;
    std::function<void()> rebuildMainMenus;
  };
  static Hooks& hooks();

  static constexpr platform::Color kVert = 0x00D000;

  std::int64_t Premier = 0;
  std::int64_t repet = 0;

  platform::PushButton& RepBut(std::int64_t i);
  platform::TextField& EditF(std::int64_t i);
  platform::ProgressBar& ProgressBar1() { return *bar_; }
  platform::Timer& Timer1() { return *timer_; }
  platform::PushButton& PushButton1() { return *push1_; }
  platform::PushButton& PushButton2() { return *push2_; }

  platform::MenuItemPtr HelpMenu() const;
  platform::MenuItemPtr Afficher() const;
  platform::MenuItemPtr Jeu() const;
  platform::MenuItemPtr CloseGame() const;
  platform::MenuItemPtr JeuRecommencer() const;
  platform::MenuItemPtr JeuValider() const;
  platform::MenuItemPtr JeuNouveau() const;

  void Refreshtitle();
  bool Afficher_Action();
  bool CloseGame_Action();
  bool JeuNouveau_Action();
  bool JeuRecommencer_Action();
  bool JeuValider_Action();
  void FermerCurrentJeu();

  // Control handlers, public so that the controls' events reach them.
  void RepBut_Action(std::int64_t k);
  bool EditF_KeyDown(std::int64_t k, const std::string& key);
  void EditF_TextChange(std::int64_t k);
  void EditF_MouseEnter(std::int64_t k);
  void EditF_FocusOut(std::int64_t k);
  void EditF_Open(std::int64_t k);
  void ProgressBar1_Open();
  void Timer1_Action();
  void PushButton1_Action();
  void PushButton2_Action();
  void PushButton_Open(platform::PushButton& b);
  void PushButton_Close(platform::PushButton& b);

 protected:
  void Layout() override;
  void CreateControls() override;
  void AddMenuHandlers() override;
  void Event_Open() override;
  void Event_Close() override;
  void Event_Paint(platform::Graphics& g) override;
  bool Event_MouseDown(std::int64_t x, std::int64_t y) override;
  void Event_MouseDrag(std::int64_t x, std::int64_t y) override;
  void Event_MouseUp(std::int64_t x, std::int64_t y) override;
  void Event_Resized() override;
  void Event_Maximize() override;
  void Event_EnableMenuItems() override;

 private:
  /// True when this window is the game window opened last: only its input reaches the game.
  [[nodiscard]] bool actif() const;
  std::array<platform::PushButton*, 3> repBut_{};
  std::array<platform::TextField*, 16> editF_{};
  platform::ProgressBar* bar_ = nullptr;
  platform::Timer* timer_ = nullptr;
  platform::PushButton* push1_ = nullptr;
  platform::PushButton* push2_ = nullptr;
};
