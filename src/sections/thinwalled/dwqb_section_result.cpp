// The section result record of an outline-mode calculation.
#include <algorithm>
#include <cmath>

#include "sections/thinwalled/dwqb_results.h"
#include "sections/thinwalled/dwqb_shear_centre.h"

namespace {

// Assembles the flat section result from the root part, the section's part values and the
// shear-centre record. Values that need no conversion are copied through a table first; radii,
// moduli, shear areas and the quantities about the shear centre are then derived from the fields
// just filled. The order of the statements therefore matters, since later ones read area,
// centroid, angle and moments back from the result. Zero divisors are replaced by a chosen
// fallback, so that they bring no infinities into the record.
double Ratio_Or(double a, double b, double otherwise) {
    return b != 0 ? a / b : otherwise;
}
// Taking the magnitude gives a real root for negative input as well, such as a negative I_yz.
double Root_Abs(double x) {
    return std::sqrt(std::fabs(x));
}

// The section values taken over as the part values hold them.
struct Part_Value {
    double DWQB_Section_Result::*field;
    int index;
};
using R = DWQB_Section_Result;
// Pairs each field with its index in the part values; a plain copied value needs just one more
// entry here.
constexpr Part_Value kTaken[] = {
    {&R::dy_min, DWQB_PV_DY_MIN},
    {&R::dy_max, DWQB_PV_DY_MAX},
    {&R::dz_min, DWQB_PV_DZ_MIN},
    {&R::dz_max, DWQB_PV_DZ_MAX},
    {&R::eta_min, DWQB_PV_ETA_MIN},
    {&R::eta_max, DWQB_PV_ETA_MAX},
    {&R::zeta_min, DWQB_PV_ZETA_MIN},
    {&R::zeta_max, DWQB_PV_ZETA_MAX},
    {&R::t_min, DWQB_PV_T_MIN},
    {&R::t_max, DWQB_PV_T_MAX},
    {&R::A, DWQB_PV_A},
    {&R::y_s, DWQB_PV_Y_S},
    {&R::z_s, DWQB_PV_Z_S},
    {&R::alpha, DWQB_PV_ALPHA},
    {&R::zz, DWQB_PV_ZZ},
    {&R::yy, DWQB_PV_YY},
    {&R::yz, DWQB_PV_YZ},
    {&R::I_y, DWQB_PV_I_Y},
    {&R::I_z, DWQB_PV_I_Z},
    {&R::I_yz, DWQB_PV_I_YZ},
    {&R::I_eta, DWQB_PV_I_ETA},
    {&R::I_zeta, DWQB_PV_I_ZETA},
};

// The section moduli about one axis: at the two extreme fibres (magnitudes)
// and the smaller of them.
void Moduli(const double* pv, int at_max, int at_min, double* w_max, double* w_min,
            double* w_least) {
    *w_max = std::fabs(pv[at_max]);
    *w_min = std::fabs(pv[at_min]);
    *w_least = std::min(*w_max, *w_min);
}

}  // namespace

int DWQB_Section_Result_Fill(DWQB_Section_Result* out, const DWQB_Part* root,
                             const DWQB_Part_Values* values, const DWQB_Shear_Centre_Record* sc) {
    // With a missing input the result is 0 and the record is left untouched.
    if (!out || !root || !values || !sc) return 0;
    const double* pv = values->value;
    DWQB_Section_Result& r = *out;
    r.parts = root->child_count;
    r.count_word = root->count_word;
    r.y_min = root->extremes[DWQB_EXT_Y_MIN];
    r.y_max = root->extremes[DWQB_EXT_Y_MAX];
    r.z_min = root->extremes[DWQB_EXT_Z_MIN];
    r.z_max = root->extremes[DWQB_EXT_Z_MAX];
    // Must precede the rest: the ranges, radii and shear-centre distances below use these fields.
    for (const Part_Value& v : kTaken) r.*v.field = pv[v.index];
    r.width = r.y_max - r.y_min;
    r.height = r.z_max - r.z_min;
    r.eta_range = r.eta_max - r.eta_min;
    r.zeta_range = r.zeta_max - r.zeta_min;
    r.outer_perimeter = root->totals[1];
    r.cell_perimeter = root->totals[2];
    r.perimeter = r.outer_perimeter + r.cell_perimeter;

    const double A = r.A;
    // An area of magnitude 0.001 or less makes the radii of gyration 0 instead of very large.
    const double inv_A = std::fabs(A) > 0.001 ? 1 / A : 0;
    r.i_y = Root_Abs(r.I_y * inv_A);
    r.i_z = Root_Abs(r.I_z * inv_A);
    r.i_yz = Root_Abs(r.I_yz * inv_A);
    // The part values carry signed moduli; magnitudes are stored here, so -20 and 25 become 20 and
    // 25 with 20 as the least.
    Moduli(pv, DWQB_PV_W_Y_ZMAX, DWQB_PV_W_Y_ZMIN, &r.W_y_zmax, &r.W_y_zmin, &r.W_y_min);
    Moduli(pv, DWQB_PV_W_Z_YMAX, DWQB_PV_W_Z_YMIN, &r.W_z_ymax, &r.W_z_ymin, &r.W_z_min);
    // The sum of the principal moments, that is the polar moment about the centroid, not a product
    // moment.
    r.I_eta_zeta = r.I_eta + r.I_zeta;

    r.y_M = sc->y_M;
    r.z_M = sc->z_M;
    r.y_Ms = r.y_M - r.y_s;
    r.z_Ms = r.z_M - r.z_s;
    double co = std::cos(r.alpha), si = std::sin(r.alpha);
    // The offset from centroid to shear centre, turned into the principal axes.
    r.eta_M = r.y_Ms * co + r.z_Ms * si;
    r.zeta_M = r.z_Ms * co - r.y_Ms * si;
    // Parallel-axis shift of the polar moment: eta_M = 3, zeta_M = 4 and A = 10 add 250.
    r.I_pM = (r.eta_M * r.eta_M + r.zeta_M * r.zeta_M) * A + r.I_eta_zeta;
    r.i_eta = Root_Abs(r.I_eta * inv_A);
    r.i_zeta = Root_Abs(r.I_zeta * inv_A);
    r.i_p = Root_Abs(r.I_eta_zeta * inv_A);
    Moduli(pv, DWQB_PV_W_ETA_ZMAX, DWQB_PV_W_ETA_ZMIN, &r.W_eta_zmax, &r.W_eta_zmin, &r.W_eta_min);
    Moduli(pv, DWQB_PV_W_ZETA_EMAX, DWQB_PV_W_ZETA_EMIN, &r.W_zeta_emax, &r.W_zeta_emin,
           &r.W_zeta_min);

    r.I_omega_coupled = sc->I_omega_coupled;
    r.I_omega = sc->I_omega;
    r.c_M = Root_Abs(Ratio_Or(r.I_omega, r.I_pM, 0));
    r.G_z = sc->G_z;
    r.G_y = sc->G_y;
    r.omega_min = sc->omega_min;
    r.omega_max = sc->omega_max;
    // An extreme ordinate of 0 gives a modulus of 0, which then also becomes W_omega.
    r.W_omega_min_point = std::fabs(Ratio_Or(r.I_omega, r.omega_min, 0));
    r.W_omega_max_point = std::fabs(Ratio_Or(r.I_omega, r.omega_max, 0));
    r.W_omega = std::min(r.W_omega_min_point, r.W_omega_max_point);

    r.I_t_open = root->open_torsion;
    r.I_t_closed = root->closed_torsion;
    r.I_t = r.I_t_open + r.I_t_closed;
    r.kappa_y = root->shear_deformation[0];
    r.kappa_yz = root->shear_deformation[1];
    r.kappa_z = root->shear_deformation[2];
    // The shear area is the area divided by its factor: A = 1000 and kappa_y = 2 give 500. A zero
    // factor leaves the full area.
    r.A_v_y = Ratio_Or(A, r.kappa_y, A);
    r.A_v_z = Ratio_Or(A, r.kappa_z, A);
    // The shear factors turn as a symmetric tensor. At 90 degrees kappa_eta takes the value of
    // kappa_z, and the sum of both factors stays the same at every angle.
    r.kappa_eta = r.kappa_y * co * co + r.kappa_z * si * si + 2 * r.kappa_yz * co * si;
    r.kappa_zeta = r.kappa_y * si * si + r.kappa_z * co * co - 2 * r.kappa_yz * co * si;
    r.A_v_eta = Ratio_Or(A, r.kappa_eta, A);
    r.A_v_zeta = Ratio_Or(A, r.kappa_zeta, A);
    r.i_M = Root_Abs(r.I_pM * inv_A);
    // Moves the asymmetry value from the centroid to the shear centre: 10 with eta_M = 3 becomes
    // 4.
    r.r_eta = pv[DWQB_PV_R_ETA] - 2 * r.eta_M;
    r.r_zeta = pv[DWQB_PV_R_ZETA] - 2 * r.zeta_M;
    r.r_omega = sc->r_omega;
    return 1;
}
