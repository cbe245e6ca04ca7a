// c/t limits of plate parts for the member checks, read through the
// section library's evaluation of the same tables.
#include "checks/ct_limits.h"

#include <cstring>

#include "sections/request/plate_limits.h"

namespace {

// The library's request: epsilon without the modulus ratio (E = 0), the
// design strength f_y/gamma.
Plate_Limits_Request Library_Request(int32_t mode, int32_t flags, double f_y, double gamma,
                                     double factor) {
    Plate_Limits_Request q{};
    q.rule = mode == 1 ? PLATE_RULE_EN1993 : PLATE_RULE_DIN18800;
    // The bits are handed on unchanged, so the three kCt_ values have to agree with the library's
    // flags.
    q.flags = flags & (kCt_Eps_Sigma | kCt_No_Gradient | kCt_Eps_Factor);
    q.f_y = f_y;
    q.E = 0.0;
    // f_y = 355 with gamma = 1.1 gives 322.7; gamma = 0 keeps 355 and avoids the division.
    q.f_d = gamma > 0.0 ? f_y / gamma : f_y;
    q.eps_factor = factor;
    return q;
}

}  // namespace

int Plate_Buckling_Factor(const Part_ct_Input* input, Part_ct_Limits* result) {
    if (!input) return 0;
    Plate_Limits_Request q =
        Library_Request(input->mode, input->flags, input->f_y, input->gamma, input->factor);
    q.kind = input->kind;
    q.sigma_a = input->sigma_1;
    q.sigma_b = input->sigma_2;
    Plate_Limits lim;
    Plate_Buckling_Factor_Check(&q, &lim);
    // Without a result the call still counts as done.
    if (!result) return 1;
    // Starts from the defaults of Part_ct_Limits; each branch overwrites only what applies, so the
    // limits stay 0 without a part or without compression.
    Part_ct_Limits r;
    if (input->kind == -2) {
        r.k_sigma = 1.0;
    } else if (lim.psi <= -1000.0) {  // no compression
        // k_sigma stays 0 and eps stays 1 here.
        r.alpha = 0.0;
        r.psi = lim.psi;
    } else {
        r.eps = lim.eps;
        r.alpha = lim.alpha;
        r.psi = lim.psi;
        r.k_sigma = lim.k_sigma;
        for (int k = 0; k < 3; ++k) r.limit[k] = lim.limit[k];
    }
    *result = r;
    return 1;
}

int Parts_Plate_Buckling(const Parts_ct_Input* input, Parts_ct_Result* result) {
    if (!result) return 0;
    // Cleared before the input is tested, so a failed call leaves zeros and no old values.
    std::memset(result, 0, sizeof *result);
    if (!input) return 0;
    // Built only to share the choice of rule, flags and design strength with the single-part call.
    const Plate_Limits_Request q =
        Library_Request(input->mode, input->flags, input->f_y, input->gamma, input->factor);
    Parts_Plate_Request request{};
    request.rule = q.rule;
    request.flags = q.flags;
    request.f_y = q.f_y;
    request.E = 0.0;
    request.f_d = q.f_d;
    request.eps_factor = q.eps_factor;
    request.parts = input->parts;
    Parts_Plate_Result all;
    Parts_Plate_Buckling_Check(&request, &all);
    // Copies nine values, so the library's array must hold them in the order of Parts_ct_Result.
    std::memcpy(result->value, all.value, sizeof result->value);
    return 1;
}
