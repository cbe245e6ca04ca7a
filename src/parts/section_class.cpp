// Class of one compressed part by c/t, EN 1993-1-1 Table 5.2 and 5.5.2(9).
#include "parts/section_class.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/cp850.h"
#include "platform/printf_format.h"
#include "printlist/bolt_group.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"
#include "sections/request/plate_limits.h"

namespace {

// Limits of classes 1, 2, 3 (times eps, tube times eps²) and the text of
// the stress distribution.
struct Class_Limits {
    // l[k - 1] is the limit of class k. The limits are held for eps = 1; the caller divides c/t by
    // eps instead of scaling all three.
    double l[3] = {0.0, 0.0, 0.0};
    char stress[96] = "";
};

// text: the stress text is formed only for a print list.
Class_Limits Limits_Of(int part_type, double alpha, double psi, bool tip_in_tension, bool text) {
    Class_Limits c;
    auto set = [&c, text](double l1, double l2, double l3, const char* stress) {
        c.l[0] = l1, c.l[1] = l2, c.l[2] = l3;
        if (text) std::snprintf(c.stress, sizeof c.stress, "%s", stress);
    };
    switch (part_type) {
        case kPart_Internal:
            // alpha arrives here as a share of the width, capped at 1 by Check_Part_Class. Values
            // near 1 and near 0.5 take the fixed table limits, everything between and below goes
            // through the formulas in alpha and psi.
            if (alpha > 0.99) {
                set(33, 38, 42, "Druck");
            } else if (std::fabs(alpha - 0.5) < 0.01) {
                set(72, 83, 124, "Biegung");
            } else {
                // psi down to -3 (EN 1993-1-1 Table 5.2 goes on below; the
                // limit grows there, so stopping at -3 is on the safe side).
                const double l3 = Internal_Part_Class3_Limit(psi, 1.0);
                set(Internal_Part_Limit(1, alpha, 1.0), Internal_Part_Limit(2, alpha, 1.0), l3, "");
                if (text)
                    Checked_Snprintf(c.stress, sizeof c.stress, "Druck+Biegung (Ê = %.2lf)"_cp,
                                     psi);
            }
            break;
        case kPart_Outstand:
            if (alpha > 0.99) {
                set(9, 10, 14, "Druck");
            } else {
                // The floor of 0.43 keeps the class-3 limit at 21 * sqrt(0.43) = 13.77 or more,
                // close to the 14 of uniform compression.
                const double k_sigma = std::max(Outstand_K_Sigma(psi, tip_in_tension), 0.43);
                set(Outstand_Limit(1, alpha, tip_in_tension, 1.0),
                    Outstand_Limit(2, alpha, tip_in_tension, 1.0), 21.0 * std::sqrt(k_sigma), "");
                if (text)
                    Checked_Snprintf(c.stress, sizeof c.stress,
                                     "Druck+Biegung (Ê = %.2lf, k╬\\╠╬r = %.2lf)"_cp, psi, k_sigma);
            }
            break;
        case kPart_Tube:
            set(50, 70, 90, "Biegung/Druck");
            break;
        // Zero limits for classes 1 and 2 are exceeded by any ratio that gets as far as the
        // comparison, so an angle condition yields class 3 or 4 and nothing better.
        case kPart_Angle_Condition_1:
            set(0, 0, 15, "");
            break;
        default:
            set(0, 0, 11.5, "");
            break;
    }
    return c;
}

// A grade without yield strength: the part cannot be classified.
void Print_No_Strength(FILE* file, int detail, const char* label) {
    if (!file || detail < 1) return;
    OLI_Printf(file, "%s", OLI_Line_Prefix);
    if (label && *label) OLI_Printf(file, "%s: ", label);
    OLI_Printf(file, "%sStreckgrenze f╬\\y╬r = 0: Q-Klasse nicht ermittelbar%s %s"_cp,
               Markup_Color_Red(), Markup_Color_Reset(), Markup_Error_Exclamation());
}

}  // namespace

// The cases without a part, without compression and without yield strength are settled first; then
// the limits are formed, the third is raised and the ratio is compared. Printing comes last, so
// the class and *u do not depend on file or detail.
int Check_Part_Class(int part_type, int wanted, double* u, double c_t, double f_y, double E,
                     double alpha, double sigma_com, double gamma_M0, FILE* file, int detail,
                     const char* label) {
    if (u) *u = 0.0;
    const bool tube = part_type == kPart_Tube;
    const double eps = Compute_Epsilon(f_y, E, nullptr);
    const double eps_k = tube ? eps * eps : eps;  // factor on the limits
    // With eps = 0 the bare c/t is tested, which avoids the division and lets an absent part
    // return 0 before the fault branch below could report it as class 4.
    if (eps_k > 0.0 ? c_t / eps_k < 0.001 : c_t < 0.001) return 0;

    bool tip_in_tension = false;
    // For types above kPart_Internal the sign is only a flag and is stripped here. A negative
    // alpha of an internal part stays negative and leaves with class 0 on the next test.
    if (part_type > kPart_Internal && alpha < 0.0) alpha = -alpha, tip_in_tension = true;
    if (alpha < 0.01) return 0;
    double psi = 1.0;
    // psi is the ratio of the edge stresses: alpha = 0.5 gives 1 - 2 = -1, alpha = 0.2 gives -4
    // and is held at -3. An alpha of exactly 1 gives psi = 0, which does no harm because the
    // limits for uniform compression do not use psi.
    if (alpha >= kAlpha_Full_Compression)
        alpha = 1.0;
    else
        psi = std::max(1.0 - 1.0 / alpha, -3.0);

    if (eps_k <= 0.0) {  // f_y = 0: no limit can be formed
        Print_No_Strength(file, detail, label);
        if (u && wanted > 0) *u = kClass_Fault_Utilisation;
        return 4;
    }
    const double R = c_t / eps_k;
    // Without a print list no text is formed (the silent runs of every
    // load combination call this many times).
    const bool printing = file && detail >= 1;
    Class_Limits lim = Limits_Of(part_type, alpha, psi, tip_in_tension, printing);

    // EN 1993-1-1 5.5.2(9): class-3 limit raised by sqrt(f_y / (gamma_M0 sigma_com,Ed)).
    char note[256] = "";
    // A gamma_M0 of 0 switches the raise off, as does a stress of 0. Example: f_y = 355, gamma_M0
    // = 1.0 and sigma_com = 200 give q = 1.775 and f = 1.332, so a limit of 42 becomes 55.96.
    if (gamma_M0 * sigma_com > 0.0) {
        const double q = f_y / (gamma_M0 * sigma_com);
        // The tube limit goes with eps squared, so its factor is the quotient itself and not the
        // root.
        const double f = tube ? q : std::sqrt(q);
        if (f > 1.0) {
            const char* sup = tube ? "²"_cp : "";
            if (printing)
                Checked_Snprintf(note, sizeof note,
                                 "╠╬\\com,Ed╬r = %.2lf N/mm²:  max c/t = "
                                 "%.2f%s%.2lf%s¥%s = %.2lf%s¥%s = %.2lf"_cp,
                                 sigma_com, f, Times_Sign, lim.l[2], Times_Sign, sup, f * lim.l[2],
                                 Times_Sign, sup, f * lim.l[2] * eps_k);
            // Done after the note is formed, because the note shows the limit before and after the
            // raise. Classes 1 and 2 keep their limits.
            lim.l[2] *= f;
        }
    }

    // The comparisons are strict, so a ratio exactly on a limit still gets the better class. With
    // limits 33, 38, 42 a ratio of 38 is class 2 and 40 is class 3.
    const int cls = R > lim.l[2] ? 4 : R > lim.l[1] ? 3 : R > lim.l[0] ? 2 : 1;
    double U = 0.0;
    if (wanted > 0) {
        const double l_w = lim.l[std::min(wanted, 3) - 1];
        // The zero limits of the angle conditions give utilisation 0 here instead of a division by
        // zero.
        U = l_w > 0.001 ? R / l_w : 0.0;
        if (U > 1.0 && U < 1.001) U = 1.0;
    }
    if (u) *u = U;

    if (!file || detail < 1) return cls;
    const char* prefix = OLI_Line_Prefix;
    OLI_Printf(file, "%s", prefix);
    if (!label || !*label)
        OLI_Printf(file, "Q-Klasse %d", cls);
    else if (detail == 1)
        OLI_Printf(file, "%s: Q-Klasse %d", label, cls);
    else
        OLI_Printf(file, "%s\n%s  Q-Klasse %d", label, prefix, cls);
    if (detail == 1) {
        if (U > 0.001) OLI_Printf(file, ",  Ausnutzung U╬\\c/t╬r = %.3lf"_cp, U);
        return cls;
    }

    // Class 4 has no limit of its own, so the class-3 limit it exceeds is shown and the relation
    // sign turns accordingly.
    const double shown = lim.l[std::min(cls, 3) - 1];
    OLI_Printf(file, "%s", " für"_cp);
    if (part_type == kPart_Angle_Condition_1) {
        OLI_Printf(file, " c/t = %.2lf (knickstabähnl. Verhalten)"_cp, c_t);
    } else if (tube) {
        OLI_Printf(file, " c/t = %.2lf (runder Hohlquerschnitt) %s %.2lf%s¥²"_cp, c_t,
                   Relation_Sign_Le(float(R), float(shown)), shown, Times_Sign);
    } else {
        if (alpha > 0.99) OLI_Printf(file, " ║ = %.3lf, "_cp, alpha);
        OLI_Printf(file, " c/t = %.2lf", c_t);
        if (part_type == kPart_Internal || part_type == kPart_Outstand) {
            OLI_Printf(file, " (%s gestützt"_cp,
                       part_type == kPart_Internal ? "beidseitig" : "einseitig");
            // Plain "Druck" has five characters and is left out, since alpha has already been
            // printed for that case; the longer texts pass.
            if (std::strlen(lim.stress) > 5) OLI_Printf(file, ", %s", lim.stress);
            OLI_Printf(file, ")");
        }
        OLI_Printf(file, " %s %.2lf%s¥"_cp, Relation_Sign_Le(float(R), float(shown)), shown,
                   Times_Sign);
    }
    OLI_Printf(file, " = %.2lf", shown * eps_k);

    const bool note_written = wanted >= 3 && note[0];
    if (note_written) OLI_Printf(file, "\n%s  %s", prefix, note);
    if (U > 0.001) {
        OLI_Printf(file, "\n%s  Ausnutzung U╬\\c/t╬r = (c/t) / (max c/t) = %.3lf"_cp, prefix, U);
        // R / U gives back the limit of the wanted class without eps. The clause is dropped when
        // the note has already stated the raised limit.
        if (!note_written)
            OLI_Printf(file, ",  max c/t = %.2lf%s¥%s = %.2lf"_cp, R / U, Times_Sign,
                       tube ? "²"_cp : "", eps_k * R / U);
    }
    return cls;
}
