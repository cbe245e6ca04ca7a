// Basic component 4, the column flange in bending: the welded beam flange
// (EN 1993-1-8 6.2.6.4.3), every bolt row as an equivalent T-stub
// (6.2.6.4, 6.2.4) and the groups of bolt rows.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "checks/bolted_check_rule.h"
#include "components/basic/gk04_column_flange_bending.h"
#include "components/component_memo.h"
#include "components/component_shared.h"
#include "components/tstub/tstub.h"
#include "components/tstub/tstub_groups.h"
#include "parts/weld_seam.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"

namespace {

// Applied to the mean weld length in Welded_Flange_Weld_Check, where the force crosses the axis of
// a pair of fillets: 2 fillets times 1/sqrt 2 each gives sqrt 2, which is how the printed formula
// writes it.
constexpr double kSqrt2 = 1.4142135623730951;
// Turns a throat a into 0.8 of the weld's leg, the leg being a sqrt 2. A throat of 5 mm gives
// 1.1314 x 5 = 5.66 mm.
constexpr double kWeld_Toe_Factor = 1.1313708498984762;  // 0.8 sqrt 2
// Start value for the smallest effective length of each row, so that the first std::min in
// Single_Row takes the computed length. Rows that are not computed keep it until Bolted_Flange
// passes the array to Clear_Undefined_Leff.
constexpr double kUnset_Length = 1e10;

const char* const kStiffen = "Der Anschluss ist auszusteifen (Stegsteifen)";

// ---- Welded beam flange ------------------------------------------------------

// The welds of the beam flange against the flange's yield force
// F_Ed = b_p t_p f_yp / gamma_M0: their utilisation into r->U_weld.
void Welded_Flange_Weld_Check(Gk04_Record* r, FILE* file, int level) {
    const char* x = Times_Sign;
    FILE* out = level >= 1 ? file : nullptr;
    const bool detailed = file && level >= 2;
    const Plate& bf = r->beam_flange;
    const double t_p = bf.t, b_p = bf.b, f_yp = bf.material.f_y;
    // Lengths are in mm and strengths in N/mm², so forces are in N here and in the record; the
    // factor 0.001 in the prints turns them into kN. Example: 280 x 13 x 235 / 1.0 = 855400 N,
    // printed as 855.40 kN.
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
    // Outer fillet over b_p, inner fillets over b_p - t_wb - 2 s_b
    // together, of a channel b_p - t_wb - s_b (EN 1993-1-8 4.5.1(1),
    // 4.5.3); sqrt2 f_1w a per pair of fillets loaded across their
    // axis, hence the mean length of the two.
    const bool web = r->t_wb > 0.001;
    // A channel has its web at one edge of the flange and so loses one root radius from the inner
    // side, other sections lose one on each side of the web.
    const double roots = r->channel ? 1.0 : 2.0;
    // The lower bound of 0 keeps a narrow flange with large roots from shortening the outer weld
    // through a negative inner length. Without a web (t_wb up to 0.001) both sides count with b_p.
    const double b_in = web ? std::max(b_p - r->t_wb - roots * r->s_b, 0.0) : b_p;
    // Example: b_p = 280, t_wb = 8, s_b = 24 and no channel give b_in = 280 - 8 - 48 = 224 mm and
    // l_w = (280 + 224) / 2 = 252 mm.
    const double l_w = 0.5 * (b_p + b_in);
    const double F_w = kSqrt2 * f_1w * r->a * l_w;
    double U = F_w > 0.001 ? F_Ed / F_w : -1.0;
    // An excess below 0.1 % counts as met: 1.0004 becomes exactly 1.0. This has to come before the
    // print and the store, so that the listing, the choice of output below and r->U_weld agree.
    if (U > 1.0 && U < 1.001) U = 1.0;
    if (out) {
        OLI_Printf(out, "%sTragfähigkeit der Schweißnähte:  F╬\\Rd╬r"_cp, OLI_Line_Prefix);
        OLI_Printf(out, " = 2╬/1/2%sf╬\\1w,d╬r%sa%sl╬\\eff╬r"_cp, x, x, x);
        OLI_Printf(out, " = %.2lf kN", F_w * 0.001);
        if (detailed && web) {
            OLI_Printf(out, ",  l╬\\eff╬r = (b╬\\p╬r + (b╬\\p╬r - t╬\\wb╬r - "_cp);
            if (r->channel)
                OLI_Printf(out, "s");
            else
                OLI_Printf(out, "2%ss", x);
            OLI_Printf(out, ")) / 2 = %.1lf mm,  s = %.1lf mm,  a = %.1lf mm", l_w, r->s_b, r->a);
        } else if (detailed)
            OLI_Printf(out, ",  l╬\\eff╬r = b╬\\p╬r = %.1lf mm,  a = %.1lf mm"_cp, b_p, r->a);
        OLI_Printf(out, "\n");
    }
    // The resistance of the flange stays computed when the weld cannot
    // develop the flange's yield force: the check is not met, its U
    // goes to the joint's verdict.
    if (FILE* check = U > 1.0 ? file : out) {
        // At level 0 out is null, so a check that is met stays silent there, while one that is not
        // met goes to file at every level.
        OLI_Printf(check, "%sNachweis: ", OLI_Line_Prefix);
        OLI_Printf(check, "%s", "F╬\\Ed╬r/F╬\\Rd╬r"_cp);
        OLI_Printf(check, " = %.3lf  %s  1  %s\n", U, Relation_Sign_Le(U, 1.0),
                   U <= 1.0 ? Markup_Ok() : Markup_Not_Ok());
    }
    r->U_weld = U > 0.0 ? U : 0.0;
}

// Takes the effective width from web, root and flange thickness, caps it at the beam flange's
// width and then tests it against the least width for which the method holds. The weld check and
// the resistance follow only after that test, so a failed joint returns without writing U_weld or
// F_t_fc_Rd_welded.
Component_Status Welded(Gk04_Record* r, FILE* file, int level) {
    const char* x = Times_Sign;
    FILE* out = level >= 1 ? file : nullptr;
    const bool detailed = file && level >= 2;
    const Plate& bf = r->beam_flange;
    const Plate& cf = r->column_flange;
    const double t_p = bf.t, b_p = bf.b, f_yp = bf.material.f_y, f_up = bf.material.f_u;
    const double t_f = cf.t, f_yf = cf.material.f_y;

    // k compares the yield force per width of the column flange with that of the beam flange.
    // Equal steel with t_f = 12 and t_p = 15 gives 0.8; t_f = 18 and t_p = 13 gives 1.38, which is
    // cut to 1.0. The uncut value is kept for the print.
    const double k_raw = (t_f / t_p) * (f_yf / f_yp);
    const double k = std::min(k_raw, 1.0);
    // Example: t_wc = 10, s_c = 24, k = 1 and t_f = 18 give 10 + 48 + 126 = 184 mm.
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
    // The beam flange cannot carry more than its own width. The cap precedes the test below, so
    // that test and the resistance use the same width.
    if (b_eff > b_p) {
        b_eff = b_p;
        if (out) {
            Indent_Scope in;
            in.Add(out);
            OLI_Printf(out, "%sb╬\\eff╬r > b╬\\p╬r  ê  b╬\\eff╬r = b╬\\p╬r = %.1lf mm\n"_cp,
                       OLI_Line_Prefix, b_eff);
        }
    }
    // Example: 235 / 360 x 280 = 182.8 mm. A width of 184 mm passes, while a column flange of 17
    // mm instead of 18 gives 177 mm and needs stiffeners. A width capped at b_p passes as long as
    // f_yp is not above f_up.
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

    // Both factors are divisors in the weld check, and a throat of 0.1 mm or less counts as no
    // weld given. The check is then left out and the flange's resistance is still computed.
    if (r->a > 0.1 && r->gamma_M0 > 0.1 && r->gamma_M2 > 0.1)
        Welded_Flange_Weld_Check(r, file, level);
    // Reached for example with b_p = 0: width and limit are then both 0, so the test above does
    // not stop it. The exit keeps a zero resistance from being stored as a result.
    if (b_eff <= 0.001) {
        Print_Error_Line(file, kStiffen);
        return kComponent_Failed;
    }
    r->b_eff_b_fc = b_eff;
    // Continuing the example: 235 x 13 x 184 / 1.0 = 562120 N, that is 562.1 kN.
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
    // Working values of one bolted computation, filled by Set_Up and then passed by reference
    // through the rows and groups. The record is the caller's and receives the results directly.
    Gk04_Record* r;
    FILE* file;
    int level;
    int n;      // rows of the record
    int n_eff;  // rows above the last stiffener's edge
    // 0 without stiffeners; Set_Up makes it at least 2 when the record asks for them.
    int n_st;
    // Row positions y and stiffener positions s run along the same axis, starting from e_1s, so
    // they can be compared directly.
    double y[kGk04_Max_Rows];
    double s[kGk04_Max_Rows + 1];
    double t[kGk04_Max_Rows + 1];
    double a[kGk04_Max_Rows + 1];
    // Half the thickness of a stiffener plus the reach of its weld, the part to be taken off the
    // distance from a stiffener's axis to a bolt row.
    double c[kGk04_Max_Rows + 1];
    double w_s;
    double d_p;
    // The template tstub points to this member. A copy of the struct would still point into the
    // first one, so the struct is passed by reference and has to outlive each use of the template.
    Safety_Factors sf;
    TStub tstub;  // the template of every row and group
    bool groups_allowed;
    // Bolted_Flange returns this value, also when Single_Row or Groups reports false. The verdict
    // on the single rows is set first; the groups may replace it.
    Component_Status status;
};

// Gives null below the wanted level, so the same call serves as the condition for a print and as
// the file argument of a silent call.
FILE* At_Level(const Bolted& b, int level) {
    return b.level >= level ? b.file : nullptr;
}

// Bolts of row i, its bolt-axis distance w and edge distance e; false for a
// row with neither 2 nor 4 bolts (reported).
bool Row_Bolts(Bolted& b, TStub& t, int i, int bolts, double* w, double* e) {
    const Gk04_Record* r = b.r;
    *w = 0.0;
    *e = r->e_2s;
    // In a connection with four bolts per row, w is the distance from the outer to the inner bolt.
    // A row with two bolts has w = 0, and a nonzero row_choice means the inner pair: e_2s = 50 and
    // w_2 = 60 give e = 110 mm, the outer pair keeps e = 50.
    if (r->n_sr == 4) {
        // Stored before it is examined: a count such as 0 or 3 matches neither branch, stays in
        // t.n_sr and makes the test at the end return false.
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
    // With last_row_free the last effective row gets no stiffener, whatever positions are given.
    // The function then leaves the T-stub and m_2[i] as they are.
    if (!r->stiffeners || (i == b.n_eff - 1 && r->last_row_free)) return;
    const double b_fc = r->column_flange.b;
    // Needed as input for the stiffener rule and therefore computed without a print. The callers
    // pass e + w, the distance of the innermost bolt from the edge, because that bolt is the
    // nearest to the web.
    const double m_raw =
        TStub_Distance_M(kTStub_Column_Flange, b_fc, r->t_wc, b.w_s, e_w, 0.0, 0.0, nullptr, 0);
    const double m_2 = Bolt_Row_Stiffener_Distance(i, b.n_eff, b.y, b.c, b.n_st, b.s);
    r->m_2[i] = TStub_Row_Stiffener(t, m_2, m_raw, At_Level(b, 2));
}

// Fills the working values in a fixed order: positions, thicknesses and welds of the stiffeners,
// then the effective rows, which depend on them, then the T-stub template. The rows and groups
// read the result, so this runs before either.
void Set_Up(Bolted& b) {
    Gk04_Record* r = b.r;
    // The arrays have kGk04_Max_Rows slots. The count is limited here because the loops below
    // index with it.
    b.n = std::clamp(r->n, 0, kGk04_Max_Rows);
    for (int i = 0; i < b.n; ++i) r->l_eff_min[i] = kUnset_Length;
    const bool schmidt = r->four_bolt_method == 1;
    // -1 stands for each method other than 1. With method 1 the value says whether the top
    // stiffener lies before the first row (e_st negative, 1) or not (0).
    const int ih2 = schmidt ? (r->e_st < -0.001 ? 1 : 0) : -1;
    if (r->n_sr == 4) {
        TStub_Print_Four_Bolt_Note(r->four_bolt_method, ih2, b.file, b.level);
        b.groups_allowed = r->four_bolt_method == 2;
    } else {
        b.groups_allowed = true;
    }

    Row_Positions_From_Pitches(b.n, b.y, r->e_1s, r->p);
    bool two = false;
    // Asking for stiffeners with a count of 0 or 1 yields a pair. Both plates of such a pair take
    // thickness stiffener.t and weld a_st; a pair given as two by the record has its own weld
    // a_st_1 at the first plate.
    if (r->stiffeners && r->n_st <= 1) {
        r->n_st = 2;
        two = true;
    }
    b.n_st = r->stiffeners ? std::clamp(r->n_st, 0, kGk04_Max_Rows) : 0;
    if (b.n_st > 0) {
        // e_st counts from the first row, negative towards the edge. Example: e_1s = 50, e_st = 45
        // and p_st[0] = 180 give stiffeners at 95 and 275 mm.
        b.s[0] = r->e_1s + r->e_st;
        for (int j = 0; j + 1 < b.n_st; ++j) b.s[j + 1] = b.s[j] + r->p_st[j];
    }
    for (int j = 0; j < b.n_st; ++j) {
        const bool between = j > 0 && j < b.n_st - 1;
        // The separate thickness t_st_z belongs to plates between the first and the last one.
        // Below 0.1 mm it counts as not given and the common thickness applies.
        b.t[j] = between && r->t_st_z >= 0.1 && !two ? r->t_st_z : r->stiffener.t;
        // Outside check mode the throats stay at the 0 from the initialisation of the struct, so c
        // below holds no share of a weld.
        if (r->check_mode) b.a[j] = j == 0 && !two ? r->a_st_1 : r->a_st;
    }
    b.d_p = r->bolt.d_p;
    b.n_eff = b.n;
    if (r->stiffeners) {
        // The helper takes the count by address, so it gets a copy and the record's n stays as
        // entered.
        int count = b.n;
        b.n_eff = Bolt_Rows_Above_Stiffener(&count, r->p, r->e_1s, b.n_st, r->p_st, r->e_st, b.t,
                                            b.a, b.d_p);
        b.n_eff = std::clamp(b.n_eff, 0, b.n);
        if (b.n_eff < b.n && b.file && b.level >= 1) {
            OLI_Printf(b.file, "%swirksame Anzahl Schraubenreihen n = %d\n", OLI_Line_Prefix,
                       b.n_eff);
            OLI_Add_Space_Before(0.3);
        }
    }
    // Example: t = 10 and a = 5 give c = 5 + 5.66 = 10.66 mm.
    for (int j = 0; j < b.n_st; ++j)
        b.c[j] = Value_In_Range_0_To_2_5(b.t[j]) ? 0.0 : b.t[j] / 2.0 + kWeld_Toe_Factor * b.a[j];
    b.w_s = 0.8 * r->s_c;

    b.sf = Safety_Factors{};
    b.sf.gamma_M0 = r->gamma_M0;
    b.sf.gamma_M2 = r->gamma_M2;
    b.sf.gamma_M7 = r->gamma_M7;
    TStub& t = b.tstub;
    // The initialisation comes first, as the copies and assignments below have to stay in place.
    // Single_Row later resets the geometry alone and relies on material, bolt and factors set
    // here.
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
        // One template serves every row, so the thinner of the two thicknesses is used: 10 and 8
        // mm give 8. Plates between others exist from three stiffeners on, hence the test of n_st.
        if (r->n_st > 2 && r->t_st_z > 0.001) t_st = std::min(t_st, r->t_st_z);
        t.stiffener_plate.t = t_st;
        t.stiffener_plate.l = r->column_flange.b;
    }
    t.kind = kTStub_Column_Flange;
    // Four bolts per row fix the method at 1; the record's choice applies to rows of two.
    t.method = r->n_sr == 4 ? 1 : r->tstub_method;
    t.safety_factors = &b.sf;
    t.ultimate = r->ultimate;
}

// ---- Single rows ---------------------------------------------------------------

// Computes row i alone; false on a failure that ends the computation.
bool Single_Row(Bolted& b, int i) {
    // The steps build on each other: bolts and edge distance, stiffener, position in the row
    // pattern, m, effective lengths, resistance. The results are stored at the end, so a row that
    // fails leaves F_t_fc_Rd, l_eff and eta_F untouched.
    Gk04_Record* r = b.r;
    const double b_fc = r->column_flange.b;
    Indent_Scope in;
    if (b.file && b.level >= 1 && b.n_eff != 1) {
        OLI_Printf(b.file, "%s%sReihe %d\n", OLI_Line_Prefix, b.level >= 2 ? "╬H"_cp : "", i + 1);
        in.Add(b.file);
    }
    TStub& t = b.tstub;
    // The template still holds the geometry of the row before, such as its stiffener, which must
    // not carry over.
    TStub_Reset_Geometry(&t);
    t.n_b = 1;
    t.single = 1;
    double w = 0.0, e = 0.0;
    // A row with an unusable bolt count is passed over; true lets the loop go on with the next
    // one.
    if (!Row_Bolts(b, t, i, r->row_bolts[i], &w, &e)) return true;
    Stiffener_Next_To_Row(b, t, i, e + w);
    // Without a stiffener, methods other than 2 count one pair of the four bolts. Distance e is
    // rebuilt for the chosen pair and w set to 0, so that e + w below still gives the bolt axis in
    // use. The reduced count goes into the record as well.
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
    // An end row beside a stiffener is treated as an inner one if it has no edge distance or the
    // stiffener does not lie beyond the first row. The last row has e_1 = 0, so for it a stiffener
    // is enough.
    if (!t.inner && t.stiffener && (e_1 < 0.001 || r->e_st < 0.001)) t.inner = 1;
    if (FILE* out = At_Level(b, 2))
        OLI_Printf(out, "%sAbstand der Schraubenachse vom Flanschrand e = %.1lf mm\n",
                   OLI_Line_Prefix, e);
    t.e = e;
    t.e_1 = e_1;
    t.b_p = b_fc;
    const double m = TStub_Distance_M(kTStub_Column_Flange, b_fc, r->t_wc, b.w_s, e + w, 0.0, 0.0,
                                      b.file, b.level >= 2 ? 1 : 0);
    // The comma form runs the failure handler first and then returns false, which ends the whole
    // computation.
    if (m < 0.001) return TStub_Leff_Failure(b), false;
    r->m[i] = m;
    t.m = m;
    t.w = w;
    if (t.stiffener) t.b_st = b_fc;
    t.check_mode = r->check_mode;
    if (TStub_Check_Leff(&t, kTStub_Column_Flange, b.d_p, b.file, 0))
        return TStub_Leff_Failure(b), false;
    TStub_Effective_Lengths(&t, kTStub_Column_Flange, b.d_p, b.file, b.level, 0);
    if (t.sum_l_eff_1 < 0.001 || t.sum_l_eff_2 < 0.001) return TStub_Leff_Failure(b), false;
    // Keeps the smaller of the lengths for modes 1 and 2, whichever of them governs the resistance
    // later.
    r->l_eff_min[i] = std::min({r->l_eff_min[i], t.sum_l_eff_1, t.sum_l_eff_2});
    t.e_min = TStub_Distance_Emin(kTStub_Column_Flange, b_fc, r->b_ep, e, e_1, b.file, 0);
    if (t.e_min < 0.001) return TStub_Leff_Failure(b), false;
    t.m_R = m;
    if (TStub_Resistance(&t, b.file, b.level, 1)) return TStub_Resistance_Failure(b), false;
    r->F_t_fc_Rd[i] = t.F_T_Rd;
    r->l_eff[i] = t.l_eff_R;
    r->eta_F[i] = t.eta_F;
    return true;
}

// ---- Groups --------------------------------------------------------------------

constexpr Group_Texts kGroup_Texts = {
    " eines Stützenflanschs mit Biegung"_cp,
    "%sF╬\\t,fc,Rd╬r = %.2lf kN,  ▓l╬\\eff╬r = %.1lf mm\n"_cp,
    "%sF╬\\t,fc,Rd╬r = %.1lf kN"_cp,
    1,
    1,
    1,
    0,
};

// The rows of a group on the column flange.
class Flange_Group_Rows : public Group_Rows {
  public:
    Flange_Group_Rows(Bolted& b, const char* where) : b_(b), where_(where) {}

    void Count_Line(const Row_Group& g) override {
        OLI_Printf(b_.file, "%s╬Shier: Anzahl Schraubenreihen n╬\\b╬r╬S = %d%s\n"_cp,
                   OLI_Line_Prefix, g.end - g.first, where_);
    }

    // Sets up one row of a group and keeps e, e_1, m and w in members. Complete and
    // Resistance_Input read them, so they refer to the row prepared last.
    Group_Row Prepare(TStub& t, const Row_Group& g, int i, double) override {
        Gk04_Record* r = b_.r;
        // In a connection with two bolts per row a 0 counts as 2 here, so that such a row can take
        // part in a group although the loop over single rows passes it over.
        const int bolts = r->n_sr == 2 && r->row_bolts[i] == 0 ? 2 : r->row_bolts[i];
        double w = 0.0;
        if (!Row_Bolts(b_, t, i, bolts, &w, &e_)) return Group_Row::Skip;
        const bool first = i == g.first, last = i == g.end - 1;
        // The edge matters for a group only if it starts with the very first row; a group below a
        // stiffener gets 0.
        e_1_ = first && i == 0 && r->e_1s > 0.1 ? r->e_1s : 0.0;
        t.inner = first || last ? 0 : 1;
        t.e = e_;
        t.e_1 = e_1_;
        if (FILE* out = At_Level(b_, 2))
            OLI_Printf(out, "%sAbstand der Schraubenachse vom Flanschrand e = %.1lf mm\n",
                       OLI_Line_Prefix, e_);
        const double b_fc = r->column_flange.b;
        m_ = TStub_Distance_M(kTStub_Column_Flange, b_fc, r->t_wc, b_.w_s + w, e_, 0.0, 0.0,
                              b_.file, b_.level >= 2 ? 1 : 0);
        t.m = m_;
        t.w = w;
        t.b_p = b_fc;
        w_ = w;
        return Group_Row::Ok;
    }

    // Runs after Prepare, as it needs e and w for the stiffener and e_1 for the same rule on end
    // rows that Single_Row applies.
    void Complete(TStub& t, int i) override {
        Gk04_Record* r = b_.r;
        Stiffener_Next_To_Row(b_, t, i, e_ + w_);
        if (!t.inner && t.stiffener && (e_1_ < 0.001 || r->e_st < 0.001)) t.inner = 1;
        if (t.stiffener) t.b_st = r->column_flange.b;
        t.check_mode = r->check_mode;
    }

    void Resistance_Input(TStub& t) override {
        t.e_min = TStub_Distance_Emin(kTStub_Column_Flange, b_.r->column_flange.b, b_.r->b_ep, e_,
                                      e_1_, b_.file, 0);
        t.m_R = m_;
    }

    void Leff_Failure() override { TStub_Leff_Failure(b_); }
    void Resistance_Failure() override { TStub_Resistance_Failure(b_); }

  private:
    Bolted& b_;
    const char* where_;
    double e_ = 0.0, e_1_ = 0.0, m_ = 0.0, w_ = 0.0;
};

// Holds the address of the template and the pitches of the record, so it must not outlive b.
Group_Frame Frame(Bolted& b) {
    return Group_Frame{b.file,
                       b.level,
                       &b.tstub,
                       kTStub_Column_Flange,
                       b.d_p,
                       b.r->p,
                       "(Stützenflansch)"_cp,
                       b.r->l_eff_in_group};
}

// Rows 0 .. k-1 above the top stiffener; false when the computation ends.
bool Group_Above_Stiffener(Bolted& b, int g_rows) {
    Gk04_Record* r = b.r;
    // There is something to do only if the top stiffener lies more than 0.001 mm beyond the first
    // row. Returning true means that the computation goes on.
    if (!r->stiffeners || b.n_st < 1 || !(b.s[0] - 0.001 > b.y[0])) return true;
    int k = 0;
    while (k < g_rows && b.y[k] <= b.s[0]) ++k;
    // Example: rows at 50, 130 and 210 mm with the stiffener at 150 give k = 2. The count is
    // recorded even if it is below 2 and forms no group.
    r->rows_above_stiffener = k;
    if (k < 2) return true;
    if (b.file && b.level >= 1) OLI_Add_Space_Before(0.3);
    Row_Group g{0, k, 0.0, 0.0};
    Group_Frame f = Frame(b);
    Flange_Group_Rows rows(b, " (oberhalb einer Steife)");
    if (Group_Attempt_Compute(f, rows, g, 0) == Group_Attempt::Failed) return false;
    r->F_above = g.F;
    r->l_eff_above = g.l_eff;
    if (b.file) {
        Print_Group_Result_Heading(b.file, b.level >= 1, kGroup_Texts.part, false, g.l_eff > 0.001);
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

// The ranges of rows that form groups: all of the first g rows without
// stiffeners, else the rows between each pair of stiffeners that holds two
// or more of them (a stiffener separates the groups, EN 1993-1-8 6.2.6.4).
// Returns their number.
int Group_Ranges(const Bolted& b, int g_rows, Row_Range* ranges) {
    if (!b.r->stiffeners) {
        ranges[0] = {0, g_rows};
        return 1;
    }
    // taken is the last row already in a group. The search starts behind it, so a row lying
    // exactly on a stiffener's axis cannot join the groups on both sides.
    int count = 0, taken = -1;
    for (int j = 0; j + 1 < b.n_st; ++j) {
        int lo = -1, hi = -1;
        for (int i = taken + 1; i < g_rows; ++i)
            if (b.y[i] >= b.s[j] && b.y[i] <= b.s[j + 1]) {
                if (lo < 0) lo = i;
                hi = i;
            }
        // Example: stiffeners at 95, 275 and 455 mm, rows at 50, 130, 210 and 290. The first field
        // holds rows 1 and 2 (counted from 0) and gives {1, 3}, the end being exclusive; the
        // second holds row 3 alone and gives none.
        if (lo >= 0 && hi - lo >= 1) {
            ranges[count++] = {lo, hi + 1};
            taken = hi;
        }
    }
    return count;
}

// Groups of bolt rows (EN 1993-1-8 6.2.6.4, Table 6.4); false when the
// computation ends with a failure.
bool Groups(Bolted& b) {
    Gk04_Record* r = b.r;
    // Groups between stiffeners use the effective rows, the group above the top stiffener is
    // limited by all n rows.
    const int g_rows = std::min(r->group_rows, b.n_eff);
    if (!(r->group_rows > 1 && b.groups_allowed)) return true;
    if (!Group_Above_Stiffener(b, std::min(r->group_rows, b.n))) return false;
    Row_Range ranges[kGk04_Max_Rows];  // one per pair of the n_st stiffeners at most
    const int count = Group_Ranges(b, g_rows, ranges);
    if (count < 1) return true;
    Group_Frame f = Frame(b);
    Flange_Group_Rows rows(b, r->stiffeners ? " (zwischen den Steifen)" : "");
    // These are pointers into the record, so the series writes its groups and the governing values
    // straight into the results.
    const Group_Results out = {r->F_t_fc_Rd,    r->group_l_eff,      r->group_F,
                               r->group_first,  r->group_last,       &r->governing_rows,
                               &r->F_governing, &r->l_eff_governing, kTStub_Max_Groups};
    return Group_Series(f, rows, ranges, count, r->auto_groups != 0, r->group_evaluation,
                        kGroup_Texts, out, &b.status);
}

// Computes each row alone, sets the verdict from the smallest resistance and then looks at the
// groups, which start from the row results. A failure in a row returns before the summary is
// printed.
Component_Status Bolted_Flange(Gk04_Record* r, FILE* file, int level) {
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
        // A negative selector takes every row, otherwise the one with that index.
        if (r->row_selector >= 0 && r->row_selector != i) continue;
        if (first < 0) first = i;
        if (!Single_Row(b, i)) return b.status;
    }

    // Row summary and the smallest row resistance.
    const int from = first < 0 ? b.n_eff : first;
    if (file) {
        bool length = false;
        for (int i = from; i < b.n_eff; ++i) length = length || r->l_eff[i] > 0.001;
        Print_Group_Result_Heading(file, level >= 1, kGroup_Texts.part, true, length);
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
    // Stays 0 if no row was taken, since from then equals n_eff and neither loop runs.
    double F_min = 0.0;
    for (int i = from; i < b.n_eff; ++i)
        if (i == from || r->F_t_fc_Rd[i] < F_min) F_min = r->F_t_fc_Rd[i];
    b.status = Component_Verdict(F_min, file);

    if (!Groups(b)) return b.status;

    Clear_Undefined_Leff(r->l_eff_min, b.n);
    if (r->auto_groups && r->group_evaluation == 1 && r->group_rows > 1 && b.groups_allowed)
        Print_Rows_With_Groups(file, level, kGroup_Texts, "fc", r->F_t_fc_Rd, b.n_eff, 5);
    return b.status;
}

// The computation itself, on a record with its results cleared.
Component_Status Compute_Cleared(Gk04_Record* r, FILE* file, int level) {
    if (!r->bolted) return Welded(r, file, level);
    return Bolted_Flange(r, file, level);
}

// The results, those the clearing sets but m, which the computation writes
// for its rows and never reads (the joint's records give it cleared): every
// byte before them and from ultimate on is an input.
struct Results_Range {
    // The results must lie together between these two fields. A new input placed between them
    // would not be part of the key, and two different records would count as the same.
    static constexpr std::size_t kResults_From = offsetof(Gk04_Record, rows_above_stiffener);
    static constexpr std::size_t kResults_To = offsetof(Gk04_Record, ultimate);
};

}  // namespace

// The record holds geometry and material alone, no design force: a silent
// computation of a record seen before takes the result kept from then
// (components/component_memo.h).
Component_Status Gk04_Compute(Gk04_Record* r, FILE* file, int level) {
    if (!r) return kComponent_Failed;
    static Packed_Component_Memo<Gk04_Record, 4, Results_Range> memo;
    // The key is the inputs alone: a silent computation finds a kept record
    // before its results are cleared (the kept record gives every byte).
    Component_Status status = kComponent_Computed;
    // A call with a file goes on to the computation, because a kept result has no listing to
    // print.
    if (!file && memo.Find(r, level, &status)) return status;
    Gk04_Clear_Results(r);
    return Component_Memo_Compute(memo, r, file, level, Compute_Cleared);
}
