#include "app/hw2.h"

#include <cmath>

#include "app/app.h"
#include "platform/system.h"

void HW2::Layout() {
  setKind(Kind::Floating);
  setTitle("Figures");
  setMinimumSize(64, 64);
  setResizable(true);
  setWidth(592);
  setHeight(346);
}

void HW2::CreateControls() {
  canvas_ = &own(std::make_unique<platform::Canvas>(*this, "Canvas1"));
  canvas_->design(72, 92, 100, 100);
  canvas_->TabStop = true;
  canvas_->onOpen = [this] { Canvas1_Open(); };
  canvas_->onPaint = [this](platform::Graphics& g) { Canvas1_Paint(g); };
}

void HW2::Canvas1_Open() {
  canvas_->setWidth(App().wwidth / 2);
  canvas_->setHeight(App().hheight);
  canvas_->setLeft(0);
  canvas_->setTop(0);
}

void HW2::Event_Open() {
  setWidth(App().wwidth / 2);
  setLeft(platform::Screen(0).Left);
  setHeight(App().hheight);
  setTitle("Figures");
  // The pictures sit in the resource folder; one that cannot be read is skipped.
  Pic1 = platform::Picture::Load(platform::Resource("Gri1.png"));
  Pic2 = platform::Picture::Load(platform::Resource("Gri2.png"));
  Pic3 = platform::Picture::Load(platform::Resource("Gri3.png"));
}

std::array<HW2::Placement, 3> HW2::Places(std::int64_t wwidth, std::int64_t hheight,
                                          const std::array<std::pair<int, int>, 3>& sizes) {
  const double w = std::trunc(static_cast<double>(wwidth) / 4.0 - 2.0);
  const double t = std::trunc(static_cast<double>(hheight) / 3.0);
  const double left[3] = {0, w + 4, w / 3 + 40};
  const double top[3] = {0, 0, t + 80};
  std::array<Placement, 3> out{};
  for (int i = 0; i < 3; ++i) {
    const auto [pw, ph] = sizes[static_cast<std::size_t>(i)];
    const double h = pw > 0 ? w * (static_cast<double>(ph) / pw) : 0;
    out[static_cast<std::size_t>(i)] = {left[i], top[i], w, h};
  }
  return out;
}

void HW2::Canvas1_Paint(platform::Graphics& g) {
  const std::array<std::shared_ptr<platform::Picture>, 3> pics = {Pic1, Pic2, Pic3};
  std::array<std::pair<int, int>, 3> sizes{};
  for (std::size_t i = 0; i < 3; ++i)
    if (pics[i]) sizes[i] = {pics[i]->width(), pics[i]->height()};
  const auto places = Places(App().wwidth, App().hheight, sizes);
  for (std::size_t i = 0; i < 3; ++i)
    if (pics[i]) g.drawPicture(*pics[i], places[i].x, places[i].y, places[i].w, places[i].h);
}
