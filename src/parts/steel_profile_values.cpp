#include "parts/steel_profile_values.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <vector>

#include "foundation/constants.h"
#include "parts/profile_model.h"
#include "platform/cp850.h"
#include "platform/wrx_messages.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"
#include "sections/thinwalled/dwqb_model.h"

namespace {

// A rolled fillet of radius c: area (1 - pi/4) c², concentrated 0.22337 c
// from each of the two faces it joins; a fillet corner shortens the
// perimeter by (2 - pi/2) c.
constexpr double kFillet = 0.21460183660255172;
constexpr double kFillet2 = 0.42920367320510344;
constexpr double kFillet4 = 0.8584073464102069;
constexpr double kCorner = 0.42920367320510344;
constexpr double kCorner2 = 0.8584073464102069;
constexpr double kCorner4 = 1.7168146928204138;
constexpr double kFillet_Lever = 0.22337;

// Sums of rectangles and concentrated areas (negative to remove).
struct Section_Sum {
    double A = 0, S_z = 0, S_y = 0, I_zz = 0, I_yy = 0, I_yz = 0;

    void Rect(double y0, double y1, double z0, double z1) {
        const double w = y1 - y0, h = z1 - z0, a = w * h;
        const double y = (y0 + y1) / 2.0, z = (z0 + z1) / 2.0;
        A += a;
        S_y += a * y;
        S_z += a * z;
        I_zz += a * h * h / 12.0 + a * z * z;  // about the horizontal axis (I_y)
        I_yy += a * w * w / 12.0 + a * y * y;  // about the vertical axis (I_z)
        I_yz += a * y * z;
    }
    void Point(double y, double z, double a) {
        A += a;
        S_y += a * y;
        S_z += a * z;
        I_zz += a * z * z;
        I_yy += a * y * y;
        I_yz += a * y * z;
    }
    void Fillet(double y, double z, double c, double sign) { Point(y, z, sign * kFillet * c * c); }
    double z_s() const { return A > 0 ? S_z / A : 0.0; }
    double y_s() const { return A > 0 ? S_y / A : 0.0; }
    double I_y() const { return I_zz - A * z_s() * z_s(); }
    double I_z() const { return I_yy - A * y_s() * y_s(); }
    double I_yz_c() const { return I_yz - A * y_s() * z_s(); }
};

struct Legs {
    double c_o, c_u, c_2;  // fillets of a rolled profile; 0 when welded
};

Legs Rolled_Legs(const Steel_Profile* p) {
    Legs l{0, 0, 0};
    Get_Profile_Corner_Legs(p, &l.c_o, &l.c_u, &l.c_2);
    if (!p->rolled) l = Legs{0, 0, 0};
    return l;
}

// The section as plates and fillets: y to the right (the web's outer face at
// y = 0 for angles and channels), z downward from the top edge.
Section_Sum Closed_Form_Sum(const Steel_Profile* p) {
    Section_Sum s;
    const Legs l = Rolled_Legs(p);
    const double h = p->d1, k = kFillet_Lever;
    const double r = p->rolled ? p->r : 0.0, r2 = p->rolled ? p->r2 : 0.0;
    switch (Profile_Family_Of(p->type)) {
        case kFamily_Flat_Bar:
            s.Rect(-p->d2 / 2, p->d2 / 2, 0, h);
            break;
        case kFamily_Angle: {
            const double l1 = h, t1 = p->d2, l2 = p->d3, t2 = p->d4;
            s.Rect(-t1, 0, 0, l1 - t2);
            s.Rect(-l2, 0, l1 - t2, l1);
            s.Fillet(-t1 - k * r, l1 - t2 - k * r, r, 1);
            s.Fillet(-t1 + k * r2, k * r2, r2, -1);
            s.Fillet(-l2 + k * r2, l1 - t2 + k * r2, r2, -1);
            break;
        }
        case kFamily_I: {
            const double t_w = p->d2, b_o = p->d3, t_o = p->d4, b_u = p->d5, t_u = p->d6;
            s.Rect(-b_o / 2, b_o / 2, 0, t_o);
            s.Rect(-t_w / 2, t_w / 2, t_o, h - t_u);
            s.Rect(-b_u / 2, b_u / 2, h - t_u, h);
            for (double side : {1.0, -1.0}) {
                s.Fillet(side * (t_w / 2 + k * l.c_o), t_o + k * l.c_o, l.c_o, 1);
                s.Fillet(side * (t_w / 2 + k * l.c_u), h - t_u - k * l.c_u, l.c_u, 1);
            }
            break;
        }
        case kFamily_Channel: {
            const double t_w = p->d2, fl = p->d3, t_f = p->d4;
            s.Rect(-fl, 0, 0, t_f);
            s.Rect(-t_w, 0, t_f, h - t_f);
            s.Rect(-fl, 0, h - t_f, h);
            s.Fillet(-t_w - k * r, t_f + k * r, r, 1);
            s.Fillet(-t_w - k * r, h - t_f - k * r, r, 1);
            s.Fillet(-fl + k * r2, t_f - k * r2, r2, -1);
            s.Fillet(-fl + k * r2, h - t_f + k * r2, r2, -1);
            break;
        }
        case kFamily_Rectangular_Hollow: {
            const double t_w = p->d2, b = p->d3, t_f = p->d4;
            s.Rect(-b / 2, b / 2, 0, t_f);
            s.Rect(-b / 2, b / 2, h - t_f, h);
            s.Rect(-b / 2, -b / 2 + t_w, t_f, h - t_f);
            s.Rect(b / 2 - t_w, b / 2, t_f, h - t_f);
            for (double side : {1.0, -1.0}) {
                s.Fillet(side * (b / 2 - t_w - k * r2), t_f + k * r2, r2, 1);
                s.Fillet(side * (b / 2 - t_w - k * r2), h - t_f - k * r2, r2, 1);
                s.Fillet(side * (b / 2 - k * r), k * r, r, -1);
                s.Fillet(side * (b / 2 - k * r), h - k * r, r, -1);
            }
            break;
        }
        case kFamily_Tee: {
            const double t_w = p->d2, b_f = p->d3, t_f = p->d4;
            s.Rect(-b_f / 2, b_f / 2, 0, t_f);
            s.Rect(-t_w / 2, t_w / 2, t_f, h);
            for (double side : {1.0, -1.0}) {
                s.Fillet(side * (t_w / 2 + k * r), t_f + k * r, r, 1);
                s.Fillet(side * (b_f / 2 - k * r2), t_f - k * r2, r2, -1);
            }
            break;
        }
        case kFamily_Z: {
            const double t_w = p->d2, b = p->d3, t_f = p->d4;
            s.Rect(-t_w / 2, t_w / 2, t_f, h - t_f);
            s.Rect(-t_w / 2, b / 2, 0, t_f);
            s.Rect(-b / 2, t_w / 2, h - t_f, h);
            s.Fillet(t_w / 2 + k * r, t_f + k * r, r, 1);
            s.Fillet(-t_w / 2 - k * r, h - t_f - k * r, r, 1);
            s.Fillet(b / 2 - k * r2, t_f - k * r2, r2, -1);
            s.Fillet(-b / 2 + k * r2, h - t_f + k * r2, r2, -1);
            break;
        }
        case kFamily_Box: {
            const double t_w = p->d2, b_o = p->d3 + 2 * p->d7, t_o = p->d4;
            const double b_u = p->d5 + 2 * p->d8, t_u = p->d6;
            const double y_web = ((p->d3 + p->d5) / 2 - t_w) / 2;  // mean web axis
            s.Rect(-b_o / 2, b_o / 2, 0, t_o);
            s.Rect(-b_u / 2, b_u / 2, h - t_u, h);
            s.Rect(y_web - t_w / 2, y_web + t_w / 2, t_o, h - t_u);
            s.Rect(-y_web - t_w / 2, -y_web + t_w / 2, t_o, h - t_u);
            break;
        }
        default:
            break;
    }
    return s;
}

struct Trapezoid_Sum {
    double A, I_y, z_s, I_z;
};

// Type 17: outer trapezoid minus the inner one below the top plate.
Trapezoid_Sum Trapezoid_Section(const Steel_Profile* p) {
    const double h = p->d1, t_w = p->d2, b_f = p->d3, t_f = p->d4, b = p->d5;
    const double theta = Get_Profile_Taper_Angle(p);
    const double leg = t_w / std::cos(theta);
    double A1, I1, z1, Iz1, A2, I2, z2, Iz2;
    Trapezoid_Values(h, b_f, b, &A1, &I1, &z1, &Iz1);
    Trapezoid_Values(h - t_f, b_f + 2 * (t_f * std::tan(theta) - leg), b - 2 * leg, &A2, &I2, &z2,
                     &Iz2);
    z2 += t_f;
    const double A = A1 - A2;
    const double z = A > 0 ? (A1 * z1 - A2 * z2) / A : 0.0;
    const double I = I1 + A1 * (z1 - z) * (z1 - z) - I2 - A2 * (z2 - z) * (z2 - z);
    return Trapezoid_Sum{A, I, z, Iz1 - Iz2};
}

// ---- Section values, once per distinct profile ------------------------------
//
// A joint asks for the values of the same unchanged member on every side of
// every load combination, and the thin-walled solve with plastic moduli is
// by far the most expensive step of a profile.  Its results and the closed
// form sums after it depend only on the profile's description, the
// plastic-moduli switch and the solver's outline option, so they are kept
// for the run of one position: keyed on the profile's bytes with its section
// values cleared (they are the outputs, not the inputs), on the switch and
// on the option.  Joint_Position_Start clears the cache where a position
// starts (before the data check of its input, which then shares the solves
// with the computation), so no values pass from one position to the next.
// Where the dimensions came from (a catalogue row or typed in) is no input
// of the solve or the sums, only whether they exist (an imported section
// never gets here): a catalogue beam and its model of the other moment
// sign, whose dimensions are the same but no longer the catalogue's, share
// one solve.

// Every section value the solve and the closed-form sums leave.
struct Section_Values {
    double A_vy, A_vz, A, U, y_s, z_s, y_M, z_M, I_y, I_z, I_yz, I_T, I_w, alpha, W_pl_y, W_pl_z;
    int symmetric;
};

struct Solve_Entry {
    Steel_Profile key;
    int plastic;
    int outline;  // the solver's outline option (true plate outlines)
    Section_Values values;
};

// A position has a few dozen distinct sections; the bound only keeps an
// unusual run (an interactive session without a computation) from growing.
constexpr std::size_t kSolve_Cache_Bound = 4096;

std::vector<Solve_Entry>& Solve_Cache() {
    static std::vector<Solve_Entry> cache;
    return cache;
}

Steel_Profile Solve_Key(const Steel_Profile* p) {
    Steel_Profile k;
    std::memcpy(&k, p, sizeof k);
    k.source = kProfile_Parametrised;
    k.A_vy = k.A_vz = k.A = k.U = 0.0;
    k.y_s = k.z_s = k.y_M = k.z_M = 0.0;
    k.I_y = k.I_z = k.I_yz = k.I_T = k.I_w = k.alpha = 0.0;
    k.W_pl_y = k.W_pl_z = 0.0;
    k.symmetric = 0;
    return k;
}

Section_Values Values_Of(const Steel_Profile* p) {
    return Section_Values{p->A_vy, p->A_vz,  p->A,      p->U,      p->y_s,      p->z_s,
                          p->y_M,  p->z_M,   p->I_y,    p->I_z,    p->I_yz,     p->I_T,
                          p->I_w,  p->alpha, p->W_pl_y, p->W_pl_z, p->symmetric};
}

void Set_Values(Steel_Profile* p, const Section_Values& v) {
    p->A_vy = v.A_vy;
    p->A_vz = v.A_vz;
    p->A = v.A;
    p->U = v.U;
    p->y_s = v.y_s;
    p->z_s = v.z_s;
    p->y_M = v.y_M;
    p->z_M = v.z_M;
    p->I_y = v.I_y;
    p->I_z = v.I_z;
    p->I_yz = v.I_yz;
    p->I_T = v.I_T;
    p->I_w = v.I_w;
    p->alpha = v.alpha;
    p->W_pl_y = v.W_pl_y;
    p->W_pl_z = v.W_pl_z;
    p->symmetric = v.symmetric;
}

// Whether values solved with the plastic flag `solved` hold those the flag
// asks for now: the same flag, or both moduli where W_pl,y alone is asked
// for (its limit state is solved first and alike; Set_Values_Asked leaves
// W_pl,z as the request alone leaves it).
bool Holds_Asked(int solved) {
    return solved == Plastic_Moduli_Flag ||
           (Plastic_Moduli_Flag == kPlastic_Modulus_Major && solved == kPlastic_Moduli_Both);
}

void Set_Values_Asked(Steel_Profile* p, const Section_Values& v) {
    Set_Values(p, v);
    if (Plastic_Moduli_Flag == kPlastic_Modulus_Major) p->W_pl_z = 0.0;
}

// The entry of a profile solved before (the bytes of its key compared
// whole; the few dozen entries of a position mostly differ in the first
// bytes), or nullptr.
const Solve_Entry* Find_Solved(const Steel_Profile& key) {
    const int outline = static_cast<int>(DWQB_Outline_Option);
    for (const Solve_Entry& e : Solve_Cache())
        if (Holds_Asked(e.plastic) && e.outline == outline &&
            std::memcmp(&e.key, &key, sizeof key) == 0)
            return &e;
    return nullptr;
}

void Keep_Solved(const Steel_Profile& key, const Steel_Profile* p) {
    std::vector<Solve_Entry>& cache = Solve_Cache();
    if (cache.size() >= kSolve_Cache_Bound) cache.clear();
    cache.push_back(
        Solve_Entry{key, Plastic_Moduli_Flag, static_cast<int>(DWQB_Outline_Option), Values_Of(p)});
}

}  // namespace

void Clear_Profile_Values_Cache() {
    std::vector<Solve_Entry>().swap(Solve_Cache());
    Forget_Held_Solve();
}

std::size_t Profile_Values_Cached() {
    return Solve_Cache().size();
}

namespace {

void Report(FILE* file, int messages, const char* prefix, const char* text) {
    Print_Fault_Line(file, "%s%s%s %s\n", prefix, text);
    if (messages) PrintMessage("%s%s", prefix, text);
}

bool Missing(double x) {
    return x < 0.001;
}

// Dimension check and completion; 1 on a fault.
int Complete_Dimensions(Steel_Profile* p) {
    auto no_welds = [p] {
        p->a_o = p->a_u = 0.0;
        p->full_penetration_upper = p->full_penetration_lower = 0;
    };
    double& h = p->d1;
    switch (Profile_Family_Of(p->type)) {
        case kFamily_Flat_Bar:
            p->rolled = 1;
            p->r = p->r2 = 0.0;
            no_welds();
            p->d3 = p->d4 = p->d5 = p->d6 = 0.0;
            return Missing(p->d2) || Missing(h);
        case kFamily_Round_Bar:
            p->rolled = 1;
            p->r = p->r2 = 0.0;
            no_welds();
            p->d2 = p->d3 = p->d4 = p->d5 = p->d6 = 0.0;
            return Missing(h);
        case kFamily_Angle:
            p->d5 = p->d6 = 0.0;
            p->full_penetration_upper = p->full_penetration_lower = 0;
            return Missing(p->d4) || p->d3 < p->d2 || Missing(p->d2) || h < p->d4;
        case kFamily_I:
            p->d3 = std::max(p->d3, p->d2);
            p->d5 = std::max(p->d5, p->d2);
            if (Missing(p->d4)) p->d4 = p->d6;
            if (Missing(p->d6)) p->d6 = p->d4;
            p->r2 = 0.0;
            return Missing(p->d4) || Missing(p->d3) || Missing(p->d5) || Missing(p->d2) ||
                   h < p->d4 + p->d6;
        case kFamily_Channel:
        case kFamily_Z:
            p->d5 = p->d6 = 0.0;
            p->full_penetration_upper = p->full_penetration_lower = 0;
            return Missing(p->d4) || p->d3 < p->d2 || Missing(p->d2) || h < 2 * p->d4;
        case kFamily_Rectangular_Hollow:
            p->d5 = p->d3;
            p->d6 = p->d4;
            p->full_penetration_upper = p->full_penetration_lower = 0;
            p->a_u = p->a_o;
            return Missing(p->d2) || Missing(p->d3) || Missing(p->d4) || Missing(h);
        case kFamily_Tube:
            p->rolled = 1;
            p->r2 = 0.0;
            no_welds();
            p->d3 = p->d4 = p->d5 = p->d6 = 0.0;
            return Missing(p->d2) || h < 2 * p->d2;
        case kFamily_Tee:
            p->d3 = std::max(p->d3, p->d2);
            if (p->r2 < 0.001) p->r2 = 0.0;
            p->full_penetration_lower = 0;
            p->d5 = p->d6 = 0.0;
            return Missing(p->d4) || Missing(p->d2) || Missing(p->d3) || h < p->d4;
        case kFamily_Box: {
            p->d3 = std::max(p->d3, 2 * p->d2);
            p->d5 = std::max(p->d5, 2 * p->d2);
            if (Missing(p->d4)) p->d4 = p->d6;
            if (Missing(p->d6)) p->d6 = p->d4;
            const int fault = Missing(p->d4) || Missing(p->d3) || Missing(p->d6) ||
                              Missing(p->d5) || Missing(p->d2) || h < p->d4 + p->d6 ||
                              p->d7 > p->d3 / 2 || p->d8 > p->d5 / 2 ||
                              h < 3 * std::fabs(p->d3 - p->d5);
            p->rolled = 0;
            p->r = p->r2 = 0.0;
            no_welds();
            return fault;
        }
        case kFamily_Trapezoid: {
            p->d5 = std::min(p->d5, h + p->d3);
            // The top plate must reach the legs: b_f >= 2 (t_w/cos - t_f tan).
            for (int pass = 0; pass < 100; ++pass) {
                const double theta = Get_Profile_Taper_Angle(p);
                const double b_min = 2 * (p->d2 / std::cos(theta) - p->d4 * std::tan(theta));
                if (!(p->d3 < b_min - 0.001)) break;
                p->d3 = b_min;
                if (p->d5 < p->d3) p->d5 = p->d3;
            }
            const int fault =
                Missing(p->d4) || Missing(p->d3) || Missing(p->d5) || Missing(p->d2) || h < p->d4;
            p->rolled = 0;
            p->r = p->r2 = 0.0;
            no_welds();
            return fault;
        }
        default:
            return 0;
    }
}

// Every shape of plates joined at its corners: none but the bars and tubes.
bool Has_Web_Welds(int type) {
    switch (Profile_Family_Of(type)) {
        case kFamily_None:
        case kFamily_Flat_Bar:
        case kFamily_Round_Bar:
        case kFamily_Tube:
            return false;
        default:
            return true;
    }
}

// The throat a of one web weld (subscript sub): a full penetration weld
// takes t_w/2, a fillet weld below 3 mm is raised to 3 mm with its note
// (ending in end).
void Raise_Throat(double* a, int full_penetration, double t_w, const char* sub, const char* end,
                  FILE* file, const char* prefix) {
    if (full_penetration) {
        *a = t_w / 2;
    } else if (*a > 0.01 && *a < 3.0) {
        *a = 3.0;
        if (file)
            OLI_Printf(file,
                       "%s%swirksame Nahtdicke a╬\\%s╬r < %.1lf mm, wird auf a╬\\%s╬r = %.1lf mm "
                       "gesetzt%s\n"_cp,
                       OLI_Line_Prefix, prefix, sub, 3.0, sub, 3.0, end);
    }
}

void Raise_Throats(Steel_Profile* p, FILE* file, const char* prefix) {
    if (!p->rolled && Has_Web_Welds(p->type)) {
        Raise_Throat(&p->a_o, p->full_penetration_upper, p->d2, "o", ".", file, prefix);
        Raise_Throat(&p->a_u, p->full_penetration_lower, p->d2, "u", "", file, prefix);
    }
    if (!Profile_Has_Two_Flanges(p->type)) p->a_u = p->a_o;
}

// The name without any blank.
void Name_Without_Blanks(const char* name, char out[kProfile_Name_Size]) {
    int k = 0;
    for (int i = 0; i < kProfile_Name_Size - 1 && name[i]; ++i)
        if (name[i] != ' ') out[k++] = name[i];
    out[k] = '\0';
}

void Set_Hot_Finished(Steel_Profile* p) {
    if (p->type != kType_Rectangular_Hollow && p->type != kType_Tube) {
        p->hot_finished = 0;
    } else if (p->source == kProfile_Catalogue) {
        char name[kProfile_Name_Size];
        Name_Without_Blanks(p->name, name);
        const size_t n = std::strlen(name);
        p->hot_finished = n >= 2 && name[n - 2] == 'k' ? 0 : 1;
    }
}

double Web_Depth(const Steel_Profile* p) {
    double c_o, c_u, c_2;
    Get_Profile_Corner_Legs(p, &c_o, &c_u, &c_2);
    const double h = p->d1;
    switch (Profile_Family_Of(p->type)) {
        case kFamily_Flat_Bar:
            return h;
        case kFamily_Angle:
            return h - p->d4 - (c_o + c_2);
        case kFamily_I:
        case kFamily_Box:
            return h - (p->d4 + p->d6 + c_o + c_u);
        case kFamily_Channel:
        case kFamily_Z:
            return h - 2 * c_o - 2 * p->d4;
        case kFamily_Rectangular_Hollow:
            return h - 2 * c_2 - 2 * p->d4;
        case kFamily_Tube:
            return h - 2 * p->d2;
        case kFamily_Tee:
            return h - c_o - p->d4;
        case kFamily_Trapezoid:
            return (h - p->d4) / std::cos(Get_Profile_Taper_Angle(p));
        default:
            return 0.0;
    }
}

double Perimeter(const Steel_Profile* p) {
    const Legs l = Rolled_Legs(p);
    const double h = p->d1, t = p->d2;
    switch (Profile_Family_Of(p->type)) {
        case kFamily_Flat_Bar:
            return 2 * (h + t);
        case kFamily_Round_Bar:
        case kFamily_Tube:
            return kPi * h;
        // The outline of the angle, the channel and the tee: every face once.
        case kFamily_Angle:
            return 2 * (h + p->d3) - (kCorner * l.c_o + kCorner2 * l.c_2);
        case kFamily_I:
            return 2 * (h + p->d3 + p->d5 - t) - (kCorner2 * (l.c_o + l.c_u) + kCorner4 * l.c_2);
        case kFamily_Channel:
            return 2 * h + 4 * p->d3 - 2 * t - kCorner2 * (l.c_2 + l.c_o);
        case kFamily_Rectangular_Hollow:
            return 2 * (h + p->d3) - kCorner4 * l.c_o;
        case kFamily_Tee:
            return 2 * (h + p->d3) - kCorner2 * (l.c_2 + l.c_o);
        case kFamily_Z:
            return 2 * (h + p->d3) - kCorner2 * (l.c_2 + l.c_o);
        case kFamily_Box:
            return 2 * h + 2 * p->d7 + 2 * p->d8 + p->d3 + p->d5;
        case kFamily_Trapezoid:
            return p->d3 + p->d5 + 2 * h / std::cos(Get_Profile_Taper_Angle(p));
        default:
            return 0.0;
    }
}

double Shear_Area_Vy(const Steel_Profile* p, double A, double A_vz) {
    const Legs l = Rolled_Legs(p);
    switch (Profile_Family_Of(p->type)) {
        case kFamily_I:
            return p->d3 * p->d4 + p->d5 * p->d6;
        case kFamily_Flat_Bar:
        case kFamily_Round_Bar:
            return A;
        case kFamily_Tube:
            return 2 * A / kPi;
        case kFamily_Z:
            return (p->d3 + p->d2) * p->d4 - kFillet2 * l.c_2 * l.c_2;
        default:
            return A - A_vz;
    }
}

}  // namespace

void Trapezoid_Values(double h, double b1, double b2, double* A, double* I, double* z,
                      double* I_z) {
    const double sum = b1 + b2;
    const double a = h * sum / 2;
    if (A) *A = a;
    if (z) *z = sum > 0 ? h * (b1 + 2 * b2) / (3 * sum) : 0.0;
    if (I) *I = sum > 0 ? h * h * h * (b1 * b1 + 4 * b1 * b2 + b2 * b2) / (36 * sum) : 0.0;
    if (I_z) *I_z = h * sum * (b1 * b1 + b2 * b2) / 48;
}

double Profile_Area(const Steel_Profile* p) {
    if (!p) return 0.0;
    if (p->type == kType_Round_Bar) return kPi * p->d1 * p->d1 / 4;
    if (p->type == kType_Tube) return kPi * p->d2 * (p->d1 - p->d2);
    if (p->type == kType_Trapezoid) return Trapezoid_Section(p).A;
    return Closed_Form_Sum(p).A;
}

double Profile_Second_Moment_Y(const Steel_Profile* p) {
    if (!p) return 0.0;
    const double d = p->d1;
    if (p->type == kType_Round_Bar) return kPi * d * d * d * d / 64;
    if (p->type == kType_Tube) {
        const double di = d - 2 * p->d2;
        return kPi * (d * d * d * d - di * di * di * di) / 64;
    }
    if (p->type == kType_Trapezoid) return Trapezoid_Section(p).I_y;
    return Closed_Form_Sum(p).I_y();
}

double Profile_Shear_Area_Vz(const Steel_Profile* p) {
    if (!p) return 0.0;
    const double A = Profile_Area(p);
    const Legs l = Rolled_Legs(p);
    const double h = p->d1, t_w = p->d2, t_f = p->d4;
    const int type = p->type;
    if (type == kType_Flat_Bar || type == kType_Round_Bar) return A;
    if (type == kType_Tube) return 2 * A / kPi;
    if (type == kType_Trapezoid) return 2 * t_w * (h - t_f);
    if (p->rolled) {
        switch (Profile_Family_Of(type)) {
            case kFamily_Angle:
            case kFamily_Rectangular_Hollow:
                return A * p->d1 / (p->d1 + p->d3);
            case kFamily_I:
                return std::max(A - p->d3 * p->d4 - p->d5 * p->d6 + t_w / 2 * (p->d4 + p->d6) +
                                    l.c_o * p->d4 + l.c_u * p->d6,
                                (h - p->d4 - p->d6) * t_w);
            case kFamily_Channel:
                return A - 2 * p->d3 * t_f + (t_w + p->r) * t_f;
            case kFamily_Tee:
                return A - p->d3 * t_f + (2 * p->r + t_w) * t_f / 2;
            case kFamily_Z:
                return (h - 2 * t_f) * t_w + kFillet2 * l.c_o * l.c_o + (t_w / 2 + l.c_o) * t_f;
            default:
                return 0.0;
        }
    }
    const double h_w = h - p->d4 - p->d6;
    switch (Profile_Family_Of(type)) {
        case kFamily_Angle:
        case kFamily_I:
        case kFamily_Z:
            return h_w * t_w;
        case kFamily_Channel:
        case kFamily_Rectangular_Hollow:
        case kFamily_Box:
            return 2 * t_w * h_w;
        case kFamily_Tee:
            return t_w * (h - p->d4 / 2);
        default:
            return 0.0;
    }
}

double Profile_Flange_Outstand(const Steel_Profile* p, int upper) {
    if (!p) return 0.0;
    double c_o, c_u, c_2;
    Get_Profile_Corner_Legs(p, &c_o, &c_u, &c_2);
    const double t_w = p->d2;
    switch (Profile_Family_Of(p->type)) {
        case kFamily_Angle:
        case kFamily_Channel:
            return p->d3 - t_w - (c_o + c_2);
        case kFamily_I:
            return upper ? (p->d3 - t_w) / 2 - (c_o + c_2) : (p->d5 - t_w) / 2 - (c_u + c_2);
        case kFamily_Rectangular_Hollow:
            return p->d3 - 2 * t_w - 2 * c_2;
        case kFamily_Tee:
        case kFamily_Z:
            return (p->d3 - t_w) / 2 - (c_o + c_2);
        case kFamily_Box:
            return upper ? p->d3 - 2 * t_w - 2 * c_o : p->d5 - 2 * t_w - 2 * c_u;
        case kFamily_Trapezoid: {
            const double theta = Get_Profile_Taper_Angle(p);
            return p->d3 + 2 * (p->d4 * std::tan(theta) - t_w / std::cos(theta));
        }
        default:
            return 0.0;
    }
}

namespace {

// The closed-form section values after the thin-walled solve: areas,
// perimeter, centroid and second moments of the gross section.
void Closed_Form_Values(Steel_Profile* p) {
    p->A = Profile_Area(p);
    p->A_vz = Profile_Shear_Area_Vz(p);
    p->A_vy = Shear_Area_Vy(p, p->A, p->A_vz);
    p->U = Perimeter(p);
    const int type = p->type;
    const double h = p->d1;
    if (type == kType_Round_Bar || type == kType_Tube) {
        p->z_s = h / 2;
        p->y_s = -h / 2;
        p->I_y = p->I_z = Profile_Second_Moment_Y(p);
        p->I_yz = 0.0;
    } else if (type == kType_Trapezoid) {
        const Trapezoid_Sum t = Trapezoid_Section(p);
        p->z_s = t.z_s;
        p->y_s = -p->d5 / 2;
        p->I_y = t.I_y;
        p->I_z = t.I_z;
        p->I_yz = 0.0;
    } else {
        const Section_Sum s = Closed_Form_Sum(p);
        if (type == kType_Z)
            p->z_s = h / 2;
        else if (type != kType_Flat_Bar)
            p->z_s = s.z_s();
        if (type == kType_Angle || Profile_Family_Of(type) == kFamily_Channel)
            p->y_s = s.y_s();
        else if (type == kType_Z)
            p->y_s = -p->d3 / 2;
        else if (type == kType_Box)
            p->y_s = -std::max(p->d3 + 2 * p->d7, p->d5 + 2 * p->d8) / 2;
        p->I_y = s.I_y();
        p->I_z = s.I_z();
        p->I_yz = type == kType_Angle || type == kType_Z ? s.I_yz_c() : 0.0;
    }

    p->symmetric = std::fabs(p->d4 - p->d6) < 0.01 && std::fabs(p->d3 - p->d5) < 0.01 &&
                   std::fabs(p->a_o - p->a_u) < 0.01;
    p->I_w = 0.0;
}

}  // namespace

int Complete_Profile_Dimensions(Steel_Profile* p, FILE* file, int messages, const char* prefix) {
    if (!p || p->source == kProfile_Imported || p->type <= kType_Default ||
        p->type >= kProfile_Types)
        return 0;
    if (!prefix) prefix = "";
    if (Complete_Dimensions(p)) {
        Report(file, messages, prefix, "Fehler bei der Querschnittsbeschreibung");
        return 1;
    }
    Raise_Throats(p, file, prefix);
    Set_Hot_Finished(p);
    p->d_w = Web_Depth(p);
    p->c_fo = Profile_Flange_Outstand(p, 1);
    p->c_fu = Profile_Flange_Outstand(p, 0);
    return 0;
}

int Compute_Profile_Values(Steel_Profile* p, FILE* file, int messages, const char* prefix) {
    if (!p || p->source == kProfile_Imported || p->type <= kType_Default ||
        p->type >= kProfile_Types)
        return 0;
    if (!prefix) prefix = "";
    if (p->source == kProfile_Catalogue) {
        p->name[kProfile_Name_Size - 1] = '\0';
        Normalise_HE_Name(p->name);
        char name[kProfile_Name_Size];
        Name_Without_Blanks(p->name, name);
        if (std::strlen(name) < 3) {
            Report(file, messages, prefix, "Fehler bei der Profilauswahl");
            return 1;
        }
    }
    if (Complete_Profile_Dimensions(p, file, messages, prefix)) return 1;

    // The solve and the closed-form sums of a profile computed before are
    // its values then; a hit leaves the solver's global model as it was:
    // nothing reads it after Compute_Profile_Values.
    const Steel_Profile key = Solve_Key(p);
    if (const Solve_Entry* e = Find_Solved(key)) {
        Set_Values_Asked(p, e->values);
    } else {
        Compute_Section_Values_Thin_Walled(p, nullptr, nullptr, 0, 0, nullptr);
        Closed_Form_Values(p);
        Keep_Solved(key, p);
    }
    return Material_Check(&p->material, Get_Profile_Max_Thickness(p), file, messages, prefix);
}

int Compute_Derived_Profile_Values(Steel_Profile* p, FILE* file, int messages, const char* prefix) {
    Begin_Side_Solves();
    const int rc = Compute_Profile_Values(p, file, messages, prefix);
    End_Side_Solves();
    return rc;
}
