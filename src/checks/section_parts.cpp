// Partial-section block and part stresses (see section_parts.h).
#include "checks/section_parts.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "foundation/textfields.h"

namespace {

constexpr double kSqrt3 = 1.7320508075688772;

void Set_Code(const Section_Request* request, Profile_Values* values, int32_t code) {
    if (request && values) values->part_block.code = code;
}
int32_t Get_Code(const Section_Request* request, const Profile_Values* values) {
    return request && values ? values->part_block.code : 0;
}
float* Block(const Section_Request* request, Profile_Values* values) {
    return request && values ? values->part_block.slot : nullptr;
}

}  // namespace

void TSV_Part_Set_Code(const Section_Request* request, Profile_Values* values, int32_t code) {
    Set_Code(request, values, code);
}
int32_t TSV_Part_Get_Code(const Section_Request* request, const Profile_Values* values) {
    return Get_Code(request, values);
}
float* TSV_Part_Block(const Section_Request* request, Profile_Values* values) {
    return Block(request, values);
}

void Check_Part_Set_Code(const Section_Request* request, Profile_Values* values, int32_t code) {
    Set_Code(request, values, code);
}
int32_t Check_Part_Get_Code(const Section_Request* request, const Profile_Values* values) {
    return Get_Code(request, values);
}
float* Check_Part_Factors(const Section_Request* request, Profile_Values* values) {
    return Block(request, values);
}

void TSV_Ex_Part_Set_Code(const Section_Request* request, Profile_Values* values, int32_t code) {
    Set_Code(request, values, code);
}
int32_t TSV_Ex_Part_Get_Code(const Section_Request* request, const Profile_Values* values) {
    return Get_Code(request, values);
}
float* TSV_Ex_Part_Block(const Section_Request* request, Profile_Values* values) {
    return Block(request, values);
}

void Request_Catalogue_Name(const Profile_Name_Record* name, char out[PROFILE_NAME_LENGTH + 1]) {
    out[0] = '\0';
    if (!name) return;
    char bounded[PROFILE_NAME_LENGTH + 1];
    std::memcpy(bounded, name->name, PROFILE_NAME_LENGTH);
    bounded[PROFILE_NAME_LENGTH] = '\0';
    Copy_String_Field(bounded, out, PROFILE_NAME_LENGTH + 1, kTrimLeading | kTrimTrailing);
}

int Part_Stresses_From_Forces(const Section_Force_Vector* forces, const Partial_Section_Row* row,
                              double f, Part_Stress_Record* out) {
    if (!forces || !row || !out) return 0;
    *out = Part_Stress_Record{};
    out->id = row->id;
    out->y = row->y;
    out->z = row->z;
    out->extra = row->extra;
    const Section_Force_Vector& s = *forces;
    out->V_y = row->c_yy * s.V_y + row->c_yz * s.V_z + row->c_yw * s.T_w + row->c_yt * s.T;
    out->V_z = row->c_zy * s.V_y + row->c_zz * s.V_z + row->c_zw * s.T_w + row->c_zt * s.T;
    out->T_t = row->c_t * s.T;
    const double tau_t = 0.5 * row->k_t * std::fabs(out->T_t);
    const double a = row->k_y * out->V_y, b = row->k_z * out->V_z;
    out->tau = tau_t + std::sqrt(a * a + b * b + tau_t * tau_t);
    if (f != 0.0) out->U_tau = out->tau * kSqrt3 / f;
    return 1;
}

Section_Force_Vector* Scale_Section_Forces(Section_Force_Vector* forces, double factor) {
    if (!forces) return nullptr;
    for (double* v : {&forces->N, &forces->V_y, &forces->V_z, &forces->T, &forces->M_y,
                      &forces->M_z, &forces->T_w, &forces->B})
        *v *= factor;
    return forces;
}
