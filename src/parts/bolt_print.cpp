// Spacing check, tension resistance, elongation length and print block of
// a checked fastener.
#include <cmath>
#include <cstring>
#include <numbers>

#include "foundation/constants.h"
#include "parts/bolt.h"
#include "parts/bolt_preload.h"
#include "platform/cp850.h"
#include "platform/printf_format.h"
#include "platform/wrx_messages.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"

namespace {

// Shifts the left indent relative to its current value. The callers pair +0.3 with -0.3 around a
// sub-block, so a return placed between the two would leave everything printed afterwards shifted.
void Indent(double cm) {
    OLI_Set_Left_Indent(OLI_Get_Left_Indent() + cm);
}

// One spacing value against its minimum f d0 and, where there is one, its
// maximum (EN 1993-1-8 Table 3.3).  Its line opens with the label text and
// ends with the red marker when the minimum is not met, the purple one when
// the maximum is exceeded.
using Min_Format =
    Printf_Format<const char*, const char*, double, const char*, double, const char*, double>;
using Max_Format =
    Printf_Format<const char*, const char*, double, const char*, const char*, double>;
// One rule each for edge distance and pitch, built by Bolt_Check_Spacing and evaluated by
// Check_One_Spacing. The formats must take their arguments in the order noted beside them: lead
// and index are both strings, so swapping them would still compile.
struct Spacing_Rule {
    const char* word;       // default label
    Min_Format min_format;  // lead, index, value, sign, f, times, minimum
    Printf_Format<const char*, const char*, double, double>
        message_format;     // "Schraubenabstand ", index, f, minimum
    // When false, the maximum is neither tested nor printed, and bit 1 of the result stays clear.
    bool with_maximum;      // else no maximum test
    Max_Format max_format;  // lead, index, value, sign, times, maximum
};

// What the spacings of one bolt check share: the hole diameter, the label
// and subscript of their lines, the print list, whether messages are shown
// and whether lines within the limits are printed too.
struct Spacing_Check {
    // Basis of the minimum, f times d0. The maxima depend on the plate thickness instead and
    // arrive already computed.
    double d0;
    // Null selects the default word of the rule, an empty string leaves just the line prefix, and
    // other text replaces the word.
    const char* label;
    const char* index;
    FILE* file;
    // print_all adds the lines of values within the limits; a missed limit is printed whenever
    // there is a file.
    int show_messages, print_all;
};

// Returns bit 0 for a missed minimum and bit 1 for an exceeded maximum, whether or not anything is
// printed. With d0 = 22 and f = 1.2 the minimum is 26.4 mm, so a value of 25 gives 1 and a value
// of 30 with a maximum of 80 gives 0.
int Check_One_Spacing(const Spacing_Rule& rule, double value, double f, float maximum,
                      const Spacing_Check& c) {
    const char* label = c.label;
    const char* index = c.index;
    FILE* file = c.file;
    const int print_all = c.print_all;
    const double d0 = c.d0;
    // The line's beginning, for the print list alone: the data check asks
    // silently as often as it prints.
    char lead[160] = "";
    if (file) {
        if (!label)
            Checked_Snprintf(lead, sizeof lead, "%s%s: ╬t"_cp, OLI_Line_Prefix, rule.word);
        else if (!*label)
            std::snprintf(lead, sizeof lead, "%s", OLI_Line_Prefix);
        else
            Checked_Snprintf(lead, sizeof lead, "%s%s ╬t"_cp, OLI_Line_Prefix, label);
    }

    // Remembers whether a part of the line has been written, so that the line end with its marker
    // is printed only for a line that was opened.
    bool written = false;
    const double minimum = f * d0;
    // The slack of 0.001 mm lets a distance set exactly to the minimum pass despite rounding in f
    // * d0.
    const bool below = value < minimum - 0.001;
    if ((below || print_all) && file) {
        OLI_Printf(file, rule.min_format, lead, index, value, Markup_Compare_Min(value, minimum), f,
                   Times_Sign, minimum);
        written = true;
        // The maximum now continues the same line after a comma; if the minimum was not printed,
        // lead still holds the label and the maximum opens the line.
        std::snprintf(lead, sizeof lead, ",  ");
    }
    // Messages do not depend on the print list, and only a missed minimum raises one; an exceeded
    // maximum shows in the print and in the result.
    if (below && c.show_messages)
        PrintMessage(rule.message_format, "Schraubenabstand ", index, f, minimum);
    const bool above = rule.with_maximum && value > maximum + 0.001;
    if (rule.with_maximum && (above || print_all) && file) {
        OLI_Printf(file, rule.max_format, lead, index, value,
                   Relation_Sign_Le(float(value), maximum), Times_Sign, double(maximum));
        written = true;
    }
    if (written) Print_Limits_Line_End(file, below, above);
    return (below ? 1 : 0) | (above ? 2 : 0);
}

}  // namespace

// A distance of 0.01 mm or less in magnitude counts as not given, so a caller can check e or p
// alone by passing 0 for the other. The results of both are ORed together, hence a set bit does
// not tell which of the two failed.
int Bolt_Check_Spacing(const Bolt* bolt, double t, double e, double p, int first_direction,
                       int weathering, const char* label, FILE* file, int show_messages,
                       int print_all, int check_maxima) {
    const double d0 = Bolt_Hole_Diameter(bolt);
    // An empty label also drops the subscript; with a null label or real text the subscript is 1
    // or 2 by direction.
    const char* index = (label && !*label) ? "" : (first_direction ? "1" : "2");
    // Normal and oversized holes are round; the slots, types 2 to 5, get the larger edge factor
    // and no edge maximum.
    const bool round_hole = bolt->hole_type == 0 || bolt->hole_type == 1;
    int result = 0;
    if (file) OLI_Set_Tab(2, 3.0);
    const Spacing_Check c{d0, label, index, file, show_messages, print_all};

    // The magnitude is tested, so a negative distance is not skipped as absent but goes on to fail
    // the minimum.
    if (std::fabs(e) > 0.01) {  // end or edge distance e1 / e2
        // The switch at 15.625 is 125 / 8, which makes this max(8t, 125) for weathering: t = 20
        // gives 160 mm, t = 10 gives 125 mm. Otherwise it is 4t + 40, or 80 mm for t = 10. The
        // formula texts in the rule below repeat these limits and must change with them.
        const float maximum =
            weathering ? (t > 15.625 ? float(8.0 * t) : 125.0f) : float(4.0 * t + 40.0);
        const Spacing_Rule rule = {
            "Randabstand", "%se╬\\%s╬r = %.1lf mm %s %.1lf%sd╬\\0╬r = %.1lf mm"_cp,
            "%se%s < %.1lf*d0 = %.1lf mm", check_maxima && round_hole,
            weathering ? Max_Format("%s╬te╬\\%s╬r = %.1lf mm %s max(8%st, 125 mm) = %.1lf mm"_cp)
                       : Max_Format("%s╬te╬\\%s╬r = %.1lf mm %s 4%st + 40 mm = %.1lf mm"_cp)};
        // With d0 = 22 the minimum is 26.4 mm for a round hole and 33 mm for a slot.
        result |= Check_One_Spacing(rule, e, round_hole ? 1.2 : 1.5, maximum, c);
    }
    if (std::fabs(p) > 0.01) {  // pitch p1 / p2
        // Both branches are a minimum of 14t and a cap, switching where the two meet: 175 / 14 =
        // 12.5 and 200 / 14 = 14.29. For t = 10 both give 140 mm; for t = 20 the caps of 175 or
        // 200 mm apply.
        const float maximum = weathering ? (t < 12.5 ? float(14.0 * t) : 175.0f)
                                         : (t < 200.0 / 14.0 ? float(14.0 * t) : 200.0f);
        // Unlike the edge distance, the pitch is tested against its maximum for slots too, as soon
        // as check_maxima is set.
        const Spacing_Rule rule = {
            "Lochabstand", "%sp╬\\%s╬r = %.1lf mm %s %.1lf%sd╬\\0╬r = %.1lf mm"_cp,
            "%sp%s < %.1lf*d0 = %.1lf mm", check_maxima != 0,
            weathering ? Max_Format("%s╬tp╬\\%s╬r = %.1lf mm %s min(14%st, 175 mm) = %.1lf mm"_cp)
                       : Max_Format("%s╬tp╬\\%s╬r = %.1lf mm %s min(14%st, 200 mm) = %.1lf mm"_cp)};
        // The factor depends on the direction alone, not on the hole type: with d0 = 22 the
        // minimum is 48.4 mm in the first direction and 52.8 mm in the other.
        result |= Check_One_Spacing(rule, p, first_direction ? 2.2 : 2.4, maximum, c);
    }
    return result;
}

// Returns the smaller of the resistance F and the design preload P. For f_ub = 1000, A_s = 245 and
// gamma = 1.25, F is 0.9 * 1000 * 245 / 1.25 = 176400 N; if the bolt is preloaded and
// slip-resistant with gamma_M7 = 1.1, P is 171500 / 1.1 = 155909 N and governs. The preloaded flag
// comes from Bolt_Check, which therefore has to run first.
double Bolt_Tension_Resistance(const Bolt* bolt, int rupture, double gamma, double gamma_M7,
                               FILE* file, int detail) {
    // Keeps the divisions below away from a zero factor; nothing is printed in this case.
    if (gamma < 0.001) return 0.0;
    const bool rivet = bolt->kind == kBolt_Rivet;
    // A rivet counts with the area of its hole, not of a shank: d0 = 22 gives 380.1 mm². Bolts use
    // the stress area A_s instead.
    const double A_0 = kPi * bolt->d0 * bolt->d0 / 4.0;
    // Rupture takes precedence over the countersunk reduction. Rivets use their own factor 0.6, so
    // neither flag changes their result.
    const double k2 = rupture ? 1.0 : (bolt->countersunk ? 0.63 : 0.9);
    const double F =
        rivet ? 0.6 * bolt->material.f_u * A_0 / gamma : k2 * bolt->f_ub * bolt->A_s / gamma;

    // EN 1993-1-8 3.9: a slip-resistant connection keeps the preload.
    double P = 0.0;
    // A preload entered by the user replaces the one calculated from f_ub and A_s.
    const bool given = bolt->F_pC_given > 0.01;
    // If one of these conditions fails, P stays 0, which the next test reads as no preload limit.
    // The null file makes Preload_Force calculate without printing.
    if (bolt->kind == kBolt_Screw && bolt->preloaded && bolt->slip_resistant && gamma_M7 > 0.01)
        P = given ? bolt->F_pC_given / gamma_M7
                  : Preload_Force(bolt->f_ub, bolt->A_s, gamma_M7, nullptr, 0);
    // The first comparison excludes the case without preload; the margin in the second lets F
    // govern when both are practically equal.
    const bool preload_governs = P > 0.001 && P < F - 0.001;
    if (!file) return preload_governs ? P : F;

    if (preload_governs) {
        OLI_Printf(file, "%s", "F╬\\t,Rd╬r = "_cp);
        if (given) {
            OLI_Printf(file, "F╬\\p,C%s╬r = %.1lf"_cp, gamma_M7 > 0.1 ? "d" : "",
                       bolt->F_pC_given * 0.001);
            if (gamma_M7 > 0.1) OLI_Printf(file, "%s", " / └╬\\M7╬r"_cp);
            OLI_Printf(file, " = %.1lf kN", P * 0.001);
        } else {
            // Called a second time, now for its text: it appends its own symbol, formula and value
            // after the equals sign. The returned force is ignored because P already holds it.
            Preload_Force(bolt->f_ub, bolt->A_s, gamma_M7, file, detail);
        }
        return P;
    }

    // A factor of 1 means a characteristic value is wanted, so the symbol becomes F_t,Rk and the
    // formulas below omit the division by gamma_M2.
    const bool characteristic = std::fabs(gamma - 1.0) < 0.001;
    OLI_Printf(file, "%s", characteristic ? "F╬\\t,Rk╬r = "_cp : "F╬\\t,Rd╬r = "_cp);
    // Detail 0 gives the bare number, detail 1 the formula, and higher values add the strengths
    // used. The rupture branch names f_ub from detail 1 on.
    if (detail < 1) {
        OLI_Printf(file, "%.2lf kN", F * 0.001);
    } else if (rivet) {
        using Formula = Printf_Format<const char*, const char*, double>;
        // Both formats must take the same arguments, since one argument list serves whichever is
        // chosen.
        OLI_Printf(file,
                   characteristic ? Formula("0.6%sf╬\\ur╬r%sA╬\\0╬r = %.2lf kN"_cp)
                                  : Formula("(0.6%sf╬\\ur╬r%sA╬\\0╬r) / └╬\\M2╬r = %.2lf kN"_cp),
                   Times_Sign, Times_Sign, F * 0.001);
        if (detail != 1)
            OLI_Printf(file, ",  f╬\\ur╬r = %.1lf N/mm²,  A╬\\0╬r = %.1lf mm²"_cp,
                       bolt->material.f_u, A_0);
    } else if (rupture) {
        using Formula = Printf_Format<const char*, double>;
        OLI_Printf(file,
                   characteristic ? Formula("f╬\\ub╬r%sA╬\\s╬r = %.2lf kN"_cp)
                                  : Formula("(f╬\\ub╬r%sA╬\\s╬r) / └╬\\M2╬r = %.2lf kN"_cp),
                   Times_Sign, F * 0.001);
        OLI_Printf(file, " (Bruchversagen),  f╬\\ub╬r = %.1lf N/mm²"_cp, bolt->f_ub);
    } else {
        using Formula = Printf_Format<const char*, const char*, double>;
        OLI_Printf(file,
                   characteristic
                       ? Formula("k╬\\2╬r%sf╬\\ub╬r%sA╬\\s╬r = %.2lf kN"_cp)
                       : Formula("(k╬\\2╬r%sf╬\\ub╬r%sA╬\\s╬r) / └╬\\M2╬r = %.2lf kN"_cp),
                   Times_Sign, Times_Sign, F * 0.001);
        // Printed from detail 1 on because 0.9 or 0.63 cannot be read from the formula; the reason
        // for the lower value follows at higher detail.
        OLI_Printf(file, ",  k╬\\2╬r = %.2lf"_cp, k2);
        if (detail != 1) {
            if (bolt->countersunk) OLI_Printf(file, " (Senkschraube)");
            OLI_Printf(file, ",  f╬\\ub╬r = %.1lf N/mm²"_cp, bolt->f_ub);
        }
    }
    // None of the print branches ends its line, so the caller can append to it and has to close
    // it.
    return F;
}

// Adds washers and half the head and nut heights to the grip length. For t_ges = 30, t_p = 3, t_k
// = 13 and t_m = 16, two washers give 30 + 6 + 14.5 = 50.5 mm and one gives 47.5 mm. A countersunk
// bolt is treated side by side further down.
double Bolt_Elongation_Length(const Bolt* bolt, double t_ges, FILE* file, int detail) {
    // The size table supplies the thickness, in its HV variant for a large wrench width; the
    // record's own t_p is used when the size index is outside the table.
    const double t_p = Bolt_Size_Washer_Thickness(bolt->size, bolt->t_p, bolt->large_wrench);
    const bool two_washers = bolt->washers == 2;
    const bool print = file && detail >= 1;
    double L_b;
    if (!bolt->countersunk) {
        L_b = t_ges + (two_washers ? 2.0 : 1.0) * t_p + (bolt->t_k + bolt->t_m) / 2.0;
        if (print) {
            // From detail 2 on the text is a complete line with prefix and line end; at detail 1
            // it goes into a line the caller has opened and must finish.
            if (detail >= 2) OLI_Printf(file, "%sDehnlänge einer Schraube "_cp, OLI_Line_Prefix);
            char factor[32];
            // Stays empty for one washer, so the formula shows plain t_p instead of a factor 1.
            std::snprintf(factor, sizeof factor, "%s%s", two_washers ? "2" : "",
                          two_washers ? Times_Sign : "");
            OLI_Printf(file, "L╬\\b╬r = t╬\\ges╬r + %st╬\\p╬r + (t╬\\k╬r+t╬\\m╬r)/2 = %.1lf mm"_cp,
                       factor, L_b);
            OLI_Printf(file, ",  t╬\\ges╬r = %.1lf mm"_cp, t_ges);
            if (detail >= 2) OLI_Printf(file, "\n");
        }
        return L_b;
    }
    L_b = t_ges;
    // A countersink depth of practically zero marks a side with an ordinary head or nut; only such
    // a side adds to the grip length.
    const bool head = bolt->t_ks < 0.001, nut = bolt->t_ms < 0.001;
    // A single washer is taken to lie under the nut, so the head side gets one only when there are
    // two.
    const bool head_washer = head && two_washers;
    if (head) L_b += bolt->t_k / 2.0 + (head_washer ? t_p : 0.0);
    // With t_ges = 30, a countersunk head, t_p = 3 and t_m = 16 the result is 30 + 3 + 8 = 41 mm.
    // If both sides are countersunk, L_b remains t_ges.
    if (nut) L_b += t_p + bolt->t_m / 2.0;
    if (print) {
        if (detail >= 2) OLI_Printf(file, "%sDehnlänge einer Senkschraube "_cp, OLI_Line_Prefix);
        OLI_Printf(file, "%s", "L╬\\b╬r = t╬\\ges╬r"_cp);
        if (head) OLI_Printf(file, "%s", " + t╬\\k╬r/2"_cp);
        if (head_washer) OLI_Printf(file, "%s", " + t╬\\p╬r"_cp);
        if (nut) OLI_Printf(file, "%s", " + t╬\\p╬r + t╬\\m╬r/2"_cp);
        OLI_Printf(file, " = %.1lf mm", L_b);
        OLI_Printf(file, ",  t╬\\ges╬r = %.1lf mm"_cp, t_ges);
        if (detail >= 2) OLI_Printf(file, "\n");
    }
    return L_b;
}

namespace {

// Prints strengths and diameters as they stand in the record, without looking them up, so the
// record must have been completed beforehand.
void Print_Rivet_Or_Pin(const Bolt* b, FILE* file, int detail) {
    const bool rivet = b->kind == kBolt_Rivet;
    // With detail the material starts on a new line; without it the text continues the line
    // Bolt_Print has opened.
    if (detail) OLI_Printf(file, "\n");
    // Choice 2 is the user's own material, which has no table name and is described by
    // Material_Print; other choices index the steel or pin table.
    if (b->material_choice == 2) {
        Material_Print(&b->material, file, 0, detail, rivet ? "r" : "p");
    } else {
        OLI_Printf(
            file, "%s%s: %s\n", OLI_Line_Prefix, rivet ? "Nietwerkstoff" : "Bolzenwerkstoff",
            rivet ? Rivet_Steel_Text(b->material_choice) : Pin_Material_Text(b->material_choice));
        if (detail) {
            OLI_Printf(file, "%sRechenparameter:\n", OLI_Line_Prefix);
            Indent(0.3);
            const char* part = rivet ? "r" : "p";  // subscript of rivet or pin
            OLI_Printf(file, "%schar. Streckgrenze f╬\\y%s╬r = %.1lf N/mm²\n"_cp, OLI_Line_Prefix,
                       part, b->material.f_y);
            OLI_Printf(file, "%schar. Zugfestigkeit f╬\\u%s╬r = %.1lf N/mm²\n"_cp, OLI_Line_Prefix,
                       part, b->material.f_u);
            Indent(-0.3);
        }
    }
    // A pin has a diameter separate from its hole, whereas a rivet is described by the hole
    // diameter alone.
    if (!rivet)
        OLI_Printf(file, "%sDurchmesser des Bolzens d = %.1lf mm\n", OLI_Line_Prefix,
                   b->pin_diameter);
    OLI_Printf(file, "%sDurchmesser des %s d╬\\0╬r = %.1lf mm\n"_cp, OLI_Line_Prefix,
               rivet ? "Nietlochs" : "Bolzenlochs", b->d0);
}

// Wrench width and preload part of the size line.
void Print_Wrench_And_Preload(const Bolt* b, FILE* file, int detail) {
    // Continues the open size line and leaves it open; Bolt_Print writes the line end afterwards.
    if (!b->large_wrench) {
        OLI_Printf(file, "%s", "normale Schlüsselweite"_cp);
    } else {
        OLI_Printf(file, "%s", "große Schlüsselweite"_cp);
        // User strengths make the grade index meaningless here, so the tensile strength decides:
        // 800 N/mm² counts as HV, 700 does not. Otherwise indexes 5 and 6 are the classes 8.8 and
        // 10.9.
        const bool hv = b->user_strengths ? b->f_ub > 700.1 : (b->grade == 5 || b->grade == 6);
        if (hv) OLI_Printf(file, " (HV-Schraube)");
    }
    const bool stainless = Bolt_Grade_Is_Stainless(b->grade);
    // The cases run from specific to general: preload given by the user, full preload, preloaded
    // without slip resistance, not preloaded. The given value has to be tested first, or the next
    // branch would print the full preload in its place.
    if (b->slip_resistant && b->F_pC_given > 0.1) {
        // A gamma_M7 of 0 skips the division, so this is the plain 0.7 f_ub A_s, for example
        // 171500 N for 1000 N/mm² and 245 mm². It is needed before the line is printed because the
        // relation sign depends on it.
        const double F_pC = Preload_Force(b->f_ub, b->A_s, 0.0, nullptr, 0);
        OLI_Printf(file, ", gleitfeste Verbindung (kontrolliert vorgespannt)");
        OLI_Printf(file, "\n%sVorspannkraft je Schraube F╬\\p,C╬r = %.1lf kN  %s  zul "_cp,
                   OLI_Line_Prefix, b->F_pC_given * 0.001,
                   Relation_Sign_Le(float(b->F_pC_given), float(F_pC + 0.1)));
        Preload_Force(b->f_ub, b->A_s, 0.0, file, detail);
        // Uses the same 0.1 N allowance as the relation sign above, so a given preload equal to
        // the permitted one is accepted; changing one without the other could make sign and marker
        // disagree.
        OLI_Printf(file, "  %s", F_pC + 0.1 > b->F_pC_given ? Markup_Ok() : Markup_Not_Ok());
    } else if (b->slip_resistant) {
        OLI_Printf(file, ", gleitfeste Verbindung (kontrolliert voll vorgespannt)");
        OLI_Printf(file, "\n%sVorspannkraft ", OLI_Line_Prefix);
        Preload_Force(b->f_ub, b->A_s, 0.0, file, detail);
    } else if (b->preloaded) {
        OLI_Printf(file, ", vorgespannt");
        // The information values rest on f_yb and are left out for stainless classes, here and in
        // the branch for bolts without preload.
        if (!stainless) {
            OLI_Printf(file, " (zur Info: Regelvorspannkraft ");
            Preload_Force_Yield(b->f_yb, b->A_s, file, detail);
            OLI_Printf(file, ")");
        }
    } else if (!stainless) {
        OLI_Printf(file, " (zur Info: Vorspannkraft gegen Lockern ");
        // For f_yb = 900 and A_s = 245 this is half of 154350 N, printed as 77.2 kN.
        Half_Preload_Force_Yield(b->f_yb, b->A_s, file, detail);
        OLI_Printf(file, ")");
    }
}

void Print_Hole_And_Dimensions(const Bolt* b, FILE* file, int detail) {
    // A standard bolt in a normal hole needs no hole line at low detail, so nothing is written.
    if (b->hole_type == 0 && !detail && !b->user_dimensions) return;
    if (b->hole_type == 0) {
        OLI_Printf(file, "%snormales Lochspiel", OLI_Line_Prefix);
        const double table = Bolt_Size_Clearance(b->size, 0.0, b->fit_bolt);
        // Only user dimensions are compared with the table clearance, which itself depends on the
        // fit-bolt flag; a larger clearance is shown next to the table value with a warning mark.
        if (b->user_dimensions && b->delta_d > table + 0.001)
            OLI_Printf(file, " (Nennlochspiel úd = %.1lf mm > %.1lf mm %s)"_cp, b->delta_d, table,
                       Markup_Warning_Exclamation());
    } else {
        // For slip-resistant joints the slot is described relative to the force, otherwise by its
        // position as horizontal or vertical.
        static const char* const slip_texts[6] = {"",
                                                  "übergroßes Loch"_cp,
                                                  "kurzes Langloch senkrecht zur Kraftrichtung",
                                                  "kurzes Langloch parallel zur Kraftrichtung",
                                                  "großes Langloch senkrecht zur Kraftrichtung"_cp,
                                                  "großes Langloch parallel zur Kraftrichtung"_cp};
        static const char* const plain_texts[6] = {
            "", "übergroßes Loch"_cp, "Langloch horizontal", "Langloch vertikal", "", ""};
        // Guards the array access: a hole type outside 0 to 5 falls back to the empty text.
        const int type = b->hole_type >= 0 && b->hole_type <= 5 ? b->hole_type : 0;
        const char* text = b->slip_resistant ? slip_texts[type] : plain_texts[type];
        OLI_Printf(file, "%s%s", OLI_Line_Prefix, text);
        if (type == 1 && b->oversize > b->delta_d + 0.01)
            OLI_Printf(file, " (Lochspiel úd╬\\groß╬r = %.1lf mm)"_cp, b->oversize);
        // For slots oversize is the length beyond the normal hole: 4 with d = 20 and delta_d = 2
        // gives a slot 26 mm long.
        if (type >= 2)
            OLI_Printf(file, " (Lochlänge d╬\\L╬r = %.1lf mm)"_cp, b->oversize + b->d + b->delta_d);
    }
    OLI_Printf(file, "\n");
    // At low detail a standard size ends after the hole description; user dimensions are listed
    // regardless, since no size name stands for them.
    if (!detail && !b->user_dimensions) return;

    OLI_Printf(file, "%s%s", OLI_Line_Prefix,
               b->user_dimensions ? "Abmessungen:\n" : "Rechenparameter:\n");
    Indent(0.3);
    // Only an oversized hole replaces the clearance: d = 20 and oversize = 4 give a 24 mm hole. A
    // slot keeps delta_d, because its oversize acts along the length alone.
    const double clearance = b->hole_type == 1 ? b->oversize : b->delta_d;
    OLI_Printf(file, "%sSchaftdurchmesser d = %.1lf mm,", OLI_Line_Prefix, b->d);
    OLI_Printf(file, "  Nennlochspiel úd = %.1lf mm  ê  Lochdurchmesser d╬\\0╬r = %.1lf mm\n"_cp,
               clearance, b->d + clearance);
    // The record holds mm² and the print shows cm², hence the factor 0.01: 314.159 mm² appears as
    // 3.142 cm².
    OLI_Printf(file, "%sBruttoquerschnittsfläche (Schaft) A = %.3lf cm²\n"_cp, OLI_Line_Prefix,
               b->A_shank * 0.01);
    OLI_Printf(file, "%sSpannungsquerschnittsfläche A╬\\s╬r = %.3lf cm²\n"_cp, OLI_Line_Prefix,
               b->A_s * 0.01);
    OLI_Printf(file, "%sDurchmesser des Schraubenkopfes (Schlüsselweite) d╬\\s╬r = %.2lf mm\n"_cp,
               OLI_Line_Prefix, b->s);
    OLI_Printf(file, "%sDurchmesser des Schraubenkopfes (Eckenmaß) d╬\\e╬r = %.2lf mm\n"_cp,
               OLI_Line_Prefix, b->e);
    OLI_Printf(file, "%sSchraubenkopfhöhe t╬\\k╬r = %.1lf mm\n"_cp, OLI_Line_Prefix, b->t_k);
    OLI_Printf(file, "%sHöhe der Mutter t╬\\m╬r = %.1lf mm\n"_cp, OLI_Line_Prefix, b->t_m);
    OLI_Printf(file, "%sDurchmesser der Unterlegscheibe d╬\\p╬r = %.1lf mm\n"_cp, OLI_Line_Prefix,
               b->d_p);
    OLI_Printf(file, "%sBlechdicke der Unterlegscheibe t╬\\p╬r = %.1lf mm\n"_cp, OLI_Line_Prefix,
               b->t_p);
    OLI_Printf(file, "%sUnterlegscheibe %sseitig\n", OLI_Line_Prefix,
               b->washers == 1 ? "ein" : "beid");
    Indent(-0.3);
}

}  // namespace

// Writes the block from top to bottom into one list, where several parts continue a line begun by
// the part before, so their order and line ends depend on each other. A null argument or an
// unknown kind writes nothing.
void Bolt_Print(const Bolt* b, int shear_plane, int flags, FILE* file, int detail) {
    if (!file || !b || b->kind < kBolt_Screw || b->kind > kBolt_Pin) return;

    // 1. Kind word.
    OLI_Printf(file, "%s", OLI_Line_Prefix);
    // The kind word needs flags to be exactly 0, so setting one of the other flags also drops it.
    if (flags == 0) {
        switch (b->kind) {
            case kBolt_Screw:
                OLI_Printf(file, "Schraube");
                break;
            case kBolt_Rivet:
                OLI_Printf(file, "Niet");
                break;
            case kBolt_Injection:
                OLI_Printf(file, "Injektionsschraube");
                break;
            default:
                OLI_Printf(file, "Bolzen%s", b->pin_replaceable ? ", austauschbar" : "");
                break;
        }
        OLI_Printf(file, ": ");
    }

    // 2. Rivets and pins.
    if (b->kind == kBolt_Rivet || b->kind == kBolt_Pin) {
        Print_Rivet_Or_Pin(b, file, detail);
        // Rivets and pins end here: the remaining flags and the shear plane have no effect on
        // them.
        return;
    }

    // 3. Strength.
    bool to_size = true;
    // User strengths have no class name, so the class is omitted and their values are always
    // listed below, even at detail 0.
    if (!b->user_strengths) {
        OLI_Printf(file, "Festigkeitsklasse %s", Bolt_Grade_Text(b->grade));
        if (b->grade > 6) OLI_Printf(file, " (Edelstahl)");
    }
    // Short form: class and size share one line, joined by the comma, unless flag 0x20 ends the
    // block after the strength.
    if (!detail && !b->user_strengths) {
        if (flags & 0x20)
            to_size = false;
        else
            OLI_Printf(file, ", ");
    } else {
        OLI_Printf(file, "\n");
        OLI_Printf(file, "%s%s", OLI_Line_Prefix,
                   b->user_strengths ? "Festigkeiten:\n" : "Rechenparameter:\n");
        Indent(0.3);
        OLI_Printf(file, "%schar. Streckgrenze f╬\\yb╬r = %.1lf N/mm²\n"_cp, OLI_Line_Prefix,
                   b->f_yb);
        OLI_Printf(file, "%schar. Zugfestigkeit f╬\\ub╬r = %.1lf N/mm²\n"_cp, OLI_Line_Prefix,
                   b->f_ub);
        // The stainless elongation depends on the bolt length, which the record does not hold, so
        // a remark replaces the number.
        if ((flags & 0x40) && b->kind == kBolt_Screw) {
            if (Bolt_Grade_Is_Stainless(b->grade))
                OLI_Printf(file, "%sEdelstahl: Bruchdehnung abhänigig von der Schraubenlänge\n"_cp,
                           OLI_Line_Prefix);
            else
                OLI_Printf(file, "%sBruchdehnung ¥╬\\ub╬r = %.1lf %%\n"_cp, OLI_Line_Prefix, b->A);
        }
        // Has to come before the prefix of the size line, which belongs at the outer indent again.
        Indent(-0.3);
        if (flags & 0x20)
            to_size = false;
        else
            OLI_Printf(file, "%s", OLI_Line_Prefix);
    }

    // Flag 0x20 skips size, wrench and hole only; the resin or shear plane line at the end is
    // still printed.
    if (to_size) {
        // 4. Size and special forms.
        if (b->user_dimensions)
            OLI_Printf(file, "%s", "Schraubengröße nicht normiert"_cp);
        else
            OLI_Printf(file, "Schraubengröße %s"_cp, Bolt_Size_Text(b->size));
        if (b->fit_bolt) OLI_Printf(file, ", Passschraube");
        if (b->blind_hole) {
            OLI_Printf(file, ", Sacklochverbindung");
            if (b->delta_e > 0.001) OLI_Printf(file, " (úe = %.1lf mm)"_cp, b->delta_e);
        }
        if (b->countersunk) {
            OLI_Printf(file, "\n%s", OLI_Line_Prefix);
            OLI_Printf(file, "Senkschraube (");
            if (b->t_ks > 0.001) OLI_Printf(file, "t╬\\k,s╬r = %.1lf mm"_cp, b->t_ks);
            // The comma is needed only when both sides are countersunk and both depths are
            // printed.
            if (b->t_ks > 0.001 && b->t_ms > 0.001) OLI_Printf(file, ", ");
            if (b->t_ms > 0.001) OLI_Printf(file, "t╬\\m,s╬r = %.1lf mm"_cp, b->t_ms);
            OLI_Printf(file, ")");
        }
        if (!(flags & 0x8)) {
            // The longer texts of a large wrench width or a blind hole get a new line; otherwise
            // the wrench width follows the size after a comma.
            if (b->large_wrench || b->blind_hole)
                OLI_Printf(file, "\n%s", OLI_Line_Prefix);
            else
                OLI_Printf(file, ", ");
            // 5. Wrench width and preload.
            Print_Wrench_And_Preload(b, file, detail);
        }
        // 6. Hole and dimensions.
        OLI_Printf(file, "\n");
        Print_Hole_And_Dimensions(b, file, detail);
    }

    // 7. Resin and shear plane.
    if (b->kind == kBolt_Injection)
        OLI_Printf(file, "%sFestigkeit des Injektionsharzes f╬\\b,resin╬r = %.1lf N/mm²\n"_cp,
                   OLI_Line_Prefix, b->f_b_resin);
    else if (shear_plane >= 0)
        OLI_Printf(file, "%s%s in der Scherfuge\n", OLI_Line_Prefix,
                   shear_plane == 0 ? "Schaft" : "Gewinde");
}
