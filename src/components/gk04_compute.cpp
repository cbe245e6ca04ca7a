// Basic component 4, the column flange in bending: the welded beam flange
// (EN 1993-1-8 6.2.6.4.3), every bolt row as an equivalent T-stub
// (6.2.6.4, 6.2.4) and the groups of bolt rows.
#include <algorithm>
#include <cmath>

#include "checks/bolted_check_rule.h"
#include "components/component_shared.h"
#include "components/gk04.h"
#include "components/tstub.h"
#include "parts/weld_seam.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"

namespace {

constexpr double kSqrt2 = 1.4142135623730951;
constexpr double kWeld_Toe_Factor = 1.1313708498984762;  // 0.8 sqrt 2
// Start value for the minimum in l_eff_min. Entries still above 1e9 at the end belong to rows that
// were not computed and are set to 0 on both the normal and the failure exit.
constexpr double kUnset_Length = 1e10;

const char* const kStiffen = "Der Anschluss ist auszusteifen (Stegsteifen)";

// ---- Welded beam flange ------------------------------------------------------

Component_Status Welded(Gk04_Record* r, FILE* file, int level) {
    // The derivation goes to out, which is null below level 1, while the reasons for a failure go
    // to file and so appear at level 0 too. The steps run from the effective width through the
    // applicability limit and the weld check to the resistance; a failure on the way returns
    // before any result is stored.
    const char* x = Times_Sign;
    FILE* out = level >= 1 ? file : nullptr;
    const bool detailed = file && level >= 2;
    const Plate& bf = r->beam_flange;
    const Plate& cf = r->column_flange;
    const double t_p = bf.t, b_p = bf.b, f_yp = bf.material.f_y, f_up = bf.material.f_u;
    const double t_f = cf.t, f_yf = cf.material.f_y;

    // k lowers the share of a column flange that is weaker than the beam flange. Example: t_f =
    // 15, t_p = 20 and equal steel give k = 0.75; with t_wc = 10 and s_c = 27, b_eff = 10 + 54 +
    // 78.75 = 142.75 mm.
    const double k_raw = (t_f / t_p) * (f_yf / f_yp);
    const double k = std::min(k_raw, 1.0);
    double b_eff = r->t_wc + 2.0 * r->s_c + 7.0 * k * t_f;
    if (detailed) {
        OLI_Printf(file,
                   "%sBeiwert k = (t╬\\f╬r/t╬\\p╬r)%s(f╬\\y,f╬r/f╬\\y,p╬r) = %.2lf %s 1.0  ê  k = "
                   "%.2lf"_cp,
                   OLI_Line_Prefix, x, k_raw, Relation_Sign_Le(k_raw, 1.0), k);
        OLI_Printf(file, ",  f╬\\y,f╬r = %.1lf N/mm²,  f╬\\y,p╬r = %.1lf N/mm²"_cp, f_yf, f_yp);
        OLI_Printf(file, ",  t╬\\p╬r = %.1lf mm"_cp, t_p);
        OLI_Printf(file, "\n");
    }
    if (out) {
        OLI_Printf(out,
                   "%swirksame Breite für steifenlose Anschlüsse an Flansche b╬\\eff╬r = t╬\\w╬r + "
                   "2%ss + 7%sk%st╬\\f╬r = %.1lf mm"_cp,
                   OLI_Line_Prefix, x, x, x, b_eff);
        OLI_Printf(out, ",  s = %.1lf mm", r->s_c);
        if (level == 1) OLI_Printf(out, ",  k = %.2lf", k);
        OLI_Printf(out, "\n");
    }
    // The width is capped before the applicability test, which therefore compares the width that
    // is really available on the beam flange.
    if (b_eff > b_p) {
        b_eff = b_p;
        if (out) {
            Indent_Scope in;
            in.Add(out);
            OLI_Printf(out, "%sb╬\\eff╬r > b╬\\p╬r  ê  b╬\\eff╬r = b╬\\p╬r = %.1lf mm\n"_cp,
                       OLI_Line_Prefix, b_eff);
        }
    }
    // Below this share of the flange width the unstiffened connection is refused. Example: f_yp =
    // 235, f_up = 360 and b_p = 200 give a limit of 130.6 mm, so a b_eff of 142.75 mm passes.
    const double limit = f_yp / f_up * b_p;
    if (b_eff < limit - 0.001) {
        if (file) {
            OLI_Printf(file,
                       "%sb╬\\eff╬r = %.2lf mm ╬H<╬r (f╬\\y,p╬r/f╬\\u,p╬r)%sb╬\\p╬r = %.1lf mm"_cp,
                       OLI_Line_Prefix, b_eff, x, limit);
            if (detailed) {
                OLI_Printf(file, ",  f╬\\u,p╬r = %.1lf N/mm²"_cp, f_up);
                OLI_Printf(file, ",  b╬\\p╬r = %.1lf mm"_cp, b_p);
            }
            OLI_Printf(file, "  ê  Verfahren nicht anwendbar %s\n"_cp, Markup_Error_Exclamation());
        }
        Print_Error_Line(file, kStiffen);
        return kComponent_Failed;
    }

    // The weld check runs only when the throat and both safety factors are given; otherwise it is
    // skipped and the resistance is still computed.
    if (r->a > 0.1 && r->gamma_M0 > 0.1 && r->gamma_M2 > 0.1) {
        // The welds are measured against the full yield force of the beam flange, not against the
        // smaller force that b_eff can carry.
        const double F_Ed = b_p * t_p * f_yp / r->gamma_M0;
        if (out) {
            OLI_Printf(out, "%s%s", OLI_Line_Prefix, detailed ? "╬H"_cp : "");
            OLI_Printf(out, "%s", "Nachweis der Schweißnähte\n"_cp);
            OLI_Printf(out,
                       "%sFließbeanspruchbarkeit des Flanschs F╬\\Ed╬r = b╬\\p╬r%st╬\\p╬r%s"
                       "f╬\\yp╬r/└╬\\M0╬r = %.2lf kN\n"_cp,
                       OLI_Line_Prefix, x, x, F_Ed * 0.001);
        }
        const double f_1w = Weld_Strength_Condition1(&bf, &bf, r->gamma_M2, out, level);
        // Two fillet welds loaded across their length share the force, and its normal and shear
        // parts in the throat combine to an equivalent stress of F/(sqrt 2 a l), hence the factor
        // sqrt 2.
        const double F_w = kSqrt2 * f_1w * r->a * b_p;
        double U = F_w > 0.001 ? F_Ed / F_w : -1.0;
        // A rounding excess is removed so that the printed mark and the failure test below agree:
        // 1.0004 becomes 1.0, gets the ok mark and passes.
        if (U > 1.0 && U < 1.001) U = 1.0;
        if (out) {
            OLI_Printf(out, "%sTragfähigkeit der Schweißnähte:  F╬\\Rd╬r"_cp, OLI_Line_Prefix);
            OLI_Printf(out, " = 2╬/1/2%sf╬\\1w,d╬r%sa%sl╬\\eff╬r"_cp, x, x, x);
            OLI_Printf(out, " = %.2lf kN", F_w * 0.001);
            if (detailed)
                OLI_Printf(out, ",  l╬\\eff╬r = b╬\\p╬r = %.1lf mm,  a = %.1lf mm"_cp, b_p, r->a);
            OLI_Printf(out, "\n");
            OLI_Printf(out, "%sNachweis: ", OLI_Line_Prefix);
            OLI_Printf(out, "%s", "F╬\\Ed╬r/F╬\\Rd╬r"_cp);
            OLI_Printf(out, " = %.3lf  %s  1  %s\n", U, Relation_Sign_Le(U, 1.0),
                       U <= 1.0 ? Markup_Ok() : Markup_Not_Ok());
        }
        if (U > 1.001) {
            if (file)
                OLI_Printf(file, "%sU > 1  ê  Verfahren nicht anwendbar %s\n"_cp, OLI_Line_Prefix,
                           Markup_Error_Exclamation());
            Print_Error_Line(file, kStiffen);
            return kComponent_Failed;
        }
    }
    // With b_p = 0 both sides of the width test are 0 and it passes, so a missing width is caught
    // here.
    if (b_eff <= 0.001) {
        Print_Error_Line(file, kStiffen);
        return kComponent_Failed;
    }
    r->b_eff_b_fc = b_eff;
    // Strength and thickness are those of the beam flange, although the component is the column
    // flange; the column enters through b_eff. With b_eff = 142.75, t_p = 20, f_y = 235 and
    // gamma_M0 = 1.0 the result is 670.9 kN.
    r->F_t_fc_Rd_welded = bf.material.f_y * t_p * b_eff / r->gamma_M0;
    if (file) {
        const char* heading = " eines Stützenflanschs mit Biegung╬r  "_cp;
        if (level >= 1) {
            OLI_Printf(file, "%s╬HTragfähigkeit%s%s\n"_cp, OLI_Line_Prefix,
                       detailed ? " und effektive Länge"_cp : "", heading);
            Indent_Scope in;
            in.Add(file);
            OLI_Printf(file,
                       "%sF╬\\t,fc,Rd╬r = (b╬\\eff,b,fc╬r%st╬\\fb╬r%sf╬\\y,fb╬r) / └╬\\M0╬r = "
                       "%.1lf kN"_cp,
                       OLI_Line_Prefix, x, x, r->F_t_fc_Rd_welded * 0.001);
            if (detailed) OLI_Printf(file, ",  b╬\\eff,b,fc╬r = b╬\\eff╬r = %.1lf mm"_cp, b_eff);
            OLI_Printf(file, "\n");
        } else {
            OLI_Printf(file, "%sTragfähigkeit%sF╬\\t,fc,Rd╬r = %.1lf kN\n"_cp, OLI_Line_Prefix,
                       heading, r->F_t_fc_Rd_welded * 0.001);
        }
    }
    return Component_Verdict(r->F_t_fc_Rd_welded, file);
}

// ---- Bolted: shared working values ---------------------------------------------

struct Bolted {
    // Working state of one bolted computation, filled by Set_Up before any row or group is
    // computed. The results go straight into the record behind r.
    Gk04_Record* r;
    FILE* file;
    int level;
    int n;      // rows of the record
    int n_eff;  // rows above the last stiffener's edge
    int n_st;
    // The row positions y and the stiffener positions s share one axis growing downwards, so they
    // can be compared directly. The arrays t, a and c are indexed by stiffener like s.
    double y[kGk04_Max_Rows];
    double s[kGk04_Max_Rows + 1];
    double t[kGk04_Max_Rows + 1];
    double a[kGk04_Max_Rows + 1];
    double c[kGk04_Max_Rows + 1];
    double w_s;
    double d_p;
    Safety_Factors sf;
    // One object serves all rows and groups. Its safety_factors pointer aims at sf in this same
    // struct, so a Bolted must not be copied once it is set up.
    TStub tstub;  // the template of every row and group
    bool groups_allowed;
    Component_Status status;
};

FILE* At_Level(const Bolted& b, int level) {
    return b.level >= level ? b.file : nullptr;
}

// Bolts of row i, its bolt-axis distance w and edge distance e; false for a
// row with neither 2 nor 4 bolts (reported).
bool Row_Bolts(Bolted& b, TStub& t, int i, int bolts, double* w, double* e) {
    // e is the edge distance of the outermost bolt used and e + w that of the innermost. Example
    // with e_2s = 40 and w_2 = 60: the outer pair gives e = 40, w = 0; the inner pair e = 100, w =
    // 0; four bolts e = 40, w = 60. When n_sr is not 4, the bolts argument is ignored and two
    // bolts are assumed.
    const Gk04_Record* r = b.r;
    *w = 0.0;
    *e = r->e_2s;
    if (r->n_sr == 4) {
        t.n_sr = bolts;
        if (bolts == 2) {
            if (r->row_choice[i]) *e += r->w_2;
        } else if (bolts == 4) {
            *w = r->w_2;
            t.four_bolt_method = r->four_bolt_method;
        }
    } else {
        t.n_sr = 2;
    }
    if (t.n_sr == 2 || t.n_sr == 4) return true;
    if (FILE* out = At_Level(b, 1))
        OLI_Printf(out, "%s%d Schrauben je Reihe: Schraubenreihe %d wird ignoriert",
                   OLI_Line_Prefix, t.n_sr, i + 1);
    return false;
}

// A stiffener next to row i (of the n_eff rows): sets the T-stub's m_2 and
// stiffener flag and the row's m_2 result.
void Stiffener_Next_To_Row(Bolted& b, TStub& t, int i, double e_w) {
    Gk04_Record* r = b.r;
    // The last effective row can be declared free of the stiffener's influence; the T-stub and the
    // record's m_2 then stay as they are.
    if (!r->stiffeners || (i == b.n_eff - 1 && r->last_row_free)) return;
    const double b_fc = r->column_flange.b;
    // Computed without printing, just to judge m_2; the callers compute m themselves with its
    // derivation.
    const double m_raw =
        TStub_Distance_M(kTStub_Column_Flange, b_fc, r->t_wc, b.w_s, e_w, 0.0, 0.0, nullptr, 0);
    double m_2 = Bolt_Row_Stiffener_Distance(i, b.n_eff, b.y, b.c, b.n_st, b.s);
    FILE* out = At_Level(b, 2);
    if (m_2 > 0.001) {
        if (out)
            OLI_Printf(out, "%sAbstand der Schraubenachse von der Steife m╬\\2╬r = %.1lf mm"_cp,
                       OLI_Line_Prefix, m_2);
        // A stiffener farther away than twice m does not count. With m = 40, an m_2 of 75 sets the
        // stiffener flag, while 85 is reset to 0 and the row is treated as unstiffened.
        if (m_raw > 0.001 && m_2 > 2.0 * m_raw + 0.001) {
            m_2 = 0.0;
            if (out)
                OLI_Printf(out, " > 2%sm = %.1lf mm  ê  m╬\\2╬r = 0"_cp, Times_Sign, 2.0 * m_raw);
        } else {
            t.stiffener = 1;
        }
        if (out) OLI_Printf(out, "\n");
    }
    t.m_2 = m_2;
    r->m_2[i] = m_2;
}

// Used on failure paths so that the start value of 1e10 does not remain in the record as a length.
Component_Status Failure_Exit(Bolted& b) {
    for (int i = 0; i < b.n; ++i)
        if (b.r->l_eff_min[i] > 1e9) b.r->l_eff_min[i] = 0.0;
    return b.status;
}

// Reports, sets the status and tidies the record in one call. Callers use it before a comma
// operator, so their own return value follows it.
Component_Status Leff_Failure(Bolted& b) {
    TStub_Report_Leff_Undefined(b.file);
    b.status = kComponent_Failed;
    return Failure_Exit(b);
}

// The order matters: row and stiffener positions, thicknesses and throats must exist before the
// effective rows are counted, and the throats before the weld toe offsets. The T-stub template
// comes last and holds what stays the same for all rows.
void Set_Up(Bolted& b) {
    Gk04_Record* r = b.r;
    b.n = std::clamp(r->n, 0, kGk04_Max_Rows);
    for (int i = 0; i < b.n; ++i) r->l_eff_min[i] = kUnset_Length;
    const bool schmidt = r->four_bolt_method == 1;
    // ih2 is -1 unless four_bolt_method is 1. It is then 1 when e_st is negative, that is when the
    // first stiffener lies above the first row, else 0.
    const int ih2 = schmidt ? (r->e_st < -0.001 ? 1 : 0) : -1;
    if (r->n_sr == 4) {
        TStub_Print_Four_Bolt_Note(r->four_bolt_method, ih2, b.file, b.level);
        // With four bolts per row, groups are formed only under four_bolt_method 2; under the
        // other methods just the single rows are computed.
        b.groups_allowed = r->four_bolt_method == 2;
    } else {
        b.groups_allowed = true;
    }

    Row_Positions_From_Pitches(b.n, b.y, r->e_1s, r->p);
    bool two = false;
    // Stiffeners switched on with a count of 0 or 1 are taken as a pair. The count is written back
    // to the record, and the flag makes both use the same thickness and throat.
    if (r->stiffeners && r->n_st <= 1) {
        r->n_st = 2;
        two = true;
    }
    b.n_st = r->stiffeners ? std::clamp(r->n_st, 0, kGk04_Max_Rows) : 0;
    if (b.n_st > 0) {
        // e_st is measured from the first bolt row. Example: e_1s = 50, e_st = 40 and p_st[0] =
        // 200 put the stiffeners at 90 and 290.
        b.s[0] = r->e_1s + r->e_st;
        for (int j = 0; j + 1 < b.n_st; ++j) b.s[j + 1] = b.s[j] + r->p_st[j];
    }
    for (int j = 0; j < b.n_st; ++j) {
        const bool between = j > 0 && j < b.n_st - 1;
        // The separate thickness t_st_z applies to stiffeners between the first and the last, and
        // only if it is given. Throats are read in check mode only; otherwise they stay 0 from the
        // zeroed struct.
        b.t[j] = between && r->t_st_z >= 0.1 && !two ? r->t_st_z : r->stiffener.t;
        if (r->check_mode) b.a[j] = j == 0 && !two ? r->a_st_1 : r->a_st;
    }
    b.d_p = r->bolt.d_p;
    b.n_eff = b.n;
    if (r->stiffeners) {
        int count = b.n;
        // count is a copy because the function may write to its argument, and the record's own row
        // count must stay unchanged. Rows below the last stiffener drop out of the single-row
        // loop.
        b.n_eff = Bolt_Rows_Above_Stiffener(&count, r->p, r->e_1s, b.n_st, r->p_st, r->e_st, b.t,
                                            b.a, b.d_p);
        b.n_eff = std::clamp(b.n_eff, 0, b.n);
        if (b.n_eff < b.n && b.file && b.level >= 1) {
            OLI_Printf(b.file, "%swirksame Anzahl Schraubenreihen n = %d\n", OLI_Line_Prefix,
                       b.n_eff);
            OLI_Add_Space_Before(0.3);
        }
    }
    for (int j = 0; j < b.n_st; ++j)
        b.c[j] = Value_In_Range_0_To_2_5(b.t[j]) ? 0.0 : b.t[j] / 2.0 + kWeld_Toe_Factor * b.a[j];
    b.w_s = 0.8 * r->s_c;

    b.sf = Safety_Factors{};
    b.sf.gamma_M0 = r->gamma_M0;
    b.sf.gamma_M2 = r->gamma_M2;
    b.sf.gamma_M7 = r->gamma_M7;
    TStub& t = b.tstub;
    TStub_Init(&t);
    Plate_Copy(&r->column_flange, &t.flange);
    t.backing = r->backing;
    t.t_bp = r->backing_plate.t;
    Bolt_Copy(&r->bolt, &t.bolt);
    t.t_2 = r->t_ep;
    t.t_w = r->t_wc;
    t.ih2 = ih2;
    if (r->stiffeners) {
        Material_Copy(&r->stiffener.material, &t.stiffener_plate.material);
        double t_st = r->stiffener.t;
        // One stiffener plate stands for all of them in the T-stub, so the thinner of the end and
        // intermediate thicknesses is used.
        if (r->n_st > 2 && r->t_st_z > 0.001) t_st = std::min(t_st, r->t_st_z);
        t.stiffener_plate.t = t_st;
        t.stiffener_plate.l = r->column_flange.b;
    }
    t.kind = kTStub_Column_Flange;
    // Four bolts per row force method 1, whatever the record asks for.
    t.method = r->n_sr == 4 ? 1 : r->tstub_method;
    t.safety_factors = &b.sf;
    t.ultimate = r->ultimate;
}

// ---- Single rows ---------------------------------------------------------------

// Computes row i alone; false on a failure that ends the computation.
bool Single_Row(Bolted& b, int i) {
    Gk04_Record* r = b.r;
    const double b_fc = r->column_flange.b;
    Indent_Scope in;
    if (b.file && b.level >= 1 && b.n_eff != 1) {
        OLI_Printf(b.file, "%s%sReihe %d\n", OLI_Line_Prefix, b.level >= 2 ? "╬H"_cp : "", i + 1);
        in.Add(b.file);
    }
    TStub& t = b.tstub;
    // The T-stub still holds values from the row before, so its geometry is reset before this
    // row's values are entered.
    TStub_Reset_Geometry(&t);
    t.n_b = 1;
    t.single = 1;
    double w = 0.0, e = 0.0;
    // A row with an unsupported bolt number is skipped, not treated as a failure, so the
    // computation goes on with the next row.
    if (!Row_Bolts(b, t, i, r->row_bolts[i], &w, &e)) return true;
    Stiffener_Next_To_Row(b, t, i, e + w);
    // Outside four_bolt_method 2, four bolts count only beside a stiffener, which is why the
    // stiffener must be looked up first. Otherwise the row falls back to the pair named by
    // row_choice, and the reduced number is stored in row_bolts, where the later group computation
    // reads it.
    if (t.n_sr == 4 && !t.stiffener && r->four_bolt_method != 2) {
        t.n_sr = 2;
        w = 0.0;
        e = r->e_2s + (r->row_choice[i] ? r->w_2 : 0.0);
        r->row_bolts[i] = 2;
        if (FILE* out = At_Level(b, 2))
            OLI_Printf(out,
                       "%s4 Schrauben je Reihe: Es werden nur die beiden %sschrauben "
                       "berücksichtigt.\n"_cp,
                       OLI_Line_Prefix, r->row_choice[i] ? "Innen" : "Außen"_cp);
    }
    double e_1 = 0.0;
    t.inner = 1;
    if (i == 0) {
        t.inner = 0;
        e_1 = r->e_1s > 0.1 ? r->e_1s : 0.0;
    } else if (i == r->group_rows - 1) {
        t.inner = 0;
    }
    // An end row beside a stiffener keeps its end position only if it has an edge distance and the
    // first stiffener lies below it. With e_1s = 50, row 0 stays an end row for e_st = 40 but
    // becomes an inner row for e_st = -40. The last row has e_1 = 0 and so becomes an inner row
    // here.
    if (!t.inner && t.stiffener && (e_1 < 0.001 || r->e_st < 0.001)) t.inner = 1;
    if (FILE* out = At_Level(b, 2))
        OLI_Printf(out, "%sAbstand der Schraubenachse vom Flanschrand e = %.1lf mm\n",
                   OLI_Line_Prefix, e);
    t.e = e;
    t.e_1 = e_1;
    t.b_p = b_fc;
    // m is measured from the innermost bolt, so w is added to e; e_min below uses the outermost
    // bolt and therefore e alone.
    const double m = TStub_Distance_M(kTStub_Column_Flange, b_fc, r->t_wc, b.w_s, e + w, 0.0, 0.0,
                                      b.file, b.level >= 2 ? 1 : 0);
    if (m < 0.001) return Leff_Failure(b), false;
    r->m[i] = m;
    t.m = m;
    t.w = w;
    if (t.stiffener) t.b_st = b_fc;
    t.check_mode = r->check_mode;
    if (TStub_Check_Leff(&t, kTStub_Column_Flange, b.d_p, b.file, 0)) return Leff_Failure(b), false;
    TStub_Effective_Lengths(&t, kTStub_Column_Flange, b.d_p, b.file, b.level, 0);
    if (t.sum_l_eff_1 < 0.001 || t.sum_l_eff_2 < 0.001) return Leff_Failure(b), false;
    // Holds the smaller of the two lengths, independently of which failure mode governs the
    // resistance; the length belonging to the resistance goes to l_eff.
    r->l_eff_min[i] = std::min({r->l_eff_min[i], t.sum_l_eff_1, t.sum_l_eff_2});
    t.e_min = TStub_Distance_Emin(kTStub_Column_Flange, b_fc, r->b_ep, e, e_1, b.file, 0);
    if (t.e_min < 0.001) return Leff_Failure(b), false;
    t.m_R = m;
    if (TStub_Resistance(&t, b.file, b.level, 1)) {
        TStub_Report_Resistance_Undefined(b.file);
        b.status = kComponent_Failed;
        Failure_Exit(b);
        return false;
    }
    r->F_t_fc_Rd[i] = t.F_T_Rd;
    r->l_eff[i] = t.l_eff_R;
    r->eta_F[i] = t.eta_F;
    return true;
}

// ---- Groups --------------------------------------------------------------------

// Result of one attempt.
enum class Attempt { Computed, Closed, Failed };

struct Group {
    int first, end;  // rows first .. end-1
    double p_min;    // smallest pitch of the range
    double F, l_eff;
    // Row at which the last attempt was closed, set by Group_Attempt and read by Groups to place
    // the next start; -1 until then.
    int closed_at;
};

// The pitch rules of row i in the group; true when the group closes there.
bool Pitch_Closes(const Bolted& b, const Group& g, int i, bool inner, double p) {
    // Two tests against the smallest pitch. With p_min = 80, an inner row between pitches of 80
    // and 130 closes the group because they differ by more than 40, and a row with p = 125 closes
    // it because p exceeds 120. An inner row has a neighbour on both sides, so pitch[i - 1]
    // exists.
    const double* pitch = b.r->p;
    const double h = 0.5 * g.p_min;
    FILE* out = At_Level(b, 1);
    if (inner && std::fabs(pitch[i - 1] - pitch[i]) > h + 0.001) {
        if (out)
            OLI_Printf(out,
                       "%sAbstand der Schraubenreihen voneinander zu groß (p╬\\%d-%d╬r = %.1lf mm, "
                       "p╬\\%d-%d╬r = %.1lf mm)  ê  Gruppe geschlossen\n"_cp,
                       OLI_Line_Prefix, i + 1, i, pitch[i - 1], i + 1, i + 2, pitch[i]);
        return true;
    }
    if (p > 3.0 * h + 0.001) {
        // The limit shown is the one tested, 1.5 p_min.
        if (out)
            OLI_Printf(out,
                       "%sAbstand der Schraubenreihen voneinander zu groß (p = %.1lf mm > úp = "
                       "%.1lf mm)  ê  Gruppe geschlossen\n"_cp,
                       OLI_Line_Prefix, p, 3.0 * h);
        return true;
    }
    return false;
}

// Adds up the effective lengths of the rows, each with its own position, pitch and stiffener, and
// then computes one resistance for the whole group. A closed group returns before the resistance,
// and its partial sums are lost with the local variables.
Attempt Group_Attempt(Bolted& b, Group& g, const char* header, const char* where) {
    Gk04_Record* r = b.r;
    const double b_fc = r->column_flange.b;
    const int n_b = g.end - g.first;
    if (b.file && b.level >= 1) {
        OLI_Printf(b.file, header, OLI_Line_Prefix);
        OLI_Printf(b.file, "%s╬Shier: Anzahl Schraubenreihen n╬\\b╬r╬S = %d%s\n"_cp,
                   OLI_Line_Prefix, n_b, where);
    }
    TStub& t = b.tstub;
    double sum_cp = 0.0, sum_nc = 0.0, e = 0.0, e_1 = 0.0, m = 0.0;
    for (int i = g.first; i < g.end; ++i) {
        Indent_Scope in;
        if (FILE* out = At_Level(b, 2)) {
            OLI_Printf(out, "%s╬HReihe %d\n"_cp, OLI_Line_Prefix, i + 1);
            in.Add(out);
        }
        TStub_Reset_Geometry(&t);
        t.n_b = 1;
        t.single = 0;
        const int bolts = r->n_sr == 2 && r->row_bolts[i] == 0 ? 2 : r->row_bolts[i];
        double w = 0.0;
        if (!Row_Bolts(b, t, i, bolts, &w, &e)) continue;
        const bool first = i == g.first, last = i == g.end - 1;
        // End rows take the full pitch to their one neighbour, inner rows the mean of both sides:
        // pitches of 80 and 100 give p = 90 for the row between them.
        double p = 0.0;
        e_1 = 0.0;
        if (first) {
            if (i == 0 && r->e_1s > 0.1) e_1 = r->e_1s;
            p = r->p[i];
        } else if (last) {
            p = r->p[i - 1];
        } else {
            p = 0.5 * (r->p[i - 1] + r->p[i]);
        }
        t.inner = first || last ? 0 : 1;
        t.e = e;
        t.e_1 = e_1;
        if (FILE* out = At_Level(b, 2))
            OLI_Printf(out, "%sAbstand der Schraubenachse vom Flanschrand e = %.1lf mm\n",
                       OLI_Line_Prefix, e);
        m = TStub_Distance_M(kTStub_Column_Flange, b_fc, r->t_wc, b.w_s + w, e, 0.0, 0.0, b.file,
                             b.level >= 2 ? 1 : 0);
        t.m = m;
        t.w = w;
        t.b_p = b_fc;
        // Tested before any length of this row is computed, so a closing row adds nothing to the
        // sums.
        if (Pitch_Closes(b, g, i, t.inner != 0, p)) {
            g.closed_at = i;
            return Attempt::Closed;
        }
        if (FILE* out = At_Level(b, 2); out && p > 0.001)
            OLI_Printf(out, "%sAbstand der Schraubenreihen voneinander p = %.1lf mm\n",
                       OLI_Line_Prefix, p);
        t.p = p;
        Stiffener_Next_To_Row(b, t, i, e + w);
        if (!t.inner && t.stiffener && (e_1 < 0.001 || r->e_st < 0.001)) t.inner = 1;
        if (t.stiffener) t.b_st = b_fc;
        t.check_mode = r->check_mode;
        if (TStub_Check_Leff(&t, kTStub_Column_Flange, b.d_p, b.file, 0))
            return Leff_Failure(b), Attempt::Failed;
        TStub_Effective_Lengths(&t, kTStub_Column_Flange, b.d_p, b.file, b.level, 1);
        if (t.sum_l_eff_1 < 0.001 || t.sum_l_eff_2 < 0.001) return Leff_Failure(b), Attempt::Failed;
        sum_cp += t.sum_l_eff_1;
        sum_nc += t.sum_l_eff_2;
    }
    // EN 1993-1-8 Table 6.4: the group's sums.
    t.sum_l_eff_1 = std::min(sum_cp, sum_nc);
    t.sum_l_eff_2 = sum_nc;
    if (b.file && b.level >= 1) {
        OLI_Printf(b.file, "%s%s", OLI_Line_Prefix, b.level >= 2 ? "╬HW"_cp : "w");
        OLI_Printf(b.file, "%s%s\n", "irksame Länge des T-Stummelflanschs (Stützenflansch)"_cp,
                   b.level == 1 ? ":" : "");
        Indent_Scope in;
        in.Add(b.file);
        OLI_Printf(b.file,
                   "%sfür Modus 1:  ▓l╬\\eff,1╬r = min(▓l╬\\eff,nc╬r, ▓l╬\\eff,cp╬r) = %.1lf mm,  "
                   "▓l╬\\eff,cp╬r = %.1lf mm\n"_cp,
                   OLI_Line_Prefix, t.sum_l_eff_1, sum_cp);
        OLI_Printf(b.file, "%sfür Modus 2:  ▓l╬\\eff,2╬r = ▓l╬\\eff,nc╬r = %.1lf mm\n"_cp,
                   OLI_Line_Prefix, t.sum_l_eff_2);
    }
    // The loop ran with one row at a time, so the full number of rows is restored before the
    // resistance. The distances e, e_1 and m used below are those left by the last row of the
    // loop.
    t.n_b = n_b;
    t.single = 0;
    t.e_min = TStub_Distance_Emin(kTStub_Column_Flange, b_fc, r->b_ep, e, e_1, b.file, 0);
    t.m_R = m;
    if (TStub_Resistance(&t, b.file, b.level, 1)) {
        TStub_Report_Resistance_Undefined(b.file);
        b.status = kComponent_Failed;
        Failure_Exit(b);
        return Attempt::Failed;
    }
    b.status = kComponent_Computed;
    g.F = t.F_T_Rd;
    g.l_eff = t.l_eff_R;
    return Attempt::Computed;
}

// Looks at the pitches between the rows of the range, so for rows 1 to 3 (end = 4) it compares
// p[1] and p[2]. Fewer than two rows give 0.
double Smallest_Pitch(const Gk04_Record* r, int first, int end) {
    double p_min = 0.0;
    for (int i = first; i + 1 < end; ++i)
        if (i == first || r->p[i] < p_min) p_min = r->p[i];
    return p_min;
}

// "Tragfähigkeit[en][ und effektive Länge[n]] eines Stützenflanschs mit
// Biegung"; the caller writes the rest of the line.
void Print_Result_Heading(const Bolted& b, bool plural, bool length) {
    OLI_Printf(b.file, "%s%sTragfähigkeit%s"_cp, OLI_Line_Prefix, b.level >= 1 ? "╬H"_cp : "",
               plural ? "en"_cp : "");
    if (length)
        OLI_Printf(b.file, "%s", plural ? " und effektive Längen"_cp : " und effektive Länge"_cp);
    OLI_Printf(b.file, "%s", " eines Stützenflanschs mit Biegung"_cp);
}

// Rows 0 .. k-1 above the top stiffener; false when the computation ends.
bool Group_Above_Stiffener(Bolted& b, int g_rows) {
    Gk04_Record* r = b.r;
    // Nothing to do unless the first stiffener lies below the first row. The function still
    // returns true then, because false means that the whole computation has failed.
    if (!r->stiffeners || b.n_st < 1 || !(b.s[0] - 0.001 > b.y[0])) return true;
    int k = 0;
    while (k < g_rows && b.y[k] <= b.s[0]) ++k;
    r->rows_above_stiffener = k;
    // A single row above the stiffener forms no group, but the record keeps the count of 1.
    if (k < 2) return true;
    if (b.file && b.level >= 1) OLI_Add_Space_Before(0.3);
    Group g{0, k, Smallest_Pitch(r, 0, k), 0.0, 0.0, -1};
    const Attempt a =
        Group_Attempt(b, g, "%s╬HÄquivalenter T-Stummelflansch (Gruppe von Schraubenreihen):\n"_cp,
                      " (oberhalb einer Steife)");
    if (a == Attempt::Failed) return false;
    if (a == Attempt::Closed) {
        // A closed group yields no force. The count goes back to 0 so that the record does not
        // announce a group without a result, and the computation continues.
        r->rows_above_stiffener = 0;
        return true;
    }
    r->F_above = g.F;
    r->l_eff_above = g.l_eff;
    if (b.file) {
        Print_Result_Heading(b, false, g.l_eff > 0.001);
        OLI_Printf(b.file, " (Schraubengruppe, %d Reihen)\n", k);
        Indent_Scope in;
        in.Add(b.file);
        OLI_Printf(b.file, "%sF╬\\t,fc,Rd╬r = %.2lf kN"_cp, OLI_Line_Prefix, g.F * 0.001);
        if (g.l_eff > 0.001) OLI_Printf(b.file, ",  l╬\\eff╬r = %.1lf mm"_cp, g.l_eff);
        OLI_Printf(b.file, "\n");
    }
    b.status = Component_Verdict(g.F, b.file);
    return true;
}

// The range of rows that forms groups: all of the first g rows without
// stiffeners, else the rows between the first pair of stiffeners that holds
// two or more of them.  false when there is none.
bool Group_Range(const Bolted& b, int g_rows, int* first, int* end) {
    // Without stiffeners the range is simply the first g_rows rows. With stiffeners the first
    // suitable bay ends the search: rows at 50, 130, 210 and 290 with stiffeners at 90 and 250
    // give first = 1 and end = 3. A row exactly at a stiffener position counts as inside.
    if (!b.r->stiffeners) {
        *first = 0;
        *end = g_rows;
        return true;
    }
    for (int j = 0; j + 1 < b.n_st; ++j) {
        int lo = -1, hi = -1;
        for (int i = 0; i < g_rows; ++i)
            if (b.y[i] >= b.s[j] && b.y[i] <= b.s[j + 1]) {
                if (lo < 0) lo = i;
                hi = i;
            }
        if (lo >= 0 && hi - lo >= 1) {
            *first = lo;
            *end = hi + 1;
            return true;
        }
    }
    return false;
}

// Groups of bolt rows (EN 1993-1-8 6.2.6.4, Table 6.4); false when the
// computation ends with a failure.
bool Groups(Bolted& b) {
    Gk04_Record* r = b.r;
    const int g_rows = std::min(r->group_rows, b.n_eff);
    // A true return without any group is the normal result for a single row or for a bolt layout
    // that allows no groups; the row results then stand alone.
    if (!(r->group_rows > 1 && b.groups_allowed)) return true;
    if (!Group_Above_Stiffener(b, std::min(r->group_rows, b.n))) return false;
    int r0 = 0, r1 = 0;
    if (!Group_Range(b, g_rows, &r0, &r1)) return true;
    const bool automatic = r->auto_groups != 0;
    const char* where = r->stiffeners ? " (zwischen den Steifen)" : "";
    // Taken over the whole range and kept for all attempts, so a group that starts later is judged
    // by the same smallest pitch.
    const double p_min = Smallest_Pitch(r, r0, r1);
    // Automatic grouping starts with two rows and adds one per attempt: a range of four rows gives
    // three attempts with 2, 3 and 4 rows. Otherwise the whole range is a single group.
    const int attempts = automatic ? (r1 - r0) - 1 : 1;
    double governing_per_row = -1.0, governing_F = 0.0, governing_l = 0.0;
    int governing_rows = 0;
    Group g{r0, automatic ? r0 + 2 : r1, p_min, 0.0, 0.0, -1};
    for (int k = 0; k < attempts; ++k) {
        // After a restart the growing attempts end at the range's last row.
        if (g.end > r1) break;
        if (b.file && b.level >= 1 && (k == 0 || b.level >= 2)) OLI_Add_Space_Before(0.3);
        // The doubled percent sign leaves a %s in the finished text, which Group_Attempt fills
        // with the line prefix. The other branch copies its text unchanged for the same reason.
        char header[160];
        if (automatic)
            std::snprintf(header, sizeof header,
                          "%%s╬HÄquivalenter T-Stummelflansch (Schraubengruppe %d):\n"_cp, k + 1);
        else
            std::snprintf(header, sizeof header, "%s",
                          "%s╬HÄquivalenter T-Stummelflansch (Gruppe von Schraubenreihen):\n"_cp);
        // Cleared before each attempt so that a closed one leaves no values of its predecessor
        // behind.
        r->group_l_eff[k] = 0.0;
        r->governing_rows = 0;
        r->F_governing = r->l_eff_governing = 0.0;
        const Attempt a = Group_Attempt(b, g, header, where);
        if (a == Attempt::Failed) return false;
        if (a == Attempt::Closed) {
            // If at least two rows follow the closing row, a new pair starts there: in a range
            // ending at r1 = 6, closing at row 2 gives first = 3 and end = 5. Otherwise the group
            // grows by a row and the check at the top of the loop ends the attempts when the range
            // is used up.
            if (r1 - (g.closed_at + 1) >= 2) {
                g.first = g.closed_at + 1;
                g.end = g.first + 2;
            } else {
                ++g.end;
            }
            continue;
        }
        const int n_b = g.end - g.first;
        r->F_governing = g.F;
        r->l_eff_governing = g.l_eff;
        r->governing_rows = n_b;
        r->group_l_eff[k] = g.l_eff;
        r->group_F[k] = g.F;
        r->group_first[k] = g.first;
        r->group_last[k] = g.end - 1;
        if (automatic) {
            // Evaluation 0 looks for the group with the least resistance per row. Two rows with
            // 400 kN give 200 each, three with 540 kN give 180 each, so the group of three
            // governs.
            if (r->group_evaluation == 0) {
                const double per_row = g.F / n_b;
                if (governing_per_row < 0.0 || (per_row > 0.001 && per_row < governing_per_row)) {
                    governing_per_row = per_row;
                    governing_F = g.F;
                    governing_l = g.l_eff;
                    governing_rows = n_b;
                }
            } else if (r->group_evaluation == 1) {
                // Works on the resistances that earlier, smaller groups have already reduced, so
                // the order of the attempts affects the result. The single rows must have been
                // computed before.
                Reduce_Row_Resistances(r->F_t_fc_Rd, g.first, g.end, g.F);
            }
        } else if (b.file && g.l_eff > 0.001) {
            Indent_Scope in;
            if (b.level < 1) {
                Print_Result_Heading(b, false, true);
                OLI_Printf(b.file, " (Schraubengruppe)\n");
                in.Add(b.file);
                OLI_Printf(b.file, "%sF╬\\t,fc,Rd╬r = %.2lf kN,  ▓l╬\\eff╬r = %.1lf mm\n"_cp,
                           OLI_Line_Prefix, g.F * 0.001, g.l_eff);
            } else {
                in.Add(b.file);
                OLI_Printf(b.file, "%seffektive Länge:  ▓l╬\\eff╬r = %.1lf mm,  %d Reihen\n"_cp,
                           OLI_Line_Prefix, g.l_eff, n_b);
            }
        }
        if (!automatic) b.status = Component_Verdict(g.F, b.file);
        ++g.end;
    }
    if (!automatic) return true;

    if (r->group_evaluation == 0) {
        r->governing_rows = governing_rows;
        r->F_governing = governing_F;
        r->l_eff_governing = governing_l;
        if (b.file) {
            if (b.level >= 2) OLI_Add_Space_Before(0.3);
            Print_Result_Heading(b, false, governing_l > 0.001);
            OLI_Printf(b.file, "%s", " (maßgebende Schraubengruppe)\n"_cp);
            Indent_Scope in;
            in.Add(b.file);
            OLI_Printf(b.file, "%sF╬\\t,fc,Rd╬r = %.1lf kN"_cp, OLI_Line_Prefix,
                       governing_F * 0.001);
            if (governing_l > 0.001) OLI_Printf(b.file, ",  ▓l╬\\eff╬r = %.1lf mm"_cp, governing_l);
            OLI_Printf(b.file, ",  %d Reihen\n", governing_rows);
        }
        // A good verdict leaves the status untouched here; only a bad one changes it.
        if (Component_Verdict(governing_F, b.file) != kComponent_Computed)
            b.status = kComponent_Failed;
        return true;
    }
    // When groups are evaluated one by one there is no governing group, so the values left by the
    // last attempt are removed.
    r->governing_rows = 0;
    r->F_governing = r->l_eff_governing = 0.0;
    if (b.file) {
        bool length = false;
        for (int k = 0; k < kGk04_Max_Rows; ++k) length = length || r->group_l_eff[k] > 0.001;
        if (b.level >= 2) OLI_Add_Space_Before(0.3);
        Print_Result_Heading(b, true, length);
        OLI_Printf(b.file, " (je Schraubengruppe):\n");
        Indent_Scope in;
        in.Add(b.file);
        for (int k = 0; k < kGk04_Max_Rows; ++k) {
            // Closed attempts leave their slot without a force; such slots are passed over in the
            // list.
            if (r->group_F[k] < 0.001 || r->group_first[k] < 0) continue;
            OLI_Printf(b.file, "%sF╬\\ep,Rd,%d-%d╬r = %.2lf kN"_cp, OLI_Line_Prefix,
                       r->group_first[k] + 1, r->group_last[k] + 1, r->group_F[k] * 0.001);
            if (r->group_l_eff[k] > 0.001)
                OLI_Printf(b.file, ",  ▓l╬\\eff╬r = %.1lf mm"_cp, r->group_l_eff[k]);
            if (b.level >= 1)
                OLI_Printf(b.file, ",  %d Reihen", r->group_last[k] - r->group_first[k] + 1);
            OLI_Printf(b.file, "\n");
        }
    }
    return true;
}

Component_Status Bolted_Flange(Gk04_Record* r, FILE* file, int level) {
    // The zeroed struct matters: outside check mode the weld throats are not assigned and rely on
    // it.
    Bolted b{};
    b.r = r;
    b.file = file;
    b.level = level;
    Set_Up(b);
    if (file && level >= 1) {
        OLI_Printf(file, "%s╬HÄquivalenter T-Stummelflansch (jede einzelne Schraubenreihe):\n"_cp,
                   OLI_Line_Prefix);
        OLI_Printf(file, "%s╬Shier: Anzahl Schraubenreihen n╬\\b╬r╬S = 1\n"_cp, OLI_Line_Prefix);
    }
    int first = -1;
    for (int i = 0; i < b.n_eff; ++i) {
        if (r->row_bolts[i] <= 0) continue;
        // A row_selector of 0 or more restricts the computation to that row; a negative one admits
        // the rows that have bolts.
        if (r->row_selector >= 0 && r->row_selector != i) continue;
        if (first < 0) first = i;
        if (!Single_Row(b, i)) return b.status;
    }

    // Row summary and the smallest row resistance.
    const int from = first < 0 ? b.n_eff : first;
    if (file) {
        bool length = false;
        for (int i = from; i < b.n_eff; ++i) length = length || r->l_eff[i] > 0.001;
        Print_Result_Heading(b, true, length);
        OLI_Printf(file, " (je Schraubenreihe)\n");
        Indent_Scope in;
        in.Add(file);
        for (int i = from; i < b.n_eff; ++i) {
            OLI_Printf(file, "%sF╬\\t,fc,Rd,%d╬r = %.2lf kN"_cp, OLI_Line_Prefix, i + 1,
                       r->F_t_fc_Rd[i] * 0.001);
            if (r->l_eff[i] > 0.001)
                OLI_Printf(file, ",  l╬\\eff,%d╬r = %.1lf mm"_cp, i + 1, r->l_eff[i]);
            OLI_Printf(file, "\n");
        }
    }
    double F_min = 0.0;
    for (int i = from; i < b.n_eff; ++i)
        if (i == from || r->F_t_fc_Rd[i] < F_min) F_min = r->F_t_fc_Rd[i];
    b.status = Component_Verdict(F_min, file);

    // Groups come after the single rows because they may reduce the row resistances. The list
    // above therefore shows the rows alone, the one further down the values that include the
    // groups.
    if (!Groups(b)) return b.status;

    for (int i = 0; i < b.n; ++i)
        if (r->l_eff_min[i] > 1e9) r->l_eff_min[i] = 0.0;
    if (r->auto_groups && r->group_evaluation == 1 && r->group_rows > 1 && b.groups_allowed &&
        file) {
        if (level >= 1) {
            OLI_Add_Space_Before(0.3);
            OLI_Printf(file, "%s╬H"_cp, OLI_Line_Prefix);
        } else {
            OLI_Printf(file, "%s", OLI_Line_Prefix);
        }
        OLI_Printf(file, "%s",
                   "Tragfähigkeiten eines Stützenflanschs mit Biegung (einschl. "
                   "Schraubengruppen, je Schraubenreihe):\n"_cp);
        Indent_Scope in;
        in.Add(file);
        OLI_Printf(file, "%s", OLI_Line_Prefix);
        for (int i = 0; i < b.n_eff; ++i) {
            if (i > 0) {
                OLI_Printf(file, ",  ");
                // Breaks the line before the sixth value (i = 5) and then after every four, so the
                // first line holds five values.
                if (i % 4 == 1 && i > 1) OLI_Printf(file, "\n%s", OLI_Line_Prefix);
            }
            OLI_Printf(file, "F╬\\fc,Rd,%d╬r = %.2lf kN"_cp, i + 1, r->F_t_fc_Rd[i] * 0.001);
        }
        OLI_Printf(file, "\n");
    }
    return b.status;
}

}  // namespace

// Lowers the rows from the last one upwards until their sum equals the group's resistance.
// Example: rows of 200, 150 and 100 with a group of 320 have an excess of 130; the last row drops
// to 0, the middle one to 120 and the first keeps 200. If the sum does not exceed the group,
// nothing changes.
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

Component_Status Gk04_Compute(Gk04_Record* r, FILE* file, int level) {
    if (!r) return kComponent_Failed;
    // Clearing comes before the choice of path, so a computation that fails early does not leave
    // results of an earlier run in the record.
    Gk04_Clear_Results(r);
    if (!r->bolted) return Welded(r, file, level);
    return Bolted_Flange(r, file, level);
}
