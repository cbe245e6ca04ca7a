/*
 * Computes the factors, lengths and positions that several components need around a column web,
 * its added plates and its stiffeners, and prints the working as it goes. In the functions that
 * return a computed value, the result is found first and does not depend on the print arguments,
 * so a null file gives the same number silently. The layout checks first turn pitches into
 * positions that grow downwards and then compare these with the band each stiffener takes up.
 * Lengths are in mm and forces in N; the print converts to cm² and kN. Small tolerances keep
 * rounding from deciding a comparison.
 */
#include "components/component_shared.h"

#include <algorithm>
#include <cmath>

#include "platform/cp850.h"
#include "platform/wrx_messages.h"
#include "printlist/bolt_group.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"

namespace {

constexpr double kSqrt2 = 1.4142135623730951;
constexpr double kSqrt3 = 1.7320508075688772;

// The prefix goes to a %s, for which a null pointer is not allowed, so a missing one becomes empty
// text.
const char* Pre() {
    return Print_Line_Prefix ? Print_Line_Prefix : "";
}

// The argument is true for a failure, the reverse of a usual "ok" flag.
const char* Verdict(bool fails) {
    return fails ? Markup_Not_Ok() : Markup_Ok();
}

}  // namespace

// h is the side in the direction of bending and enters squared: b = 100, h = 10 gives 1666.7 mm³,
// the plastic modulus below 2500 mm³. Swapping the arguments changes the result.
double Rect_Elastic_Modulus(double b, double h) {
    return b * h * h / 6.0;
}

double Rect_Plastic_Modulus(double b, double h) {
    return b * h * h / 4.0;
}

// Reduces the web resistance for shear by straight lines between 1 at beta 0.5, w1 at beta 1 and
// w2 at beta 2. With b_eff * t_w equal to A_v, w1 is 0.659 and w2 is 0.402; beta 0.75 then gives
// 0.659 + 0.5 * 0.341 = 0.830, and beta 1.5 gives 0.530. Level 1 prints the value, level 2 also
// the formula.
double Web_Shear_Interaction_Omega(double b_eff, double t_w, double A_v, double beta, FILE* file,
                                   int level) {
    // Without a shear area the ratio is 0, which makes w1 and w2 both 1 and avoids the division by
    // zero.
    const double ratio = A_v > 0.0 ? b_eff * t_w / A_v : 0.0;
    const double x = ratio * ratio;
    const double w1 = 1.0 / std::sqrt(1.0 + 1.3 * x);
    const double w2 = 1.0 / std::sqrt(1.0 + 5.2 * x);
    // Ranges of beta: 0 below 0, 1 up to 0.5, 2 to 1, 3 at 1, 4 to 2, 5 at 2, 6 above.
    int range;
    double omega;
    // The limits are widened by 0.001, so a beta of -0.0005 still counts as 0. Outside 0 to 2 the
    // result is -1, a mark and not a factor: a caller has to test for it before multiplying.
    if (beta < -0.001) {
        range = 0, omega = -1.0;
    } else if (beta < 0.501) {
        range = 1, omega = 1.0;
    } else if (beta < 0.999) {
        range = 2, omega = w1 + 2.0 * (1.0 - beta) * (1.0 - w1);
    } else if (beta < 1.001) {
        range = 3, omega = w1;
    } else if (beta < 1.999) {
        range = 4, omega = w1 + (beta - 1.0) * (w2 - w1);
    } else if (beta < 2.001) {
        range = 5, omega = w2;
    } else {
        range = 6, omega = -1.0;
    }
    if (!file || level < 1) return omega;
    OLI_Printf(file, "%sAbminderungsbeiwert für die Interaktion mit Schubbeanspruchung"_cp, Pre());
    // Indexed by range. The ends are null because ranges 0 and 6 return before the table is read,
    // so that exit has to stay ahead of the print.
    static const char* const ranges[] = {
        nullptr,          ": 0 ¾ ╗ ¾ 0.5  ê  "_cp, " 0.5 < ╗ < 1  ê  "_cp,
        " ╗ = 1  ê  "_cp, " 1 < ╗ < 2  ê  "_cp,    " ╗ = 2  ê  "_cp,
        nullptr};
    if (range == 0 || range == 6) {
        OLI_Printf(file,
                   range == 0 ? Printf_Format<const char*>(" ╗ < 0  %s"_cp)
                              : Printf_Format<const char*>(" ╗ > 2  %s"_cp),
                   Markup_Not_Ok());
        OLI_Printf(file, "\n");
        return omega;
    }
    if (range != 1 || level >= 2) OLI_Printf(file, "%s", ranges[range]);
    // Range 1 ends here at every level, since its factor is the constant 1 and has no formula to
    // show.
    if (level < 2 || range == 1) {
        OLI_Printf(file, " ð = %.3lf\n"_cp, omega);
        return omega;
    }
    switch (range) {
        case 2:
            OLI_Printf(file, " ð = ð╬\\1╬r + 2%s(1-╗)%s(1-ð╬\\1╬r) = %.3lf\n"_cp, Times_Sign,
                       Times_Sign, omega);
            break;
        case 3:
            OLI_Printf(file, " ð = ð╬\\1╬r = %.3lf\n"_cp, omega);
            break;
        case 4:
            OLI_Printf(file, " ð = ð╬\\1╬r + (╗-1)%s(ð╬\\2╬r-ð╬\\1╬r) = %.3lf\n"_cp, Times_Sign,
                       omega);
            break;
        default:
            OLI_Printf(file, " ð = ð╬\\2╬r = %.3lf\n"_cp, omega);
            break;
    }
    // Range 1 has returned by now, so w1 is explained for ranges 2, 3 and 4. Range 4 uses both
    // values and continues this line with w2, while range 5 needs w2 alone and starts its own line
    // with the prefix.
    if (range != 5)
        OLI_Printf(
            file,
            "%smit  ð╬\\1╬r = 1 / [1 + 1.3%s(b╬\\eff╬r%st╬\\w╬r/A╬\\v╬r)╬/2╬r]╬/1/2╬r = %.3lf"_cp,
            Pre(), Times_Sign, Times_Sign, w1);
    if (range >= 4) {
        using Format = Printf_Format<const char*, const char*, const char*, double>;
        OLI_Printf(
            file,
            range == 5
                ? Format(
                      "%smit  ð╬\\2╬r = 1 / [1 + 5.2%s(b╬\\eff╬r%st╬\\w╬r/A╬\\v╬r)╬/2╬r]╬/1/2╬r = %.3lf"_cp)
                : Format(
                      "%s,  ð╬\\2╬r = 1 / [1 + 5.2%s(b╬\\eff╬r%st╬\\w╬r/A╬\\v╬r)╬/2╬r]╬/1/2╬r = %.3lf"_cp),
            range == 5 ? Pre() : "", Times_Sign, Times_Sign, w2);
    }
    OLI_Printf(file, "\n");
    return omega;
}

// Finds the plate slenderness of the web and from it the reduction for buckling. Up to 0.72 the
// web counts in full; beyond that the formula takes over almost without a jump, with 0.995 at a
// slenderness of 0.73 and 0.8 at 1.0.
double Web_Buckling_Rho(double b_eff_c, double d_w, double E, double t_w, double f_y, FILE* file,
                        int level) {
    const double den = E * t_w * t_w;
    // A zero E or t_w gives slenderness 0 and so a factor of 1, not a division by zero.
    const double lambda = den > 0.0 ? 0.932 * std::sqrt(b_eff_c * d_w * f_y / den) : 0.0;
    const bool full = lambda <= 0.72 + 0.001;
    const double rho = full ? 1.0 : (lambda - 0.2) / (lambda * lambda);
    if (!file || level < 1) return rho;
    OLI_Printf(
        file,
        "%sPlattenschlankheitsgrad ┼╬\\p╬r = 0.932%s[(b╬\\eff,c╬r%sd╬\\w╬r%sf╬\\y╬r) / (E%st╬\\w╬r╬/2╬r)]╬/1/2╬r = %.3lf"_cp,
        Pre(), Times_Sign, Times_Sign, Times_Sign, Times_Sign, lambda);
    if (level >= 2) OLI_Printf(file, ",  E = %.0lf N/mm²"_cp, E);
    OLI_Printf(file, "\n");
    if (full)
        OLI_Printf(file, "%sAbminderungsbeiwert für Stegbeulen ╦ = 1\n"_cp, Pre());
    else
        OLI_Printf(
            file,
            "%sAbminderungsbeiwert für Stegbeulen ╦ = (┼╬\\p╬r-0.2) / ┼╬\\p╬r╬/2╬r = %.3lf\n"_cp,
            Pre(), rho);
    return rho;
}

// Adds the area of one web plate to the shear area. n only decides whether there is a plate at
// all: two plates add no more than one. With A_v = 3000 mm², b_s = 200, t_s = 12 and t_wc = 10,
// the plate counts with 10 mm and the result is 5000 mm², printed as 50.00 cm².
double Web_Shear_Area_With_Plates(double A_v, int n, double b_s, double t_s, double t_wc,
                                  FILE* file, int level) {
    if (n < 1) {
        if (file && level >= 2)
            OLI_Printf(file, "%sSchubfläche A╬\\v╬r = %.2lf cm²\n"_cp, Pre(), A_v * 0.01);
        return A_v;
    }
    // A plate thickness under 0.1 mm means none was given, and the web's own thickness is used.
    double t = t_s < 0.1 ? t_wc : t_s;
    // Has to be found before the cap in the next line, after which t can no longer exceed t_wc and
    // the note on the reduced thickness would not be printed.
    const bool thicker = t > t_wc + 0.1;
    t = std::min(t, t_wc);
    const double area = A_v + b_s * t;
    if (!file || level < 1) return area;
    if (level == 1) {
        OLI_Printf(file, "%sSchubfläche mit Verstärkung A╬\\v╬r%s = %.2lf cm²\n"_cp, Pre(), "",
                   area * 0.01);
        return area;
    }
    OLI_Printf(file, "%sAnordnung von zusätzlichen Stegblechen"_cp, Pre());
    if (n != 1) OLI_Printf(file, "%s", " (nur ein Stegblech zulässig)"_cp);
    OLI_Printf(file, ":\n");
    // The indent is shared by the whole print list and is taken back at the end of this block. A
    // return added in between would leave all later lines shifted.
    OLI_Set_Left_Indent(OLI_Get_Left_Indent() + 0.3);
    if (thicker)
        OLI_Printf(file,
                   "%sStegblechdicke t╬\\s╬r > t╬\\wc╬r  ê  t╬\\s╬r = t╬\\wc╬r = %.1lf mm\n"_cp,
                   Pre(), t);
    OLI_Printf(file, "%sSchubfläche ohne Verstärkung A╬\\v╬r' = %.2lf cm²\n"_cp, Pre(), A_v * 0.01);
    OLI_Printf(
        file,
        "%sErhöhung der Schubfläche um úA╬\\v╬r = b╬\\s╬r%st╬\\s╬r = %.2lf cm²,  b╬\\s╬r = %.1lf mm,  t╬\\s╬r = %.1lf mm\n"_cp,
        Pre(), Times_Sign, b_s * t * 0.01, b_s, t);
    OLI_Printf(file, "%sSchubfläche mit Verstärkung A╬\\v╬r%s = %.2lf cm²\n"_cp, Pre(),
               " = A╬\\v╬r'+úA╬\\v╬r"_cp, area * 0.01);
    OLI_Set_Left_Indent(OLI_Get_Left_Indent() - 0.3);
    return area;
}

// Checks the dimensions and steel of a web plate in one of two modes. With verdict set, each
// printed comparison ends in a mark, message boxes are possible and the result is 1 on failure.
// Without it the result is 0 even when a check failed, and the print closes with a request to
// check the dimensions. With show_all the comparisons that pass are printed too. No plate means
// nothing to check.
int Web_Plates_Check(const Plate* plate, double a_s, double t_wc, double d_c,
                     const Material* column, double b_eff_c, double b_eff_t, double l_s_min,
                     int verdict, FILE* file, int messages, int show_all) {
    if (!plate) return 0;
    const bool boxes = verdict && messages;
    const double b_s = plate->b, l_s = plate->l;
    double t_s = plate->t;
    bool failed = false;
    // Ends a printed line: the verdict in verdict mode.
    auto end_line = [&](bool fails) {
        if (verdict)
            OLI_Printf(file, "  %s\n", Verdict(fails));
        else
            OLI_Printf(file, "\n");
    };
    if (t_s > 0.1) {
        const bool thin = t_s < t_wc - 0.05;
        if (file && (thin || show_all)) {
            OLI_Printf(file,
                       "%sStegblechdicke t╬\\s╬r = %.1lf mm %s Stegdicke t╬\\wc╬r = %.1lf mm"_cp,
                       Pre(), t_s, Relation_Sign_Ge(t_s, t_wc), t_wc);
            end_line(thin);
        }
    } else {
        if (file && show_all)
            OLI_Printf(file, "%sStegblechdicke t╬\\s╬r = Stegdicke t╬\\wc╬r = %.1lf mm\n"_cp, Pre(),
                       t_wc);
        // The web's thickness stands in for a missing plate thickness because the width limit
        // below is a multiple of t_s. If the web has none either, t_s is 0 and so is that limit.
        t_s = t_wc > 0.1 ? t_wc : 0.0;
    }
    if (b_s > 0.1) {
        const double eps = Compute_Epsilon(column ? column->f_y : 0.0, 210000.0, nullptr);
        // The widest plate allowed for its thickness: with eps = 1 and t_s = 10 mm the limit is
        // 400 mm, and 400.1 mm fails while 400.04 mm is let through.
        const double limit = 40.0 * eps * t_s;
        const bool fails = b_s > limit + 0.05;
        if (file && (fails || show_all)) {
            OLI_Printf(file, "%sStegblechbreite b╬\\s╬r = %.1lf mm %s 40%s¥%st╬\\s╬r = %.2lf mm"_cp,
                       Pre(), b_s, Relation_Sign_Le(b_s, limit), Times_Sign, Times_Sign, limit);
            OLI_Printf(file, ",  ¥ = %.2lf"_cp, eps);
            end_line(b_s > limit + 0.001);
        }
        if (fails) {
            failed = true;
            if (boxes) PrintMessage("Stegblechbreite > %.2lf mm (40*¥*Stegblechdicke)!"_cp, limit);
        }
    }
    // A dimension that must reach a limit: printed when it fails (or always
    // with show_all), failing 0.05 mm below the limit.
    auto at_least = [&](double value, double limit,
                        Printf_Format<const char*, double, const char*, double> format,
                        const char* message, const char* tail) {
        const bool fails = value < limit - 0.05;
        if (file && (fails || show_all)) {
            OLI_Printf(file, format, Pre(), value, Relation_Sign_Ge(value, limit), limit);
            if (fails && tail) OLI_Printf(file, "%s", tail);
            end_line(fails);
        }
        // Stands apart from the printing above, so a failure is counted and its box shown even
        // with a null file.
        if (fails) {
            failed = true;
            if (boxes) PrintMessage("%s", message);
        }
    };
    // With a weld of throat a_s the plate may stop short of the fillets by one weld leg, √2 * a_s,
    // on either side: d_c = 300 and a_s = 5 ask for 285.9 mm. Without a weld size the full d_c is
    // needed.
    if (a_s > 0.001)
        at_least(
            b_s, d_c - 2.0 * kSqrt2 * a_s,
            "%sStegblechbreite b╬\\s╬r = %.1lf mm %s d╬\\c╬r-2╬/.╬ra╬\\s╬r╬/.╬r2╬/1/2╬r = %.1lf mm"_cp,
            "Stegblechbreite < Steghöhe (ohne Ausrundung) - 2 * Länge des Schweißnahtschenkels am Steg!"_cp,
            nullptr);
    else
        at_least(
            b_s, d_c,
            "%sStegblechbreite b╬\\s╬r = %.1lf mm %s Stützensteghöhe zwischen den Ausrundungen d╬\\c╬r = %.1lf mm"_cp,
            "Stegblechbreite < Stützensteghöhe zwischen den Ausrundungen!"_cp, nullptr);
    // Compared only when both effective widths and the plate length are known; a value near zero
    // means not given and must not count as a failure.
    if (b_eff_c > 0.1 && b_eff_t > 0.1 && l_s > 0.001)
        at_least(
            l_s, b_eff_c + b_eff_t,
            "%sStegblechlänge l╬\\s╬r = %.1lf mm %s b╬\\eff,c╬r+b╬\\eff,t╬r = %.2lf mm"_cp,
            "Stegblechlänge < wirksame Breiten des St³ützenstegs für Querdruck und Querzug!"_cp,
            nullptr);
    if (l_s_min > 0.1 && l_s > 0.1)
        at_least(l_s, l_s_min, "%sStegblechlänge l╬\\s╬r = %.1lf mm %s min l╬\\s╬r = %.2lf mm"_cp,
                 "Stegblechlänge < Trägerhöhe!"_cp, ", Stegblech wird nicht berücksichtigt."_cp);
    if (column) {
        // Yield and tensile strength are compared separately, and one lower value is enough. This
        // line is printed only on failure, even with show_all.
        const bool weaker =
            plate->material.f_y < column->f_y - 0.1 || plate->material.f_u < column->f_u - 0.1;
        if (weaker) {
            failed = true;
            if (file) {
                OLI_Printf(
                    file,
                    "%sDie Stahlfestigkeit des Stegblechs ist geringer als die Stahlfestigkeit des Stützenprofils"_cp,
                    Pre());
                end_line(true);
            }
            if (boxes)
                PrintMessage(
                    "%s",
                    "Die Stahlfestigkeit des Stegblechs ist geringer als die Stahlfestigkeit des Stützenprofils!"_cp);
        }
    }
    if (verdict) return failed ? 1 : 0;
    if (failed && file)
        OLI_Printf(file, "%sAbmessungen des Stegblechs überprüfen %s\n"_cp, Pre(),
                   Markup_Error_Exclamation());
    return 0;
}

namespace {

// Positions of bolt rows and stiffeners on one common axis: y for the rows, s for the stiffener
// centres, u for half the height a stiffener blocks around its centre. Up to 20 of each fit, so
// counts have to pass Clamp_Count before they index the arrays.
struct Row_Layout {
    int n;
    double y[20];
    double s[20];
    double u[20];
};

int Clamp_Count(int n) {
    return std::clamp(n, 0, 20);
}

// Sums the pitches into positions. With a = 50, p = {100} and b = 80 the rows lie at 50 and 150
// and the first stiffener at 130; with t = 10, c = 24 and a_w = 5 it blocks 5 + 12 + 5 = 22 to
// either side, from 108 to 152. A negative a counts as 0 for rows and stiffeners alike, which
// keeps their distances consistent.
void Layout(Row_Layout& g, int n, const double* p, double a, int m, const double* q, double b,
            const double* t, const double* a_w, double c) {
    g.n = Clamp_Count(n);
    m = Clamp_Count(m);
    const double a0 = std::max(a, 0.0);
    for (int i = 0; i < g.n; ++i) g.y[i] = i == 0 ? a0 : g.y[i - 1] + p[i - 1];
    for (int j = 0; j < m; ++j) {
        g.s[j] = j == 0 ? b + a0 : g.s[j - 1] + q[j - 1];
        g.u[j] = t[j] / 2.0 + c / 2.0 + a_w[j];
    }
}

}  // namespace

// Looks for rows that collide with a stiffener or flange and for a second row above the first
// stiffener. Returns 1 if anything was found; with no rows, no stiffeners or a missing array there
// is nothing to compare and the result is 0.
int Bolt_Rows_Check_Stiffener_Position(int* n, const double* p, double a, int m, const double* q,
                                       double b, const double* t, const double* a_w, double c,
                                       FILE* file, int messages) {
    if (!n || *n < 1 || m < 1 || !p || !q || !t || !a_w) return 0;
    Row_Layout g;
    Layout(g, *n, p, a, m, q, b, t, a_w, c);
    // Layout clamped only its own copy of m. The loop below needs the same limit, or it would read
    // beyond the 20 places filled there.
    m = Clamp_Count(m);
    int found = 0;
    // The edges of the band belong to it here, unlike in the loop below, which leaves out 0.001 at
    // each edge. With a band from 108 to 152 a first row at exactly 108 is found by this test
    // alone.
    if (g.y[0] >= g.s[0] - g.u[0] && g.y[0] <= g.s[0] + g.u[0]) {
        OLI_Printf(
            file,
            "%sDie erste Schraubenreihe befindet sich in Höhe einer Steife (eines Flanschs)  %s\n"_cp,
            Pre(), Markup_Not_Ok());
        if (messages)
            PrintMessage(
                "%s",
                "Die erste Schraubenreihe befindet sich in Höhe einer Steife (eines Flanschs) !"_cp);
        found = 1;
    } else if (g.y[0] < g.s[0] - g.u[0] && g.n >= 2 && g.s[0] - g.u[0] > g.y[1]) {
        OLI_Printf(
            file,
            "%sEs befinden sich mehr als eine Schraubenreihe oberhalb der Steife (des Flanschs)  %s\n"_cp,
            Pre(), Markup_Not_Ok());
        if (messages)
            PrintMessage(
                "%s",
                "Es befinden sich mehr als eine Schraubenreihe oberhalb der Steife (des Flanschs) !"_cp);
        found = 1;
    }
    for (int i = 0; i < g.n; ++i) {
        for (int j = 0; j < m; ++j) {
            if (g.s[j] - g.u[j] + 0.001 < g.y[i] && g.y[i] < g.s[j] + g.u[j] - 0.001) {
                OLI_Printf(
                    file,
                    "%sSchraubenreihe %d befindet sich in Höhe einer Steife (eines Flanschs)  %s\n"_cp,
                    Pre(), i + 1, Markup_Not_Ok());
                if (messages)
                    PrintMessage(
                        "Schraubenreihe %d befindet sich in Höhe einer Steife (eines Flanschs) !"_cp,
                        i + 1);
                found = 1;
                // One hit is enough for a row: where the bands of two stiffeners overlap, the row
                // is still reported once.
                break;
            }
        }
    }
    return found;
}

// Counts the rows that lie clear above the last stiffener and writes the count back to *n as well
// as returning it. With one row or fewer, or without stiffeners or arrays, *n stays as it is.
int Bolt_Rows_Above_Stiffener(int* n, const double* p, double a, int m, const double* q, double b,
                              const double* t, const double* a_w, double c) {
    if (!n) return 0;
    if (*n <= 1 || m < 1 || !p || !q || !t || !a_w) return *n;
    Row_Layout g;
    Layout(g, *n, p, a, m, q, b, t, a_w, c);
    const int last = Clamp_Count(m) - 1;
    // The upper edge of the last stiffener's band, lowered by 0.001 so that a row exactly on the
    // edge still counts. The count stops at the first row beyond it, which relies on positions
    // that do not decrease. With the edge at 108, rows at 50 and 150 give 1.
    const double limit = g.s[last] - a_w[last] + 0.001 - c / 2.0 - t[last] / 2.0;
    int count = 0;
    while (count < g.n && g.y[count] <= limit) ++count;
    *n = count;
    return count;
}

// Finds the length a stiffener needs to pass on half of F_Rd in shear, plus the part r that does
// not carry, and compares it with the plate's length. For f_y = 235, gamma_M0 = 1, t = 10, r = 0
// and F_Rd = 200000 N, tau is 135.7 N/mm² and the length 73.7 mm.
int Stiffener_Weld_Min_Length(int stiffener, const Plate* plate, double r, double t, double F_Rd,
                              double f_y, double gamma_M0, const char* thickness_label, FILE* file,
                              int level) {
    // These three values end up in divisors. When one is practically zero the check counts as
    // failed, and nothing is printed.
    if (gamma_M0 < 0.001 || t < 0.001 || f_y < 0.001) return 1;
    const char* sub = stiffener ? "st" : "R";
    const char* tl = thickness_label ? thickness_label : sub;
    const double tau = f_y / (kSqrt3 * gamma_M0);
    const double l_min = 0.5 * F_Rd / (t * tau) + r;
    // A missing plate has length 0, so a needed length above the tolerance then fails.
    const double l = plate ? plate->l : 0.0;
    const bool fails = l_min > l + 0.001;
    if (file) {
        OLI_Printf(file, "%sl╬\\%s,min╬r"_cp, Pre(), sub);
        if (level >= 1) {
            OLI_Printf(file, " = 0.5%sF╬\\Rd╬r / (t╬\\%s╬r%sÍ╬\\Rd╬r)"_cp, Times_Sign, tl,
                       Times_Sign);
            if (r > 0.1) OLI_Printf(file, " + r╬\\%s╬r"_cp, sub);
        }
        OLI_Printf(file, " = %.1lf mm  %s  %.1lf mm = l╬\\%s╬r"_cp, l_min,
                   Relation_Sign_Le(l_min, l), l, sub);
        OLI_Printf(file, "  %s\n", Verdict(fails));
        if (level >= 1) {
            OLI_Printf(file, "%smit Í╬\\Rd╬r = f╬\\y%s╬r/(3╬/1/2╬r%s└╬\\M0╬r) = %.1lf N/mm²"_cp,
                       Pre(), sub, Times_Sign, tau);
            if (level == 1) {
                OLI_Printf(file, ",  F╬\\Rd╬r = %.1lf kN"_cp, F_Rd * 0.001);
            } else {
                OLI_Printf(file, ",  t╬\\%s╬r = %.1lf mm"_cp, tl, t);
                if (r > 0.1) OLI_Printf(file, ",  r╬\\%s╬r = %.1lf mm"_cp, sub, r);
            }
            OLI_Printf(file, "\n");
        }
    }
    return fails ? 1 : 0;
}

int Value_In_Range_0_To_2_5(double x) {
    // Both ends are left out with a margin of 0.001: 0 and 2.5 give 0, and so does 2.4995.
    return (x > 0.001 && x < 2.5 - 0.001) ? 1 : 0;
}

// Each position builds on the one before, so p needs n-1 values: x = 50 with pitches 80 and 100
// gives 50, 130 and 230.
void Row_Positions_From_Pitches(int n, double* out, double x, const double* p) {
    if (n < 1 || !out) return;
    out[0] = x;
    for (int i = 1; i < n; ++i) out[i] = out[i - 1] + p[i - 1];
}

void TStub_Report_Leff_Undefined(FILE* file) {
    if (!file) return;
    OLI_Printf(file, "%s%swirksame Länge des äquivalenten T-Stummels nicht ermittelbar !%s\n"_cp,
               Pre(), Markup_Color_Red(), Markup_Color_Reset());
}

void TStub_Report_Resistance_Undefined(FILE* file) {
    if (!file) return;
    OLI_Printf(file, "%s%sTragfähigkeit des äquivalenten T-Stummels nicht ermittelbar !%s\n"_cp,
               Pre(), Markup_Color_Red(), Markup_Color_Reset());
}

// Gives the clear distance from row i to the nearer edge of the stiffeners next to it, or 0 when
// neither side counts. Rows and stiffeners have to be sorted by position; c is the half height
// taken off around a stiffener's centre, and a c near zero leaves that stiffener out. A row at 50
// and a stiffener at 130 with c = 22 give 58.
double Bolt_Row_Stiffener_Distance(int i, int n, const double* y, const double* c, int n_st,
                                   const double* s) {
    if (!y || !c || !s || i < 0 || i >= n) return 0.0;
    const double row = y[i];
    int j = 0;
    while (j < n_st && !(row < s[j])) ++j;
    // No stiffener below the row: the slot after the last one holds 0.
    const double s_j = j < n_st ? s[j] : 0.0;
    // A row level with the stiffener has no clear distance. Without a stiffener below, s_j is 0,
    // so a row at 0 or further down also leaves here, whatever lies above it.
    if (row + 0.001 > s_j) return 0.0;
    double g = 0.0;
    if (c[j] > 0.001) {
        g = std::max(s_j - row - c[j], 0.0);
        // If the next row is closer than the stiffener's edge, this row is not the one beside the
        // stiffener and the distance is dropped: with an edge 58 away and the next row 40 away, g
        // becomes 0. The upper side does the same with the row before.
        if (i < n - 1 && g > y[i + 1] - row) g = 0.0;
    }
    double u = 0.0;
    // j is the first stiffener below the row, so j-1 is the one directly above; for j = 0 there is
    // none.
    if (j > 0 && c[j - 1] > 0.001) {
        u = std::max(row - (s[j - 1] + c[j - 1]), 0.0);
        if (i > 0 && u > row - y[i - 1]) u = 0.0;
    }
    // The minimum is taken only when both distances count, since a plain minimum would return the
    // 0 that stands for a side without a stiffener.
    if (u > 0.001 && g > 0.001) return std::min(u, g);
    if (u > 0.001) return u;
    if (g > 0.001) return g;
    return 0.0;
}
