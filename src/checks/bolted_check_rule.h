// The utilisation rule shared by the checks of a bolted connection and the
// state of one run of the complete check.  Internal to src/checks.
#pragma once

#include <cstdint>
#include <cstdio>

#include "checks/bolted_connection.h"

// One run of Check_Bolted_Connection.
struct Bolted_Check {
    Bolted_Connection& r;
    FILE* file;  // print list or none
    int detail;
    bool forces;                // with_forces
    int determined = 0;         // utilisations computed
    bool undetermined = false;  // a check under load left out for a zero resistance
};

// The texts and bits of one check.  line: prefix, [suffix,] E, relation
// sign, R, U, relation sign; error and zero: prefix, marker; resistance:
// prefix, R.  E and R print times scale.
struct Utilisation_Row {
    const char* line;
    const char* error;
    const char* zero;
    const char* resistance;
    uint32_t bits;
    double scale = 0.001;
    bool suffix = false;
};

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

// The pin and eye-bar sequence (EN 1993-1-8 3.13) of the complete check.
void Check_Pin_Connection(Bolted_Check& c);
