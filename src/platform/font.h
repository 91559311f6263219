// Fonts in pixel sizes, shared by the shapes, the graphics context and the controls.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <string>

namespace platform {

QFont MakeFont(const std::string& family, double pixelSize, bool bold, bool italic = false);
/// The metrics of that font, kept for the whole run.
const QFontMetricsF& FontMetrics(const std::string& family, double pixelSize, bool bold,
                                 bool italic = false);

}  // namespace platform
