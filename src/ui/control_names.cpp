/*
 * Keeps one process-wide grid scale, set by setFontScale and read by tw on every conversion;
 * controls placed before setFontScale use scale 1.
 */
#include "ui/control_names.h"

#include <QFontMetricsF>

#include <cmath>

namespace {

constexpr double DesignedFontHeight = 13.0;
double g_scale = 1.0;

} // namespace

namespace Controls {

void setFontScale(const QFont& font, double atLeast) {
    g_scale = qMax(qMax(1.0, atLeast), QFontMetricsF(font).height() / DesignedFontHeight);
}

double fontScale() {
    return g_scale;
}

int tw(int value) {
    // At scale 1, 450 twips give 30 pixels; at scale 1.5 they give 45.
    return int(std::lround(value * g_scale / 15.0));
}

} // namespace Controls
