/*
 * Draws sketch shapes as print-list graphic commands, with colours picked by style row. The
 * writers that open a scope do their early-exit checks first, so nothing returns with a scope
 * still open. Inside the scope, colour, pen and pattern are set before the shape they apply to,
 * and fills precede outlines. Plot_Wide_Line is the exception: it opens no scope and sets no
 * attributes, so it draws with whatever its caller has set, which Plot_Arc_Styled relies on for
 * its outline.
 */
#include "printlist/oli_styled.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "foundation/plane.h"
#include "platform/cp850.h"
#include "platform/printf_format.h"
#include "printlist/oli_codes.h"
#include "printlist/oli_colours.h"
#include "printlist/oli_graphic.h"
#include "printlist/oli_shapes.h"

void Plot_Line_Styled(double x1, double y1, double x2, double y2, int row, int pen) {
    if (row < 0 || pen < 0) return;
    Oli_Scope_Begin();
    Plot_Set_Style_Color(row);
    Oli_Pen_Code(pen);
    Oli_Line(x1, y1, x2, y2);
    Oli_Scope_End();
}

void Plot_Circle_Styled(double xc, double yc, double radius, int fill_row, int fill_pattern,
                        int pen, int outline_row) {
    Oli_Scope_Begin();
    if (fill_row >= 0) {
        Plot_Set_Style_Color(fill_row);
        Oli_Fill_Pattern(fill_pattern);
        // The circle and arc writers are given the diameter, hence the doubled radius.
        Oli_Filled_Circle(xc, yc, 2.0 * radius);
    }
    // With a negative pen no new colour is set, so the outline below keeps the fill row's colour
    // if one was set.
    if (pen >= 0) {
        Oli_Pen_Code(pen);
        Plot_Set_Style_Color(outline_row);
    }
    Oli_Arc(xc, yc, 2.0 * radius, 0.0, 360.0);
    Oli_Scope_End();
}

void Plot_Ring_Styled(double xc, double yc, double r1, double r2, int n, int fill_row,
                      int fill_pattern, int pen, int outline_row) {
    // n < 1 would divide the turn by zero and size the polygon negatively.
    if (fill_row < 0 || n < 1 || n > 64 || (pen < 0 && outline_row < 0)) return;
    Oli_Scope_Begin();
    const double step = kTwoPi / n;
    std::vector<double> xs, ys;
    for (int i = 0; i < n; ++i) {
        xs.push_back(xc + r1 * std::cos(i * step));
        ys.push_back(yc + r1 * std::sin(i * step));
    }
    // Negative radii mirror the points through the centre, so the second case is again an inner
    // edge nearer the centre than the outer one.
    const bool inner = (0.0 < r2 && r2 < r1) || (r1 < r2 && r2 < 0.0);
    // One polygon describes the ring: around the outer edge, along a seam at angle 0 to the inner
    // edge, and back around it in reverse. The seam is traversed twice and encloses no area. For n
    // = 4 this gives 10 points: outer 0 to 3, seam 4 and 5, inner 6 to 8, and 9 equal to 5.
    if (inner) {
        xs.push_back(xc + r1), ys.push_back(yc);
        xs.push_back(xc + r2), ys.push_back(yc);
        for (int i = n - 1; i >= 1; --i) {
            xs.push_back(xc + r2 * std::cos(i * step));
            ys.push_back(yc + r2 * std::sin(i * step));
        }
        xs.push_back(xc + r2), ys.push_back(yc);
    }
    Plot_Set_Style_Color(fill_row);
    Oli_Fill_Pattern(fill_pattern);
    Oli_Fill_Polygon(int(xs.size()), xs.data(), ys.data());
    if (pen >= 0 && outline_row >= 0) {
        Plot_Set_Style_Color(outline_row);
        Oli_Pen_Code(2);
        for (int i = 0; i < n; ++i) {
            const int j = (i + 1) % n;
            Oli_Line(xs[i], ys[i], xs[j], ys[j]);
        }
        if (inner)  // the inner edges in the order of the polygon: n + 1 .. 2n + 1
            for (int i = n + 1; i <= 2 * n; ++i) Oli_Line(xs[i], ys[i], xs[i + 1], ys[i + 1]);
    }
    Oli_Scope_End();
}

void Plot_Wide_Line(double x1, double y1, double x2, double y2, double w, int mode) {
    if (mode != 0 || std::fabs(w) < 0.01) {
        Oli_Line(x1, y1, x2, y2);
        return;
    }
    // The corners lie half the width to either side, along the line's normal (-sin a, cos a). From
    // (0, 0) to (10, 0) with w = 2, s is 0 and c is 1, giving (0, 1), (10, 1), (10, -1), (0, -1).
    const double a = std::atan2(y2 - y1, x2 - x1);
    const double s = 0.5 * w * std::sin(a);
    const double c = 0.5 * w * std::cos(a);
    double xs[4] = {x1 - s, x2 - s, x2 + s, x1 + s};
    double ys[4] = {y1 + c, y2 + c, y2 - c, y1 - c};
    Oli_Fill_Polygon(4, xs, ys);
}

void Plot_Arc_Styled(double xc, double yc, double r, double start, double sweep, int fill_row,
                     int fill_pattern, int outline_row, double width, int mode) {
    if (sweep < 0.001) return;
    Oli_Scope_Begin();
    // Start and end snap to steps of 11.25 degrees, which is pi / 16. Start 0 and sweep 90 give k
    // = 0 to 8, nine points from (xc - r, yc) to (xc, yc + r).
    const int k1 = Round_To_Pixel(start / 11.25);
    int k2 = Round_To_Pixel((start + sweep) / 11.25);
    if (k2 > k1 + 32) k2 = k1 + 32;  // one full turn at most: 33 points
    std::vector<double> xs, ys;
    for (int k = k1; k <= k2; ++k) {
        xs.push_back(xc - r * std::cos(k * kPi / 16.0));
        ys.push_back(yc + r * std::sin(k * kPi / 16.0));
    }
    const int n = int(xs.size());
    if (fill_row >= 0) {
        Plot_Set_Style_Color(fill_row);
        Oli_Fill_Pattern(fill_pattern);
        // The centre is not among the points, so the fill covers the area between the arc and its
        // chord; the outline below leaves the chord undrawn.
        Oli_Fill_Polygon(n, xs.data(), ys.data());
    }
    if (outline_row >= 0) {
        Plot_Set_Style_Color(outline_row);
        // Wide lines are filled polygons themselves, so without this they would take the pattern
        // of the fill.
        Oli_Fill_Pattern(64);
        for (int i = 0; i + 1 < n; ++i)
            Plot_Wide_Line(xs[i], ys[i], xs[i + 1], ys[i + 1], width, mode);
    }
    Oli_Scope_End();
}

void Plot_Bar_Label(double x, double y, int n, double d, double s) {
    const bool spaced = s > 0.01;
    if (d < 0.001 || (n < 1 && !spaced)) return;
    Oli_Scope_Begin();
    const double m = 10.0 * d;  // bar diameter in mm
    const int r = Round_To_Pixel(m);
    // 1.2 cm prints as 12, 0.85 cm as 8.5. The same flag chooses the decimals of the spacing.
    const bool whole = std::fabs(r - m) < 0.01;
    char label[64];
    const char* box;
    if (n >= 1 && spaced) {
        if (whole)
            Checked_Snprintf(label, sizeof label, "%dî%d/%.0lf"_cp, n, r, s);
        else
            Checked_Snprintf(label, sizeof label, "%dî%.1lf/%.1lf"_cp, n, m, s);
        box = whole ? "    " : "     ";
    } else if (n >= 1) {
        if (whole)
            Checked_Snprintf(label, sizeof label, "%dî%d"_cp, n, r);
        else
            Checked_Snprintf(label, sizeof label, "%dî%.1lf"_cp, n, m);
        box = whole ? "   " : "    ";
    } else {
        if (whole)
            Checked_Snprintf(label, sizeof label, "î%d/%.0lf"_cp, r, s);
        else
            Checked_Snprintf(label, sizeof label, "î%.1lf/%.1lf"_cp, m, s);
        box = whole ? "   " : "    ";
    }
    // The box is written before the text so that the label lies on top; its blanks grow by one
    // when the diameter has a decimal.
    Oli_Symbol_Size(x, y, 0.2, box);
    Plot_Set_Style_Color(Style_Black);
    Oli_Text_Centred(x, y, label);
    Oli_Scope_End();
}
