// Grade catalogue of concrete and reinforcing steel.
//
// Every concrete grade and every reinforcing-steel grade has a fixed index:
//
//   concrete   0 ...  4  DIN 1045 (7.88): B15, B25, B35, B45, B55
//              5 ... 19  EN 206 / EN 1992: C12/15 ... C100/115
//             20 ... 29  ÖNORM B 4700: Ö-B15 ... Ö-B60
//             30         free grade ("frei"), the user's own values
//   rebar      0 ...  2  DIN 1045 (7.88): BSt 220/340, BSt 420, BSt 500
//              3 ... 12  B500A, B500B, ComBAR GFK (glass fibre), lattice
//                        girder, B550A/B, B600A/B, Ö-BSt 550, Ö-BSt 600
//             13         free grade
//
// Strengths and moduli in N/mm², strains in per mille (compression
// negative), densities in kg/m³.  Names carry a leading blank, as printed.
// A negative index lies outside every table and answers like an index above
// the last row.
#pragma once

inline constexpr int kConcrete_Free_Grade = 30;
inline constexpr int kRebar_Free_Grade = 13;
inline constexpr int kRebar_Glass_Fibre = 5;
inline constexpr int kRebar_Lattice_Girder = 6;

// One row of the concrete table.  For rows 0 to 4 (DIN 1045) f_ck is the
// value used under the newer codes, beta_wn the nominal cube strength,
// beta_r the design strength of DIN 1045 and E the modulus E_b.  E and f_ctm
// are the values of ÖNORM B 4700; the strains and n those of DIN 1045-1 and
// ÖNORM B 4700; eps_cu2 serves as eps_cu3 of the bilinear law as well.
struct Concrete_Grade_Row {
    const char* name;
    double f_ck;
    double E;
    double f_ctm;
    double eps_c1, eps_c1u, eps_c2, eps_cu2, eps_c3, n;
    double tau_d;  // ÖNORM B 4700 design shear stress
    double beta_wn;
    double beta_r;
};

// The row of a concrete index 0 to 29, none otherwise.
const Concrete_Grade_Row* Concrete_Grade_Row_Of(int index);
// The row whose f_ck matches (within 0.001, failing that the first with
// f_ck < entry + 0.1) among the European and ÖNORM rows 5 to 28; none when
// no row matches.
const Concrete_Grade_Row* Concrete_Grade_Row_By_Strength(double f_ck);

// Name of a concrete grade; 30 "frei"; any other index "".  Static buffer.
const char* Concrete_Grade_Name(int index);
// Lightweight name " LC12/13" ... " LC80/88" of rows 5 to 17, none otherwise.
const char* Concrete_Lightweight_Name(int index);
// Name of a rebar grade; 13 "Biegebemessung" (bending flag set) or "frei";
// any other index "".  Static buffer of its own.
const char* Rebar_Grade_Name(int index, int bending);
// new_codes 0: beta_WN of rows 0 to 4, else 0; set: f_ck of rows 0 to 29.
double Concrete_Grade_Strength(int new_codes, int index);
// Position 0 to 23 of f_ck in the strength search table (rows 5 to 28); 24
// when beyond.
int Concrete_Grade_Position(double f_ck);
// The DIN 1045 row of a nominal cube strength.
int Old_Concrete_Grade_By_Strength(double beta_wn);
// tau_d of the ÖNORM rows 20 to 29, else 0.09 f_ck^(1/3).
double Concrete_Shear_Stress(int index, double f_ck);
double Rebar_Yield_Strength(int index);
// f_tk of the grade; eps_uk (per mille) into the cell, which rows above 12
// leave alone (the cell may be none).
double Rebar_Tensile_Strength(int index, double f_yk, double* eps_uk);
double Rebar_Modulus(int index);
int Rebar_High_Ductility(int index);
// v = x / 100 when b is set, else 24; v when a is set, else v + 1.
double Rebar_Code_Value(int a, int b, double x);
// Column text of the exponent n: "  --- " below 0, " Block" from 100 on,
// else six characters with two decimals.  Static buffer.
const char* Format_Exponent(double n);
