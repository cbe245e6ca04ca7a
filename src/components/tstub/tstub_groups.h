// Groups of bolt rows as one equivalent T-stub (EN 1993-1-8 6.2.4.2,
// Tables 6.4 and 6.6), shared by the column flange and the end plate in
// bending: one group (the rows' effective lengths summed, then the group's
// resistance), every group of consecutive rows with their evaluation
// against the single rows, and the result lines.  The owning component
// sets up each row of a group.
#pragma once

#include <cstdio>

#include "components/basic_component.h"
#include "components/component_shared.h"
#include "components/tstub/tstub.h"
#include "platform/printf_format.h"

// Rows first .. end-1 of a group give up what the group F_group cannot
// carry, starting with the last row: a row that can bear the rest of the
// excess is reduced by it, one that cannot drops to 0.
void Reduce_Row_Resistances(double* F, int first, int end, double F_group);

// Rows whose effective length stayed undefined (the 1e10 start of the
// minimum search) are reported as 0.
void Clear_Undefined_Leff(double* l_eff_min, int n);

// The end of the computation of a T-stub component (the column flange's or
// the end plate's work: its record r, rows n, print list file and status):
// the rows' undefined l_eff,min cleared, the status returned.
template <class Work>
Component_Status TStub_Finish(Work& w) {
    Clear_Undefined_Leff(w.r->l_eff_min, w.n);
    return w.status;
}

// An effective length or a resistance that stayed undefined: said, the
// component failed and finished.
template <class Work>
Component_Status TStub_Leff_Failure(Work& w) {
    TStub_Report_Leff_Undefined(w.file);
    w.status = kComponent_Failed;
    return TStub_Finish(w);
}
template <class Work>
Component_Status TStub_Resistance_Failure(Work& w) {
    TStub_Report_Resistance_Undefined(w.file);
    w.status = kComponent_Failed;
    return TStub_Finish(w);
}

// A stiffener or flange at the clear distance m_2 from a row with bolt
// distance m: it counts up to 2 m (EN 1993-1-8 Figure 6.11) and then marks
// the T-stub as stiffened.  Sets and returns the T-stub's m_2 (0 when it
// does not count); the lines go to out.
double TStub_Row_Stiffener(TStub& t, double m_2, double m, FILE* out);

enum class Group_Attempt { Computed, Failed };
enum class Group_Row { Ok, Skip, Failed };

// Rows first .. end-1 of one group and what it gave.
struct Row_Group {
    int first, end;
    double F, l_eff;
};

// The component's part of an attempt.
class Group_Rows {
  public:
    virtual ~Group_Rows() = default;
    // The line below the attempt's heading ("hier: Anzahl Schraubenreihen").
    virtual void Count_Line(const Row_Group& g) = 0;
    // Row i on the reset T-stub (n_b 1, not single): bolts, distances, m
    // and the row flags.  p is its pitch in the group.
    virtual Group_Row Prepare(TStub& t, const Row_Group& g, int i, double p) = 0;
    // Row i after its pitch, before its effective lengths.
    virtual void Complete(TStub&, int) {}
    // e_min and m_R of the group's T-stub.
    virtual void Resistance_Input(TStub& t) = 0;
    // Reports and ends the computation (status and final results).
    virtual void Leff_Failure() = 0;
    virtual void Resistance_Failure() = 0;
};

// Working values of the groups of one component computation.
struct Group_Frame {
    FILE* file;
    int level;
    TStub* tstub;
    int kind;           // kTStub_Column_Flange, kTStub_End_Plate
    double d_p;         // washer diameter
    const double* p;    // pitches of the rows
    const char* plate;  // "(Stützenflansch)", "(Stirnblech)"
    // Per row, or none: the smallest of l_eff,cp and l_eff,nc of the row as
    // part of every group computed (EN 1993-1-8 Tables 6.4 to 6.6), kept
    // where smaller than the value there; 0 stands for no group yet.
    double* l_eff_in_group;
};

// One attempt: heading (numbered from 1, 0 for the single group), the rows,
// the group's sums and its resistance into g.F and g.l_eff.
Group_Attempt Group_Attempt_Compute(Group_Frame& f, Group_Rows& rows, Row_Group& g, int number);

// Texts and print rules of the group results.
struct Group_Texts {
    const char* part;  // " eines Stützenflanschs mit Biegung"
    // Level-0 line of the single group: prefix, F [kN], Σl_eff.
    Printf_Format<const char*, double, double> group_F;
    // Line of the governing group: prefix, F [kN].
    Printf_Format<const char*, double> governing_F;
    int bold_from;     // detail level of highlighted result headings
    int rows_from;     // detail level of ",  %d Reihen" in the list of groups
    int spaces;        // 0.3 cm spaces before the blocks
    int keep_failure;  // a computed group does not clear a failed status
};

// Result fields of the component record.
struct Group_Results {
    double* row_F;  // single-row resistances, reduced with evaluation 1
    double* group_l_eff;
    double* group_F;
    int* group_first;
    int* group_last;
    int* governing_rows;
    double* F_governing;
    double* l_eff_governing;
    int capacity = kTStub_Max_Rows;  // entries of the group arrays
};

// "%s[╬H]Tragfähigkeit[en][ und effektive Länge[n]]" and the part; the
// caller ends the line.
void Print_Group_Result_Heading(FILE* file, bool bold, const char* part, bool plural, bool length);

// Rows first .. end-1 that form groups, between two stiffeners or flanges.
struct Row_Range {
    int first, end;
};

// The groups of the ranges of rows: one group of all rows of the first
// (the designated group, first in the lists, its resistance governing)
// with every smaller group of consecutive rows among them after it, or
// (automatic) every group of two or more consecutive rows of each (EN
// 1993-1-8 6.2.7.2(8)), evaluated by mode 0 governing, 1 rows reduced, 2
// listed; the lists of out take up to n (n - 1) / 2 groups of n rows.
// false when a failure ended the computation.
bool Group_Series(Group_Frame& f, Group_Rows& rows, const Row_Range* ranges, int count,
                  bool automatic, int evaluation, const Group_Texts& text, const Group_Results& out,
                  Component_Status* status);

// The row resistances after the groups: symbol F╬\\<sym>,Rd,<i>╬r, the
// first line break after entry first_break, then every four.
void Print_Rows_With_Groups(FILE* file, int level, const Group_Texts& text, const char* symbol,
                            const double* F, int n, int first_break);
