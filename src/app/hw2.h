// The figures window of the grid-window game: three explanatory pictures on the left half of
// the screen, in a floating window. It takes no input.
#pragma once

#include <memory>

#include "platform/graphics.h"
#include "platform/window.h"

class HW2 : public platform::Window {
 public:
  std::shared_ptr<platform::Picture> Pic1, Pic2, Pic3;
  platform::Canvas& Canvas1() { return *canvas_; }

  /// Where each picture is drawn: left, top, width, height.
  struct Placement {
    double x, y, w, h;
  };
  /// The placements on a screen of the given size for pictures of the given sizes.
  static std::array<Placement, 3> Places(std::int64_t wwidth, std::int64_t hheight,
                                         const std::array<std::pair<int, int>, 3>& sizes);

 protected:
  void Layout() override;
  void CreateControls() override;
  void Event_Open() override;

 private:
  void Canvas1_Open();
  void Canvas1_Paint(platform::Graphics& g);
  platform::Canvas* canvas_ = nullptr;
};
