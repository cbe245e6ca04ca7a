/*
 * Combines the component resistances in a side's result record into its bending, tension and
 * compression resistances and prints the derivation. One Assembly, filled by
 * Joint_Resistance_Assembly, carries the joint, the result side and the print options through all
 * steps. With a successful M-N-V interaction the distributed forces are only printed; otherwise
 * the tension step of the connection type runs, then Flange_Compression, and Joint_Resistances
 * evaluates what both have stored. The shear step comes last in either case. Values are computed
 * with or without a list file, with forces divided by 1000 for kN and moments by 1e6 for kNm.
 */
#include "method/joint_resistance.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "components/joint_model/lever_arm.h"
#include "method/joint_resistance_internal.h"
#include "method/mnv_interaction.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_headings.h"

namespace joint_resistance {

// At most four stops are passed on; further positions are ignored.
void Set_Stops(std::initializer_list<double> positions) {
    double stops[4] = {};
    int n = 0;
    for (double p : positions)
        if (n < 4) stops[n++] = p;
    OLI_Set_Tabs(2, nullptr, stops, n);
}

// Does nothing without a list file. The text is formatted into a local buffer first and is cut off
// at OLI_Text_Max characters.
void Governing_Line_V(const Assembly& a, const char* format, std::va_list args) {
    if (!a.f) return;
    char text[OLI_Text_Max + 1];
    std::vsnprintf(text, sizeof text, format, args);
    // The previous style is restored after the line, so the caller's text goes on unchanged.
    const int style = OLI_Get_Text_Style();
    OLI_Set_Text_Style(3);
    // Printed through "%s", because a percent sign in the finished text must not be read as a
    // format again.
    OLI_Printf(a.f, "%s", text);
    OLI_Set_Text_Style(style);
}

// Only prints; the row must already be reduced. dF is what the component leaves for the row, old
// the row force before and F after the reduction, all in N.
void Reduce_Row_Line(const Assembly& a, Printf_Format<const char*> label, double dF, double old,
                     double F) {
    // The label is itself a format whose single argument is the line prefix.
    OLI_Printf(a.f, label, OLI_Line_Prefix);
    OLI_Printf(a.f, " = %.1lf kN", dF * 0.001);
    OLI_Printf(a.f, "╬tF╬\\tr,Rd╬r = %.1lf kN  %s  úF╬\\tr,Rd╬r  ê  F╬\\tr,Rd╬r = %.1lf kN\n"_cp,
               old * 0.001, Markup_Compare_Max(old, dF), F * 0.001);
}

// Governing line of 6.2.7.2(7), also printed before the flange block of a
// side without tension resistance.
void Compression_Governing_Line(const Assembly& a, int pass) {
    // The pass is handed to Governing_Lines, which decides whether the line appears at all.
    if (!a.Governing_Lines(pass)) return;
    const bool haunch = a.rs->beam.has_haunch != 0;
    // A splice names neither component 1 nor 2, but adds 15 where that component is present. In
    // both branches a haunch puts 20 in place of 7.
    if (a.Splice())
        Governing_Line(a, "%smaßgebende Grundkomponente: %s%s\n"_cp, OLI_Line_Prefix,
                       haunch ? "20" : "7", a.Has(15) ? ", 15" : "");
    else
        Governing_Line(a, "%smaßgebende Grundkomponenten: 1, 2, %s\n"_cp, OLI_Line_Prefix,
                       haunch ? "20" : "7");
}

// The list "(Zug)" of the pure-tension row resistances.
void Tension_List(const Assembly& a, int rows, bool both_flanges) {
    // rows must not exceed the entries that are filled in F_t_Rd_pure.
    if (!a.f || a.level < 1) return;
    const Joint_Result_Side& rs = *a.rs;
    Set_Stops({Assembly::First_Stop(a.n_g)});
    OLI_Printf(a.f, "%s%sTragfähigkeit je Schraubenreihe"_cp, OLI_Line_Prefix, "╬H"_cp);
    OLI_Printf(a.f, "%s", "╬r (Zug)\n"_cp);
    if (both_flanges)
        OLI_Printf(a.f, "%sGk 5, 8 mit beiden Trägerflanschen auf Zug (EC 3-1-8, 6.2.7.1(3))\n"_cp,
                   OLI_Line_Prefix);
    for (int r = 0; r < rows; ++r)
        OLI_Printf(a.f, "%sReihe %d: ╬tF╬\\tr,Rd╬r = %.1lf kN\n"_cp, OLI_Line_Prefix, r + 1,
                   rs.F_t_Rd_pure[r] * 0.001);
    // The total is read and not added up here, so N_j_t_Rd must be set before the list is printed.
    OLI_Printf(a.f, "%s╬t▓F╬\\tr,Rd%s╬r = %.1lf kN\n"_cp, OLI_Line_Prefix, "╬/*"_cp,
               rs.N_j_t_Rd * 0.001);
    OLI_Add_Space_Before(0.3);
}

// Component 1 in a reduction of the compression side: V_wp,Rd / beta_j, or
// the note that beta_j = 0 makes it irrelevant.  Returns false for the note.
bool Panel_Value(const Assembly& a, bool print, double* V) {
    // The limit also keeps the division away from zero. A panel resistance of 300 kN with beta_j =
    // 0.5 allows 600 kN. Below the limit *V is left untouched, and the caller must skip the
    // reduction instead of using it.
    if (a.rs->beta_j >= 0.001) {
        *V = a.rs->V_wp_Rd / a.rs->beta_j;
        return true;
    }
    if (print && a.f)
        OLI_Printf(a.f,
                   "%sÜbertragungsparameter ╗╬\\j╬r = 0  ê  Abminderung durch Gk 1 irrelevant\n"_cp,
                   OLI_Line_Prefix);
    return false;
}

}  // namespace joint_resistance

using namespace joint_resistance;

// Takes the share of the row's bolts that are in tension: with 2 of n_b = 4 bolts, half of
// F_t_row_Rd times the factor. An index out of range, n_b below 1 or a missing component 10 gives
// 0.0, which stands for no value.
double Bolt_Row_Limit(const Joint_Result_Side* rs, int r, int n_b) {
    if (!rs || n_b < 1 || r < 0 || r >= kJoint_Max_Rows) return 0.0;
    if (!Component_Computed(*rs, 10)) return 0.0;
    return kBolt_Row_Limit_Factor * rs->tension_bolts[r] * rs->F_t_row_Rd / n_b;
}

void Side_Result_Clear_Shear(Side_Shear_Block* block) {
    if (block) *block = Side_Shear_Block{};
}

namespace {

const char* Prefix() {
    return OLI_Line_Prefix;
}

// Distance line of the heading: the lever arms of the tension rows, the
// lever arm of flange angles or of a welded side.
void Distance_Line(const Assembly& a) {
    // Needs a list file, as it prints without checking for one; Heading returns earlier when there
    // is none.
    FILE* f = a.f;
    const Joint_Result_Side& rs = *a.rs;
    if (a.Kind() == kConnection_End_Plate) {
        OLI_Printf(f, "%sAbstand der Zug-Schraubenreihe%s vom Druckpunkt:", Prefix(),
                   a.n_t >= 2 ? "n" : "");
        const double indent = OLI_Get_Left_Indent();
        // From four rows on the distances start on a line of their own with a larger indent; fewer
        // rows follow directly after the text.
        const bool own_line = a.n_t >= 4;
        if (own_line) {
            OLI_Printf(f, "\n");
            OLI_Set_Left_Indent(indent + 0.3);
        } else {
            OLI_Printf(f, "  ");
        }
        for (int r = 0; r < a.n_t; ++r) {
            // Breaks the line after every seven values: with nine rows h1 to h7 share the first
            // line and h8 and h9 the second.
            if (r > 0 && r % 7 == 0)
                OLI_Printf(f, "\n%s", Prefix());
            else if (r > 0)
                OLI_Printf(f, ",  ");
            else if (own_line)
                OLI_Printf(f, "%s", Prefix());
            OLI_Printf(f, "h╬\\%d╬r = %.1lf mm"_cp, r + 1, rs.h_r[r]);
        }
        OLI_Printf(f, "\n");
        // Restores the indent that may have been increased above.
        OLI_Set_Left_Indent(indent);
    } else if (a.Kind() == kConnection_Flange_Angles) {
        OLI_Printf(f, "%sAbstand der Schraubenreihe vom Druckpunkt:  z = %.1lf mm\n", Prefix(),
                   a.z);
    } else {
        OLI_Printf(f, "%sAbstand der Zugkraft vom Druckpunkt:  z = %.1lf mm\n", Prefix(), a.z);
    }
}

// Step 2: heading of the block with the distance line.
void Heading(const Assembly& a, bool compression_only, bool mnv) {
    // Only prints, so nothing computed depends on this step.
    if (!a.f) return;
    const int load_case = a.rs->load_case;
    const char* title = nullptr;
    bool distances = false;
    if (compression_only) {
        title = "Drucktragfähigkeit"_cp;
    } else if (load_case == 2 && a.z < 0.001) {
        // In load case 2 without a lever arm no moment can be resisted, so the title names tension
        // alone and no distances follow.
        title = "Zugtragfähigkeit"_cp;
    } else {
        // With the interaction the title stays null and only the distances are printed.
        distances = a.level >= 1;
        if (!mnv)
            title = load_case == 1   ? "Biege-/Drucktragfähigkeit"_cp
                    : load_case == 2 ? "Biege-/Zugtragfähigkeit"_cp
                                     : "Biegetragfähigkeit"_cp;
    }
    if (title) {
        Oli_Heading(a.f, Oli_Heading_Level, "%s", title);
        if (a.level >= 1) OLI_Add_Space_Before(0.3);
    }
    if (distances) Distance_Line(a);
}

// Step 10: compression resistance of the two beam flanges.
void Flange_Compression(Assembly& a) {
    // Each flange gets the smallest value of the components present. The two fields must be zero
    // on entry, since a value left in them would take part as a further limit.
    Joint_Result_Side& rs = *a.rs;
    // The same limit as in Panel_Value: with beta_j near 0 component 1 drops out, and the division
    // is avoided.
    const bool panel = a.Has(1) && rs.beta_j >= 0.001;
    // A field below 0.001 counts as not yet set, so the first value is stored as it is and later
    // ones only lower it: 600, 450 and 500 kN leave 450 kN.
    auto take = [](double* F, double v) {
        if (v < *F || *F < 0.001) *F = v;
    };
    for (int upper = 0; upper < 2; ++upper) {
        double* F = upper ? &rs.F_c_Rd_upper : &rs.F_c_Rd_lower;
        if (panel) take(F, rs.V_wp_Rd / rs.beta_j);
        if (a.Has(2)) take(F, upper ? rs.F_c_wc_Rd_upper : rs.F_c_wc_Rd_lower);
        if (a.Has(7)) take(F, upper ? rs.F_c_fb_Rd_upper : rs.F_c_fb_Rd_lower);
        if (a.Has(20)) take(F, upper ? rs.F_c_v_Rd_upper : rs.F_c_v_Rd_lower);
        // Component 15 has a single value that limits both flanges alike.
        if (a.Has(15)) take(F, rs.F_c_e_Rd);
    }
    const double sum = rs.F_c_Rd_lower + rs.F_c_Rd_upper;
    // In load case 2 the field keeps what it had on entry, though the sum is still printed below.
    if (rs.load_case != 2) rs.N_j_c_Rd = sum;
    if (!a.f) return;
    OLI_Printf(a.f, "%s%sTragfähigkeit der Flansche"_cp, Prefix(), a.level >= 1 ? "╬H"_cp : "");
    OLI_Printf(a.f, "%s\n", a.level >= 2 ? "╬r (Druck)"_cp : "");
    OLI_Printf(a.f, "%s▓F╬\\c,Rd╬/*╬r = %.1lf kN\n"_cp, Prefix(), sum * 0.001);
    OLI_Add_Space_Before(0.3);
}

// Step 11: the tension row of flange angles at the column flange.
void Flange_Angle_Row(Assembly& a) {
    // Takes the smallest resistance of components 3, 4 and 6 as the one tension row, stores the
    // tension resistance without moment, and then lowers the row by the compression components 1
    // and 2. Only the lowered value enters the moment.
    Joint_Result_Side& rs = *a.rs;
    double F_t = kUnlimited;
    if (a.Has(3)) F_t = std::min(F_t, rs.F_t_wc_Rd);
    if (a.Has(4)) F_t = std::min(F_t, rs.fc.row[0]);
    if (a.Has(6)) F_t = std::min(F_t, rs.F_t_a_Rd);
    // A value still this large means that none of the three components was present, so there is no
    // tension resistance. kUnlimited has to stay above this bound.
    if (F_t > 1e9) F_t = 0.0;
    rs.F_tr_Rd[0] = F_t;
    // For pure tension both flanges carry the same row, hence two equal entries and twice the
    // force: a row of 120 kN gives 240 kN. Both are fixed before the reductions below, which
    // therefore do not change N_j_t_Rd.
    rs.F_t_Rd_pure[0] = rs.F_t_Rd_pure[1] = F_t;
    rs.N_j_t_Rd = 2.0 * F_t;
    const bool print = a.Intermediate(0);
    FILE* f = a.f;
    if (print) {
        Set_Stops({2.0, 7.0, 36.0});
        OLI_Printf(f, "%s╬HTragfähigkeit der Zug-Schraubenreihe am Stützenflansch\n"_cp, Prefix());
        if (a.Governing_Lines(0))
            Governing_Line(a, "%smaßgebende Grundkomponenten: 3, 4, 6\n"_cp, Prefix());
        OLI_Printf(f, "%sReihe 1: ╬tF╬\\t,Rd╬r = %.1lf kN\n"_cp, Prefix(), F_t * 0.001);
        OLI_Add_Space_Before(0.3);
    }
    Tension_List(a, 2);
    // Nothing is left to reduce. F_tr_Rd[0] is already 0, so Joint_Resistances arrives at a moment
    // of 0.
    if (F_t <= 0.0) {
        Compression_Governing_Line(a, 0);
        return;
    }
    if (print) {
        Set_Stops({2.0, 7.0, 36.0});
        OLI_Printf(f, "%s╬HAbminderungen analog EC 3-1-8, 6.2.7.2(7)\n"_cp, Prefix());
        if (a.Governing_Lines(0))
            Governing_Line(a, "%smaßgebende Grundkomponenten: 1, 2\n"_cp, Prefix());
        // There is only one row, so the sum of the rows above it is 0.
        OLI_Printf(f, "%sReihe %d: ╬t▓F╬\\tr,Rd╬r = %.1lf kN  \n"_cp, Prefix(), 1, 0.0);
    }
    // The order of the conditions matters: if Panel_Value returns false, V is still 0, and
    // Reduce_Row must not run because it would reduce the row with that 0.
    double V = 0.0;
    if (a.Has(1) && Panel_Value(a, print, &V) &&
        Reduce_Row(a, print, "%s╬tGk 1:╬túF╬\\tr,Rd╬r = V╬\\wp,Rd╬r/╗╬\\j╬r - ▓F╬\\tr,Rd╬r"_cp, V,
                   0.0, &rs.F_tr_Rd[0]))
        a.governing |= Component_Bit(1);
    // Works on the row as component 1 has left it, so the smaller of the two limits remains. The
    // component is marked as governing only when Reduce_Row returns true.
    if (a.Has(2) && Reduce_Row(a, print, "%s╬tGk 2:╬túF╬\\tr,Rd╬r = F╬\\c,w,Rd╬r - ▓F╬\\tr,Rd╬r"_cp,
                               rs.F_c_wc_Rd_lower, 0.0, &rs.F_tr_Rd[0]))
        a.governing |= Component_Bit(2);
    if (print) {
        OLI_Add_Space_Before(0.3);
        OLI_Printf(f,
                   "%s╬HTragfähigkeit der Zug-Schraubenreihe am Stützenflansch╬r (endgültig)\n"_cp,
                   Prefix());
        OLI_Printf(f, "%sReihe %d: ╬tF╬\\tr,Rd╬r = %.1lf kN\n"_cp, Prefix(), 1,
                   rs.F_tr_Rd[0] * 0.001);
        OLI_Add_Space_Before(0.3);
    }
}

// One reduction line of a welded side: F_Rd lowered to the component value.
void Welded_Reduction(const Assembly& a, bool print, int k, const char* symbol, double V,
                      double* F_Rd) {
    // A negative component value counts as 0, so the resistance cannot be pushed below zero.
    V = std::max(V, 0.0);
    // The value before the reduction is needed for the printed comparison, and the reduction
    // itself happens before the print check, so results do not depend on the list.
    const double old = *F_Rd;
    Lower(F_Rd, V);
    if (!print || !a.f) return;
    OLI_Printf(a.f, "%sGk %d: ", Prefix(), k);
    OLI_Printf(a.f, "╬tF╬\\Rd╬r = %.1lf kN  %s  %s = %.1lf kN  ê  F╬\\Rd╬r = %.1lf kN\n"_cp,
               old * 0.001, Markup_Compare_Max(old, V), symbol, V * 0.001, *F_Rd * 0.001);
}

// Step 12: tension resistance of a welded side and its reductions.
void Welded_Tension(Assembly& a) {
    // Keeps two values apart: F_t from components 3 and 4 becomes the tension resistance, while
    // F_Rd, lowered further by the compression side, goes to F_Rd_reduced for the moment.
    Joint_Result_Side& rs = *a.rs;
    double F_t = kUnlimited;
    if (a.Has(3)) F_t = std::min(F_t, rs.F_t_wc_Rd);
    // The total of component 4 is preferred; if it is not set, the value of its first row stands
    // in.
    if (a.Has(4)) F_t = std::min(F_t, rs.fc.F_t_Rd > 0.001 ? rs.fc.F_t_Rd : rs.fc.row[0]);
    // As with flange angles, a value this large means that no component has set a limit.
    if (F_t > 1e9) F_t = 0.0;
    rs.F_t_Rd_flange = F_t;
    rs.N_j_t_Rd = F_t;
    const bool print = a.Intermediate(0);
    FILE* f = a.f;
    if (print && F_t > 0.001) {
        OLI_Printf(f, "%s╬HTragfähigkeit╬r (Zug)\n"_cp, Prefix());
        if (a.Governing_Lines(0))
            Governing_Line(a, "%smaßgebende Grundkomponenten: 3%s\n"_cp, Prefix(),
                           a.Has(4) ? ", 4" : "");
        OLI_Printf(f, "%sF╬\\t,Rd╬r = %.1lf kN\n"_cp, Prefix(), F_t * 0.001);
        OLI_Add_Space_Before(0.3);
    }
    double F_Rd = F_t;
    if (F_t <= 0.001) {
        // Also written on this early exit, because Joint_Resistances reads the field for every
        // welded side.
        rs.F_Rd_reduced = F_Rd;
        Compression_Governing_Line(a, 0);
        return;
    }
    if (a.Has(1) || a.Has(2) || a.Has(7) || a.Has(20)) {
        if (print) {
            OLI_Printf(f, "%s╬HAbminderungen analog EC 3-1-8, 6.2.7.2(7)\n"_cp, Prefix());
            if (a.Governing_Lines(0))
                Governing_Line(a, "%smaßgebende Grundkomponenten: 1, 2, %d\n"_cp, Prefix(),
                               rs.beam.has_haunch ? 20 : 7);
        }
        // The reductions run one after another on F_Rd, so the smallest value wins: 400 kN with
        // component values of 600, 350 and 380 kN ends at 350 kN.
        double V = 0.0;
        if (a.Has(1) && Panel_Value(a, print, &V))
            Welded_Reduction(a, print, 1, "V╬\\wp,Rd╬r/╗╬\\j╬r"_cp, V, &F_Rd);
        if (a.Has(2)) Welded_Reduction(a, print, 2, "F╬\\c,w,Rd╬r"_cp, rs.F_c_wc_Rd_lower, &F_Rd);
        if (a.Has(7)) Welded_Reduction(a, print, 7, "F╬\\c,f,Rd╬r"_cp, rs.F_c_fb_Rd_lower, &F_Rd);
        if (a.Has(20)) Welded_Reduction(a, print, 20, "F╬\\c,v,Rd╬r"_cp, rs.F_c_v_Rd_lower, &F_Rd);
        if (print) {
            OLI_Add_Space_Before(0.3);
            OLI_Printf(f, "%s╬HTragfähigkeit╬r"_cp, Prefix());
            OLI_Printf(f, "%s", " (endgültig)\n"_cp);
            OLI_Printf(f, "%sF╬\\Rd╬r = %.1lf kN\n"_cp, Prefix(), F_Rd * 0.001);
            OLI_Add_Space_Before(0.3);
        }
    }
    rs.F_Rd_reduced = F_Rd;
}

// Step 13: M_j,Rd, N_j,t,Rd and N_j,c,Rd.
void Joint_Resistances(Assembly& a) {
    // Needs the row forces or F_Rd_reduced from the tension step and N_j_c_Rd from
    // Flange_Compression, so it has to run after both.
    Joint_Result_Side& rs = *a.rs;
    FILE* f = a.f;
    const char* bold = a.level >= 1 ? "╬H"_cp : "";
    bool below_zero = false;
    // The formula of M_j,Rd: prefix, times sign.
    using Formula = Printf_Format<const char*, const char*>;
    static constexpr Formula kRows = "%sM╬\\j,Rd╬r = ▓(F╬\\tr,Rd╬r%sh╬\\r╬r)"_cp;
    static constexpr Formula kAngles = "%sM╬\\j,Rd╬r = F╬\\t,Rd╬r%sz"_cp;
    static constexpr Formula kWelded = "%sM╬\\j,Rd╬r = F╬\\Rd╬r%sz"_cp;
    // Stays null for an unknown connection type; M_j_Rd is then neither overwritten nor printed.
    const Formula* formula = nullptr;
    double M = 0.0;
    switch (a.Kind()) {
        case kConnection_End_Plate:
            for (int r = 0; r < a.n_t; ++r) {
                // Rows at or below the centre of compression add nothing. Rows of 200 kN at 400 mm
                // and 150 kN at 300 mm give 8e7 + 4.5e7 = 1.25e8 Nmm, printed as 125 kNm.
                if (rs.h_r[r] > 0.0) M += rs.F_tr_Rd[r] * rs.h_r[r];
                // Only sets the note behind the printed moment; the tolerance keeps a row
                // practically at the centre of compression from triggering it.
                if (rs.h_r[r] < -0.1) below_zero = true;
            }
            formula = &kRows;
            break;
        case kConnection_Flange_Angles:
            M = a.z > 0.001 ? rs.F_tr_Rd[0] * rs.h_r[0] : 0.0;
            formula = &kAngles;
            break;
        case kConnection_Welded:
            M = rs.F_Rd_reduced * a.z;
            formula = &kWelded;
            break;
        default:
            break;
    }
    if (formula) rs.M_j_Rd = M;
    // N_j,t,Rd assumes no moment (EN 1993-1-8 6.2.7.1(3)): one value of the
    // side, the smaller of the two models of the moment's signs.
    const double own = rs.N_j_t_Rd;
    // The other model governs only if both values are set and it is smaller by more than 0.001, so
    // rounding differences change nothing. For own = 300 kN and other = 240 kN the list shows 300
    // kN as the sum of the rows and then 240 kN as governing.
    const bool other = rs.load_case != 1 && own > 0.001 && rs.N_j_t_Rd_other > 0.001 &&
                       rs.N_j_t_Rd_other + 0.001 < own;
    if (other) rs.N_j_t_Rd = rs.N_j_t_Rd_other;
    // Everything below only prints; results have to be stored above this line so that they exist
    // without a list too.
    if (!f) return;
    if (formula && M > 0.001) {
        OLI_Printf(f, "%s%sBiegetragfähigkeit"_cp, Prefix(), bold);
        OLI_Printf(f, "%s\n", a.level >= 2 ? " ╬r╬Sbezüglich des Druckpunkts"_cp : "");
        OLI_Printf(f, *formula, Prefix(), Times_Sign);
        OLI_Printf(f, " = %.1lf kNm", M * 1e-6);
        OLI_Printf(f, "%s\n", below_zero ? "  für h╬\\r╬r ‗ 0"_cp : "");
        OLI_Add_Space_Before(0.3);
    }
    // Tests and prints own, because N_j_t_Rd may already hold the smaller value of the other
    // model.
    if (rs.load_case != 1 && own > 0.001) {
        if (a.level >= 1) OLI_Printf(f, "%s%sZugtragfähigkeit\n"_cp, Prefix(), bold);
        if (a.Kind() == kConnection_Welded)
            OLI_Printf(f, "%sN╬\\j,t,Rd╬r = F╬\\t,Rd╬r = %.1lf kN\n"_cp, Prefix(), own * 0.001);
        else
            OLI_Printf(f, "%sN╬\\j,t,Rd╬r = ▓F╬\\tr,Rd%s╬r = %.1lf kN\n"_cp, Prefix(), "╬/*"_cp,
                       own * 0.001);
        if (other)
            OLI_Printf(f,
                       "%sN╬\\j,t,Rd╬r = %.1lf kN maßgebend (Moment mit umgekehrtem Vorzeichen; "
                       "Zugtragfähigkeit ohne Moment, EC 3-1-8, 6.2.7.1(3))\n"_cp,
                       Prefix(), rs.N_j_t_Rd * 0.001);
        OLI_Add_Space_Before(0.3);
    }
    if (rs.load_case != 2 && rs.N_j_c_Rd > 0.001) {
        if (a.level >= 1) OLI_Printf(f, "%s%sDrucktragfähigkeit\n"_cp, Prefix(), bold);
        OLI_Printf(f, "%sN╬\\j,c,Rd╬r = ▓F╬\\c,Rd%s╬r = %.1lf kN\n"_cp, Prefix(), "╬/*"_cp,
                   rs.N_j_c_Rd * 0.001);
        OLI_Add_Space_Before(0.3);
    }
}

// Step 14: the forces that the M-N-V interaction distributed.
void Print_Distribution(const Assembly& a) {
    // After the interaction F_tr_Rd, F_c_Rd and F_vr_Rd hold forces of one distribution and not
    // separate limits. Each block appears only when it has something to show.
    FILE* f = a.f;
    if (!f) return;
    const Joint_Result_Side& rs = *a.rs;
    Set_Stops({Assembly::First_Stop(a.n_t)});
    double sum = 0.0;
    // The sum serves only as a test whether any row carries tension; it is not printed.
    for (int r = 0; r < a.n_t; ++r) sum += rs.F_tr_Rd[r];
    if (sum > 0.001) {
        OLI_Printf(f, "%s╬HZugkraft je Schraubenreihe╬r (MNV-Interaktion)\n"_cp, Prefix());
        for (int r = 0; r < a.n_t; ++r)
            OLI_Printf(f, "%sReihe %d: ╬tF╬\\tr,Rd╬r = %.1lf kN\n"_cp, Prefix(), r + 1,
                       rs.F_tr_Rd[r] * 0.001);
        OLI_Add_Space_Before(0.3);
    }
    if (rs.F_c_Rd_lower > 0.001 || rs.F_c_Rd_upper > 0.001) {
        OLI_Printf(f, "%s%sDruckkraft in den Flanschen╬r (MNV-Interaktion)\n"_cp, Prefix(),
                   "╬H"_cp);
        if (rs.F_c_Rd_lower > 0.001)
            OLI_Printf(f, "%sunten: ╬tF╬\\c,Rd╬r = %.1lf kN\n"_cp, Prefix(),
                       rs.F_c_Rd_lower * 0.001);
        if (rs.F_c_Rd_upper > 0.001)
            OLI_Printf(f, "%soben: ╬tF╬\\c,Rd╬r = %.1lf kN\n"_cp, Prefix(),
                       rs.F_c_Rd_upper * 0.001);
        OLI_Add_Space_Before(0.3);
    }
    // Both counts are clamped, which keeps the loop below inside the row array even if the record
    // holds odd values.
    const int n = std::clamp(a.s->row_count, 0, kJoint_Max_Rows);
    const int n_v = std::clamp(rs.shear_rows, 0, n);
    if (n_v > 0) {
        OLI_Printf(f, "%s╬HQuerkraft je Schraubenreihe╬r (MNV-Interaktion)\n"_cp, Prefix());
        // The shear rows are the last n_v rows: with n = 5 and n_v = 2 these are rows 4 and 5 in
        // the list.
        for (int r = n - n_v; r < n; ++r)
            OLI_Printf(f, "%sReihe %d: ╬tF╬\\vr,Rd╬r = %.1lf kN\n"_cp, Prefix(), r + 1,
                       rs.F_vr_Rd[r] * 0.001);
        OLI_Add_Space_Before(0.3);
    }
}

}  // namespace

// Returns 1 for bad arguments or a failed interaction, otherwise the result of the shear step. A
// null file suppresses the list but not the calculation; level is clamped to 0 .. 2.
int Joint_Resistance_Assembly(Joint_Record* joint, int side, Joint_Result_Side* rs, FILE* file,
                              int level) {
    if (!joint || !rs || side < 0 || side > 1) return 1;
    Joint_Connection* c = &joint->connection;
    Assembly a{};
    a.joint = joint;
    a.c = c;
    // Side 1 is the left and side 0 the right side of the connection.
    a.s = side == 1 ? &c->left : &c->right;
    a.rs = rs;
    a.Side_Rows();
    a.f = file;
    a.level = std::clamp(level, 0, 2);
    // Without a file the steps stay off, whatever the print options say.
    a.steps = file && a.level >= 1 && joint->print_options.intermediate_results;
    a.full_list = joint->component_scope == 0;
    // The counts come from the result record and are clamped to the array size, since the loops of
    // the other steps index the row arrays with them.
    a.n_g = std::clamp(rs->group_rows, 0, kJoint_Max_Rows);
    // With individual rows every tension row counts, otherwise only the rows of the group.
    a.n_t =
        std::clamp(c->rows_individually ? rs->tension_rows : rs->group_rows, 0, kJoint_Max_Rows);
    a.n_b = a.s->bolts_per_row;

    const bool end_plate = a.Kind() == kConnection_End_Plate;
    bool mnv = end_plate && c->mnv_interaction;
    // Printed before the solver runs, so after a failure this text is still in the list and the
    // warning below tells the reader that it does not apply.
    if (mnv && file && a.level >= 2) {
        OLI_Printf(file,
                   "%sDie MNV-Interaktion berechnet die optimale Verteilung der Kräfte auf die "
                   "Traganteile der Verbindung.\n"_cp,
                   Prefix());
        OLI_Printf(file,
                   "%sDie Werte F╬\\tr,Rd╬r, F╬\\c,Rd╬r, F╬\\vr,Rd╬r sind daher keine "
                   "Tragfähigkeiten sondern resultierende Kräfte aus der Verteilung.\n"_cp,
                   Prefix());
        OLI_Printf(file,
                   "%sMaximal aufnehmbare Größen (M╬\\j,Rd╬r, V╬\\j,Rd╬r etc.) werden nicht "
                   "ermittelt.\n"_cp,
                   Prefix());
    }

    // distributed means the solver has replaced the resistance steps, mnv_failed that it ran
    // without success. tension_block tells the shear step whether those steps produced a
    // resistance.
    bool distributed = false;
    bool mnv_failed = false;
    bool tension_block = false;
    // A welded splice skips the whole block and gets only the shear step.
    const bool welded_splice = a.Kind() == kConnection_Welded && a.Splice();
    if (joint->component_method && !welded_splice) {
        // Must be set before Heading, which tests it for the title, and before the steps that use
        // it as lever arm.
        a.z = Joint_Lever_Arm_By_Type(c, side, rs, nullptr, nullptr, nullptr, 0);
        const bool compression_only = rs->load_case == 1 && !rs->tension_zone_listed;
        // An end plate without tension rows is skipped, its compression step included, unless the
        // side is in compression only.
        if (!(end_plate && a.n_t == 0 && !compression_only)) {
            Heading(a, compression_only, mnv);
            if (mnv) {
                // Zero means success. Any other result falls through to the component steps below,
                // so the side still gets its resistances.
                if (MNV_Interaction_Solve(c, side, rs) == 0) {
                    distributed = true;
                    Print_Distribution(a);
                } else {
                    mnv_failed = true;
                }
                if (mnv_failed && file) {
                    OLI_Printf(file,
                               "%sMNV-Interaktion nicht erfolgreich  ê  Berechnung ohne "
                               "MNV-Interaktion %s"_cp,
                               Prefix(), Markup_Warning_Exclamation());
                    OLI_Printf(file, "\n");
                }
            }
            if (!distributed) {
                switch (a.Kind()) {
                    case kConnection_End_Plate:
                        End_Plate_Rows(a);
                        break;
                    case kConnection_Flange_Angles:
                        Flange_Angle_Row(a);
                        break;
                    case kConnection_Welded:
                        Welded_Tension(a);
                        break;
                    default:
                        break;
                }
                // Runs for every connection type and must precede Joint_Resistances, which prints
                // N_j_c_Rd.
                Flange_Compression(a);
                Joint_Resistances(a);
                // Any one of the three resistances is enough.
                tension_block = rs->M_j_Rd > 0.001 || rs->N_j_t_Rd > 0.001 || rs->N_j_c_Rd > 0.001;
            }
        }
    }
    // Runs in every case, even if the component method is off or the block above was skipped; both
    // flags are then still false.
    const int shear = Shear_Resistances(a, distributed, tension_block);
    // A failed interaction is reported even when the shear step succeeds, although all results
    // have been computed without the interaction.
    return mnv_failed ? 1 : shear;
}
