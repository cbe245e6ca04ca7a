/*
 * Evaluates concrete properties as pure functions of design code, grade index, strength and
 * density. Most branch on the code first, then take a grade-table row or a closed formula, and
 * apply the lightweight reduction last. The modulus and mean strength feed the nonlinear strains,
 * and the tensile strength feeds the bond value. A second result goes out through a pointer cell,
 * and nothing is kept between calls, so the functions can be called in any order.
 */
#include "foundation/concrete_laws.h"

#include <algorithm>
#include <cmath>

#include "foundation/concrete_grades.h"
#include "foundation/ec2_params.h"

namespace {

constexpr double kLightweightBelow = 2001.0;
// The high-strength factor 1.1 - 0.002 f_ck has shrunk to 0.001 here and reaches zero at 550, so
// the callers test this limit before they divide by it.
constexpr double kStrengthLimit = 549.5000000000001;  // above: no partial factors

bool Eurocode(int code) {
    return code == 4 || code < 0;
}

bool Lightweight(double rho) {
    return rho < kLightweightBelow;
}

// The slope is 0.6 / 2200: a density of 1800 gives 0.891. At 2001 and above the factor is exactly
// 1, so normal concrete passes through unchanged.
double Eta1(double rho) {
    return Lightweight(rho) ? rho * 0.00027272727272727274 + 0.4 : 1.0;
}

double Eta_E(double rho) {
    if (!Lightweight(rho)) return 1.0;
    const double r = rho * 0.00045454545454545455;
    return r * r;
}

// High-strength factor of DIN 1045-1: 1 / gamma'_c.
double K_High_Strength(double f_ck) {
    return f_ck < 50.00000000000004 ? 1.0 : 1.1 - 0.002 * f_ck;
}

// Below 12 no surcharge is added, so the result jumps from just under 12 to 20 at f_ck = 12.
double F_cm(double f_ck) {
    return f_ck < 12.0 ? f_ck : f_ck + 8.0;
}

// The table row of a grade: its own for 5 to 29, by strength for a free
// grade (30 and above, or negative), none for the DIN 1045 grades and when
// the strength matches no row.
const Concrete_Grade_Row* Row(int index, double f_ck) {
    // The result may be null for a free grade as well as for rows 0 to 4; callers test it and fall
    // back on fixed values.
    if (index >= 5 && index <= 29) return Concrete_Grade_Row_Of(index);
    if (index >= 0 && index <= 4) return nullptr;
    return Concrete_Grade_Row_By_Strength(f_ck);
}

void Put(double* cell, double value) {
    if (cell) *cell = value;
}

}  // namespace

void Concrete_Partial_Factors(int code, double f_ck, int situation, double* gamma_c,
                              double* gamma_s, const EC2_Params* ec2) {
    if (code == 0) {
        Put(gamma_c, 1.0);
        Put(gamma_s, 1.0);
        return;
    }
    // Situation 2 matches no branch here, so both cells keep what the caller put in them. Without
    // a record the literal values apply.
    if (code == 4 || code == 21) {
        if (situation == Concrete_Situation_Persistent) {
            Put(gamma_c, ec2 ? ec2->gamma_c[0] : 1.5);
            Put(gamma_s, ec2 ? ec2->gamma_s[0] : 1.15);
        } else if (situation == Concrete_Situation_Accidental) {
            Put(gamma_c, ec2 ? ec2->gamma_c[3] : 1.2);
            Put(gamma_s, ec2 ? ec2->gamma_s[3] : 1.0);
        } else if (situation >= Concrete_Situation_Service) {
            Put(gamma_c, ec2 ? ec2->gamma_c_sls : 1.0);
            Put(gamma_s, ec2 ? ec2->gamma_s_sls : 1.0);
        }
        return;
    }
    // Has to stand before the division by k below.
    if (f_ck > kStrengthLimit) {
        Put(gamma_c, 1.0);
        Put(gamma_s, 1.0);
        return;
    }
    const double k = K_High_Strength(f_ck);
    if (situation == Concrete_Situation_Persistent) {
        Put(gamma_c, 1.5 / k);
        Put(gamma_s, 1.15);
    } else if (situation == Concrete_Situation_Accidental) {
        Put(gamma_c, 1.3 / k);
        Put(gamma_s, 1.0);
    } else if (situation == Concrete_Situation_Given) {
        // The cell is both input and output: a second call on the same cell divides by k again.
        // gamma_s stays as given.
        if (gamma_c) *gamma_c /= k;
    } else if (situation >= Concrete_Situation_Service) {
        Put(gamma_c, 1.0);
        Put(gamma_s, 1.0);
    }
}

double Concrete_Partial_Factor_Plain(int situation, double f_ck, double given) {
    if (f_ck > kStrengthLimit) return given;
    const double k = K_High_Strength(f_ck);
    switch (situation) {
        case Concrete_Situation_Persistent:
            return 1.8 / k;
        case Concrete_Situation_Accidental:
            return 1.55 / k;
        case Concrete_Situation_Given:
            return given * 1.2;
        default:
            return 1.0;
    }
}

// For lightweight concrete under the Eurocode the surcharge grows quadratically: f_ck = 16 gives
// 16 + 5 + 4 * (0.125 + 0.125) = 22. At 20 the term reaches 3, which meets the + 8 of the last
// line without a step.
double Concrete_Mean_Strength(int code, double f_ck, double rho) {
    if (f_ck < 12.0) return f_ck;
    if (code == 0) return f_ck + 5.0;
    // EN 1992-1-1 11.3.1 with Table 11.3.1: f_lcm from f_ck + 5 at LC12/13
    // to f_ck + 8 at LC20/22.
    if (Eurocode(code) && Lightweight(rho) && f_ck < 20.0)
        return f_ck + 5.0 + (f_ck - 12.0) * ((f_ck - 12.0) * 0.03125 + 0.125);
    return f_ck + 8.0;
}

double Concrete_Modulus(int code, int index, double f_ck, double rho) {
    const Concrete_Grade_Row* row = Concrete_Grade_Row_Of(index);
    // The row is null for an index outside the table, so the range test must come before the
    // access. Codes 0 and 3 leave the density out of account.
    if (code == 0) return index >= 0 && index <= 4 ? row->E : 0.0;
    if (code == 3) {
        if (index >= 0 && index <= 29) return row->E;
        return 22000.0 * std::pow(F_cm(f_ck) / 10.0, 0.3);
    }
    // 23100 is 1.05 * 22000, the same initial modulus that Concrete_Modulus_Pair puts into its
    // cell; change both together. f_ck = 30 gives about 34480 here and a returned 32840 there.
    if (Eurocode(code)) return Eta_E(rho) * 23100.0 * std::pow(F_cm(f_ck) / 10.0, 0.3);
    return Eta_E(rho) * 9500.0 * std::cbrt(F_cm(f_ck));
}

double Concrete_Modulus_Pair(int code, int index, double f_ck, double rho, double* initial) {
    double e_cm = 0.0;
    if (code == 0 || code == 3) {
        e_cm = Concrete_Modulus(code, index, f_ck, rho);
        Put(initial, e_cm);
        return e_cm;
    }
    const double f_cm = F_cm(f_ck);
    if (Eurocode(code)) {
        e_cm = Eta_E(rho) * 22000.0 * std::pow(f_cm / 10.0, 0.3);
        Put(initial, 1.05 * e_cm);
        return e_cm;
    }
    const double e_c0 = Eta_E(rho) * 9500.0 * std::cbrt(f_cm);
    Put(initial, e_c0);
    // Only code 1 reduces the initial modulus: f_cm = 38 gives the ratio 0.8 + 0.086 = 0.886. The
    // remaining codes on this path return the initial value itself.
    return (code == 1 ? Concrete_Modulus_Ratio(1, f_cm) : 1.0) * e_c0;
}

double Concrete_Modulus_Ratio(int code, double f_cm) {
    if (code == 1) {
        // DIN 1045-1 9.1.4(2): alpha_i = 0.8 + 0.2 f_cm / 88 <= 1.0
        const double product = f_cm * 0.002272727272727273;
        if (f_cm > 87.99999999999997) return 1.0;
        return product < 0.0 ? 0.8 : 0.8 + product;
    }
    if (code == 4) return 0.9523809523809523;
    return 1.0;
}

// The order of the branches decides the source: cube strength for the DIN 1045 grades, the
// caller's value for other grades under code 0, the table for code 3, and otherwise a formula on
// f_ck. f_ck = 30 gives 0.3 * 30^(2/3) = 2.90. The lightweight factor is applied to each of these,
// the caller's value included.
double Concrete_Tensile_Strength(int code, int index, double f_ck, double rho, double given) {
    double f_ctm;
    const bool din_grade = index >= 0 && index <= 4;
    if ((code == 0 || code == 3) && din_grade) {
        f_ctm = 0.25 * std::pow(Concrete_Grade_Row_Of(index)->beta_wn, 2.0 / 3.0);
    } else if (code == 0) {
        f_ctm = given;
    } else if (code == 3 && index >= 5 && index <= 29) {
        f_ctm = Concrete_Grade_Row_Of(index)->f_ctm;
    } else if (f_ck < 54.9) {
        f_ctm = 0.3 * std::pow(f_ck, 2.0 / 3.0);  // EN 1992-1-1 Table 3.1
    } else {
        f_ctm = 2.12 * std::log(1.0 + (f_ck + 8.0) / 10.0);
    }
    return f_ctm * Eta1(rho);
}

double Concrete_Bond_Base(int code, int index, double f_ck, double rho, double given) {
    return 1.575 * Concrete_Tensile_Strength(code, index, f_ck, rho, given);
}

double Concrete_Strains_Parabola(int code, int index, double f_ck, double rho, double* eps_cu2) {
    // The Eurocode branch works with positive magnitudes and negates them on return, while the
    // table values below are negative from the start. The two calls of std::max therefore act in
    // opposite directions.
    double c2, cu2;
    if (Eurocode(code)) {
        // EN 1992-1-1 Table 3.1
        c2 = 2.0;
        cu2 = 3.5;
        if (f_ck > 50.0) {
            const double p = std::pow(f_ck - 50.0, 0.53);
            // The cap is 0.6 / 0.085, where c2 reaches 2.6. For f_ck = 70, p is 4.89, c2 is 2.42
            // and cu2 is 2.6 + 35 * 0.2^4 = 2.656.
            c2 = p > 7.058823529411765 ? 2.6 : 2.0 + 0.085 * p;
            cu2 = 2.6 + 35.0 * std::pow((90.0 - f_ck) / 100.0, 4);
        }
        if (Lightweight(rho)) cu2 *= Eta1(rho);
        // The lightweight factor can push the ultimate strain below c2: f_ck = 70 at density 1800
        // gives 2.37 against 2.42. Raising it keeps the plateau from having negative length.
        cu2 = std::max(cu2, c2);
        Put(eps_cu2, -cu2);
        return -c2;
    }
    if (code == 0) {
        Put(eps_cu2, -3.5);
        return -2.0;
    }
    const Concrete_Grade_Row* row = Row(index, f_ck);
    c2 = row ? row->eps_c2 : -2.0;
    cu2 = row ? row->eps_cu2 : -3.5;
    // With negative strains the maximum is the one of smaller magnitude, so density can only
    // shorten the ultimate strain.
    if (Lightweight(rho)) cu2 = std::max(cu2, -3.5 * Eta1(rho));
    Put(eps_cu2, cu2);
    return c2;
}

double Concrete_Strains_Bilinear(int code, int index, double f_ck, double rho, double* eps_cu3) {
    double c3, cu3;
    if (Eurocode(code)) {
        // EN 1992-1-1 Table 3.1: eps_cu3 = eps_cu2 above C50/60.
        c3 = 1.75;
        cu3 = 3.5;
        if (f_ck > 50.0) {
            c3 = f_ck > 97.27272727272725 ? 2.4 : 1.75 + 0.01375 * (f_ck - 50.0);
            cu3 = 2.6 + 35.0 * std::pow((90.0 - f_ck) / 100.0, 4);
        }
        if (Lightweight(rho)) cu3 *= Eta1(rho);
        cu3 = std::max(cu3, c3);
        Put(eps_cu3, -cu3);
        return -c3;
    }
    if (code == 0) {
        Put(eps_cu3, -3.5);
        return -1.35;
    }
    // Row returns none for these grades, and the fallback of the other branch would give -2.0
    // instead of -1.35.
    if (index >= 0 && index <= 4) {
        c3 = -1.35;
        cu3 = -3.5;
    } else {
        const Concrete_Grade_Row* row = Row(index, f_ck);
        c3 = row ? row->eps_c3 : -2.0;
        cu3 = row ? row->eps_cu2 : -3.5;
    }
    if (Lightweight(rho)) cu3 = std::max(cu3, -3.5 * Eta1(rho));
    Put(eps_cu3, cu3);
    return c3;
}

double Concrete_Strains_Nonlinear(int code, int index, double f_ck, double rho, double* eps_c1u) {
    // Done first so that the calls below and the test for code 4 treat a negative code as the
    // Eurocode.
    if (code < 0) code = 4;
    if (code == 0) {
        Put(eps_c1u, -3.5);
        return -2.0;
    }
    if (Lightweight(rho)) {
        // EN 1992-1-1 Table 11.3.1: eps_lc1 = f_lcm / E_lci ...
        const double e = Concrete_Modulus_Pair(code, index, f_ck, rho, nullptr);
        const double f_lcm = f_ck < 12.0 ? f_ck
                             : code == 4 ? Concrete_Mean_Strength(4, f_ck, rho)
                                         : f_ck + 8.0;
        // A modulus of 0, as from a density of 0, would divide by zero, hence the fixed strains.
        // Otherwise peak and ultimate strain are the same value: f_ck = 30 at density 1800 under
        // code 4 gives about -1.73 for both.
        const double eps = e > 0.0 ? -f_lcm / e * 1000.0 : -2.0;
        Put(eps_c1u, e > 0.0 ? eps : -3.5);
        return eps;
    }
    if (code == 4) {
        const double f_cm = F_cm(f_ck);
        const double p = std::pow(f_cm, 0.31);
        Put(eps_c1u, f_ck > 50.0 ? -(2.8 + 27.0 * std::pow((98.0 - f_cm) / 100.0, 4)) : -3.5);
        // The cap at p = 4 is where 0.7 p reaches 2.8; f_cm = 38 gives p = 3.09 and -2.16.
        return p > 4.0 ? -2.8 : -0.7 * p;
    }
    const Concrete_Grade_Row* row = Row(index, f_ck);
    Put(eps_c1u, row ? row->eps_c1u : -3.5);
    return row ? row->eps_c1 : -2.0;
}

double Concrete_Exponent(int code, int index, double f_ck) {
    // Nearly continuous at 50, where the formula gives 1.999; f_ck = 70 gives 1.437.
    if (Eurocode(code)) return f_ck > 50.0 ? 1.4 + 23.4 * std::pow((90.0 - f_ck) / 100.0, 4) : 2.0;
    if (code == 0) return 2.0;
    const Concrete_Grade_Row* row = Row(index, f_ck);
    return row ? row->n : 2.0;
}

// E is the secant modulus, which e converts back to the initial one; g is the ratio of the two and
// the lower bound of the result. With code 4, f_c = 38, E = 32840 and eps_c1 = -2.16, k is 1.96.
double Concrete_Sargin_K(int code, double f_c, double E, double eps_c1) {
    double e = E, g = 1.0;
    if (code == 4) {
        e = 1.05 * E;
        g = 1.05;
    } else if (code == 1) {
        const double h = f_c / 440.0;
        if (h < 0.0) {
            e = 1.25 * E;
            g = 1.25;
        } else if (f_c <= 87.99999999999997) {
            e = E / (h + 0.8);
            g = 1.0 / (h + 0.8);
        }
    }
    // Returns the bound before the division by f_c.
    if (f_c == 0.0) return g;
    return std::max(g, -e * eps_c1 * 0.001 / f_c);
}

double Concrete_Code_Constant(int code, int flag) {
    if (code == 0) return 2.6749687014126984;
    return flag ? 2.5 : 3.0;
}

// Zero at x = 0 and falling towards -40000 as x grows; the factor in the exponent is 1 / 2.7.
double Concrete_Exp_Curve(double x) {
    return 40000.0 * (std::exp(-0.37037037037037035 * x) - 1.0);
}
