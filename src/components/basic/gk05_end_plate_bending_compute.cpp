// Basic component 5, the end plate in bending (EN 1993-1-8 6.2.6.5): the
// extended part and every bolt row between the beam flanges as equivalent
// T-stubs (6.2.4, Table 6.6).
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "components/basic/gk05_end_plate_bending.h"
#include "components/component_memo.h"
#include "components/component_shared.h"
#include "components/tstub/tstub.h"
#include "components/tstub/tstub_groups.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"

namespace {

constexpr double kWeld_Toe_Factor = 1.1313708498984762;  // 0.8 sqrt 2
constexpr double kUnset_Length = 1e10;

struct Plate_Work {
    Gk05_Record* r;
    FILE* file;
    int level;
    int n;
    int n_eff;
    double y[kGk05_Max_Rows];  // rows below the tension edge
    int n_st;                  // flanges and stiffener below the tension edge
    double s[3];
    double c[3];
    double t[3];
    int st;     // the intermediate stiffener's item, -1 none
    int other;  // the other flange's item, -1 none
    bool groups_allowed;
    Safety_Factors sf;
    TStub tstub;
    Component_Status status;
};

FILE* At_Level(const Plate_Work& w, int level) {
    return w.level >= level ? w.file : nullptr;
}

// Bolts of row i: the T-stub's n_sr, w and e; false for a row with neither 2
// nor 4 bolts (reported).
bool Row_Bolts(Plate_Work& w, TStub& t, int i, double* w_2, double* e) {
    const Gk05_Record* r = w.r;
    *w_2 = 0.0;
    *e = r->e_2;
    t.n_sr = r->n_sr == 4 ? r->row_bolts[i] : 2;
    if (t.n_sr == 2 && r->n_sr == 4 && r->row_choice[i] == 1) *e += r->w_2;
    if (t.n_sr == 4) {
        *w_2 = r->w_2;
        t.four_bolt_method = r->four_bolt_method;
    }
    if (t.n_sr == 2 || t.n_sr == 4) return true;
    if (FILE* out = At_Level(w, 1))
        OLI_Printf(out, "%s%d Schrauben je Reihe: Schraubenreihe %d wird ignoriert",
                   OLI_Line_Prefix, t.n_sr, i + 1);
    return false;
}

// The T-stub shared by every row: plate, bolt, factors and switches.
void Set_Up(Plate_Work& w) {
    Gk05_Record* r = w.r;
    w.n = std::clamp(r->n, 0, kGk05_Max_Rows);
    for (int i = 0; i < w.n; ++i) r->l_eff_min[i] = kUnset_Length;
    w.sf = Safety_Factors{};
    w.sf.gamma_M0 = r->gamma_M0;
    w.sf.gamma_M2 = r->gamma_M2;
    w.sf.gamma_M7 = r->gamma_M7;
    if (r->n_sr == 4) {
        const int ih2 = r->four_bolt_method == 1 ? (r->e_1 > r->h_pu ? 1 : 0) : -1;
        TStub_Print_Four_Bolt_Note(r->four_bolt_method, ih2, w.file, w.level);
    }
    w.groups_allowed = r->n_sr != 4 || r->four_bolt_method == 2;
    Row_Positions_From_Pitches(w.n, w.y, r->e_1, r->p);
    w.n_eff = w.n;
    while (w.n_eff > 0 && w.y[w.n_eff - 1] > r->h_pu + r->h_b) --w.n_eff;

    TStub& t = w.tstub;
    TStub_Init(&t);
    Plate_Copy(&r->end_plate, &t.flange);
    Bolt_Copy(&r->bolt, &t.bolt);
    Material_Copy(&r->beam_material, &t.stiffener_plate.material);
    t.t_2 = r->t_fc;
    t.weld_check_off = r->welds_ignored;
    t.method = r->tstub_method;
    t.safety_factors = &w.sf;
    t.ultimate = r->tstub_switch_1;
    t.weld_formula = r->tstub_switch_2;
    t.owner_option = r->tstub_switch_3;
    t.check_mode = r->tstub_switch_4;
}

// Condition for the row between the flanges that mirrors row 1 of the
// extended part; prints the fault when it is only reported.
void Correspondence(Plate_Work& w) {
    Gk05_Record* r = w.r;
    if (r->h_pu - r->e_1 <= 0.01) return;
    const double a = r->h_pu - r->e_1;
    const double b = w.n > 1 ? r->e_1 + r->p[0] - (r->h_pu + r->t_fb) : r->end_plate.l;
    double shown = std::fabs(b - a), limit = a;
    bool met = shown <= a;
    if (met && r->n_sr == 4 && w.n > 1) {
        auto edge = [r](int i) {
            return r->e_2 + (r->row_bolts[i] == 2 && r->row_choice[i] != 0 ? r->w_2 : 0.0);
        };
        shown = std::fabs(edge(1) - edge(0));
        limit = 0.25 * edge(0);
        met = shown <= limit;
    }
    if (met) return;
    if (r->correspondence) {
        w.tstub.l_stub = 1;
    } else if (w.file) {
        OLI_Printf(w.file,
                   "%sT-Stummel-Modell: korrespondierende Schraubenreihe nicht vorhanden (%.2lf > "
                   "%.2lf) %s\n",
                   OLI_Line_Prefix, shown, limit, Markup_Error_Exclamation());
    }
}

void Print_Row_Result(Plate_Work& w, int i, const char* where) {
    const Gk05_Record* r = w.r;
    if (!w.file) return;
    OLI_Printf(w.file, "%s%sTragfähigkeit%s eines Stirnblechs mit Biegung%s\n"_cp, OLI_Line_Prefix,
               w.level >= 2 ? "╬H"_cp : "", r->l_eff[i] > 0.001 ? " und effektive Länge"_cp : "",
               where);
    Indent_Scope in;
    in.Add(w.file);
    OLI_Printf(w.file, "%sF╬\\t,ep,Rd,%d╬r = %.2lf kN"_cp, OLI_Line_Prefix, i + 1,
               r->F_t_ep_Rd[i] * 0.001);
    if (r->l_eff[i] > 0.001)
        OLI_Printf(w.file, ",  l╬\\eff,%d╬r = %.1lf mm"_cp, i + 1, r->l_eff[i]);
    OLI_Printf(w.file, "\n");
}

// Row 1 in the extended part (kind 2); false when the computation ends.
bool Extended_Part(Plate_Work& w) {
    Gk05_Record* r = w.r;
    FILE* out = At_Level(w, 1);
    if (out) {
        OLI_Printf(out, "%s╬HÜberstehender Teil des Stirnblechs\n"_cp, OLI_Line_Prefix);
        OLI_Printf(out,
                   "%s╬SIm überstehenden Teil des Stirnblechs wird nur eine Schraubenreihe "
                   "(n╬\\b╬r╬S = 1) betrachtet"_cp,
                   OLI_Line_Prefix);
        if (r->row_bolts[0] == 4 && r->n_sr == 4) OLI_Printf(out, " (%d Schrauben je Reihe)", 4);
        OLI_Printf(out, ".\n");
    }
    TStub& t = w.tstub;
    TStub_Reset_Geometry(&t);
    t.kind = kTStub_Extended_Part;
    t.n_b = 1;
    t.single = 1;
    t.t_w = r->t_fb;
    t.a_st = r->a_f;
    t.b_st = std::min(r->end_plate.b, r->b_fb > 0.001 ? r->b_fb : r->end_plate.b);
    t.stiffener_plate.t = r->t_fb;
    double w_2 = 0.0, e = 0.0;
    if (!Row_Bolts(w, t, 0, &w_2, &e)) return true;
    t.w = w_2;
    t.e = e;
    t.e_1 = r->e_1;
    t.b_p = r->end_plate.b;
    const double m_x = r->h_pu - r->e_1 - kWeld_Toe_Factor * r->a_f;
    if (FILE* o2 = At_Level(w, 2))
        OLI_Printf(o2, "%sAbstand der Schraubenachse vom Trägerflansch m╬\\1╬r = %.1lf mm\n"_cp,
                   OLI_Line_Prefix, m_x);
    r->m[0] = m_x;
    if (m_x < 0.001) return TStub_Leff_Failure(w), false;
    t.m_1 = m_x;
    t.m = m_x;
    Correspondence(w);
    const double d_p = r->bolt.d_p;
    if (TStub_Check_Leff(&t, kTStub_Extended_Part, d_p, w.file, 0))
        return TStub_Leff_Failure(w), false;
    TStub_Effective_Lengths(&t, kTStub_Extended_Part, d_p, w.file, w.level, 0);
    if (t.sum_l_eff_1 < 0.001 || t.sum_l_eff_2 < 0.001) return TStub_Leff_Failure(w), false;
    r->l_eff_min[0] = std::min({r->l_eff_min[0], t.sum_l_eff_1, t.sum_l_eff_2});
    t.e_min =
        TStub_Distance_Emin(kTStub_Extended_Part, r->end_plate.b, r->b_fc, e, r->e_1, w.file, 0);
    t.m_R = m_x;
    if (TStub_Resistance(&t, w.file, w.level, 1)) return TStub_Resistance_Failure(w), false;
    r->F_t_ep_Rd[0] = t.F_T_Rd;
    r->l_eff[0] = t.l_eff_R;
    r->alpha_F[0] = t.eta_F;
    if (r->n_sr == 4) r->row_bolts[0] = t.n_sr;
    Print_Row_Result(w, 0, " (Überstand)"_cp);
    if (Component_Verdict(r->F_t_ep_Rd[0], w.file) != kComponent_Computed)
        w.status = kComponent_Failed;
    return true;
}

// Flanges and stiffener that can stiffen a row between the flanges.
void Stiffening_Items(Plate_Work& w) {
    const Gk05_Record* r = w.r;
    const double top = r->h_pu + 0.5 * r->t_fb;
    auto add = [&w](double s, double t, double a) {
        w.s[w.n_st] = s;
        w.t[w.n_st] = t;
        w.c[w.n_st++] = 0.5 * t + kWeld_Toe_Factor * a;
    };
    w.n_st = 0;
    w.st = -1;
    w.other = -1;
    add(top, r->t_fb, r->a_f);
    if (r->stiffener && r->p_st <= r->end_plate.l - top) {
        w.st = w.n_st;
        add(top + r->p_st, r->t_st, r->a_st);
    }
    if (!r->last_row_free) {
        const double t_fb2 = r->t_fb2 > 0.001 ? r->t_fb2 : r->t_fb;
        const double a_f2 = r->a_f2 > 0.001 ? r->a_f2 : r->a_f;
        w.other = w.n_st;
        add(top + r->h_b - 0.5 * (r->t_fb + t_fb2), t_fb2, a_f2);
    }
}

// Rows that lie at or beyond the other flange do not count (the flange
// closes the part between the flanges).
void Rows_Above_Other_Flange(Plate_Work& w) {
    const Gk05_Record* r = w.r;
    if (r->last_row_free || w.n_st < 2) return;
    double q[2] = {}, a[3] = {};
    for (int j = 0; j + 1 < w.n_st; ++j) q[j] = w.s[j + 1] - w.s[j];
    int count = w.n_eff;
    const int n = Bolt_Rows_Above_Stiffener(&count, r->p, r->e_1, w.n_st, q, w.s[0] - r->e_1, w.t,
                                            a, r->bolt.d_p);
    if (n >= w.n_eff || n < 0) return;
    w.n_eff = n;
    if (w.file && w.level >= 1)
        OLI_Printf(w.file, "%swirksame Anzahl Schraubenreihen n = %d\n", OLI_Line_Prefix, w.n_eff);
}

// Distances of a row between the flanges.
struct Row_Geometry {
    double e = 0.0;    // bolt axis to the plate edge
    double e_x = 0.0;  // to the free edge; 0 none
    double m = 0.0;
};

enum class Row_Kind { Single, Middle, Group_End };

// Row i between the flanges (kind 1) on the reset T-stub: bolts, the
// stiffener or flange next to it, a four-bolt row reduced to two bolts, the
// free edge, the row flags and m.
Group_Row Set_Up_Row(Plate_Work& w, TStub& t, int i, Row_Kind kind, Row_Geometry& g) {
    Gk05_Record* r = w.r;
    const double b_p = r->end_plate.b;
    t.kind = kTStub_End_Plate;
    t.t_w = r->t_wb;
    t.a_st = r->a_w;
    t.b_st = r->b_fb;
    double w_2 = 0.0, e = 0.0;
    if (!Row_Bolts(w, t, i, &w_2, &e)) return Group_Row::Skip;
    const double w_s = kWeld_Toe_Factor * r->a_w;
    const double m_raw =
        TStub_Distance_M(kTStub_End_Plate, b_p, r->t_wb, w_s, e + w_2, 0.0, 0.0, nullptr, 0);
    // EN 1993-1-8 Table 6.6: only a tension flange (and a stiffener)
    // stiffens a row; the row next to the compression flange is an other
    // end or inner row (4 m + 1.25 e), not a row with alpha.
    double c[3];
    std::copy(w.c, w.c + 3, c);
    if (w.other >= 0 && !r->other_flange_in_tension) c[w.other] = 0.0;
    const double m_2 = Bolt_Row_Stiffener_Distance(i, w.n_eff, w.y, c, w.n_st, w.s);
    FILE* o2 = At_Level(w, 2);
    r->m_2[i] = TStub_Row_Stiffener(t, m_2, m_raw, o2);
    if (t.n_sr == 4 && !t.stiffener && r->four_bolt_method != 2) {
        t.n_sr = 2;
        w_2 = 0.0;
        e = r->e_2 + (r->row_choice[i] == 1 ? r->w_2 : 0.0);
        r->row_bolts[i] = 2;
        if (o2)
            OLI_Printf(o2,
                       kind == Row_Kind::Single
                           ? Printf_Format<const char*, const char*>(
                                 "%s4 Schrauben je Reihe: Es werden nur die beiden %sschrauben "
                                 "berücksichtigt.\n"_cp)
                           : Printf_Format<const char*, const char*>(
                                 "%s4 Schraube je Reihe: Es werden nur die beiden %sschrauben "
                                 "berücksichtigt.\n"_cp),
                       OLI_Line_Prefix, r->row_choice[i] == 1 ? "Innen" : "Außen"_cp);
    }
    double e_x = 0.0;
    const bool free_edge = i == w.n_eff - 1 && r->last_row_free;
    if (free_edge) {
        e_x = r->end_plate.l - w.y[i];
        if (w.n_eff == 1 || e_x <= 0.1 || (i > 0 && r->p[i - 1] <= e_x)) {
            e_x = 0.0;
        } else if (o2) {
            OLI_Printf(o2, "%sAbstand der Schraubenachse vom freien Rand e╬\\1╬r = %.1lf mm\n"_cp,
                       OLI_Line_Prefix, e_x);
        }
    }
    // An end row next to a stiffener or flange without a free edge takes
    // the patterns of the row below the tension flange (Table 6.6).
    const bool end_row = kind == Row_Kind::Group_End || (kind == Row_Kind::Single && free_edge);
    t.inner = end_row ? (t.stiffener && e_x < 0.001 ? 1 : 0) : 1;
    if (o2)
        OLI_Printf(o2, "%sAbstand der Schraubenachse vom Flanschrand e = %.1lf mm\n",
                   OLI_Line_Prefix, e);
    t.e = e;
    t.e_1 = e_x;
    t.b_p = b_p;
    t.w = w_2;
    const double m = TStub_Distance_M(kTStub_End_Plate, b_p, r->t_wb, w_s, e + w_2, 0.0, 0.0,
                                      w.file, w.level >= 2 ? 1 : 0);
    if (m < 0.001) return TStub_Leff_Failure(w), Group_Row::Failed;
    r->m[i] = m;
    t.m = m;
    g.e = e;
    g.e_x = e_x;
    g.m = m;
    return Group_Row::Ok;
}

// Row i between the flanges alone (kind 1); false when the computation ends.
bool Single_Row(Plate_Work& w, int i, int rows) {
    Gk05_Record* r = w.r;
    Indent_Scope in;
    if (w.file && w.level >= 1 && rows > 1) {
        OLI_Printf(w.file, "%sReihe %d", OLI_Line_Prefix, i + 1);
        if (r->n_sr == 4 && r->row_bolts[i] == 4)
            OLI_Printf(w.file, "  ╬r╬S(%d Schrauben je Reihe)"_cp, 4);
        OLI_Printf(w.file, "\n");
        in.Add(w.file);
    }
    TStub& t = w.tstub;
    TStub_Reset_Geometry(&t);
    t.n_b = 1;
    t.single = 1;
    Row_Geometry g;
    const Group_Row row = Set_Up_Row(w, t, i, Row_Kind::Single, g);
    if (row != Group_Row::Ok) return row == Group_Row::Skip;
    const double d_p = r->bolt.d_p;
    if (TStub_Check_Leff(&t, kTStub_End_Plate, d_p, w.file, 0)) return TStub_Leff_Failure(w), false;
    TStub_Effective_Lengths(&t, kTStub_End_Plate, d_p, w.file, w.level, 0);
    if (t.sum_l_eff_1 < 0.001 || t.sum_l_eff_2 < 0.001) return TStub_Leff_Failure(w), false;
    r->l_eff_min[i] = std::min({r->l_eff_min[i], t.sum_l_eff_1, t.sum_l_eff_2});
    t.e_min = TStub_Distance_Emin(kTStub_End_Plate, r->end_plate.b, r->b_fc, g.e, g.e_x, w.file, 0);
    if (t.e_min < 0.001) return TStub_Leff_Failure(w), false;
    t.m_R = g.m;
    if (TStub_Resistance(&t, w.file, w.level, 1)) return TStub_Resistance_Failure(w), false;
    r->F_t_ep_Rd[i] = t.F_T_Rd;
    r->l_eff[i] = t.l_eff_R;
    r->alpha_F[i] = t.eta_F;
    return true;
}

// Rows between the flanges, from row `from` on; false when it ends.
bool Between_Flanges(Plate_Work& w, int from, bool extended_printed) {
    Gk05_Record* r = w.r;
    if (w.file && w.level >= 1)
        OLI_Printf(w.file, "%s╬HTeil des Stirnblechs zwischen den Trägerflanschen\n"_cp,
                   OLI_Line_Prefix);
    Stiffening_Items(w);
    Rows_Above_Other_Flange(w);
    if (w.file && w.level >= 1) {
        OLI_Printf(w.file, "%s╬HÄquivalenter T-Stummelflansch (jede einzelne Schraubenreihe):\n"_cp,
                   OLI_Line_Prefix);
        OLI_Printf(w.file, "%s╬Shier: Anzahl Schraubenreihen n╬\\b╬r╬S = 1\n"_cp, OLI_Line_Prefix);
    }
    int first = -1;
    for (int i = from; i < w.n_eff; ++i) {
        if (r->row_bolts[i] <= 0 || r->row_choice[i] == 2) continue;
        if (r->row_selector >= 0 && r->row_selector != i) continue;
        if (first < 0) first = i;
        if (!Single_Row(w, i, w.n_eff - from)) return false;
    }
    if (first < 0) return true;
    if (w.file) {
        bool length = false;
        for (int i = first; i < w.n_eff; ++i) length = length || r->l_eff[i] > 0.001;
        OLI_Printf(
            w.file,
            "%s%sTragfähigkeiten%s eines Stirnblechs mit Biegung (je %sSchraubenreihe):\n"_cp,
            OLI_Line_Prefix, w.level >= 2 ? "╬H"_cp : "", length ? " und effektive Längen"_cp : "",
            extended_printed && w.level == 0 ? "weitere " : "");
        Indent_Scope in;
        in.Add(w.file);
        for (int i = first; i < w.n_eff; ++i) {
            OLI_Printf(w.file, "%sF╬\\ep,Rd,%d╬r = %.2lf kN"_cp, OLI_Line_Prefix, i + 1,
                       r->F_t_ep_Rd[i] * 0.001);
            if (r->l_eff[i] > 0.001)
                OLI_Printf(w.file, ",  l╬\\eff,%d╬r = %.1lf mm"_cp, i + 1, r->l_eff[i]);
            OLI_Printf(w.file, "\n");
        }
    }
    double F_min = r->F_t_ep_Rd[first];
    for (int i = first; i < w.n_eff; ++i) F_min = std::min(F_min, r->F_t_ep_Rd[i]);
    if (Component_Verdict(F_min, w.file) != kComponent_Computed) w.status = kComponent_Failed;
    return true;
}

// Lateral distance of the bolt axis from the beam flange's edge; a note
// when the bolts stand outside the flange.
void Lateral_Distance(const Plate_Work& w) {
    const Gk05_Record* r = w.r;
    if (r->n_sr != 2 || r->b_fb <= 0.1) return;
    const double x = r->e_2 - 0.5 * (r->end_plate.b - r->b_fb);
    FILE* out = At_Level(w, 1);
    if (x >= -0.001 || !out) return;
    OLI_Printf(out,
               "%sDer seitliche Abstand der Schraubenachse zum Rand des Trägerflanschs beträgt "
               "úe╬\\2╬r = %.1lf mm < 0.\n"_cp,
               OLI_Line_Prefix, x);
    OLI_Printf(out, "%sDie Gültigkeit des Verfahrens ist nicht gewährleistet\n"_cp,
               OLI_Line_Prefix);
}

// ---- Groups of rows between the flanges (EN 1993-1-8 6.2.6.5, Table 6.6) --

constexpr Group_Texts kGroup_Texts = {
    " eines Stirnblechs mit Biegung"_cp,
    "%sF╬\\t,ep,Rd╬r = %.2lf kN,  ▓l╬\\eff╬r = %.1lf mm\n"_cp,
    "%sF╬\\t,ep,Rd╬r = %.2lf kN"_cp,
    2,
    2,
    0,
    1,
};

// The rows of a group on the end plate.
class Plate_Group_Rows : public Group_Rows {
  public:
    explicit Plate_Group_Rows(Plate_Work& w) : w_(w) {}

    void Count_Line(const Row_Group& g) override {
        OLI_Printf(w_.file, "%s╬Shier: Anzahl Schraubenreihen n╬\\b╬r╬S = %d"_cp, OLI_Line_Prefix,
                   g.end - g.first);
        if (w_.level == 1) {
            OLI_Printf(w_.file, " (");
            for (int i = g.first; i < g.end; ++i)
                OLI_Printf(w_.file, "%sR%d", i > g.first ? "+" : "", i + 1);
            OLI_Printf(w_.file, ")");
        }
        OLI_Printf(w_.file, "\n");
    }

    Group_Row Prepare(TStub& t, const Row_Group& g, int i, double) override {
        const bool end = i == g.first || i == g.end - 1;
        return Set_Up_Row(w_, t, i, end ? Row_Kind::Group_End : Row_Kind::Middle, last_);
    }

    void Resistance_Input(TStub& t) override {
        const Gk05_Record* r = w_.r;
        t.e_min = TStub_Distance_Emin(kTStub_End_Plate, r->end_plate.b, r->b_fc, last_.e, last_.e_x,
                                      w_.file, 0);
        t.m_R = last_.m;
    }

    void Leff_Failure() override { TStub_Leff_Failure(w_); }
    void Resistance_Failure() override { TStub_Resistance_Failure(w_); }

  private:
    Plate_Work& w_;
    Row_Geometry last_;
};

// The ranges of rows that form groups, from row `from` up to the first
// group_rows rows: the rows above the intermediate stiffener and, with
// automatic groups, those below it (the stiffener separates the groups, EN
// 1993-1-8 6.2.6.5, Table 6.6); each of two or more rows.  Returns their
// number.
int Group_Ranges(const Plate_Work& w, int from, bool below_too, Row_Range* ranges) {
    const int limit = std::min(std::clamp(w.r->n_group, 0, kGk05_Max_Rows), w.n_eff);
    int split = limit;
    if (w.st >= 0)
        while (split > 0 && w.y[split - 1] > w.s[w.st]) --split;
    int count = 0;
    if (split - from >= 2) ranges[count++] = {from, split};
    const int below = std::max(split, from);
    if (below_too && limit - below >= 2) ranges[count++] = {below, limit};
    return count;
}

// Groups of the rows from `from` on; false when a failure ended it.
bool Groups(Plate_Work& w, int from) {
    Gk05_Record* r = w.r;
    if (!w.groups_allowed || r->row_selector != -1) return true;
    Row_Range ranges[2];
    const int count = Group_Ranges(w, from, r->auto_groups != 0, ranges);
    if (count < 1) return true;
    Group_Frame f{w.file,      w.level, &w.tstub,       kTStub_End_Plate,
                  r->bolt.d_p, r->p,    "(Stirnblech)", r->l_eff_in_group};
    Plate_Group_Rows rows(w);
    const Group_Results out = {r->F_t_ep_Rd,   r->group_l_eff,  r->group_F,
                               r->group_first, r->group_last,   &r->governing_rows,
                               &r->F_group,    &r->l_eff_group, kTStub_Max_Groups};
    return Group_Series(f, rows, ranges, count, r->auto_groups != 0, r->group_evaluation,
                        kGroup_Texts, out, &w.status);
}

// The computation itself, on a record with its results cleared.
Component_Status Compute_Cleared(Gk05_Record* r, FILE* file, int level) {
    Plate_Work w{};
    w.r = r;
    w.file = file;
    w.level = level;
    w.status = kComponent_Computed;
    Set_Up(w);
    Lateral_Distance(w);
    int from = 0;
    bool extended = false;
    if (r->h_pu > r->e_1 && w.n > 0 && r->row_bolts[0] > 0 &&
        (r->row_selector == -1 || r->row_selector == 0)) {
        extended = true;
        if (!Extended_Part(w)) return w.status;
        if (w.n_eff < 2 || r->row_selector == 0) return TStub_Finish(w);
        from = 1;
    }
    if (!Between_Flanges(w, from, extended)) return w.status;
    if (!Groups(w, from)) return w.status;
    const int limit = std::min(r->n_group, w.n_eff);
    if (r->auto_groups && r->group_evaluation == 1 && w.groups_allowed && r->row_selector == -1 &&
        limit > (extended ? 2 : 1))
        Print_Rows_With_Groups(file, level, kGroup_Texts, "ep", r->F_t_ep_Rd, w.n_eff, 4);
    return TStub_Finish(w);
}

// The results from governing_rows to group_last, those the clearing sets:
// every byte outside them is an input, which the computation leaves as
// given.
struct Results_Range {
    static constexpr std::size_t kResults_From = offsetof(Gk05_Record, governing_rows);
    static constexpr std::size_t kResults_To = offsetof(Gk05_Record, tstub_switch_1);
};

}  // namespace

// The record holds geometry and material alone, no design force: a silent
// computation of a record seen before takes the result kept from then
// (components/component_memo.h).
Component_Status Gk05_Compute(Gk05_Record* r, FILE* file, int level) {
    if (!r) return kComponent_Failed;
    // Room for the records of a combination: both sides, the bending and
    // the pure-tension rows, in the model of the moment and in that of its
    // other sign; with four they pushed each other out (607 of 808 silent
    // calls of 100 combinations computed, now 6).
    static Packed_Component_Memo<Gk05_Record, 8, Results_Range> memo;
    // The key is the inputs alone: a silent computation finds a kept record
    // before its results are cleared (the kept record gives every byte).
    Component_Status status = kComponent_Computed;
    if (!file && memo.Find(r, level, &status)) return status;
    Gk05_Clear_Results(r);
    return Component_Memo_Compute(memo, r, file, level, Compute_Cleared);
}
