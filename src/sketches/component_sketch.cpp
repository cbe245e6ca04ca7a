/*
 * Works out in mm how much room the basic component sketches take, and fills the style table the
 * drawings share. A size function reads one record, adds up thicknesses, spacings and proportional
 * margins, and hands two widths and a height to Report. It keeps no state, so the size functions
 * can run in any order, even before Sketch_Start. Records are dereferenced unchecked; only the
 * output pointers may be null.
 */
#include "sketches/component_sketch.h"

#include <algorithm>
#include <cmath>

#include "parts/steel_profile.h"
#include "printlist/oli_colours.h"

Sketch_Part_Style Sketch_Part_Styles[8];

// Overwrites all eight entries, so a repeated call gives the same table again. Before the first
// call the table holds zeros, as static storage does.
void Sketch_Start() {
    Init_Plot_Styles();
    // Patterns: Style_Pattern_A 34, _B 43, _C 26, _D 59.
    Sketch_Part_Styles[0] = {Style_Pattern_C, Style_Brown};
    Sketch_Part_Styles[1] = {Style_Pattern_B, Style_Light_Blue};
    Sketch_Part_Styles[2] = {Style_Pattern_A, Style_Blue};
    Sketch_Part_Styles[3] = {Style_Pattern_D, Style_Grey};
    Sketch_Part_Styles[4] = {Style_Pattern_D, Style_Green};
    Sketch_Part_Styles[5] = {Style_Pattern_B, Style_Slate};
    Sketch_Part_Styles[6] = {Style_Pattern_C, Style_Light_Grey};
    Sketch_Part_Styles[7] = {Style_Pattern_A, Style_Blue};
}

namespace {

// Turns the throat a of an equal-legged fillet weld into its leg length: a = 5 gives 7.07.
constexpr double kSqrt2 = 1.4142135623730951;

void Report(double w1, double w2, double h, double* out_w1, double* out_w2, double* out_h) {
    if (out_w1) *out_w1 = w1;
    if (out_w2) *out_w2 = w2;
    if (out_h) *out_h = h;
}

// Sum of the n - 1 distances between n rows; 0 for one row.
double Pitch_Sum(const double* p, int n) {
    double s = 0.0;
    // The second bound keeps i inside a record's array of kSketch_Max_Rows pitches if n is larger.
    // For n = 3 the sum is p[0] + p[1]; n = 0 gives 0 as well.
    for (int i = 0; i + 1 < n && i < kSketch_Max_Rows; ++i) s += p[i];
    return s;
}

// Flange width of a given column profile (I sections: the upper flange).
double Profile_Flange_Width(const Steel_Profile* profile) {
    // The pointer is not tested here, so callers check column_profile first.
    return profile->d3;
}

}  // namespace

void Sketch_Size_ColumnWebShear(const Gk01_Sketch* r, double* w1, double* w2, double* h) {
    const double h_c = r->d_c + 2.0 * (r->s + r->t_fc);
    // G feeds the web plate case below. Without stiffeners that case needs 0.4 d_c + 0.8 d_c: d_c
    // = 200 gives 240, so an h_c of 250 still decides the height.
    double H1 = 0.0, G = 0.8 * r->d_c;
    if (r->stiffeners) {
        H1 = r->stiffener.t + r->d_st + 0.4 * r->d_c;
        G = r->d_st - 2.0 * r->stiffener.t;
    }
    if (r->web_plates > 0) H1 = std::max(H1, 0.4 * r->d_c + G);
    Report(r->b_fc, h_c + 0.6 * r->d_c, std::max(h_c, H1), w1, w2, h);
}

void Sketch_Size_ColumnWebCompression(const Gk02_Sketch* r, double* w1, double* w2, double* h) {
    const bool angle = r->kind == 2;
    const double t_a = r->t_fb;
    double width = r->d_wc;
    // A given profile takes precedence over the stiffeners in setting the width; with neither,
    // d_wc stands.
    if (r->column_profile)
        width = Profile_Flange_Width(r->column_profile);
    else if (r->stiffeners)
        width = 2.0 * r->stiffener.b + r->t_wc + 5.0;
    const double h_c = r->d_wc + 2.0 * (r->t_fc + r->s_c);
    double A2 = kSqrt2 * r->a;
    if (r->kind == 1) A2 += 1.2 * r->t_fc;
    // For kind 2 the field a holds a root radius, not a weld throat, so this line replaces A2
    // instead of adding to it and has to come last.
    if (angle) A2 = 0.5 * t_a;
    const double L = angle ? t_a + 1.4 * r->d_wc : 0.6 * r->d_wc;
    double R = 0.0, T = h_c;
    if (r->stiffeners) {
        R = L + r->d_st;
        T = angle ? r->d_st - t_a : r->d_st + r->t_fb;
    }
    if (r->web_plates > 0) R = std::max(R, T + L - r->t_fb);
    if (angle) R = std::max(R, T + 1.4 * r->d_wc);
    Report(width, h_c + 0.8 * r->d_wc + A2, std::max(h_c, R), w1, w2, h);
}

void Sketch_Size_ColumnWebTension(const Gk03_Sketch* r, double* w1, double* w2, double* h) {
    double width = 1.3 * r->d_c;
    if (r->column_profile)
        width = Profile_Flange_Width(r->column_profile);
    else if (r->stiffeners)
        width = 2.0 * r->stiffener.b + r->t_wc + 5.0;
    const double h_c = r->d_c + 2.0 * (r->t_fc + r->s_c);
    double second = h_c + kSqrt2 * r->a_b + 0.6 * r->d_c;
    if (r->bolted) second += 1.2 * r->t_fc;
    // Welded with d_c = 200, h_c = 250 and t_fb = 10, B is 120, and without web plates H3 becomes
    // 120 + 250 - 10 = 360.
    const double B = r->bolted ? r->b_eff_t : 0.6 * r->d_c;
    double O = 0.0;
    if (r->web_plates > 0)
        O = 0.4 * r->d_c +
            (r->stiffeners ? h_c - 2.0 * (r->a_b + r->stiffener.t) - r->t_fb : h_c + 0.5 * B);
    const double H3 = std::max(B + h_c - r->t_fb, O);
    Report(width, second, std::max(h_c, H3), w1, w2, h);
}

void Sketch_Size_ColumnFlangeBending(const Gk04_Sketch* r, double* w1, double* w2, double* h) {
    const double t_fc = r->column_flange.t, b_fc = r->column_flange.b;
    const double t_bf = r->beam_flange.t, b_bf = r->beam_flange.b;
    const double s_c = r->s_c;
    if (r->variant == 0) {
        const double first = s_c >= 0.0 ? 16.0 * s_c + s_c + t_fc : s_c + t_fc;
        Report(first, b_fc, b_bf + 4.0 * t_fc, w1, w2, h);
        return;
    }
    const double d_e = r->bolt.e;
    const double S = Pitch_Sum(r->p, r->n);
    const double T = r->t_ep > 0.1 ? r->t_ep : 2.0 * t_fc;
    const double X = std::max(8.0 * s_c, 5.0 * T);
    double o = d_e;
    double D = r->v_b;
    const bool e_1s_given = r->e_1s > 0.001;
    const double C = e_1s_given ? r->e_1s : std::max(-D, 0.0) + 2.0 * d_e;
    if (r->stiffeners && e_1s_given && r->e_1s + r->e_st < -0.001)
        o = d_e - 2.0 * (r->e_1s + r->e_st);
    double H = T + X;
    if (r->variant == 2) {
        if (!r->stiffeners) D = 2.0 * d_e + 0.5 * t_bf;
        H = D + 0.5 * C - 0.5 * t_bf + 3.0 * s_c;
    }
    if (r->stiffeners)
        D = D + t_bf + r->d_st;
    else
        D = D + std::max(b_bf, d_e + t_bf - D + S);
    // D is a running height, so L must be taken before C is added to D below. Variant 1 with e =
    // 50, S = 100, t_bf = 10, b_bf = 150, v_b = 40, no stiffeners and no e_1s: D is 190, L and J
    // are 245, C is 100 and K 250; D then becomes 285, E 295, and the height 295 + 50 = 345.
    const double F = 2.0 * d_e + S;
    const double L = D + d_e + 0.5 * t_bf;
    const double J = std::max(F, L);
    const double K = d_e + C + S;
    D = D + C - 0.5 * t_bf;
    const double E = std::max(D, C + J - d_e);
    Report(X + H + s_c + t_fc, std::max(b_fc, r->b_ep), std::max(K, E) + o, w1, w2, h);
}

void Sketch_Size_EndPlateBending(const Gk05_Sketch* r, double* w1, double* w2, double* h) {
    const double M = std::max(r->b_fc, r->end_plate.b);
    const double T = r->t_fc > 0.1 ? r->t_fc : 0.05 * M;
    Report(1.7 * M + r->end_plate.t + T, M,
           std::max(r->end_plate.l, r->h_b + r->h_pu) + 2.0 * r->bolt.e, w1, w2, h);
}

void Sketch_Size_FlangeCleatBending(const Gk06_Sketch* r, double* w1, double* w2, double* h) {
    const double d_e = r->bolt.e;
    const double T2 = r->t_2 > 0.1 ? r->t_2 : 0.05 * r->b_a;
    const double first = T2 + std::max(1.5 * r->l_1a, d_e + r->g_a) + 0.3 * r->b_a + d_e + r->g_a;
    Report(first, r->b_a, r->l_1a + d_e + 0.5 * r->b_a, w1, w2, h);
}

void Sketch_Size_BeamFlangeCompression(const Gk07_Sketch* r, double* w1, double* w2, double* h) {
    Report(r->h, r->h, r->h, w1, w2, h);
}

void Sketch_Size_BeamWebTension(const Gk08_Sketch* r, double* w1, double* w2, double* h) {
    const double Hb = r->b_eff_t_wb + 4.5 * r->t_wb;
    Report(Hb, 1.5 * r->b_eff_t_wb, Hb, w1, w2, h);
}

void Sketch_Size_PlateTensionCompression(const Gk09_Sketch* r, double* w1, double* w2, double* h) {
    Report(r->l, r->l, r->b, w1, w2, h);
}

namespace {

// Bolt sketches: 4 d_p wide, the bolt's length with head, nut and washers
// and `shank` d of free shank high.
void Bolt_Sketch_Size(const Bolt& b, double shank, double* w1, double* w2, double* h) {
    const double height = shank * b.d + 2.0 * b.t_p + 1.5 * b.t_k + b.t_m;
    Report(4.0 * b.d_p, 4.0 * b.d_p, std::max(0.0, height), w1, w2, h);
}

}  // namespace

void Sketch_Size_BoltsTension(const Gk10_Sketch* r, double* w1, double* w2, double* h) {
    // The 4.15 d of free shank is 83 mm for d = 20; the shear sketch takes 2.15 d, or 43 mm.
    Bolt_Sketch_Size(r->bolt, 4.15, w1, w2, h);
}

void Sketch_Size_BoltsShear(const Gk11_Sketch* r, double* w1, double* w2, double* h) {
    Bolt_Sketch_Size(r->bolt, 2.15, w1, w2, h);
}

void Sketch_Size_PlateBearing(const Gk12_Sketch* r, double* w1, double* w2, double* h) {
    const double d = r->bolt.d, t = r->plate.t;
    double P12;
    // Pitches up to 0.1 count as not given. Along the first direction n_1 whole pitches are taken,
    // one more than the gaps between the bolts: n_1 = 2 and p_1 = 70 give 140, or 200 from 5 d
    // with d = 20.
    if (r->n_1 > 1)
        P12 = r->n_1 * (r->p_1 <= 0.1 ? 5.0 * d : r->p_1);
    else
        P12 = r->p_1 > 0.1 ? 2.0 * r->p_1 : 5.0 * d;
    double Q12;
    if (r->n_2 > 1)
        Q12 = (r->n_2 - 1) * (r->p_2 <= 0.1 ? 3.0 * d : r->p_2);
    else
        Q12 = r->p_2 > 0.1 ? r->p_2 : 0.0;
    const double E12 = r->e_2 > 0.1 ? r->e_2 : 3.0 * d;
    double K12 =
        t + r->t_pack + r->bolt.t_m + 1.5 * r->bolt.t_k + 0.5 * t + 2.0 * r->bolt.t_p + 0.15 * d;
    if (r->shear_planes >= 2) K12 += 0.5 * t;
    const double width = r->e_1 + P12;
    Report(width, width, std::max(K12, Q12 + 2.0 * E12), w1, w2, h);
}

void Sketch_Size_ThermalLayer(const Gk15_Sketch* r, double* w1, double* w2, double* h) {
    // Half the beam depth is shown on each side unless the end plate is thick: h_b = 300 and t_p =
    // 20 give max(150, 200), so 400 + 40 plus the layer.
    const double first = 2.0 * std::max(0.5 * r->h_b, 10.0 * r->t_p) + 2.0 * r->t_p + r->layer.t;
    Report(first, 0.0, r->layer.l + 2.0 * r->u_e, w1, w2, h);
}

void Sketch_Size_WeldComponent(const Gk19_Sketch* r, double* w1, double* w2, double* h) {
    const Weld_Seam& w = r->seam;
    const double t_1 = r->plate1.t, t_2 = r->plate2.t;
    if (w.kind == kWeld_Butt && w.angle < 0.001) {
        const double t = std::max(t_1, t_2);
        Report(3.0 * t, 3.0 * t, t, w1, w2, h);
        return;
    }
    double E = kSqrt2 * w.a;
    if (w.kind == kWeld_Butt) E = w.full_penetration ? t_2 : w.a;
    const bool fillet_packed = w.kind == kWeld_Fillet && r->packing;
    // A packing thicker than the weld leg needs extra room of 2 a. With a = 5, t_p = 8, t_1 = 10
    // and t_2 = 12, the leg is 7.07, H0 is 10, H19 is 10 + 15 = 25, the width 62 and the height 18
    // + 25 = 43.
    const double H0 = fillet_packed && r->t_p > kSqrt2 * w.a ? 2.0 * w.a : 0.0;
    const double F19 = fillet_packed ? t_1 + r->t_p : t_1;
    const double H19 = H0 + std::max(1.2 * E, 1.5 * t_1);
    const double width = t_2 + 2.0 * H19;
    Report(width, width, std::max(0.0, F19 + H19), w1, w2, h);
}

void Sketch_Size_HaunchCompression(const Gk20_Sketch* r, double* w1, double* w2, double* h) {
    // alpha_v is in degrees; L_v = 1000 at 10 degrees gives a haunch depth of about 176.
    const double h_v = r->L_v * std::tan(r->alpha_v * M_PI / 180.0);
    Report(r->L_v + 12.0 * r->t_fb, std::max(r->b_fb, r->b_fv), r->h_b + h_v + 18.0 * r->t_fb, w1,
           w2, h);
}
