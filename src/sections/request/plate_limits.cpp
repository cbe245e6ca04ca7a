// Width-to-thickness limits of plate parts (see plate_limits.h).
#include "sections/request/plate_limits.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "foundation/numeric.h"
#include "sections/thinwalled/dwqb_current.h"

namespace {

// EN 1999-1-1 Table 6.2: beta_1/eps, beta_2/eps, beta_3/eps by buckling
// class (A, B) and welding (without, with), for internal and outstand parts.
constexpr double Alu_Beta_Internal[2][2][3] = {
    {{11.0, 16.0, 22.0}, {9.0, 13.0, 18.0}},   // class A
    {{13.0, 16.5, 18.0}, {10.0, 13.5, 15.0}},  // class B
};
constexpr double Alu_Beta_Outstand[2][2][3] = {
    {{3.0, 4.5, 6.0}, {2.5, 4.0, 5.0}},  // class A
    {{3.5, 4.5, 5.0}, {3.0, 3.5, 4.0}},  // class B
};

const double* Alu_Beta(int32_t kind, int32_t flags) {
    const int cls = (flags & PLATE_FLAG_ALU_CLASS_B) ? 1 : 0;
    const int welded = (flags & PLATE_FLAG_WELDED) ? 1 : 0;
    return (kind == 0 || kind == 1) ? Alu_Beta_Outstand[cls][welded]
                                    : Alu_Beta_Internal[cls][welded];
}

// Plate buckling factor k_sigma, EN 1993-1-5 Table 4.1 (internal parts) and
// Table 4.2 (outstands; kind 0 has its free edge at the greater compression).
double K_Sigma(int32_t kind, double psi) {
    switch (kind) {
        case 0:
            return Outstand_K_Sigma(psi, false);
        case 1:
            return psi >= 0.0 ? 0.578 / (psi + 0.34) : Outstand_K_Sigma(psi, true);
        case 2:
            return psi > 0.0 ? 8.2 / (psi + 1.05) : 7.81 - 6.29 * psi + 9.78 * psi * psi;
        default:
            return 1.0;
    }
}

// The three class limits and the reported alpha, EN 1993-1-1 Table 5.2
// and DIN 18800.
//
// EN 1993-1-1 Table 5.2 is read here for a plate part between two given
// edge stresses.  psi_ratio is the true stress ratio: class 3 of an
// internal part follows it below -1 (Internal_Part_Class3_Limit, as the
// c/t check of the part records); the reported psi, alpha, k_sigma and
// classes 1 and 2 keep the values of psi = -1 there (72, 83 eps, on the
// safe side of 36/alpha and 41.5/alpha).  An outstand with its free edge
// in tension and psi >= 0 takes k_sigma = 0.578/(psi + 0.34) of EN 1993-1-5
// Table 4.2 here.
void Class_Limits(int32_t rule, int32_t kind, Plate_Limits& p, double psi_ratio) {
    const double e = p.eps, es = p.eps_sigma, psi = p.psi, a = p.alpha;
    double* l = p.limit;
    if (rule == PLATE_RULE_EN1993) {
        switch (kind) {
            case 0:
            case 1:
                for (int k = 0; k < 2; ++k) l[k] = Outstand_Limit(k + 1, a, kind == 1, e);
                l[2] = 21.0 * es * std::sqrt(p.k_sigma);
                return;
            case 2:
                if (!(a > 0.5)) p.alpha = 0.5;
                for (int k = 0; k < 2; ++k) l[k] = Internal_Part_Limit(k + 1, p.alpha, e);
                l[2] = Internal_Part_Class3_Limit(psi_ratio, es);
                return;
            case -1:
                l[0] = 50.0 * e * e, l[1] = 70.0 * e * e, l[2] = 90.0 * es * es;
                return;
            default:
                return;
        }
    }
    // DIN 18800 (and every unknown rule).
    switch (kind) {
        case 0:
        case 1:
            l[0] = 9.0 * e, l[1] = 11.0 * e;
            l[2] = 19.6876 * es * std::sqrt(p.k_sigma);
            p.alpha = 1.0;
            return;
        case 2:
            l[0] = 32.0 * e / a, l[1] = 37.0 * e / a;
            l[2] = 27.1367 * es * std::sqrt(p.k_sigma);
            if (psi > 0.0) l[2] *= 1.0 - 0.278 * psi - 0.025 * psi * psi;
            return;
        case -1:
            l[0] = 50.0 * e * e, l[1] = 70.0 * e * e;
            l[2] = (90.0 - 10.0 * (psi + 1.0)) * es * es;
            return;
        default:
            return;
    }
}

// EN 1999-1-1 6.1.4: beta = eta * b/t for outstands with the root in peak
// compression and for internal parts, eta = 0.70 + 0.30 psi; tubes by
// (beta * eps)² / 9.
void Alu_Limits(int32_t kind, int32_t flags, Plate_Limits& p) {
    const double* beta = Alu_Beta(kind, flags);
    const double e = p.eps;
    const double eta = 0.7 + 0.3 * p.psi;
    double* l = p.limit;
    switch (kind) {
        case 0:
            for (int k = 0; k < 3; ++k) l[k] = beta[k] * e;
            return;
        case 1:
        case 2:
            for (int k = 0; k < 3; ++k) l[k] = beta[k] * e / eta;
            return;
        case -1:
            for (int k = 0; k < 2; ++k) l[k] = (beta[k] * e) * (beta[k] * e) / 9.0;
            l[2] = (beta[2] * p.eps_sigma) * (beta[2] * p.eps_sigma) / 9.0;
            return;
        default:
            return;
    }
}

}  // namespace

double Internal_Part_Limit(int cls, double alpha, double eps) {
    if (alpha > 0.5) return (cls == 1 ? 396.0 : 456.0) * eps / (13.0 * alpha - 1.0);
    return (cls == 1 ? 36.0 : 41.5) * eps / alpha;
}

double Internal_Part_Class3_Limit(double psi, double eps) {
    if (psi > -1.0) return 42.0 * eps / (0.67 + 0.33 * psi);
    return 62.0 * eps * (1.0 - psi) * std::sqrt(-psi);
}

double Outstand_Limit(int cls, double alpha, bool tip_in_tension, double eps) {
    return (cls == 1 ? 9.0 : 10.0) * eps / (tip_in_tension ? alpha * std::sqrt(alpha) : alpha);
}

double Outstand_K_Sigma(double psi, bool tip_in_tension) {
    return tip_in_tension ? 1.7 - 5.0 * psi + 17.1 * psi * psi
                          : 0.57 - 0.21 * psi + 0.07 * psi * psi;
}

int32_t Plate_Buckling_Factor_Check(const Plate_Limits_Request* request, Plate_Limits* out) {
    Plate_Limits p{1.0, 1.0, 1.0, 1.0, 0.0, {0.0, 0.0, 0.0}};
    if (out) *out = p;
    if (!request) return 0;
    const Plate_Limits_Request& q = *request;
    const int32_t base = q.rule & 0xFFFF;
    const int32_t rule =
        (base == PLATE_RULE_EN1993 || base == PLATE_RULE_EN1999) ? base : PLATE_RULE_DIN18800;
    int32_t kind = q.kind;

    if (kind == -2) {
        p.k_sigma = 1.0;
        if (out) *out = p;
        return 1;
    }
    // Compression positive; the start becomes the edge of the greater
    // compression, the free edge of an outstand following its stress.
    double s1 = -q.sigma_a, s2 = -q.sigma_b;
    if (q.sigma_b < q.sigma_a) {
        std::swap(s1, s2);
        if (kind == 0 || kind == 1) kind = 1 - kind;
    }
    if (s1 <= 1e-5 * q.f_y) {  // no compression: no limits
        p = {1.0, 1.0, 0.0, -1000.0, 1.0, {0.0, 0.0, 0.0}};
        if (out) *out = p;
        return 1;
    }

    // epsilon: EN 1993-1-1 sqrt(235/f_y), EN 1999-1-1 sqrt(250/f_o),
    // DIN 18800 sqrt(240/f_y), with the modulus ratio.
    const double f_ref = base == PLATE_RULE_EN1999     ? 250.0
                         : base == PLATE_RULE_DIN18800 ? 240.0
                                                       : 235.0;
    const double E_ref = base == PLATE_RULE_EN1999 ? 70000.0 : 210000.0;
    const double eps = ((q.flags & PLATE_FLAG_EPS_FACTOR) ? q.eps_factor : 1.0) *
                       Epsilon_Factor(f_ref, q.f_y, E_ref, q.E);
    p.eps = p.eps_sigma = eps;
    // Class 3 at a compression below the design strength (EN 1993-1-1 5.5.2(9)).
    if (rule != PLATE_RULE_EN1999 && q.f_d > 0.0 && s1 < q.f_d &&
        (rule != PLATE_RULE_EN1993 || (q.flags & PLATE_FLAG_EPS_SIGMA)))
        p.eps_sigma = eps * std::sqrt(q.f_d / s1);

    p.psi = std::max(s2 / s1, -1.0);
    p.alpha = (p.psi < 0.0 && !(q.flags & PLATE_FLAG_NO_GRADIENT)) ? 1.0 / (1.0 - p.psi) : 1.0;
    p.k_sigma = K_Sigma(kind, p.psi);
    if (rule == PLATE_RULE_EN1999)
        Alu_Limits(kind, q.flags, p);
    else
        Class_Limits(rule, kind, p, s2 / s1);
    if (out) *out = p;
    return 1;
}

int32_t Parts_Plate_Buckling_Collect(const Parts_Plate_Request* request, int part_count,
                                     Plate_Part_Stresses (*read_part)(int, const void*),
                                     const void* context, Parts_Plate_Result* result) {
    if (!result) return 0;
    std::memset(result, 0, sizeof *result);
    if (!request) return 0;
    double* r = result->value;
    Plate_Limits_Request q{};
    q.rule = request->rule;
    q.flags = request->flags;
    q.f_y = request->f_y;
    q.E = request->E;
    q.f_d = request->f_d;
    q.eps_factor = request->eps_factor;
    for (int j = 0; j < part_count && read_part; ++j) {
        const Plate_Part_Stresses part = read_part(j, context);
        if (part.kind == -2) continue;
        int group;
        if (part.kind == 0 || part.kind == 1)
            group = 0;
        else if (part.kind == 2 || part.kind == -1)
            group = 3;
        else
            continue;
        q.kind = part.kind;
        q.sigma_a = part.sigma_start;
        q.sigma_b = part.sigma_end;
        Plate_Limits lim;
        Plate_Buckling_Factor_Check(&q, &lim);
        const double g = std::max(part.c_t, 0.0);
        for (int k = 0; k < 3; ++k) {
            if (!(lim.limit[k] > 0.0)) continue;
            const double ratio = g / lim.limit[k];
            if (ratio > r[group + k]) {
                r[group + k] = ratio;
                if (ratio > r[6 + k]) {
                    r[6 + k] = ratio;
                    r[12 + k] = k < 2 ? lim.eps : lim.eps_sigma;
                }
            }
        }
        if ((q.flags & PLATE_FLAG_EPS_SIGMA) && lim.eps_sigma > 0.0) {
            const double v3 = r[group + 2];
            if (v3 * lim.eps / lim.eps_sigma > 1.0 && v3 * v3 > r[11]) r[11] = v3 * v3;
        }
    }
    return 1;
}

namespace {

Plate_Part_Stresses Read_Current_Part(int j, const void* table) {
    Plate_Part_Stresses part{};
    part.kind = Current_Section_Part(j, nullptr, &part.sigma_start, &part.sigma_end);
    part.c_t = static_cast<const Current_Section*>(table)->parts[j].c_t;
    return part;
}

}  // namespace

int32_t Parts_Plate_Buckling_Check(const Parts_Plate_Request* request, Parts_Plate_Result* result) {
    const Current_Section* table =
        request && request->parts ? request->parts : &Current_Section_Global;
    const int count = std::clamp<int>(table->part_count, 0, CURRENT_SECTION_MAX_PARTS);
    return Parts_Plate_Buckling_Collect(request, count, Read_Current_Part, table, result);
}
