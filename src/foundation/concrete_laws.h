// Concrete properties under the design codes: partial factors, mean
// strength, moduli, tensile strength, the strains and the exponent of the
// stress-strain laws (parabola-rectangle, bilinear, nonlinear).
//
// Design-code number: 0 DIN 1045 (7.88, f_ck stands for beta_WN), 1 DIN
// 1045-1 (also DIN-Fachbericht 102), 3 ÖNORM B 4700, 4 EN 1992-1-1 (also EN
// 1992-2), 21 EN 1992-2 (partial factors only); a negative number takes the
// formulas of EN 1992-1-1 without any table, any other number the rules of
// the other codes.  The index is the grade of concrete_grades.h: 5 to 29
// read their row, 30 and above search the row by f_ck, 0 to 4 take the
// DIN 1045 value.
//
// N/mm², per mille (compression negative), kg/m³.  A density below 2001
// makes the concrete lightweight (EN 1992-1-1 11.3): eta_1 = 0.4 + 0.6
// rho/2200 scales strengths and strains, eta_E = (rho/2200)² the moduli.
#pragma once

struct EC2_Params;

// Design situation of the partial factors.
enum Concrete_Situation : int {
    Concrete_Situation_Persistent = 0,  // persistent and transient
    Concrete_Situation_Accidental = 1,
    Concrete_Situation_Given = 2,    // the factor already in the cell
    Concrete_Situation_Service = 3,  // 3 and above: serviceability
};

// gamma_c and gamma_s (EN 1992-1-1 2.4.2.4, DIN 1045-1 5.3.3) into the cells;
// the EC2 record (may be none) gives the EN 1992 values.
void Concrete_Partial_Factors(int code, double f_ck, int situation, double* gamma_c,
                              double* gamma_s, const EC2_Params* ec2);
// gamma of plain concrete (DIN 1045-1 5.3.3(9)).
double Concrete_Partial_Factor_Plain(int situation, double f_ck, double given);
double Concrete_Mean_Strength(int code, double f_ck, double rho);
// The initial modulus.
double Concrete_Modulus(int code, int index, double f_ck, double rho);
// E_cm; the initial modulus into the cell (may be none).
double Concrete_Modulus_Pair(int code, int index, double f_ck, double rho, double* initial);
double Concrete_Modulus_Ratio(int code, double f_cm);
double Concrete_Tensile_Strength(int code, int index, double f_ck, double rho, double given);
// 2.25 * 0.7 f_ctm.
double Concrete_Bond_Base(int code, int index, double f_ck, double rho, double given);
// eps_c2; eps_cu2 into the cell.
double Concrete_Strains_Parabola(int code, int index, double f_ck, double rho, double* eps_cu2);
// eps_c3; eps_cu3 into the cell.
double Concrete_Strains_Bilinear(int code, int index, double f_ck, double rho, double* eps_cu3);
// eps_c1; eps_c1u into the cell.
double Concrete_Strains_Nonlinear(int code, int index, double f_ck, double rho, double* eps_c1u);
// Exponent n of the parabola.
double Concrete_Exponent(int code, int index, double f_ck);
// Factor k of the nonlinear law (EN 1992-1-1 3.1.5): k = 1.05 E_cm |eps_c1| / f_cm.
double Concrete_Sargin_K(int code, double f_c, double E, double eps_c1);
double Concrete_Code_Constant(int code, int flag);
double Concrete_Exp_Curve(double x);
