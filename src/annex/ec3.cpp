// EN 1993 part of a national annex: default sets, "#EC3" section body,
// comparison and copy.
#include "annex/ec3.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "annex/nad.h"
#include "annex/nad_internal.h"
#include "platform/printf_format.h"
#include "printlist/text_utils.h"

namespace {

// The tolerance is absolute, whatever the size of the value. It lies well above the rounding of
// the six decimals that the write functions put out, so a record still compares equal after it was
// written and read back.
constexpr double kTolerance = 0.0001;

// A value that is not a number differs from every value, itself too.
bool Reals_Differ(double a, double b) {
    // The test is negated on purpose: with a NaN the comparison <= is false, so the result is
    // true. Written as > it would report a NaN as equal.
    return !(std::fabs(a - b) <= kTolerance);
}

// The real-valued fields of the sub-records, in field order, for comparison
// and copy.
constexpr double EC3_1_Params::*kEC3_1_Reals[] = {
    &EC3_1_Params::gamma_M0,     &EC3_1_Params::gamma_M1,
    &EC3_1_Params::gamma_M2,     &EC3_1_Params::gamma_M0_acc,
    &EC3_1_Params::gamma_M1_acc, &EC3_1_Params::gamma_M2_acc,
    &EC3_1_Params::gamma_M_fi,   &EC3_1_Params::lambda_LT0,
    &EC3_1_Params::beta,         &EC3_1_Params::f,
    &EC3_1_Params::kc,
};
// The switches are compared exactly. The version is in neither list, so two records with equal
// values but bodies of different versions count as equal.
constexpr int32_t EC3_1_Params::*kEC3_1_Ints[] = {&EC3_1_Params::chi_LT_mod, &EC3_1_Params::f_given,
                                                  &EC3_1_Params::kc_from_table};

// A real field added to the record must be entered here too, otherwise EC3_8_Compare overlooks it.
// The integer shear_lag_note is compared separately there.
constexpr double EC3_8_Params::*kEC3_8_Reals[] = {
    &EC3_8_Params::gamma_M3,
    &EC3_8_Params::gamma_M4,
    &EC3_8_Params::gamma_M5,
    &EC3_8_Params::gamma_M6_ser,
    &EC3_8_Params::gamma_M7,
    &EC3_8_Params::gamma_M3_ser,
    &EC3_8_Params::eta,
    &EC3_8_Params::gamma_Mf_dt_low,
    &EC3_8_Params::gamma_Mf_sl_low,
    &EC3_8_Params::gamma_Mf_dt_high,
    &EC3_8_Params::gamma_Mf_sl_high,
    &EC3_8_Params::gamma_M_ser,
};

// The parameters are references to arrays, so sizeof below gives the size of all five doubles and
// not that of a pointer.
void Set_Imperfections(EC3_1_Params* p, const double (&elastic)[5], const double (&plastic)[5]) {
    std::memcpy(p->e0_elastic, elastic, sizeof elastic);
    std::memcpy(p->e0_plastic, plastic, sizeof plastic);
}

// Copies every value field of a sub-record; the target keeps its version.
template <typename Sub_Record>
void Copy_Keeping_Version(Sub_Record* target, const Sub_Record* source) {
    if (!target || !source) return;
    // The assignment copies the whole structure, arrays and version included, so the target's
    // version is saved before it and put back after it.
    const int32_t version = target->version;
    *target = *source;
    target->version = version;
}

}  // namespace

// ---------------------------------------------------------------- defaults

void EC3_1_Defaults(EC3_1_Params* p) {
    if (!p) return;
    // This is the highest version that EC3_1_Read distinguishes and the number that EC3_1_Write
    // puts out. The reader sets it back to 0 before it reads a body.
    p->version = 5;
    p->gamma_M0 = 1.0;
    p->gamma_M1 = 1.0;
    p->gamma_M2 = 1.25;
    p->gamma_M0_acc = 1.0;
    p->gamma_M1_acc = 1.0;
    p->gamma_M2_acc = 1.25;
    p->chi_LT_mod = 0;
    p->gamma_M_fi = 1.0;
    p->lambda_LT0 = 0.4;
    p->beta = 0.75;
    p->f_given = 0;
    p->f = 1.0;
    p->kc_from_table = 1;
    p->kc = 1.0;
    // The values are denominators of e0/L, so a smaller number means a larger bow: for a length of
    // 7000 mm, 350 gives 20 mm and 200 gives 35 mm.
    Set_Imperfections(p, {350, 300, 250, 200, 150}, {300, 250, 200, 150, 100});
}

// German national annex to EN 1993-1-1.
void EC3_1_Defaults_Variant1(EC3_1_Params* p) {
    if (!p) return;
    // The base set comes first because it fills every field; the lines after it replace only what
    // differs. gamma_M0 thus stays 1.0 and gamma_M2 stays 1.25.
    EC3_1_Defaults(p);
    p->gamma_M1 = 1.1;
    p->gamma_M2_acc = 1.15;
    p->chi_LT_mod = 1;
    Set_Imperfections(p, {600, 550, 350, 250, 150}, {600, 550, 350, 250, 150});
}

void EC3_8_Defaults(EC3_8_Params* p) {
    if (!p) return;
    p->version = 4;
    p->gamma_M3 = 1.25;
    p->gamma_M4 = 1.0;
    p->gamma_M5 = 1.0;
    p->gamma_M6_ser = 1.0;
    p->gamma_M7 = 1.1;
    p->gamma_M3_ser = 1.1;
    p->shear_lag_note = 3;
    p->eta = 1.2;
    p->gamma_Mf_dt_low = 1.0;
    p->gamma_Mf_sl_low = 1.15;
    p->gamma_Mf_dt_high = 1.15;
    p->gamma_Mf_sl_high = 1.35;
    p->gamma_M_ser = 1.0;
}

// Variant 1 has the same values as the base set here. The null check is left to the function
// called.
void EC3_8_Defaults_Variant1(EC3_8_Params* p) {
    EC3_8_Defaults(p);
}

void EC3_Defaults(EC3_Params* params) {
    if (!params) return;
    params->variant = 0;
    EC3_1_Defaults(&params->ec3_1);
    EC3_8_Defaults(&params->ec3_8);
}

void EC3_Defaults_Variant1(EC3_Params* params) {
    if (!params) return;
    params->variant = 1;
    EC3_1_Defaults_Variant1(&params->ec3_1);
    EC3_8_Defaults_Variant1(&params->ec3_8);
}

// Changes the number alone and loads no default set, so the values keep whatever they held before.
void EC3_Set_Variant(EC3_Params* params, int variant) {
    if (params) params->variant = variant;
}

// ---------------------------------------------------------------- writing

void EC3_1_Write(FILE* s, const EC3_1_Params* p) {
    if (!s || !p) return;
    // The number is fixed and does not come from p->version: all fields of version 5 are written,
    // so a record read from an older body goes out in the full layout, with defaults in the fields
    // that body lacked.
    std::fprintf(s, " 5");
    for (double v :
         {p->gamma_M0, p->gamma_M1, p->gamma_M2, p->gamma_M0_acc, p->gamma_M1_acc, p->gamma_M2_acc})
        std::fprintf(s, " %lf", v);
    // From here on the order of the fields must match the scans of EC3_1_Read, which identifies a
    // value by its position alone.
    std::fprintf(s, " %d %lf\n", p->chi_LT_mod, p->gamma_M_fi);
    std::fprintf(s, " %lf %lf %d %lf %d %lf\n", p->lambda_LT0, p->beta, p->f_given, p->f,
                 p->kc_from_table, p->kc);
    for (double v : p->e0_elastic) std::fprintf(s, " %lf", v);
    for (double v : p->e0_plastic) std::fprintf(s, " %lf", v);
    std::fprintf(s, "\n");
}

void EC3_8_Write(FILE* s, const EC3_8_Params* p) {
    if (!s || !p) return;
    // As in EC3_1_Write, the body is put out as the newest version whatever version the record
    // holds.
    std::fprintf(s, " 4");
    for (double v :
         {p->gamma_M3, p->gamma_M4, p->gamma_M5, p->gamma_M6_ser, p->gamma_M7, p->gamma_M3_ser})
        std::fprintf(s, " %lf", v);
    std::fprintf(s, "\n %d %lf\n", p->shear_lag_note, p->eta);
    for (double v :
         {p->gamma_Mf_dt_low, p->gamma_Mf_sl_low, p->gamma_Mf_dt_high, p->gamma_Mf_sl_high})
        std::fprintf(s, " %lf", v);
    std::fprintf(s, "\n %lf\n", p->gamma_M_ser);
}

// The two caption lines are the keys that Read_EC3_Blocks searches for, leading blank included,
// and must change together with it. The variant is not written, and EC3_Read in mode 1 leaves it
// at 0, so a caller that needs it has to keep it elsewhere.
void EC3_Write(FILE* s, const EC3_Params* params) {
    if (!s || !params) return;
    std::fprintf(s, " EC3-1 Parameter\n");
    EC3_1_Write(s, &params->ec3_1);
    std::fprintf(s, " EC3-8 Parameter\n");
    EC3_8_Write(s, &params->ec3_8);
}

// ---------------------------------------------------------------- reading

int EC3_1_Read(FILE* s, EC3_1_Params* p) {
    if (!s || !p) return 1;
    // Defaults go in first so that fields which an older body does not contain still hold usable
    // values. The version then drops to 0 until one has been read.
    EC3_1_Defaults(p);
    p->version = 0;
    int v = 0;
    if (!NAD_Scan(s, "%d", &v)) return 1;
    // The version is stored before the values, so it stays set when a later scan fails. EC3_8_Read
    // stores its version only at the end.
    p->version = v;
    if (!NAD_Scan(s, "%lf%lf%lf", &p->gamma_M0, &p->gamma_M1, &p->gamma_M2)) return 1;
    // The groups build on each other: a body of version 3 supplies everything up to gamma_M_fi,
    // while lambda_LT0 keeps its default 0.4 and the imperfections keep theirs. A new group
    // belongs at the end under the next version number.
    if (v >= 1 && !NAD_Scan(s, "%lf%lf%lf", &p->gamma_M0_acc, &p->gamma_M1_acc, &p->gamma_M2_acc))
        return 1;
    if (v >= 2 && !NAD_Scan(s, "%d", &p->chi_LT_mod)) return 1;
    if (v >= 3 && !NAD_Scan(s, "%lf", &p->gamma_M_fi)) return 1;
    if (v >= 4 && !NAD_Scan(s, "%lf%lf%d%lf%d%lf", &p->lambda_LT0, &p->beta, &p->f_given, &p->f,
                            &p->kc_from_table, &p->kc))
        return 1;
    // In contrast to the groups above, a value missing here does not make the result 1.
    if (v >= 5) {
        // The imperfections close the body; a value that does not read keeps
        // its default.
        for (double& e : p->e0_elastic) (void)Checked_Fscanf(s, " %lf", &e);
        for (double& e : p->e0_plastic) (void)Checked_Fscanf(s, " %lf", &e);
    }
    return 0;
}

int EC3_8_Read(FILE* s, EC3_8_Params* p) {
    if (!s || !p) return 1;
    EC3_8_Defaults(p);
    p->version = 0;
    int v = 0;
    if (!NAD_Scan(s, "%d", &v)) return 1;
    // These six factors are read for every version number. The later groups depend on it, so a
    // version 2 body leaves the fatigue factors and gamma_M_ser at their defaults.
    if (!NAD_Scan(s, "%lf%lf%lf%lf%lf%lf", &p->gamma_M3, &p->gamma_M4, &p->gamma_M5,
                  &p->gamma_M6_ser, &p->gamma_M7, &p->gamma_M3_ser))
        return 1;
    if (v >= 2 && !NAD_Scan(s, "%d%lf", &p->shear_lag_note, &p->eta)) return 1;
    if (v >= 3 && !NAD_Scan(s, "%lf%lf%lf%lf", &p->gamma_Mf_dt_low, &p->gamma_Mf_sl_low,
                            &p->gamma_Mf_dt_high, &p->gamma_Mf_sl_high))
        return 1;
    if (v >= 4 && !NAD_Scan(s, "%lf", &p->gamma_M_ser)) return 1;
    // Reached only when every group of this version was read. After an early stop the version
    // stays 0, although the values read so far remain in the record.
    p->version = v;
    return 0;
}

namespace {

constexpr const char* kStopKey = "#NAD";

// The EN 1993-1-1 and EN 1993-1-8 blocks of the NAD-file layout; 1 when a
// block found stopped early.
int Read_EC3_Blocks(FILE* s, EC3_Params* params) {
    // Without the first block the second is not searched for: the result is 0 and both records
    // keep what EC3_Read put into them.
    if (Seek_NAD_Section_Key(s, " EC3-1 Parameter", kStopKey, nullptr) != 1) return 0;
    // A first block that stops early also ends the reading, so the EN 1993-1-8 record keeps its
    // defaults.
    if (EC3_1_Read(s, &params->ec3_1) != 0) return 1;
    if (Seek_NAD_Section_Key(s, " EC3-8 Parameter", kStopKey, nullptr) != 1) return 0;
    return EC3_8_Read(s, &params->ec3_8);
}

}  // namespace

int EC3_Read(FILE* s, EC3_Params* params, int mode) {
    if (!s || !params) return 0;
    params->variant = 0;
    EC3_1_Defaults(&params->ec3_1);
    EC3_8_Defaults(&params->ec3_8);
    // The default functions set the versions to 5 and 4. They are cleared so that a block which is
    // not found can be told from one that was read.
    params->ec3_1.version = 0;
    params->ec3_8.version = 0;
    // This layout carries no variant, so params->variant stays 0.
    if (mode == 1) return Read_EC3_Blocks(s, params);
    // Older list, first layout: " EC3 Parameter", the variant, then the
    // blocks of the NAD-file layout.
    if (Seek_NAD_Section_Key(s, " EC3 Parameter", kStopKey, nullptr) == 1) {
        if (!NAD_Scan(s, "%d", &params->variant)) return 1;
        return Read_EC3_Blocks(s, params);
    }
    // Second layout: " EC3-8 Parameter", the variant, an EN 1993-1-1 body
    // and the six EN 1993-1-8 factors.
    if (Seek_NAD_Section_Key(s, " EC3-8 Parameter", kStopKey, nullptr) != 1) return 0;
    if (!NAD_Scan(s, "%d", &params->variant)) return 1;
    if (EC3_1_Read(s, &params->ec3_1) != 0) return 1;
    // The six factors have no version number of their own in this layout, so ec3_8.version stays 0
    // even when all are read. They are scanned one at a time, and those before a failure are kept.
    EC3_8_Params& p8 = params->ec3_8;
    for (double* v : {&p8.gamma_M3, &p8.gamma_M4, &p8.gamma_M5, &p8.gamma_M6_ser, &p8.gamma_M7,
                      &p8.gamma_M3_ser})
        if (!NAD_Scan(s, "%lf", v)) return 1;
    return 0;
}

// ---------------------------------------------------------------- compare, copy

int EC3_1_Compare(const EC3_1_Params* a, const EC3_1_Params* b) {
    if (!a || !b) return 1;
    // Below version 2, which includes 0 for no body read, the values are not looked at and the
    // records count as equal.
    if (a->version < 2 || b->version < 2) return 0;
    for (auto m : kEC3_1_Reals)
        if (Reals_Differ(a->*m, b->*m)) return 1;
    for (auto m : kEC3_1_Ints)
        if (a->*m != b->*m) return 1;
    // The imperfections are arrays and so cannot be in the member lists above; both sets are
    // compared curve by curve.
    for (int i = 0; i < 5; ++i)
        if (Reals_Differ(a->e0_elastic[i], b->e0_elastic[i]) ||
            Reals_Differ(a->e0_plastic[i], b->e0_plastic[i]))
            return 1;
    return 0;
}

int EC3_8_Compare(const EC3_8_Params* a, const EC3_8_Params* b) {
    if (!a || !b) return 1;
    // Version 0 means that no complete body was read; such a record counts as equal to any other.
    // The limit is 1 here, not 2 as in EC3_1_Compare.
    if (a->version < 1 || b->version < 1) return 0;
    for (auto m : kEC3_8_Reals)
        if (Reals_Differ(a->*m, b->*m)) return 1;
    return a->shear_lag_note != b->shear_lag_note ? 1 : 0;
}

int EC3_Compare(const EC3_Params* a, const EC3_Params* b) {
    if (!a || !b) return 1;
    // The variant is compared before the values, so two annexes with identical numbers still
    // differ when their variants do.
    if (a->variant != b->variant) return 1;
    return EC3_1_Compare(&a->ec3_1, &b->ec3_1) || EC3_8_Compare(&a->ec3_8, &b->ec3_8) ? 1 : 0;
}

void EC3_1_Copy(EC3_1_Params* target, const EC3_1_Params* source) {
    Copy_Keeping_Version(target, source);
}

void EC3_8_Copy(EC3_8_Params* target, const EC3_8_Params* source) {
    Copy_Keeping_Version(target, source);
}

// The variant stays as it is in the target, as do both version numbers; a caller that wants the
// variant too sets it with EC3_Set_Variant.
void EC3_Copy(EC3_Params* target, const EC3_Params* source) {
    if (!target || !source) return;
    EC3_1_Copy(&target->ec3_1, &source->ec3_1);
    EC3_8_Copy(&target->ec3_8, &source->ec3_8);
}

int EC3_No_Op() {
    return 0;
}

int EC3_1_No_Op() {
    return 0;
}

int EC3_8_No_Op() {
    return 0;
}

int EC3_Check_Values(const EC3_Params* params, const char* section) {
    if (!params) return 1;
    const EC3_1_Params& a = params->ec3_1;
    const EC3_8_Params& b = params->ec3_8;
    // lambda_LT0, beta, f and kc have no range in the last step, so this is the only test they get
    // here.
    if (Check_Read_Reals(section, {{"gamma_M0", a.gamma_M0},
                                   {"gamma_M1", a.gamma_M1},
                                   {"gamma_M2", a.gamma_M2},
                                   {"gamma_M0_acc", a.gamma_M0_acc},
                                   {"gamma_M1_acc", a.gamma_M1_acc},
                                   {"gamma_M2_acc", a.gamma_M2_acc},
                                   {"gamma_M_fi", a.gamma_M_fi},
                                   {"lambda_LT0", a.lambda_LT0},
                                   {"beta", a.beta},
                                   {"f", a.f},
                                   {"kc", a.kc}}))
        return 1;
    // Both values of one curve are tested together. The keys carry no index, so a message names
    // the set but not the curve.
    for (int i = 0; i < 5; ++i) {
        if (Check_Read_Reals(section,
                             {{"e0_elastic", a.e0_elastic[i]}, {"e0_plastic", a.e0_plastic[i]}}))
            return 1;
    }
    // The two numbers after each value are its lowest and highest choice. For shear_lag_note these
    // are the notes 2 and 3, the same that the radio buttons of the annex page offer.
    if (Check_Read_Ints(section, {{"chi_LT_mod", a.chi_LT_mod, 0, 1},
                                  {"f_given", a.f_given, 0, 1},
                                  {"kc_from_table", a.kc_from_table, 0, 1},
                                  {"shear_lag_note", b.shear_lag_note, 2, 3}}))
        return 1;
    // The partial factors of EN 1993 (-1-1 6.1, -1-2 2.3, -1-8 2.2, -1-9 3,
    // -6 7.5) lie between 1.0 and 2.0, as the annex sheet offers them: a
    // factor below 1 raises a resistance above its characteristic value.
    // eta of EN 1993-1-5 5.1(2) is 1.20 up to S460 and 1.00 above.
    return NAD_Check_Ranges(section, {{"gamma_M0", a.gamma_M0, 1.0, 2.0},
                                      {"gamma_M1", a.gamma_M1, 1.0, 2.0},
                                      {"gamma_M2", a.gamma_M2, 1.0, 2.0},
                                      {"gamma_M0_acc", a.gamma_M0_acc, 1.0, 2.0},
                                      {"gamma_M1_acc", a.gamma_M1_acc, 1.0, 2.0},
                                      {"gamma_M2_acc", a.gamma_M2_acc, 1.0, 2.0},
                                      {"gamma_M_fi", a.gamma_M_fi, 1.0, 2.0},
                                      {"gamma_M3", b.gamma_M3, 1.0, 2.0},
                                      {"gamma_M4", b.gamma_M4, 1.0, 2.0},
                                      {"gamma_M5", b.gamma_M5, 1.0, 2.0},
                                      {"gamma_M6_ser", b.gamma_M6_ser, 1.0, 2.0},
                                      {"gamma_M7", b.gamma_M7, 1.0, 2.0},
                                      {"gamma_M3_ser", b.gamma_M3_ser, 1.0, 2.0},
                                      {"gamma_Mf_dt_low", b.gamma_Mf_dt_low, 1.0, 2.0},
                                      {"gamma_Mf_sl_low", b.gamma_Mf_sl_low, 1.0, 2.0},
                                      {"gamma_Mf_dt_high", b.gamma_Mf_dt_high, 1.0, 2.0},
                                      {"gamma_Mf_sl_high", b.gamma_Mf_sl_high, 1.0, 2.0},
                                      {"gamma_M_ser", b.gamma_M_ser, 1.0, 2.0},
                                      {"eta", b.eta, 1.0, 1.2}});
}
