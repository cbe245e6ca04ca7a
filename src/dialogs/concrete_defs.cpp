/*
 * Fills concrete and reinforcement definitions from built-in grade tables, derives strains, moduli
 * and strengths by formula, and stores the records in a data file. Strengths and moduli are in
 * kN/m², compressive strains are negative. The grade setters write into a record the caller owns;
 * the lightweight and old-grade variants and the reader of early records reuse the same strain and
 * modulus functions. Partial factors take a separate path: a load copies the active annex, or the
 * defaults, into one shared record that the NAD functions read, so a load has to come before the
 * plain factor getters.
 */
#include "dialogs/concrete_defs.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "dialogs/files/data_file.h"
#include "foundation/ec2_params.h"
#include "foundation/numeric.h"
#include "foundation/ubase.h"
#include "platform/cp850.h"
#include "platform/printf_format.h"

namespace {

// clang-format off
const Concrete_Def_DIN1045 kDin1045_Concrete[5] = {
    {"B15", 15000, 10500, 250, 350, 1200, 1400, 700,  26000000},
    {"B25", 25000, 17500, 350, 500, 1800, 1800, 900,  30000000},
    {"B35", 35000, 23000, 400, 600, 2400, 2200, 1100, 34000000},
    {"B45", 45000, 27000, 500, 700, 2700, 2600, 1300, 37000000},
    {"B55", 55000, 30000, 550, 800, 3000, 3000, 1500, 39000000},
};

// Adds the tensile strength to the DIN 1045 record, because Rebar_Def_Old_Grade needs f_tk while
// Rebar_Def_DIN1045_Grade hands out def alone.
struct Din1045_Steel { Rebar_Def_DIN1045 def; double f_tk; };
const Din1045_Steel kDin1045_Steel[3] = {
    {{"BSt 220/340", 220000, 0.005, 1.01, 210000000}, 340000},
    {{"BSt 420 S",   420000, 0.005, 1.3,  210000000}, 420000},
    {{"BSt 500 S",   500000, 0.005, 1.4,  210000000}, 500000},
};

// Rows must stay in strictly rising order of f_ck: Concrete_Def_Strains searches them upwards and
// divides by the difference of neighbouring strengths. Callers address rows by index, so inserting
// one shifts the meaning of the indices after it.
struct Grade { const char* name; const char* lightweight_name; double f_ck, eps_c1, eps_c1u, eps_c2, eps_cu2, n; };
const Grade kGrades[15] = {
    {"C12/15",   "LC12/13", 12000,  -0.0018,  -0.0035, -0.002,   -0.0035, 2.0},
    {"C16/20",   "LC16/18", 16000,  -0.0019,  -0.0035, -0.002,   -0.0035, 2.0},
    {"C20/25",   "LC20/22", 20000,  -0.0021,  -0.0035, -0.002,   -0.0035, 2.0},
    {"C25/30",   "LC25/28", 25000,  -0.0022,  -0.0035, -0.002,   -0.0035, 2.0},
    {"C30/37",   "LC30/33", 30000,  -0.0023,  -0.0035, -0.002,   -0.0035, 2.0},
    {"C35/45",   "LC35/38", 35000,  -0.0024,  -0.0035, -0.002,   -0.0035, 2.0},
    {"C40/50",   "LC40/44", 40000,  -0.0025,  -0.0035, -0.002,   -0.0035, 2.0},
    {"C45/55",   "LC45/50", 45000,  -0.00255, -0.0035, -0.002,   -0.0035, 2.0},
    {"C50/60",   "LC50/55", 50000,  -0.0026,  -0.0035, -0.002,   -0.0035, 2.0},
    {"C55/67",   "LC55/60", 55000,  -0.00265, -0.0034, -0.00203, -0.0031, 2.0},
    {"C60/75",   "LC60/66", 60000,  -0.0027,  -0.0033, -0.00206, -0.0027, 1.9},
    {"C70/85",   "",        70000,  -0.0028,  -0.0032, -0.0021,  -0.0025, 1.8},
    {"C80/95",   "",        80000,  -0.0029,  -0.0031, -0.00214, -0.0024, 1.7},
    {"C90/105",  "",        90000,  -0.00295, -0.003,  -0.00217, -0.0023, 1.6},
    {"C100/115", "",        100000, -0.003,   -0.003,  -0.0022,  -0.0022, 1.55},
};
// clang-format on

constexpr const char* kDin1045 = "DIN 1045 (7.88)";
// Written at the head of new records. Concrete_Def_Read compares against 1.1 to decide whether E
// has to be recomputed, so a change of the record layout needs a new number here and a matching
// branch there.
constexpr double kConcreteVersion = 1.2;
constexpr double kRebarVersion = 1.0;

// Takes the array by reference so that N is the real field size; a longer name is cut and still
// terminated.
template <std::size_t N>
void Set_Name(char (&field)[N], const char* name) {
    std::snprintf(field, N, "%s", name);
}

// All zero until NAD_Factors_Load runs; each load overwrites it.
NAD_Factors g_factors = {};

}  // namespace

// ---------------------------------------------------------------- DIN 1045

void Concrete_Def_DIN1045_Grade(Concrete_Def_DIN1045* def, int index) {
    // Out-of-range indices are clamped rather than rejected: -3 gives B15 and 9 gives B55.
    if (def) *def = kDin1045_Concrete[std::clamp(index, 0, 4)];
}

// No free definition exists for this code: the user gets a message and the record is set to B25,
// index 1 of the table. The result is 1 even when def is null.
int Concrete_Def_DIN1045_Free(Concrete_Def_DIN1045* def) {
    Checked_Printf("Freie Betondef. für %s nicht möglich!\nIntialiesierung mit %s."_cp, kDin1045,
                   "B25");
    Concrete_Def_DIN1045_Grade(def, 1);
    return 1;
}

int Concrete_Def_DIN1045_Accept() {
    return 1;
}

void Rebar_Def_DIN1045_Grade(Rebar_Def_DIN1045* def, int index) {
    if (def) *def = kDin1045_Steel[std::clamp(index, 0, 2)].def;
}

int Rebar_Def_DIN1045_Free(Rebar_Def_DIN1045* def) {
    Checked_Printf("Freie Stahldef. für %s nicht möglich!\nIntialiesierung mit %s."_cp, kDin1045,
                   "BSt 500 S");
    Rebar_Def_DIN1045_Grade(def, 2);
    return 1;
}

int Rebar_Def_DIN1045_Accept() {
    return 1;
}

// ---------------------------------------------------------------- new codes

void Concrete_Def_Grade(Concrete_Def* def, int index, int lightweight, double rho) {
    // The weight class and density are set before the index check, so an index outside 0 to 14
    // still changes these two fields and leaves the others as they were.
    if (!def) return;
    def->lightweight = lightweight;
    def->rho = lightweight ? rho : 2200.0;
    if (index < 0 || index > 14) return;
    const Grade& g = kGrades[index];
    Set_Name(def->name, lightweight ? g.lightweight_name : g.name);
    def->f_ck = g.f_ck;
    def->alpha = lightweight ? 0.8 : 0.85;
    // Only normal-weight concrete takes eps_c1 and eps_c1u from the table; the lightweight branch
    // below computes them from f_ck.
    if (!lightweight) {
        def->eps_c1 = g.eps_c1;
        def->eps_c1u = g.eps_c1u;
    }
    def->eps_c2 = g.eps_c2;
    def->eps_cu2 = g.eps_cu2;
    def->n = g.n;
    def->auto_modulus = 1;
    def->E = Concrete_Def_Modulus(def->f_ck);
    if (lightweight) {
        // DIN 1045-1 Table 10: eps_lc1u = -f_lck+8 / E_lc0 ...
        const double m = std::cbrt(def->f_ck / 1000.0 + 8.0);
        // The factor is 1.2 / 9500000, so the strain is 1.2 f_cm over the modulus of
        // Concrete_Def_Modulus_C0. For f_ck = 20000, m = 3.037 and eps = -0.00116. The guard
        // avoids dividing by a cube root near zero.
        const double eps = std::fabs(m) < 1.0526315789473685e-12
                               ? 0.0
                               : -1.263157894736842e-07 * (def->f_ck + 8000.0) / m;
        def->eps_c1 = def->eps_c1u = eps;
        // The constant is 1 / 2200², so E is scaled by (rho / 2200)²; rho = 1600 leaves about 53
        // %. It multiplies the normal-weight modulus set above and must therefore follow it.
        def->E *= rho * rho * 2.0661157024793388e-07;
    }
}

void Concrete_Def_Old_Grade(Concrete_Def* def, int index) {
    if (!def) return;
    const Concrete_Def_DIN1045& old = kDin1045_Concrete[std::clamp(index, 0, 4)];
    std::snprintf(def->name, sizeof def->name, "%s (nicht mehr genormt!)", old.name);
    // Converts the old cube strength to a cylinder strength: B25 gives 0.78125 * 25000 = 19531.25.
    // The strains are then interpolated between the C16/20 and C20/25 rows.
    def->f_ck = 0.78125 * old.beta_wn;
    def->alpha = 0.85;
    Concrete_Def_Strains(&def->eps_c1, &def->eps_c1u, def->f_ck);
    def->eps_c2 = -0.002;
    def->eps_cu2 = -0.0035;
    def->n = 2.0;
    def->lightweight = 0;
    def->rho = 2200.0;
    def->auto_modulus = 1;
    // E comes from the old table, not from Concrete_Def_Modulus, although auto_modulus is set.
    def->E = old.E_b;
}

void Concrete_Def_Copy(Concrete_Def* target, const Concrete_Def* source) {
    if (!target || !source || target == source) return;
    char name[50];
    Str_Copy_N(name, source->name, sizeof name);
    *target = *source;
    // The assignment above has already replaced the name; it is cleared and refilled from the
    // local buffer. All 50 characters are copied, so target->name must hold at least 50.
    std::fill(std::begin(target->name), std::end(target->name), '\0');
    std::copy(std::begin(name), std::end(name), target->name);
}

// Strengths up to 12000 take the first row, and those above 100000 keep the preset -0.003, which
// equals the last row. Either output pointer may be null.
void Concrete_Def_Strains(double* eps_c1, double* eps_c1u, double f_ck) {
    double c1 = -0.003, c1u = -0.003;
    if (f_ck <= 12000.0) {
        c1 = kGrades[0].eps_c1;
        c1u = kGrades[0].eps_c1u;
    } else if (f_ck <= 100000.0) {
        // Finds the first row whose f_ck is not below the given one and interpolates from the row
        // before it. For f_ck = 22500, k = 3 and t = 0.5, so c1 = -0.00215 and c1u = -0.0035. A
        // tabulated strength gives t = 1 and thus its own row.
        int k = 1;
        while (k < 14 && f_ck > kGrades[k].f_ck) ++k;
        const Grade& lo = kGrades[k - 1];
        const Grade& hi = kGrades[k];
        const double t = (f_ck - lo.f_ck) / (hi.f_ck - lo.f_ck);
        c1 = lo.eps_c1 + t * (hi.eps_c1 - lo.eps_c1);
        c1u = lo.eps_c1u + t * (hi.eps_c1u - lo.eps_c1u);
    }
    if (eps_c1) *eps_c1 = c1;
    if (eps_c1u) *eps_c1u = c1u;
}

// The slope is 0.6 / 2200, so density 2200 gives 1.0 and 1600 gives about 0.836.
double Concrete_Def_Eta1(double rho) {
    return 0.4 + 0.00027272727272727274 * rho;
}

namespace {

// Computes the mean tensile strength in N/mm², rounds it to one decimal, and only then applies
// density and scale. For f_ck = 30000 and rho = 2200 the raw 2.896 becomes 2.9, so scale 1000
// returns 2900 kN/m².
double Tensile(double f_ck, double rho, double scale) {
    const double f = f_ck / 1000.0;
    // Rounding to whole kN/m² before the comparison sends a value a hair below 55000 to the
    // logarithmic formula, which gives 4.2 there instead of 4.3.
    double f_ctm = Round_To_Decimals(f_ck, 0) < 55000.0 ? 0.3 * std::cbrt(f * f)
                                                        : 2.12 * std::log(1.0 + (f + 8.0) / 10.0);
    f_ctm = Round_To_Decimals(f_ctm, 1);
    return f_ctm * Concrete_Def_Eta1(rho) * scale;
}

}  // namespace

double Concrete_Def_Tensile(double f_ck, double rho) {
    return Tensile(f_ck, rho, 1000.0);
}

// Scale 700 is the conversion to kN/m² times 0.7, the ratio of the lower fractile to the mean.
double Concrete_Def_Tensile_005(double f_ck, double rho) {
    return Tensile(f_ck, rho, 700.0);
}

double Concrete_Def_Modulus_C0(double f_ck) {
    return 9500000.0 * std::cbrt(f_ck / 1000.0 + 8.0);
}

double Concrete_Def_Modulus(double f_ck) {
    const double f_cm = f_ck / 1000.0 + 8.0;
    // The slope is 0.2 / 88, so alpha reaches 1 at f_cm = 88, that is f_ck = 80000; the limit sits
    // just below to absorb rounding. For f_ck = 20000, alpha = 0.864 and E is about 24.9 million.
    const double alpha = f_ck < 79999.99999999997 ? 0.8 + f_cm * 0.002272727272727273 : 1.0;
    return alpha * 9500000.0 * std::cbrt(f_cm);
}

// Equals 1 at 28 days. With cement type 2 and 7 days the root is 2 and the result exp(-0.25) =
// 0.78. Ages up to one day return 1.0 without using the formula, which also keeps zero and
// negative ages out of the root.
double Concrete_Def_Age_Factor(double t_days, int cement_type) {
    if (t_days <= 1.0) return 1.0;
    const double s = cement_type == 1   ? 0.38
                     : cement_type == 2 ? 0.25
                     : cement_type == 3 ? 0.2
                                        : 0.21;
    return std::exp(s * (1.0 - std::sqrt(28.0 / t_days)));
}

double Negative_Ratio(double a, double b, double c) {
    return std::fabs(c) < 0.00001 ? 0.0 : -(a * b) / c;
}

// Both grades share the same values and differ only in name; any other index leaves the record
// untouched.
void Rebar_Def_Grade(Rebar_Def* def, int index) {
    if (!def || index < 0 || index > 1) return;
    Set_Name(def->name, index == 0 ? "BSt 500 (A)" : "BSt 500 (B)");
    def->f_yk = 500000.0;
    def->f_tk = 1.05 * def->f_yk;
    def->eps_uk = 0.025;
    def->E_s = 200000000.0;
}

void Rebar_Def_Grade_B500(Rebar_Def* def, int index) {
    // Repeats the check of Rebar_Def_Grade, which reports nothing back: without it, index 5 would
    // rename an unchanged record to B500B.
    if (!def || index < 0 || index > 1) return;
    Rebar_Def_Grade(def, index);
    Set_Name(def->name, index == 0 ? "B500A" : "B500B");
}

void Rebar_Def_Old_Grade(Rebar_Def* def, int index) {
    if (!def) return;
    const Din1045_Steel& old = kDin1045_Steel[std::clamp(index, 0, 2)];
    std::snprintf(def->name, sizeof def->name, "%s (nicht mehr genormt!)", old.def.name);
    def->f_yk = old.def.beta_s;
    def->f_tk = old.f_tk;
    def->eps_uk = 0.005;
    def->E_s = 210000000.0;
}

// ---------------------------------------------------------------- records

int Concrete_Def_Write(const Concrete_Def* def) {
    if (!def) return 1;
    const double placeholder = 0.0;
    if (Begin_Structure_Write(kConcreteVersion)) return 1;
    // The order is the file format and must match Concrete_Def_Read. The first failure skips the
    // remaining items, but the structure is still closed. eps_c1 and eps_c1u are not stored, so
    // reading leaves them as the caller had them.
    const bool failed = Write_Data_Item(def->name, 't') || Write_Data_Item(&def->f_ck, 'd') ||
                        Write_Data_Item(&def->alpha, 'd') || Write_Data_Item(&def->eps_c2, 'd') ||
                        Write_Data_Item(&def->eps_cu2, 'd') || Write_Data_Item(&def->n, 'd') ||
                        Write_Data_Item(&def->lightweight, 'i') ||
                        Write_Data_Item(&def->rho, 'd') || Write_Data_Item(&placeholder, 'd') ||
                        Write_Data_Item(&def->auto_modulus, 'i') || Write_Data_Item(&def->E, 'd');
    Write_Data_Newline();
    End_Structure_Write();
    return failed ? 1 : 0;
}

int Concrete_Def_Read(Concrete_Def* def) {
    if (!def) return 1;
    const long start = Data_Read_Position();
    if (Read_Data_Item(def->name, 't', Current_Data_Version(), 0, sizeof def->name)) return 1;
    // The first item tells the two layouts apart. A digit means a version number, so the reader
    // goes back to the start and opens the structure properly; otherwise it was already the name
    // of a record without header, which is read on as version 0. This relies on such names not
    // starting with a digit.
    if (std::isdigit(static_cast<unsigned char>(def->name[0]))) {
        if (Data_Read_Seek(start) || Begin_Structure_Read(kConcreteVersion)) return 1;
        if (Read_Data_Item(def->name, 't', Current_Data_Version(), 0, sizeof def->name)) {
            End_Structure_Read();
            return 1;
        }
    } else if (Begin_Structure_Read_As(0.0)) {
        return 1;
    }
    const double v = Current_Data_Version();
    double placeholder = 0.0;
    const bool failed =
        Read_Data_Item(&def->f_ck, 'd', v, 0) || Read_Data_Item(&def->alpha, 'd', v, 0) ||
        Read_Data_Item(&def->eps_c2, 'd', v, 0) || Read_Data_Item(&def->eps_cu2, 'd', v, 0) ||
        Read_Data_Item(&def->n, 'd', v, 0) || Read_Data_Item(&def->lightweight, 'i', v, 0) ||
        Read_Data_Item(&def->rho, 'd', v, 0) || Read_Data_Item(&placeholder, 'd', v, 0) ||
        Read_Data_Item(&def->auto_modulus, 'i', 1.2, 1) || Read_Data_Item(&def->E, 'd', 1.1, -1.0);
    // Records before 1.1 get E from f_ck, with the same density factor for lightweight concrete as
    // in Concrete_Def_Grade.
    if (!failed && v < 1.1) {
        def->E = Concrete_Def_Modulus(def->f_ck);
        if (def->lightweight) def->E *= def->rho * def->rho * 2.0661157024793388e-07;
    }
    // Normal-weight concrete gets the fixed density whatever the file holds, in line with the
    // grade setters.
    if (!failed && !def->lightweight) def->rho = 2200.0;
    End_Structure_Read();
    return failed ? 1 : 0;
}

int Rebar_Def_Write(const Rebar_Def* def) {
    if (!def) return 1;
    const double placeholder = 0.0;
    if (Begin_Structure_Write(kRebarVersion)) return 1;
    const bool failed = Write_Data_Item(def->name, 't') || Write_Data_Item(&def->f_yk, 'd') ||
                        Write_Data_Item(&def->f_tk, 'd') || Write_Data_Item(&def->eps_uk, 'd') ||
                        Write_Data_Item(&def->E_s, 'd') || Write_Data_Item(&placeholder, 'd');
    Write_Data_Newline();
    End_Structure_Write();
    return failed ? 1 : 0;
}

// Unlike concrete records, these must begin with a structure header; there is no fallback for a
// bare name.
int Rebar_Def_Read(Rebar_Def* def) {
    if (!def) return 1;
    if (Begin_Structure_Read(kRebarVersion)) return 1;
    const double v = Current_Data_Version();
    double placeholder = 0.0;
    const bool failed =
        Read_Data_Item(def->name, 't', v, 0, sizeof def->name) ||
        Read_Data_Item(&def->f_yk, 'd', v, 0) || Read_Data_Item(&def->f_tk, 'd', v, 0) ||
        Read_Data_Item(&def->eps_uk, 'd', v, 0) || Read_Data_Item(&def->E_s, 'd', v, 0) ||
        Read_Data_Item(&placeholder, 'd', v, 0);
    End_Structure_Read();
    return failed ? 1 : 0;
}

// ---------------------------------------------------------------- factors

double Concrete_Def_Gamma(double f_ck, int situation) {
    const double base = situation == 1 ? 1.3 : situation == 4 ? 1.0 : 1.5;
    // DIN 1045-1 5.3.3(9): gamma'_c = 1 / (1.1 - f_ck / 500) >= 1
    const double k = std::max(1.0, 1.0 / (1.1 - 0.000002 * f_ck));
    return base * k;
}

double Rebar_Def_Gamma(int situation) {
    return situation == 1 ? 1.0 : 1.15;
}

void NAD_Factors_Load() {
    // Declared outside the branch because p may point to it until the end of the function.
    EC2_Params fallback;
    const EC2_Params* p = EC2_Annex_Active();
    if (!p) {
        EC2_Annex_Defaults_Current(&fallback);
        p = &fallback;
    }
    // Positions: persistent, accidental, earthquake, fatigue, accidental;
    // the record holds persistent, fatigue, earthquake, accidental.
    static const int kFrom[5] = {0, 3, 2, 1, 3};
    g_factors.annex_switch = p->variant;
    for (int i = 0; i < 5; ++i) {
        g_factors.gamma_c[i] = p->gamma_c[kFrom[i]];
        g_factors.gamma_s[i] = p->gamma_s[kFrom[i]];
    }
    g_factors.gamma_c_sls = p->gamma_c_sls;
    g_factors.gamma_s_sls = p->gamma_s_sls;
    g_factors.alpha_cc = p->alpha_cc;
    g_factors.alpha_lct = p->alpha_lct;
}

// Reads the shared record without loading it: before the first NAD_Factors_Load the result is 0,
// and after a change of annex it stays old until the next load. An index outside 0 to 4 also gives
// 0.
double NAD_Concrete_Factor(int index) {
    return index >= 0 && index < 5 ? g_factors.gamma_c[index] : 0.0;
}

// Indices 5 to 8 extend the five steel factors with the serviceability factors and the alpha
// values, so not every result is a steel factor. The record must have been loaded before.
double NAD_Steel_Factor(int index) {
    if (index >= 0 && index < 5) return g_factors.gamma_s[index];
    switch (index) {
        case 5:
            return g_factors.gamma_c_sls;
        case 6:
            return g_factors.gamma_s_sls;
        case 7:
            return g_factors.alpha_cc;
        case 8:
            return g_factors.alpha_lct;
        default:
            return 0.0;
    }
}

// The pointer refers to the shared record, so its contents change with later loads; copy the
// values to keep them.
const NAD_Factors* NAD_Factors_Record() {
    NAD_Factors_Load();
    return &g_factors;
}

int NAD_Factors_Switch() {
    NAD_Factors_Load();
    return g_factors.annex_switch;
}

double NAD_Design_Value(double x, int index) {
    NAD_Factors_Load();
    const double gamma_c = NAD_Concrete_Factor(index);
    // With x = 30000, alpha_cc = 0.85 and gamma_c = 1.5 the result is 17000. An invalid index
    // arrives here as gamma_c = 0 and returns 0 instead of dividing.
    return gamma_c != 0.0 ? x * g_factors.alpha_cc / gamma_c : 0.0;
}
