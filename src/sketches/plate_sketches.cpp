// Sketches of the plate components: plate in tension, compression or shear
// (9), plate in bearing (12) and the end plates with a thermal separation
// layer (15).
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/fast_printf.h"
#include "printlist/oli_arrows.h"
#include "printlist/oli_colours.h"
#include "printlist/oli_dimension.h"
#include "printlist/oli_shapes.h"
#include "printlist/oli_styled.h"
#include "sketches/component_sketch.h"
#include "sketches/fastener_plot.h"
#include "sketches/plot_primitives.h"
#include "sketches/sketch_draw.h"

using namespace sketch;

namespace {

// A plate strip [x1, x2] x [y1, y2] in the flange fill with its long edges.
void Strip(double x1, double x2, double y1, double y2, int row, int pattern) {
    Fill(x1, y1, x2, y2, row, pattern);
    Edge(x1, y1, x2, y1);
    Edge(x1, y2, x2, y2);
}

// The shear pair "Vp" beside the centre x_c of a plate of length l.
void Shear_Arrows(double x_c, double l, double y_m, double L_A) {
    Oli_Arrow_Label_Y(x_c - 0.3 * l - L_A / 2.0, y_m + L_A / 2.0, L_A, "Vp");
    Oli_Arrow_Label_Y(x_c + 0.3 * l + L_A / 2.0, y_m - L_A / 2.0, -L_A, "Vp");
}

// The plate [x1, x2] x [y1, y2] cut at the holes of width d about the
// bolt axes: each piece filled and outlined.
void Pierced_Plate(double x1, double x2, double y1, double y2, const double* axes, int n, double d,
                   int row, int pattern) {
    double from = x1;
    for (int k = 0; k <= n && from < x2; ++k) {
        const double to = k < n ? std::min(axes[k] - d / 2.0, x2) : x2;
        if (to > from) Plot_Rectangle(from, y1, to, y2, row, pattern, 1, Style_Black);
        if (k < n) from = std::max(from, axes[k] + d / 2.0);
    }
}

// Component 12, view 1: the section along the force through one row of
// bolts, the columns as in the plan of view 2.  From the bottom: the bolt
// heads and washers, with two shear planes a connected plate t/2, the plate
// in bearing t, the packing plate and the connected plate t/2 under the
// washers and nuts.  The plate in bearing and the packing end e_1 before the
// first column; the connected plates run across the sketch.
void Bearing_Section(const Gk12_Sketch* r, FILE* file, double s, double x0, double y0, double e,
                     double f) {
    double w2 = 0.0, h = 0.0;
    Sketch_Size_PlateBearing(r, nullptr, &w2, &h);
    const Bolt& bolt = r->bolt;
    const double d = bolt.d, t = r->plate.t;
    const double t_pack = r->t_pack > 0.1 ? r->t_pack : 0.0;
    const bool two_planes = r->shear_planes >= 2;
    const double p_1 = r->p_1 > 0.1 ? r->p_1 : 5.0 * d;
    constexpr int kMax_Columns = 100;
    const int n_c = std::min(r->n_1 >= 2 ? r->n_1 : (r->p_1 > 0.1 ? 2 : 1), kMax_Columns);
    double axes[kMax_Columns];
    for (int k = 0; k < n_c; ++k) axes[k] = x0 - p_1 / 2.0 - (n_c - 1 - k) * p_1;
    const double x_end = r->e_1 > 0.1 ? axes[0] - r->e_1 : x0 - w2;
    // Heights: the package starts above the head and its washer.
    const double y_pack = y0 + bolt.t_k + bolt.t_p;
    const double y_b = y_pack + (two_planes ? t / 2.0 : 0.0);  // plate in bearing
    const double y_s = y_b + t;                                // first shear plane
    if (two_planes)
        Pierced_Plate(x0 - w2, x0, y_pack, y_b, axes, n_c, d, Style_Light_Blue, Style_Pattern_B);
    Pierced_Plate(x_end, x0, y_b, y_s, axes, n_c, d, Style_Blue, Style_Pattern_A);
    if (t_pack > 0.0)
        Pierced_Plate(x_end, x0, y_s, y_s + t_pack, axes, n_c, d, Style_Brown, Style_Pattern_C);
    Pierced_Plate(x0 - w2, x0, y_s + t_pack, y_s + t_pack + t / 2.0, axes, n_c, d, Style_Light_Blue,
                  Style_Pattern_B);
    // Bolts; an added column of a single-column pattern without its label.
    for (int k = 0; k < n_c; ++k) {
        const bool added = k >= r->n_1;
        if (added) Set_Fastener_Emphasis(0);
        Plot_Fastener(file, s, axes[k], y_s, &bolt, y_s - y_pack, t / 2.0, t_pack, 0.0, 8);
        if (added) Set_Fastener_Emphasis(1);
    }
    // Dimension lines of e_1 and p_1 above, of t and t_pack on the right.
    Black();
    const double y_top = y0 + h + f * s, x_R = x0 + e * s;
    if (r->e_1 > 0.1) Dim(axes[0], y_top, x_end, y_top, 2);
    if (r->p_1 > 0.1)
        for (int k = 0; k + 1 < n_c; ++k) Dim(axes[k], y_top, axes[k + 1], y_top, 0);
    Dim(x_R, y_b, x_R, y_s, -2);
    if (t_pack > 0.0) Dim(x_R, y_s, x_R, y_s + t_pack, 2);
    Black();
}

}  // namespace

void Sketch_Draw_PlateTensionCompression(const Gk09_Sketch* r, FILE* file, double s, double x0,
                                         double y0, double e, double f, int view) {
    Sketch_Start();
    const double b = r->b, l = r->l;
    const bool elastic = r->cls >= 1 && r->cls <= 3;
    const double L_A = std::max(0.3 * b, 0.6 * s), y_m = y0 + b / 2.0;
    if (view == 1) {
        if (!(r->tension || r->shear || (r->compression && elastic))) return;
        Strip(x0 - l / 2.0, x0 + l / 2.0, y0, y0 + b, Style_Blue, Style_Pattern_A);
        Black();
        if ((r->tension || r->shear) && r->b_net > 0.001 && r->b_net < b - 0.001) {
            Plot_Circle_Styled(x0, y_m, (b - r->b_net) / 2.0, Style_White, 0, 1, Style_Black);
            Dim(x0 + l / 2.0, y0, x0 + l / 2.0, y0 + r->b_net / 2.0, -2);
            Dim(x0 + l / 2.0, y0 + b - r->b_net / 2.0, x0 + l / 2.0, y0 + b, -2);
        }
        Dim(x0 + l / 2.0 + e * s, y0, x0 + l / 2.0 + e * s, y0 + b, -2);
        Oli_Text_Printf(x0, y0 - 0.8 * f * s, 0, 4, "Blechdicke %.1lf mm", r->t);
        Force_Colour(Style_Red);
        if (r->tension) {
            Oli_Arrow_Label_X(x0 - 0.3 * l - L_A, y_m, -L_A, "Ft");
            Oli_Arrow_Label_X(x0 + 0.3 * l + L_A, y_m, L_A, "Ft");
        } else if (r->compression) {
            Oli_Arrow_Label_X(x0 - 0.3 * l + L_A, y_m, L_A, "Fc");
            Oli_Arrow_Label_X(x0 + 0.3 * l - L_A, y_m, -L_A, "Fc");
        }
        if (r->shear) Shear_Arrows(x0, l, y_m, L_A);
        Black();
        return;
    }
    if (view != 2 || !r->compression) return;
    const bool class4 = r->cls == 4 && r->b_eff > 0.01;
    if (!class4 && !(r->tension && elastic)) return;
    const double b1 = class4 ? r->b_eff : b, y1 = y0 + (b - b1) / 2.0;
    Strip(x0 - l, x0, y1, y1 + b1, Style_Blue, Style_Pattern_A);
    Black();
    Dim(x0 + e * s, y1, x0 + e * s, y1 + b1, -2);
    Force_Colour(Style_Red);
    Oli_Arrow_Label_X(x0 - 0.8 * l + L_A, y_m, L_A, "Fc");
    Oli_Arrow_Label_X(x0 - 0.2 * l - L_A, y_m, -L_A, "Fc");
    if (r->shear) Shear_Arrows(x0 - l / 2.0, l, y_m, L_A);
    Black();
}

void Sketch_Draw_PlateBearing(const Gk12_Sketch* r, FILE* file, double s, double x0, double y0,
                              double e, double f, int view) {
    Sketch_Start();
    if (view == 1) {
        Bearing_Section(r, file, s, x0, y0, e, f);
        return;
    }
    if (view != 2) return;
    double w2 = 0.0, h = 0.0;
    Sketch_Size_PlateBearing(r, nullptr, &w2, &h);
    const Bolt& bolt = r->bolt;
    const double d = bolt.d;
    // 1. Spacings, with substitutes where not given.
    const double p_1 = r->p_1 > 0.1 ? r->p_1 : 5.0 * d;
    const double e_2 = r->e_2 > 0.1 ? r->e_2 : 3.0 * d;
    const double p_2 = r->p_2 > 0.1 ? r->p_2 : 3.0 * d;
    // 2. The pattern drawn: at least two columns or rows where a pitch is given.
    const int n_c = std::min(r->n_1 >= 2 ? r->n_1 : (r->p_1 > 0.1 ? 2 : 1), 100);
    const int n_r = std::min(r->n_2 >= 2 ? r->n_2 : (r->p_2 > 0.1 ? 2 : 1), 100);
    const double H_2 = 2.0 * e_2 + (n_r - 1) * p_2;
    auto x_k = [&](int k) { return x0 - p_1 / 2.0 - (n_c - 1 - k) * p_1; };
    auto y_j = [&](int j) { return y0 + e_2 + j * p_2; };
    const double x_first = x_k(0);
    // 3. The connected part beyond the plate's end, and the plate.
    if (r->e_1 > 0.1) {
        Strip(x0 - w2, x_first - r->e_1, y0, y0 + H_2, Style_Light_Blue, Style_Pattern_B);
        Strip(x_first - r->e_1, x0, y0, y0 + H_2, Style_Blue, Style_Pattern_A);
        Edge(x_first - r->e_1, y0, x_first - r->e_1, y0 + H_2);
    } else {
        Strip(x0 - w2, x0, y0, y0 + H_2, Style_Blue, Style_Pattern_A);
    }
    // 4. Bolts in end view; the real ones with pen 2.
    const bool countersunk = bolt.countersunk && bolt.t_ks > 0.1;
    for (int k = 0; k < n_c; ++k)
        for (int j = 0; j < n_r; ++j) {
            const int pen = k < r->n_1 && j < r->n_2 ? 2 : 1;
            if (countersunk)
                Plot_Bolt_End_View(x_k(k), y_j(j), 0.0, d / 2.0, bolt.s / 2.0, Style_Green, 59,
                                   Style_Slate, pen);
            else
                Plot_Bolt_End_View(x_k(k), y_j(j), d / 2.0, bolt.e / 2.0,
                                   bolt.washers == 2 ? std::floor(bolt.d_p / 2.0) : 0.0,
                                   Style_Light_Green, 59, Style_Green, pen);
        }
    // 5. Dimension lines.
    Black();
    const double y_top = y0 + h + f * s, x_R = x0 + e * s;
    if (r->e_1 > 0.1) Dim(x_first, y_top, x_first - r->e_1, y_top, 2);
    if (r->p_1 > 0.1)
        for (int k = 0; k + 1 < n_c; ++k) Dim(x_k(k), y_top, x_k(k + 1), y_top, 0);
    if (r->e_2 > 0.1) {
        Dim(x_R, y0, x_R, y_j(0), -2);
        Dim(x_R, y_j(n_r - 1), x_R, y0 + H_2, 2);
    }
    if (r->p_2 > 0.1)
        for (int j = 0; j + 1 < n_r; ++j) Dim(x_R, y_j(j), x_R, y_j(j + 1), 0);
    // 6. One bearing force per real row.
    char label[32] = "Fb";
    const int bolts = r->n_1 * r->n_2;
    if (bolts > 1) Fast_Snprintf(label, sizeof label, "Fb/%d", bolts);
    Force_Colour(Style_Red);
    for (int j = 0; j < std::min(r->n_2, n_r); ++j) {
        Oli_Arrow_Label_X(x_first - 2.0 * d, y_j(j), -2.0 * d, "");
        Oli_Arrow_Label_X(x_first - 3.0 * d, y_j(j), 0.0, label);
    }
    Black();
}

void Sketch_Draw_ThermalLayer(const Gk15_Sketch* r, FILE* file, double s, double x0, double y0,
                              double e, double f, int view) {
    Sketch_Start();
    if (view != 1) return;
    const double t_e = r->layer.t, l_e = r->layer.l, t_p = r->t_p, h_b = r->h_b, t_fb = r->t_fb;
    const Bolt& bolt = r->bolt;
    // 1. Lengths and heights.
    const double L_b = std::max(h_b / 2.0, 10.0 * t_p);
    const double W = 2.0 * L_b + 2.0 * t_p + t_e;
    const double x_l = x0 - W / 2.0, x_r = x0 + W / 2.0;
    const double y_E = y0 + r->u_e, y_s = y_E + r->z_se, y_b = y_s - r->z_b;
    const double x_pl = x0 - t_e / 2.0 - t_p, x_pr = x0 + t_e / 2.0 + t_p;
    // 2. Both beams.
    for (const auto& [a, b] : {std::pair{x_l, x_pl}, std::pair{x_pr, x_r}}) {
        Fill(a, y_b, b, y_b + t_fb, Style_Blue, Style_Pattern_A);
        Fill(a, y_b + t_fb, b, y_b + h_b - t_fb, Style_Light_Blue, Style_Pattern_B);
        Fill(a, y_b + h_b - t_fb, b, y_b + h_b, Style_Blue, Style_Pattern_A);
        for (const double y : {y_b, y_b + t_fb, y_b + h_b - t_fb, y_b + h_b}) Edge(a, y, b, y);
    }
    // 3. End plates and the layer.
    // The thicknesses under the plates, 0.3 cm closer than the other
    // chains so that their texts under the line stay inside the window
    // (0.2 cm beyond f): the plates' beyond their outer faces where they do
    // not fit, the layer's between them, not lifted.
    const double y_top = y0 + l_e + 2.0 * r->u_e, y_dim = y_top + std::max(f - 0.3, 0.2) * s;
    Plot_Rectangle(x_pl, y0, x0 - t_e / 2.0, y_top, Style_Slate, Style_Pattern_B, 1, Style_Black);
    Black();
    // A layer too thin for its length's two digits (0.2 cm each) sends the
    // plates' lengths beyond their faces in any case.
    const bool thin = t_e < 0.4 * s;
    Dim(x_pl, y_dim, x0 - t_e / 2.0, y_dim, thin ? -1 : -2);
    Plot_Rectangle(x0 + t_e / 2.0, y0, x_pr, y_top, Style_Slate, Style_Pattern_B, 1, Style_Black);
    Black();
    Dim(x0 + t_e / 2.0, y_dim, x_pr, y_dim, thin ? 1 : 2);
    Plot_Rectangle(x0 - t_e / 2.0, y_E, x0 + t_e / 2.0, y_E + l_e, Style_Brown, Style_Pattern_C, 1,
                   Style_Black);
    Black();
    Oli_Dimension_Line_Mm_At(x0 - t_e / 2.0, y_dim, x0 + t_e / 2.0, y_dim, 0.1, 0.8);
    // 4. Heights at the right.
    Dim(x_r, y_E, x_r, y_b, -2);
    Dim(x_r, y_b, x_r, y_b + t_fb, 2);
    Dim(x_r + e * s, y_b, x_r + e * s, y_b + h_b, 2);
    Dim(x_r + 2.0 * e * s, y_E, x_r + 2.0 * e * s, y_E + l_e, 2);
    // 5. and 6. Bolts, head on the right plate, and their rows.
    // The size stands left of the nut of each row whose text stays clear of
    // the flanges and the system axis (half a text height, 0.15 cm, either
    // side of the row); the first row is labelled in any case.
    const int n = std::clamp(r->n, 0, kSketch_Max_Rows);
    const double half = 0.15 * s;
    auto clear = [&](double y) {
        auto apart = [&](double a, double b) { return y + half < a || y - half > b; };
        return apart(y_b, y_b + t_fb) && apart(y_b + h_b - t_fb, y_b + h_b) && apart(y_s, y_s);
    };
    bool labelled = false;
    for (int i = 0; i < n; ++i) labelled = labelled || clear(y_s + r->z_r[i]);
    for (int i = 0; i < n; ++i) {
        const double y_i = y_s + r->z_r[i];
        Bolt_Side(bolt, x_pr, x_pl, y_i);
        if (clear(y_i) || (!labelled && i == 0))
            Bolt_Size_Label(bolt, x_pl - 2.0 * bolt.t_m - bolt.t_p, y_i, 4, 1);
        Black();
        const double x = x_pr + bolt.t_p + bolt.t_m + (i + 1) * e * s;
        Dim(x, y_s, x, y_i, 0);
    }
    Dim(x_l + e * s, y_E, x_l + e * s, y_s, 0);
    Dim(x_l + 2.0 * e * s, y_b, x_l + 2.0 * e * s, y_s, 0);
    // 7. The system axis, dash-dotted.
    Oli_Dash_Pattern(3);
    Plot_Line_Styled(x_l, y_s, x_r, y_s, Style_Grey, 2);
    Oli_Dash_Pattern(0);
    // 8. The compression pair at the second flange.
    const double L_A = std::max(3.0 * t_p, 0.6 * s), y_c = y_b + h_b - t_fb / 2.0;
    Force_Colour(Style_Red);
    // The arrows point at the flange; their labels stand under the beam,
    // not on the flange.
    Oli_Arrow_Label_X(x_pl - L_A / 2.0, y_c, L_A, "");
    Oli_Arrow_Label_X(x_pr + L_A / 2.0, y_c, -L_A, "");
    for (const double x : {x_pl - L_A, x_pr + L_A})
        Oli_Text_Printf(x, y_b + h_b + 0.1 * s, 2, 4, "%s", "Fc");
    Black();
}
