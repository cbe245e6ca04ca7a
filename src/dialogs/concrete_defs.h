// Concrete and reinforcing-steel definitions of the material input pages:
// one pair of records for DIN 1045 (7.88) and one pair for the codes with
// partial factors (DIN 1045-1 and its successors), their grade tables, the
// material formulas on these records, the versioned text records, and the
// partial factors that go with them.
//
// Strengths and moduli in kN/m², strains as plain fractions (compression
// negative), densities in kg/m³.
#pragma once

struct Concrete_Def_DIN1045 {
    char name[24];
    double beta_wn;                   // nominal cube strength
    double beta_r;                    // design strength
    double tau_011, tau_012, tau_02;  // shear stresses of DIN 1045
    double bond_1, bond_2;            // permissible bond stress, bond regions I and II
    double E_b;
};

struct Rebar_Def_DIN1045 {
    char name[24];
    double beta_s;
    double strain;  // 0.005 for every grade
    double factor;
    double E_s;
};

struct Concrete_Def {
    char name[56];  // at most 49 characters are kept by Concrete_Def_Copy
    double f_ck;
    double alpha;  // 0.85 normal weight, 0.8 lightweight concrete
    double eps_c1, eps_c1u;
    double eps_c2, eps_cu2;
    double n;
    int lightweight;
    double rho;
    int auto_modulus;  // 1: E from f_ck by Concrete_Def_Modulus
    double E;
};

struct Rebar_Def {
    char name[56];
    double f_yk;
    double f_tk;
    double eps_uk;
    double E_s;
};

// DIN 1045 grades 0 to 4 (an index above 4 counts as 4).
void Concrete_Def_DIN1045_Grade(Concrete_Def_DIN1045* def, int index);
// No free grade under DIN 1045: says so on standard output and takes B25; 1.
int Concrete_Def_DIN1045_Free(Concrete_Def_DIN1045* def);
int Concrete_Def_DIN1045_Accept();
// DIN 1045 steels 0 to 2 (an index above 2 counts as 2).
void Rebar_Def_DIN1045_Grade(Rebar_Def_DIN1045* def, int index);
int Rebar_Def_DIN1045_Free(Rebar_Def_DIN1045* def);
int Rebar_Def_DIN1045_Accept();

// Grades 0 (C12/15) to 14 (C100/115); lightweight 0 or 1 with its density.
void Concrete_Def_Grade(Concrete_Def* def, int index, int lightweight, double rho);
// A DIN 1045 grade 0 to 4 under the new codes: f_ck = 0.78125 beta_WN.
void Concrete_Def_Old_Grade(Concrete_Def* def, int index);
void Concrete_Def_Copy(Concrete_Def* target, const Concrete_Def* source);
// eps_c1 and eps_c1u interpolated between the grades (DIN 1045-1 Table 9).
void Concrete_Def_Strains(double* eps_c1, double* eps_c1u, double f_ck);
double Concrete_Def_Eta1(double rho);
double Concrete_Def_Tensile(double f_ck, double rho);
double Concrete_Def_Tensile_005(double f_ck, double rho);
double Concrete_Def_Modulus_C0(double f_ck);
double Concrete_Def_Modulus(double f_ck);
// Strength development with age (EN 1992-1-1 3.1.2(6)): beta_cc(t).
double Concrete_Def_Age_Factor(double t_days, int cement_type);
// -(a b) / c; 0 when |c| < 0.00001.
double Negative_Ratio(double a, double b, double c);
// Steels 0 (B500A) and 1 (B500B); a larger index leaves the record alone.
void Rebar_Def_Grade(Rebar_Def* def, int index);
void Rebar_Def_Grade_B500(Rebar_Def* def, int index);
void Rebar_Def_Old_Grade(Rebar_Def* def, int index);

// Versioned text records on the current data file; 0, or 1 when an item
// fails.
int Concrete_Def_Read(Concrete_Def* def);
int Concrete_Def_Write(const Concrete_Def* def);
int Rebar_Def_Read(Rebar_Def* def);
int Rebar_Def_Write(const Rebar_Def* def);

// ---- Partial factors ----------------------------------------------------------
// Design situation: 0 persistent and transient, 1 accidental, 2 earthquake,
// 3 fatigue (4: factor 1.0 for Concrete_Def_Gamma).

// gamma_c of DIN 1045-1 5.3.3 with the high-strength factor.
double Concrete_Def_Gamma(double f_ck, int situation);
double Rebar_Def_Gamma(int situation);

// The factors of the active annex's EN 1992-1-1 record.
struct NAD_Factors {
    int annex_switch;
    double gamma_c[5];  // persistent, accidental, earthquake, fatigue, accidental
    double gamma_s[5];
    double gamma_c_sls;
    double gamma_s_sls;
    double alpha_cc;
    double alpha_lct;
};

void NAD_Factors_Load();
// As loaded (0 before the first load or out of range).
double NAD_Concrete_Factor(int index);
// 0 to 4 the gamma_s row, 5 and 6 the serviceability factors, 7 alpha_cc, 8
// alpha_lct.
double NAD_Steel_Factor(int index);
// These three load anew first.
const NAD_Factors* NAD_Factors_Record();
int NAD_Factors_Switch();
// x alpha_cc / gamma_c of the position.
double NAD_Design_Value(double x, int index);
