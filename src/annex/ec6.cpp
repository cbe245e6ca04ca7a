// EN 1996-1-1 part of a national annex: default sets and "#EC6" body.
#include "annex/ec6.h"

#include <cmath>

#include "annex/nad_internal.h"

namespace {

constexpr int kBodyVersion = 1;

EC6_Params* Set(EC6_Params* p, int variant, double persistent, double accidental, double earthquake,
                double serviceability) {
    if (!p) return p;
    *p = {variant, persistent, accidental, earthquake, serviceability};
    return p;
}

}  // namespace

EC6_Params* EC6_Defaults(EC6_Params* p) {
    return Set(p, 0, 1.5, 1.5, 1.5, 1.0);
}

// DIN EN 1996-1-1/NA: gamma_M 1.5, accidental 1.3, seismic 1.2.
EC6_Params* EC6_Defaults_Variant1(EC6_Params* p) {
    return Set(p, 1, 1.5, 1.3, 1.2, 1.0);
}

void EC6_Set_Variant(int32_t* variant_field, int variant) {
    if (variant_field) *variant_field = variant;
}

int EC6_Write(FILE* s, const EC6_Params* p) {
    if (!s || !p) return 0;
    Body_Printer print{s};
    print(" %d\n", kBodyVersion);
    print(" %d\n", p->variant);
    print(" %lf", p->gamma_M);
    print(" %lf", p->gamma_M_acc);
    print(" %lf", p->gamma_M_eq);
    print(" %lf\n", p->gamma_M_ser);
    return print.result;
}

void EC6_Read(FILE* s, EC6_Params* p) {
    if (!s || !p) return;
    *p = {};
    int version = 0;
    if (std::fscanf(s, "%d", &version) != 1 || std::fscanf(s, "%d", &p->variant) != 1) return;
    if (version <= 0) return;
    for (double* v : {&p->gamma_M, &p->gamma_M_acc, &p->gamma_M_eq, &p->gamma_M_ser})
        if (std::fscanf(s, "%lf", v) != 1) return;
}

int EC6_Equal(const EC6_Params* a, const EC6_Params* b) {
    if (!a || !b || a->variant != b->variant) return 0;
    auto near = [](double x, double y) { return std::fabs(x - y) <= 0.0001; };
    return near(a->gamma_M, b->gamma_M) && near(a->gamma_M_acc, b->gamma_M_acc) &&
                   near(a->gamma_M_eq, b->gamma_M_eq) && near(a->gamma_M_ser, b->gamma_M_ser)
               ? 1
               : 0;
}

void EC6_Copy(EC6_Params* target, const EC6_Params* source) {
    if (target && source) *target = *source;
}
