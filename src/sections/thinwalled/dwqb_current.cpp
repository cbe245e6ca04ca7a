// Current section: stresses at the stress points and their extremes, the
// mapping of internal forces onto the section frame, plate-part stresses.
#include "sections/thinwalled/dwqb_current.h"

#include <cmath>
#include <cstring>

#include "sections/thinwalled/dwqb_model.h"

// Turns one set of internal forces into normal, shear and equivalent stresses at the stress points
// of a single global section. Forces are first mapped by the orientation case, then multiplied by
// the per-unit coefficients in the point table, and the resulting arrays are searched for
// extremes. The plate-part query reads the stress arrays left by the latest calculation, so that
// calculation must come first. Two further functions shift forces between a reference point and
// the section frame; they work on their arguments alone and don't touch the global section.
Current_Section Current_Section_Global;

namespace {

// X' = X cos + Y sin, Y' = Y cos - X sin.
void Turn(double& x, double& y, double c, double s) {
    // Both results need the old x, so the new one waits in x1 until y has been computed.
    const double x1 = x * c + y * s;
    y = y * c - x * s;
    x = x1;
}

// The mapping of the orientation cases; `case_4` says whether case 4 turns
// (the stress calculation of an unsymmetric section does,
// Rotate_Section_Forces never).
void Map_Forces(Section_Force_Vector& f, double c, double s, Orientation_Case orientation_case,
                bool case_4) {
    switch (orientation_case) {
        case 1:
        case 3:
            return;
        case 2:
            Turn(f.V_y, f.V_z, c, s);
            Turn(f.M_y, f.M_z, c, s);
            return;
        case 4:
            if (case_4) {
                Turn(f.V_y, f.V_z, c, s);
                Turn(f.M_y, f.M_z, c, s);
            }
            return;
        case 5:
        case 6:
        case 7:
            // The resultant must be taken before V_y is cleared: V_y = 3 and V_z = 4 give V_z = 5.
            // Signs of shear and torsion are lost here, while N, T_w and B pass through unchanged.
            f.V_z = std::sqrt(f.V_y * f.V_y + f.V_z * f.V_z);
            f.V_y = 0;
            f.T = std::fabs(f.T);
            if (orientation_case == 6) Turn(f.M_y, f.M_z, c, s);
            if (orientation_case == 7) {
                // The resultant moment is never negative, so case 7 depends on the size of the
                // moment but not on its direction.
                f.M_y = std::sqrt(f.M_y * f.M_y + f.M_z * f.M_z);
                f.M_z = 0;
            }
            return;
        default:
            // An unknown case, including 0, drops even N, so a section without a valid case yields
            // zero stresses.
            f = {};
    }
}

// Extremes of one stress array over the first n points: minimum at e[0],
// maximum at e[1], the larger magnitude at e_abs; equal values keep the
// earlier point.
void Extremes(const double* v, int n, double* e, int32_t* i, double* e_abs, int32_t* i_abs) {
    // Both extremes start at the first point, so n must be at least 1; the caller returns early
    // for an empty table.
    e[0] = e[1] = v[0];
    i[0] = i[1] = 0;
    for (int k = 1; k < n; ++k) {
        if (e[0] > v[k]) {
            e[0] = v[k];
            i[0] = k;
        } else if (e[1] < v[k]) {
            e[1] = v[k];
            i[1] = k;
        }
    }
    // The test is strict, so extremes of -5 and 5 report the index of the maximum.
    const bool lower = std::fabs(e[0]) > std::fabs(e[1]);
    *e_abs = lower ? std::fabs(e[0]) : std::fabs(e[1]);
    *i_abs = lower ? i[0] : i[1];
}

}  // namespace

int Clear_Section_Points() {
    Current_Section& cs = Current_Section_Global;
    cs.orientation_case = 0;
    cs.part_count = 0;
    cs.point_count = 0;
    for (Current_Section_Part_Data& p : cs.parts) {
        // The support kind outlives the reset, but part_count = 0 keeps Current_Section_Part from
        // reporting it until parts are counted again.
        const int32_t kind = p.support_kind;
        p = {};
        p.support_kind = kind;
    }
    std::memset(&cs.points, 0, sizeof cs.points);
    std::memset(cs.sigma, 0, sizeof cs.sigma);
    std::memset(cs.tau, 0, sizeof cs.tau);
    std::memset(cs.sigma_v, 0, sizeof cs.sigma_v);
    std::memset(cs.extreme, 0, sizeof cs.extreme);
    std::memset(cs.extreme_index, 0, sizeof cs.extreme_index);
    // Cosine 1 and sine 0 make the turn an identity; alpha and the centroid and shear centre
    // coordinates keep their earlier values.
    cs.cos_alpha = 1.0;
    cs.sin_alpha = 0.0;
    return 0;
}

// Every pointer is read and written, so none may be null. The turn uses the angle passed in, not
// the one stored in the global section, and case 4 leaves the forces as they are.
void Rotate_Section_Forces(double* N, double* V_y, double* V_z, double* T, double* M_y, double* M_z,
                           double* T_w, double* B, double angle,
                           Orientation_Case orientation_case) {
    Section_Force_Vector f = {*N, *V_y, *V_z, *T, *M_y, *M_z, *T_w, *B};
    Map_Forces(f, std::cos(angle), std::sin(angle), orientation_case, false);
    *N = f.N;
    *V_y = f.V_y;
    *V_z = f.V_z;
    *T = f.T;
    *M_y = f.M_y;
    *M_z = f.M_z;
    *T_w = f.T_w;
    *B = f.B;
}

int Calc_Section_Stress_Extremes(double N, double V_y, double V_z, double T, double M_y, double M_z,
                                 double T_w, double B) {
    Current_Section& cs = Current_Section_Global;
    std::memset(cs.extreme_index, 0, sizeof cs.extreme_index);
    const int n =
        cs.point_count < CURRENT_SECTION_MAX_POINTS ? cs.point_count : CURRENT_SECTION_MAX_POINTS;
    // With no points the extremes become zero, but the stress arrays keep their previous contents.
    if (n <= 0) {
        std::memset(cs.extreme, 0, sizeof cs.extreme);
        return 0;
    }
    Section_Force_Vector f = {N, V_y, V_z, T, M_y, M_z, T_w, B};
    bool turn_4 = false;
    // Case 4 turns the forces only if the principal angle exceeds 0.001 rad in size and I_y is
    // non-zero; otherwise they act as given.
    if (cs.orientation_case == 4 && std::fabs(cs.alpha) > 0.001) {
        // Bending about y of an unsymmetric section: the moment and the shear
        // force that keep the neutral axis parallel to y.
        const DWQB_Section_Values& v = DWQB_Global_Section.values;
        if (v.I_y != 0) {
            // The incoming M_z and V_y are discarded. With I_y = 100 and I_yz = 20, k is -0.2, so
            // M_y = 50 gives M_z = -10 and V_z = 10 gives V_y = 2.
            const double k = -v.I_yz / v.I_y;
            f.M_z = k * f.M_y;
            f.V_y = -k * f.V_z;
            turn_4 = true;
        }
    }
    Map_Forces(f, cs.cos_alpha, cs.sin_alpha, cs.orientation_case, turn_4);

    const Section_Point_Table& p = cs.points;
    for (int i = 0; i < n; ++i) {
        cs.sigma[i] = f.N * p.c_N[i] + f.M_y * p.c_My[i] + f.M_z * p.c_Mz[i] + f.B * p.c_B[i];
        cs.tau[i] = f.V_y * p.c_Vy[i] + f.V_z * p.c_Vz[i] + f.T * p.c_T[i] + f.T_w * p.c_Tw[i];
        // For example, sigma = 10 and tau = 5 give sqrt(100 + 75) = 13.2.
        cs.sigma_v[i] = std::sqrt(cs.sigma[i] * cs.sigma[i] + 3 * cs.tau[i] * cs.tau[i]);
    }
    double* e = cs.extreme;
    int32_t* x = cs.extreme_index;
    // Extremes writes minimum and maximum to two adjacent slots, so each MIN enumerator must be
    // directly followed by its MAX.
    Extremes(cs.sigma, n, &e[SECTION_SIGMA_MIN], &x[SECTION_SIGMA_MIN], &e[SECTION_SIGMA_ABS_MAX],
             &x[SECTION_SIGMA_ABS_MAX]);
    Extremes(cs.tau, n, &e[SECTION_TAU_MIN], &x[SECTION_TAU_MIN], &e[SECTION_TAU_ABS_MAX],
             &x[SECTION_TAU_ABS_MAX]);
    Extremes(cs.sigma_v, n, &e[SECTION_SIGMA_V_MIN], &x[SECTION_SIGMA_V_MIN],
             &e[SECTION_SIGMA_V_ABS_MAX], &x[SECTION_SIGMA_V_ABS_MAX]);
    return 0;
}

int Calc_Section_Stress_Extremes_7(double N, double V_y, double V_z, double T, double M_y,
                                   double M_z, double B) {
    return Calc_Section_Stress_Extremes(N, V_y, V_z, T, M_y, M_z, 0, B);
}

int Current_Section_Part(int i, double* c_t, double* sigma_start, double* sigma_end) {
    const Current_Section& cs = Current_Section_Global;
    double r[3] = {0, 0, 0};
    int kind = PART_NONE;
    // The index is checked against both the part count and the array size before the part is read.
    if (i >= 0 && i < cs.part_count && i < CURRENT_SECTION_MAX_PARTS &&
        cs.parts[i].support_kind != PART_NONE) {
        const Current_Section_Part_Data& p = cs.parts[i];
        kind = p.support_kind;
        r[0] = p.c_t > 1.0 ? p.c_t : 1.0;
        // The factor 10 converts kN/cm² to N/mm²; a point index outside the table counts as zero
        // stress.
        auto sigma_at = [&](int point) {
            return point >= 0 && point < CURRENT_SECTION_MAX_POINTS ? 10 * cs.sigma[point] : 0.0;
        };
        const double a = sigma_at(p.point_range[0]), b = sigma_at(p.point_range[1]);
        const double fa = p.end_fraction[0], fb = p.end_fraction[1];
        if (fa != 0 || fb != 0) {
            // Interpolates linearly to the ends of the reduced part. With a = 100, b = -50, fa =
            // 0.1 and fb = 0.2 the results are 85 and -20.
            r[1] = (1 - fa) * a + fa * b;
            r[2] = (1 - fb) * b + fb * a;
        } else {
            r[1] = a;
            r[2] = b;
        }
    }
    if (c_t) *c_t = r[0];
    if (sigma_start) *sigma_start = r[1];
    if (sigma_end) *sigma_end = r[2];
    return kind;
}

// T_w and B are shifted first because they need the shear forces and moments still in the section
// axes and at the reference point. Only then do the moments move to the centroid: N = 10 with z_s
// - z0 = 3 lowers M_y by 30. N and T stay unchanged.
void Section_Forces_To_Principal(const void*, double y0, double z0, double omega0, double alpha,
                                 double y_s, double z_s, double y_M, double z_M, double* N,
                                 double* V_y, double* V_z, double*, double* M_y, double* M_z,
                                 double* T_w, double* B) {
    *T_w = *T_w - *V_z * (y_M - y0) + *V_y * (z_M - z0);
    *B = *B - (y_M - y0) * *M_y - (z_M - z0) * *M_z + omega0 * *N;
    *M_y = *M_y - (z_s - z0) * *N;
    *M_z = *M_z + (y_s - y0) * *N;
    // The turn comes last, since the offsets above are measured along the unturned axes.
    const double c = std::cos(alpha), s = std::sin(alpha);
    Turn(*V_y, *V_z, c, s);
    Turn(*M_y, *M_z, c, s);
}

void Section_Forces_From_Principal(const void*, double y0, double z0, double omega0, double alpha,
                                   double y_s, double z_s, double y_M, double z_M, double* N,
                                   double* V_y, double* V_z, double*, double* M_y, double* M_z,
                                   double* T_w, double* B) {
    // Undoes Section_Forces_To_Principal in reverse: turn back, restore the moments, then T_w and
    // B, whose terms need the restored values.
    const double c = std::cos(-alpha), s = std::sin(-alpha);
    Turn(*V_y, *V_z, c, s);
    Turn(*M_y, *M_z, c, s);
    *M_y = *M_y + (z_s - z0) * *N;
    *M_z = *M_z - (y_s - y0) * *N;
    *T_w = *T_w - *V_y * (z_M - z0) + *V_z * (y_M - y0);
    *B = *B - omega0 * *N + (z_M - z0) * *M_z + (y_M - y0) * *M_y;
}
