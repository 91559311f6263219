// The card table of the Smiley triplets: fifteen rounded places in three rows, the board places
// 0 to 11 (two rows of six) and the selection places 12 to 14 (the left of a third row). The
// places are the members of the group; the cards lying on them are only recorded in `sm`, and
// their owner draws them after the table.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/array.h"
#include "platform/color.h"
#include "platform/shapes2d.h"
#include "shapes/basic_point.h"
#include "shapes/rect.h"

namespace Shapes {

class SetOfRects : public platform::Group {
 public:
  static constexpr std::int64_t kPlaces = 15;
  static constexpr std::int64_t kPlacesPlateau = 12;
  static constexpr std::int64_t kColonnes = 6;
  /// How far below its place centre a card lands when the whole board is dealt.
  static constexpr double kDecalageDonne = 10;
  /// The width of a place's border, half of it outside the place.
  static constexpr double kBordPlace = 2.5;

  /// `count` places (always 15) of w × h pixels, truncated to whole pixels; `origine` is the
  /// centre of place 0 and sets the pitch: 2·x across, 2.02·y down. The whole table then moves
  /// by `decalage`, its pitch unchanged.
  SetOfRects(const BasicPoint& origine, std::int64_t count, double w, double h,
             platform::Color borderColour, platform::Color fillColour, std::int64_t borderOpacity,
             std::int64_t fillOpacity, const BasicPoint& decalage = {});

  /// Puts the first twelve cards on the board places, each 10 pixels below its centre.
  void Garnir(const platform::Array<std::shared_ptr<platform::Group>>& cartes);
  /// Puts one card on place k, on its centre.
  void Garnir(const std::shared_ptr<platform::Group>& carte, std::int64_t k);
  /// The first board place whose rectangle holds the point, edges included, or -1.
  [[nodiscard]] std::int64_t IdentifierRect(const BasicPoint& p) const;

  platform::Array<BasicPoint> bp0;
  std::int64_t Cardinal = 0;
  platform::Array<std::shared_ptr<Rect>> Re;
  platform::Array<std::shared_ptr<platform::Group>> sm;
};

}  // namespace Shapes
