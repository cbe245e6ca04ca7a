// Evaluation of prepared stress-strain laws: normalised shape functions, the
// segment for a strain, stress and tangent of a segment, the global law
// modification and the stress at one point of a group.
#include <cmath>

#include "sections/composite/internal/xmasque_law_eval.h"
#include "sections/composite/xmasque_laws.h"

double XMasque_Initial_Strain_Factor = 1.0;

namespace {
XMasque_Law_Modification g_modification = {0.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0, 0};
}  // namespace

// Shape functions, 1 at the peak (η = 1).  Types 0 and 3 up cap at η >= 1.
double XMasque_Law_Value(int32_t type, double eta, double p) {
    switch (type) {
        case 1:
            return eta;
        case 2:
            return eta * (2.0 - eta);
        default:
            break;
    }
    if (type < 0 || type == 0) return 0.0;
    if (eta >= 1.0) return 1.0;
    switch (type) {
        case 4:
            return eta * (p - eta) / (1.0 + (p - 2.0) * eta);
        case 5:
            return 3.0 * eta / (2.0 + eta * eta * eta);
        case 6:
            return 1.0 - std::sqrt(1.0 - eta * eta);
        default:
            return 1.0 - std::pow(1.0 - eta, p);
    }
}

double XMasque_Law_Derivative(int32_t type, double eta, double p) {
    switch (type) {
        case 1:
            return 1.0;
        case 2:
            return 2.0 * (1.0 - eta);
        default:
            break;
    }
    if (type < 0 || eta >= 1.0) return 0.0;
    switch (type) {
        case 4: {
            const double q = 1.0 + (p - 2.0) * eta;
            return (p - 2.0 * eta - (p - 2.0) * eta * eta) / (q * q);
        }
        case 5: {
            const double e3 = eta * eta * eta, q = 2.0 + e3;
            return 6.0 * (1.0 - e3) / (q * q);
        }
        case 6:
            return eta / std::sqrt(1.0 - eta * eta);
        default:  // 0, 3 and every type not listed
            return p * std::pow(1.0 - eta, p - 1.0);
    }
}

void XMasque_Get_Law_Modification(XMasque_Law_Modification* out) {
    if (out) *out = g_modification;
}

void XMasque_Set_Law_Modification(const XMasque_Law_Modification* mod) {
    if (mod) g_modification = *mod;
}

double XMasque_Law_Modification_Factors(double eps, double* stress_factor, double* tangent_factor) {
    return XMasque_Modification_At(g_modification, eps, stress_factor, tangent_factor);
}

namespace {

// The segment covering a (modified) strain: the first whose upper bound is not
// below it; null beyond the last.
const XMasque_Law_Segment* Find_Segment(const XMasque_Law_Table& t, double eps) {
    const int n = t.count < XMASQUE_MAX_SEGMENTS ? t.count : XMASQUE_MAX_SEGMENTS;
    for (int i = 0; i < n; ++i)
        if (t.segments[i].eps_upper >= eps) return &t.segments[i];
    return nullptr;
}

// Stress of a law table at a strain, with the law modification; 0 where no
// segment covers the strain or the segment carries no stress.
double Modified_Stress(const XMasque_Law_Table& t, double eps) {
    double ks;
    const double e = XMasque_Law_Modification_Factors(eps, &ks, nullptr) * eps;
    const XMasque_Law_Segment* s = Find_Segment(t, e);
    if (!s || s->type < 0) return 0.0;
    return (s->sigma_base +
            s->sigma_amp * XMasque_Law_Value(s->type, (e - s->eps_ref) * s->scale, s->p)) *
           ks;
}

}  // namespace

int XMasque_Segment_Stress(const XMasque_Law_Segment* segment, double weight, double eps,
                           double* stress, double* tangent) {
    if (!segment) return 0;
    if (segment->type < 0) {
        if (stress) *stress = 0.0;
        if (tangent) *tangent = 0.0;
        return 1;
    }
    XMasque_Segment_Eval(*segment, g_modification, weight, eps, stress, tangent);
    return 1;
}

int XMasque_Table_Stress(const XMasque_Law_Table* table, double weight, double eps, double* stress,
                         double* tangent) {
    if (!table) return 0;
    const double ke = XMasque_Law_Modification_Factors(eps, nullptr, nullptr);
    const XMasque_Law_Segment* s = Find_Segment(*table, ke * eps);
    if (s) XMasque_Segment_Stress(s, weight, eps, stress, tangent);
    return 1;
}

int XMasque_Law_Stress(const XMasque_Law* law, double eps, double* stress) {
    if (stress) *stress = 0.0;
    if (!law) return 0;
    XMasque_Law copy = *law;  // prepared privately; the law itself stays as it is
    if (!XMasque_Prepare_Law(&copy, nullptr)) return 0;
    if (stress) *stress = Modified_Stress(copy.table, eps);
    return 1;
}

int XMasque_Point_Stress(const Composite_Section_Model*, const XMasque_Group* group,
                         const XMasque_Strain_State* state, double y, double z, double* strain,
                         double* stress) {
    const XMasque_Strain_State s = state ? *state : XMasque_Strain_State{};
    double eps = s.eps0 + s.kappa * (y * std::cos(s.theta) + z * std::sin(s.theta));
    const XMasque_Law* law = group ? group->law : nullptr;
    if (law) {
        const XMasque_Strain_State& i = law->table.initial;
        if (i.eps0 != 0 || i.kappa != 0)
            eps += (i.eps0 + i.kappa * (y * std::cos(i.theta) + z * std::sin(i.theta))) *
                   XMasque_Initial_Strain_Factor;
    }
    if (group) eps -= s.w * (group->field.c0 + group->field.c1 * y + group->field.c2 * z);
    if (strain) *strain = eps;
    if (!stress) return 1;
    // Without a law there is no stress.
    *stress = law ? Modified_Stress(law->table, eps) : 0.0;
    return law ? 1 : 0;
}
