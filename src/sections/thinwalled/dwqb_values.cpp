// The 49 section values of an outline-mode calculation, with the inputs
// that the calculation flags keep, and the complete section result record.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "sections/thinwalled/dwqb_calc.h"
#include "sections/thinwalled/dwqb_shear_centre.h"
#include "sections/thinwalled/dwqb_stress.h"
#include "sections/thinwalled/dwqb_walk.h"
#include "sections/thinwalled/internal/dwqb_plastic.h"
#include "sections/thinwalled/internal/dwqb_shear.h"

namespace {

// Given axes (flag 0x2): area, centroid, principal axes and moduli replace
// the computed ones; the second moments follow from them.
void Apply_Given_Axes(DWQB_Part_Values& w, const DWQB_Section_Values& g) {
    double* v = w.value;
    v[DWQB_PV_A] = g.A;
    v[DWQB_PV_Y_S] = g.y_s;
    v[DWQB_PV_Z_S] = g.z_s;
    v[DWQB_PV_SY] = g.A * g.y_s;
    v[DWQB_PV_SZ] = g.A * g.z_s;
    v[DWQB_PV_ALPHA] = g.alpha;
    v[DWQB_PV_I_ETA] = g.I_eta;
    v[DWQB_PV_I_ZETA] = g.I_zeta;
    v[DWQB_PV_W_ETA_ZMAX] = g.W_eta_top;
    v[DWQB_PV_W_ETA_ZMIN] = g.W_eta_bottom;
    v[DWQB_PV_W_ZETA_EMAX] = g.W_zeta_right;
    v[DWQB_PV_W_ZETA_EMIN] = g.W_zeta_left;
    // Turns the principal moments back to the model directions: I_eta = 100, I_zeta = 20 and alpha
    // = 45 degrees give I_y = I_z = 60 and I_yz = -40.
    double I_y = g.I_eta, I_z = g.I_zeta, I_yz = 0;
    if (g.y_s != 0 || g.z_s != 0 || g.alpha != 0) {
        const double c = std::cos(g.alpha), s = std::sin(g.alpha);
        I_y = g.I_eta * c * c + g.I_zeta * s * s;
        I_z = g.I_zeta * c * c + g.I_eta * s * s;
        I_yz = (g.I_zeta - g.I_eta) * s * c;
    }
    v[DWQB_PV_I_Y] = I_y;
    v[DWQB_PV_I_Z] = I_z;
    v[DWQB_PV_I_YZ] = I_yz;
    // Parallel-axis terms refer the moments to the model origin: I_y = 60, A = 10 and z_s = 3 give
    // 60 + 90 = 150.
    v[DWQB_PV_ZZ] = I_y + g.A * g.z_s * g.z_s;
    v[DWQB_PV_YY] = I_z + g.A * g.y_s * g.y_s;
    v[DWQB_PV_YZ] = I_yz + g.A * g.y_s * g.z_s;
}

void Store(DWQB_Section_Values& v, const DWQB_Section_Result& r, const DWQB_Part_Values& w) {
    v.y_min = r.y_min;
    v.y_max = r.y_max;
    v.z_min = r.z_min;
    v.z_max = r.z_max;
    v.t_max = r.t_max;
    v.I_t = r.I_t;
    v.kappa_y = r.kappa_y;
    v.kappa_z = r.kappa_z;
    v.A = r.A;
    v.y_s = r.y_s;
    v.z_s = r.z_s;
    // The moment about the y axis is the integral of z squared, so the zz entry goes to I_y0 and
    // yy to I_z0.
    v.I_y0 = r.zz;
    v.I_z0 = r.yy;
    v.I_yz0 = r.yz;
    v.I_y = r.I_y;
    v.I_z = r.I_z;
    v.I_yz = r.I_yz;
    v.alpha = r.alpha;
    v.I_eta = r.I_eta;
    v.I_zeta = r.I_zeta;
    v.W_eta_top = w.value[DWQB_PV_W_ETA_ZMAX];
    v.W_eta_bottom = w.value[DWQB_PV_W_ETA_ZMIN];
    v.W_zeta_right = w.value[DWQB_PV_W_ZETA_EMAX];
    v.W_zeta_left = w.value[DWQB_PV_W_ZETA_EMIN];
    v.r_zeta.value = w.value[DWQB_PV_R_ZETA];  // NaN until asked for
    v.r_eta.value = w.value[DWQB_PV_R_ETA];
    v.S_y = r.A * r.y_s;
    v.S_z = r.A * r.z_s;
    v.I_p = r.I_eta + r.I_zeta;
    v.y_M = r.y_M;
    v.z_M = r.z_M;
    v.I_omega_y = r.G_z;  // first sectorial product
    v.I_omega_z = r.G_y;  // second
    v.I_omega_S = r.I_omega_coupled;
    v.I_omega = r.I_omega;
    v.r_omega = r.r_omega;
    v.i_p2 = std::fabs(r.A) > 0.001 ? (r.I_eta + r.I_zeta) / r.A : 0.0;
    v.omega_min = r.omega_min;
    v.omega_max = r.omega_max;
}

}  // namespace

// Fills the values from the calculated parts, then lets the given inputs replace single results.
// Returns 0, with all values cleared and no cells, when there is no result root or the fill fails.
int DWQB_Fill_Section_Values() {
    DWQB_Section& section = DWQB_Global_Section;
    DWQB_Section_Values& v = section.values;
    const DWQB_Section_Values& given = DWQB_Given_Values;
    const int32_t flags = DWQB_Work.flags;
    DWQB_Export_Arrays();
    section.cell_count = 0;

    DWQB_Part_Values& w = DWQB_Section_Working_Values;
    // Works on a copy so that given axes leave DWQB_Section_Part_Values as calculated;
    // DWQB_Get_Result_Record reads that record later.
    w = DWQB_Section_Part_Values;
    if (flags & DWQB_FLAG_GIVEN_AXES) Apply_Given_Axes(w, given);

    DWQB_Section_Result r = {};
    const DWQB_Part* root = DWQB_Result_Root;
    if (!root || !DWQB_Section_Result_Fill(&r, root, &w, &DWQB_Section_Shear_Centre)) {
        v = {};  // no values of an earlier section survive a failed fill
        return 0;
    }
    if ((flags & DWQB_FLAG_GIVEN_IT) && given.I_t > 0) r.I_t = given.I_t;
    if ((flags & DWQB_FLAG_GIVEN_IW) && given.I_omega > 0) {
        const double G = given.I_omega;
        r.I_omega = G;
        // The coupled constant never falls below the given one: G = 1000, a y distance of 2, G_z =
        // 50 and equal z give 1100, while G_z = -50 gives 1000 instead of 900.
        r.I_omega_coupled = std::max(G, G + (r.y_M - r.y_s) * r.G_z + (r.z_s - r.z_M) * r.G_y);
    }
    // Comes after the warping block, which needs the calculated shear centre and products; with
    // both flags set, the given I_omega_S therefore wins. The crossing of G_z and G_y matches the
    // one in Store.
    if (flags & DWQB_FLAG_GIVEN_SHEAR_CENTRE) {
        r.y_M = given.y_M;
        r.z_M = given.z_M;
        r.G_z = given.I_omega_y;
        r.G_y = given.I_omega_z;
        r.I_omega_coupled = given.I_omega_S;
        r.r_omega = given.r_omega;
    }
    section.cell_count = r.count_word;
    Store(v, r, w);
    // No reader takes the unit shear ranges today: formed on request.
    for (DWQB_Requested_Value* x :
         {&v.psi_min, &v.psi_max, &v.tau_min, &v.tau_max, &v.q_min, &v.q_max})
        x->value = std::numeric_limits<double>::quiet_NaN();

    // Takes area and centroid from the stored values, so it must follow Store.
    DWQB_Plastic_Moduli(v.A, v.y_s, v.z_s);
    // Both given moduli must be non-zero; one alone is ignored.
    if ((flags & DWQB_FLAG_GIVEN_PLASTIC) && given.W_pl_y != 0 && given.W_pl_z != 0) {
        v.W_pl_y = given.W_pl_y;
        v.W_pl_z = given.W_pl_z;
    }
    return 1;
}

void DWQB_Store_Unit_Shear_Ranges(DWQB_Section_Values& v) {
    // Unit shear stresses and flows at 11 points of every line: q1/t, q2/t,
    // psi/t, q1, q2.
    double lo[5], hi[5];
    DWQB_Unit_Shear_Ranges(lo, hi);
    v.psi_min.value = lo[2];
    v.psi_max.value = hi[2];
    // Changing the sign swaps the ends of the range: values from -3 to 5 become -5 to 3. The psi
    // range above keeps its sign.
    v.tau_min.value = -std::max(hi[0], hi[1]);
    v.tau_max.value = -std::min(lo[0], lo[1]);
    v.q_min.value = -std::max(hi[3], hi[4]);
    v.q_max.value = -std::min(lo[3], lo[4]);
}

// The buffer must hold a DWQB_Section_Result. It is zeroed before the root check, so a caller
// without results gets an empty record and 0. Given inputs do not appear here, because the fill
// uses the part values as calculated.
int DWQB_Get_Result_Record(void* out) {
    if (!out) return 0;
    auto* r = static_cast<DWQB_Section_Result*>(out);
    *r = {};
    if (!DWQB_Result_Root) return 0;
    // Requested values must be formed before the fill reads the part values.
    DWQB_Form_Requested_Values();
    return DWQB_Section_Result_Fill(r, DWQB_Result_Root, &DWQB_Section_Part_Values,
                                    &DWQB_Section_Shear_Centre);
}
