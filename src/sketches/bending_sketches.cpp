// Sketches of the components that rest on the equivalent T-stub in bending:
// column flange (4), end plate (5) and flange cleat (6).  View 1 is the
// elevation through the bent plate with the bolts, welds and the pair of
// tension forces; the column is cut off on the left.
#include <algorithm>
#include <cmath>

#include "parts/steel_profile.h"
#include "parts/steel_profile_values.h"
#include "printlist/oli_arrows.h"
#include "printlist/oli_colours.h"
#include "printlist/oli_styled.h"
#include "sketches/component_sketch.h"
#include "sketches/plot_primitives.h"
#include "sketches/profile_plot.h"
#include "sketches/sketch_draw.h"

using namespace sketch;

namespace {

// Faces of the column flange and web: flange fill, web fill.
void Column_Cut(double x_L, double x_in, double x_out, double y_lo, double y_hi) {
    Fill(x_in, y_lo, x_out, y_hi, Style_Blue, Style_Pattern_A);
    Fill(x_L, y_lo, x_in, y_hi, Style_Light_Blue, Style_Pattern_B);
}

// The dashed root-radius line.
void Root_Line(double x, double y_lo, double y_hi) {
    Dashed();
    Plot_Line_Styled(x, y_lo, x, y_hi, Style_Blue, 1);
    Solid();
}

// Pitch lines of rows 1 .. n at x from y_1 on, placement 0.
void Pitch_Dims(double x, double y_1, const double* p, int n) {
    double y = y_1;
    for (int i = 0; i + 1 < n && i < kSketch_Max_Rows; ++i) {
        Dim(x, y, x, y + p[i], 0);
        y += p[i];
    }
}

// Rows that carry bolts in the view: every row of a two-bolt layout, and in
// a four-bolt layout rows of four and two-bolt rows of the outer or inner
// pair.
bool Row_Drawn(int n_sr, int bolts, int kind) {
    if (bolts < 1) return false;
    if (n_sr == 2) return true;
    return n_sr == 4 && (bolts == 4 || (bolts == 2 && (kind == 0 || kind == 1)));
}

// Weld sector of throat a (radius a sqrt 2) in the sketches' weld colours.
void Weld(double x, double y, double a, int quadrant) {
    Plot_Quarter_Sector(x, y, kSqrt2 * a, quadrant, Style_Grey, 1, Style_Black);
}

// The start of a bending sketch's view: view 2 is the front view, drawn by
// front; true for view 1, the side view, which the caller draws.
template <class Sketch>
bool Side_View(int view, void (*front)(const Sketch*, double, double, double, double, double),
               const Sketch* r, double s, double x0, double y0, double e, double f) {
    Sketch_Start();
    if (view == 2) front(r, s, x0, y0, e, f);
    return view == 1;
}

}  // namespace

namespace {

// The heights and lengths of component 4's sketch that both views share.
struct Flange_Heights {
    int n;
    double t_ep, L_w, v, y_E, y_1, beam_length, L_c, D_b, L_p, y_b, y_T;
    double y_row[kSketch_Max_Rows];
};

Flange_Heights Column_Flange_Heights(const Gk04_Sketch* r, double y0) {
    Flange_Heights g{};
    const double t_fc = r->column_flange.t, s_c = r->s_c;
    const double t_bf = r->beam_flange.t, b_bf = r->beam_flange.b;
    const double d_e = r->bolt.e;
    const int variant = r->variant;
    const int n = g.n = std::clamp(r->n, 0, kSketch_Max_Rows);
    double Sp = 0.0;
    for (int i = 0; i + 1 < n; ++i) Sp += r->p[i];

    // 1. Derived lengths.
    g.t_ep = variant == 0 ? 0.0 : (r->t_ep > 0.1 ? r->t_ep : 2.0 * t_fc);
    g.L_w = variant == 0 ? 8.0 * s_c : std::max(8.0 * s_c, 5.0 * g.t_ep);
    g.v = variant == 0 ? 0.0 : r->v_b;
    double first = 2.0 * t_fc;
    if (variant != 0) first = r->e_1s > 0.001 ? r->e_1s : std::max(0.0, -r->v_b) + 2.0 * d_e;
    g.y_E = y0;
    if (r->stiffeners && r->e_1s > 0.001 && r->e_1s + r->e_st < -0.001)
        g.y_E = y0 - 2.0 * (r->e_1s + r->e_st);
    g.y_1 = g.y_E + first;
    // 2. Cleat leg and beam length.
    g.beam_length = g.L_w;
    if (variant == 2) {
        if (!r->stiffeners) g.v = 2.0 * d_e + t_bf / 2.0;
        g.L_c = (g.y_1 - g.y_E - t_bf) / 2.0 + g.v;
        g.beam_length = g.L_c + 3.0 * s_c;
        g.t_ep = 0.0;
    }
    // 3. Beam depth and end-plate length.
    g.D_b = std::max(b_bf, t_bf + d_e - g.v + Sp);
    if (variant == 0)
        g.D_b = b_bf;
    else if (r->stiffeners)
        g.D_b = r->d_st + t_bf;
    g.L_p = std::max(2.0 * d_e + Sp, g.D_b + g.v + t_bf / 2.0 + d_e);
    double h = 0.0;
    Sketch_Size_ColumnFlangeBending(r, nullptr, nullptr, &h);
    g.y_T = y0 + h;
    g.y_b = g.y_1 + g.v;
    for (int i = 0; i < n; ++i) g.y_row[i] = i == 0 ? g.y_1 : g.y_row[i - 1] + r->p[i - 1];
    return g;
}

// Component 4, view 2: the front view on the column flange, centred at x_c =
// x0 - w2/2, at the heights of view 1.  The flange face b_fc wide with the
// web and its root lines; the end plate's or cleat's outline (variants 1
// and 2) or the welded beam's section (variant 0); backing plates, the bolts
// in end view, the web stiffeners on both sides of the web.
void Column_Flange_Front(const Gk04_Sketch* r, double s, double x0, double y0, double e, double f) {
    const Flange_Heights g = Column_Flange_Heights(r, y0);
    double w2 = 0.0;
    Sketch_Size_ColumnFlangeBending(r, nullptr, &w2, nullptr);
    const double x_c = x0 - w2 / 2.0, b_fc = r->column_flange.b, t_wc = r->t_wc, s_c = r->s_c;
    const double t_bf = r->beam_flange.t, b_bf = r->beam_flange.b, d_e = r->bolt.e;
    const double x_f1 = x_c - b_fc / 2.0, x_f2 = x_c + b_fc / 2.0;
    const double y_E = g.y_E, y_T = g.y_T;
    // Flange face, web and root lines.
    Plot_Rectangle(x_f1, y_E, x_f2, y_T, Style_Light_Blue, Style_Pattern_B, 1, Style_Black);
    Plot_Rectangle(x_c - t_wc / 2.0, y_E, x_c + t_wc / 2.0, y_T, Style_Blue, Style_Pattern_A, 1,
                   Style_Black);
    Dashed();
    for (double x : {x_c - t_wc / 2.0 - s_c, x_c + t_wc / 2.0 + s_c})
        Plot_Line_Styled(x, y_E, x, y_T, Style_Blue, 1);
    Solid();
    // The connected part.
    const double y_lo = g.y_b - t_bf / 2.0;
    if (r->variant == 0) {
        Steel_Profile beam;
        Make_Profile(&beam, kType_I, g.D_b, t_wc, b_bf, t_bf, s_c);
        Profile_Plot_Params params = Profile_Params(&beam, x_c, y_lo, s, Style_Blue);
        params.outline_row = Style_Grey;
        Plot_Profile(&params, nullptr, 0, 0, 0);
        Black();
        Dim(x_c + b_bf / 2.0, y_T + f * s, x_c - b_bf / 2.0, y_T + f * s, 0);
    } else {
        const double b_ep = r->b_ep > 0.1 ? r->b_ep : b_fc;
        const double y_p = r->variant == 1 ? g.y_1 + std::min(g.v - t_bf / 2.0, -d_e) : y_lo;
        const double L = r->variant == 1 ? g.L_p : g.L_c;
        const double xs[4] = {x_c - b_ep / 2.0, x_c + b_ep / 2.0, x_c + b_ep / 2.0,
                              x_c - b_ep / 2.0};
        const double ys[4] = {y_p, y_p, y_p + L, y_p + L};
        for (int k = 0; k < 4; ++k)
            Plot_Line_Styled(xs[k], ys[k], xs[(k + 1) % 4], ys[(k + 1) % 4], Style_Grey, 1);
        Black();
        Dim(x_c + b_ep / 2.0, y_T + f * s, x_c - b_ep / 2.0, y_T + f * s, 0);
    }
    // Backing plates and bolts of the rows view 1 draws.
    const Bolt& bolt = r->bolt;
    const double x_o = b_fc / 2.0 - r->e_2s, x_i = x_o - r->w_2;
    auto bolt_at = [&](double x, double y) {
        if (r->backing)
            Plot_Rectangle(x - d_e, y - d_e, x + d_e, y + d_e, Style_Grey, Style_Pattern_D, 1,
                           Style_Black);
        Plot_Bolt_End_View(x, y, bolt.d / 2.0, bolt.e / 2.0,
                           bolt.washers == 2 ? std::floor(bolt.d_p / 2.0) : 0.0, Style_Green,
                           Style_Pattern_D, Style_Slate, 2);
    };
    const bool bolted = r->variant != 0;
    bool four_bolts = false;
    for (int i = 0; bolted && i < g.n; ++i) {
        if (!Row_Drawn(r->n_sr, r->row_bolts[i], r->row_kind[i])) continue;
        const bool four = r->n_sr == 4 && r->row_bolts[i] == 4 && r->w_2 > 0.1;
        const bool outer = four || r->n_sr == 2 || r->row_kind[i] == 0;
        if (outer) {
            bolt_at(x_c - x_o, g.y_row[i]);
            bolt_at(x_c + x_o, g.y_row[i]);
        }
        if (four || (r->n_sr == 4 && r->row_kind[i] == 1)) {
            bolt_at(x_c - x_i, g.y_row[i]);
            bolt_at(x_c + x_i, g.y_row[i]);
        }
        four_bolts = four_bolts || four;
    }
    // Web stiffeners on both sides of the web.
    const int n_st = r->stiffeners ? std::min(r->n_st, kSketch_Max_Rows) : 0;
    double y_s = g.y_1 + r->e_st, y_first = y_s, y_last = y_s;
    for (int j = 0; j < n_st; ++j) {
        if (j > 0) y_s += r->p_st[j - 1];
        double t = r->stiffener.t;
        if (j > 0 && j + 1 < n_st && r->t_st_z > 0.1) t = r->t_st_z;
        for (double x1 : {x_f1, x_c + t_wc / 2.0})
            Plot_Rectangle(x1, y_s - t / 2.0, x1 + (b_fc - t_wc) / 2.0, y_s + t / 2.0,
                           Style_Light_Grey, Style_Pattern_C, 1, Style_Black);
        Black();
        Dim(x_f1 - e * s, y_s - t / 2.0, x_f1 - e * s, y_s + t / 2.0, 2);
        y_last = y_s;
    }
    // Dimension lines.
    Black();
    const double y_B = y_E - f * s;
    Dim(x_c + t_wc / 2.0, y_B, x_c - t_wc / 2.0, y_B, 2);
    Dim(x_c - t_wc / 2.0, y_B, x_c - t_wc / 2.0 - s_c, y_B, -2);
    if (bolted && r->e_2s > 0.1) Dim(x_f2, y_B, x_c + x_o, y_B, -2);
    if (four_bolts) Dim(x_c + x_o, y_B - f * s, x_c + x_i, y_B - f * s, 0);
    Dim(x_f2, y_B - 2.0 * f * s, x_f1, y_B - 2.0 * f * s, 0);
    const double x_R = x0 + e * s;
    if (n_st > 0) {
        Dim(x_R, g.y_1, x_R, y_first, 0);
        if (n_st > 1) Dim(x_R + e * s, y_first, x_R + e * s, y_last, 0);
    }
    Black();
}

}  // namespace

void Sketch_Draw_ColumnFlangeBending(const Gk04_Sketch* r, FILE* file, double s, double x0,
                                     double y0, double e, double f, int view) {
    if (!Side_View(view, Column_Flange_Front, r, s, x0, y0, e, f)) return;
    const double t_fc = r->column_flange.t, s_c = r->s_c;
    const double t_bf = r->beam_flange.t;
    const double d_e = r->bolt.e;
    const int variant = r->variant;
    const Flange_Heights g = Column_Flange_Heights(r, y0);
    const int n = g.n;
    const double t_ep = g.t_ep, L_w = g.L_w, v = g.v, y_E = g.y_E, y_1 = g.y_1;
    const double beam_length = g.beam_length, L_c = g.L_c, D_b = g.D_b, L_p = g.L_p;
    // 4. Positions.
    double w1 = 0.0, h = 0.0;
    Sketch_Size_ColumnFlangeBending(r, &w1, nullptr, &h);
    const double x_L = x0 - w1 / 2.0, y_T = y0 + h;
    const double X_F = x_L + s_c + t_fc + L_w, X_in = X_F - t_fc, X_P = X_F + t_ep;
    // The chains on the right stand clear of the right force arrow's label
    // (0.2 cm beyond the arrow's head, three letters of 0.17 cm), their
    // rotated texts 0.16 cm in front of their line.
    const double L_A = std::max(L_w / 2.0, 0.6 * s);
    const double x_R = std::max(x0 + w1 / 2.0 + e * s, X_F + s_c + L_A + 1.25 * s);
    const double y_b = g.y_b;
    const double* y_row = g.y_row;

    // 5. Column.
    Column_Cut(x_L, X_in, X_F, y_E, y_T);
    Edge(X_F, y_E, X_F, y_T);
    Edge(X_in, y_E, X_in, y_T);
    if (variant != 0 && r->e_1s > 0.1) Edge(X_F, y_E, x_L, y_E);
    Root_Line(X_in - s_c, y_E, y_T);
    // 6. Thicknesses above.
    Black();
    if (variant != 0) {
        const double y = y_T + f * s;
        Dim(X_F, y, X_in, y, t_ep > 0.1 ? 0 : -2);
        Dim(X_in, y, X_in - s_c, y, 2);
        if (t_ep > 0.1) Dim(X_P, y, X_F, y, -2);
    }
    // 7. Beam.
    const double x_e = X_P + beam_length, y_lo = y_b - t_bf / 2.0, y_hi = y_lo + D_b;
    Fill(X_P, y_lo, x_e, y_lo + t_bf, Style_Blue, Style_Pattern_A);
    Edge(X_P, y_lo, x_e, y_lo);
    Fill(X_P, y_lo + t_bf, x_e, y_hi - t_bf, Style_Light_Blue, Style_Pattern_B);
    Edge(X_P, y_lo + t_bf, x_e, y_lo + t_bf);
    Fill(X_P, y_hi - t_bf, x_e, y_hi, Style_Blue, Style_Pattern_A);
    Edge(X_P, y_hi - t_bf, x_e, y_hi - t_bf);
    Edge(X_P, y_hi, x_e, y_hi);
    Edge(X_P, y_lo, X_P, y_hi);
    // 8. Welded beam flange.
    if (variant == 0) {
        if (r->a > 0.1) {
            Weld(X_F, y_lo, r->a, 0);
            Weld(X_F, y_lo + t_bf, r->a, 3);
        }
        Black();
        Dim(x_R, y_lo, x_R, y_lo + t_bf, -2);
    }
    // 9. Cleat or end plate.
    if (variant == 2) {
        Steel_Profile angle;
        Make_Profile(&angle, kType_Angle, L_c, 0.7 * t_fc, L_c, 0.7 * t_fc, 1.4 * t_fc);
        const Profile_Plot_Params params = Profile_Params(&angle, X_F, y_lo, s, Style_Slate);
        Plot_Profile(&params, file, 0, 0, 0);
    } else if (variant == 1) {
        const double y_p = y_1 + std::min(v - t_bf / 2.0, -d_e);
        Plot_Rectangle(X_F, y_p, X_P, y_p + L_p, Style_Slate, Style_Pattern_B, 1, Style_Black);
    }
    // 10. Bolts with their backing plates.
    const double t_bp = r->backing ? r->backing_plate.t : 0.0;
    if (variant != 0) {
        for (int i = 0; i < n; ++i) {
            if (!Row_Drawn(r->n_sr, r->row_bolts[i], r->row_kind[i])) continue;
            if (r->backing)
                Plot_Rectangle(X_in - t_bp, y_row[i] - d_e, X_in, y_row[i] + d_e, Style_Grey,
                               Style_Pattern_D, 1, Style_Black);
            Bolt_Side(r->bolt, X_P, X_in - t_bp, y_row[i]);
            Bolt_Size_Label(r->bolt, X_P + Head_Washer(r->bolt) + r->bolt.t_k + 0.1 * s, y_row[i],
                            4, 3);
        }
        // 11. Row distances.
        Black();
        if (r->e_1s > 0.1) Dim(x_R, y_1 - r->e_1s, x_R, y_1, 0);
        Pitch_Dims(x_R, y_1, r->p, n);
        if (r->backing) Dim(X_in, y0 - f * s, X_in - t_bp, y0 - f * s, -2);
    }
    // 12. Column web stiffeners.
    if (r->stiffeners && r->n_st > 0) {
        const int n_st = std::min(r->n_st, kSketch_Max_Rows);
        const double g = r->a_st / kSqrt2;
        double y_s = y_1 + r->e_st;
        for (int j = 0; j < n_st; ++j) {
            if (j > 0) y_s += r->p_st[j - 1];
            double t = r->stiffener.t;
            if (j > 0 && j + 1 < n_st && r->t_st_z > 0.1) t = r->t_st_z;
            const double lo = y_s - t / 2.0, hi = y_s + t / 2.0;
            Fill(x_L, lo, X_in, hi, Style_Light_Grey, Style_Pattern_C);
            Edge(X_in, lo, X_in, hi);
            Plot_Line_Styled(x_L, lo, X_in, lo, Style_Grey, 1);
            Plot_Line_Styled(x_L, hi, X_in, hi, Style_Grey, 1);
            Weld(X_in, lo, r->a_st, lo - y0 < 2.0 * r->a_st ? 2 : 1);
            if (y_T - hi < 2.0 * r->a_st) {
                Weld(X_in, hi, r->a_st, 1);
            } else {
                Weld(X_in, hi, r->a_st, 2);
                Plot_Weld_Leader2(X_in - g, hi + g, r->a_st, 2, s, -1, 1, Style_Black);
            }
        }
    }
    // 13. Forces.
    double y_A = variant == 0 ? y_b : y_1;
    if (variant != 0 && n > 1) y_A = y_1 + r->p[0] / 2.0;
    Tension_Arrows(X_in - s_c - L_A, X_F + s_c + L_A, y_A, L_A, s, "Ffc");
}

namespace {

// Component 5, view 2: the front view on the end plate, its second width
// M = max(b_fc, b_p) as [x0 - M, x0], at the heights of view 1 (the plate
// from y_E = y0 + d_e, the tension flange h_pu above its edge, the rows from
// e_1).  The column flange face b_fc wide, the end plate, the beam's I
// section, the bolts of the rows drawn in view 1 at +-(b_p/2 - e_2) and,
// in rows of four, w_2 further in.
void End_Plate_Front(const Gk05_Sketch* r, double s, double x0, double y0, double e, double f) {
    const double b_fc = r->b_fc, b_p = r->end_plate.b, l_p = r->end_plate.l;
    const double d_e = r->bolt.e, M = std::max(b_fc, b_p), x_c = x0 - M / 2.0;
    const int n = std::clamp(r->n, 0, kSketch_Max_Rows);
    const double H = std::max(r->h_b + r->h_pu, l_p) + 2.0 * d_e;
    const double y_E = y0 + d_e, y_f = y_E + r->h_pu, y_T = y0 + H;
    // Column flange, end plate, beam.
    Fill(x_c - b_fc / 2.0, y0, x_c + b_fc / 2.0, y_T, Style_Light_Blue, Style_Pattern_B);
    Edge(x_c - b_fc / 2.0, y0, x_c - b_fc / 2.0, y_T);
    Edge(x_c + b_fc / 2.0, y0, x_c + b_fc / 2.0, y_T);
    Plot_Rectangle(x_c - b_p / 2.0, y_E, x_c + b_p / 2.0, y_E + l_p, Style_Slate, Style_Pattern_B,
                   1, Style_Black);
    Steel_Profile beam;
    Make_Profile(&beam, kType_I, r->h_b, r->t_wb, r->b_fb, r->t_fb, 0.1 * r->b_fb);
    const Profile_Plot_Params params = Profile_Params(&beam, x_c, y_f, s, Style_Blue);
    Plot_Profile(&params, nullptr, 0, 0, 0);
    // Bolts of the rows view 1 draws: the outer pair, in rows of four the
    // inner pair as well.
    const Bolt& bolt = r->bolt;
    const double x_o = b_p / 2.0 - r->e_2, x_i = x_o - r->w_2;
    auto bolt_at = [&](double x, double y) {
        Plot_Bolt_End_View(x, y, bolt.d / 2.0, bolt.e / 2.0,
                           bolt.washers == 2 ? std::floor(bolt.d_p / 2.0) : 0.0, Style_Light_Green,
                           Style_Pattern_D, Style_Green, 2);
    };
    double y = y_E + r->e_1;
    for (int i = 0; i < n; ++i) {
        if (i > 0) y += r->p[i - 1];
        if (!Row_Drawn(r->n_sr, r->row_bolts[i], r->row_kind[i])) continue;
        bolt_at(x_c - x_o, y);
        bolt_at(x_c + x_o, y);
        if (r->n_sr == 4 && r->row_bolts[i] == 4 && r->w_2 > 0.1) {
            bolt_at(x_c - x_i, y);
            bolt_at(x_c + x_i, y);
        }
    }
    // Dimension lines: the plate and the beam on the right, widths below
    // and above, the web across.
    Black();
    const double x_R = x0 + e * s;
    Dim(x_R, y_E, x_R, y_E + l_p, -2);
    if (std::fabs(r->h_pu) > 0.1) Dim(x_R + e * s, y_E, x_R + e * s, y_f, -2);
    Dim(x_R + e * s, y_f, x_R + e * s, y_f + r->h_b, 2);
    Dim(x_R + 2.0 * e * s, y_f, x_R + 2.0 * e * s, y_f + r->t_fb, 2);
    Dim(x_c + b_p / 2.0, y0 - f * s, x_c - b_p / 2.0, y0 - f * s, 0);
    if (r->e_2 > 0.1) Dim(x_c + b_p / 2.0, y0 - 2.0 * f * s, x_c + x_o, y0 - 2.0 * f * s, -2);
    Dim(x_c + b_fc / 2.0, y_T + f * s, x_c - b_fc / 2.0, y_T + f * s, 0);
    const double y_w = y_f + r->h_b / 2.0;
    Dim(x_c + r->t_wb / 2.0, y_w, x_c - r->t_wb / 2.0, y_w, 2);
    Black();
}

}  // namespace

void Sketch_Draw_EndPlateBending(const Gk05_Sketch* r, FILE* file, double s, double x0, double y0,
                                 double e, double f, int view) {
    if (!Side_View(view, End_Plate_Front, r, s, x0, y0, e, f)) return;
    const double b_fc = r->b_fc, t_p = r->end_plate.t, l_p = r->end_plate.l;
    const double d_e = r->bolt.e;
    const int n = std::clamp(r->n, 0, kSketch_Max_Rows);
    // 1. Derived lengths.
    const double u = 0.1 * b_fc, M = std::max(b_fc, r->end_plate.b);
    const double t_fc1 = r->t_fc > 0.1 ? r->t_fc : 0.05 * b_fc;
    const double t_fc2 = r->t_fc > 0.1 ? r->t_fc : 0.05 * M;
    const double W = t_p + 0.1 * M + t_fc2 + 1.6 * M;
    const double H = std::max(r->h_b + r->h_pu, l_p) + 2.0 * d_e;
    const double x_L = x0 - W / 2.0, y_T = y0 + H, x_R = x0 + W / 2.0 + e * s;
    // 2. Positions.
    const double X = x_L + t_fc1 + 0.9 * b_fc, X_P = X + t_p, X_in = X - t_fc1;
    const double y_E = y0 + d_e, y_1 = y_E + r->e_1;
    const double y_f = y_E + r->h_pu, y_fa = y_f + r->t_fb / 2.0, y_c = y_f + r->h_b;
    const double x_e = X_P + 0.8 * b_fc;
    double y_row[kSketch_Max_Rows];
    for (int i = 0; i < n; ++i) y_row[i] = i == 0 ? y_1 : y_row[i - 1] + r->p[i - 1];
    // 3. Column.
    Column_Cut(x_L, X_in, X, y0, y_T);
    Edge(X, y0, X, y_T);
    Edge(X_in, y0, X_in, y_T);
    // 4. Beam.
    const double y_w1 = y_f + r->t_fb, y_w2 = r->last_row_free ? y_c : y_c - r->t_fb2;
    Fill(X_P, y_f, x_e, y_w1, Style_Blue, Style_Pattern_A);
    Edge(X_P, y_f, x_e, y_f);
    Fill(X_P, y_w1, x_e, y_w2, Style_Light_Blue, Style_Pattern_B);
    Edge(X_P, y_w1, x_e, y_w1);
    if (!r->last_row_free) {
        Fill(X_P, y_w2, x_e, y_c, Style_Blue, Style_Pattern_A);
        Edge(X_P, y_w2, x_e, y_w2);
    }
    Edge(X_P, y_c, x_e, y_c);
    Edge(X_P, y_f, X_P, y_c);
    const double st_lo = y_fa + r->p_st - r->t_st / 2.0, st_hi = st_lo + r->t_st;
    if (r->stiffener) {
        Fill(X_P, st_lo, x_e, st_hi, Style_Blue, Style_Pattern_A);
        Edge(X_P, st_lo, x_e, st_lo);
        Edge(X_P, st_hi, x_e, st_hi);
    }
    // 5. End plate.
    Plot_Rectangle(X, y_E, X_P, y_E + l_p, Style_Slate, Style_Pattern_B, 1, Style_Black);
    // 6. Thicknesses above.
    Black();
    Dim(X_P, y_T + f * s, X, y_T + f * s, -2);
    if (r->t_fc > 0.1) Dim(X, y_T + f * s, X_in, y_T + f * s, 2);
    // 7. Bolts.
    for (int i = 0; i < n; ++i) {
        if (r->row_bolts[i] <= 0) continue;
        Bolt_Side(r->bolt, X_P, X_in, y_row[i]);
        Bolt_Size_Label(r->bolt, X_in - (2.0 * r->bolt.t_m + r->bolt.t_p), y_row[i], 4, 1);
    }
    // 8. Row distances.
    Black();
    if (r->e_1 > 0.1) Dim(x_R, y_E, x_R, y_1, -2);
    Pitch_Dims(x_R, y_1, r->p, n);
    if (r->stiffener) Dim(x_R + e * s, y_fa, x_R + e * s, y_fa + r->p_st, 0);
    // 9. Welds at the plate's outer face.
    const double a_f = r->a_f, g_f = a_f / kSqrt2;
    if (r->h_pu > 2.0 * a_f) {
        Weld(X_P, y_f, a_f, 0);
        Plot_Weld_Leader2(X_P + g_f, y_f - g_f, a_f, 0, s, -1, 1, Style_Black);
    } else if (r->h_pu > -0.1) {
        Weld(X_P, y_f, a_f, 3);
        Plot_Weld_Leader1(X_P + g_f, y_f, a_f, 0, s, -1, 1, Style_Black);
    } else {
        Weld(X_P, y_E, a_f, 1);
        Plot_Weld_Leader2(X_P - g_f, y_E - g_f, a_f, 0, s, -1, 1, Style_Black);
    }
    Weld(X_P, y_f + r->t_fb, a_f, 3);
    if (!r->last_row_free) {
        const double a2 = r->a_f2, g2 = a2 / kSqrt2, y_end = y_E + l_p;
        Weld(X_P, y_c - r->t_fb2, a2, 0);
        if (y_end - 2.0 * a2 > y_c) {
            Weld(X_P, y_c, a2, 3);
            Plot_Weld_Leader2(X_P + g2, y_c - r->t_fb2 + g2, a2, 3, s, -1, 1, Style_Black);
        } else if (y_c - y_end < 0.1) {
            Weld(X_P, y_c, a2, 0);
            Plot_Weld_Leader1(X_P + g2, y_c - r->t_fb2, a2, 3, s, -1, 1, Style_Black);
        } else {
            Weld(X_P, y_end, a2, 2);
            Plot_Weld_Leader2(X_P + g2, y_c - r->t_fb2 + g2, a2, 3, s, -1, 1, Style_Black);
        }
    }
    if (r->stiffener) {
        Weld(X_P, st_lo, r->a_st, 0);
        Weld(X_P, st_hi, r->a_st, 3);
        const double g = r->a_st / kSqrt2;
        Plot_Weld_Leader2(X_P + g, st_lo - g, r->a_st, 0, s, -1, 1, Style_Black);
    }
    double y_w = y_fa + (r->h_b - r->t_fb) / 2.0;
    if (n == 2) y_w = y_1 + r->bolt.d_p;
    if (n >= 3) {
        y_w = y_row[n - 2] + r->bolt.d_p;
        const double S_far = y_fa + r->p_st + r->t_st / 2.0;
        if (r->stiffener && S_far > y_row[n - 2]) y_w = (S_far + y_fa + r->h_b - r->t_fb2) / 2.0;
    }
    Plot_Weld_Leader2(X_P, y_w, r->a_w, 3, s, -1, 1, Style_Black);
    // 10. Forces.
    const double L_A = std::max(0.4 * b_fc, 0.6 * s);
    const double y_A = n > 1 ? y_1 + r->p[0] / 2.0 : y_1;
    Tension_Arrows(X - u - L_A, X_P + u + L_A, y_A, L_A, s, "Fep");
}

namespace {

// Component 6, view 2: the front view on the column flange, its second
// width [x0 - b_a, x0] as the front views of components 4 and 12, at the
// heights of view 1 (the cleat's column leg l_1a below the beam flange at
// y_h, the bolt at y_B).  The column face b_a wide, the beam as a T (flange
// b_a x t_2, web 0.8 t_2 up to b_a / 2), the cleat leg with the edge of its
// other leg and the dashed root line, two bolts b_a / 2 apart.
void Flange_Cleat_Front(const Gk06_Sketch* r, double s, double x0, double y0, double e, double f) {
    const double b_a = r->b_a, l_1a = r->l_1a, d_e = r->bolt.e;
    const double t_2 = r->t_2 > 0.1 ? r->t_2 : 0.05 * b_a;
    const double x_c = x0 - b_a / 2.0, x_1 = x0 - b_a, x_2 = x0;
    const double y_h = y0 + d_e + l_1a, y_B = y0 + d_e + r->e_1;
    const double y_T = y_h + b_a / 2.0;
    Fill(x_1, y0, x_2, y_T, Style_Light_Blue, Style_Pattern_B);
    Steel_Profile beam;
    Make_Profile(&beam, kType_T, b_a / 2.0, 0.8 * t_2, b_a, t_2, 0.1 * b_a);
    const Profile_Plot_Params params = Profile_Params(&beam, x_c, y_h, s, Style_Blue);
    Plot_Profile(&params, nullptr, 0, 0, 0);
    Plot_Rectangle(x_1, y_h - l_1a, x_2, y_h, Style_Slate, Style_Pattern_B, 1, Style_Black);
    Edge(x_1, y_h - r->t_2a, x_2, y_h - r->t_2a);
    Dashed();
    Plot_Line_Styled(x_1, y_h - r->t_2a - r->r_a, x_2, y_h - r->t_2a - r->r_a, Style_Black, 1);
    Solid();
    const Bolt& bolt = r->bolt;
    for (double x : {x_c - b_a / 4.0, x_c + b_a / 4.0})
        Plot_Bolt_End_View(x, y_B, bolt.d / 2.0, bolt.e / 2.0,
                           bolt.washers == 2 ? std::floor(bolt.d_p / 2.0) : 0.0, Style_Light_Green,
                           Style_Pattern_D, Style_Green, 2);
    Black();
    Dim(x_2 + e * s, y_h - l_1a, x_2 + e * s, y_h, -2);
    Dim(x_2, y0 - f * s, x_1, y0 - f * s, 0);
    Black();
}

}  // namespace

void Sketch_Draw_FlangeCleatBending(const Gk06_Sketch* r, FILE* file, double s, double x0,
                                    double y0, double e, double f, int view) {
    if (!Side_View(view, Flange_Cleat_Front, r, s, x0, y0, e, f)) return;
    const double b_a = r->b_a, l_1a = r->l_1a, g_a = r->g_a, d_e = r->bolt.e;
    // 1. Derived lengths.
    const double u = 0.1 * b_a, t_2 = r->t_2 > 0.1 ? r->t_2 : 0.05 * b_a;
    const double L_b = std::max(1.5 * l_1a, g_a + d_e);
    const double W = L_b + 0.3 * b_a + d_e + g_a + t_2, H = b_a / 2.0 + d_e + l_1a;
    const double x_L = x0 - W / 2.0, y_T = y0 + H, x_R = x0 + W / 2.0 + e * s;
    // 2. Positions.
    const double X = x_L + 0.3 * b_a + t_2, y_B = y0 + d_e + r->e_1, y_h = y0 + d_e + l_1a;
    // 3. Column.
    Column_Cut(x_L, X - t_2, X, y0, y_T);
    Edge(X, y0, X, y_T);
    Edge(X - t_2, y0, X - t_2, y_T);
    Root_Line(X - t_2 - u, y0, y_T);
    // 4. Beam.
    const double x_b = X + g_a, x_e = x_b + d_e + L_b;
    Fill(x_b, y_h, x_e, y_h + t_2, Style_Blue, Style_Pattern_A);
    Fill(x_b, y_h + t_2, x_e, y_h + b_a / 2.0, Style_Light_Blue, Style_Pattern_B);
    Edge(x_b, y_h, x_e, y_h);
    Edge(x_b, y_h + t_2, x_e, y_h + t_2);
    Edge(x_b, y_h, x_b, y_h + b_a / 2.0);
    // 5. Gap.
    Black();
    Dim(x_b, y_T + f * s, X, y_T + f * s, -2);
    // 6. Cleat.
    Steel_Profile cleat;
    if (r->cleat_profile) {
        Copy_Profile(r->cleat_profile, &cleat);
        Compute_Profile_Values(&cleat, nullptr, 0, "");
    } else {
        Make_Profile(&cleat, kType_Angle, L_b, r->t_2a, l_1a, r->t_1a, r->r_a);
    }
    const Profile_Plot_Params params = Profile_Params(&cleat, X, y_h, s, Style_Slate);
    Plot_Profile(&params, file, 0, 0, 0);
    if (cleat.rolled)
        Plot_Radius_Label(X + r->t_1a + r->r_a / 4.0, y_h - r->t_2a - r->r_a / 4.0, r->r_a, 0, s, 0,
                          0, Style_Black);
    // 7. Leg thicknesses.
    Black();
    Dim(x_R, y_h - r->t_2a, x_R, y_h, 2);
    Dim(X + r->t_1a, y0 - f * s, X, y0 - f * s, -2);
    // 8. Bolt.
    Bolt_Side(r->bolt, X + r->t_1a, X - t_2, y_B);
    Bolt_Size_Label(r->bolt, X + r->t_1a + Head_Washer(r->bolt) + r->bolt.t_k + 0.1 * s, y_B, 4, 3);
    Black();
    if (r->e_1 > 0.1) Dim(x_R, y_B - r->e_1, x_R, y_B, -2);
    // 9. Forces.
    const double L_A = std::max(0.1 * b_a, 0.6 * s);
    Force_Colour(Style_Red);
    Oli_Arrow_Label_X(X - t_2 - (L_A + u + r->bolt.t_p + r->bolt.t_k), y_B, -L_A, "Fa");
    Oli_Arrow_Label_X(X + L_b + L_A / 2.0, y_h - r->t_2a / 2.0, L_A, "Fa");
    Black();
}
