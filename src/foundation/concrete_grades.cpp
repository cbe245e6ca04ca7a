/*
 * Looks up concrete and reinforcing steel grades in fixed tables. A grade's index is its row, so
 * the order of the rows is part of the interface, and several functions treat ranges of rows
 * differently. Strength searches run over part of the concrete table and yield a position or a
 * row, while the remaining functions turn an index into a name or a material value and answer an
 * unknown index with a neutral result.
 */
#include "foundation/concrete_grades.h"

#include <cmath>
#include <cstdio>

#include "platform/cp850.h"
#include "platform/format_number.h"

namespace {

// clang-format off
const Concrete_Grade_Row kConcrete[30] = {
    // name          f_ck    E     f_ctm eps_c1 eps_c1u eps_c2 eps_cu2 eps_c3  n     tau_d beta_wn beta_r
    {" B15",         12,   26000, 0,    0,     0,     0,     0,     0,     0,    0,    15, 10.5},
    {" B25",         20,   30000, 0,    0,     0,     0,     0,     0,     0,    0,    25, 17.5},
    {" B35",         28,   34000, 0,    0,     0,     0,     0,     0,     0,    0,    35, 23},
    {" B45",         33,   37000, 0,    0,     0,     0,     0,     0,     0,    0,    45, 27},
    {" B55",         36,   39000, 0,    0,     0,     0,     0,     0,     0,    0,    55, 30},
    {" C12/15",      12,   21800, 1.6, -1.8,  -3.5,  -2.0,  -3.5,  -1.35,  2.0,  0, 0, 0},
    {" C16/20",      16,   23400, 1.9, -1.9,  -3.5,  -2.0,  -3.5,  -1.35,  2.0,  0, 0, 0},
    {" C20/25",      20,   24900, 2.2, -2.1,  -3.5,  -2.0,  -3.5,  -1.35,  2.0,  0, 0, 0},
    {" C25/30",      25,   26700, 2.6, -2.2,  -3.5,  -2.0,  -3.5,  -1.35,  2.0,  0, 0, 0},
    {" C30/37",      30,   28300, 2.9, -2.3,  -3.5,  -2.0,  -3.5,  -1.35,  2.0,  0, 0, 0},
    {" C35/45",      35,   29900, 3.2, -2.4,  -3.5,  -2.0,  -3.5,  -1.35,  2.0,  0, 0, 0},
    {" C40/50",      40,   31400, 3.5, -2.5,  -3.5,  -2.0,  -3.5,  -1.35,  2.0,  0, 0, 0},
    {" C45/55",      45,   32800, 3.8, -2.55, -3.5,  -2.0,  -3.5,  -1.35,  2.0,  0, 0, 0},
    {" C50/60",      50,   34300, 4.1, -2.6,  -3.5,  -2.0,  -3.5,  -1.35,  2.0,  0, 0, 0},
    {" C55/67",      55,   35700, 4.2, -2.65, -3.4,  -2.03, -3.1,  -1.35,  2.0,  0, 0, 0},
    {" C60/75",      60,   37000, 4.4, -2.7,  -3.3,  -2.06, -2.7,  -1.4,   1.9,  0, 0, 0},
    {" C70/85",      70,   39700, 4.6, -2.8,  -3.2,  -2.1,  -2.5,  -1.5,   1.8,  0, 0, 0},
    {" C80/95",      80,   42300, 4.8, -2.9,  -3.1,  -2.14, -2.4,  -1.6,   1.7,  0, 0, 0},
    {" C90/105",     90,   43800, 5.0, -2.95, -3.0,  -2.17, -2.3,  -1.65,  1.6,  0, 0, 0},
    {" C100/115",   100,   45200, 5.2, -3.0,  -3.0,  -2.2,  -2.2,  -1.7,   1.55, 0, 0, 0},
    {" Ö-B15"_cp,       11.3, 26000, 1.6, -2.0,  -3.5,  -2.0,  -3.5,  -2.0,   2.0,  0.18, 0, 0},
    {" Ö-B20"_cp,       15,   27500, 1.9, -2.0,  -3.5,  -2.0,  -3.5,  -2.0,   2.0,  0.22, 0, 0},
    {" Ö-B25"_cp,       18.8, 29000, 2.2, -2.0,  -3.5,  -2.0,  -3.5,  -2.0,   2.0,  0.24, 0, 0},
    {" Ö-B30"_cp,       22.5, 30500, 2.6, -2.0,  -3.5,  -2.0,  -3.5,  -2.0,   2.0,  0.26, 0, 0},
    {" Ö-C30/37"_cp,    27.8, 32000, 2.9, -2.0,  -3.5,  -2.0,  -3.5,  -2.0,   2.0,  0.27, 0, 0},
    {" Ö-B40"_cp,       30,   32500, 3.0, -2.0,  -3.5,  -2.0,  -3.5,  -2.0,   2.0,  0.28, 0, 0},
    {" Ö-C35/45"_cp,    33.8, 34000, 3.3, -2.0,  -3.5,  -2.0,  -3.5,  -2.0,   2.0,  0.3,  0, 0},
    {" Ö-B50"_cp,       37.5, 35000, 3.5, -2.0,  -3.5,  -2.0,  -3.5,  -2.0,   2.0,  0.31, 0, 0},
    {" Ö-C45/55"_cp,    41.3, 36000, 3.8, -2.0,  -3.5,  -2.0,  -3.5,  -2.0,   2.0,  0.32, 0, 0},
    {" Ö-B60"_cp,       45,   37000, 4.1, -2.0,  -3.5,  -2.0,  -3.5,  -2.0,   2.0,  0.33, 0, 0},
};

const char* const kLightweight[13] = {" LC12/13", " LC16/18", " LC20/22", " LC25/28", " LC30/33",
                                      " LC35/38", " LC40/44", " LC45/50", " LC50/55", " LC55/60",
                                      " LC60/66", " LC70/77", " LC80/88"};

// The ratio is the tensile strength over the yield strength, applied by Rebar_Tensile_Strength.
struct Rebar_Grade_Row {
    const char* name;
    double f_yk, ratio, eps_uk, E_s;
    int high_ductility;
};

// Rows 0 to 2 are handled apart from rows 3 to 12 in the functions below, so a row put in between
// would shift both the indices and those limits.
const Rebar_Grade_Row kRebar[13] = {
    {" BSt 220/340", 220, 1.0,  5,   210000, 0},
    {" BSt 420",     420, 1.0,  5,   210000, 0},
    {" BSt 500",     500, 1.0,  5,   210000, 0},
    {" B500A    ",   500, 1.05, 25,  200000, 0},
    {" B500B    ",   500, 1.08, 50,  200000, 1},
    {" ComBAR GFK",  580, 1.0,  6.1, 60000,  0},
    {" Gitterträger"_cp, 420, 1.0, 25,  200000, 0},
    {" B550A    ",   550, 1.05, 25,  200000, 0},
    {" B550B    ",   550, 1.08, 50,  200000, 1},
    {" B600A    ",   600, 1.05, 25,  200000, 0},
    {" B600B    ",   600, 1.08, 50,  200000, 1},
    {" Ö-BSt 550"_cp,   550, 1.0,  20,  200000, 0},
    {" Ö-BSt 600"_cp,   600, 1.0,  20,  200000, 0},
};
// clang-format on

constexpr int kSearchFirst = 5;
// Row 29 is left out, yet its strength of 45 is still found, as row 12 has the same value.
constexpr int kSearchCount = 24;  // rows 5 to 28

}  // namespace

const Concrete_Grade_Row* Concrete_Grade_Row_Of(int index) {
    return index >= 0 && index < 30 ? &kConcrete[index] : nullptr;
}

// Returns an offset from row 5, not a table index. The exact round must come first because the
// rows are not sorted throughout: 11.3 belongs to row 20, position 15, but the second round alone
// would stop at position 0, since 11.3 is below 12.1. That round takes the first row that is
// strong enough, so 27 gives position 4, C30/37. Above 100.1 nothing matches and the result is
// kSearchCount.
int Concrete_Grade_Position(double f_ck) {
    for (int i = 0; i < kSearchCount; ++i)
        if (std::fabs(f_ck - kConcrete[kSearchFirst + i].f_ck) < 0.001) return i;
    for (int i = 0; i < kSearchCount; ++i)
        if (f_ck < kConcrete[kSearchFirst + i].f_ck + 0.1) return i;
    return kSearchCount;
}

const Concrete_Grade_Row* Concrete_Grade_Row_By_Strength(double f_ck) {
    const int position = Concrete_Grade_Position(f_ck);
    return position < kSearchCount ? &kConcrete[kSearchFirst + position] : nullptr;
}

const char* Concrete_Grade_Name(int index) {
    // The next call overwrites this buffer, so a caller that needs two names at once must copy the
    // first.
    static char buffer[32];
    const char* name = index == kConcrete_Free_Grade  ? "frei"
                       : Concrete_Grade_Row_Of(index) ? kConcrete[index].name
                                                      : "";
    std::snprintf(buffer, sizeof buffer, "%s", name);
    return buffer;
}

const char* Concrete_Lightweight_Name(int index) {
    // The lightweight grades are numbered from 5: index 5 is LC12/13 and 17 is LC80/88. Outside
    // that range the result is a null pointer, not the empty text that the other name functions
    // give.
    return index >= 5 && index <= 17 ? kLightweight[index - 5] : nullptr;
}

const char* Rebar_Grade_Name(int index, int bending) {
    static char buffer[32];
    const char* name = index == kRebar_Free_Grade ? (bending ? "Biegebemessung" : "frei")
                       : index >= 0 && index < 13 ? kRebar[index].name
                                                  : "";
    std::snprintf(buffer, sizeof buffer, "%s", name);
    return buffer;
}

double Concrete_Grade_Strength(int new_codes, int index) {
    // The old codes know just rows 0 to 4 and use beta_wn; the new ones read f_ck from the full
    // table. Index 1 is therefore 25 under the old codes and 20 under the new.
    if (!new_codes) return index >= 0 && index <= 4 ? kConcrete[index].beta_wn : 0.0;
    return Concrete_Grade_Row_Of(index) ? kConcrete[index].f_ck : 0.0;
}

// Takes the nominal value itself or else the next higher grade: 30 gives 2, B35. Everything above
// 45.1 ends at 4, so there is no result for a strength that is too high.
int Old_Concrete_Grade_By_Strength(double beta_wn) {
    static const double kNominal[4] = {15, 25, 35, 45};
    for (int i = 0; i < 4; ++i)
        if (std::fabs(beta_wn - kNominal[i]) < 0.001) return i;
    for (int i = 0; i < 4; ++i)
        if (beta_wn < kNominal[i] + 0.1) return i;
    return 4;
}

double Concrete_Shear_Stress(int index, double f_ck) {
    // Rows 20 to 29 carry their own stress and ignore f_ck. Any other index, even one outside the
    // table, uses the formula: f_ck = 27 gives 0.09 * 3 = 0.27.
    if (index >= 20 && index <= 29) return kConcrete[index].tau_d;
    return 0.09 * std::cbrt(f_ck);
}

double Rebar_Yield_Strength(int index) {
    return index >= 0 && index < 13 ? kRebar[index].f_yk : 0.0;
}

// Works from the f_yk passed in, not the table's, so a changed yield strength keeps the grade's
// ratio: 500 in row 4 gives 540. eps_uk may be null. For an index outside the table it is left
// untouched, so the caller should set it beforehand.
double Rebar_Tensile_Strength(int index, double f_yk, double* eps_uk) {
    if (index >= 3 && index < 13) {
        if (eps_uk) *eps_uk = kRebar[index].eps_uk;
        return f_yk * kRebar[index].ratio;
    }
    if (index >= 0 && index <= 2 && eps_uk) *eps_uk = 5.0;
    return f_yk;
}

double Rebar_Modulus(int index) {
    return index >= 0 && index < 13 ? kRebar[index].E_s : 0.0;
}

int Rebar_High_Ductility(int index) {
    return index >= 3 && index < 13 ? kRebar[index].high_ductility : 0;
}

double Rebar_Code_Value(int a, int b, double x) {
    // Without b the value x is ignored. With b = 1 and x = 2400, v is 24 as well, and a = 0 raises
    // it to 25.
    const double v = b ? x * 0.01 : 24.0;
    return a ? v : v + 1.0;
}

const char* Format_Exponent(double n) {
    static char buffer[64];
    // A negative n prints as dashes and n from 100 up as the word Block; just the values between
    // are formatted as numbers. All three share one buffer, which the next call overwrites.
    if (n < 0.0) return std::snprintf(buffer, sizeof buffer, "  --- "), buffer;
    if (n >= 100.0) return std::snprintf(buffer, sizeof buffer, " Block"), buffer;
    std::snprintf(buffer, sizeof buffer, "%s", formatNumber(n, 0, 6, 2, 2).c_str());
    return buffer;
}
