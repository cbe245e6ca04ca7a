// Split of the design forces of a beam side at a cover-plate splice into
// the forces of the top flange, the web and the bottom flange: the parts are
// lines of a gross line cross-section (thickness x length), the elastic
// stresses of that section are integrated back into part forces.
#include <cmath>

#include "checks/weld_group.h"
#include "jointchecks/cover_plate_splice.h"
#include "parts/weld_seam.h"

namespace {

enum : int { kTop = 0, kTop_In1 = 1, kWeb1 = 2, kBottom = 3, kBottom_In1 = 4 };
enum : int { kTop_In2 = 5, kWeb2 = 6, kBottom_In2 = 7 };

// Lines in the order of their part numbers.
constexpr int kLine_Order[8] = {kTop,  kTop_In1, kTop_In2,    kWeb1,
                                kWeb2, kBottom,  kBottom_In1, kBottom_In2};

void Group_Init(Weld_Group& g, const Steel_Profile* profile, double N, double M, double V) {
    Init_Weld_Group(&g);
    Copy_Profile(profile, &g.profile);
    g.check_mode = -1;  // gross line section
    g.skip_length_check = 1;
    g.skip_geometry_check = 1;
    g.N_Ed = N;
    g.M_y_Ed = M;
    g.V_z_Ed = V;
}

void Line(Weld_Group& g, int slot, double t, double l) {
    g.throat[slot] = t;
    g.length[slot] = l;
}

// Numbers 1, 2, ... over the present lines.
void Number_Lines(Weld_Group& g) {
    int n = 0;
    for (int slot : kLine_Order)
        if (g.throat[slot] > 0.0) g.number[slot] = ++n;
}

// Force of a line from the mean of its end stresses.
double Line_Force(const Weld_Group& g, int slot) {
    if (g.throat[slot] <= 0.0) return 0.0;
    return (g.line_sigma_max[slot] + g.line_sigma_min[slot]) / 2 * g.throat[slot] * g.length[slot];
}

// Web moment from the difference of the end stresses, with the sign of M.
double Web_Moment(const Weld_Group& g, int slot, double factor, double M) {
    const double d = g.line_sigma_max[slot] - g.line_sigma_min[slot];
    if (std::fabs(d) <= 0.1) return 0.0;
    const double h = g.length[slot], A = g.throat[slot] * h;
    const double M_w = factor * h / 12 * A * d;
    return M < 0.0 ? -M_w : M_w;
}

int Evaluate(Weld_Group& g, FILE* file, int level, int sketches, Splice_Split_Forces* forces) {
    Number_Lines(g);
    const int result = Check_Weld_Line_Section(&g, level >= 1 ? file : nullptr,
                                               level >= 2 ? level : 0, 0, sketches, 0);
    *forces = {};
    return result;
}

bool Present(const Splice_Plate_Set* set) {
    return set != nullptr && set->outer_present != 0;
}

}  // namespace

int Splice_Load_Split_Plates(const Steel_Profile* profile, const Splice_Plate_Set* top,
                             const Splice_Plate_Set* web, const Splice_Plate_Set* bottom,
                             int top_contact, int bottom_contact, double N, double M, double V,
                             Splice_Split_Forces* forces, FILE* file, int level, int sketches) {
    if (forces == nullptr) return 1;
    *forces = {};
    if (profile == nullptr) return 1;
    Weld_Group g;
    Group_Init(g, profile, N, M, V);
    // A flange side: the beam flange under contact, else the set's plates.
    auto flange = [&](const Splice_Plate_Set* set, int contact, int outer, int in1, int in2,
                      double t_f, double b_f) {
        if (contact) {
            Line(g, outer, t_f, b_f);
        } else if (Present(set)) {
            Line(g, outer, set->outer.t, set->outer.b);
            if (set->inner_present) {
                Line(g, in1, set->inner.t, set->inner.b);
                Line(g, in2, set->inner.t, set->inner.b);
            }
        }
    };
    flange(top, top_contact, kTop, kTop_In1, kTop_In2, profile->d4, profile->d3);
    flange(bottom, bottom_contact, kBottom, kBottom_In1, kBottom_In2, profile->d6, profile->d5);
    const bool has_web = Present(web);
    if (has_web) {
        Line(g, kWeb1, web->outer.t, web->outer.b);
        Line(g, kWeb2, web->outer.t, web->outer.b);
    }
    const int result = Evaluate(g, file, level, sketches, forces);
    if (result != 0) return result;

    forces->N_fo = Line_Force(g, kTop) + Line_Force(g, kTop_In1) + Line_Force(g, kTop_In2);
    forces->N_fu = Line_Force(g, kBottom) + Line_Force(g, kBottom_In1) + Line_Force(g, kBottom_In2);
    if (has_web) {
        const double A = g.throat[kWeb1] * g.length[kWeb1];
        forces->N_w = A * (g.line_sigma_max[kWeb1] + g.line_sigma_min[kWeb1]);
        forces->M_w = Web_Moment(g, kWeb1, 2.0, M);
        forces->V_w = g.line_tau_z_max[kWeb1] * A +
                      g.line_tau_z_max[kWeb2] * g.throat[kWeb2] * g.length[kWeb2];
    }
    return 0;
}

int Splice_Load_Split_Profile(const Steel_Profile* profile, int top, int web, int bottom, double N,
                              double M, double V, Splice_Split_Forces* forces, FILE* file,
                              int level, int sketches) {
    if (forces == nullptr) return 1;
    *forces = {};
    if (profile == nullptr) return 1;
    Weld_Group g;
    Group_Init(g, profile, N, M, V);
    g.weld_kind = kWeld_Butt;  // lines in the centre lines of the parts
    g.full_penetration = 1;
    const double h = profile->d1, t_o = profile->d4, t_u = profile->d6;
    if (top) Line(g, kTop, t_o, profile->d3);
    if (web) Line(g, kWeb1, profile->d2, profile->type == kType_Flat_Bar ? h : h - t_o - t_u);
    if (bottom) Line(g, kBottom, t_u, profile->d5);
    const int result = Evaluate(g, file, level, sketches, forces);
    if (result != 0) return result;

    forces->N_fo = Line_Force(g, kTop);
    forces->N_fu = Line_Force(g, kBottom);
    if (web) {
        const double A = g.throat[kWeb1] * g.length[kWeb1];
        forces->N_w = A * (g.line_sigma_max[kWeb1] + g.line_sigma_min[kWeb1]) / 2;
        forces->M_w = Web_Moment(g, kWeb1, 1.0, M);
        forces->V_w = g.line_tau_z_max[kWeb1] * A;
    }
    return 0;
}
