// Plastic limit stresses at the triangulation nodes of the outline and the
// print-list report of a plastic limit.
#include <cmath>
#include <cstdio>

#include "foundation/constants.h"
#include "platform/cp850.h"
#include "platform/printf_format.h"
#include "sections/composite/xmasque_laws.h"
#include "sections/plastic/plo.h"
#include "sections/request/dwqb_composite.h"
#include "sections/thinwalled/dwqbtri.h"

namespace {

// Print-list symbol font.
constexpr const char* kSigma = "╠"_cp;  // normal stress
constexpr const char* kTau = "Í"_cp;    // shear stress
constexpr const char* kEps = "¥"_cp;    // strain
constexpr const char* kPerMille = "ë"_cp;
constexpr const char* kTwist = "╩"_cp;
constexpr const char* kAngle = "║"_cp;
constexpr const char* kDelta = "ú"_cp;

constexpr double kDegrees = kDegrees_Per_Radian;

// Starts at zero, so null arguments or a selection without a usable node give zeros instead of
// leftovers. The three slots follow the node triple: normal, shear and equivalent stress.
struct Extremes {
    double eps_min = 0, eps_max = 0;
    double minimum[3] = {}, maximum[3] = {};
};

// Extremes over the nodes that match; 1 when every matching node succeeded.
template <class Match>
int Node_Extremes(const DWQB_Triangulation* t, const PLO_Result* result, const PLO_Rows* rows,
                  Match match, double* strain_min, double* strain_max, double minimum[3],
                  double maximum[3]) {
    Extremes x;
    // Stays 1 when no node matches, so success together with zeros does not prove that a node was
    // found.
    int ok = 1;
    if (!t || !result || !rows) {
        ok = 0;
    } else {
        // The first node that succeeds seeds both bounds. Without this the initial zeros would
        // take part: strains of 1.2 and 1.8 would yield a minimum of 0 instead of 1.2.
        bool started = false;
        for (int i = 0; i < t->node_count; ++i) {
            const DWQB_Triangle_Node& node = t->nodes[i];
            if (!match(node)) continue;
            double eps = 0, v[3] = {};
            // A failing node is reported and skipped, but the scan goes on. The bounds then cover
            // the remaining nodes although the return value is 0.
            if (!PLO_Node_Result(&node, result, rows, &eps, v)) {
                PLO_Report_Error();
                ok = 0;
                continue;
            }
            if (!started) {
                x.eps_min = x.eps_max = eps;
                for (int k = 0; k < 3; ++k) x.minimum[k] = x.maximum[k] = v[k];
                started = true;
                continue;
            }
            x.eps_min = std::fmin(x.eps_min, eps);
            x.eps_max = std::fmax(x.eps_max, eps);
            // Each component is bounded on its own, so the largest normal and the largest
            // equivalent stress may come from different nodes.
            for (int k = 0; k < 3; ++k) {
                x.minimum[k] = std::fmin(x.minimum[k], v[k]);
                x.maximum[k] = std::fmax(x.maximum[k], v[k]);
            }
        }
    }
    // Every output is optional and is written on failure too; the report by lines passes null for
    // both strains.
    if (strain_min) *strain_min = x.eps_min;
    if (strain_max) *strain_max = x.eps_max;
    for (int k = 0; k < 3; ++k) {
        if (minimum) minimum[k] = x.minimum[k];
        if (maximum) maximum[k] = x.maximum[k];
    }
    return ok;
}

}  // namespace

// Writes to standard output, not to the report file, and runs once for each failing node of a
// scan.
void PLO_Report_Error() {
    std::fputs("Fehler in Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result\n", stdout);
}

// Normal stress comes from the limit strain state evaluated at the node, shear stress from the row
// of the node's line. Shear is therefore one value per line, while the normal stress varies from
// node to node.
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(const DWQB_Triangle_Node* node,
                                                    const Composite_Section_Model* model,
                                                    const XMasque_Group* element,
                                                    const PLO_Result* result, const PLO_Rows* rows,
                                                    double* strain, double triple[3]) {
    // Cleared before the argument check, so a failed call leaves zeros in whichever outputs were
    // given.
    if (strain) *strain = 0;
    if (triple) triple[0] = triple[1] = triple[2] = 0;
    if (!node || !model || !element || !result || !rows || !strain || !triple) return 0;
    // A copy, because the next step may drop the warping part and the result must stay as it is
    // for the other nodes and the report.
    XMasque_Strain_State state = result->limit;
    if (result->flags & PLO_NO_WARPING) state.w = 0;
    double eps = 0, stress = 0;
    // Node coordinates are in cm and the composite model is in m: 250 becomes 2.5.
    if (!XMasque_Point_Stress(model, element, &state, node->y / 100, node->z / 100, &eps, &stress))
        return 0;
    *strain = eps;
    // From kN/m² to kN/cm²; the report multiplies by 10 to get MN/m². For example 240000 becomes
    // 24 here and is printed as 240.00.
    const double sigma = stress * 0.0001;
    const PLO_Line_Row* row = PLO_Find_Row(rows, node->line_id, nullptr);
    // The row holds the shear stress of the unscaled forces, so the shear load factor brings it to
    // the limit state. A line without a row counts as free of shear and is not an error.
    const double tau = row ? result->f_tau * row->stress.tau : 0.0;
    triple[0] = sigma;
    triple[1] = tau;
    // Equivalent stress after von Mises: sigma 20 and tau 5 give sqrt(400 + 75) = 21.79. It is
    // never negative, whatever the signs of its parts.
    triple[2] = std::sqrt(sigma * sigma + 3 * tau * tau);
    return 1;
}

// Uses the composite model of the given steel law, which must have been built beforehand:
// DWQB_Get_Mask only hands out an existing model and is null outside outline mode. A null model or
// an unknown line ends as a return of 0 with cleared outputs.
int PLO_Node_Result(const DWQB_Triangle_Node* node, const PLO_Result* result, const PLO_Rows* rows,
                    double* strain, double triple[3]) {
    Composite_Section_Model* model = DWQB_Get_Mask();
    const XMasque_Group* element =
        node && model ? DWQB_Mask_Element(model, node->line_id) : nullptr;
    return Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(node, model, element, result, rows,
                                                           strain, triple);
}

// Takes in every node of the triangulation, so a single failing node makes the whole call return
// 0.
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(const DWQB_Triangulation* t,
                                                           const PLO_Result* result,
                                                           const PLO_Rows* rows, double* strain_min,
                                                           double* strain_max, double minimum[3],
                                                           double maximum[3]) {
    return Node_Extremes(
        t, result, rows, [](const DWQB_Triangle_Node&) { return true; }, strain_min, strain_max,
        minimum, maximum);
}

// Selects by the position of the line, not by its number; the variant below takes the number.
int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_POS_PLO_Result_MinMax(
    const DWQB_Triangulation* t, int line_position, const PLO_Result* result, const PLO_Rows* rows,
    double* strain_min, double* strain_max, double minimum[3], double maximum[3]) {
    return Node_Extremes(
        t, result, rows,
        [line_position](const DWQB_Triangle_Node& n) { return n.line_position == line_position; },
        strain_min, strain_max, minimum, maximum);
}

// A number that no node carries returns 1 with zeros, since nothing failed.
int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax(
    const DWQB_Triangulation* t, int line_id, const PLO_Result* result, const PLO_Rows* rows,
    double* strain_min, double* strain_max, double minimum[3], double maximum[3]) {
    return Node_Extremes(
        t, result, rows, [line_id](const DWQB_Triangle_Node& n) { return n.line_id == line_id; },
        strain_min, strain_max, minimum, maximum);
}

namespace {

// The limit stresses of each line of the section (a weld line by its shear
// stress), from the triangulation t; MN/m².
void Print_Line_Stresses(FILE* f, const char* p, const DWQB_Triangulation* t,
                         const PLO_Result* result, const PLO_Rows* rows) {
    // Needs no initial values: the search writes both arrays on every path.
    double mn[3], mx[3];
    for (int i = 0; i < rows->count; ++i) {
        const PLO_Line_Row& row = rows->rows[i];
        // A weld skips the node search and prints its row's shear stress directly: f_tau 1.5 and
        // tau 4 kN/cm² give 60.00 MN/m².
        if (row.kind == 1) {
            std::fprintf(f, "%s%3d:  ", p, row.number);
            std::fprintf(f, "Schweissnaht:  %s = %.2f\n", kTau,
                         result->f_tau * 10 * row.stress.tau);
            continue;
        }
        // A line that fails gets an error text in its place, and the remaining lines are still
        // printed.
        if (!Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax(t, row.number, result, rows,
                                                                       nullptr, nullptr, mn, mx)) {
            std::fprintf(f,
                         "%s%3d: Fehler in "
                         "Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax !!!\n",
                         p, row.number);
            continue;
        }
        std::fprintf(f, "%s%3d:  ", p, row.number);
        Checked_Fprintf(f, "%s╬\\min╬r = %.2f,  %s╬\\max╬r = %.2f"_cp, kSigma, 10 * mn[0], kSigma,
                        10 * mx[0]);
        // The nodes of a line share one shear stress, so both bounds agree; the absolute value
        // drops the sign, and -3 kN/cm² prints as 30.00.
        std::fprintf(f, ",  %s = %.2f", kTau, 10 * std::fmax(std::fabs(mn[1]), std::fabs(mx[1])));
        Checked_Fprintf(f, ",  %s╬\\V,min╬r = %.2f,  %s╬\\V,max╬r = %.2f\n"_cp, kSigma, 10 * mn[2],
                        kSigma, 10 * mx[2]);
    }
}

}  // namespace

// Returns 0 only for a null file or result. A failed stress search shows up as text in the report
// and still returns 1.
int PLO_Print_Limit_Stresses(FILE* f, const void*, const char* prefix,
                             const Section_Force_Vector* forces, const PLO_Result* result,
                             const PLO_Rows* rows) {
    if (!f || !result) return 0;
    const char* p = prefix ? prefix : "";
    const int32_t flags = result->flags;
    if (flags & PLO_VALID) {
        if (!(flags & PLO_NO_NORMAL)) {
            std::fprintf(f, "%sNulllinie der Grenzdehnungen (plast.):", p);
            Checked_Fprintf(f, "  y╬\\0╬r = %.2f cm, z╬\\0╬r = %.2f cm, %s = %.3f °\n"_cp,
                            result->neutral_y0, result->neutral_z0, kAngle,
                            result->neutral_angle * kDegrees);
        }
        if (!(flags & PLO_NO_WARPING)) {
            std::fprintf(f, "%sVerdrillungsableitung des Grenzzustands (plast.):", p);
            // The twist term is per m² in the model and is printed per cm²: 5000 becomes 0.500.
            Checked_Fprintf(f, "  %s = %.3f %s/cm╬/2╬r\n"_cp, kTwist, result->limit.w * 0.0001,
                            kPerMille);
        }
        DWQB_Triangulation* t = nullptr;
        // The node stresses need the rows for their shear part, so without rows the section and
        // line stresses are left out, while the load factors below can still be printed.
        if (rows) {
            DWQB_Stress_Parameters sp{};
            sp.force_system = 1;
            sp.direction_mode = 1;
            sp.pole_system = 2;
            t = DWQB_Triangulate_Outline(&sp, nullptr);
        }
        if (t) {
            double e_min, e_max, mn[3], mx[3];
            // One failing node replaces the section's extremes by an error text. The list of lines
            // still follows, because each line is judged by its own nodes alone.
            if (Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(t, result, rows, &e_min,
                                                                       &e_max, mn, mx)) {
                // Shared by the normal and the shear line, which differ only in the symbol passed
                // in.
                constexpr Printf_Format<const char*, double, const char*, double> stress_line =
                    "  %s╬\\min╬r = %.2f MN/m╬/2╬r, %s╬\\max╬r = %.2f MN/m╬/2╬r\n"_cp;
                if (!(flags & PLO_NO_NORMAL)) {
                    std::fprintf(f, "%sGrenzdehnungen des Querschnitts (plast.):", p);
                    Checked_Fprintf(f, "  %s╬\\min╬r = %.2f %s, %s╬\\max╬r = %.2f %s\n"_cp, kEps,
                                    e_min, kPerMille, kEps, e_max, kPerMille);
                    std::fprintf(f, "%sGrenznormalspannungen des Querschnitts (plast.):", p);
                    Checked_Fprintf(f, stress_line, kSigma, 10 * mn[0], kSigma, 10 * mx[0]);
                }
                if (!(flags & PLO_NO_SHEAR)) {
                    std::fprintf(f, "%sGrenzschubspannungen des Querschnitts (plast.):", p);
                    Checked_Fprintf(f, stress_line, kTau, 10 * mn[1], kTau, 10 * mx[1]);
                }
                // Depends on neither flag, so the equivalent stress is printed even where the
                // normal or shear line is left out.
                std::fprintf(f, "%sGrenzvergleichsspannungen des Querschnitts (plast.):", p);
                Checked_Fprintf(
                    f, "  %s╬\\V,min╬r = %.2f MN/m╬/2╬r, %s╬\\V,max╬r = %.2f MN/m╬/2╬r\n"_cp,
                    kSigma, 10 * mn[2], kSigma, 10 * mx[2]);
            } else {
                std::fprintf(
                    f, "%sFehler in Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax !!!\n",
                    p);
            }
            Checked_Fprintf(
                f, "%sGrenzspannungen der Linien des Querschnitts (plast.) in MN/m╬/2╬r:\n"_cp, p);
            Print_Line_Stresses(f, p, t, result, rows);
            // The triangulation belongs to this function and may go only after the line list,
            // which still reads its nodes.
            DWQB_Free_Triangulation(t);
        }
    }
    // Stands outside the PLO_VALID test, so the factors can be printed for a result without a
    // valid limit state.
    if (flags & PLO_PRINT_FACTORS) {
        constexpr Printf_Format<const char*, const char*, double> normal =
            "%smax. Lastfaktor der Normalspannungen (plast.): f╬\\%s,pl╬r = %.3f\n"_cp;
        if (flags & PLO_NO_SHEAR) {
            std::fprintf(f, "%sKeine Schubspannungen vorhanden.\n", p);
            if (flags & PLO_NO_NORMAL)
                std::fprintf(f, "%sKeine Normalspannungen vorhanden.\n", p);
            else
                Checked_Fprintf(f, normal, p, kSigma, result->f_sigma);
        } else if (flags & PLO_NO_NORMAL) {
            Checked_Fprintf(
                f, "%smax. Lastfaktor der Schubspannungen (plast.): f╬\\%s,pl╬r = %.3f\n"_cp, p,
                kTau, result->f_tau);
            std::fprintf(f, "%sKeine Normalspannungen vorhanden.\n", p);
        } else {
            // With both kinds of stress only the normal factor is labelled as the maximum; with
            // shear alone the shear factor carries that label.
            Checked_Fprintf(f, "%sLastfaktor der Schubspannungen (plast.): f╬\\%s,pl╬r = %.3f\n"_cp,
                            p, kTau, result->f_tau);
            Checked_Fprintf(f, normal, p, kSigma, result->f_sigma);
        }
        if (flags & PLO_NO_WARPING) {
            // Missing forces count as a bimoment of 0.
            const double B = forces ? forces->B : 0.0;
            // Applied bimoment at the load factor minus the one of the limit state, from kNcm² to
            // kNm²: (20000 · 1.5 - 10000) · 0.0001 = 2.000.
            Checked_Fprintf(f, "%sVerwölbungsungleichgewicht:  %sB = %.3f kNm╬/2╬r\n"_cp, p, kDelta,
                            (B * result->f_sigma - result->B) * 0.0001);
            // The utilisation line is put together in pieces. Neither branch may end it with a
            // newline, since the value and the line end follow after both.
            std::fprintf(f, "%sAusnutzung", p);
            std::fputs(" (", f);
            std::fputs("ohne Verwölbungsgleichgewicht"_cp, f);
            // Joins the second remark inside the same brackets; the other branch has to open its
            // own.
            if (flags & PLO_NO_ITERATION) {
                std::fputs(", ", f);
                std::fputs("ohne Iteration der Schubausnutzung", f);
            }
            std::fputs(")", f);
        } else {
            std::fprintf(f, "%sAusnutzung", p);
            if (flags & PLO_NO_ITERATION) {
                std::fputs(" (", f);
                std::fputs("ohne Iteration der Schubausnutzung", f);
                std::fputs(")", f);
            }
        }
        Checked_Fprintf(f, ":  U╬\\%s,pl╬r = %.3f\n"_cp, kSigma, result->U);
    }
    return 1;
}
