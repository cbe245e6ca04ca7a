// Working state of one joint-resistance assembly: the side, its result
// block, the print settings and the row counts, shared by the tension and
// bending steps (EN 1993-1-8 6.2.7.2) and the shear steps.
#pragma once

#include <algorithm>
#include <cstdio>
#include <initializer_list>

#include "components/joint_model/joint_records.h"
#include "method/component_driver.h"
#include "platform/printf_format.h"

namespace joint_resistance {

// A row value that no component limits yet.
inline constexpr double kUnlimited = 1e10;

struct Assembly {
    Joint_Record* joint;
    Joint_Connection* c;
    const Joint_Side* s;
    Joint_Result_Side* rs;
    FILE* f;         // print list or null
    int level;       // results detail 0..2
    bool steps;      // intermediate blocks: file, detail 1 or 2, "Zwischenergebnisse"
    bool full_list;  // "komplette Berechnung": governing-component lines
    int n_t;         // tension rows used
    int n_g;         // designated tension rows (the first count)
    int n_b;         // bolts of a full row
    double z;        // lever arm of the side
    double lim[kJoint_Max_Rows];
    int governing;  // bit k-1: component k lowered a row value
    // What the row steps 3 to 5 (6.2.7.2(6) to (8)) take besides the side's
    // column values, and the row resistances F_tr,Rd they form: those of
    // the side, or those of the joint in tension alone (6.2.7.1(3)).
    const TStub_Component_Result* ep;  // component 5
    const double* F_t_wb_Rd_row;       // component 8
    const double* F_t_wb_Rd_group;
    const double* F_t_wb_Rd;
    double* F_tr_Rd;

    // The row steps on the side's own values.
    void Side_Rows() {
        ep = &rs->ep;
        F_t_wb_Rd_row = rs->F_t_wb_Rd_row;
        F_t_wb_Rd_group = rs->F_t_wb_Rd_group;
        F_t_wb_Rd = &rs->F_t_wb_Rd;
        F_tr_Rd = rs->F_tr_Rd;
    }

    // Component k's values enter the design figures only where it was
    // computed in this combination and did not fail (partial values of a
    // failed one, or a former combination's, stay unread).
    bool Has(int k) const { return Component_Computed(*rs, k); }
    int Kind() const { return s->connection_kind; }
    bool Splice() const { return c->joint_type == kJoint_Beam_Splice; }
    bool Intermediate(int pass) const { return steps && (pass == 0 || level >= 2); }
    bool Governing_Lines(int pass) const { return Intermediate(pass) && full_list; }
    // 7.0 cm, or 7.5 cm for ten rows and more.
    static double First_Stop(int rows) { return rows >= 10 ? 7.5 : 7.0; }
};

// Lowers *value to v when v + 0.001 is below it; true when lowered.
inline bool Lower(double* value, double v) {
    if (v + 0.001 < *value) {
        *value = v;
        return true;
    }
    return false;
}

// Tab stops of kind 2 at the given positions (cm).
void Set_Stops(std::initializer_list<double> positions);
// A governing-component line in the small style of notes.
void Governing_Line_V(const Assembly& a, const char* format, std::va_list args)
    __attribute__((format(printf, 2, 0)));
template <class... Args>
void Governing_Line(const Assembly& a, Printf_Format<Args...> format, Args... args) {
    printf_format::Forward(
        [&](const char* text, std::va_list list) { Governing_Line_V(a, text, list); }, format,
        args...);
}

// Reduction line "Gk k: dF = ... ; F_tr,Rd = old  rel  dF -> F_tr,Rd = new"
// of 6.2.7.2(7) and (8), lowering *F to max(V - S, 0).  Returns true when
// the row value was lowered.
// label takes the line prefix.
// (The line alone, out of line: a computation without print makes some
// hundred reductions a load combination.)
void Reduce_Row_Line(const Assembly& a, Printf_Format<const char*> label, double dF, double old,
                     double F);
inline bool Reduce_Row(const Assembly& a, bool print, Printf_Format<const char*> label, double V,
                       double S, double* F) {
    const double dF = std::max(V - S, 0.0);
    const double old = *F;
    const bool lowered = Lower(F, dF);
    if (print && a.f) Reduce_Row_Line(a, label, dF, old, *F);
    return lowered;
}

// The governing line of 6.2.7.2(7) (pass as for the steps).
void Compression_Governing_Line(const Assembly& a, int pass);
// The list "(Zug)" of the pure-tension row resistances of rows 1 to rows;
// both_flanges: with the note that components 5 and 8 took both beam
// flanges in tension for them.
void Tension_List(const Assembly& a, int rows, bool both_flanges = false);
// Component 1 in a reduction of the compression side: V_wp,Rd / beta_j, or
// with print the note that beta_j = 0 makes it irrelevant (false then).
bool Panel_Value(const Assembly& a, bool print, double* V);

// The end-plate steps: single rows, bolt limit, groups, tension list,
// compression side, control after 6.2.7.2(9), result list.
void End_Plate_Rows(Assembly& a);

// The shear resistances of the bolt rows, of the end plate, the column
// flange and the column web, and the summary line.  mnv: the rows carry
// forces distributed by the M-N-V interaction.  tension_block: the tension
// and bending block produced a result.  1 when the rule for M12 bolts in
// oversize holes fails in a row.
int Shear_Resistances(Assembly& a, bool mnv, bool tension_block);

}  // namespace joint_resistance
