/*
 * Turns steel areas, diameters and spacings into one another by closed formulas, and lets the user
 * total bar areas in a modal sheet. The formula functions keep no state, and quotients that become
 * counts pass through Truncated_Count. Bar_Area, rounded to 6 decimals, feeds both diameter
 * searches and the sheet, so its rounding shapes their results. The sheet edits the counts of a
 * file-level record in place, and its loop recomputes the areas after each event until cancel or
 * confirm.
 */
#include "foundation/rebar_tools.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>

#include "foundation/constants.h"
#include "foundation/numeric.h"
#include "foundation/screen_bars.h"
#include "platform/cp850.h"
#include "platform/printf_format.h"
#include "platform/px_graphics.h"
#include "platform/wrx_sheets.h"

// Must stay in ascending order: the searches take the first fit as the smallest, and
// Bar_Diameter_Below keeps the last match as the largest.
const double Bar_Diameters[BAR_DIAMETER_COUNT] = {0.006, 0.008, 0.010, 0.012, 0.014,
                                                  0.016, 0.020, 0.025, 0.028, 0.032};

namespace {

// A count from a quotient: truncated toward zero, 0 when the quotient is not
// finite or does not fit an int.
int Truncated_Count(double q) {
    if (!std::isfinite(q) || std::fabs(q) >= static_cast<double>(std::numeric_limits<int>::max()))
        return 0;
    return static_cast<int>(q);
}

double Single_Bar_Area(double d) {
    return kPi * d * d / 4.0;
}

}  // namespace

double Bar_Diameter_Below(double d) {
    double below = -1.0;
    for (double standard : Bar_Diameters)
        if (standard < d) below = standard;
    return below;
}

double Bar_Centre_Offset(double cover, double stirrup, int layers, double d) {
    return cover + stirrup + (layers < 2 ? d / 2.0 : d);
}

int Bar_Count_For_Area(double area, double d) {
    // With d = 0.012 one bar has 1.131e-4 m², so an area of 0.001 gives 8.84 and thus 9 bars; d =
    // 0 leaves no finite quotient and gives 0.
    return Truncated_Count(std::ceil(area / Single_Bar_Area(d)));
}

int Bar_Count_For_Area_Rest(double area, double d, int legs, double existing) {
    if (legs == 0) return 0;
    return Truncated_Count(std::ceil((area - existing) / (Single_Bar_Area(d) * std::abs(legs))));
}

double Bar_Spacing_Half_Cm(double area_per_metre, double d) {
    if (std::fabs(area_per_metre) < 1e-8) return 0.0;
    // In centimetres: d = 0.010 for 0.0005 m² gives 15.708, whole 15 and a remainder above the
    // limit, so 0.155 m is returned.
    const double cm = Single_Bar_Area(d) / area_per_metre * 100.0;
    const double whole = std::floor(cm);
    return (whole + (cm - whole > 0.4999 ? 0.5 : 0.0)) / 100.0;
}

double Bar_Spacing(double area_per_metre, double d) {
    if (std::fabs(area_per_metre) < 1e-8) return 0.0;
    return Round_To_Decimals(Single_Bar_Area(d) / area_per_metre, 6);
}

int Bar_Diameter_For_Area(double area, int n, double k) {
    // The difference is rounded, so a shortfall below half a square millimetre still passes. Five
    // bars for 0.001 m² with k = 1 give index 5, since 0.014 yields only 0.00077 and 0.016 yields
    // 0.001005.
    for (int i = 0; i < BAR_DIAMETER_COUNT; ++i)
        if (Round_To_Decimals(k * Bar_Area(n, Bar_Diameters[i]) - area, 6) >= 0.0) return i;
    return -1;
}

int Bar_Count_And_Diameter(double area, int first_count, int first_index, int last_index, double k,
                           int* count, int* index) {
    first_index = std::max(first_index, 0);
    last_index = std::min(last_index, BAR_DIAMETER_COUNT - 1);
    if (!(k > 0.0) || !std::isfinite(k) || first_index > last_index || !std::isfinite(area))
        return 1;
    // The largest diameter of the range reaches the area by this count at the
    // latest (the rounding of Bar_Area costs at most 5e-7 m²).
    const double last = std::ceil((area + 1e-6) / (k * Single_Bar_Area(Bar_Diameters[last_index])));
    // The extra 1 absorbs floating-point error in the bound, and keeping limit below the int
    // maximum lets ++n end the loop without overflow.
    const double limit = std::max(last, static_cast<double>(first_count)) + 1.0;
    if (limit >= static_cast<double>(std::numeric_limits<int>::max())) return 1;
    // The count is the outer loop, so fewer bars win over a thinner diameter. For 0.0005 m², k =
    // 1, from 2 bars and indices 3 to 5, two bars reach at most 0.000402, so the result is 3 bars
    // at index 5 with 0.000603.
    for (int n = first_count; n <= static_cast<int>(limit); ++n)
        for (int i = first_index; i <= last_index; ++i)
            if (area <= k * Bar_Area(n, Bar_Diameters[i])) {
                if (count) *count = n;
                if (index) *index = i;
                return 0;
            }
    return 1;
}

double Bar_Area(int n, double d) {
    return Round_To_Decimals(n * Single_Bar_Area(d), 6);
}

double Bar_Area_Layers(int n, double m, double d) {
    if (m < 0.0) return 0.0;
    const double equivalent = std::sqrt(m) * d;
    return n * kPi * equivalent * equivalent / 4.0;
}

int Bar_Count_From_Spacing(double length, double spacing) {
    // The 1 adds the bar at the far end: 1.00 m at 0.15 gives 7.67 and so 7 bars. A zero spacing
    // counts as 0 and is raised to 2.
    return std::max(Truncated_Count(length / spacing + 1.0), 2);
}

int Bar_Spaces_Count(double width, double cover, double spacing, double d) {
    // g runs between the centres of the two edge bars. A width of 0.30 with cover 0.03, d 0.02 and
    // spacing 0.05 gives 0.22 / 0.07, thus 3 spaces for 4 bars.
    const double g = width - d - 2.0 * cover;
    const double f = spacing + d;
    if (f > g) return 0;
    return Truncated_Count(g / f);
}

double Bar_Spacing_On_Circle(int n, double radius) {
    if (n < 1) return 1e100;
    return 2.0 * radius * std::sin(kPi / n);
}

int Bar_Count_On_Circle(double spacing, double radius) {
    // Written as negations so that a NaN is refused too; the upper bound keeps the argument of
    // asin within 1. Spacing 0.1 on radius 0.2 gives 12.43, so 12 bars.
    if (!(spacing > 0.0) || !(spacing <= 2.0 * radius)) return 0;
    return Truncated_Count(kPi / std::asin(spacing / (2.0 * radius)));
}

double Bar_Spacing_For_Count(int n, double length) {
    if (n < 2) return 1e100;
    return length / (n - 1);
}

// ---------------------------------------------------------------- window

namespace {

constexpr int kRows = 9;
constexpr int kCancel = 1;
constexpr int kConfirm = 2;
constexpr int kCountEvent = 10;

struct Bar_Window {
    bool placed = false;
    int cx = 0, cy = 0;  // centre of the window
    double counts[kRows] = {};
};
Bar_Window window;

const char* const kLabels[kRows] = {
    "î  6 ="_cp, "î  8 ="_cp, "î 10 ="_cp, "î 12 ="_cp, "î 14 ="_cp,
    "î 16 ="_cp, "î 20 ="_cp, "î 25 ="_cp, "î 28 ="_cp,
};

int Row_Y(int i) {
    return 54 + 25 * i;
}

// An area in m² as "%6.2f cm²" over the old text at (x, y).
void Show_Area(int x, int y, double area) {
    char text[40];
    Checked_Snprintf(text, sizeof text, "%6.2f cm²"_cp, area * 10000.0);
    Screen_Bar_Clear(x, y, 11);
    Screen_Text_State(x, y, text, 0, 1);
}

}  // namespace

double* Bar_Area_Table_Counts(void) {
    // Points into the live record, so counts written through it are preset at the next opening,
    // and a reset zeroes them in place.
    return window.counts;
}

void Reset_Bar_Area_Table(void) {
    window = Bar_Window{};
}

double Bar_Area_Table(void) {
    if (!window.placed) {
        window.cx = NPIXEL_X / 2;
        window.cy = NPIXEL_Y / 2;
        window.placed = true;
    }
    int x1 = window.cx - 109, y1 = window.cy - 165;
    int x2 = window.cx + 108, y2 = window.cy + 164;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    window.cx = x1 + 109;
    window.cy = y1 + 165;

    const int buffering = pxBuff(-1);
    if (Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Bew.fläche Stabstahl"_cp, 29, 1) < 0) {
        pxBuff(buffering);
        return -1.0;
    }
    for (int i = 0; i < kRows; ++i) {
        Draw_Funny_Text_to_PS(x1 + 68, y1 + Row_Y(i), kLabels[i], 0, 2);
        const int field = Add_Float_to_PS(x1 + 13, y1 + 42 + 25 * i, 2, "%2.0f", 1, kCountEvent,
                                          &window.counts[i]);
        Add_SingleStep_to_Float(field, 0, 1, 99);
    }
    Draw_Funny_Line_to_PS(4, x1 + 80, y1 + 264, x1 + 203, y1 + 264);
    Draw_Funny_Text_to_PS(x1 + 91, y1 + 283, "▓ ="_cp, 0, 2);
    const int cancel =
        Add_Single_Button_to_PS(x1 + 12, y1 + 301, 1, kCancel, 0, SYMBOLIC_BREAK_RASTER, 0);
    Set_Comment_to_Button_PS(cancel, "abbrechen");
    const int confirm =
        Add_Single_Button_to_PS(x1 + 179, y1 + 302, 1, kConfirm, 0, SYMBOLIC_OK_RASTER, 0);
    Set_Comment_to_Button_PS(confirm, "übernehmen"_cp);
    // Closing the window cancels, so that every way out ends the loop.
    Set_Windows_Break_Button(kCancel);
    Move_Mouse_Cursor_to_Button_of_PS(cancel, 0, 0);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    Activate_Prop_Sheet();
    pxBuff(buffering);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);

    double result = -1.0;
    for (;;) {
        // The texts follow the window when the user has moved it.
        const int left = x1 + dx, top = y1 + dy;
        double sum = 0.0;
        for (int i = 0; i < kRows; ++i) {
            const double count = window.counts[i];
            // Fractions are cut off, and values that are too large or not finite count as 0,
            // because casting them to int would be undefined.
            const int n =
                std::isfinite(count) && std::fabs(count) < 1e9 ? static_cast<int>(count) : 0;
            const double area = Bar_Area(n, Bar_Diameters[i]);
            sum += area;
            Show_Area(left + 123, top + Row_Y(i), area);
        }
        Show_Area(left + 123, top + 283, sum);
        const int action = Edit_Prop_Sheet();
        if (action == kCancel) break;
        if (action == kConfirm) {
            result = sum;
            break;
        }
    }
    // Runs after cancel as well, so the next opening finds the window where the user left it.
    window.cx += dx;
    window.cy += dy;
    Undefine_Prop_Sheet();
    return result;
}
