/*
 * Draws scales along the top and left edges of a drawing from one settings record that the setters
 * fill and Draw_Lineal reads. Nothing is drawn until all four callbacks and a large enough
 * rectangle are set; the order of the setters does not matter. Draw_Lineal saves colour and
 * viewport, draws the chosen bands through Draw_Band, then puts the old state back. Draw_Band asks
 * the callbacks which values lie at the band's ends, picks a round step and turns each multiple
 * back into a pixel.
 */
#include "platform/lineal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/px_graphics.h"
#include "platform/text_metrics.h"

namespace {

struct Lineal {
    int type = LINEAL_TOP | LINEAL_LEFT | LINEAL_TICKS | LINEAL_VALUES;
    int band_colour = 0xCBE4ED;
    int mark_colour = 0x3989A8;
    int short_tick = 4;
    int band = 17;
    // The empty default rectangle keeps Draw_Lineal from drawing before a viewport is set.
    int x1 = 0, y1 = 0, x2 = -1, y2 = -1;
    Lineal_To_Pixel to_pixel[2] = {};
    Lineal_From_Pixel from_pixel[2] = {};
} lineal;

constexpr int kMinLabelGap = 40;  // pixels between labelled ticks
// Bounds the tick loop whatever the callbacks return.
constexpr int kMaxTicks = 1000;

// 1, 2 or 5 times a power of ten, at least `least`.
double Nice_Step(double least) {
    // The search starts at the power of ten at or below `least`, which must be positive. For 12 it
    // tries 10 and takes 20; for 60 it fails at 10, 20 and 50 and takes 100. The small tolerance
    // keeps a rounding error from pushing an exact match to the next step.
    double power = std::pow(10.0, std::floor(std::log10(least)));
    for (;;) {
        for (double m : {1.0, 2.0, 5.0})
            if (m * power >= least * (1 - 1e-9)) return m * power;
        power *= 10;
    }
}

// One band: axis 0 along the top edge (pixels in x), 1 along the left (in y).
void Draw_Band(int axis) {
    const Lineal& l = lineal;
    const int from = axis == 0 ? l.x1 + l.band : l.y1 + l.band;  // beyond the corner
    const int to = axis == 0 ? l.x2 : l.y2;
    if (axis == 0)
        pxRect(l.x1, l.y1, l.x2, l.y1 + l.band - 1);
    else
        pxRect(l.x1, l.y1, l.x1 + l.band - 1, l.y2);
    if (!(l.type & (LINEAL_TICKS | LINEAL_VALUES)) || to <= from) return;

    const double a = l.from_pixel[axis](from), b = l.from_pixel[axis](to);
    const double per_pixel = std::fabs(b - a) / (to - from);
    // Also refuses a constant transform and NaN, for which Nice_Step has no answer.
    if (!std::isfinite(a) || !std::isfinite(b) || !(per_pixel > 0)) return;
    // At 0.3 units per pixel the least label step is 12, so labels come every 20 units and ticks
    // every 10.
    const double step = Nice_Step(kMinLabelGap * per_pixel) / 2;  // short ticks halfway
    const double lo = std::min(a, b), hi = std::max(a, b);
    // Index of the first multiple inside the band: from -35 with step 10 it is -3, the value -30.
    const double first = std::ceil(lo / step - 1e-9);
    pxFgc(l.mark_colour);
    for (int i = 0; i < kMaxTicks; ++i) {
        const double value = (first + i) * step;
        if (value > hi + step * 1e-9) break;
        const int p = l.to_pixel[axis](float(value));
        // Skipped rather than ended, as pixels may run against the values.
        if (p < from || p > to) continue;
        // Even indices are the labelled steps; a negative odd index leaves -1, which is not 0
        // either.
        const bool labelled = std::llround(first + i) % 2 == 0;
        const int length = labelled ? l.band - 1 : std::min(l.short_tick, l.band - 1);
        if (l.type & LINEAL_TICKS) {
            if (axis == 0)
                pxLine(p, l.y1 + l.band - 1, p, l.y1 + l.band - 1 - length);
            else
                pxLine(l.x1 + l.band - 1, p, l.x1 + l.band - 1 - length, p);
        }
        if (labelled && (l.type & LINEAL_VALUES)) {
            char text[32];
            std::snprintf(text, sizeof text, "%g", std::fabs(value) < step * 1e-6 ? 0.0 : value);
            const int n = int(std::strlen(text));
            // A value that would run past the band's end is left out, not cut.
            const int reach = p + 2 + (axis == 0 ? pxQTxX(text, n) : RFONT_HEIGHT);
            if (reach > to + 1) continue;
            if (axis == 0)
                pxRTxt(p + 2, l.y1 + 1, text, n, 201);
            else
                pxRTxt(l.x1 + 1, p + 2, text, n, 201);
        }
    }
}

}  // namespace

void Set_Lineal_Type(int type) {
    lineal.type = type;
}

void Set_Lineal_Color(int band_colour, int mark_colour, int short_tick) {
    lineal.band_colour = band_colour;
    lineal.mark_colour = mark_colour;
    lineal.short_tick = std::max(short_tick, 0);
}

void Set_Lineal_Viewport(int band_width, int x1, int y1, int x2, int y2) {
    lineal.band = band_width;
    // Corners may come in either order.
    lineal.x1 = std::min(x1, x2), lineal.x2 = std::max(x1, x2);
    lineal.y1 = std::min(y1, y2), lineal.y2 = std::max(y1, y2);
}

void Set_Lineal_Transform(Lineal_To_Pixel y_to_pixel, Lineal_To_Pixel z_to_pixel,
                          Lineal_From_Pixel pixel_to_y, Lineal_From_Pixel pixel_to_z) {
    lineal.to_pixel[0] = y_to_pixel, lineal.to_pixel[1] = z_to_pixel;
    lineal.from_pixel[0] = pixel_to_y, lineal.from_pixel[1] = pixel_to_z;
}

void Draw_Lineal(void) {
    const Lineal& l = lineal;
    if (!l.to_pixel[0] || !l.to_pixel[1] || !l.from_pixel[0] || !l.from_pixel[1]) return;
    if (l.band < 1 || l.x2 - l.x1 < l.band || l.y2 - l.y1 < l.band) return;
    int colour = 0, v[4] = {};
    pxQFgc(&colour);
    pxQVwp(&v[0], &v[1], &v[2], &v[3]);
    pxView(l.x1, l.y1, l.x2, l.y2);
    Pop_RFont(RFONT_SMALL);
    for (int axis = 0; axis < 2; ++axis) {
        if (!(l.type & (axis == 0 ? LINEAL_TOP : LINEAL_LEFT))) continue;
        // Set anew for each band, because Draw_Band leaves the mark colour behind.
        pxFgc(l.band_colour);
        Draw_Band(axis);
    }
    Push_RFont();
    pxView(v[0], v[1], v[2], v[3]);
    pxFgc(colour);
}
