// Check of a weld group as a line cross-section: the weld lines on the faces
// of the profile end with their constructive checks (EN 1993-1-8 4.5.1,
// 4.5.2), the values of the line section, the elastic distribution of N,
// M_y and M_z onto the lines, the conventional split of the shear forces,
// Bredt's shear flow of a closed ring for torsion, and the check of every
// weld end point by the directional (4.5.3.2) or simplified (4.5.3.3)
// method, with the derivation in the print list.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <iterator>

#include "checks/weld_group.h"
#include "checks/weld_line_print.h"
#include "foundation/constants.h"
#include "foundation/memo_scope.h"
#include "parts/safety_factors.h"
#include "parts/weld_connection.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"

namespace {

bool Nonzero(double x) {
    return std::fabs(x) >= 0.001;
}

bool Is_Double_T(int type) {
    return Profile_Is_I_Family(type) != 0;
}

// Throat of the slot's face group of an all-round weld.
int Group_Slot(int type, int slot) {
    const bool t_section = type == 11 || type == 15;
    if (!Is_Double_T(type) && !t_section) return 0;
    switch (slot) {
        case 2:
        case 6:
            return 2;
        case 3:
        case 4:
        case 7:
        case 11:
            return 3;
        case 9:
            return t_section ? 2 : 3;
        default:
            return 0;
    }
}

// One face of the profile end that can carry a weld line.
struct Face {
    int slot;
    bool horizontal;
    double y;      // centre, or start for run != 0 (from the centroid)
    double z;      // centre, or the line's z (down from the top edge)
    int run;       // 0 centred; +1 / -1 starts at y and runs along +y / -y
    double whole;  // whole length of the face
    double t;      // part thickness
    int web;
    bool tip;  // end faces of an all-round weld: no checks, no shear from the split
    int out;   // side of the face away from the material: z sign (horizontal), y sign
};

struct Face_List {
    Face f[12];
    int n = 0;
    int full = 0;  // number of lines of a closed set of welds
    void Add(const Face& face) { f[n++] = face; }
};

Face_List Faces(const Weld_Group& g, const double whole[kWeld_Group_Slots]) {
    const Steel_Profile& p = g.profile;
    Face_List L;
    double s_o = 0, s_u = 0, r2 = 0;
    Get_Profile_Corner_Legs(&p, &s_o, &s_u, &r2);
    const double h = p.d1, t_w = p.d2, b_o = p.d3, t_o = p.d4, b_u = p.d5, t_u = p.d6;
    const double h_w = p.d_w, c_o = p.c_fo, Y = p.y_s;
    const bool butt = g.butt_weld_marker != 0, ring = g.all_round != 0;
    const double* W = whole;
    switch (p.type) {
        case kType_Flat_Bar: {
            const double yc = -(Y + t_w / 2), t = std::min(h, t_w);
            L.full = 4;
            L.Add({0, true, yc, 0, 0, W[0], t, 0, false, -1});
            L.Add({3, true, yc, h, 0, W[3], t, 0, false, 1});
            L.Add({1, false, butt ? yc : -Y, h / 2, 0, W[1], t, 0, false, 1});
            L.Add({2, false, butt ? yc : -(Y + t_w), h / 2, 0, W[2], t, 0, false, -1});
            break;
        }
        case kType_Angle:
            L.full = 4;
            L.Add({2, false, -Y, h / 2, 0, W[2], t_w, 0, false, 1});
            L.Add({6, false, -(Y + t_w), r2 + (h_w - r2) / 2, 0, W[6], t_w, 0, false, -1});
            L.Add({0, true, -(Y + b_o / 2), h, 0, W[0], t_o, 0, false, 1});
            L.Add({1, true, -(Y + b_o) + r2 + (c_o - r2) / 2, h - t_o, 0, W[1], t_o, 0, false, -1});
            if (ring) {
                L.Add({8, false, -(Y + b_o), h - (t_o - r2) / 2, 0, W[8], t_o, 0, true, -1});
                L.Add({9, true, -Y - (t_w - r2) / 2, 0, 0, W[9], t_w, 0, true, -1});
            }
            break;
        case kType_C:
        case kType_U: {
            const double y_f = -(Y + b_o / 2), y_in = -(Y + b_o) + r2 + (c_o - r2) / 2;
            L.full = 6;
            L.Add({0, true, y_f, 0, 0, W[0], t_o, 0, false, -1});
            L.Add({1, true, y_in, t_o, 0, W[1], t_o, 0, false, 1});
            L.Add({2, false, -Y, h / 2, 0, W[2], t_w, 1, false, 1});
            L.Add({3, true, y_f, h, 0, W[3], t_o, 0, false, 1});
            L.Add({4, true, y_in, h - t_o, 0, W[4], t_o, 0, false, -1});
            L.Add({6, false, -(Y + t_w), t_o + s_o + h_w / 2, 0, W[6], t_w, 1, false, -1});
            if (ring) {
                L.Add({8, false, -(Y + b_o), (t_o - r2) / 2, 0, W[8], t_o, 0, true, -1});
                L.Add({9, false, -(Y + b_o), h - (t_o - r2) / 2, 0, W[9], t_o, 0, true, -1});
            }
            break;
        }
        case kType_Rectangular_Hollow: {
            const double cut = ring ? s_o * kPi / 4 : 2 * s_o, yc = -(Y + b_o / 2);
            L.full = 4;
            L.Add({0, true, yc, 0, 0, b_o - cut, t_o, 0, false, -1});
            L.Add({1, false, -Y, h / 2, 0, h - cut, t_w, 0, false, 1});
            L.Add({2, false, -(Y + b_o), h / 2, 0, h - cut, t_w, 0, false, -1});
            L.Add({3, true, yc, h, 0, b_o - cut, t_o, 0, false, 1});
            break;
        }
        case kType_T:
        case kType_Half_I: {
            const double y_w = -(b_o / 2 + Y), d = t_w / 2 + s_o + (c_o - r2) / 2;
            const double z_web = t_o + s_o + h_w / 2;
            L.full = 5;
            L.Add({0, true, y_w, 0, 0, W[0], t_o, 0, false, -1});
            L.Add({1, true, y_w + d, t_o, 0, W[1], t_o, 0, false, 1});
            L.Add({5, true, y_w - d, t_o, 0, W[5], t_o, 0, false, 1});
            L.Add({2, false, y_w + t_w / 2, z_web, 0, W[2], t_w, 1, false, 1});
            L.Add({6, false, y_w - t_w / 2, z_web, 0, W[6], t_w, 1, false, -1});
            if (ring) {
                const double z_tip = (t_o - r2) / 2;
                L.Add({8, false, y_w + b_o / 2, z_tip, 0, W[8], t_o, 0, true, 1});
                L.Add({10, false, y_w - b_o / 2, z_tip, 0, W[10], t_o, 0, true, -1});
                L.Add({9, true, y_w, h, 0, W[9], t_w, 0, true, 1});
            }
            break;
        }
        case kType_Z: {
            // Web axis in the middle of the overall width; the top flange
            // points to +y, the bottom flange to -y.
            const double y_w = -(Y + b_o / 2), y_top = -Y, y_bot = -(Y + b_o);
            const double in = r2 + (c_o - r2) / 2;
            L.full = 6;
            L.Add({0, true, (y_w - t_w / 2 + y_top) / 2, 0, 0, W[0], t_o, 0, false, -1});
            L.Add({1, true, y_top - in, t_o, 0, W[1], t_o, 0, false, 1});
            L.Add({2, false, y_w + t_w / 2, (t_o + s_o + h) / 2, 0, W[2], t_w, 1, false, 1});
            L.Add({6, false, y_w - t_w / 2, (h - t_o - s_o) / 2, 0, W[6], t_w, 1, false, -1});
            L.Add({3, true, (y_bot + y_w + t_w / 2) / 2, h, 0, W[3], t_o, 0, false, 1});
            L.Add({4, true, y_bot + in, h - t_o, 0, W[4], t_o, 0, false, -1});
            if (ring) {
                L.Add({8, false, y_top, (t_o - r2) / 2, 0, W[8], t_o, 0, true, 1});
                L.Add({9, false, y_bot, h - (t_o - r2) / 2, 0, W[9], t_o, 0, true, -1});
            }
            break;
        }
        default:
            if (!Is_Double_T(p.type)) break;
            {
                const double B = std::max(b_o, b_u), y_w = -(B / 2 + Y);
                const double z_web = t_o + s_o + h_w / 2;
                L.full = 8;
                L.Add({0, true, y_w, butt ? t_o / 2 : 0, 0, W[0], t_o, 0, false, -1});
                L.Add({1, true, y_w + t_w / 2 + s_o, t_o, 1, W[1], t_o, 0, false, 1});
                L.Add({5, true, y_w - t_w / 2 - s_o, t_o, -1, W[5], t_o, 0, false, 1});
                L.Add({2, false, butt ? y_w : y_w + t_w / 2, z_web, 0, W[2], t_w, 1, false, 1});
                L.Add({6, false, butt ? y_w : y_w - t_w / 2, z_web, 0, W[6], t_w, 1, false, -1});
                L.Add({3, true, y_w, butt ? h - t_u / 2 : h, 0, W[3], t_u, 0, false, 1});
                L.Add({4, true, y_w + t_w / 2 + s_u, h - t_u, 1, W[4], t_u, 0, false, -1});
                L.Add({7, true, y_w - t_w / 2 - s_u, h - t_u, -1, W[7], t_u, 0, false, -1});
                if (ring && !butt) {
                    const double z_top = (t_o - r2) / 2, z_bot = h - (t_u - r2) / 2;
                    L.Add({8, false, y_w + b_o / 2, z_top, 0, W[8], t_o, 0, true, 1});
                    L.Add({10, false, y_w - b_o / 2, z_top, 0, W[10], t_o, 0, true, -1});
                    L.Add({9, false, y_w + b_u / 2, z_bot, 0, W[9], t_u, 0, true, 1});
                    L.Add({11, false, y_w - b_u / 2, z_bot, 0, W[11], t_u, 0, true, -1});
                }
            }
            break;
    }
    return L;
}

}  // namespace

namespace {

// cos and sin of the half angle between the fusion faces: the same for
// every point of a check.
struct Half_Angle {
    double c, s;
    explicit Half_Angle(double alpha) : c(std::cos(alpha)), s(std::sin(alpha)) {}
};

void Throat_Stresses(double sigma, double tau_w, const Half_Angle& alpha, double* sigma_perp,
                     double* tau_perp) {
    if (sigma_perp) *sigma_perp = sigma * alpha.c - tau_w * alpha.s;
    if (tau_perp) *tau_perp = tau_w * alpha.c + sigma * alpha.s;
}

}  // namespace

void Weld_Point_Throat_Stresses(double sigma, double tau_w, double alpha, double* sigma_perp,
                                double* tau_perp) {
    Throat_Stresses(sigma, tau_w, Half_Angle(alpha), sigma_perp, tau_perp);
}

namespace {

// State of one check.
struct Check {
    Weld_Group* g = nullptr;
    Weld_Print pr;
    Weld_Section s;
    int level = 0, additional = 0, sketch = 0, intermediate = 0;
    int marker_saved = 0;
    int full = 0;
    bool error = false;
    // Per slot the points in use (pt_z set), bit k for point k: written by
    // Point_Stresses for the lines it visits; the later passes over those
    // lines visit these points alone.
    unsigned points[kWeld_Group_Slots] = {};

    Weld_Line& Line(int slot) { return s.lines[slot]; }
};

void Clear_Results(Weld_Group* g) {
    g->U_max = 0.0;
    g->sigma_perp = g->tau_perp = g->tau_par = 0.0;
    g->sigma_1_w_Ed = g->f_1w_d = g->sigma_2_w_Ed = g->f_2w_d = 0.0;
    g->sigma_w_x = g->tau_w_y = g->tau_w_z = 0.0;
    g->F_w_Ed = g->F_w_Rd = 0.0;
}

bool Is_Symmetric(const Weld_Group& g, const Weld_Section& s) {
    if (!Is_Double_T(g.profile.type) || g.no_symmetry) return false;
    if (std::fabs(s.M_z) >= 0.01 || std::fabs(s.V_y) >= 0.01 || std::fabs(s.M_x) >= 0.01)
        return false;
    for (auto [a, b] : {std::pair{1, 5}, {2, 6}, {4, 7}})
        if (std::fabs(g.throat[a] - g.throat[b]) > 0.01 ||
            std::fabs(g.length[a] - g.length[b]) > 0.01)
            return false;
    return true;
}

// A weld line of throat a and length l at a slot of the section, counted
// in its sums.
Weld_Line& Add_Line(Weld_Section& s, int slot, double a, double l, double t, bool horizontal) {
    Weld_Line& w = s.lines[slot];
    s.used[slot] = true;
    s.horizontal[slot] = horizontal;
    w.t = t, w.a = a, w.l = l, w.A = a * l;
    // The builders set the centre, the second moments of their own shape
    // and every pt_z; a point counts only with its pt_z, and
    // Point_Stresses sets the stresses of every line it visits before
    // anything reads them.
    w.I_h = w.I_v = w.I_hv = 0.0;
    w.y = w.z = 0.0;
    std::fill(std::begin(w.pt_y), std::end(w.pt_y), 0.0);
    s.sum_A += w.A;
    s.sum_l += l;
    s.a_min = std::min(s.a_min, a);
    ++s.count;
    return w;
}

// A straight line's shear areas, static and second moments.
void Add_Line_Moments(Weld_Section& s, const Weld_Line& w, bool horizontal) {
    (horizontal ? s.A_y : s.A_z) += w.A;
    s.S_y += w.A * w.y;
    s.S_z += w.A * w.z;
    s.I_y += w.A * w.z * w.z + w.I_h;
    s.I_z += w.A * w.y * w.y + w.I_v;
    s.I_yz += w.A * w.y * w.z;
}

// The ring weld of a round profile with its constructive checks; false
// when the geometry check failed.
bool Build_Round_Line(Check& c) {
    Weld_Group& g = *c.g;
    Weld_Section& s = c.s;
    const Steel_Profile& p = g.profile;
    bool geometry_failed = false;
    const double a = g.throat[0];
    if (a > 0.1) {
        const double R = p.d1 / 2, l = 2 * kPi * R;
        // The label names the weld in its checks' lines; none without a check.
        const char* label = g.skip_geometry_check && g.skip_length_check ? nullptr : c.pr.Label(0);
        const bool tube = p.type == kType_Tube;
        if (!g.skip_geometry_check) {
            c.pr.Limits_Label_Begin(label);
            Weld_Seam seam = c.pr.Seam(a, g.length[0]);
            if (Weld_Check_Geometry(&seam, g.plate.t, tube ? p.d2 : p.d1, 0, tube ? 1 : 0,
                                    c.pr.file, 0, label, c.pr.additional))
                geometry_failed = true;
        }
        bool effective = !geometry_failed;
        if (effective && !g.skip_length_check &&
            Weld_Check_Effective_Length(g.weld_kind, g.full_penetration, a, l,
                                        c.pr.standard ? c.pr.file : nullptr, label,
                                        c.pr.additional))
            effective = false;
        c.pr.Limits_Label_End();
        if (effective) {
            Weld_Line& w = Add_Line(s, 0, a, l, tube ? p.d2 : g.plate.t, false);
            w.I_h = w.I_v = kPi * R * R * R * a;
            s.A_y += w.A / 2, s.A_z += w.A / 2;
            s.I_y += w.I_h, s.I_z += w.I_v;
            // Points across the bending moment and across the shear force.
            for (int k = 0; k < 8; ++k) w.pt_z[k] = -1.0;
            const double M = std::hypot(s.M_y, s.M_z), V = std::hypot(s.V_y, s.V_z);
            const double z_s = p.z_s;
            if (M >= 0.001) {
                w.pt_y[0] = -R * s.M_z / M, w.pt_z[0] = z_s + R * s.M_y / M;
                w.pt_y[1] = -w.pt_y[0], w.pt_z[1] = z_s - R * s.M_y / M;
            }
            if (V >= 0.001) {
                w.pt_y[2] = R * s.V_z / V, w.pt_z[2] = z_s - R * s.V_y / V;
                w.pt_y[3] = -w.pt_y[2], w.pt_z[3] = z_s + R * s.V_y / V;
            }
            if (M < 0.001 && V < 0.001)
                for (int k = 0; k < 4; ++k) w.pt_y[k] = 0.0, w.pt_z[k] = z_s;
        }
    }
    return !geometry_failed;
}

// The lines along the faces of the profile with their constructive checks;
// false when a geometry check failed.
bool Build_Face_Lines(Check& c, const double whole[kWeld_Group_Slots]) {
    Weld_Group& g = *c.g;
    Weld_Section& s = c.s;
    const Steel_Profile& p = g.profile;
    const bool line_mode = g.check_mode < 0;
    const bool fillet = g.weld_kind == kWeld_Fillet;
    bool geometry_failed = false;
    const Face_List faces = Faces(g, whole);
    c.full = faces.full;
    for (int i = 0; i < faces.n; ++i) {
        const Face& f = faces.f[i];
        const int slot = f.slot;
        const double a = g.all_round ? g.throat[Group_Slot(p.type, slot)] : g.throat[slot];
        if (a <= 0.1) continue;
        const bool mirror = s.symmetric && Weld_Section_Mirror_Partner(slot) >= 0 && !f.tip;
        bool failed = false;
        const bool checks = !f.tip;
        const char* label =
            checks && !(g.skip_geometry_check && g.skip_length_check) ? c.pr.Label(slot) : nullptr;
        if (checks && !g.skip_geometry_check) {
            if (!mirror) c.pr.Limits_Label_Begin(label);
            Weld_Seam seam = c.pr.Seam(a, g.length[slot]);
            failed =
                Weld_Check_Geometry(&seam, g.plate.t, f.t, f.web, 0, mirror ? nullptr : c.pr.file,
                                    0, label, c.pr.additional) != 0;
            if (failed) geometry_failed = true;
        }
        double l = (g.length[slot] > 0.1 && !g.all_round) ? g.length[slot] : f.whole;
        if (fillet && g.deduct_end_craters) l -= 2 * a;
        if (failed) l = 0.0;
        if (checks && !failed && !g.skip_length_check && l > 0.001 &&
            Weld_Check_Effective_Length(g.weld_kind, g.full_penetration, a, l,
                                        (c.pr.standard && !mirror) ? c.pr.file : nullptr, label,
                                        c.pr.additional))
            l = 0.0;
        if (checks && !g.skip_geometry_check && !mirror) c.pr.Limits_Label_End();
        if (l <= 0.001) continue;

        Weld_Line& w = Add_Line(s, slot, a, l, f.t, f.horizontal);
        s.tip[slot] = f.tip;
        s.out[slot] = f.out;
        const double z_c = f.z - p.z_s;
        if (f.horizontal) {
            w.y = f.run ? f.y + f.run * l / 2 : f.y;
            w.z = z_c;
            w.I_v = a * l * l * l / 12;
            if (line_mode) w.I_h = l * a * a * a / 12;
            w.pt_y[0] = w.y - (f.run ? f.run : 1) * l / 2;
            w.pt_y[1] = w.y + (f.run ? f.run : 1) * l / 2;
            w.pt_z[0] = w.pt_z[1] = f.z;
        } else {
            w.y = f.y;
            w.z = z_c;
            w.I_h = a * l * l * l / 12;
            if (line_mode) w.I_v = l * a * a * a / 12;
            w.pt_y[0] = w.pt_y[1] = f.y;
            w.pt_z[0] = f.z - l / 2;
            w.pt_z[1] = f.z + l / 2;
        }
        for (int k = 2; k < 8; ++k) w.pt_z[k] = -1.0;
        Add_Line_Moments(s, w, f.horizontal);
    }
    return !geometry_failed;
}

// Lines of the profile end with their constructive checks; false when a
// geometry check failed.
bool Build_Lines(Check& c) {
    Weld_Group& g = *c.g;
    Weld_Section& s = c.s;
    const Steel_Profile& p = g.profile;
    double whole[kWeld_Group_Slots];
    int numbers[kWeld_Group_Slots];
    Weld_Group_Default_Lines(&p, whole, numbers);
    s.a_min = 1e30;
    const bool geometry_failed = !(s.round ? Build_Round_Line(c) : Build_Face_Lines(c, whole));
    if (s.count == 0) s.a_min = 0.0;
    if (geometry_failed) return false;

    // Torsion modulus of the closed ring of welds (Bredt).
    if (s.round) {
        if (s.used[0]) s.W_t = 2 * kPi * std::pow(p.d1 / 2, 2) * s.lines[0].a;
    } else if (p.type == kType_Rectangular_Hollow) {
        s.W_t = 2 * p.d1 * p.d3 * (g.all_round ? g.throat[0] : g.throat[2]);
    } else if (s.count > 0 && (s.count == c.full || g.all_round)) {
        s.W_t = 2 * p.A * s.a_min;  // the contour of a solid profile encloses its area
    }

    // Points brought into the profile's height.
    const double h = p.d1;
    for (int slot = 0; slot < kWeld_Group_Slots; ++slot) {
        if (!s.used[slot]) continue;
        for (double& z : s.lines[slot].pt_z) {
            if (z < -0.1)
                z = -1.0;
            else if (z < 0)
                z = 0;
            else if (z > h + 0.1)
                z = -1.0;
            else if (z > h)
                z = h;
        }
    }
    return true;
}

// Visit order: for each weld number 1 to 12 the first slot that carries it.
void Build_Order(Check& c) {
    Weld_Section& s = c.s;
    s.n_order = 0;
    if (s.round) {
        if (s.used[0]) s.order[s.n_order++] = 0;
        return;
    }
    int first[13];
    std::fill(std::begin(first), std::end(first), -1);
    for (int slot = kWeld_Group_Slots - 1; slot >= 0; --slot) {
        const int n = c.g->number[slot];
        if (s.used[slot] && n >= 1 && n <= 12) first[n] = slot;
    }
    for (int n = 1; n <= 12; ++n)
        if (first[n] >= 0) s.order[s.n_order++] = first[n];
}

// The lines of a face-welded section, their order and the section's sums
// follow from the group's geometry (every field before the forces) and
// the symmetry the check assumed; a check of the same group within one
// computation of a joint (foundation/memo_scope.h) that prints nothing
// while it builds them takes them as the first check built them.  Ring
// welds are not kept: their points follow the direction of M and V.
class Line_Memo {
  public:
    static constexpr std::size_t kKey = offsetof(Weld_Group, N_Ed);

    // A build prints only its constructive checks: a printed check without
    // them takes the lines kept as well.
    bool Usable(const Check& c) const {
        const bool silent_build =
            !c.pr.file || (c.g->skip_geometry_check && c.g->skip_length_check);
        return silent_build && !c.s.round && Memo_Scope_Current() != 0;
    }
    bool Find(Check& c) {
        if (!ring_.Open()) return false;
        for (int i = 0; i < ring_.Used(); ++i) {
            const Entry& e = ring_[i];
            if (e.symmetric != c.s.symmetric || std::memcmp(e.key, c.g, kKey) != 0) continue;
            Take(c.s, e);
            c.full = e.full;
            return true;
        }
        return false;
    }
    void Keep(const Check& c) {
        if (!ring_.Open()) return;
        Entry& e = ring_.Next();
        std::memcpy(e.key, c.g, kKey);
        e.symmetric = c.s.symmetric;
        e.full = c.full;
        std::memcpy(e.tail, &c.s.used, kTail);
        int k = 0;
        for (int slot = 0; slot < kWeld_Group_Slots; ++slot)
            if (c.s.used[slot]) e.lines[k++] = c.s.lines[slot];
    }

  private:
    // Everything of a section after its lines.
    static constexpr std::size_t kTail = sizeof(Weld_Section) - offsetof(Weld_Section, used);
    // The lines in use stand one after the other, in the order of their
    // slots: an entry's bytes written are the key, the tail and those lines
    // (some 4 kB of its 10 kB), not one line here and there over 8 kB.
    struct Entry {
        unsigned char key[kKey];  // the group's first kKey bytes
        bool symmetric;
        int full;
        unsigned char tail[kTail];
        Weld_Line lines[kWeld_Group_Slots];
    };
    // Of a line the geometry and its points, which the builders set; its
    // stresses are written by Point_Stresses before anything reads them.
    static constexpr std::size_t kLine_Geometry = offsetof(Weld_Line, sigma);
    // The lines in use and everything after the lines but the forces.
    static void Take(Weld_Section& to, const Entry& from) {
        const double N = to.N, M_y = to.M_y, M_z = to.M_z, V_y = to.V_y, V_z = to.V_z, M_x = to.M_x;
        std::memcpy(static_cast<void*>(&to.used), from.tail, kTail);
        to.N = N, to.M_y = M_y, to.M_z = M_z, to.V_y = V_y, to.V_z = V_z, to.M_x = M_x;
        int k = 0;
        for (int slot = 0; slot < kWeld_Group_Slots; ++slot)
            if (to.used[slot]) std::memcpy(&to.lines[slot], &from.lines[k++], kLine_Geometry);
    }
    Memo_Ring<Entry, 4> ring_;
};

Line_Memo Lines_Kept;

// Elastic distribution of N, M_y and M_z onto the lines; false when the
// line forces do not reproduce them.
bool Distribute(Check& c) {
    Weld_Section& s = c.s;
    const double det = s.I_y * s.I_z - s.I_yz * s.I_yz;
    double sum_N = 0, sum_My = 0, sum_Mz = 0;
    for (int i = 0; i < s.n_order; ++i) {
        const int slot = s.order[i];
        const Weld_Line& w = s.lines[slot];
        double& N = s.N_w[slot];
        double& My = s.M_y_w[slot];
        double& Mz = s.M_z_w[slot];
        N = My = Mz = 0.0;
        const double y = w.y - s.dy, z = w.z - s.dz;
        if (std::fabs(det) > 0.001) {
            const double My_mm = s.M_y * 1000, Mz_mm = s.M_z * 1000;  // kN mm
            N = w.A * (s.N / s.sum_A +
                       (My_mm * (z * s.I_z - y * s.I_yz) + Mz_mm * (z * s.I_yz - y * s.I_y)) / det);
            My = (s.M_y * (s.I_z * w.I_h - s.I_yz * w.I_hv) +
                  s.M_z * (s.I_yz * w.I_h - s.I_y * w.I_hv)) /
                 det;
            Mz = (s.M_y * (s.I_yz * w.I_v - s.I_z * w.I_hv) +
                  s.M_z * (s.I_y * w.I_v - s.I_yz * w.I_hv)) /
                 det;
        }
        sum_N += N;
        sum_My += z * N * 0.001 + My;
        sum_Mz += -y * N * 0.001 + Mz;
    }
    return std::fabs(sum_N - s.N) <= 0.001 && std::fabs(sum_My - s.M_y) <= 0.001 &&
           std::fabs(sum_Mz - s.M_z) <= 0.001;
}

// Normal and split shear stresses in the points (torsion follows later).
void Point_Stresses(Check& c) {
    Weld_Group& g = *c.g;
    Weld_Section& s = c.s;
    const double z_s = g.profile.z_s, h = g.profile.d1;
    for (int i = 0; i < s.n_order; ++i) {
        const int slot = s.order[i];
        Weld_Line& w = s.lines[slot];
        unsigned& points = c.points[slot];
        points = 0;
        for (int k = 0; k < 8; ++k) {
            w.sigma[k] = w.tau_y[k] = w.tau_z[k] = 0.0;
            if (w.pt_z[k] <= -0.001) continue;
            points |= 1u << k;
            const double z = w.pt_z[k] - z_s - s.dz, y = w.pt_y[k] - s.dy;
            double sigma;
            if (s.I_y_eff > 0.001) {
                sigma = s.sigma_N + z * s.k_y;
                if (s.I_z_eff > 0.001) sigma -= y * s.k_z;
            } else if (s.I_z_eff > 0.001) {
                sigma = s.sigma_N - y * s.k_z;
            } else if (s.A_eff > 0.001) {
                sigma = s.sigma_N;
            } else {
                // The line's own share of the distribution.
                sigma = w.A > 0.001 ? s.N_w[slot] * 1000 / w.A : 0.0;
                const double dz = w.pt_z[k] - z_s - w.z, dy = w.pt_y[k] - w.y;
                if (w.I_h > 0.001) sigma += s.M_y_w[slot] * 1e6 * dz / w.I_h;
                if (w.I_v > 0.001) sigma -= s.M_z_w[slot] * 1e6 * dy / w.I_v;
            }
            if (g.contact_share > 0.001 && sigma < -0.001) {
                sigma *= 1.0 - g.contact_share;
                s.contact[slot][k] = true;
            }
            w.sigma[k] = sigma;
            if (s.round) {
                w.tau_z[k] = 2 * (s.tau_Vz * w.pt_y[k] - s.tau_Vy * (w.pt_z[k] - z_s)) / h;
            } else if (!s.tip[slot]) {
                if (s.horizontal[slot])
                    w.tau_y[k] = s.tau_Vy;
                else
                    w.tau_z[k] = s.tau_Vz;
            }
        }
    }
}

// Shear flow of the torsional moment round the closed ring of welds: along
// every line, in the sense of the circulation round the profile.
void Add_Torsion(Check& c) {
    Weld_Section& s = c.s;
    if (std::fabs(s.tau_T) <= 0.001) return;
    for (int i = 0; i < s.n_order; ++i) {
        const int slot = s.order[i];
        Weld_Line& w = s.lines[slot];
        for (int k = 0; k < 8; ++k) {
            if (w.pt_z[k] <= -0.001) continue;
            if (s.round)
                w.tau_z[k] += s.tau_T;
            else if (s.horizontal[slot])
                w.tau_y[k] -= s.out[slot] * s.tau_T;
            else
                w.tau_z[k] += s.out[slot] * s.tau_T;
        }
    }
}

bool Carries_Stress(const Weld_Line& w, int k) {
    return w.pt_z[k] > -0.001 && (std::fabs(w.sigma[k]) > 0.001 || std::fabs(w.tau_y[k]) > 0.001 ||
                                  std::fabs(w.tau_z[k]) > 0.001);
}

double Kept(double x) {
    return std::fabs(x) > 10000 ? 0.0 : x;
}

// Of the points in use (bits of points) those that carry a stress.
void Extremes(const Weld_Line& w, unsigned points, Weld_Extremes& e) {
    for (; points; points &= points - 1) {
        const int k = std::countr_zero(points);
        if (!Carries_Stress(w, k)) continue;
        e.sigma_max = std::max(e.sigma_max, w.sigma[k]);
        e.sigma_min = std::min(e.sigma_min, w.sigma[k]);
        e.tau_y_max = std::max(e.tau_y_max, w.tau_y[k]);
        e.tau_z_max = std::max(e.tau_z_max, w.tau_z[k]);
    }
}

void Keep_Extremes(Weld_Extremes& e) {
    e.sigma_max = Kept(e.sigma_max), e.sigma_min = Kept(e.sigma_min);
    e.tau_y_max = Kept(e.tau_y_max), e.tau_z_max = Kept(e.tau_z_max);
}

// Check of every stressed point as a weld; 1 when a point's check reported
// an error.
int Check_Points(Check& c) {
    Weld_Group& g = *c.g;
    Weld_Section& s = c.s;
    Safety_Factors sf;
    Safety_Factors_Init(&sf);
    sf.gamma_M2 = g.gamma_M2;
    Weld_Connection wc;
    Weld_Connection_Init(&wc);
    wc.factors = &sf;
    wc.seam.kind = g.weld_kind;
    wc.seam.angle = g.weld_angle;
    wc.seam.full_penetration = g.full_penetration;
    wc.seam.full_length = !g.deduct_end_craters;
    wc.seam.l_w = 0.0;
    wc.sides = 1;
    Plate_Copy(&g.plate, &wc.plate1);
    Plate_Init(&wc.plate2);
    Material_Copy(&g.profile.material, &wc.plate2.material);
    wc.flags = g.directional_method ? kWeld_No_Geometry_Check | kWeld_Directional
                                    : kWeld_No_Geometry_Check;
    wc.input_mode = 2;
    wc.with_loads = 1;
    wc.input_checked = 1;
    const bool full_butt = g.weld_kind == kWeld_Butt && g.full_penetration;
    s.alpha = full_butt ? 0.0 : g.weld_angle * kPi / 360.0;
    const Half_Angle alpha(s.alpha);

    int result = 0;
    c.pr.Checks_Begin(s);
    for (int i = 0; i < s.n_order; ++i) {
        const int slot = s.order[i];
        const Weld_Line& w = s.lines[slot];
        bool first = true;
        for (unsigned points = c.points[slot]; points; points &= points - 1) {
            const int k = std::countr_zero(points);
            if (!Carries_Stress(w, k)) continue;
            Weld_Point_Check pc;
            pc.slot = slot, pc.point = k, pc.first = first;
            first = false;
            pc.sigma = w.sigma[k];
            const bool horizontal = s.horizontal[slot] && !s.round;
            pc.tau_w = horizontal ? w.tau_z[k] : w.tau_y[k];
            pc.tau_along = horizontal ? w.tau_y[k] : w.tau_z[k];
            if (g.directional_method) {
                Throat_Stresses(pc.sigma, pc.tau_w, alpha, &pc.sigma_perp, &pc.tau_perp);
                pc.tau_par = pc.tau_along;
                wc.sigma_perp = pc.sigma_perp;
                wc.tau_perp = pc.tau_perp;
                wc.tau_par = pc.tau_par;
            } else {
                pc.sigma_w_Ed = std::sqrt(w.sigma[k] * w.sigma[k] + w.tau_y[k] * w.tau_y[k] +
                                          w.tau_z[k] * w.tau_z[k]);
                wc.sigma_w_Ed = pc.sigma_w_Ed;
            }
            wc.seam.a = w.a;
            wc.plate2.t = w.t;
            // The print of a point: its derivation where detailed, its line
            // in the standard list (nothing without either).
            const bool shown = c.pr.detailed && c.pr.Point_Check_Begin(s, pc);
            const int error = Weld_Connection_Compute(&wc, shown ? c.pr.file : nullptr,
                                                      c.pr.detailed ? 1 : 0, 0, "w");
            double U = wc.U_max;
            if (error) {
                if (U < 0.001) U = -1.0;
                result = 1;
            }
            pc.error = error != 0;
            pc.U = U;
            if (shown || c.pr.standard) c.pr.Point_Check_End(s, pc, shown);

            double& U_slot = g.U_weld[slot];
            if ((U < -0.001 && U_slot > -0.001) || (U_slot > -0.001 && U > U_slot)) U_slot = U;
            const bool raise =
                (U < -0.001 && g.U_max > -0.001) || (g.U_max > -0.001 && U > g.U_max);
            if (raise) {
                g.U_max = U;
                g.sigma_perp = pc.sigma_perp, g.tau_perp = pc.tau_perp, g.tau_par = pc.tau_par;
                g.sigma_1_w_Ed = wc.sigma_1_w_Ed, g.f_1w_d = wc.f_1w_d;
                g.sigma_2_w_Ed = wc.sigma_2_w_Ed, g.f_2w_d = wc.f_2w_d;
                g.sigma_w_x = w.sigma[k], g.tau_w_y = w.tau_y[k], g.tau_w_z = w.tau_z[k];
                g.F_w_Ed = wc.F_w_Ed_result, g.F_w_Rd = wc.F_w_Rd;
                s.gov_slot = slot, s.gov_point = k;
            }
        }
    }
    return result;
}

int Fail(Check& c, double U) {
    c.g->U_max = U;
    c.pr.Space(0.3);
    c.g->butt_weld_marker = c.marker_saved;
    return 1;
}

}  // namespace

int Check_Weld_Line_Section(Weld_Group* g, FILE* file, int level, int additional, int sketch,
                            int intermediate) {
    if (!g) return 1;
    Check c;
    c.g = g;
    Clear_Results(g);
    Weld_Section& s = c.s;
    // Everything but the lines (8 kB): only the lines in use are read, and
    // Add_Line starts each as it comes into use.
    static_assert(offsetof(Weld_Section, used) == sizeof s.lines);
    std::memset(static_cast<void*>(&s.used), 0, sizeof s - offsetof(Weld_Section, used));
    s.N = g->N_Ed * 0.001, s.M_y = g->M_y_Ed * 1e-6, s.M_z = g->M_z_Ed * 1e-6;
    s.V_y = g->V_y_Ed * 0.001, s.V_z = g->V_z_Ed * 0.001, s.M_x = g->M_x_Ed * 1e-6;
    s.round = g->profile.type == kType_Round_Bar || g->profile.type == kType_Tube;
    s.gov_slot = -1;
    c.pr.Init(g, file, level, additional, intermediate);

    c.marker_saved = g->butt_weld_marker;
    if (g->weld_kind == kWeld_Butt && g->full_penetration) g->butt_weld_marker = 1;

    s.symmetric = Is_Symmetric(*g, s);
    if (s.symmetric) s.M_z = s.V_y = s.M_x = 0.0;

    c.pr.Limits_Heading();
    const bool memo = Lines_Kept.Usable(c);
    if (!memo || !Lines_Kept.Find(c)) {
        if (!Build_Lines(c)) return Fail(c, -1.0);
        Build_Order(c);
        if (memo) Lines_Kept.Keep(c);
    }
    if (c.pr.detailed) c.pr.Space(0.3);
    c.pr.Cross_Section(s, sketch);

    // Centroid of the line section and the parallel-axis shift.
    if (s.sum_A > 0.001) {
        s.dz = s.S_z / s.sum_A;
        s.dy = s.S_y / s.sum_A;
        s.I_z -= s.dy * s.dy * s.sum_A;
        s.I_y -= s.dz * s.dz * s.sum_A;
        s.I_yz -= s.dy * s.dz * s.sum_A;
    }
    if (s.symmetric) s.A_y = 0.0;
    if (s.A_y < 0.001 && s.A_z < 0.001 && s.sum_A < 0.001 && s.W_t < 0.001 && s.I_y < 0.001 &&
        s.I_z < 0.001)
        return Fail(c, -1.0);  // no line section: nothing can be carried

    c.pr.Design_Forces(s);  // says so when M_x cannot be carried
    if (Nonzero(s.M_x) && s.W_t < 0.001) s.M_x = 0.0;
    if (!Nonzero(s.M_x)) s.W_t = 0.0;
    c.pr.Section_Values(s);

    const bool distribute = Nonzero(s.N) || Nonzero(s.M_y) || Nonzero(s.M_z);
    bool balanced = true;
    if (distribute) balanced = Distribute(c);
    if (distribute) c.pr.Distribution(s, balanced);
    if (!balanced) return Fail(c, -1.0);

    const bool V_y_fails = Nonzero(s.V_y) && s.A_y < 0.001;
    const bool V_z_fails = Nonzero(s.V_z) && s.A_z < 0.001;
    if (V_y_fails || V_z_fails) {
        c.pr.Shear_Failure(V_y_fails, V_z_fails);
        return Fail(c, -1.0);
    }
    if (!Nonzero(s.V_y)) s.A_y = 0.0;
    if (!Nonzero(s.V_z)) s.A_z = 0.0;

    s.M_w_y = s.M_y, s.M_w_z = s.M_z;
    if (std::fabs(s.dz) > 0.001) s.M_w_y = s.M_y - s.N * s.dz * 0.001;
    if (std::fabs(s.dy) > 0.001) s.M_w_z = s.M_z - s.N * s.dy * 0.001;

    s.A_eff = Nonzero(s.N) ? s.sum_A : 0.0;
    s.I_y_eff = Nonzero(s.M_w_y) ? s.I_y : 0.0;
    s.I_z_eff = Nonzero(s.M_w_z) ? s.I_z : 0.0;
    auto ratio = [](double x, double d) { return d > 0.001 ? x / d : 0.0; };
    s.sigma_N = ratio(s.N * 1000, s.A_eff);
    s.tau_Vz = ratio(s.V_z * 1000, s.A_z);
    s.tau_Vy = ratio(s.V_y * 1000, s.A_y);
    s.tau_T = ratio(s.M_x * 1e6, s.W_t);
    s.k_y = ratio(s.M_w_y * 1e6, s.I_y_eff);
    s.k_z = ratio(s.M_w_z * 1e6, s.I_z_eff);
    if (std::fabs(s.tau_T) < 0.001) s.tau_T = 0.0, s.W_t = 0.0;
    if (g->contact_share > 0.75) g->contact_share = 0.75;

    c.pr.End_Points(s);
    Point_Stresses(c);
    c.pr.Stress_Table(s);
    Add_Torsion(c);

    Weld_Extremes all;
    for (int i = 0; i < s.n_order; ++i) Extremes(s.lines[s.order[i]], c.points[s.order[i]], all);
    Keep_Extremes(all);
    c.pr.Extreme_Stresses(s, all);

    if (g->check_mode < 0) {
        for (int i = 0; i < s.n_order; ++i) {
            const int slot = s.order[i];
            Weld_Extremes e;
            Extremes(s.lines[slot], c.points[slot], e);
            Keep_Extremes(e);
            g->line_sigma_max[slot] = e.sigma_max;
            g->line_sigma_min[slot] = e.sigma_min;
            g->line_tau_y_max[slot] = e.tau_y_max;
            g->line_tau_z_max[slot] = e.tau_z_max;
        }
        c.pr.Finish(s);
        g->butt_weld_marker = c.marker_saved;
        return 0;
    }
    int result = 0;
    if (g->check_mode >= 1) {
        result = Check_Points(c);
        c.pr.Result(s);
    }
    c.pr.Finish(s);
    g->butt_weld_marker = c.marker_saved;
    return result;
}
