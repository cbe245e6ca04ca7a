/*
 * Draws one plan view of the cover plates of a splice as a graphic block of its own.
 * Plot_Cover_Plate_View opens the block, writes the title and the dimension chains, then draws the
 * outer plate with its bolts and, for a flange on request, a second figure above it with the two
 * inner strips. Coordinates are object mm with y upwards, while multiples of s are paper cm, so
 * margins and chain offsets keep their size at any scale. In a bolt group the rows count along the
 * beam (x) and the cols across the plate (y).
 */
#include "drawing/cover_plate_view.h"

#include <algorithm>
#include <tuple>

#include "drawing/joint_drawing_frame.h"
#include "foundation/ubase.h"
#include "joint/splice_sets.h"
#include "printlist/oli_colours.h"
#include "printlist/oli_dimension.h"
#include "printlist/oli_graphic.h"
#include "printlist/oli_shapes.h"
#include "printlist/oli_stream.h"
#include "printlist/oli_styled.h"
#include "sketches/plot_primitives.h"

namespace {

// Holds a count from the record within 0 to kJoint_Max_Rows, so that an out-of-range value cannot
// make the bolt loops run away.
int Count_Of(int n) {
    return std::clamp(n, 0, kJoint_Max_Rows);
}

void Dim(double x1, double y1, double x2, double y2, int mode) {
    Oli_Dimension_Line_Mm(x1, y1, x2, y2, 0.1, mode);
}

// The row chain of a group along x from y0 upwards in y: e2, the pitches,
// then the given tail.
double Row_Chain(double x, double y0, const Splice_Bolt_Group& g, int first_mode) {
    // The result is the y of the last bolt line, not of the plate edge; the caller draws the
    // closing distance from there. With y0 = 0, e2 = 40, p2 = 70 and cols = 3 it is 40 + 2 * 70 =
    // 180.
    double y = y0;
    Dim(x, y, x, y + g.e2, first_mode);
    y += g.e2;
    for (int k = 1; k < Count_Of(g.cols); ++k) {
        Dim(x, y, x, y + g.p2, 0);
        y += g.p2;
    }
    return y;
}

// Rows and mirrored rows (flanges) of a group's bolts at the columns given.
void Bolts(const Splice_Bolt_Group& g, double x0, double dir, double y0, double y_mirror,
           bool mirror, const Joint_Drawing_Styles& st) {
    const Bolt& b = g.bolt;
    for (int j = 0; j < Count_Of(g.rows); ++j)
        for (int k = 0; k < Count_Of(g.cols); ++k) {
            // dir = 1 counts from the left plate end, dir = -1 from the right end back towards the
            // joint, so x0 must be the matching plate end.
            const double x = x0 + dir * (g.e1 + j * g.p1);
            Plot_Bolt_End_View(x, y0 + g.e2 + k * g.p2, b.d / 2.0, b.e / 2.0, b.d_p / 2.0,
                               st.bolt_style.row, st.bolt_style.pattern, 0, 1);
            if (mirror)
                Plot_Bolt_End_View(x, y_mirror - g.e2 - k * g.p2, b.d / 2.0, b.e / 2.0, b.d_p / 2.0,
                                   st.bolt_style.row, st.bolt_style.pattern, 0, 1);
        }
}

// A plate rectangle with the dashed gap lines over its height.
void Plate_With_Gap(double x1, double y1, double x2, double y2, double x_c, double g, int fill_row,
                    int fill_pattern) {
    double xs[4] = {x1, x2, x2, x1};
    double ys[4] = {y1, y1, y2, y2};
    Plot_Set_Style_Color(fill_row);
    // Fill row 0 means no fill: the pattern becomes 0 too, and the outline changes from style 0 to
    // style 2.
    Oli_Fill_Pattern(fill_row == 0 ? 0 : fill_pattern);
    Oli_Fill_Polygon(4, xs, ys);
    const int edge = fill_row == 0 ? 2 : 0;
    for (int i = 0; i < 4; ++i)
        Plot_Line_Styled(xs[i], ys[i], xs[(i + 1) % 4], ys[(i + 1) % 4], edge, 2);
    if (g > 0.001) {
        // The dash pattern is set for the two gap lines and taken back after them, or later lines
        // would be dashed as well.
        Fprintf_If_Open(Oli_Grafic.out, " 38 %d %s %d\n", 2, "0.1 0.1", 0);
        Plot_Line_Styled(x_c - g / 2.0, y1, x_c - g / 2.0, y2, 2, 1);
        Plot_Line_Styled(x_c + g / 2.0, y1, x_c + g / 2.0, y2, 2, 1);
        Fprintf_If_Open(Oli_Grafic.out, " 38 %d %s %d\n", 0, " ", 0);
    }
}

}  // namespace

void Plot_Cover_Plate_View(int fill_row, int fill_pattern, const Splice_Plate_Set* set, double s,
                           double W_v, double H_v, double g, int position, FILE* file, int flags) {
    if (!file || !set || s < 0.001 || (!set->outer_present && !set->inner_present)) return;
    Init_Plot_Styles();
    Joint_Drawing_Styles st{};
    Joint_Drawing_Styles_Init(&st);
    const bool flange = position != kCover_Web;
    // The web has no second figure: its position overrides the flag, even where both plates are
    // present.
    const bool inner =
        (flags & kCover_Inner_Figure) && set->outer_present && set->inner_present && flange;
    // The second figure ends at 2 * B + s. With H_v = 2 * B the 1 cm margin just covers that, and
    // t keeps another 0.4 cm free above it.
    const double t = inner ? 0.4 * s : 0.0;
    OLI_End_Text(file);
    Oli_Grafic_Begin(file, -s, H_v + s + t, W_v + s, -s, 1.0 / s, 1.0 / s, 0.0, nullptr);
    Oli_Set_Extended_Codes(1);
    Oli_Scope_Begin();
    Joint_Drawing_Opening_Codes(file);

    const double x_c = W_v / 2.0;
    const double B = set->outer.b, L = set->outer.l;
    const Splice_Bolt_Group &g1 = set->left, &g2 = set->right;
    Plot_Set_Style_Color(6);
    static const char* const kTitle[3] = {"Obergurt", "Steg", "Untergurt"};
    Oli_Text_Printf(x_c, -s, 0, 4, "%s", kTitle[std::clamp(position, 0, 2)]);

    // Chains: plate length, rows at both ends, columns along the top.
    Plot_Set_Style_Color(0);
    Dim(x_c + L / 2.0, -0.4 * s, x_c - L / 2.0, -0.4 * s, 2);
    // With equal groups the left chain shows just the plate width B, as the right chain already
    // gives every distance.
    const bool equal = Splice_Bolt_Group_Equal(&g1, &g2);
    const double x_l = x_c - L / 2.0 - 0.4 * s, x_r = x_c + L / 2.0 + 0.8 * s;
    // On a flange the chain crosses the middle by p2_across and repeats the pitches in reverse.
    // With e2 = 40, p2 = 60, cols = 2 and p2_across = 100 it stops at 40, 100, 200, 260 and 300.
    // On a web it closes with e2_far after the last bolt.
    auto full_chain = [&](double x, const Splice_Bolt_Group& grp) {
        double y = Row_Chain(x, 0.0, grp, -2);
        if (!flange) {
            Dim(x, y, x, y + grp.e2_far, 2);
            return;
        }
        Dim(x, y, x, y + set->p2_across, 0);
        y += set->p2_across;
        for (int k = 1; k < Count_Of(grp.cols); ++k) {
            Dim(x, y, x, y + grp.p2, 0);
            y += grp.p2;
        }
        Dim(x, y, x, y + grp.e2, 2);
    };
    if (equal)
        Dim(x_l, 0.0, x_l, B, 2);
    else
        full_chain(x_l, g1);
    full_chain(x_r, g2);
    {
        const double y_u = B + 0.6 * s;
        double x = x_c - L / 2.0;
        Dim(x + g1.e1, y_u, x, y_u, 2);
        x += g1.e1;
        for (int j = 1; j < Count_Of(g1.rows); ++j) {
            Dim(x + g1.p1, y_u, x, y_u, 0);
            x += g1.p1;
        }
        // With a gap the chain ends with e1_joint and leaves the right group out. Without one it
        // runs on through gap_pitch to the right plate end: e1 = 40, p1 = 70, gap_pitch = 80 and
        // two rows on both sides give 40, 110, 190, 260 and 300.
        if (g > 0.1) {
            Dim(x + g1.e1_joint, y_u, x, y_u, -2);
        } else {
            Dim(x + set->gap_pitch, y_u, x, y_u, 0);
            x += set->gap_pitch;
            for (int j = 1; j < Count_Of(g2.rows); ++j) {
                Dim(x + g2.p1, y_u, x, y_u, 0);
                x += g2.p1;
            }
            Dim(x + g2.e1, y_u, x, y_u, -2);
        }
    }

    if (set->outer_present) {
        // The plate goes before its bolts, because its fill would cover them.
        Plate_With_Gap(x_c - L / 2.0, 0.0, x_c + L / 2.0, B, x_c, g, fill_row, fill_pattern);
        Bolts(g1, x_c - L / 2.0, 1.0, 0.0, B, flange, st);
        Bolts(g2, x_c + L / 2.0, -1.0, 0.0, B, flange, st);
    }

    if (inner) {
        // The figure starts 1 cm above the outer plate and keeps its width B, with one strip at
        // each edge. For B = 200, B_i = 80 and s = 10 the strips cover 210 to 290 and 330 to 410.
        const double y_0 = B + s, B_i = set->inner.b, L_i = set->inner.l;
        Plate_With_Gap(x_c - L_i / 2.0, y_0, x_c + L_i / 2.0, y_0 + B_i, x_c, g, fill_row,
                       fill_pattern);
        // The bolts start from the ends of the outer plate, not of the inner one, so they stand
        // exactly above those of the first figure. Mirroring is off because the upper strip,
        // filled later, would cover the mirrored bolts.
        Bolts(g1, x_c - L / 2.0, 1.0, y_0, 0.0, false, st);
        Bolts(g2, x_c + L / 2.0, -1.0, y_0, 0.0, false, st);
        Plot_Set_Style_Color(0);
        const double xr = x_c + L_i / 2.0 + 0.8 * s, xl = x_c - L_i / 2.0 - 0.4 * s;
        double y = Row_Chain(xr, y_0, g2, -2);
        Dim(xr, y, xr, y + g2.e2_far, 2);
        Dim(xl, y_0 + B_i, xl, y_0 + B - B_i, 2);
        if (equal) {
            Dim(xl, y_0, xl, y_0 + B_i, -2);
        } else {
            y = Row_Chain(xl, y_0, g1, -2);
            Dim(xl, y, xl, y + g1.e2_far, 0);
        }
        Plate_With_Gap(x_c - L_i / 2.0, y_0 + B - B_i, x_c + L_i / 2.0, y_0 + B, x_c, g, fill_row,
                       fill_pattern);
        // The bolts of the upper strip, measured down from y_0 + B once that strip has been
        // filled.
        for (const auto& [grp, x0, dir] :
             {std::tuple{&g1, x_c - L / 2.0, 1.0}, std::tuple{&g2, x_c + L / 2.0, -1.0}}) {
            const Bolt& b = grp->bolt;
            for (int j = 0; j < Count_Of(grp->rows); ++j)
                for (int k = 0; k < Count_Of(grp->cols); ++k)
                    Plot_Bolt_End_View(x0 + dir * (grp->e1 + j * grp->p1),
                                       y_0 + B - grp->e2 - k * grp->p2, b.d / 2.0, b.e / 2.0,
                                       b.d_p / 2.0, st.bolt_style.row, st.bolt_style.pattern, 0, 1);
        }
    }
    Oli_Scope_End();
    Oli_Grafic_End();
}
