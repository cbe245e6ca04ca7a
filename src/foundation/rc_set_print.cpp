// Print-list tables of a reinforced-concrete material set.
#include <cstdio>
#include <string>

#include "foundation/concrete_grades.h"
#include "foundation/concrete_laws.h"
#include "foundation/rc_material_set.h"
#include "platform/cp850.h"
#include "platform/oli_layout.h"
#include "platform/printf_format.h"

namespace {

// One-character texts of the print list's symbol set.
constexpr const char* kEps = "\xBE";
constexpr const char* kPerMille = "\x89";
constexpr const char* kRho = "\xCB";
constexpr const char* kSigma = "\xCC";
constexpr const char* kGreaterEqual = "\xF2";
constexpr const char* kGamma = "\xC0";
constexpr const char* kBeta = "\xBB";

// Ends the table that is open. RC_Set_Print writes it after each value table or legend, so the
// table functions return with their last table still open.
constexpr const char* kEnd = "#END_OF_TEXT\n";
constexpr const char* kLegendEnd = "0 0 -1 -1\n";

// Closes the value table before opening the legend. rows must equal the number of text lines the
// caller writes next.
void Legend_Begin(FILE* f, int rows) {
    std::fputs(kEnd, f);
    OLI_setYPositionCM(f, 1, -0.5f);
    std::fprintf(f, "#SHOWTABLE\n0 0 %d\n", rows);
}

// Heading, units and values are three separate lines whose columns must agree. A column that is
// added or dropped has to change in all three, as the density column does. Only the first concrete
// is shown, so the caller must make sure there is one.
void Concrete_Table_Codes(FILE* f, const RC_Material_Set* set, bool nonlinear, int legend) {
    const RC_Concrete& c = set->concretes[0];
    const bool oenorm = set->oenorm != 0;
    // The grade name tells nothing about the density in these two cases, so it gets its own
    // column.
    const bool density = c.lightweight || c.index == kConcrete_Free_Grade;
    const char* name = c.name;
    // The lightweight name replaces the stored one only if the catalogue has one for this index.
    if (c.lightweight && Concrete_Lightweight_Name(c.index))
        name = Concrete_Lightweight_Name(c.index);
    std::fputs("#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n8.5\n", f);
    // The second column depends on the case: f_cm for nonlinear values, the shear stress for
    // ÖNORM, otherwise alpha_c.
    if (nonlinear)
        Checked_Fprintf(f, " Beton     f╬\\ck╬r   f╬\\cm╬r  %s╬\\c1╬r   %s╬\\c1u╬r   n╬\\c╬r "_cp,
                        kEps, kEps);
    else
        Checked_Fprintf(f, " Beton     f╬\\ck╬r   %s   %s╬\\c2╬r   %s╬\\c2u╬r   n╬\\c╬r "_cp,
                        oenorm ? "Í╬\\d╬r"_cp : "║ "_cp, kEps, kEps);
    if (density) Checked_Fprintf(f, "  %s╬\\c╬r "_cp, kRho);
    std::fputs("    E╬\\cm╬r   f╬\\ctm╬r \n"_cp, f);
    if (nonlinear)
        Checked_Fprintf(f, "          MN/m╬/2╬r MN/m╬/2╬r  %s     %s     -   "_cp, kPerMille,
                        kPerMille);
    else
        Checked_Fprintf(f, "          MN/m╬/2╬r %s  %s     %s     -   "_cp,
                        oenorm ? "MN/m╬/2╬r"_cp : " -   ", kPerMille, kPerMille);
    if (density) std::fputs("kg/m╬/3╬r"_cp, f);
    std::fputs("  MN/m╬/2╬r  MN/m╬/2╬r\n"_cp, f);
    // f_cm is a strength such as 38.0 and gets one decimal; the other branch needs three for a
    // factor such as 0.850. Both fill six places, so the columns after them line up.
    if (nonlinear)
        std::fprintf(f, "%-8s%6.1lf%6.1lf%6.2lf%6.2lf%s", name, c.f_ck, c.f_cm, c.eps_c2, c.eps_cu2,
                     Format_Exponent(c.n));
    else
        std::fprintf(f, "%-8s%6.1lf%6.3lf%6.2lf%6.2lf%s", name, c.f_ck,
                     oenorm ? Concrete_Shear_Stress(c.index, c.f_ck) : c.alpha_cc, c.eps_c2,
                     c.eps_cu2, Format_Exponent(c.n));
    if (density) std::fprintf(f, "%5.0lf", c.rho);
    std::fprintf(f, "%9.1lf%6.3lf\n", c.E, c.f_ctm);
    if (!legend) return;
    // ÖNORM has one line more, for the shear stress.
    Legend_Begin(f, oenorm ? 5 : 4);
    if (nonlinear)
        std::fputs(
            " Charakteristische Druckfestigkeit f╬\\ck╬r, Mittelwert der "
            "Zylinderdruckfestigkeit f╬\\cm╬r\n"_cp,
            f);
    else
        Checked_Fprintf(
            f, " Bemessungswert der Zylinderdruckfestigkeit f╬\\cd╬r = %sf╬\\ck╬r / %s╬\\c╬r\n"_cp,
            oenorm ? "" : "║╬\\c╬r "_cp, kGamma);
    if (oenorm) std::fputs("  Rechenwert der Schubspannungen Í╬\\d╬r\n"_cp, f);
    Checked_Fprintf(
        f, " Dehnung beim Erreichen der Festigkeitsgrenze %s╬\\c2╬r,  Bruchdehnung %s╬\\c2u╬r\n"_cp,
        kEps, kEps);
    // The eleven symbols must follow the order of the %s marks in the text. With n = 2 and half
    // the strain eps_c2, the printed formula gives 1 - 0.5 * 0.5 = 0.75 of f_cd.
    Checked_Fprintf(f,
                    " Betonspannungen %s╬\\c╬r = f╬\\cd╬r (1-(1-%s╬\\c╬r/%s╬\\c2╬r)╬/n╬r) für "
                    "0%s%s╬\\c╬r>%s╬\\c2╬r  und  %s╬\\c╬r = f╬\\cd╬r für "
                    "%s╬\\c2╬r%s%s╬\\c╬r>%s╬\\c2u╬r\n"_cp,
                    kSigma, kEps, kEps, kGreaterEqual, kEps, kEps, kSigma, kEps, kGreaterEqual,
                    kEps, kEps);
    // Written without a line end, so the density text can join the same legend row; the line end
    // comes with the closing mark.
    std::fputs(" Elastizitätsmodul E╬\\cm╬r, Mittelwert der zentrischen Zugfestigkeit f╬\\ctm╬r"_cp,
               f);
    if (density) Checked_Fprintf(f, ", Rohdichte %s╬\\c╬r"_cp, kRho);
    std::fprintf(f, "\n%s", kLegendEnd);
}

// Expects a concrete derived for code 0, where f_ck holds beta_WN and f_cd holds beta_R.
void Concrete_Table_Din1045(FILE* f, const RC_Concrete& c, int legend) {
    std::fputs("#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n5.5\n", f);
    Checked_Fprintf(f, " Beton   %s╬\\WN╬r    %s╬\\R╬r    %s╬\\b1╬r     n       E╬\\b╬r\n"_cp,
                    kBeta, kBeta, kEps);
    Checked_Fprintf(f, "        MN/m╬/2╬r  MN/m╬/2╬r   %s      -      MN/m╬/2╬r\n"_cp, kPerMille);
    std::fprintf(f, " %s %6.1lf %6.1lf%6.2lf%8.2lf%9.1lf\n", c.name, c.f_ck, c.f_cd, c.eps_c2, c.n,
                 c.E);
    if (!legend) return;
    // Three rows for the three texts below; the stress formula is one row although its literal
    // spans several source lines.
    Legend_Begin(f, 3);
    Checked_Fprintf(f,
                    "  Würfeldruckfestigkeit %s╬\\WN╬r,  Rechenwert der Betondruckfestigkeit "
                    "%s╬\\R╬r\n"_cp,
                    kBeta, kBeta);
    Checked_Fprintf(f,
                    "  Dehnung beim Erreichen der Festigkeitsgrenze %s╬\\b1╬r,  Elastizitätsmodul "
                    "E╬\\b╬r\n"_cp,
                    kEps);
    Checked_Fprintf(f,
                    "  Betonspannungen %s╬\\b╬r = %s╬\\R╬r (1-(1-%s╬\\b╬r/%s╬\\b1╬r)╬/n╬r) für "
                    "0%s%s╬\\b╬r>%s╬\\b1╬r  und  %s╬\\b╬r = %s╬\\R╬r für "
                    "%s╬\\b1╬r%s%s╬\\b╬r>%s╬\\b1u╬r\n"_cp,
                    kSigma, kBeta, kEps, kEps, kGreaterEqual, kEps, kEps, kSigma, kBeta, kEps,
                    kGreaterEqual, kEps, kEps);
    std::fputs(kLegendEnd, f);
}

// The width of 13 pads but does not cut. A free bar's name with its layer suffix is longer,
// control codes included, and then takes more room in the row.
void Rebar_Row(FILE* f, const std::string& name, double f_yk, double f_tk, double eps_uk,
               double E_s) {
    std::fprintf(f, "%-13s%6.1lf %6.1lf%6.2lf%9.1lf\n", name.c_str(), f_yk, f_tk, eps_uk, E_s);
}

// Returns the comparison index printed, or -1.
int Rebar_Table_Codes(FILE* f, const RC_Material_Set* set, int comparison, int second_row,
                      int legend) {
    // Relies on the caller having checked that there is at least one bar.
    const RC_Rebar& first = set->rebars[0];
    const RC_Rebar* second = set->rebar_count > 1 ? &set->rebars[1] : nullptr;
    Checked_Fprintf(f, " Bewehrung     f╬\\yk╬r    f╬\\tk╬r   %s╬\\su╬r     E╬\\s╬r\n"_cp, kEps);
    Checked_Fprintf(f, "              MN/m╬/2╬r  MN/m╬/2╬r   %s     MN/m╬/2╬r\n"_cp, kPerMille);
    std::string name = first.name;
    // Two free bars carry the same name, so the suffix tells the bottom layer (unten) from the top
    // layer (oben).
    if (second_row && first.index == kRebar_Free_Grade) name += " ╬T(unten)╬r"_cp;
    Rebar_Row(f, name, first.f_yk, first.f_tk, first.eps_uk, first.E_s);
    // Equal catalogue grades would print the same row twice, but two free bars can differ in their
    // values and are both shown.
    if (second_row && second &&
        (second->index != first.index || second->index == kRebar_Free_Grade)) {
        name = second->name;
        if (second->index == kRebar_Free_Grade) name += " ╬T(oben)╬r "_cp;
        Rebar_Row(f, name, second->f_yk, second->f_tk, second->eps_uk, second->E_s);
    }
    int shown = -1;
    // Stops at 12 because the free grade 13 has no catalogue values to compare. A grade that the
    // set already contains is not repeated.
    if (comparison >= 0 && comparison <= 12 && comparison != first.index &&
        (!second || comparison != second->index)) {
        // Taken from the catalogue and not from the set, so the comparison row is independent of
        // any service or nonlinear values in the set.
        const double f_yk = Rebar_Yield_Strength(comparison);
        double eps_uk = 0.0;
        const double f_tk = Rebar_Tensile_Strength(comparison, f_yk, &eps_uk);
        Rebar_Row(f, Rebar_Grade_Name(comparison, 0), f_yk, f_tk, eps_uk,
                  Rebar_Modulus(comparison));
        shown = comparison;
    }
    if (legend) {
        Legend_Begin(f, 3);
        // The design strengths are not in the table, so the legend tells how to get them: f_yk 500
        // with gamma_s 1.15 gives 435.
        Checked_Fprintf(f, " Bemessungswert der Streckgrenze f╬\\yd╬r = f╬\\yk╬r / %s╬\\s╬r\n"_cp,
                        kGamma);
        Checked_Fprintf(f, " Bemessungswert der Zugfestigkeit f╬\\td╬r = f╬\\tk╬r / %s╬\\s╬r\n"_cp,
                        kGamma);
        Checked_Fprintf(f, " Stahlbruchdehnung %s╬\\su╬r, Elastizitätsmodul E╬\\s╬r\n"_cp, kEps);
        std::fputs(kLegendEnd, f);
    }
    return shown;
}

// Prints f_yd as the yield strength; normalisation sets gamma_s to 1.0 for code 0, so it equals
// f_yk after a derivation.
int Rebar_Table_Din1045(FILE* f, const RC_Material_Set* set, int comparison, int legend) {
    const RC_Rebar& first = set->rebars[0];
    const RC_Rebar* second = set->rebar_count > 1 ? &set->rebars[1] : nullptr;
    Checked_Fprintf(f, " Bewehrung      %s╬\\S╬r      E╬\\s╬r\n"_cp, kBeta);
    std::fputs("               MN/m╬/2╬r   MN/m╬/2╬r\n"_cp, f);
    std::fprintf(f, "%-13s %6.1lf%9.1lf\n", first.name, first.f_yd, first.E_s);
    if (second && second->index != first.index)
        std::fprintf(f, "%-13s %6.1lf%9.1lf\n", second->name, second->f_yd, second->E_s);
    int shown = -1;
    // Only grades 0 to 2 exist under this code. Their modulus is the same 210000 that Derive_Rebar
    // gives them.
    if (second && comparison >= 0 && comparison <= 2 && comparison != first.index &&
        comparison != second->index) {
        std::fprintf(f, "%-13s %6.1lf%9.1lf\n", Rebar_Grade_Name(comparison, 0),
                     Rebar_Yield_Strength(comparison), 210000.0);
        shown = comparison;
    }
    if (legend) {
        Legend_Begin(f, 2);
        Checked_Fprintf(f, " Streckgrenze der Bewehrung %s╬\\S╬r\n"_cp, kBeta);
        std::fputs(" Elastizitätsmodul E╬\\s╬r\n"_cp, f);
        std::fputs(kLegendEnd, f);
    }
    return shown;
}

// Opens a table of one row, so text must be a single line with its line end. The table is also
// closed here, and several notes can follow one another.
void Note(FILE* f, const char* text) {
    OLI_setYPositionCM(f, 1, -0.6f);
    std::fputs("#SHOWTABLE\n0 0 1\n", f);
    std::fputs(text, f);
    std::fputs(kLegendEnd, f);
    std::fputs(kEnd, f);
}

}  // namespace

void RC_Set_Print(FILE* file, const RC_Material_Set* set, int comparison_index, int second_row,
                  const void* nonlinear, int legend, double left_margin_cm, int margin_code) {
    if (!file || !set) return;
    OLI_setMarginsChar(file, 1, left_margin_cm, margin_code, 0, margin_code);
    OLI_resetMaxMargin(file);
    OLI_reserveSpaceCM(file, 3.5f);
    // -1 stands for a missing concrete or bar. Normalisation lifts negative indexes to 0, so
    // whatever a derived set contains is printed.
    const int concrete_index =
        set->concretes && set->concrete_count > 0 ? set->concretes[0].index : -1;
    const int rebar_index = set->rebars && set->rebar_count > 0 ? set->rebars[0].index : -1;
    if (concrete_index < 0 && rebar_index < 0) return;
    const bool codes = RC_Set_Code(set) != 0;
    if (concrete_index >= 0) {
        // Remembers the height at which the concrete table starts, so that the rebar table can be
        // set beside it.
        OLI_storeYPosition(file, 8);
        if (codes)
            Concrete_Table_Codes(file, set, nonlinear != nullptr, legend);
        else
            Concrete_Table_Din1045(file, set->concretes[0], legend);
        std::fputs(kEnd, file);
        // Leaving before the position is restored keeps the output below the concrete table when
        // there are no bars.
        if (rebar_index < 0) return;
        OLI_restoreYPosition(file, 8);
        // Moves the margins for the rebar table; they are set back to the caller's values once it
        // is closed.
        OLI_setMarginsChar(file, 0x80001, 1.5, 7, 0, 7);
    }
    std::fputs("#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n12.5\n", file);
    const int comparison = codes
                               ? Rebar_Table_Codes(file, set, comparison_index, second_row, legend)
                               : Rebar_Table_Din1045(file, set, comparison_index, legend);
    std::fputs(kEnd, file);
    // Needed only when the tables stood side by side; a rebar table alone never left the caller's
    // margins.
    if (concrete_index >= 0) {
        OLI_setMarginsChar(file, 1, left_margin_cm, margin_code, 0, margin_code);
        OLI_setYPositionCM(file, 4, 0.0f);
    }
    // The bars exist at this point, because each path without them has returned above.
    const int second_index = set->rebar_count > 1 ? set->rebars[1].index : -1;
    // One note is enough even if both bars are of this grade.
    if (rebar_index == kRebar_Glass_Fibre || second_index == kRebar_Glass_Fibre)
        Note(file,
             " ComBAR GFK: Bewehrung aus glasfaserverstärktem Kunststoff von Schöck Bauteile "
             "GmbH (Zulassung Z-1.6-238 vom 8.7.2019)\n"_cp);
    // The requested comparison grade counts as well, unlike in the glass-fibre test above.
    if (rebar_index == kRebar_Lattice_Girder || second_index == kRebar_Lattice_Girder ||
        comparison_index == kRebar_Lattice_Girder)
        Note(file,
             " Gitterträger: Synonym für Bewehrung mit f╬\\yk╬r = 420 N/mm╬/2╬r (weitere "
             "Informationen s. Handbuch)\n"_cp);
    (void)comparison;
}
