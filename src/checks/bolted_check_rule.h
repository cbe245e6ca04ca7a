// The utilisation rule shared by the checks of a bolted connection and the
// state of one run of the complete check.  Internal to src/checks.
#pragma once

#include <cstdint>
#include <cstdio>

#include "checks/bolted_connection.h"
#include "platform/cp850.h"
#include "platform/printf_format.h"

// One run of Check_Bolted_Connection.
struct Bolted_Check {
    Bolted_Connection& r;
    FILE* file;  // print list or none
    int detail;
    bool forces;                // with_forces
    int determined = 0;         // utilisations computed
    bool undetermined = false;  // a check under load left out for a zero resistance
};

// The texts of a utilisation rule: the line (prefix, suffix of the action,
// E, relation sign, R, U, relation sign), the error and zero lines (prefix,
// marker) and the resistance line (prefix, R).
using Utilisation_Line =
    Printf_Format<const char*, const char*, double, const char*, double, double, const char*>;
using Marker_Line = Printf_Format<const char*, const char*>;
using Resistance_Line = Printf_Format<const char*, double>;

// The texts and bits of one check.  E and R print times scale.
struct Utilisation_Row {
    Utilisation_Line line;
    Marker_Line error;
    Marker_Line zero;
    Resistance_Line resistance;
    uint32_t bits;
    double scale = 0.001;
};

// Fault, zero and resistance lines that bolts and pins share.
inline constexpr Marker_Line kShear_Fault_Line = "%s╬HFehler╬r: F╬\\v,Rd╬r < 0 %s\n"_cp;
inline constexpr Marker_Line kShear_Zero_Line =
    "%sF╬\\v,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp;
inline constexpr Resistance_Line kShear_Resistance_Line = "%sF╬\\v,Rd╬r = %.2lf kN\n"_cp;
inline constexpr Marker_Line kBearing_Fault_Line = "%s╬HFehler╬r: F╬\\b,Rd╬r < 0 %s\n"_cp;
inline constexpr Marker_Line kBearing_Zero_Line =
    "%sF╬\\b,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp;
inline constexpr Resistance_Line kBearing_Resistance_Line = "%sF╬\\b,Rd╬r = %.2lf kN\n"_cp;
inline constexpr Marker_Line kTension_Fault_Line = "%s╬HFehler╬r: F╬\\t,Rd╬r < 0 %s\n"_cp;
inline constexpr Marker_Line kTension_Zero_Line =
    "%sF╬\\t,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp;

enum Rule_Result { kRule_Passed, kRule_Failed, kRule_Zero, kRule_Fault, kRule_No_Forces };

// Without forces only the resistance line at detail 0 (and a fault's bits).
// With forces: a fault writes the error line, u_max = -1; a resistance
// below 0.001 writes the zero line and is left out (under a load it leaves
// the connection undetermined unless zero_is_inapplicable); else U = E/R,
// 1 < U < 1.001 taken as 1, passes up to pass_limit, the utilisation line
// with its verdict, u_max raised, the bits of a failure.
Rule_Result Utilisation_Check(Bolted_Check& c, const Utilisation_Row& row, double E, double R,
                              int fault, const char* suffix = "", double pass_limit = 1.0,
                              bool zero_is_inapplicable = false);

// The end of an interaction line, " = U  sign  1  verdict"; counts U and
// raises u_max with it.  The caller has taken 1 < U < its limit as 1.
void Interaction_Verdict(Bolted_Check& c, double U, bool passed);

// u_max becomes U unless it is -1 (a fault) or not smaller.
void Raise_U_Max(Bolted_Connection& r, double U);

// Left indent of the print list raised for a scope and restored after it.
class Indent_Scope {
  public:
    Indent_Scope() = default;
    Indent_Scope(const Indent_Scope&) = delete;
    Indent_Scope& operator=(const Indent_Scope&) = delete;
    ~Indent_Scope();
    // Raises the indent by cm when there is a print list.
    void Add(FILE* file, double cm = 0.3);

  private:
    bool active_ = false;
    double saved_ = 0.0;
};

// The texts of a slip resistance in one limit state: the title and formula
// under tension, and the formula without.
struct Slip_Texts {
    Printf_Format<const char*, const char*> combined_title;  // prefix, colon
    // prefix, four times signs, F
    Printf_Format<const char*, const char*, const char*, const char*, const char*, double>
        combined_formula;
    // prefix, colon, three times signs, F
    Printf_Format<const char*, const char*, const char*, const char*, const char*, double>
        plain_formula;
};
// Writes the result lines of a slip resistance F (detail 1 or more).
void Print_Slip_Result(FILE* file, int detail, const Slip_Texts& texts, bool combined, double F,
                       double k_s, int n);

// The pin and eye-bar sequence (EN 1993-1-8 3.13) of the complete check.
void Check_Pin_Connection(Bolted_Check& c);
