// Groups of bolt rows as one equivalent T-stub (EN 1993-1-8 6.2.4.2,
// Tables 6.4 and 6.6).
#include "components/tstub/tstub_groups.h"

#include <algorithm>
#include <cmath>

#include "checks/bolted_check_rule.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"

// Treats bolt rows that act together as one equivalent T-stub and settles what such a group leaves
// for its rows. Group_Series chooses the groups of consecutive rows; Group_Attempt_Compute lets
// the component's Group_Rows object set up row after row on one shared T-stub record, sums the
// effective lengths and asks TStub_Resistance for the group's resistance. The results land in the
// parallel arrays of Group_Results, from which a governing group is picked, single rows are
// reduced or a list is printed. An attempt overwrites the shared record, so values needed later
// are copied out first. Ranges are half-open, while group_last holds the last row itself.
void Clear_Undefined_Leff(double* l_eff_min, int n) {
    for (int i = 0; i < n; ++i)
        if (l_eff_min[i] > 1e9) l_eff_min[i] = 0.0;
}

// With F = {100, 80, 60} and F_group = 150 the excess is 90: the last row drops to 0 and leaves
// 30, the middle row falls to 50 and the first keeps 100, so the rows add up to 150 again.
void Reduce_Row_Resistances(double* F, int first, int end, double F_group) {
    double excess = -F_group;
    for (int i = first; i < end; ++i) excess += F[i];
    // The negated comparison also catches a NaN excess, which then leaves the rows untouched.
    if (!(excess > 0.0)) return;
    for (int i = end - 1; i >= first; --i) {
        if (F[i] >= excess) {
            F[i] -= excess;
            return;
        }
        excess -= F[i];
        F[i] = 0.0;
    }
}

double TStub_Row_Stiffener(TStub& t, double m_2, double m, FILE* out) {
    // A distance up to 0.001 stands for no stiffener: nothing is printed and the flag stays as it
    // was.
    if (m_2 > 0.001) {
        if (out)
            OLI_Printf(out, "%sAbstand der Schraubenachse von der Steife m╬\\2╬r = %.1lf mm"_cp,
                       OLI_Line_Prefix, m_2);
        // For m = 40 the limit is 80: m_2 = 75 counts and sets the flag, m_2 = 90 becomes 0. While
        // m is not known (up to 0.001) the limit is not applied. The flag is set here but not
        // cleared, so a value from an earlier call stays until the record is reset.
        if (m > 0.001 && m_2 > 2.0 * m + 0.001) {
            if (out) OLI_Printf(out, " > 2%sm = %.1lf mm  ê  m╬\\2╬r = 0"_cp, Times_Sign, 2.0 * m);
            m_2 = 0.0;
        } else {
            t.stiffener = 1;
        }
        if (out) OLI_Printf(out, "\n");
    }
    t.m_2 = m_2;
    return m_2;
}

Group_Attempt Group_Attempt_Compute(Group_Frame& f, Group_Rows& rows, Row_Group& g, int number) {
    const int n_b = g.end - g.first;
    if (f.file && f.level >= 1) {
        if (number > 0)
            OLI_Printf(f.file, "%s╬HÄquivalenter T-Stummelflansch (Schraubengruppe %d):\n"_cp,
                       OLI_Line_Prefix, number);
        else
            OLI_Printf(f.file,
                       "%s╬HÄquivalenter T-Stummelflansch (Gruppe von Schraubenreihen):\n"_cp,
                       OLI_Line_Prefix);
        rows.Count_Line(g);
    }
    TStub& t = *f.tstub;
    // The circular and the non-circular pattern are summed apart, because the minimum belongs to
    // the whole group. Rows with cp 200 and 100 and nc 150 and 180 give min(300, 330) = 300; a
    // minimum per row would give 250.
    double sum_cp = 0.0, sum_nc = 0.0;
    double in_group[kTStub_Max_Rows] = {};
    for (int i = g.first; i < g.end; ++i) {
        Indent_Scope in;
        if (f.file && f.level >= 2) {
            OLI_Printf(f.file, "%s╬HReihe %d\n"_cp, OLI_Line_Prefix, i + 1);
            in.Add(f.file);
        }
        // The rows share one record, so each starts from reset geometry and as a single bolt row;
        // the group's own row count goes in after the loop.
        TStub_Reset_Geometry(&t);
        t.n_b = 1;
        t.single = 0;
        const bool first = i == g.first, last = i == g.end - 1;
        // p[i] is the distance from row i to row i + 1. An end row takes the pitch to its one
        // neighbour, an inner row the mean of both: pitches of 80 and 100 give the three rows of a
        // group 80, 90 and 100.
        const double p = first ? f.p[i] : last ? f.p[i - 1] : 0.5 * (f.p[i - 1] + f.p[i]);
        const Group_Row row = rows.Prepare(t, g, i, p);
        // A skipped row adds nothing to the sums and leaves its in_group entry at 0, which the
        // loop at the end reads as no value.
        if (row == Group_Row::Skip) continue;
        if (row == Group_Row::Failed) return Group_Attempt::Failed;
        if (f.file && f.level >= 2 && p > 0.001)
            OLI_Printf(f.file, "%sAbstand der Schraubenreihen voneinander p = %.1lf mm\n",
                       OLI_Line_Prefix, p);
        // Prepare gets the pitch as an argument; the record receives it here, so that Complete and
        // the effective lengths find it in place.
        t.p = p;
        rows.Complete(t, i);
        if (TStub_Check_Leff(&t, f.kind, f.d_p, f.file, 0)) {
            rows.Leff_Failure();
            return Group_Attempt::Failed;
        }
        TStub_Effective_Lengths(&t, f.kind, f.d_p, f.file, f.level, 1);
        // One row without a length spoils the group's sum, so the attempt ends instead of going on
        // with a sum that is too small.
        if (t.sum_l_eff_1 < 0.001 || t.sum_l_eff_2 < 0.001) {
            rows.Leff_Failure();
            return Group_Attempt::Failed;
        }
        sum_cp += t.sum_l_eff_1;
        sum_nc += t.sum_l_eff_2;
        // Keeps the row's own smaller length for l_eff_in_group; the index test guards the
        // fixed-size array.
        if (i >= 0 && i < kTStub_Max_Rows) in_group[i] = std::min(t.sum_l_eff_1, t.sum_l_eff_2);
    }
    // EN 1993-1-8 Tables 6.4 and 6.6: the group's sums.
    t.sum_l_eff_1 = std::min(sum_cp, sum_nc);
    t.sum_l_eff_2 = sum_nc;
    if (f.file && f.level >= 1) {
        OLI_Printf(f.file, "%s%s", OLI_Line_Prefix, f.level >= 2 ? "╬HW"_cp : "w");
        OLI_Printf(f.file, "%s%s%s\n", "irksame Länge des T-Stummelflanschs "_cp, f.plate,
                   f.level == 1 ? ":" : "");
        Indent_Scope in;
        in.Add(f.file);
        OLI_Printf(f.file,
                   "%sfür Modus 1:  ▓l╬\\eff,1╬r = min(▓l╬\\eff,nc╬r, ▓l╬\\eff,cp╬r) = %.1lf mm,  "
                   "▓l╬\\eff,cp╬r = %.1lf mm\n"_cp,
                   OLI_Line_Prefix, t.sum_l_eff_1, sum_cp);
        OLI_Printf(f.file, "%sfür Modus 2:  ▓l╬\\eff,2╬r = ▓l╬\\eff,nc╬r = %.1lf mm\n"_cp,
                   OLI_Line_Prefix, t.sum_l_eff_2);
    }
    // The loop left a single row in the record. TStub_Resistance multiplies the bolt tension by
    // n_b, so the group's row count has to be set before the call.
    t.n_b = n_b;
    t.single = 0;
    rows.Resistance_Input(t);
    // The last argument marks the T-stub as part of a component, which keeps the closing
    // resistance line out of a level 0 list.
    if (TStub_Resistance(&t, f.file, f.level, 1)) {
        rows.Resistance_Failure();
        return Group_Attempt::Failed;
    }
    g.F = t.F_T_Rd;
    g.l_eff = t.l_eff_R;
    if (f.l_eff_in_group)
        for (int i = std::max(g.first, 0); i < g.end && i < kTStub_Max_Rows; ++i) {
            // The smallest length over the groups survives: 180 from one group and 150 from a
            // later one leave 150. This comes after the resistance, so a failed attempt changes
            // nothing here.
            double& kept = f.l_eff_in_group[i];
            if (in_group[i] > 0.001 && (kept <= 0.001 || in_group[i] < kept)) kept = in_group[i];
        }
    return Group_Attempt::Computed;
}

void Print_Group_Result_Heading(FILE* file, bool bold, const char* part, bool plural, bool length) {
    OLI_Printf(file, "%s%sTragfähigkeit%s"_cp, OLI_Line_Prefix, bold ? "╬H"_cp : "",
               plural ? "en"_cp : "");
    if (length)
        OLI_Printf(file, "%s", plural ? " und effektive Längen"_cp : " und effektive Länge"_cp);
    OLI_Printf(file, "%s", part);
}

namespace {

// A computed group as entry k of the list.
void Store_Group(const Group_Results& out, int k, const Row_Group& g) {
    out.group_l_eff[k] = g.l_eff;
    out.group_F[k] = g.F;
    out.group_first[k] = g.first;
    // Stored inclusively; readers add 1 to get back to the half-open end or to the number of rows.
    out.group_last[k] = g.end - 1;
}

// Every group of two or more consecutive rows of the range into the list
// from entry *k on, ordered by their last row, from the shortest group up
// (EN 1993-1-8 6.2.7.2(8): a row as part of every group with the rows above
// it, Tables 6.4 to 6.6 whatever the pitches).  n rows give n (n - 1) / 2
// groups, at most the list's capacity.  false when a failure ended it.
// Without whole, the group of all rows of the range is left out.
bool Every_Group(Group_Frame& f, Group_Rows& rows, Row_Range range, const Group_Texts& text,
                 const Group_Results& out, Component_Status* status, int* k, bool whole = true) {
    // Rows 0 to 3 give the order 0-1, 1-2, 0-2, 2-3, 1-3, 0-3. The row reduction of evaluation 1
    // follows this order.
    for (int end = range.first + 2; end <= range.end; ++end) {
        for (int first = end - 2; first >= range.first && *k < out.capacity; --first) {
            // The designated group already stands in entry 0 and must not be listed a second time.
            if (!whole && first == range.first && end == range.end) continue;
            if (text.spaces && f.file && f.level >= 1 && (*k == 0 || f.level >= 2))
                OLI_Add_Space_Before(0.3);
            Row_Group g{first, end, 0.0, 0.0};
            if (Group_Attempt_Compute(f, rows, g, *k + 1) == Group_Attempt::Failed) return false;
            if (!text.keep_failure) *status = kComponent_Computed;
            Store_Group(out, (*k)++, g);
        }
    }
    return true;
}

// The one group of all rows r0 .. r1-1 (no automatic groups).
bool One_Group(Group_Frame& f, Group_Rows& rows, int r0, int r1, const Group_Texts& text,
               const Group_Results& out, Component_Status* status) {
    FILE* file = f.file;
    if (text.spaces && file && f.level >= 1) OLI_Add_Space_Before(0.3);
    Row_Group g{r0, r1, 0.0, 0.0};
    // Number 0 selects the heading without a group number.
    if (Group_Attempt_Compute(f, rows, g, 0) == Group_Attempt::Failed) return false;
    if (!text.keep_failure) *status = kComponent_Computed;
    const int n_b = g.end - g.first;
    *out.F_governing = g.F;
    *out.l_eff_governing = g.l_eff;
    *out.governing_rows = n_b;
    Store_Group(out, 0, g);
    if (file && g.l_eff > 0.001) {
        Indent_Scope in;
        if (f.level < 1) {
            Print_Group_Result_Heading(file, false, text.part, false, true);
            OLI_Printf(file, " (Schraubengruppe)\n");
            in.Add(file);
            OLI_Printf(file, text.group_F, OLI_Line_Prefix, g.F * 0.001, g.l_eff);
        } else {
            in.Add(file);
            OLI_Printf(file, "%seffektive Länge:  ▓l╬\\eff╬r = %.1lf mm,  %d Reihen\n"_cp,
                       OLI_Line_Prefix, g.l_eff, n_b);
        }
    }
    // With keep_failure a good verdict does not overwrite an earlier failure, but a bad one still
    // replaces the status.
    const Component_Status v = Component_Verdict(g.F, file);
    if (!text.keep_failure || v != kComponent_Computed) *status = v;
    return true;
}

// Evaluation 0: the group of the listed ones with the smallest resistance
// per row (above 0.001; on a tie the earlier one) governs.
void Governing_Group(FILE* file, int level, const Group_Texts& text, const Group_Results& out,
                     int groups, Component_Status* status) {
    double per_row = -1.0, F = 0.0, l = 0.0;
    int n_b = 0;
    for (int k = 0; k < groups; ++k) {
        const int rows = out.group_last[k] - out.group_first[k] + 1;
        const double v = out.group_F[k] / rows;
        // The negative start value admits the first group; later ones must be strictly smaller per
        // row. Two rows with 300 kN give 150 per row and three rows with 420 kN give 140, so the
        // second group governs although its total is larger.
        if (per_row < 0.0 || (v > 0.001 && v < per_row)) {
            per_row = v;
            F = out.group_F[k];
            l = out.group_l_eff[k];
            n_b = rows;
        }
    }
    *out.governing_rows = n_b;
    *out.F_governing = F;
    *out.l_eff_governing = l;
    if (file) {
        if (text.spaces && level >= 2) OLI_Add_Space_Before(0.3);
        Print_Group_Result_Heading(file, level >= text.bold_from, text.part, false, l > 0.001);
        OLI_Printf(file, "%s", " (maßgebende Schraubengruppe)\n"_cp);
        Indent_Scope in;
        in.Add(file);
        OLI_Printf(file, text.governing_F, OLI_Line_Prefix, F * 0.001);
        if (l > 0.001) OLI_Printf(file, ",  ▓l╬\\eff╬r = %.1lf mm"_cp, l);
        OLI_Printf(file, ",  %d Reihen\n", n_b);
    }
    if (Component_Verdict(F, file) != kComponent_Computed) *status = kComponent_Failed;
}

// Evaluations 1 and 2: the list of the groups.
void Print_Group_List(FILE* file, int level, const Group_Texts& text, const Group_Results& out,
                      int groups) {
    if (!file) return;
    bool length = false;
    // The heading mentions effective lengths as soon as one group has one.
    for (int k = 0; k < groups; ++k) length = length || out.group_l_eff[k] > 0.001;
    if (text.spaces && level >= 2) OLI_Add_Space_Before(0.3);
    Print_Group_Result_Heading(file, level >= text.bold_from, text.part, true, length);
    OLI_Printf(file, " (je Schraubengruppe):\n");
    Indent_Scope in;
    in.Add(file);
    for (int k = 0; k < groups; ++k) {
        if (out.group_F[k] < 0.001 || out.group_first[k] < 0) continue;
        OLI_Printf(file, "%sF╬\\ep,Rd,%d-%d╬r = %.2lf kN"_cp, OLI_Line_Prefix,
                   out.group_first[k] + 1, out.group_last[k] + 1, out.group_F[k] * 0.001);
        if (out.group_l_eff[k] > 0.001)
            OLI_Printf(file, ",  ▓l╬\\eff╬r = %.1lf mm"_cp, out.group_l_eff[k]);
        if (level >= text.rows_from)
            OLI_Printf(file, ",  %d Reihen", out.group_last[k] - out.group_first[k] + 1);
        OLI_Printf(file, "\n");
    }
}

}  // namespace

bool Group_Series(Group_Frame& f, Group_Rows& rows, const Row_Range* ranges, int count,
                  bool automatic, int evaluation, const Group_Texts& text, const Group_Results& out,
                  Component_Status* status) {
    *out.governing_rows = 0;
    *out.F_governing = *out.l_eff_governing = 0.0;
    if (count < 1) return true;
    if (!automatic) {
        if (!One_Group(f, rows, ranges[0].first, ranges[0].end, text, out, status)) return false;
        // EN 1993-1-8 6.2.7.2(8): a row of the designated group is limited
        // by every group of consecutive rows among them as well; the
        // designated group keeps the verdict.
        const Component_Status verdict = *status;
        // Counting starts at 1 because One_Group filled entry 0; the further groups are therefore
        // numbered from 2.
        int groups = 1;
        if (!Every_Group(f, rows, ranges[0], text, out, status, &groups, false)) return false;
        *status = verdict;
        if (groups > 1) Print_Group_List(f.file, f.level, text, out, groups);
        return true;
    }
    int groups = 0;
    // The counter runs on over the ranges, so their groups form one list.
    for (int i = 0; i < count; ++i)
        if (!Every_Group(f, rows, ranges[i], text, out, status, &groups)) return false;
    if (evaluation == 0) {
        Governing_Group(f.file, f.level, text, out, groups, status);
        return true;
    }
    // The reductions build on each other: a later group sees row values already lowered by earlier
    // ones, so the list order affects the result.
    if (evaluation == 1)
        for (int k = 0; k < groups; ++k)
            Reduce_Row_Resistances(out.row_F, out.group_first[k], out.group_last[k] + 1,
                                   out.group_F[k]);
    Print_Group_List(f.file, f.level, text, out, groups);
    return true;
}

void Print_Rows_With_Groups(FILE* file, int level, const Group_Texts& text, const char* symbol,
                            const double* F, int n, int first_break) {
    if (!file) return;
    if (level >= text.bold_from) {
        if (text.spaces) OLI_Add_Space_Before(0.3);
        OLI_Printf(file, "%s╬H"_cp, OLI_Line_Prefix);
    } else {
        OLI_Printf(file, "%s", OLI_Line_Prefix);
    }
    OLI_Printf(file, "%s%s%s", "Tragfähigkeiten"_cp, text.part,
               " (einschl. Schraubengruppen, je Schraubenreihe):\n");
    Indent_Scope in;
    in.Add(file);
    OLI_Printf(file, "%s", OLI_Line_Prefix);
    for (int i = 0; i < n; ++i) {
        if (i > 0) {
            OLI_Printf(file, ",  ");
            // The index counts from 0: with first_break = 2 the line breaks after rows 2, 6 and
            // 10.
            if (i >= first_break && (i - first_break) % 4 == 0)
                OLI_Printf(file, "\n%s", OLI_Line_Prefix);
        }
        OLI_Printf(file, "F╬\\%s,Rd,%d╬r = %.2lf kN"_cp, symbol, i + 1, F[i] * 0.001);
    }
    OLI_Printf(file, "\n");
}
