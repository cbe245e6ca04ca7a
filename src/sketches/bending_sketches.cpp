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

}  // namespace

void Sketch_Draw_ColumnFlangeBending(const Gk04_Sketch* r, FILE* file, double s, double x0,
                                     double y0, double e, double f, int view) {
    Sketch_Start();
    if (view != 1) return;
    const double t_fc = r->column_flange.t, s_c = r->s_c;
    const double t_bf = r->beam_flange.t, b_bf = r->beam_flange.b;
    const double d_e = r->bolt.e;
    const int variant = r->variant;
    const int n = std::clamp(r->n, 0, kSketch_Max_Rows);
    double Sp = 0.0;
    for (int i = 0; i + 1 < n; ++i) Sp += r->p[i];

    // 1. Derived lengths.
    double t_ep = variant == 0 ? 0.0 : (r->t_ep > 0.1 ? r->t_ep : 2.0 * t_fc);
    const double L_w = variant == 0 ? 8.0 * s_c : std::max(8.0 * s_c, 5.0 * t_ep);
    double v = variant == 0 ? 0.0 : r->v_b;
    double first = 2.0 * t_fc;
    if (variant != 0) first = r->e_1s > 0.001 ? r->e_1s : std::max(0.0, -r->v_b) + 2.0 * d_e;
    double y_E = y0;
    if (r->stiffeners && r->e_1s > 0.001 && r->e_1s + r->e_st < -0.001)
        y_E = y0 - 2.0 * (r->e_1s + r->e_st);
    const double y_1 = y_E + first;
    // 2. Cleat leg and beam length.
    double beam_length = L_w, L_c = 0.0;
    if (variant == 2) {
        if (!r->stiffeners) v = 2.0 * d_e + t_bf / 2.0;
        L_c = (y_1 - y_E - t_bf) / 2.0 + v;
        beam_length = L_c + 3.0 * s_c;
        t_ep = 0.0;
    }
    // 3. Beam depth and end-plate length.
    double D_b = std::max(b_bf, t_bf + d_e - v + Sp);
    if (variant == 0)
        D_b = b_bf;
    else if (r->stiffeners)
        D_b = r->d_st + t_bf;
    const double L_p = std::max(2.0 * d_e + Sp, D_b + v + t_bf / 2.0 + d_e);
    // 4. Positions.
    double w1 = 0.0, h = 0.0;
    Sketch_Size_ColumnFlangeBending(r, &w1, nullptr, &h);
    const double x_L = x0 - w1 / 2.0, y_T = y0 + h, x_R = x0 + w1 / 2.0 + e * s;
    const double X_F = x_L + s_c + t_fc + L_w, X_in = X_F - t_fc, X_P = X_F + t_ep;
    const double y_b = y_1 + v;
    double y_row[kSketch_Max_Rows];
    for (int i = 0; i < n; ++i) y_row[i] = i == 0 ? y_1 : y_row[i - 1] + r->p[i - 1];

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
    const double L_A = std::max(L_w / 2.0, 0.6 * s);
    double y_A = variant == 0 ? y_b : y_1;
    if (variant != 0 && n > 1) y_A = y_1 + r->p[0] / 2.0;
    Force_Colour(Style_Red);
    Arrow_X_Labelled(X_in - s_c - L_A, y_A, -L_A, s, "Ffc");
    Arrow_X_Labelled(X_F + s_c + L_A, y_A, L_A, s, "Ffc");
    Black();
}

void Sketch_Draw_EndPlateBending(const Gk05_Sketch* r, FILE* file, double s, double x0, double y0,
                                 double e, double f, int view) {
    Sketch_Start();
    if (view != 1) return;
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
    Force_Colour(Style_Red);
    Arrow_X_Labelled(X - u - L_A, y_A, -L_A, s, "Fep");
    Arrow_X_Labelled(X_P + u + L_A, y_A, L_A, s, "Fep");
    Black();
}

void Sketch_Draw_FlangeCleatBending(const Gk06_Sketch* r, FILE* file, double s, double x0,
                                    double y0, double e, double f, int view) {
    Sketch_Start();
    if (view != 1) return;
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
