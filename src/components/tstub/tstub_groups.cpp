// Groups of bolt rows as one equivalent T-stub (EN 1993-1-8 6.2.4.2,
// Tables 6.4 and 6.6).
#include "components/tstub/tstub_groups.h"

#include <algorithm>
#include <cmath>

#include "checks/bolted_check_rule.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"

namespace {

// The pitch rules of row i (middle: neither the group's first nor its
// last row) with its pitch p; true when the group closes there.
bool Pitch_Closes(const Group_Frame& f, const Row_Group& g, int i, bool middle, double p) {
    const double* pitch = f.p;
    const double h = 0.5 * g.p_min;
    FILE* out = f.level >= 1 ? f.file : nullptr;
    if (middle && std::fabs(pitch[i - 1] - pitch[i]) > h + 0.001) {
        if (out)
            OLI_Printf(out,
                       "%sAbstand der Schraubenreihen voneinander zu groß (p╬\\%d-%d╬r = %.1lf mm, "
                       "p╬\\%d-%d╬r = %.1lf mm)  ê  Gruppe geschlossen\n"_cp,
                       OLI_Line_Prefix, i + 1, i, pitch[i - 1], i + 1, i + 2, pitch[i]);
        return true;
    }
    if (p > 3.0 * h + 0.001) {
        // The limit shown is the one tested, 1.5 p_min.
        if (out) OLI_Printf(out, f.limit, OLI_Line_Prefix, p, 3.0 * h);
        return true;
    }
    return false;
}

}  // namespace

void Clear_Undefined_Leff(double* l_eff_min, int n) {
    for (int i = 0; i < n; ++i)
        if (l_eff_min[i] > 1e9) l_eff_min[i] = 0.0;
}

void Reduce_Row_Resistances(double* F, int first, int end, double F_group) {
    double excess = -F_group;
    for (int i = first; i < end; ++i) excess += F[i];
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
    if (m_2 > 0.001) {
        if (out)
            OLI_Printf(out, "%sAbstand der Schraubenachse von der Steife m╬\\2╬r = %.1lf mm"_cp,
                       OLI_Line_Prefix, m_2);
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

double Smallest_Pitch(const double* p, int first, int end) {
    double p_min = 0.0;
    for (int i = first; i + 1 < end; ++i)
        if (i == first || p[i] < p_min) p_min = p[i];
    return p_min;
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
    double sum_cp = 0.0, sum_nc = 0.0;
    double in_group[kTStub_Max_Rows] = {};
    for (int i = g.first; i < g.end; ++i) {
        Indent_Scope in;
        if (f.file && f.level >= 2) {
            OLI_Printf(f.file, "%s╬HReihe %d\n"_cp, OLI_Line_Prefix, i + 1);
            in.Add(f.file);
        }
        TStub_Reset_Geometry(&t);
        t.n_b = 1;
        t.single = 0;
        const bool first = i == g.first, last = i == g.end - 1;
        const double p = first ? f.p[i] : last ? f.p[i - 1] : 0.5 * (f.p[i - 1] + f.p[i]);
        const Group_Row row = rows.Prepare(t, g, i, p);
        if (row == Group_Row::Skip) continue;
        if (row == Group_Row::Failed) return Group_Attempt::Failed;
        if (Pitch_Closes(f, g, i, !first && !last, p)) {
            g.closed_at = i;
            return Group_Attempt::Closed;
        }
        if (f.file && f.level >= 2 && p > 0.001)
            OLI_Printf(f.file, "%sAbstand der Schraubenreihen voneinander p = %.1lf mm\n",
                       OLI_Line_Prefix, p);
        t.p = p;
        rows.Complete(t, i);
        if (TStub_Check_Leff(&t, f.kind, f.d_p, f.file, 0)) {
            rows.Leff_Failure();
            return Group_Attempt::Failed;
        }
        TStub_Effective_Lengths(&t, f.kind, f.d_p, f.file, f.level, 1);
        if (t.sum_l_eff_1 < 0.001 || t.sum_l_eff_2 < 0.001) {
            rows.Leff_Failure();
            return Group_Attempt::Failed;
        }
        sum_cp += t.sum_l_eff_1;
        sum_nc += t.sum_l_eff_2;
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
    t.n_b = n_b;
    t.single = 0;
    rows.Resistance_Input(t);
    if (TStub_Resistance(&t, f.file, f.level, 1)) {
        rows.Resistance_Failure();
        return Group_Attempt::Failed;
    }
    g.F = t.F_T_Rd;
    g.l_eff = t.l_eff_R;
    if (f.l_eff_in_group)
        for (int i = std::max(g.first, 0); i < g.end && i < kTStub_Max_Rows; ++i) {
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

// Every group of two or more consecutive rows of r0 .. r1-1 into the list,
// ordered by their last row, from the shortest group up; a group whose
// pitches close it is not formed.  false when a failure ended it.
bool Every_Group(Group_Frame& f, Group_Rows& rows, int r0, int r1, const Group_Texts& text,
                 const Group_Results& out, Component_Status* status) {
    const double p_min = Smallest_Pitch(f.p, r0, r1);
    int k = 0;
    for (int end = r0 + 2; end <= r1; ++end) {
        for (int first = end - 2; first >= r0 && k < out.capacity; --first) {
            if (text.spaces && f.file && f.level >= 1 && (k == 0 || f.level >= 2))
                OLI_Add_Space_Before(0.3);
            Row_Group g{first, end, p_min, 0.0, 0.0, -1};
            const Group_Attempt a = Group_Attempt_Compute(f, rows, g, k + 1);
            if (a == Group_Attempt::Failed) return false;
            if (a == Group_Attempt::Closed) continue;
            if (!text.keep_failure) *status = kComponent_Computed;
            out.group_l_eff[k] = g.l_eff;
            out.group_F[k] = g.F;
            out.group_first[k] = g.first;
            out.group_last[k] = g.end - 1;
            ++k;
        }
    }
    return true;
}

}  // namespace

bool Group_Series(Group_Frame& f, Group_Rows& rows, int r0, int r1, bool automatic, int evaluation,
                  const Group_Texts& text, const Group_Results& out, Component_Status* status) {
    FILE* file = f.file;
    const int level = f.level;
    const bool every = automatic && evaluation == 2 && f.every_group;
    *out.governing_rows = 0;
    *out.F_governing = *out.l_eff_governing = 0.0;
    if (every && !Every_Group(f, rows, r0, r1, text, out, status)) return false;
    const double p_min = Smallest_Pitch(f.p, r0, r1);
    const int attempts = automatic ? (r1 - r0) - 1 : 1;
    double governing_per_row = -1.0, governing_F = 0.0, governing_l = 0.0;
    int governing_rows = 0;
    Row_Group g{r0, automatic ? r0 + 2 : r1, p_min, 0.0, 0.0, -1};
    for (int k = 0; k < attempts && !every; ++k) {
        // After a restart the growing attempts end at the range's last row.
        if (g.end > r1) break;
        if (text.spaces && file && level >= 1 && (k == 0 || level >= 2)) OLI_Add_Space_Before(0.3);
        out.group_l_eff[k] = 0.0;
        *out.governing_rows = 0;
        *out.F_governing = *out.l_eff_governing = 0.0;
        const Group_Attempt a = Group_Attempt_Compute(f, rows, g, automatic ? k + 1 : 0);
        if (a == Group_Attempt::Failed) return false;
        if (a == Group_Attempt::Closed) {
            if (r1 - (g.closed_at + 1) >= 2) {
                g.first = g.closed_at + 1;
                g.end = g.first + 2;
            } else {
                ++g.end;
            }
            continue;
        }
        if (!text.keep_failure) *status = kComponent_Computed;
        const int n_b = g.end - g.first;
        *out.F_governing = g.F;
        *out.l_eff_governing = g.l_eff;
        *out.governing_rows = n_b;
        out.group_l_eff[k] = g.l_eff;
        out.group_F[k] = g.F;
        out.group_first[k] = g.first;
        out.group_last[k] = g.end - 1;
        if (automatic) {
            if (evaluation == 0) {
                const double per_row = g.F / n_b;
                if (governing_per_row < 0.0 || (per_row > 0.001 && per_row < governing_per_row)) {
                    governing_per_row = per_row;
                    governing_F = g.F;
                    governing_l = g.l_eff;
                    governing_rows = n_b;
                }
            } else if (evaluation == 1) {
                Reduce_Row_Resistances(out.row_F, g.first, g.end, g.F);
            }
        } else if (file && g.l_eff > 0.001) {
            Indent_Scope in;
            if (level < 1) {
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
        if (!automatic) {
            const Component_Status v = Component_Verdict(g.F, file);
            if (!text.keep_failure || v != kComponent_Computed) *status = v;
        }
        ++g.end;
    }
    if (!automatic) return true;

    if (evaluation == 0) {
        *out.governing_rows = governing_rows;
        *out.F_governing = governing_F;
        *out.l_eff_governing = governing_l;
        if (file) {
            if (text.spaces && level >= 2) OLI_Add_Space_Before(0.3);
            Print_Group_Result_Heading(file, level >= text.bold_from, text.part, false,
                                       governing_l > 0.001);
            OLI_Printf(file, "%s", " (maßgebende Schraubengruppe)\n"_cp);
            Indent_Scope in;
            in.Add(file);
            OLI_Printf(file, text.governing_F, OLI_Line_Prefix, governing_F * 0.001);
            if (governing_l > 0.001) OLI_Printf(file, ",  ▓l╬\\eff╬r = %.1lf mm"_cp, governing_l);
            OLI_Printf(file, ",  %d Reihen\n", governing_rows);
        }
        if (Component_Verdict(governing_F, file) != kComponent_Computed)
            *status = kComponent_Failed;
        return true;
    }
    *out.governing_rows = 0;
    *out.F_governing = *out.l_eff_governing = 0.0;
    if (file) {
        bool length = false;
        for (int k = 0; k < out.capacity; ++k) length = length || out.group_l_eff[k] > 0.001;
        if (text.spaces && level >= 2) OLI_Add_Space_Before(0.3);
        Print_Group_Result_Heading(file, level >= text.bold_from, text.part, true, length);
        OLI_Printf(file, " (je Schraubengruppe):\n");
        Indent_Scope in;
        in.Add(file);
        for (int k = 0; k < out.capacity; ++k) {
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
            if (i >= first_break && (i - first_break) % 4 == 0)
                OLI_Printf(file, "\n%s", OLI_Line_Prefix);
        }
        OLI_Printf(file, "F╬\\%s,Rd,%d╬r = %.2lf kN"_cp, symbol, i + 1, F[i] * 0.001);
    }
    OLI_Printf(file, "\n");
}
