// The plastic limit of the section library as seen from the member checks.
#include "checks/section_plastic_link.h"

#include "checks/section_check.h"
#include "checks/section_parts.h"
#include "sections/plastic/plo.h"

namespace {

// The last plastic limit of Section_Check, kept for its report.
struct Last_Limit {
    // Calc_Hook fills these three and Print_Hook reads them; each new calculation replaces the
    // previous one.
    Section_Force_Vector forces{};
    PLO_Result result{};
    PLO_Rows* rows = nullptr;
} Last;

// Adapter for the section library: the node's values are copied one by one into a partial-section
// record, and Part_Stresses_From_Forces does the computing. On a null pointer or a refused
// computation it returns 0 and leaves row untouched.
int Stresses_Of_Node(const Section_Force_Vector* forces, const TSG_Node* node, double f_y,
                     TSG_Stress_Row* row) {
    if (!forces || !node || !row) return 0;
    Partial_Section_Row p{};
    p.id = node->number;
    p.y = node->y;
    p.z = node->z;
    p.extra = node->direction;
    p.c_yy = node->shear[0];
    p.c_yz = node->shear[1];
    p.c_zy = node->shear[2];
    p.c_zz = node->shear[3];
    p.c_yw = node->shear[4];
    p.c_zw = node->shear[5];
    p.c_yt = node->torsion_vector[0];
    p.c_zt = node->torsion_vector[1];
    p.c_t = node->torsion_share;
    p.k_y = node->inverse_area[0];
    p.k_z = node->inverse_area[1];
    p.k_t = node->shear_factor;
    Part_Stress_Record s{};
    if (!Part_Stresses_From_Forces(forces, &p, f_y, &s)) return 0;
    *row = {s.id, s.y, s.z, s.extra, s.V_y, s.V_z, s.T_t, s.tau, s.U_tau};
    return 1;
}

// strengths: 0.1 f, 0.1 f_y,d, 0.1 E, then limit strain, hardening factor,
// option value and the solver's limit utilisation.
int Calc_Hook(const Section_Force_Vector* forces, const double strengths[7],
              const Section_Request* request, const Profile_Values* values, PLO_Limit_Result* out,
              void*) {
    if (!forces || !strengths || !out) return 0;
    const PLO_Material material{
        0, {strengths[1], strengths[2], strengths[3], strengths[4], strengths[5]}, strengths[6]};
    // The forces are kept as well because Print_Hook receives only the limit result, not the
    // forces it belongs to.
    Last.forces = *forces;
    const int done =
        PLO_Calc_Check_Part(forces, &material, request, const_cast<Profile_Values*>(values), 0,
                            &Last.result, &Last.rows);
    *out = {};
    // out is cleared before this test, so a failed calculation hands back zeros, not values of an
    // earlier one.
    if (!done) return 0;
    out->flags = Last.result.flags;
    out->U = Last.result.U;
    out->M_limit = Last.result.M_y;
    return 1;
}

// Ignores the limit result it is given and prints from Last, so it must run after the Calc_Hook
// call it reports on and before the next one.
void Print_Hook(FILE* file, const PLO_Limit_Result*) {
    PLO_Print_Limit_Stresses(file, nullptr, "", &Last.forces, &Last.result, Last.rows);
}

}  // namespace

void Register_Section_Plastic_Limit() {
    TSG_Set_Part_Stresses(Stresses_Of_Node);
    PLO_Set_Check_Services({Check_Part_Get_Code, Check_Part_Set_Code, Check_Part_Factors});
    // Swapping in an empty set yields the hooks to start from; only the two plo members are
    // replaced and the others go back as they came.
    Section_Check_Plastic_Hooks hooks = Section_Check_Set_Plastic_Hooks({});
    hooks.plo_calc = Calc_Hook;
    hooks.plo_print = Print_Hook;
    Section_Check_Set_Plastic_Hooks(hooks);
}
