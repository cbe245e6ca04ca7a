/*
 * Prints the parameters of an EN 1992 record as up to three tables of clause, parameter and German
 * explanation: buildings, fire and bridges. EC2_Select_Clauses fills one shared array of flags,
 * from the registry or from a list per application, and row groups are printed or skipped by
 * testing those flags through P. EC2_Print makes the selection itself, while EC2_Print_Fire and
 * EC2_Print_Bridges read whatever selection was made last, so one has to come before them.
 * EC2_Print_All writes the title and runs the three in that order. The row functions write
 * straight to the stream, so their call order is the row order in the table.
 */
#include "annex/ec2_print.h"

#include <initializer_list>

#include "annex/nad.h"
#include "annex/nad_print.h"
#include "annex/registry.h"
#include "platform/cp850.h"
#include "platform/oli_layout.h"
#include "printlist/oli_stream.h"
#include "printlist/table_block.h"

// All zero until the first EC2_Select_Clauses, so the fire and bridges tables print nothing before
// a selection. The index is also the part number passed to NAD_Part_Used; any nonzero entry means
// print.
int EC2_Clause_Flags[kEC2_Clause_Count] = {};

namespace {

// Reads the last selection without a bounds check, so p must lie in 0 to kEC2_Clause_Count - 1.
bool P(int p) {
    return EC2_Clause_Flags[p] != 0;
}

// Only adds flags and leaves the others as they are, so a case can build on the base set in
// several calls, and a repeated number does no harm.
void Set(std::initializer_list<int> flags) {
    for (int p : flags) EC2_Clause_Flags[p] = 1;
}

// Both ends are included: Set_Range(0, 4) sets the five flags 0, 1, 2, 3 and 4.
void Set_Range(int first, int last) {
    for (int p = first; p <= last; ++p) EC2_Clause_Flags[p] = 1;
}

// Hands the line over as an argument, not as the format, so a percent sign in it would print as it
// stands. Literals with umlauts or other non-ASCII characters carry the _cp suffix; pure ASCII
// ones go without.
void Text(FILE* s, const char* line) {
    OLI_Fprintf(s, "%s", line);
}

// The choice rows of a parameter that may be the function of the standard.
bool Plain(int sel) {
    // 1 means a plain number, any other value the formula. The choices sel_nu, sel_k2 and sel_k4
    // work the other way round: there 2 picks the formula and every other value prints the number,
    // so they must not be tested with this function.
    return sel == 1;
}

// Under choice 1 v_min is the finished value, otherwise the coefficient in front of the formula.
// The coefficient gets four decimals, so 0.0525 prints in full where three would round it. There
// is no clause number because the row continues the clause opened by the caller's row before it.
void Shear_Min_Row(FILE* s, int sel, double v_min) {
    if (Plain(sel))
        OLI_Fprintf(s, "              Ã╬\\min╬r = %-5.3lf                  \n"_cp, v_min);
    else
        OLI_Fprintf(s, "              Ã╬\\min╬r = %6.4lf/└╬\\c╬r k╬/3/2╬r f╬\\ck╬r╬/1/2╬r  \n"_cp,
                    v_min);
}

void Shear_K1_Row(FILE* s, double k1) {
    OLI_Fprintf(s, "              k╬\\1╬r = %-5.2lf                    \n"_cp, k1);
}

// Shared by the buildings and bridges tables, which pass their own limits; the clause number is
// the same in both.
void Cot_Theta_Rows(FILE* s, double min, double max) {
    OLI_Fprintf(
        s,
        " 6.2.3(2)     min cot ░ = %-5.2lf             untere Grenze der Druckstrebenneigung\n"_cp,
        min);
    OLI_Fprintf(
        s,
        "              max cot ░ = %-5.2lf             obere Grenze der Druckstrebenneigung\n"_cp,
        max);
}

// Writes the left half without a newline, then the common explanation. Leaving out the ╬ marks,
// both forms fill 44 columns: 14 + 2 + 3 + 5 + 20 for the plain number and 14 + 2 + 3 + 5 + 13 + 7
// with the bracket. A change to the text needs its blanks adjusted to keep the explanations in
// line.
void Nu1_Row(FILE* s, int sel, double nu1) {
    if (Plain(sel))
        OLI_Fprintf(s, "              Ã╬\\1╬r = %-5.3lf                    "_cp, nu1);
    else
        OLI_Fprintf(s, "              Ã╬\\1╬r = %-5.3lf(1 - f╬\\ck╬r/250)       "_cp, nu1);
    Text(s, "Beiwert zur Ermittlung der maximalen Querkrafttragfähigkeit\n"_cp);
}

// as_min is an area in cm² under choice 1, otherwise the factor of N_Ed/f_yd. Both forms stop at
// column 36, and the eight blanks that open the explanation bring it to column 44.
void Column_Rows(FILE* s, int sel, double as_min, double floor) {
    if (Plain(sel))
        OLI_Fprintf(s, " 9.5.2(2)     A╬\\s,min╬r = %-5.2lf        "_cp, as_min);
    else
        OLI_Fprintf(s, " 9.5.2(2)     A╬\\s,min╬r = %5.3lf N╬\\Ed╬r/f╬\\yd╬r"_cp, as_min);
    // A floor of zero means there is no lower bound to show. Otherwise a second line such as "‗
    // 0.002 A_c" is started, also padded to column 36, so the explanation then follows the floor
    // and not the first line.
    if (floor > 0.0001) OLI_Fprintf(s, "\n                     ‗ %-5.3lf A╬\\c╬r     "_cp, floor);
    Text(s, "        Mindestbewehrung für Stützen [cm²]\n"_cp);
}

// The clause is padded to 13 characters so that both callers line up: "6.8.7(1)" gets five blanks
// and "6.8.7(101)" three.
void Fatigue_K1_Row(FILE* s, const char* clause, double k1) {
    OLI_Fprintf(
        s,
        " %-13sk╬\\1╬r = %-5.2lf                    Ermüdung: Beiwert zur Ermittlung der Bemessungsfestigkeit des\n"_cp,
        clause, k1);
    Text(s, "                                                      Betons\n");
}

// The order must match the indices of gamma_c and gamma_s, which Factor_Rows reads with the same
// i.
const char* const kSituationEnd[4] = {
    "ständige und vorübergehende Bemessungssituation\n"_cp,
    "Bemessungssituation für Ermüdung\n"_cp,
    "Bemessungssituation für Erdbeben\n"_cp,
    "außergewöhnliche Bemessungssituation\n"_cp,
};

void Factor_Rows(FILE* s, const EC2_Params& p) {
    Text(
        s,
        " 2.4.2.4(1)                                 Teilsicherheitsbeiwerte für Beton und Betonstahl\n"_cp);
    for (int i = 0; i < 4; ++i) {
        // The first situation is printed regardless; fatigue, earthquake and accidental need flag
        // 1. The list for application 58 lacks it and gives one row, the list for 56 has it and
        // gives four.
        if (i > 0 && !P(1)) break;
        OLI_Fprintf(s, "              └╬\\c╬r = %-5.2lf  └╬\\s╬r = %-5.2lf        %s"_cp,
                    p.gamma_c[i], p.gamma_s[i], kSituationEnd[i]);
    }
    OLI_Fprintf(
        s,
        " 2.4.2.4(2)   └╬\\c╬r = %-5.2lf  └╬\\s╬r = %-5.2lf        Grenzzustand der Gebrauchstauglichkeit\n"_cp,
        p.gamma_c_sls, p.gamma_s_sls);
}

// Index 0 of r_sup and r_inf holds pre-tensioned or unbonded tendons, index 1 post-tensioned
// bonded ones.
void Prestress_Rows(FILE* s, const EC2_Params& p) {
    Text(s, " 5.10.9(1)P                                 Streuung der Vorspannkraft\n");
    OLI_Fprintf(
        s,
        "              P╬\\sup╬r = %-5.2lf  P╬\\inf╬r = %-5.2lf    Sofortiger oder ohne Verbund\n"_cp,
        p.r_sup[0], p.r_inf[0]);
    OLI_Fprintf(
        s, "              P╬\\sup╬r = %-5.2lf  P╬\\inf╬r = %-5.2lf    Nachträglicher Verbund\n"_cp,
        p.r_sup[1], p.r_inf[1]);
}

void Cover_Rows(FILE* s, const EC2_Params& p) {
    Text(
        s,
        " 4.4.1.2(5)   Exp.Kl.  C╬\\min,dur╬r  úc╬\\dur,└╬r    Mindestbetondeckung in Abhängigkeit von der\n"_cp);
    using Row = Printf_Format<const char*, double, double>;
    for (int i = 0; i < 12; ++i) {
        // Row gives the three strings one common type, which the conditional needs, and states the
        // arguments they take: a name and two numbers.
        const Row format =
            i == 0
                ? Row("              %5s      %-5.2lf     %-5.2lf    Expositionsklasse C╬\\min,dur╬r [cm]\n"_cp)
            : i == 1
                ? Row(" 4.4.1.2(6)   %5s      %-5.2lf     %-5.2lf    Mindestbetondeckung: additives Sicherheitselement úc╬\\dur,└╬r [cm]\n"_cp)
                : Row("              %5s      %-5.2lf     %-5.2lf    \n");
        OLI_Fprintf(s, format, p.exposure_class_name[i], p.c_min_dur[i], p.delta_c_dur_gamma[i]);
    }
    OLI_Fprintf(
        s,
        " 4.4.1.2(7)   úc╬\\dur,st╬r  = %-5.2lf             Mindestbetondeckung: Verwendung von rostfreiem Stahl [cm]\n"_cp,
        p.delta_c_dur_st);
    OLI_Fprintf(
        s,
        " 4.4.1.2(8)   úc╬\\dur,add╬r = %-5.2lf             Mindestbetondeckung: Beton mit zusätzlichem Schutz [cm]\n"_cp,
        p.delta_c_dur_add);
    OLI_Fprintf(
        s,
        " 4.4.1.3(1)P  úc╬\\dev╬r     = %-5.2lf             Vorhaltemaß für die Betondeckung [cm]\n"_cp,
        p.delta_c_dev);
}

void Redistribution_Rows(FILE* s, const EC2_Params& p) {
    OLI_Fprintf(
        s,
        " 5.5(4)       k╬\\1╬r = %-5.2lf                    Umlagerung: Beiwerte zur Ermittlung des erlaubten\n"_cp,
        p.k1_redist);
    // With choice 2 the stored k_2 is only the factor in front of the bracket, so 1.25 prints as
    // 1.25(0.6+0.0014/...); otherwise it is the whole coefficient. k_4 below follows the same rule
    // with its own choice.
    if (p.sel_k2 == 2)
        OLI_Fprintf(s, "              k╬\\2╬r = %-5.2lf(0.6+0.0014/¥╬\\cu2╬r)   "_cp, p.k2_redist);
    else
        OLI_Fprintf(s, "              k╬\\2╬r = %-5.2lf                    "_cp, p.k2_redist);
    Text(s, "            Umlagerungsverhältnisses\n"_cp);
    OLI_Fprintf(s, "              k╬\\3╬r = %-5.2lf                                \n"_cp,
                p.k3_redist);
    if (p.sel_k4 == 2)
        OLI_Fprintf(s, "              k╬\\4╬r = %-5.2lf(0.6+0.0014/¥╬\\cu2╬r)   "_cp, p.k4_redist);
    else
        OLI_Fprintf(s, "              k╬\\4╬r = %-5.2lf                    "_cp, p.k4_redist);
    Text(s, "            \n");
    OLI_Fprintf(s, "              k╬\\5╬r = %-5.2lf                                \n"_cp,
                p.k5_redist);
    OLI_Fprintf(s, "              k╬\\6╬r = %-5.2lf                                \n"_cp,
                p.k6_redist);
}

// Choice 1 is tested first, so an entered number is printed even under the German annex. Without
// it the annex row only refers to NA-DE, as lambda_lim is then not shown, and the remaining case
// prints lambda_lim as the numerator over the root of n.
void Slenderness_Row(FILE* s, const EC2_Params& p) {
    if (p.sel_lambda_lim == 1)
        OLI_Fprintf(s, " 5.8.3.1(1)   ┼╬\\lim╬r = %-5.2lf                  "_cp, p.lambda_lim);
    else if (p.variant)
        Text(s, " 5.8.3.1(1)   ┼╬\\lim╬r s. NA-DE                 "_cp);
    else
        OLI_Fprintf(s, " 5.8.3.1(1)   ┼╬\\lim╬r = %-5.2lf / n╬/1/2╬r           "_cp, p.lambda_lim);
    Text(s, "Grenzwert der Schlankheit für Einzeldruckglieder\n"_cp);
}

void Shear_Rows(FILE* s, const EC2_Params& p) {
    // Clause 6.2.2(1) belongs to the buildings part. With flag 30 off these rows are left to the
    // bridges table, while 6.2.2(6) below is printed either way.
    if (P(30)) {
        OLI_Fprintf(
            s,
            " 6.2.2(1)     C╬\\Rd,c╬r = %5.2lf / └╬\\c╬r            Beiwerte zur Ermittlung des Querkraftwiderstandes\n"_cp,
            p.c_rd_c);
        Shear_Min_Row(s, p.sel_v_min, p.v_min);
        Shear_K1_Row(s, p.k1_shear);
    }
    if (p.sel_nu == 2)
        OLI_Fprintf(s, " 6.2.2(6)     Ã╬\\V╬r = %-5.3lf(1 - f╬\\ck╬r/250)       "_cp, p.nu_shear);
    else
        OLI_Fprintf(s, " 6.2.2(6)     Ã╬\\V╬r = %-5.3lf                    "_cp, p.nu_shear);
    Text(s, "Festigkeitsabminderungsbeiwert für Querkraft\n"_cp);
}

// Uses the same choice sel_nu as the shear row 6.2.2(6), so the two switch between number and
// formula together; only the values differ.
void Torsion_Row(FILE* s, const EC2_Params& p) {
    if (p.sel_nu == 2)
        OLI_Fprintf(s, " 6.3.2(4)     Ã╬\\T╬r = %-5.3lf(1 - f╬\\ck╬r/250)       "_cp, p.nu_torsion);
    else
        OLI_Fprintf(s, " 6.3.2(4)     Ã╬\\T╬r = %-5.3lf                    "_cp, p.nu_torsion);
    Text(s, "Festigkeitsabminderungsbeiwert für Torsion\n"_cp);
}

void Strut_Rows(FILE* s, const EC2_Params& p) {
    Cot_Theta_Rows(s, p.cot_theta_min, p.cot_theta_max);
    OLI_Fprintf(
        s,
        " 6.2.3(3)     Ó╬\\cw╬r = %-5.2lf                   Beiwert zur Berücksichtigung des Spannungszustands im Druckgurt\n"_cp,
        p.alpha_cw);
    Nu1_Row(s, p.sel_nu1, p.nu1);
}

void Flange_Rows(FILE* s, const EC2_Params& p) {
    OLI_Fprintf(
        s,
        " 6.2.4(4)     cot ░╬\\fz╬r = %-5.2lf               Anschlüsse: Druckstrebenneigung für Zuggurte\n"_cp,
        p.cot_theta_f_tension);
    OLI_Fprintf(
        s,
        "              cot ░╬\\fd╬r = %-5.2lf               Anschlüsse: Druckstrebenneigung für Druckgurte\n"_cp,
        p.cot_theta_f_compression);
    OLI_Fprintf(
        s,
        " 6.2.4(6)     k = %-5.2lf                     Anschlüsse: Beiwert für die aufnehmbare Zugspannung ohne\n"_cp,
        p.k_flange);
    Text(s, "                                                        Anschlussbewehrung\n");
}

void Joint_Rows(FILE* s, const EC2_Params& p) {
    // The format appends an "e" to the surface name, so joint_surface_name must hold the
    // uninflected adjective: "glatt" prints as "glatte Fugen". Only the first of the four rows
    // shows the clause and the heading.
    for (int i = 0; i < 4; ++i)
        OLI_Fprintf(
            s,
            i == 0
                ? Printf_Format<double, double, double, const char*>(
                      " 6.2.5(1)     c = %-4.2lf, ã = %-4.2lf, Ã = %-4.2lf  Fugen: Rauhigkeitsbeiwerte für %se Fugen\n"_cp)
                : Printf_Format<double, double, double, const char*>(
                      "              c = %-4.2lf, ã = %-4.2lf, Ã = %-4.2lf         %se Fugen\n"_cp),
            p.joint_c[i], p.joint_mu[i], p.joint_nu[i], p.joint_surface_name[i]);
}

void Crack_Rows(FILE* s, const EC2_Params& p) {
    static const char* kMore =
        "                                                   abgeschlossenem Rissbild\n";
    OLI_Fprintf(
        s,
        " 7.3.4(3)     k╬\\3╬r = %-5.2lf                    Risse: Beiwert zur Ermittlung des maximalen Rissabstands bei\n"_cp,
        p.k3_crack);
    Text(s, kMore);
    // Three decimals here against two for k_3, so that a value such as 0.425 is not rounded.
    OLI_Fprintf(
        s,
        "              k╬\\4╬r = %-5.3lf                    Risse: Beiwert zur Ermittlung des maximalen Rissabstands bei\n"_cp,
        p.k4_crack);
    Text(s, kMore);
}

void Deflection_Rows(FILE* s, const EC2_Params& p) {
    // The order must match the indices of K_system.
    static const char* const kSystem[5] = {"Einfeld", "Endfeld", "Mittelfeld", "Flachdecke",
                                           "Kragträger"_cp};
    // %-11.11s pads and cuts the name to exactly 11 characters, which keeps the equals signs in
    // one column: "Einfeld" gets four blanks, "Flachdecke" one.
    OLI_Fprintf(
        s,
        " 7.4.2(2)     K╬\\%-11.11s╬r = %-5.2lf          Verformungen ohne direkte Berechnung (Biegeschlankheit):\n"_cp,
        kSystem[0], p.K_system[0]);
    OLI_Fprintf(
        s,
        "              K╬\\%-11.11s╬r = %-5.2lf          Beiwert zur Berücksichtigung des statischen Systems\n"_cp,
        kSystem[1], p.K_system[1]);
    // Starts at 2 because the first two systems are written above together with the two lines of
    // explanation.
    for (int i = 2; i < 5; ++i)
        OLI_Fprintf(s, "              K╬\\%-11.11s╬r = %-5.2lf\n"_cp, kSystem[i], p.K_system[i]);
}

// Has no flag of its own: it is called for every buildings table, and each row group inside tests
// its own flag, so it may write nothing.
void Detailing_Rows(FILE* s, const EC2_Params& p) {
    if (P(20)) {
        OLI_Fprintf(
            s,
            " 8.2(2)       k╬\\1╬r = %-5.2lf                    Stababstände: Beiwert für den lichten Abstand zwischen\n"_cp,
            p.k1_spacing);
        Text(
            s,
            "                                                          parallelen Betonstählen oder Stahllagen\n"_cp);
    }
    if (P(21)) {
        // Order of the tests matters: an entered area wins over the German annex, which prints
        // only a reference, and the formula comes last. The rows for rho_w_min and as_vmin_wall
        // follow the same order.
        if (p.sel_as_min_beam == 1) {
            OLI_Fprintf(s, " 9.2.1.1(1)   A╬\\s,min╬r = %-5.2lf cm²            "_cp, p.as_min_beam);
        } else if (p.variant) {
            Text(s, " 9.2.1.1(1)   A╬\\s,min╬r s. NA-DE               "_cp);
        } else {
            OLI_Fprintf(s, " 9.2.1.1(1)   A╬\\s,min╬r = %5.2lf f╬\\ctm╬r/f╬\\yk╬r b╬\\t╬r d\n"_cp,
                        p.as_min_beam);
            // The formula takes a second line for its lower bound. The 0.0013 is fixed text and
            // does not come from the record.
            Text(s, "                     ‗ 0.0013 b╬\\t╬r d          "_cp);
        }
        Text(s, "Mindestbewehrung für Balken und Platten [cm²]\n"_cp);
    }
    if (P(22)) {
        OLI_Fprintf(
            s,
            " 9.2.1.2(1)   ╗╬\\1╬r = %-5.2lf                    Mindeststützmomente an gelenkigen Endauflagern:\n"_cp,
            p.beta1);
        Text(
            s,
            "                                            Anteil des größten Feldmoments am Stützmoment\n"_cp);
    }
    if (P(23)) {
        OLI_Fprintf(
            s,
            " 9.2.1.4(1)   ╗╬\\2╬r = %-5.2lf                    Verankerung der unteren Bewehrung an Endauflagern:\n"_cp,
            p.beta2);
        Text(
            s,
            "                                            Mindestanteil der größten Feldbewehrung an der unteren Bew.\n"_cp);
    }
    if (P(24)) {
        if (p.sel_rho_w_min == 1)
            OLI_Fprintf(s, " 9.2.2(5)     ╦╬\\w,min╬r = %-5.3lf                "_cp, p.rho_w_min);
        else if (p.variant)
            Text(s, " 9.2.2(5)     ╦╬\\w,min╬r s. NA-DE               "_cp);
        else
            OLI_Fprintf(s, " 9.2.2(5)     ╦╬\\w,min╬r = %5.3lf f╬\\ck╬r╬/1/2╬r / f╬\\yk╬r   "_cp,
                        p.rho_w_min);
        Text(s, "Mindestbewehrungsgrad der Querkraftbewehrung\n"_cp);
    }
    // Flag 30 is needed as well because the bridges table prints clause 9.5.2(2) with its own
    // values; without it a bridge application would show the building values too.
    if (P(25) && P(30)) Column_Rows(s, p.sel_as_min_column, p.as_min_column, p.as_min_column_floor);
    if (P(26)) {
        if (p.sel_as_vmin_wall == 1)
            OLI_Fprintf(s, " 9.6.2(1)     A╬\\s,vmin╬r = %-5.2lf               "_cp,
                        p.as_vmin_wall);
        else if (p.variant)
            Text(s, " 9.6.2(1)     A╬\\s,vmin╬r s. NA-DE              "_cp);
        else
            OLI_Fprintf(s, " 9.6.2(1)     A╬\\s,vmin╬r = %5.3lf A╬\\c╬r            "_cp,
                        p.as_vmin_wall);
        Text(s, "Vertikale Mindestbewehrung für Wände [cm²]\n"_cp);
    }
}

// The three lightweight functions form one run, called in the order shear, torsion, strut. This
// one opens clauses 11.6.1(1) and 11.6.1(2).
void Lightweight_Shear_Rows(FILE* s, const EC2_Params& p) {
    OLI_Fprintf(
        s,
        " 11.6.1(1)    C╬\\lRd,c╬r = %4.2lf / └╬\\c╬r            Leichtbeton: Beiwerte zur Ermittlung des Querkraftwiderstandes\n"_cp,
        p.c_lrd_c);
    if (p.sel_v_l_min == 1)
        OLI_Fprintf(s, "              Ã╬\\l,min╬r = %-5.3lf                "_cp, p.v_l_min);
    else
        OLI_Fprintf(s, "              Ã╬\\l,min╬r = %6.4lf k╬/3/2╬r f╬\\lck╬r╬/1/2╬r  "_cp,
                    p.v_l_min);
    Text(s, "             \n");
    OLI_Fprintf(s, "              k╬\\l1╬r = %4.2lf                                 \n"_cp, p.k_l1);
    // The factor ┴ with index 1 stays in both forms, so even the plain number is not yet the final
    // coefficient.
    if (p.sel_nu_l == 1)
        OLI_Fprintf(s, " 11.6.1(2)    Ã╬\\l╬r = %-5.3lf ┴╬\\1╬r                 "_cp, p.nu_l_shear);
    else
        OLI_Fprintf(s, " 11.6.1(2)    Ã╬\\l╬r = %5.3lf ┴╬\\1╬r (1 - f╬\\lck╬r/250)  "_cp,
                    p.nu_l_shear);
    Text(s, "Leichtbeton: Festigkeitsabminderungsbeiwert für Querkraft\n"_cp);
}

// Has no clause number, since it continues 11.6.1(2) from Lightweight_Shear_Rows. In the
// application lists flag 12 appears only together with flag 14, which prints that row first.
void Lightweight_Torsion_Row(FILE* s, const EC2_Params& p) {
    if (p.sel_nu_l == 1)
        OLI_Fprintf(s, "              Ã╬\\l╬r = %-5.3lf ┴╬\\1╬r                 "_cp,
                    p.nu_l_torsion);
    else
        OLI_Fprintf(s, "              Ã╬\\l╬r = %5.3lf ┴╬\\1╬r (1 - f╬\\lck╬r/250)  "_cp,
                    p.nu_l_torsion);
    Text(s, "Leichtbeton: Festigkeitsabminderungsbeiwert für Torsion\n"_cp);
}

void Lightweight_Strut_Rows(FILE* s, const EC2_Params& p) {
    if (p.sel_nu1_l == 1)
        OLI_Fprintf(s, " 11.6.2(1)    Ã╬\\1l╬r = %-5.3lf ┴╬\\1╬r                "_cp, p.nu1_l);
    else
        OLI_Fprintf(s, " 11.6.2(1)    Ã╬\\1l╬r = %5.3lf ┴╬\\1╬r (1 - f╬\\lck╬r/250) "_cp, p.nu1_l);
    Text(s, "Leichtbeton: Beiwert zur Ermittlung der maximalen\n");
    Text(s, "                                                         Querkrafttragfähigkeit\n"_cp);
}

// Opens a table; each caller must close it with Oli_Table_End. Only the buildings table, which
// comes first, asks for the annex in its caption.
void Table_Head(FILE* s, Design_Code_Type type, int with_annex) {
    NAD_Print_Caption(s, type, with_annex);
    if (!with_annex) OLI_setMarginsCM(s, 1, 0.0f, 0.0f);
    NAD_Print_Table_Head(s);
}

}  // namespace

// Replaces the whole selection each time, so nothing carries over from an earlier application. It
// must run before P is used, and the printers for fire and bridges depend on its result.
void EC2_Select_Clauses() {
    for (int& flag : EC2_Clause_Flags) flag = 0;
    // With detail 1 the registry alone decides. The early return skips the application lists and
    // also NAD_All_Rules.
    if (NAD_Registry_Detail() == 1) {
        for (int p = 0; p < kEC2_Clause_Count; ++p) EC2_Clause_Flags[p] = NAD_Part_Used(2, p);
        // If the registry reports neither buildings (30) nor bridges (31), buildings is assumed;
        // otherwise the rows that require flag 30 would vanish from both tables.
        if (!P(30) && !P(31)) EC2_Clause_Flags[30] = 1;
        return;
    }
    // Base set for every application. One that has no case below prints with just these three
    // flags.
    Set({0, 2, 30});
    switch (Find_Current_Application()) {
        case 58:
            Set({3, 4, 6, 10, 14, 18, 21, 24});
            break;
        case 56:
            Set({1, 3, 4, 10, 14, 18, 24, 26});
            break;
        case 50:
        // The only list that turns on 30 and 31 together, so buildings and bridges tables are both
        // printed; 27 from the last range adds the fire table.
        case 54:
            Set_Range(0, 5);
            Set_Range(10, 18);
            Set({21});
            Set_Range(24, 31);
            break;
        case 104:
            Set_Range(0, 4);
            Set({10, 11, 12, 14, 17, 18, 21, 24});
            break;
        case 105:
            Set_Range(0, 4);
            Set({10, 11, 12, 14, 17, 18, 21, 24, 25, 26});
            break;
        case 114:
        // Pure bridge applications: 31 is set and 30 withdrawn. 115 shares the list and adds
        // columns (25) and walls (26).
        case 115:
            Set_Range(0, 3);
            Set({10, 11, 17, 18, 21, 24, 31});
            if (Find_Current_Application() == 115) Set({25, 26});
            // Takes back what the base set switched on, so it has to come after it. The main table
            // then drops 3.1.6, the strut rows and the fatigue k_1, which the bridges table prints
            // with its own values.
            EC2_Clause_Flags[30] = 0;
            break;
        case 32:
            Set_Range(0, 4);
            Set({6, 7, 10, 14});
            // Covers the detailing rows 19 to 24. Flag 29 without 28 below means that the fire
            // table shows k_m but not k.
            Set_Range(16, 24);
            Set({27, 29});
            break;
        case 33:
        case 84:
            Set_Range(0, 4);
            // The counterpart for fire: 28 without 29 shows k but not k_m.
            Set({10, 11, 12, 14, 17, 18, 24, 25, 27, 28});
            break;
        case 94:
            Set_Range(0, 4);
            // No flag 10, hence no shear, strut, flange or joint rows; flag 8 brings in the
            // slenderness limit.
            Set({8, 18, 25, 26});
            break;
        case 103:
            Set_Range(0, 4);
            Set({10, 14, 17, 18, 21, 24, 25, 26});
            break;
        case 121:
            Set_Range(0, 4);
            Set({10, 14, 17, 18, 21, 24});
            break;
        case 220:
            Set_Range(0, 4);
            Set({9, 10, 14, 17, 18, 21, 24, 25});
            break;
        case 242:
            Set_Range(0, 4);
            Set({10, 11, 12, 14, 17, 18, 21, 24, 25});
            break;
        default:
            break;
    }
    // Comes after the switch so that it overrides every list, including the withdrawn flag 30. In
    // this branch it is also the only way to flag 32, the imperfection row, which no list
    // contains.
    if (NAD_All_Rules == 1)
        for (int& flag : EC2_Clause_Flags) flag = 1;
}

// Prints the buildings table. A missing stream or record returns before the head is written, so no
// table is left open.
void EC2_Print(FILE* s) {
    if (!s) return;
    const EC2_Params* record = NAD_Get_EC2();
    if (!record) return;
    const EC2_Params& p = *record;
    // Made anew here, so this function can be called alone, and a call to the fire or bridges
    // printer afterwards finds the flags filled.
    EC2_Select_Clauses();
    Table_Head(s, 4, 1);
    if (P(0)) Factor_Rows(s, p);
    // The scatter of the prestressing force is shown only when the bridges part is in use,
    // although it stands in this table.
    if (P(0) && P(31)) Prestress_Rows(s, p);
    if (P(30)) {
        if (P(2))
            OLI_Fprintf(
                s,
                " 3.1.6(1)P    Ó╬\\cc╬r = %-5.2lf                   Abminderungsbeiwert für die Betondruckfestigkeit\n"_cp,
                p.alpha_cc);
        if (P(3))
            OLI_Fprintf(
                s,
                " 3.1.6(2)P    Ó╬\\ct╬r = %-5.2lf                   Abminderungsbeiwert für die Betonzugfestigkeit\n"_cp,
                p.alpha_ct);
    }
    if (P(6)) Cover_Rows(s, p);
    if (P(32))
        OLI_Fprintf(
            s,
            " 5.2(6)       ░╬\\0╬r = 1/%-5.0lf                  Imperfektion: Grundwert der Schiefstellung\n"_cp,
            p.theta0_divisor);
    if (P(7)) Redistribution_Rows(s, p);
    if (P(8)) Slenderness_Row(s, p);
    if (P(9)) {
        OLI_Fprintf(
            s,
            " 5.8.6(3)     └╬\\cE╬r = %-5.2lf                   Teilsicherheitsbeiwert für den E-Modul beim Nachweis\n"_cp,
            p.gamma_cE);
        Text(s,
             "                                            der Knicksicherheit (Th. II. O. im Zust. "
             "2)\n");
    }
    if (P(10)) Shear_Rows(s, p);
    if (P(11)) Torsion_Row(s, p);
    // Strut rows need the buildings flag, since the bridges table repeats them with its own
    // limits. The flange and joint rows have no such twin there and depend on 15 and 16 instead.
    if (P(10) && P(30)) Strut_Rows(s, p);
    if (P(10) && P(15)) Flange_Rows(s, p);
    if (P(10) && P(16)) Joint_Rows(s, p);
    if (P(17))
        OLI_Fprintf(
            s,
            " 6.8.4(1)     └╬\\F,fat╬r = %-5.2lf                Ermüdung: Sicherheitsbeiwert für die Einwirkungen\n"_cp,
            p.gamma_F_fat);
    if (P(17) && P(30)) Fatigue_K1_Row(s, "6.8.7(1)", p.k1_fatigue);
    if (P(18)) Crack_Rows(s, p);
    if (P(19)) Deflection_Rows(s, p);
    Detailing_Rows(s, p);
    if (P(4)) {
        OLI_Fprintf(
            s,
            " 11.3.5(1)    Ó╬\\lcc╬r = %-5.2lf                  Leichtbeton: Abminderungsbeiwert für die Betondruckfestigkeit\n"_cp,
            p.alpha_lcc);
        OLI_Fprintf(
            s,
            " 11.3.5(2)    Ó╬\\lct╬r = %-5.2lf                  Leichtbeton: Abminderungsbeiwert für die Betonzugfestigkeit\n"_cp,
            p.alpha_lct);
    }
    // Flag 14 is tested twice, around the torsion row, to keep the clauses ascending: 11.6.1 for
    // shear and torsion, then 11.6.2.
    if (P(14)) Lightweight_Shear_Rows(s, p);
    if (P(12)) Lightweight_Torsion_Row(s, p);
    if (P(14)) Lightweight_Strut_Rows(s, p);
    if (P(5)) {
        OLI_Fprintf(
            s,
            " 12.3.1(1)    Ó╬\\cc,pl╬r = %-5.2lf                unbew.Beton: Abminderungsbeiwert für die Betondruckfestigkeit\n"_cp,
            p.alpha_cc_pl);
        OLI_Fprintf(
            s,
            "              Ó╬\\ct,pl╬r = %-5.2lf                unbew.Beton: Abminderungsbeiwert für die Betonzugfestigkeit\n"_cp,
            p.alpha_ct_pl);
    }
    if (P(13)) {
        // There is no choice field here: under the German annex the stored k_p is never printed,
        // only the reference.
        if (p.variant)
            Text(
                s,
                " 12.6.3(2)    k╬\\p╬r s. NA-DE                   unbew.Beton: Beiwert zur Ermittlung der Bemessungsspannung\n"_cp);
        else
            OLI_Fprintf(
                s,
                " 12.6.3(2)    k╬\\p╬r = %-5.2lf                    unbew.Beton: Beiwert zur Ermittlung der Bemessungsspannung\n"_cp,
                p.k_p);
        Text(s,
             "                                                         bei der "
             "Querkraftbemessung\n");
    }
    Oli_Table_End(s);
}

// Prints the fire table from the flags of the last selection and makes none itself; without flag
// 27 it writes nothing.
void EC2_Print_Fire(FILE* s) {
    if (!s || !P(27)) return;
    const EC2_Params* record = NAD_Get_EC2();
    if (!record) return;
    const EC2_Params& p = *record;
    OLI_reserveSpaceCM(s, 4.0f);
    Table_Head(s, 10, 0);
    OLI_Fprintf(
        s, " 2.3(2)       └╬\\M,fi╬r = %-5.2lf                 Materialsicherheitsbeiwert\n"_cp,
        p.gamma_M_fi);
    OLI_Fprintf(s,
                " 3.2.3(5)     Klasse %16s       Betonstahl-Klasse zur Beschreibung der "
                "Spannungs-Dehnungs-\n",
                p.steel_class_fire == 1 ? "X (Tabelle 3.2b)" : "N (Tabelle 3.2a)");
    // Both class texts above are exactly 16 characters long, so the explanation stays in its
    // column whichever is chosen.
    Text(s, "                                            beziehung bei erhöhten Temperaturen\n"_cp);
    // Choice 1 names only the two limits and leaves lambda_c_x out.
    if (p.sel_lambda_c == 1) {
        Text(s, " 3.3.3(1)     ┼╬\\c╬r = ┼╬\\co╬r oder ┼╬\\cu╬r             "_cp);
        Text(s, "thermische Leitfähigkeit des Betons\n"_cp);
        Text(
            s,
            "              s. Bemessungsoptionen         ┼╬\\co╬r oberer Grenzwert, ┼╬\\cu╬r unterer Grenzwert n. 3.3.3(2)\n"_cp);
    } else {
        // lambda_c_x interpolates between the limits: 0 gives the lower one, 1 the upper. With
        // limits 1.0 and 2.0 a value of 0.25 gives 1.0 + 0.25 * 1.0 = 1.25.
        OLI_Fprintf(s, " 3.3.3(1)     ┼╬\\c╬r = ┼╬\\cu╬r + %5.3lf (┼╬\\co╬r-┼╬\\cu╬r)    "_cp,
                    p.lambda_c_x);
        Text(s, "thermische Leitfähigkeit des Betons\n"_cp);
        Text(
            s,
            "                                            ┼╬\\co╬r oberer Grenzwert, ┼╬\\cu╬r unterer Grenzwert n. 3.3.3(2)\n"_cp);
    }
    // The class is printed as a number, and the padding allows for a single digit.
    OLI_Fprintf(s,
                " 6.1(5)       Klasse %1d (Tabelle 6.1N)       hochfester Beton: Beton-Klasse zur "
                "Beschreibung der\n",
                p.hsc_class);
    Text(s, "                                                              Festigkeitsreduktion\n");
    if (P(28))
        OLI_Fprintf(
            s,
            " 6.4.2.1(3)   k = %-5.3lf                     hochfester Beton: Beiwert für die Querschnittsreduktion\n"_cp,
            p.k_hsc);
    if (P(29)) {
        OLI_Fprintf(
            s,
            " 6.4.2.2(2)   k╬\\m╬r = %-5.3lf                    hochfester Beton: Beiwert für die Momententragfähigkeit\n"_cp,
            p.k_m);
        Text(s,
             "                                                              bei Brandbeanspruchung "
             "in der Zugzone\n");
    }
    Oli_Table_End(s);
}

// Prints the bridges table from the last selection, like the fire table, with flag 31 as its
// condition. It reads the separate bridge fields of the record, so a change to a building value
// does not show here.
void EC2_Print_Bridges(FILE* s) {
    if (!s || !P(31)) return;
    const EC2_Params* record = NAD_Get_EC2();
    if (!record) return;
    const EC2_Params& p = *record;
    OLI_reserveSpaceCM(s, 4.0f);
    Table_Head(s, 21, 0);
    if (P(2))
        OLI_Fprintf(
            s,
            " 3.1.6(101)P  Ó╬\\cc╬r = %-5.2lf                   Abminderungsbeiwert für die Betondruckfestigkeit\n"_cp,
            p.alpha_cc_bridge);
    if (P(3))
        OLI_Fprintf(
            s,
            " 3.1.6(102)P  Ó╬\\ct╬r = %-5.2lf                   Abminderungsbeiwert für die Betonzugfestigkeit\n"_cp,
            p.alpha_ct_bridge);
    if (P(10)) {
        OLI_Fprintf(
            s,
            " 6.2.2(101)   C╬\\Rd,c╬r = %5.2lf / └╬\\c╬r            Beiwerte zur Ermittlung des Querkraftwiderstandes\n"_cp,
            p.c_rd_c_bridge);
        Shear_Min_Row(s, p.sel_v_min_bridge, p.v_min_bridge);
        Shear_K1_Row(s, p.k1_shear_bridge);
        Cot_Theta_Rows(s, p.cot_theta_min_bridge, p.cot_theta_max_bridge);
        OLI_Fprintf(
            s,
            " 6.2.3(103)   Ó╬\\cw╬r = %-5.2lf                   Beiwert zur Berücksichtigung des Spannungszustands im Druckgurt\n"_cp,
            p.alpha_cw_bridge);
        Nu1_Row(s, p.sel_nu1_bridge, p.nu1_bridge);
    }
    if (P(17)) Fatigue_K1_Row(s, "6.8.7(101)", p.k1_fatigue_bridge);
    // The stress limits of 7.2 have no flag of their own and follow flag 2, which is in the base
    // set. k_stress is counted from 0, so k_1 to k_5 are its entries 0 to 4.
    if (P(2)) {
        OLI_Fprintf(
            s,
            " 7.2(102)     k╬\\1╬r = %-5.2lf                    Beiwert zur Ermittlung der zul. Betondruckspannung\n"_cp,
            p.k_stress[0]);
        OLI_Fprintf(
            s,
            " 7.2(3)       k╬\\2╬r = %-5.2lf                    Beiwert zur Ermittlung der Betondruckspannung für\n"_cp,
            p.k_stress[1]);
        Text(s, "                                                        lineares Kriechen\n");
        OLI_Fprintf(
            s,
            " 7.2(3)       k╬\\3╬r = %-5.2lf                    Beiwert zur Ermittlung der Stahlspannung\n"_cp,
            p.k_stress[2]);
        OLI_Fprintf(
            s,
            " 7.2(3)       k╬\\4╬r = %-5.2lf                    Beiwert zur Ermittlung der Stahlspannung für\n"_cp,
            p.k_stress[3]);
        Text(s, "                                                        indirekte Einwirkungen\n");
        OLI_Fprintf(
            s,
            " 7.2(3)       k╬\\5╬r = %-5.2lf                    Beiwert zur Ermittlung der Spannstahlspannung\n"_cp,
            p.k_stress[4]);
    }
    // No test of flag 30 as in the main table: the bridge values are shown even if the building
    // values were printed too.
    if (P(25))
        Column_Rows(s, p.sel_as_min_column_bridge, p.as_min_column_bridge,
                    p.as_min_column_floor_bridge);
    Oli_Table_End(s);
}

// Checks the record before writing anything, so a missing one leaves no title without tables
// behind it.
void EC2_Print_All(FILE* s) {
    if (!s || !NAD_Get_EC2()) return;
    OLI_End_Text(s);
    OLI_setFlags(s, 896);
    // Reserved before the title, so the space is asked for while the title is still to come.
    OLI_reserveSpaceCM(s, 6.0f);
    NAD_Print_Title(s);
    EC2_Select_Clauses();
    EC2_Print(s);
    // EC2_Print has just repeated the selection, so these two tests read the flags it left. Fire
    // and bridges must stay behind it.
    if (P(27)) EC2_Print_Fire(s);
    if (P(31)) EC2_Print_Bridges(s);
}
