// Effective tension resistances F_tr,Rd of the bolt rows of an end plate,
// EN 1993-1-8 6.2.7.2(6) to (9).
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "components/basic_component.h"
#include "method/joint_resistance.h"
#include "method/joint_resistance_internal.h"
#include "platform/cp850.h"
#include "printlist/markup.h"

namespace joint_resistance {
namespace {

const char* Prefix() {
    return OLI_Line_Prefix;
}

double Row_Value(const Assembly& a, int k, int r) {
    switch (k) {
        case kGk_Column_Web_Tension:
            return a.rs->F_t_wc_Rd_row[r];
        case kGk_Column_Flange:
            return a.rs->fc.row[r];
        case kGk_End_Plate:
            return a.ep->row[r];
        default:
            return a.F_t_wb_Rd_row[r];
    }
}

double Sum(const double* F, int from, int to) {
    double S = 0.0;
    for (int r = from; r < to; ++r) S += F[r];
    return S;
}

void Row_Line(const Assembly& a, int r) {
    OLI_Printf(a.f, "%sReihe %d: ╬tF╬\\tr,Rd╬r = %.1lf kN\n"_cp, Prefix(), r + 1,
               a.F_tr_Rd[r] * 0.001);
}

// Step 3, 6.2.7.2(6): every row alone.
void Single_Rows(Assembly& a, int pass) {
    double* F = a.F_tr_Rd;
    if (pass == 0)
        for (int r = 0; r < a.n_t; ++r) F[r] = kUnlimited;
    const bool print = a.Intermediate(pass);
    const bool any = a.Has(3) || a.Has(4) || a.Has(5) || a.Has(8);
    if (any) {
        for (int r = 0; r < a.n_t; ++r) {
            int last = 0;
            for (int k : {3, 4, 5, 8}) {
                const double v = Row_Value(a, k, r);
                if (a.Has(k) && v > 0.001 && v < F[r]) {
                    F[r] = v;
                    last = k;
                }
            }
            if (last) a.governing |= Component_Bit(last);
        }
    } else if (a.Has(10)) {
        for (int r = 0; r < a.n_t; ++r)
            if (a.lim[r] > 0.001 && a.lim[r] < F[r]) {
                F[r] = a.lim[r];
                a.governing |= Component_Bit(10);
            }
    }
    for (int r = 0; r < a.n_t; ++r)
        if (F[r] > 1e9) F[r] = 0.0;
    if (!print || !(any || a.Has(10))) return;
    Set_Stops({Assembly::First_Stop(a.n_g)});
    if (any) {
        const bool with_groups = a.c->auto_bolt_groups && a.c->groups_all_rel_row1 == 1;
        if (with_groups)
            OLI_Printf(a.f, "%s╬HTragfähigkeiten nach EC 3-1-8, 6.2.7.2(6)+(8)\n"_cp, Prefix());
        else
            OLI_Printf(a.f,
                       "%s╬HTragfähigkeiten nach EC 3-1-8, 6.2.7.2(6) für Schraubenreihen einzeln "
                       "betrachtet\n"_cp,
                       Prefix());
        if (a.Governing_Lines(pass))
            Governing_Line(a, "%smaßgebende Grundkomponenten: %s%s\n"_cp, Prefix(),
                           a.Splice() ? "5, 8" : "3, 4, 5, 8",
                           a.c->limit_bolt_resistance && a.Has(10) ? ", 10" : "");
    } else {
        OLI_Printf(a.f, "%s╬HTragfähigkeiten nach EC 3-1-8, 6.2.7.2(6) der Schraubenreihen\n"_cp,
                   Prefix());
        if (a.Governing_Lines(pass))
            Governing_Line(a, "%smaßgebende Grundkomponente: 10\n"_cp, Prefix());
    }
    for (int r = 0; r < a.n_t; ++r) Row_Line(a, r);
    OLI_Add_Space_Before(0.3);
}

// Step 4: the optional limit of every row to 0.95 of its bolts' resistance.
void Bolt_Limit(Assembly& a) {
    if (!a.c->limit_bolt_resistance || !a.Has(10)) return;
    double* F = a.F_tr_Rd;
    const bool print = a.Intermediate(0);
    if (print) {
        Set_Stops({Assembly::First_Stop(a.n_g)});
        OLI_Printf(a.f, "%s╬HBegrenzung der Schraubentragfähigkeit\n"_cp, Prefix());
    }
    for (int r = 0; r < a.n_t; ++r) {
        const double lim = a.lim[r];
        if (print) {
            OLI_Printf(a.f, "%sReihe %d: ╬tF╬\\tr,Rd╬r = %.1lf kN"_cp, Prefix(), r + 1,
                       F[r] * 0.001);
            if (lim > 0.001) {
                if (F[r] - 0.1 <= lim)
                    OLI_Printf(a.f, "  %s  lim F╬\\t,Rd╬r = %.1lf kN"_cp,
                               std::abs(F[r] - lim) < 0.1 ? "=" : "<", lim * 0.001);
                else
                    OLI_Printf(a.f, "  >  lim F╬\\t,Rd╬r = %.1lf kN  ê  F╬\\tr,Rd╬r = %.1lf kN"_cp,
                               lim * 0.001, lim * 0.001);
            }
            OLI_Printf(a.f, "\n");
        }
        if (lim > 0.001 && lim < F[r]) {
            F[r] = lim;
            a.governing |= Component_Bit(10);
        }
    }
    if (print) OLI_Add_Space_Before(0.3);
}

// One component of a group reduction: its label, its group value.
struct Group_Component {
    int k;
    Printf_Format<const char*> label;  // takes the line prefix
    double V;
};

// The reductions of row r of a group with the sum S of the rows above it
// in the group; the last lowering component joins the governing set.
void Group_Row(Assembly& a, bool print, int r, double S, const char* sum_label,
               const Group_Component (&parts)[2]) {
    double* F = a.F_tr_Rd;
    if (print) {
        OLI_Printf(a.f, "%sReihe %d: ╬t▓F╬\\tr,Rd╬r = %.1lf kN  "_cp, Prefix(), r + 1, S * 0.001);
        OLI_Printf(a.f, "%s\n", sum_label);
    }
    int last = 0;
    for (const Group_Component& p : parts)
        if (a.Has(p.k) && p.V > 0.001 && Reduce_Row(a, print, p.label, p.V, S, &F[r])) last = p.k;
    if (last) a.governing |= Component_Bit(last);
    if (print && a.level == 1) Row_Line(a, r);
}

void Group_Heading(const Assembly& a, int pass, bool plate) {
    OLI_Printf(a.f,
               "%s╬HAbminderungen nach EC 3-1-8, 6.2.7.2(8) für Schraubenreihen als Teil "
               "einer Gruppe (%s)\n"_cp,
               Prefix(), plate ? "Stirnblech" : "Stütze"_cp);
    if (a.Governing_Lines(pass))
        Governing_Line(a, "%smaßgebende Grundkomponenten: %s\n"_cp, Prefix(),
                       plate ? "5, 8" : "3, 4");
}

constexpr Printf_Format<const char*> kLabel3 =
    "%s╬tGk 3:╬túF╬\\tr,Rd╬r = F╬\\t,wc,Rd╬r - ▓F╬\\tr,Rd╬r"_cp;
constexpr Printf_Format<const char*> kLabel4 =
    "%s╬tGk 4:╬túF╬\\tr,Rd╬r = F╬\\t,fc,Rd╬r - ▓F╬\\tr,Rd╬r"_cp;
constexpr Printf_Format<const char*> kLabel5 =
    "%s╬tGk 5:╬túF╬\\tr,Rd╬r = F╬\\t,ep,Rd╬r - ▓F╬\\tr,Rd╬r"_cp;
constexpr Printf_Format<const char*> kLabel8 =
    "%s╬tGk 8:╬túF╬\\tr,Rd╬r = F╬\\t,wb,Rd╬r - ▓F╬\\tr,Rd╬r"_cp;

// Entry g of the side's list of groups takes part: a value, rows within
// the tension rows.
bool Listed_Group_Takes_Part(const Assembly& a, const TStub_Component_Result& t, int g) {
    return g >= 0 && g < kJoint_Max_Groups && t.group_values[g] > 0.001 && t.group_first[g] >= 0 &&
           t.group_first[g] <= t.group_last[g] && t.group_last[g] < a.n_t;
}

// Entry g of the list lowers its rows: each with the sum of the group's
// rows above it, by the group's values of components 3 and 4 (end plate:
// 5 and 8).
void Listed_Group(Assembly& a, bool print, bool plate, int g) {
    const Joint_Result_Side& rs = *a.rs;
    const TStub_Component_Result& t = plate ? *a.ep : rs.fc;
    const Group_Component parts[2] = {plate ? Group_Component{5, kLabel5, a.ep->group_values[g]}
                                            : Group_Component{3, kLabel3, rs.F_t_wc_Rd_group[g]},
                                      plate ? Group_Component{8, kLabel8, a.F_t_wb_Rd_group[g]}
                                            : Group_Component{4, kLabel4, rs.fc.group_values[g]}};
    if (print) OLI_Printf(a.f, "%s╬HGruppe %d\n"_cp, Prefix(), g + 1);
    const int first = t.group_first[g];
    for (int r = first; r <= t.group_last[g]; ++r) {
        char label[48];
        label[0] = '\0';
        if (print && r - first == 1)
            std::snprintf(label, sizeof label, "(aus Reihe %d)", first + 1);
        if (print && r - first > 1)
            std::snprintf(label, sizeof label, "(aus Reihen %d bis %d)", first + 1, r);
        Group_Row(a, print, r, Sum(a.F_tr_Rd, first, r), label, parts);
    }
}

// Entry g of the list is a smaller group of consecutive rows of the
// designated group (entry 0, without automatic groups).
bool Designated_Sub_Group(const Assembly& a, const TStub_Component_Result& t, int g) {
    return g > 0 && Listed_Group_Takes_Part(a, t, g) && t.group_first[g] >= t.group_first[0] &&
           t.group_last[g] <= t.group_last[0] &&
           t.group_last[g] - t.group_first[g] < t.group_last[0] - t.group_first[0];
}

// Group method 0: the flagged rows form one group; on the column side the
// group above the top stiffener applies besides it, and so does every group
// listed with automatic groups, or without them every smaller group of
// consecutive rows of the designated one (EN 1993-1-8 6.2.7.2(8)).
void Flagged_Group(Assembly& a, int pass, bool plate) {
    const Joint_Result_Side& rs = *a.rs;
    const TStub_Component_Result& t = plate ? *a.ep : rs.fc;
    const int* flags = t.row_in_group;
    const double* F = a.F_tr_Rd;
    const int rows = std::min(a.n_g, a.n_t);
    auto member = [&](int r) { return flags[r] != 0 && F[r] >= 0.001; };
    int first = -1;
    for (int r = 0; r < rows && first < 0; ++r)
        if (member(r)) first = r;
    const int above = !plate && !flags[0] && Listed_Group_Takes_Part(a, t, t.above_group - 1)
                          ? t.above_group - 1
                          : -1;
    // Before the flagged rows every listed group limits its rows, in the
    // order of their last rows: with automatic groups the components list
    // every group of consecutive rows, without them the smaller groups of
    // the designated one, which ends no earlier than they do.
    int extra[kJoint_Max_Groups], n_extra = 0;
    const int entries = TStub_Group_Entries(t);  // the rest hold no group
    for (int g = 0; g < entries; ++g)
        if (a.c->auto_bolt_groups ? g != above && Listed_Group_Takes_Part(a, t, g)
                                  : Designated_Sub_Group(a, t, g))
            extra[n_extra++] = g;
    if (first < 0 && above < 0 && n_extra == 0) return;
    const bool print = a.Intermediate(pass);
    if (print) {
        Set_Stops({2.0, Assembly::First_Stop(a.n_g), 36.0});
        Group_Heading(a, pass, plate);
    }
    if (above >= 0) Listed_Group(a, print, plate, above);
    for (int i = 0; i < n_extra; ++i) Listed_Group(a, print, plate, extra[i]);
    const Group_Component parts[2] = {plate ? Group_Component{5, kLabel5, a.ep->F_t_Rd}
                                            : Group_Component{3, kLabel3, rs.F_t_wc_Rd},
                                      plate ? Group_Component{8, kLabel8, *a.F_t_wb_Rd}
                                            : Group_Component{4, kLabel4, rs.fc.F_t_Rd}};
    for (int r = std::max(first, 0); first >= 0 && r < rows; ++r) {
        if (r != first && !member(r)) continue;
        char label[48];
        label[0] = '\0';
        if (print && r - first == 1) std::snprintf(label, sizeof label, "(Reihe %d)", first + 1);
        if (print && r - first > 1)
            std::snprintf(label, sizeof label, "(Reihen %d bis %d)", first + 1, r);
        Group_Row(a, print, r, Sum(F, first, r), label, parts);
    }
    if (print) OLI_Add_Space_Before(0.3);
}

// Group method 2: the groups listed by the components, every entry, in the
// order of their last rows and, ending at the same row, the smaller first
// (EN 1993-1-8 6.2.7.2(8): row by row, each with the rows above it).
void Listed_Groups(Assembly& a, int pass, bool plate) {
    const TStub_Component_Result& t = plate ? *a.ep : a.rs->fc;
    int taking[kJoint_Max_Groups], n = 0;
    const int entries = TStub_Group_Entries(t);  // the rest hold no group
    for (int g = 0; g < entries; ++g)
        if (Listed_Group_Takes_Part(a, t, g)) taking[n++] = g;
    if (n == 0) return;
    // A stable insertion sort: the few listed groups in the one order a
    // stable sort gives, without the buffer std::stable_sort allocates.
    auto before = [&](int g, int h) {
        if (t.group_last[g] != t.group_last[h]) return t.group_last[g] < t.group_last[h];
        return t.group_first[g] > t.group_first[h];
    };
    for (int i = 1; i < n; ++i) {
        const int g = taking[i];
        int k = i;
        for (; k > 0 && before(g, taking[k - 1]); --k) taking[k] = taking[k - 1];
        taking[k] = g;
    }
    const bool print = a.Intermediate(pass);
    if (print) {
        Set_Stops({2.0, Assembly::First_Stop(a.n_g), 36.0});
        Group_Heading(a, pass, plate);
    }
    for (int i = 0; i < n; ++i) Listed_Group(a, print, plate, taking[i]);
    if (print) OLI_Add_Space_Before(0.3);
}

// Step 5, 6.2.7.2(8): rows as part of a group, column side then end plate.
// The limits of every group that the components computed apply, with
// automatic groups or with the designated tension rows as one group.  The
// groups are those of the T-stub, component 4 (column flange) or 5 (end
// plate): without it computed in this combination there are none, whatever
// its lists hold from a former one (the web components 3 and 8 give values
// to its groups, not groups of their own).
void Groups(Assembly& a, int pass) {
    int method = a.c->groups_all_rel_row1;
    // Only automatic groups are reduced inside the components (method 1).
    if (!a.c->auto_bolt_groups && method == 1) method = 2;
    if ((method != 0 && method != 2) || a.n_g < 2) return;
    for (bool plate : {false, true}) {
        if (!a.Has(plate ? kGk_End_Plate : kGk_Column_Flange)) continue;
        if (method == 0)
            Flagged_Group(a, pass, plate);
        else
            Listed_Groups(a, pass, plate);
    }
}

// Step 7, 6.2.7.2(7): the compression side limits the sum of the rows.
void Compression_Side(Assembly& a, int pass) {
    if (!(a.Has(1) || a.Has(2) || a.Has(7) || a.Has(15) || a.Has(20))) return;
    Joint_Result_Side& rs = *a.rs;
    double* F = rs.F_tr_Rd;
    const bool print = a.Intermediate(pass);
    if (print) {
        Set_Stops({2.0, Assembly::First_Stop(a.n_g), 36.0});
        OLI_Printf(a.f, "%s╬HAbminderungen nach EC 3-1-8, 6.2.7.2(7)\n"_cp, Prefix());
        Compression_Governing_Line(a, pass);
    }
    for (int r = 0; r < a.n_t; ++r) {
        if (F[r] < 0.001) continue;
        const double S = Sum(F, 0, r);
        if (print) {
            OLI_Printf(a.f, "%sReihe %d: ╬t▓F╬\\tr,Rd╬r = %.1lf kN  "_cp, Prefix(), r + 1,
                       S * 0.001);
            if (r == 1) OLI_Printf(a.f, "(Reihe 1)");
            if (r > 1) OLI_Printf(a.f, "(Reihen 1 bis %d)", r);
            OLI_Printf(a.f, "\n");
        }
        int last = 0;
        double V = 0.0;
        if (a.Has(1) && Panel_Value(a, print, &V) &&
            Reduce_Row(a, print, "%s╬tGk 1:╬túF╬\\tr,Rd╬r = V╬\\wp,Rd╬r/╗╬\\j╬r - ▓F╬\\tr,Rd╬r"_cp,
                       V, S, &F[r]))
            last = 1;
        const Group_Component parts[4] = {
            {2, "%s╬tGk 2:╬túF╬\\tr,Rd╬r = F╬\\c,w,Rd╬r - ▓F╬\\tr,Rd╬r"_cp, rs.F_c_wc_Rd_lower},
            {7, "%s╬tGk 7:╬túF╬\\tr,Rd╬r = F╬\\c,f,Rd╬r - ▓F╬\\tr,Rd╬r"_cp, rs.F_c_fb_Rd_lower},
            {20, "%s╬tGk 20:╬túF╬\\tr,Rd╬r = F╬\\c,v,Rd╬r - ▓F╬\\tr,Rd╬r"_cp, rs.F_c_v_Rd_lower},
            {15, "%s╬tGk 15:╬túF╬\\tr,Rd╬r = F╬\\c,e,Rd╬r - ▓F╬\\tr,Rd╬r"_cp, rs.F_c_e_Rd}};
        for (const Group_Component& p : parts)
            if (a.Has(p.k) && Reduce_Row(a, print, p.label, p.V, S, &F[r])) last = p.k;
        if (last) a.governing |= Component_Bit(last);
        if (print && a.level == 1) Row_Line(a, r);
    }
    if (print) OLI_Add_Space_Before(0.3);
}

// Step 8, 6.2.7.2(9): a row above 1.9 F_t,Rd makes the rows below it follow
// the triangular distribution.  true when rows were replaced.
bool Control_9(Assembly& a) {
    if (a.c->limit_bolt_resistance || a.n_t < 2 || !a.Has(10)) return false;
    Joint_Result_Side& rs = *a.rs;
    double* F = rs.F_tr_Rd;
    const bool print = a.Intermediate(0);
    if (print) {
        Set_Stops({Assembly::First_Stop(a.n_g), 20.0});
        OLI_Printf(a.f, "%s╬HKontrolle nach EC 3-1-8, 6.2.7.2(9)\n"_cp, Prefix());
        if (a.Governing_Lines(0))
            Governing_Line(a, "%smaßgebende Grundkomponente: 10\n"_cp, Prefix());
    }
    bool replaced = false;
    for (int x = 0; x + 1 < a.n_t && !replaced; ++x) {
        if (F[x] < 0.001) continue;
        const double h_x = rs.h_r[x];
        if (print)
            OLI_Printf(a.f, "%sReihe %d: ╬tF╬\\tx,Rd╬r = %.1lf kN,  h╬\\x╬r = %.1lf mm"_cp,
                       Prefix(), x + 1, F[x] * 0.001, h_x);
        if (F[x] <= a.lim[x] + 0.001) {
            if (print)
                OLI_Printf(a.f,
                           "  ê  F╬\\tx,Rd╬r ¾ lim F╬\\tx,Rd╬r = %.1lf kN,  keine Abminderung\n"_cp,
                           a.lim[x] * 0.001);
            continue;
        }
        if (print) {
            OLI_Printf(a.f, "\n");
            OLI_Printf(a.f,
                       "%sF╬\\tx,Rd╬r %s lim F╬\\tx,Rd╬r = %.1lf kN  ê  für alle Reihen r>x gilt:  "
                       "F╬\\tr,Rd╬r ¾ F╬\\tx,Rd╬r%sh╬\\r╬r/h╬\\x╬r\n"_cp,
                       Prefix(), ">", a.lim[x] * 0.001, Times_Sign);
        }
        // A reference row at or below the centre of compression leaves no
        // lever arm for the rows below it: they take nothing.
        for (int r = x + 1; r < a.n_t; ++r) {
            F[r] = h_x > 0.001 ? F[x] * std::max(rs.h_r[r], 0.0) / h_x : 0.0;
            if (print) {
                OLI_Printf(a.f, "%sF╬\\t%d,Rd╬r = "_cp, Prefix(), r + 1);
                OLI_Printf(a.f,
                           "%.1lf kN = F╬\\tx,Rd╬r%sh╬\\%d╬r/h╬\\x╬r,  h╬\\%d╬r = %.1lf mm\n"_cp,
                           F[r] * 0.001, Times_Sign, r + 1, r + 1, rs.h_r[r]);
            }
        }
        replaced = true;
    }
    if (print) OLI_Add_Space_Before(0.3);
    return replaced;
}

// Step 9: the final row resistances with the governing components.
void Result_List(const Assembly& a) {
    if (!a.f) return;
    const Joint_Result_Side& rs = *a.rs;
    Set_Stops({Assembly::First_Stop(a.n_t)});
    if (a.level >= 1) {
        OLI_Printf(a.f, "%s%s", Prefix(), "╬H"_cp);
        OLI_Printf(a.f, "%s", "Tragfähigkeit je Schraubenreihe╬r (Biegung)\n"_cp);
    }
    for (int r = 0; r < a.n_t; ++r) {
        if (a.level >= 1)
            OLI_Printf(a.f, "%sReihe %2d: ╬tF╬\\tr,Rd╬r = %.1lf kN\n"_cp, Prefix(), r + 1,
                       rs.F_tr_Rd[r] * 0.001);
        else
            OLI_Printf(a.f, "%sReihe %2d (h╬\\r╬r = %.1lf mm): ╬tF╬\\tr,Rd╬r = %.1lf kN\n"_cp,
                       Prefix(), r + 1, rs.h_r[r], rs.F_tr_Rd[r] * 0.001);
    }
    if (a.level >= 1) {
        OLI_Printf(a.f, "%s╬t▓F╬\\tr,Rd╬r = %.1lf kN\n"_cp, Prefix(),
                   Sum(rs.F_tr_Rd, 0, a.n_t) * 0.001);
        OLI_Printf(a.f, "%sMögliches Versagen durch Grundkomponente"_cp, Prefix());
        bool first = true;
        for (int k = 1; k <= 20; ++k) {
            if (!(a.governing & Component_Bit(k))) continue;
            OLI_Printf(a.f, "%s %d", first ? "" : ",", k);
            first = false;
        }
        OLI_Printf(a.f, "\n");
    }
    OLI_Add_Space_Before(0.3);
}

// Step 6: the row resistances in tension alone and N_j,t,Rd, from steps 3
// to 5 of this pass.  A bending side whose end plate and beam web were
// computed for both flanges in tension too (EN 1993-1-8 6.2.7.1(3))
// repeats steps 3 to 5 with those values, without print.  true when a
// row takes another value than in bending.
bool Pure_Tension(const Assembly& a) {
    Joint_Result_Side& rs = *a.rs;
    const Pure_Tension_Rows& p = rs.pure_tension;
    const double* F = rs.F_tr_Rd;
    double alone[kJoint_Max_Rows];
    if (rs.load_case == 0 && p.computed && a.Has(5)) {
        // Steps 3 to 5 again with the end plate and the beam web in tension
        // alone, into rows of their own.
        Assembly b = a;
        b.ep = &p.ep;
        b.F_t_wb_Rd_row = p.F_t_wb_Rd_row;
        b.F_t_wb_Rd_group = p.F_t_wb_Rd_group;
        b.F_t_wb_Rd = &p.F_t_wb_Rd;
        std::copy(rs.F_tr_Rd, rs.F_tr_Rd + kJoint_Max_Rows, alone);
        b.F_tr_Rd = alone;
        b.f = nullptr;
        b.steps = false;
        Single_Rows(b, 0);
        Bolt_Limit(b);
        Groups(b, 0);
        F = alone;
    }
    bool own = false;
    for (int r = 0; r < a.n_t; ++r) {
        own = own || std::fabs(F[r] - rs.F_tr_Rd[r]) > 0.1;
        rs.F_t_Rd_pure[r] = F[r];
    }
    rs.N_j_t_Rd = Sum(rs.F_t_Rd_pure, 0, a.n_t);
    return own;
}

}  // namespace

void End_Plate_Rows(Assembly& a) {
    Joint_Result_Side& rs = *a.rs;
    for (int r = 0; r < kJoint_Max_Rows; ++r) a.lim[r] = Bolt_Row_Limit(&rs, r, a.n_b);
    for (int pass = 0; pass < 2; ++pass) {
        a.governing = 0;
        if (pass == 1 && a.Intermediate(1))
            OLI_Printf(a.f, "%sKontrolle der Tragfähigkeiten (Wiederholung)\n"_cp, Prefix());
        Single_Rows(a, pass);
        if (pass == 0) Bolt_Limit(a);
        Groups(a, pass);
        bool any = false;
        for (int r = 0; r < a.n_t; ++r) any = any || rs.F_tr_Rd[r] > 0.001;
        if (!any) {
            Compression_Governing_Line(a, pass);
            return;
        }
        if (pass == 0 && rs.load_case != 1) {
            const bool own = Pure_Tension(a);
            Tension_List(a, a.n_t, own);
        }
        Compression_Side(a, pass);
        if (pass == 1 || !Control_9(a)) break;
    }
    Result_List(a);
}

}  // namespace joint_resistance
