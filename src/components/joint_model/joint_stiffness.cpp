/*
 * Computes how stiff a steel beam joint is in rotation, in the component method of EN 1993-1-8,
 * and prints the German calculation text on the way. Coefficient turns the component results
 * already stored in a Joint_Result_Side into a spring coefficient k_i in mm; the bolt-row and
 * equivalent functions join these in series per row and then across rows.
 * Joint_Rotational_Stiffness sums the flexibilities 1/k_i, forms S_j,ini = E z² / sum, reduces it
 * for high moments and stores stiffness and rotation in the result side. Component results and
 * M_j_Rd must therefore be filled in first. The Row_Stiffness functions record the inputs of the
 * row stiffnesses and test later whether they are still the same bit for bit.
 */
#include "components/joint_model/joint_stiffness.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

#include "checks/bolted_check_rule.h"
#include "components/basic_component.h"
#include "components/component_shared.h"
#include "components/joint_model/joint_geometry.h"
#include "components/joint_model/lever_arm.h"
#include "foundation/constants.h"
#include "parts/bolt.h"
#include "parts/material.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"

namespace {

// Marker for a component that does not deform. It is recognised by comparing with >=, and Flex
// turns it into a flexibility of exactly 0, so it drops out of a series sum.
constexpr double kInf = kStiffness_Infinite;
constexpr double kD_M16 = 16.0;  // nominal diameter of an M16 bolt

const char* Pre() {
    return OLI_Line_Prefix;
}

// A modulus of zero or below counts as not given and is replaced by that of structural steel in
// N/mm², which keeps the later divisions by E defined.
double Or_Steel_E(double E) {
    return E > 0.001 ? E : 210000.0;
}

// E of the connection: of the end plate or the angle, else of the beam.
double Connection_E(const Joint_Side& s, const Joint_Result_Side& rs) {
    if (s.connection_kind == kConnection_End_Plate) return Or_Steel_E(s.end_plate.material.E);
    if (s.connection_kind == kConnection_Flange_Angles)
        return Or_Steel_E(s.angle_profile.material.E);
    // Reached by welded and other kinds, which have neither an end plate nor an angle whose
    // modulus could govern.
    return Or_Steel_E(Result_Beam_Section(&rs).material.E);
}

// Bolts preloaded for a slip-resistant connection: no slip, no bearing
// deformation (EN 1993-1-8 Table 6.11, k_11 = k_12 = infinite).
bool Slip_Resistant(const Bolt& b) {
    return b.preloaded && b.slip_resistant;
}

// Reports a coefficient that cannot be formed and returns -1 as the failure value, with or without
// a file. Callers recognise it by testing for values not above 0.001. The string value is put in
// front of the message and names the input at fault, such as "d = 0.0:  ".
double Error(FILE* file, int k, const char* value) {
    if (file)
        OLI_Printf(file,
                   "%s%sFehler bei der Bestimmung des Steifigkeitskoeffizienten k╬\\%d╬r!\n"_cp,
                   Pre(), value, k);
    return -1.0;
}

// Counterpart of Error for a component that is rigid by design: prints the reason in brackets and
// returns the marker, which adds nothing to a sum of flexibilities.
double Infinite(FILE* file, int k, const char* why) {
    if (file) OLI_Printf(file, "%sk╬\\%d╬r = ý  (%s)\n"_cp, Pre(), k, why);
    return kInf;
}

// Effective column web thickness beside n supplementary web plates for
// the web in compression (component 2).
double Web_Thickness_With_Plates(const Column_Member& col) {
    // One plate adds half the web thickness, two plates add the whole of it: for a 10 mm web that
    // is 10 * 1.5 = 15 mm and 10 * 2.0 = 20 mm. The plate's own thickness does not enter.
    return col.profile.d2 * (1.0 + col.web_plate_count / 2.0);
}

// The same for the web in tension (component 3), after the plates' welds.
double Web_Thickness_In_Tension(const Column_Member& col) {
    const double t_wc = col.profile.d2, t_s = col.web_plate.t, a_s = col.web_plate_weld;
    // Without a plate, or with one of no thickness, the bare web counts. Leaving here also keeps a
    // zero t_s from passing the weld tests below, which a weld of zero would otherwise meet.
    if (col.web_plate_count < 1 || t_s <= 0.001) return t_wc;
    // The weld tests run from the thickest weld down, so the order matters. For a 10 mm plate a
    // weld of 10 mm gives the full increase of the compression case, one of 7.1 mm (above 10 /
    // sqrt(2) = 7.07) the reduced factor by steel grade, and one of 5 mm nothing.
    if (a_s > t_s - 0.001) return t_wc * (1.0 + col.web_plate_count / 2.0);
    if (a_s > t_s / std::sqrt(2.0) - 0.001) {
        const int g = col.web_plate.material.grade;
        // The factor does not depend on the number of plates. A grade in none of the listed
        // classes falls through to the bare web thickness.
        if (Is_S235_Class(g) || Is_S275_Class(g) || Is_S355_Class(g)) return 1.4 * t_wc;
        if (Is_S420_Class(g) || Is_S450_S460_Class(g)) return 1.3 * t_wc;
    }
    return t_wc;
}

// EN 1993-1-8 Table 6.11 gives k_1, k_2 and k_3 for the bare column web:
// with web plates the program takes them as the resistances do (A_vc +
// b_s t_wc of 6.2.6.1(6) in k_1, the effective web thickness of 6.2.6.2(6)
// and 6.2.6.3(8) in k_2 and k_3), and says so below the value.
void Web_Plate_Reading(FILE* file, int k, const Column_Member& col, double t_w_eff) {
    // The note is printed for stiffened webs alone. For k = 1 the thickness t_w_eff is not used,
    // since the plates enter there through the shear area; the caller passes 0.
    if (!file || col.web_plate_count < 1) return;
    if (k == 1)
        OLI_Printf(file,
                   "%sStegblech: A╬\\vc╬r + b╬\\s╬r%st╬\\wc╬r analog EC 3-1-8, 6.2.6.1(6) (in "
                   "Tabelle 6.11 nicht geregelt)\n"_cp,
                   Pre(), Times_Sign);
    else
        OLI_Printf(file,
                   "%sStegblech: t╬\\w,eff╬r = %.1lf mm analog EC 3-1-8, %s (in Tabelle 6.11 "
                   "nicht geregelt)\n"_cp,
                   Pre(), t_w_eff, k == 2 ? "6.2.6.2(6)" : "6.2.6.3(8)");
}

// Chooses the part of a four-bolt row in Bending_Stiffness: kPart_Table lets that function decide
// from row position and overhang, kPart_S gives the alpha_S formula and kPart_F the alpha_F
// formula. The beam splice asks for S and F separately to set them in parallel.
enum Plate_Part { kPart_Table, kPart_S, kPart_F };

// l_eff of a row in k_3, k_4 and k_5 (EN 1993-1-8 Table 6.11, notes): the
// smallest of its effective lengths taken alone and as part of a group of
// rows (of every group the component computed).
double Stiffness_Length(const TStub_Component_Result& t, int row) {
    // A group minimum of zero means that no group value exists for the row, so it must not win the
    // comparison. With 220 mm alone and 180 mm in a group the result is 180 mm; with 220 mm and 0
    // it stays 220 mm.
    const double alone = t.l_eff[row], least = t.row_values[kTStub_Row_L_Eff_Min][row];
    return least > 0.001 && least < alone ? least : alone;
}

// Flange or plate in bending (components 4 and 5): 0.9 alpha_S l_eff t³/m³
// or, for the flange part of a four-bolt row, f alpha_F l_eff t³/m_2³.
double Bending_Stiffness(const Joint_Connection& c, int side, int row, int k,
                         const Joint_Result_Side& rs, FILE* file, int level, Plate_Part part) {
    const Joint_Side& s = Joint_Side_Of(c, side);
    // A row without bolts in tension has no bending stiffness. The 0 reads as "not available" to
    // callers that sum flexibilities.
    if (rs.tension_bolts[row] <= 0) return 0.0;
    // Both components share one formula and differ in the T-stub results and the plate thickness:
    // the column flange (d4) for k = 4, the end plate for k = 5.
    const TStub_Component_Result& t = k == 4 ? rs.fc : rs.ep;
    const double l_eff = Stiffness_Length(t, row);
    const double alpha_F = t.row_values[kTStub_Row_Alpha_F][row];
    const double m_2 = t.row_values[kTStub_Row_M2][row];
    const double m = t.row_values[kTStub_Row_M][row];
    const double t_p = s.end_plate.t;
    const double thick = k == 4 ? c.column.profile.d4 : t_p;
    const Steel_Profile& b = Result_Beam_Section(&rs);
    bool flange_part = false;
    double f = 0.9;
    if (part == kPart_F) {
        flange_part = true;
    } else if (part == kPart_Table && rs.tension_bolts[row] == 4 && c.four_bolt_method == 1) {
        // For the column flange the choice matters when there are stiffeners. reach tells how far
        // the first row's plate or angle extends past the middle of the beam flange; a positive
        // value means a row outside the flange.
        if (k == 4 && c.column.stiffeners > 0) {
            const double reach = s.connection_kind == kConnection_Flange_Angles
                                     ? b.d4 / 2.0 + s.angle_profile.d1 - s.first_row_edge
                                     : b.d4 / 2.0 - rs.end_tension + rs.plate_projection_tension;
            // With such an outer row, row 0 keeps the alpha_S formula further down and the other
            // rows take the flange part with f = 0.9. Without one, row 0 too takes the flange
            // part, and f drops to 1/9.
            flange_part = !(row == 0 && reach > 0.001);
            f = reach > 0.001 ? 0.9 : 1.0 / 9.0;
        } else if (k == 5) {
            // The same decision for the end plate: the first row lies in the overhang when the
            // plate projects further beyond the flange than the row's distance from the plate end.
            // With an end distance of 40 mm, a projection of 70 mm means overhang and one of 20 mm
            // does not.
            const bool overhang = rs.end_tension < rs.plate_projection_tension;
            flange_part = !(row == 0 && overhang);
            f = overhang ? 0.9 : 1.0 / 9.0;
        }
    }
    const char* x = Times_Sign;
    if (flange_part) {
        // m_2 is divided by in its third power. The 0 returned instead is treated as a missing
        // coefficient by the callers.
        if (m_2 <= 0.001) return 0.0;
        // The flange part of component 4 bends the column flange (t_fc),
        // that of component 5 the end plate (t_p); EN 1993-1-8 Table 6.11.
        const double v = f * alpha_F * l_eff * thick * thick * thick / (m_2 * m_2 * m_2);
        if (file) {
            using Format =
                Printf_Format<const char*, double, const char*, const char*, const char*, double>;
            OLI_Printf(
                file,
                k == 4
                    ? Format(
                          "%sk╬\\4,F╬r = %.1lf%s¢╬\\F╬r%sl╬\\eff╬r%st╬\\fc╬r· / m╬\\2╬r· = %.2lf mm"_cp)
                    : Format(
                          "%sk╬\\5,F╬r = %.1lf%s¢╬\\F╬r%sl╬\\eff╬r%st╬\\p╬r· / m╬\\2╬r· = %.2lf mm"_cp),
                Pre(), f, x, x, x, v);
            if (level >= 2)
                OLI_Printf(file, ",  l╬\\eff╬r = %.1lf mm,  m╬\\2╬r = %.1lf mm"_cp, l_eff, m_2);
            OLI_Printf(file, "\n");
        }
        return v;
    }
    if (m <= 0.001) return 0.0;
    // Where the T-stub has no flange share, alpha_F is 0 and alpha_S becomes 1, so the same line
    // serves ordinary two-bolt rows. Example: l_eff = 200, thickness 15 and m = 30 give 0.9 * 200
    // * 3375 / 27000 = 22.5 mm.
    const double alpha_S = 1.0 - alpha_F;
    const double v = 0.9 * alpha_S * l_eff * thick * thick * thick / (m * m * m);
    if (file) {
        // The printed formula shows alpha_S and the index S where a flange share exists; otherwise
        // the factor is 1 and is left out of the text.
        if (alpha_F > 0.001)
            OLI_Printf(file, "%sk╬\\%d,S╬r = 0.9%s¢╬\\S╬r%sl╬\\eff╬r%st╬\\%s╬r· / m· = %.2lf mm"_cp,
                       Pre(), k, x, x, x, k == 4 ? "fc" : "p", v);
        else if (k == 4)
            OLI_Printf(file, "%sk╬\\%d╬r = 0.9%sl╬\\eff╬r%st╬\\tc╬r· / m· = %.2lf mm"_cp, Pre(), k,
                       x, x, v);
        else
            OLI_Printf(file, "%sk╬\\%d╬r = 0.9%sl╬\\eff╬r%st╬\\p╬r· / m· = %.2lf mm"_cp, Pre(), k,
                       x, x, v);
        if (level >= 2) OLI_Printf(file, ",  l╬\\eff╬r = %.1lf mm,  m = %.1lf mm"_cp, l_eff, m);
        OLI_Printf(file, "\n");
    }
    return v;
}

// k_12 = 24 n_b k_b k_t d f_u / E of a ply in bearing (EN 1993-1-8 Table
// 6.11).  k_b = k_b1 = 0.25 e_b/d + 0.5 <= 1.25, and not above k_b2 = 0.25
// p_b/d + 0.375 where there is more than one bolt row in the direction of
// load (p_b > 0); e_b < 0: no free edge in the direction of load, k_b1 =
// 1.25.  k_t = 1.5 t_j/d_M16 <= 2.5.  label: printed after the value.
double Bearing_Stiffness(FILE* file, int level, int k, int n_b, double e_b, double p_b, double t_j,
                         double d, double f_u, double E, const char* label) {
    if (d <= 0.001) return Error(file, k, Fmt_Static("d = %.1lf:  ", d));
    // Example: d = 16 and e_b = 40 give k_b1 = 0.25 * 2.5 + 0.5 = 1.125. With p_b = 60, k_b2 would
    // be 1.3125 and is capped at 1.25, so k_b1 governs with 1.125.
    const double k_b1 = e_b < 0.0 ? 1.25 : std::min(0.25 * e_b / d + 0.5, 1.25);
    const double k_b2 = std::min(0.25 * p_b / d + 0.375, 1.25);
    // p_b = 0 stands for a single row in the direction of load. k_b2 has to be skipped then, as it
    // would come out as 0.375 and govern wrongly.
    const double k_b = p_b > 0.001 ? std::min(k_b1, k_b2) : k_b1;
    const double k_t = std::min(1.5 * t_j / kD_M16, 2.5);
    // Continuing the example with t_j = 15: k_t = 22.5 / 16 = 1.406. For n_b = 2, f_u = 360 and E
    // = 210000 the result is 24 * 2 * 1.125 * 1.406 * 16 * 360 / 210000 = 2.08 mm.
    const double v = 24.0 * n_b * k_b * k_t * d * f_u / E;
    if (file) {
        const char* x = Times_Sign;
        OLI_Printf(file, "%sk╬\\%d╬r = 24%sn╬\\b╬r%sk╬\\b╬r%sk╬\\t╬r%sd%sf╬\\u╬r / E = %.2lf mm"_cp,
                   Pre(), k, x, x, x, x, x, v);
        if (level >= 2) OLI_Printf(file, ",  k╬\\b╬r = %.3lf,  k╬\\t╬r = %.3lf"_cp, k_b, k_t);
        OLI_Printf(file, "%s\n", label);
    }
    return v;
}

// k_1, the column web panel in shear (EN 1993-1-8 Table 6.11).
double Column_Web_Shear_Stiffness(const Joint_Connection& c, int side, int row, int k,
                                  const Joint_Result_Side& rs, FILE* file, int level) {
    const Column_Member& col = c.column;
    const double t_wc = col.profile.d2;
    const char* x = Times_Sign;
    // A diagonal stiffener carries the panel shear, so the web panel counts as rigid, whatever
    // beta and the lever arm are.
    if (col.diagonal_present) return Infinite(file, k, "ausgesteift");
    const double beta = rs.beta_j;
    // beta is a divisor below. A value of zero means that the moments on both sides balance and
    // the panel is not sheared, hence an infinite coefficient and no error.
    if (beta < 0.001) return Infinite(file, k, "irrelevant, da M╬\\1╬r = M╬\\2╬r"_cp);
    // The web plate's width as the components take it: the one given, else
    // the web depth clear of the root radii and of the plate's weld legs.
    const double b_s = col.web_plate.b >= 0.1
                           ? col.web_plate.b
                           : Web_Clear_Depth_In_Joint_Plane(&col.profile, col.web_plate_weld,
                                                            col.web_plate.t, 0.0);
    const double A_vc = Web_Shear_Area_With_Plates(col.profile.A_vz, col.web_plate_count, b_s,
                                                   col.web_plate.t, t_wc, nullptr, 0);
    // Called without output arguments and without a file, for its return value alone; it must be
    // positive, since the coefficient divides by it.
    const double z = Joint_Lever_Arm_By_Type(&c, side, &rs, nullptr, nullptr, nullptr, 0);
    if (z < 0.001) return Error(file, k, Fmt_Static("z = %.1lf mm:  ", z));
    // Example: A_vc = 2500 mm², beta = 1 and z = 300 mm give 0.38 * 2500 / 300 = 3.17 mm. A larger
    // lever arm lowers k_1, while z² raises the joint stiffness later on.
    const double v = 0.38 * A_vc / (beta * z);
    if (file) {
        OLI_Printf(file, "%sk╬\\%d╬r = 0.38%sA╬\\vc╬r / (╗%sz) = %.2lf mm"_cp, Pre(), k, x, x, v);
        if (level >= 2)
            OLI_Printf(file, ",  A╬\\vc╬r = %.2lf cm²,  ╗ = %.1lf,  z = %.1lf mm"_cp, A_vc * 0.01,
                       beta, z);
        OLI_Printf(file, "\n");
        Web_Plate_Reading(file, k, col, 0.0);
    }
    return v;
}

// k_10, the bolts in tension over their elongation length.
double Bolt_Tension_Stiffness(const Joint_Connection& c, int side, int row, int k,
                              const Joint_Result_Side& rs, FILE* file, int level) {
    const Joint_Side& s = Joint_Side_Of(c, side);
    const Column_Member& col = c.column;
    const char* x = Times_Sign;
    const bool plate = s.connection_kind == kConnection_End_Plate;
    const Bolt& bolt = s.bolt;
    // EN 1993-1-8 Table 6.11: k_10 = 1.6 A_s / L_b, preloaded or not.
    const double f = 1.6;
    // The grip is built up ply by ply. In a beam splice the bolts pass through a second end plate
    // in place of the column flange, so with plates of 20 mm the grip starts as 20 + 20 = 40 mm;
    // at a column flange of 15 mm it is 15 + 20 = 35 mm.
    double grip = c.joint_type == kJoint_Beam_Splice ? s.end_plate.t : col.profile.d4;
    grip += plate ? s.end_plate.t : s.angle_profile.d2;
    // Packing and thermal layer lie between the plies and lengthen the bolt, which makes the row
    // softer.
    if (s.has_packing) grip += s.packing_plate.t;
    if (s.has_thermal_layer) grip += s.thermal_layer.t;
    const double L_b = Bolt_Elongation_Length(&bolt, grip, nullptr, 0);
    if (L_b < 0.001) return Error(file, k, Fmt_Static("L╬\\b╬r = %.1lf:  "_cp, L_b));
    // Example: A_s = 245 mm² and L_b = 49 mm give 1.6 * 245 / 49 = 8.0 mm.
    const double v = f * bolt.A_s / L_b;
    if (file) {
        OLI_Printf(file, "%sk╬\\%d╬r = %.1lf%sA╬\\s╬r / L╬\\b╬r = %.2lf mm"_cp, Pre(), k, f, x, v);
        if (level >= 2) {
            OLI_Printf(file, ",  ");
            // Second call with the same arguments, now for its printed derivation; the returned
            // length is not needed again.
            Bolt_Elongation_Length(&bolt, grip, file, 1);
        }
        OLI_Printf(file, "\n");
    }
    return v;
}

// k_12, the bolts of a row in bearing on the end plate or the cleat.
double Bolt_Bearing_Stiffness(const Joint_Connection& c, int side, int row, int k,
                              const Joint_Result_Side& rs, FILE* file, int level) {
    const Joint_Side& s = Joint_Side_Of(c, side);
    const bool plate = s.connection_kind == kConnection_End_Plate;
    const Bolt& bolt = s.bolt;
    if (Slip_Resistant(bolt)) return Infinite(file, k, "gleitfest vorgespannt");
    double e_b, p_b, t_j, f_u, E;
    int n_b = rs.shear_rows;
    if (plate) {
        t_j = s.end_plate.t;
        e_b = rs.end_tension;
        // The edge distance of a lower row runs from the plate end through the rows above it: with
        // 40 mm to the first row and pitches of 100 and 80 mm, the third row (row = 2) has e_b =
        // 220 mm.
        for (int i = 0; i < row; ++i) e_b += rs.row_pitch[i];
        // Limits the row count to the size of the pitch arrays before it decides which pitches are
        // read.
        const int n = std::clamp(s.row_count, 0, kJoint_Max_Rows);
        // The outer rows have a neighbour on one side and take that pitch; an inner row takes the
        // mean of both, so pitches of 100 and 80 mm give 90 mm for the row between them. A single
        // row gets 0, which switches k_b2 off in Bearing_Stiffness.
        if (row == 0)
            p_b = n >= 2 ? rs.row_pitch[0] : 0.0;
        else if (row >= n - 1)
            p_b = rs.row_pitch[row - 1];
        else
            p_b = 0.5 * (rs.row_pitch[row - 1] + rs.row_pitch[row]);
        f_u = s.end_plate.material.f_u;
        E = Or_Steel_E(s.end_plate.material.E);
    } else {
        const Steel_Profile& a = s.angle_profile;
        // For angles, row 0 means the bolts in the leg against the column (thickness d2). Higher
        // indices count the rows in the leg on the beam flange, so row 1 is the first of those and
        // has the edge distance angle_end_et itself.
        if (row == 0) {
            e_b = s.first_row_edge;
            p_b = 0.0;
            t_j = a.d2;
        } else {
            // The bolts in the leg on the beam flange: their own rows.
            e_b = s.angle_end_et + (row - 1) * s.angle_pitch_pt;
            p_b = s.angle_rows >= 2 ? s.angle_pitch_pt : 0.0;
            t_j = a.d4;
            // Replaces the shear rows set above, because these bolts belong to the beam leg. A
            // negative count becomes 0 and gives k = 0, which the callers take as missing.
            n_b = std::max(s.angle_rows, 0);
        }
        f_u = a.material.f_u;
        E = Or_Steel_E(a.material.E);
    }
    return Bearing_Stiffness(file, level, k, n_b, e_b, p_b, t_j, bolt.d, f_u, E, "");
}

// k_15, the thermal separation layer in compression.
double Layer_Stiffness(const Joint_Connection& c, int side, int row, int k,
                       const Joint_Result_Side& rs, FILE* file, int level) {
    const Joint_Side& s = Joint_Side_Of(c, side);
    const char* x = Times_Sign;
    // The field F_c_e_partner is used here as an area in mm²: it is multiplied by a modulus and
    // printed as cm² after the factor 0.01.
    const double A_eff = rs.F_c_e_partner, t_e = s.thermal_layer.t;
    const double E_e = s.thermal_layer.material.E, E_p = Or_Steel_E(s.end_plate.material.E);
    if (t_e <= 0.001) return Error(file, k, Fmt_Static("t╬\\e╬r = %.1lf:  "_cp, t_e));
    // The modulus ratio converts the layer into an equivalent length of steel, so that its k can
    // stand in one sum with the others. Example: 10000 mm², t_e = 10 mm, E_e = 2100 and E_p =
    // 210000 give 10 mm.
    const double v = A_eff * E_e / (t_e * E_p);
    if (file) {
        OLI_Printf(file, "%sk╬\\%d╬r = A╬\\eff╬r%sE╬\\e╬r / (t╬\\e╬r%sE╬\\p╬r) = %.2lf mm"_cp,
                   Pre(), k, x, x, v);
        if (level >= 2)
            OLI_Printf(file,
                       ",  A╬\\eff╬r = %.2lf cm²,  E╬\\e╬r = %.1lf N/mm²,  E╬\\p╬r = %.1lf "
                       "N/mm²"_cp,
                       A_eff * 0.01, E_e, E_p);
        OLI_Printf(file, "\n");
    }
    return v;
}

// Dispatcher for one coefficient k_i of a bolt row, shared by the single, row and whole-joint
// functions. The result is a stiffness in mm, kInf for a rigid or uncomputed component, 0 for an
// inactive row or an unknown number, and -1 after a failure. part has an effect on components 4
// and 5 alone.
double Coefficient(const Joint_Connection& c, int side, int row, int k, const Joint_Result_Side& rs,
                   FILE* file, int level, Plate_Part part) {
    // A component that was not computed must not soften the joint, so it is returned as rigid
    // before its results are read.
    if (!Component_Computed(rs, k)) return kInf;
    // Clearing the file pointer here silences the helpers too, which test file before printing.
    if (level < 1) file = nullptr;
    if (file && level >= 2)
        OLI_Printf(file, "%sSteifigkeitskoeffizient der Grundkomponente %d:\n", Pre(), k);
    const Joint_Side& s = Joint_Side_Of(c, side);
    const Column_Member& col = c.column;
    const double d_c = col.profile.d_w;
    const char* x = Times_Sign;
    const bool plate = s.connection_kind == kConnection_End_Plate;
    const Bolt& bolt = s.bolt;
    switch (k) {
        case kGk_Column_Web_Panel:
            return Column_Web_Shear_Stiffness(c, side, row, k, rs, file, level);
        case kGk_Column_Web_Compression: {
            // Stiffeners over the full depth take the compression past the web, so its deformation
            // is dropped.
            if (col.stiffener_full_depth) return Infinite(file, k, "ausgesteift");
            if (d_c <= 0.001) return Error(file, k, Fmt_Static("d╬\\c╬r = %.1lf mm:  "_cp, d_c));
            const double t_w = Web_Thickness_With_Plates(col);
            // Example: an effective width of 200 mm, a web of 8 mm and d_c = 160 mm give 0.7 * 200
            // * 8 / 160 = 7.0 mm.
            const double v = 0.7 * rs.b_eff_c_wc * t_w / d_c;
            if (file) {
                OLI_Printf(file,
                           "%sk╬\\%d╬r = 0.7%sb╬\\eff,c,wc╬r%st╬\\wc╬r / d╬\\c╬r = %.2lf mm"_cp,
                           Pre(), k, x, x, v);
                if (level >= 2) OLI_Printf(file, ",  b╬\\eff,c,wc╬r = %.1lf mm"_cp, rs.b_eff_c_wc);
                OLI_Printf(file, "\n");
                Web_Plate_Reading(file, k, col, t_w);
            }
            return v;
        }
        case kGk_Column_Web_Tension: {
            const bool welded = s.connection_kind == kConnection_Welded;
            if (welded && col.stiffener_full_depth) return Infinite(file, k, "ausgesteift");
            // The bolted case is tied to a row: without tension in it there is nothing to deform.
            // The welded case has no rows and goes by the joint's own effective width.
            if (!welded && rs.tension_bolts[row] <= 0) return 0.0;
            if (d_c <= 0.001) return Error(file, k, Fmt_Static("d╬\\c╬r = %.1lf mm:  "_cp, d_c));
            // A bolted row uses the effective length of the column flange in bending, the same
            // value that Bending_Stiffness takes for k_4, so k_3 and k_4 of a row rest on the same
            // yield pattern.
            const double b_eff = welded ? rs.b_eff_t_wc : Stiffness_Length(rs.fc, row);
            const double t_w = Web_Thickness_In_Tension(col);
            const double v = 0.7 * b_eff * t_w / d_c;
            if (file) {
                OLI_Printf(file,
                           "%sk╬\\%d╬r = 0.7%sb╬\\eff,t,wc╬r%st╬\\wc╬r / d╬\\c╬r = %.2lf mm"_cp,
                           Pre(), k, x, x, v);
                if (level >= 2) {
                    OLI_Printf(file, ",  b╬\\eff,t,wc╬r = %.1lf mm"_cp, b_eff);
                    if (!welded) OLI_Printf(file, "  (Schraubenreihe %d)", row + 1);
                }
                OLI_Printf(file, "\n");
                // Once for the rows of a bolted side: below its first row in tension.
                bool first = true;
                // Looks for an earlier row with tension bolts. If one exists, the note on the web
                // plates was already due there and is not repeated.
                for (int i = 0; i < row && !welded; ++i) first = first && rs.tension_bolts[i] <= 0;
                if (first) Web_Plate_Reading(file, k, col, t_w);
            }
            return v;
        }
        case kGk_Column_Flange:
        case kGk_End_Plate:
            return Bending_Stiffness(c, side, row, k, rs, file, level, part);
        case kGk_Flange_Cleat: {
            const Steel_Profile& a = s.angle_profile;
            const double t_a = a.d2, t_l = a.d4, l_a = a.d1, e_1 = s.first_row_edge;
            // The angle is taken as a T-stub flange with half its length as effective length,
            // independent of the bolt pattern.
            const double l_eff = 0.5 * s.angle_length;
            // The lever arm depends on the gap between beam end and column. With t_a = t_l = 10,
            // l_a = 100 and e_1 = 50, a gap of 5 mm exceeds 0.4 * 10 and gives m = 5 - 10 + 50 =
            // 45 mm. A gap of 4 mm or less measures from the root radius: with r = 12, m = 100 -
            // 9.6 - 60 = 30.4 mm.
            const double m = s.angle_gap > 0.4 * t_a ? t_a / 2.0 - t_l + (l_a - e_1)
                                                     : l_a - 0.8 * a.r - (e_1 + t_l);
            // m enters as m³ in the denominator, so a bolt placed at or beyond the root is
            // reported as a failure.
            if (m < 0.001) return Error(file, k, Fmt_Static("m = %.1lf:  ", m));
            const double v = 0.9 * l_eff * t_a * t_a * t_a / (m * m * m);
            if (file)
                OLI_Printf(file, "%sk╬\\%d╬r = 0.9%sl╬\\eff╬r%st╬\\a╬r· / m· = %.2lf mm\n"_cp,
                           Pre(), k, x, x, v);
            return v;
        }
        case kGk_Bolts_Tension:
            return Bolt_Tension_Stiffness(c, side, row, k, rs, file, level);
        case kGk_Bolts_Shear: {
            if (Slip_Resistant(bolt)) return Infinite(file, k, "gleitfest vorgespannt");
            const double E =
                plate ? Or_Steel_E(s.end_plate.material.E) : Or_Steel_E(s.angle_profile.material.E);
            const double d = bolt.d;
            // Flange cleats: the bolts in shear are those in the leg on the
            // beam flange, n_b = their rows (EN 1993-1-8 Tables 6.10, 6.11).
            const int n_b = !plate && s.angle_rows >= 1 ? s.angle_rows : rs.shear_rows;
            // Example: n_b = 2, d = 20 mm, f_ub = 800 and E = 210000 give 16 * 2 * 400 * 800 /
            // (210000 * 16) = 3.05 mm. The constant M16 diameter stays in the denominator for
            // other bolt sizes as well.
            const double v = 16.0 * n_b * d * d * bolt.f_ub / (E * kD_M16);
            if (file)
                OLI_Printf(
                    file, "%sk╬\\%d╬r = 16%sn╬\\b╬r%sd²%sf╬\\ub╬r / (E%sd╬\\M16╬r) = %.2lf mm\n"_cp,
                    Pre(), k, x, x, x, x, v);
            return v;
        }
        case kGk_Plate_Bearing:
            return Bolt_Bearing_Stiffness(c, side, row, k, rs, file, level);
        case kGk_Separation_Layer:
            return Layer_Stiffness(c, side, row, k, rs, file, level);
        // These components count as rigid in rotation: they limit the resistance but add no
        // flexibility to the sum.
        case kGk_Beam_Flange_Compression:
        case kGk_Beam_Web_Tension:
        case kGk_Plate:
        case kGk_Weld:
        case kGk_Haunched_Beam:
            return kInf;
        // The 0 makes a sum that asks for an unknown component number fail visibly.
        default:
            return 0.0;
    }
}

// The four k_12 of a flange-cleat side (EN 1993-1-8 Tables 6.10, 6.11):
// the bolts in the cleats' beam legs bear on the cleat leg and on the beam
// flange, each with its own rows (n_b = n_t, p_b = p_t with more than one
// row), thickness, strength and free edge in the direction of load.  In
// the tension cleat the leg is pulled towards its free end (e_b = e_t)
// and the flange towards the beam end (e_b = l_leg - e_t - (n_t - 1) p_t
// - g_a from the row next to the column); at the compression flange both
// bear towards material without a free edge.  Infinite values for
// slip-resistant bolts, 1e20 when bearing was not computed.
std::array<double, 4> Cleat_Bearing_Stiffness(const Joint_Connection& c, int side,
                                              const Joint_Result_Side& rs, FILE* file, int level) {
    // The order is cleat then beam flange on the tension side, followed by cleat then beam flange
    // on the compression side. Starting with infinite values lets the early returns hand back a
    // complete array.
    std::array<double, 4> k{kInf, kInf, kInf, kInf};
    if (!Component_Computed(rs, 12)) return k;
    if (level < 1) file = nullptr;
    if (file && level >= 2)
        OLI_Printf(file, "%sSteifigkeitskoeffizient der Grundkomponente %d:\n", Pre(), 12);
    const Joint_Side& s = Joint_Side_Of(c, side);
    if (Slip_Resistant(s.bolt)) {
        Infinite(file, 12, "gleitfest vorgespannt");
        return k;
    }
    const Steel_Profile& a = s.angle_profile;
    const Steel_Profile& b = Result_Beam_Section(&rs);
    const int n_t = std::max(s.angle_rows, 0);
    const double p_b = n_t >= 2 ? s.angle_pitch_pt : 0.0;
    const double E = Or_Steel_E(a.material.E);
    const double d = s.bolt.d;
    // Leg on the beam flange: length d1 (as the data check), thickness d4.
    const double e_beam = a.d1 - s.angle_end_et - (n_t - 1) * s.angle_pitch_pt - s.angle_gap;
    if (e_beam < 0.001) {
        // One failed slot is enough: the caller checks the four values one by one and rejects the
        // sum, so the other three can stay infinite.
        k[0] = Error(file, 12, Fmt_Static("e╬\\b╬r = %.1lf:  "_cp, e_beam));
        return k;
    }
    k[0] = Bearing_Stiffness(file, level, 12, n_t, s.angle_end_et, p_b, a.d4, d, a.material.f_u, E,
                             "  (Winkel, Zugseite)");
    k[1] = Bearing_Stiffness(file, level, 12, n_t, e_beam, p_b, b.d4, d, b.material.f_u, E,
                             "  (Trägerflansch, Zugseite)"_cp);
    // The edge distance -1 is the agreed sign for "no free edge" and fixes k_b1 at 1.25; the pitch
    // can still reduce k_b.
    k[2] = Bearing_Stiffness(file, level, 12, n_t, -1.0, p_b, a.d4, d, a.material.f_u, E,
                             "  (Winkel, Druckseite)");
    k[3] = Bearing_Stiffness(file, level, 12, n_t, -1.0, p_b, b.d6, d, b.material.f_u, E,
                             "  (Trägerflansch, Druckseite)"_cp);
    return k;
}

// 1/k of a finite coefficient, 0 for an infinite one.
double Flex(double k) {
    // A coefficient of 0 would divide by zero here, so Flexibility_Sum marks such values as errors
    // and its caller discards the sum.
    return k >= kInf ? 0.0 : 1.0 / k;
}

}  // namespace

// Entry for a single coefficient from outside. The range check on row protects the fixed-size row
// arrays that Coefficient reads; invalid input yields 0.
double Component_Stiffness_Coefficient(const Joint_Connection* c, int side, int row, int k,
                                       const Joint_Result_Side* rs, FILE* file, int level) {
    if (!c || !rs || row < 0 || row >= kJoint_Max_Rows) return 0.0;
    return Coefficient(*c, side, row, k, *rs, file, level, kPart_Table);
}

// Joins the springs of one end-plate row in series: k_eff = 1 / sum(1/k_i). Returns 0 for invalid
// input, another connection kind or an inactive row, -1 when a coefficient is missing and kInf
// when nothing deforms. Equivalent_Stiffness_Coefficient tells these cases apart, so the values
// must stay distinct.
double Bolt_Row_Effective_Stiffness(const Joint_Connection* c, int side, int row,
                                    const Joint_Result_Side* rs, FILE* file, int level) {
    if (!c || !rs || row < 0 || row >= kJoint_Max_Rows) return 0.0;
    const Joint_Side& s = Joint_Side_Of(*c, side);
    if (s.connection_kind != kConnection_End_Plate) return 0.0;
    if (level < 1) file = nullptr;
    const char* pre = Pre();
    const int n_row = row + 1;
    const int bolts = rs->tension_bolts[row];
    if (bolts <= 0) {
        if (file && level >= 2) OLI_Printf(file, "%sSchraubenreihe %d nicht aktiv\n", pre, n_row);
        return 0.0;
    }
    // Declared outside the block below so that the indentation lasts until the function returns
    // and covers the lines of the single components as well.
    std::optional<Indent_Scope> indent;
    if (file && level >= 2) {
        OLI_Printf(file, "%swirksamer Steifigkeitskoeffizient für Schraubenreihe %d"_cp, pre,
                   n_row);
        if (s.bolts_per_row > 2) OLI_Printf(file, " ╬S(%d Schrauben)╬r"_cp, bolts);
        OLI_Printf(file, ":\n");
        indent.emplace().Add(file);
    }
    // The components print their own lines from level 2 on, one level lower than the row. At level
    // 1 the row prints a single compact line instead, and the components must stay silent.
    FILE* k_file = level >= 2 ? file : nullptr;
    const int k_level = level - 1;
    auto k_of = [&](int k, Plate_Part part = kPart_Table) {
        return Coefficient(*c, side, row, k, *rs, k_file, k_level, part);
    };
    auto missing = [&]() {
        if (file) OLI_Printf(file, "  ê  k╬\\eff,%d╬r = ???\n"_cp, n_row);
        return -1.0;
    };
    double sum = 0.0;
    if (c->joint_type != kJoint_Beam_Splice) {
        // At a column the row's tension passes in turn through column web, column flange, end
        // plate and bolts. The compression and shear components are not part of a row;
        // Flexibility_Sum adds them for the whole joint.
        const int ks[] = {3, 4, 5, 10};
        double v[4];
        for (int i = 0; i < 4; ++i) {
            v[i] = k_of(ks[i]);
            // Stops at the first unusable value, before Flex can divide by it. Values of 10, 20,
            // 20 and 5 mm would give 0.1 + 0.05 + 0.05 + 0.2 = 0.4 and so k_eff = 2.5 mm.
            if (v[i] <= 0.001) return missing();
            sum += Flex(v[i]);
        }
        if (file && level >= 2)
            OLI_Printf(
                file,
                "%s▓(1/k╬\\i,%d╬r) = 1/k╬\\3╬r + 1/k╬\\4╬r + 1/k╬\\5╬r + 1/k╬\\10╬r = %.3lf"_cp,
                pre, n_row, sum);
        else if (file) {
            OLI_Printf(file, "%s%2d: ", pre, n_row);
            bool first = true;
            for (int i = 0; i < 4; ++i)
                if (v[i] < kInf) {
                    if (!first) OLI_Printf(file, ",  ");
                    OLI_Printf(file, "k╬\\%d╬r = %.2lf mm"_cp, ks[i], v[i]);
                    first = false;
                }
        }
        // Covers rows whose components are all rigid as well as a sum so small that k_eff would
        // reach 1000 mm; both count as infinite.
        if (sum <= 0.001) {
            if (file)
                OLI_Printf(file, "  ê  k╬\\eff,%d╬r = 1 / ▓(1/k╬\\i,%d╬r) = ý\n"_cp, n_row, n_row);
            return kInf;
        }
        const double k_eff = 1.0 / sum;
        if (file)
            OLI_Printf(file, "  ê  k╬\\eff,%d╬r = 1 / ▓(1/k╬\\i,%d╬r) = %.3lf mm\n"_cp, n_row,
                       n_row, k_eff);
        return k_eff;
    }

    // Beam splice: two end plates, the bolts and, with it, the layer.
    const double k5 = k_of(5);
    const double k10 = k_of(10);
    const double k15 = s.has_thermal_layer ? k_of(15) : 0.0;
    const bool valid = (k5 > 0.001 && (k10 > 0.001 || k15 > 0.001)) || k15 > 0.001;
    if (!valid) return missing();
    // The layer counts as a spring of its own when its coefficient is usable and finite; otherwise
    // its share is zero.
    const double layer = k15 > 0.001 && k15 < kInf ? 1.0 / k15 : 0.0;
    const char* x = Times_Sign;
    if (file && level >= 2) OLI_Printf(file, "%s▓(1/k╬\\i,%d╬r) = "_cp, pre, n_row);
    if (bolts != 4) {
        // Two equal end plates and one set of bolts act in series: k_5 = 20 and k_10 = 5 give 2 /
        // 20 + 1 / 5 = 0.3, so k_eff = 3.33 mm.
        sum = 2.0 * Flex(k5) + Flex(k10);
        if (file && level >= 2) OLI_Printf(file, "%s", "1/k╬\\5╬r + 1/k╬\\5╬r + 1/k╬\\10╬r"_cp);
    } else if (row == 0 && rs->plate_projection_tension > rs->end_tension) {
        // Four bolts in the overhanging first row share the force as two pairs side by side, which
        // halves the bolt flexibility: with the values above 0.1 + 0.1 = 0.2, so k_eff = 5 mm.
        sum = 2.0 * Flex(k5) + 0.5 * Flex(k10);
        if (file && level >= 2) OLI_Printf(file, "1/k╬\\5╬r + 1/k╬\\5╬r + 1/(2%sk╬\\10╬r)"_cp, x);
    } else if (c->four_bolt_method == 1) {
        // The plate's S part and F part each get a pair of bolts and form two series chains side
        // by side. Within a chain the flexibilities add, and between the chains the stiffnesses
        // add. Example: k5_S = 20, k5_F = 10 and k10 = 5 give a = 0.3 and b = 0.4, stiffness 3.33
        // + 2.5 = 5.83 and sum = 0.171.
        const double k5_S = k_of(5, kPart_S), k5_F = k_of(5, kPart_F);
        const double a = 2.0 * Flex(k5_S) + Flex(k10), b = 2.0 * Flex(k5_F) + Flex(k10);
        const double stiff = (a > 0.0 ? 1.0 / a : kInf) + (b > 0.0 ? 1.0 / b : kInf);
        // A chain without flexibility is infinitely stiff and, being in parallel, makes the whole
        // row rigid, whatever the other chain does.
        sum = stiff >= kInf ? 0.0 : 1.0 / stiff;
        if (file && level >= 2)
            OLI_Printf(file, "%s",
                       "1 / (1/(2/k╬\\5,S╬r+1/k╬\\10╬r) + 1/(2/k╬\\5,F╬r+1/k╬\\10╬r))"_cp);
    } else {
        sum = 2.0 * Flex(k5) + 0.5 * Flex(k10);
        if (file && level >= 2) OLI_Printf(file, "1/k╬\\5╬r + 1/k╬\\5╬r + 1/(2%sk╬\\10╬r)"_cp, x);
    }
    // Added after the choice of bolt pattern, since the layer lies in series with the whole row in
    // each of the four cases.
    sum += layer;
    if (file && level >= 2) {
        if (layer > 0.0) OLI_Printf(file, "%s", " + 1/k╬\\15╬r"_cp);
        OLI_Printf(file, " = %.3lf", sum);
    }
    if (sum <= 1e-8) {
        if (file)
            OLI_Printf(file, "  ê  k╬\\eff,%d╬r = 1 / ▓(1/k╬\\i,%d╬r) = ý\n"_cp, n_row, n_row);
        return kInf;
    }
    const double k_eff = 1.0 / sum;
    if (file)
        OLI_Printf(file, "  ê  k╬\\eff,%d╬r = 1 / ▓(1/k╬\\i,%d╬r) = %.3lf mm\n"_cp, n_row, n_row,
                   k_eff);
    return k_eff;
}

namespace {

// The components whose results the effective stiffnesses read.
constexpr int kRow_Stiffness_Read =
    Component_Bit(3) | Component_Bit(4) | Component_Bit(5) | Component_Bit(10) | Component_Bit(15);

// Equal bit for bit (as the bytes of a record compare): -0 and 0 differ,
// a NaN equals itself.
bool Same_Bits(double a, double b) {
    // A plain == would reject a record holding a NaN even when nothing has changed, and would
    // accept 0 for -0.
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

}  // namespace

// Fills the scalar inputs and the first n rows, but sets neither column nor bolt;
// Row_Stiffness_Inputs_Of adds those. A new input to the row stiffnesses has to be added here and
// in Row_Stiffness_Inputs_Match, or a changed value would go unnoticed. in must not be null.
void Row_Stiffness_Head_Of(const Joint_Connection& c, int side, const Joint_Result_Side& rs, int n,
                           Row_Stiffness_Inputs* in) {
    // The clamp keeps n within the rows array. The match function clamps in the same way, so a
    // count beyond the limit still compares equal.
    n = std::clamp(n, 0, kJoint_Max_Rows);
    // Clears the storage up to the last row in use, padding included, so that bytes left from
    // earlier contents do not show up in a bytewise comparison. Rows beyond n are left as they
    // are.
    std::memset(
        static_cast<void*>(in), 0,
        offsetof(Row_Stiffness_Inputs, rows) + static_cast<size_t>(n) * sizeof(Row_Stiffness_Row));
    const Joint_Side& s = Joint_Side_Of(c, side);
    in->side = side;
    in->n = n;
    in->joint_type = c.joint_type;
    in->connection_kind = s.connection_kind;
    in->four_bolt_method = c.four_bolt_method;
    // Only what was computed in this combination (and did not fail) is read.
    in->components = rs.components_done & ~rs.components_failed & kRow_Stiffness_Read;
    // Without a valid result the T-stub arrays may hold values of another combination. Zeros are
    // stored in their place, and Rows_Match substitutes the same zeros.
    const bool fc = Component_Computed(rs, 4), ep = Component_Computed(rs, 5);
    in->has_packing = s.has_packing;
    in->has_thermal_layer = s.has_thermal_layer;
    in->t_p = s.end_plate.t;
    in->E_p = s.end_plate.material.E;
    in->t_packing = s.packing_plate.t;
    in->t_layer = s.thermal_layer.t;
    in->E_layer = s.thermal_layer.material.E;
    in->end_tension = rs.end_tension;
    in->projection_tension = rs.plate_projection_tension;
    // Flange thickness and the two end distances are kept because they decide in Bending_Stiffness
    // whether the first row lies outside the flange.
    in->beam_t_f = Result_Beam_Section(&rs).d4;
    in->F_c_e_partner = rs.F_c_e_partner;
    for (int r = 0; r < n; ++r) {
        Row_Stiffness_Row& row = in->rows[r];
        row.tension_bolts = rs.tension_bolts[r];
        row.fc_l_eff = fc ? rs.fc.l_eff[r] : 0.0;
        row.ep_l_eff = ep ? rs.ep.l_eff[r] : 0.0;
        for (int v = 0; v < 4; ++v) {
            row.fc[v] = fc ? rs.fc.row_values[v][r] : 0.0;
            row.ep[v] = ep ? rs.ep.row_values[v][r] : 0.0;
        }
    }
}

void Row_Stiffness_Inputs_Of(const Joint_Connection& c, int side, const Joint_Result_Side& rs,
                             int n, Row_Stiffness_Inputs* in) {
    // Clears the full record first, including rows beyond n that the head function does not touch,
    // and has to come before the parts are filled in.
    std::memset(static_cast<void*>(in), 0, sizeof *in);
    Row_Stiffness_Head_Of(c, side, rs, n, in);
    // Column and bolt are copied as raw bytes, padding included, because the match compares them
    // with memcmp; copying member by member could leave differing padding and cause false
    // mismatches. Both types must be trivially copyable.
    std::memcpy(static_cast<void*>(&in->column), &c.column, sizeof c.column);
    std::memcpy(static_cast<void*>(&in->bolt), &Joint_Side_Of(c, side).bolt, sizeof in->bolt);
}

namespace {

// The rows part of Row_Stiffness_Inputs_Match: the values that change from
// one load combination to the next come first.  The differences of all
// bits of a row are gathered before one test.
bool Rows_Match(const Row_Stiffness_Inputs& kept, const Joint_Result_Side& rs, int n) {
    // Zeros stand in for a T-stub component without a valid result, in agreement with what
    // Row_Stiffness_Head_Of stores. The array covers the maximum number of rows, so the loop can
    // index it like the real ones.
    static constexpr double kNone[kJoint_Max_Rows] = {};
    const bool fc = Component_Computed(rs, 4), ep = Component_Computed(rs, 5);
    const double* fc_l = fc ? rs.fc.l_eff : kNone;
    const double* ep_l = ep ? rs.ep.l_eff : kNone;
    const double* fc_v[4];
    const double* ep_v[4];
    for (int v = 0; v < 4; ++v) {
        fc_v[v] = fc ? rs.fc.row_values[v] : kNone;
        ep_v[v] = ep ? rs.ep.row_values[v] : kNone;
    }
    auto bits = [](double x) { return std::bit_cast<std::uint64_t>(x); };
    for (int r = 0; r < n; ++r) {
        const Row_Stiffness_Row& row = kept.rows[r];
        // The integer comparison comes first, as it is cheap and settles many rows without
        // touching the doubles.
        if (row.tension_bolts != rs.tension_bolts[r]) return false;
        // The XOR of two bit patterns is 0 when they are equal, and OR keeps each set bit, so d
        // ends as 0 exactly when the ten values of the row agree. This avoids a branch per value.
        std::uint64_t d =
            (bits(row.fc_l_eff) ^ bits(fc_l[r])) | (bits(row.ep_l_eff) ^ bits(ep_l[r]));
        for (int v = 0; v < 4; ++v)
            d |= (bits(row.fc[v]) ^ bits(fc_v[v][r])) | (bits(row.ep[v]) ^ bits(ep_v[v][r]));
        if (d != 0) return false;
    }
    return true;
}

}  // namespace

// True means that the record and the present joint agree in each compared input, so row
// stiffnesses derived from one hold for the other. The counterpart is Row_Stiffness_Inputs_Of: a
// record filled by the head function alone lacks the column and bolt compared at the end.
bool Row_Stiffness_Inputs_Match(const Row_Stiffness_Inputs& kept, const Joint_Connection& c,
                                int side, const Joint_Result_Side& rs, int n) {
    n = std::clamp(n, 0, kJoint_Max_Rows);
    if (kept.side != side || kept.n != n) return false;
    // Tested before the rows, because the same component set decides whether Rows_Match reads
    // results or zeros.
    if (kept.components != (rs.components_done & ~rs.components_failed & kRow_Stiffness_Read))
        return false;
    if (!Rows_Match(kept, rs, n)) return false;
    const Joint_Side& s = Joint_Side_Of(c, side);
    if (kept.joint_type != c.joint_type || kept.connection_kind != s.connection_kind ||
        kept.four_bolt_method != c.four_bolt_method || kept.has_packing != s.has_packing ||
        kept.has_thermal_layer != s.has_thermal_layer)
        return false;
    if (!Same_Bits(kept.t_p, s.end_plate.t) || !Same_Bits(kept.E_p, s.end_plate.material.E) ||
        !Same_Bits(kept.t_packing, s.packing_plate.t) ||
        !Same_Bits(kept.t_layer, s.thermal_layer.t) ||
        !Same_Bits(kept.E_layer, s.thermal_layer.material.E) ||
        !Same_Bits(kept.end_tension, rs.end_tension) ||
        !Same_Bits(kept.projection_tension, rs.plate_projection_tension) ||
        !Same_Bits(kept.beam_t_f, Result_Beam_Section(&rs).d4) ||
        !Same_Bits(kept.F_c_e_partner, rs.F_c_e_partner))
        return false;
    // The two large blocks come last, after the cheaper tests have passed. A difference in padding
    // can produce a false mismatch, which costs a new calculation, but not a false match.
    return std::memcmp(&kept.bolt, &s.bolt, sizeof kept.bolt) == 0 &&
           std::memcmp(&kept.column, &c.column, sizeof c.column) == 0;
}

// Replaces the tension rows of an end plate by one spring at the lever arm z_eq. Example: k_eff =
// 3 mm at h = 400 and 2 mm at h = 300 give a sum of 1800; z_eq = (3 * 400² + 2 * 300²) / 1800 =
// 366.7 mm and k_eq = 1800 / 366.7 = 4.91 mm. A return of 0 means that no value was found.
double Equivalent_Stiffness_Coefficient(const Joint_Connection* c, int side,
                                        const Joint_Result_Side* rs, FILE* file, int level) {
    if (!c || !rs) return 0.0;
    const Joint_Side& s = Joint_Side_Of(*c, side);
    if (s.connection_kind != kConnection_End_Plate) return 0.0;
    if (level < 1) file = nullptr;
    const char* pre = Pre();
    const int n = Lever_Arm_Tension_Rows(c, rs);
    std::optional<Indent_Scope> indent;
    if (file) {
        OLI_Printf(file, "%säquivalenter Steifigkeitskoeffizient für %d Zug-Schraubenreihen:\n"_cp,
                   pre, n);
        if (level >= 2) indent.emplace().Add(file);
    }
    double sum_kh = 0.0;
    for (int r = 0; r < n; ++r) {
        const double k = Bolt_Row_Effective_Stiffness(c, side, r, rs, file, level);
        // A row with a missing coefficient spoils the whole set. The sum goes back to 0, so k_eq
        // becomes 0 and the caller reports the error. An inactive row returns 0 and merely adds
        // nothing.
        if (k < -0.001) {
            sum_kh = 0.0;
            break;
        }
        if (k < kInf) sum_kh += k * rs->h_r[r];
    }
    const double z_eq = Equivalent_Lever_Arm(c, side, rs, file, level - 1);
    // z_eq is the divisor below; without tension rows or usable stiffnesses there is no arm to
    // refer to.
    if (z_eq <= 0.001) {
        if (file)
            OLI_Printf(file, "%s╬Hk╬\\eq╬r╬H nicht ermittelbar %s\n"_cp, pre,
                       Markup_Error_Exclamation());
        return 0.0;
    }
    const double k_eq = sum_kh / z_eq;
    if (file) {
        if (k_eq >= kInf) {
            OLI_Printf(file, "%sk╬\\eq╬r = ý"_cp, pre);
        } else {
            OLI_Printf(file, "%sk╬\\eq╬r = ▓(k╬\\eff,r╬r%sh╬\\r╬r) / z╬\\eq╬r = %.3lf mm"_cp, pre,
                       Times_Sign, k_eq);
            // At level 1 the formula for z_eq is shown with the result; at higher levels
            // Equivalent_Lever_Arm gets the file with a level above 0 and can print its own.
            if (level == 1)
                OLI_Printf(
                    file,
                    ",  z╬\\eq╬r = ▓(k╬\\eff,r╬r%sh╬\\r╬r²) / ▓(k╬\\eff,r╬r%sh╬\\r╬r) = %.1lf "
                    "mm"_cp,
                    Times_Sign, Times_Sign, z_eq);
        }
        OLI_Printf(file, "\n");
    }
    return k_eq;
}

namespace {

// The sum of the components' flexibilities 1/k_i (EN 1993-1-8 6.3.1
// (6.27)) of the side and the terms that make it; true when a coefficient
// could not be found.  n is the number of tension rows, no_forces drops
// k_1 (no moments to compare).
bool Flexibility_Sum(const Joint_Connection& c, int side, const Joint_Result_Side& rs, int n,
                     bool no_forces, FILE* k_file, int level, double& sum, const char*& terms) {
    const Joint_Side& s = Joint_Side_Of(c, side);
    const char* pre = Pre();
    const bool plate = s.connection_kind == kConnection_End_Plate;
    // Setting both moments to 0 makes their difference 0, so the switch for k_1 needs no separate
    // case for a joint without loads.
    const double M_1 = no_forces ? 0.0 : rs.d.M, M_2 = no_forces ? 0.0 : rs.d2.M;
    // The web panel is sheared by the difference of the moments on both sides. Equal moments leave
    // k_1 out of the sum and out of the printed terms.
    const bool with_k1 = std::fabs(M_1 - M_2) > 0.001;
    bool error = false;
    sum = 0.0;
    // Adds a component of the first row, with factor for parts that occur more than once. An
    // unusable value sets the error flag, but the loop goes on so that the remaining coefficients
    // are still printed.
    auto add = [&](int k, double factor = 1.0) {
        const double v = Coefficient(c, side, 0, k, rs, k_file, level, kPart_Table);
        if (v <= 0.001) error = true;
        sum += factor * Flex(v);
    };
    terms = "";
    if (plate && c.joint_type == kJoint_Beam_Splice) {
        // With one tension row, the row's own stiffness is the answer. From two rows on, they have
        // to be merged into the equivalent spring first.
        if (n <= 1) {
            const double k_eff = Bolt_Row_Effective_Stiffness(&c, side, 0, &rs, k_file, level);
            if (k_eff <= 0.001) error = true;
            sum = Flex(k_eff);
            terms = "1/k╬\\eff╬r"_cp;
        } else {
            const double k_eq = Equivalent_Stiffness_Coefficient(&c, side, &rs, k_file, level);
            if (k_eq <= 0.001) error = true;
            sum = Flex(k_eq);
            if (k_file && level >= 2 && !error)
                OLI_Printf(k_file, "%s1/k╬\\eq╬r = %.3lf\n"_cp, pre, sum);
        }
    } else {
        if (s.connection_kind != kConnection_Cover_Plates && with_k1) add(1);
        switch (s.connection_kind) {
            case kConnection_End_Plate:
                add(2);
                // A single row adds its four coefficients directly. With more rows k_eq already
                // contains k_3, k_4, k_5 and k_10, so adding them again would count them twice.
                if (n <= 1) {
                    for (int k : {3, 4, 5, 10}) add(k);
                    terms =
                        with_k1
                            ? "1/k╬\\1╬r + 1/k╬\\2╬r + 1/k╬\\3╬r + 1/k╬\\4╬r + 1/k╬\\5╬r + 1/k╬\\10╬r"_cp
                            : "1/k╬\\2╬r + 1/k╬\\3╬r + 1/k╬\\4╬r + 1/k╬\\5╬r + 1/k╬\\10╬r"_cp;
                } else {
                    const double k_eq =
                        Equivalent_Stiffness_Coefficient(&c, side, &rs, k_file, level);
                    if (k_eq <= 0.001) error = true;
                    sum += Flex(k_eq);
                    terms = with_k1 ? "1/k╬\\1╬r + 1/k╬\\2╬r + 1/k╬\\eq╬r"_cp
                                    : "1/k╬\\2╬r + 1/k╬\\eq╬r"_cp;
                }
                break;
            case kConnection_Flange_Angles:
                for (int k : {2, 3, 4, 6, 10}) add(k);
                // Bolts in shear occur at the tension and at the compression flange, hence twice
                // the flexibility.
                add(11, 2.0);
                if (s.angle_rows >= 1) {
                    // The bolts in the beam legs bear on the cleat and on the
                    // beam flange, at the tension and at the compression
                    // flange: four k_12 (EN 1993-1-8 Table 6.10).
                    for (const double v : Cleat_Bearing_Stiffness(c, side, rs, k_file, level)) {
                        if (v <= 0.001) error = true;
                        sum += Flex(v);
                    }
                } else {
                    // Without rows in the beam leg there are no separate edge distances to work
                    // with, so the value of row 0 stands for the four bearing places.
                    add(12, 4.0);
                }
                terms = with_k1 ? "1/k╬\\1╬r + 1/k╬\\2╬r + 1/k╬\\3╬r + 1/k╬\\4╬r + 1/k╬\\6╬r + "
                                  "1/k╬\\10╬r + 2/k╬\\11╬r + ▓(1/k╬\\12╬r)"_cp
                                : "1/k╬\\2╬r + 1/k╬\\3╬r + 1/k╬\\4╬r + 1/k╬\\6╬r + 1/k╬\\10╬r + "
                                  "2/k╬\\11╬r + ▓(1/k╬\\12╬r)"_cp;
                break;
            case kConnection_Welded:
                add(2);
                add(3);
                terms =
                    with_k1 ? "1/k╬\\1╬r + 1/k╬\\2╬r + 1/k╬\\3╬r"_cp : "1/k╬\\2╬r + 1/k╬\\3╬r"_cp;
                break;
            // Other kinds, cover plates among them, have no flexibility here. Setting the sum back
            // to 0 removes a k_1 added above and leads the caller to an infinite stiffness.
            default:
                sum = 0.0;
                break;
        }
    }
    return error;
}

// The beam's normal force against 5 % of its plastic resistance: above it
// the stiffness of EN 1993-1-8 6.3.1 may be inaccurate (6.3.1(4)).  N_pl,Rd
// is that of the member's own cross-section, as N_b,Ed acts along its
// axis: not of its cut in the connection plane (an inclined beam's is
// 1/cos alpha_b larger, a haunched end's larger by the haunch).
void Print_Normal_Force_Check(const Joint_Record& j, const Joint_Result_Side& rs, double M_j_Ed,
                              double N_b_Ed, double alpha, FILE* file, int level) {
    const char* pre = Pre();
    const char* x = Times_Sign;
    const double M_j_Rd = rs.M_j_Rd;
    const Steel_Profile& b = rs.beam.profile;
    const double g = j.safety_factors.gamma_M0;
    // A missing safety factor would divide by zero; the resistance then becomes 0 and the check
    // turns strict. Example: A = 5000 mm², f_y = 235 and gamma_M0 = 1.0 give 1175 kN, so the limit
    // is 58.75 kN.
    const double N_pl = g > 0.0 ? b.A * b.material.f_y / g : 0.0;
    std::optional<Indent_Scope> indent;
    if (level >= 2) {
        OLI_Printf(file,
                   "%sBiegemomente im Anschluss ╬Sbzgl. des Druckpunkts╬r: M╬\\j,Ed╬r = "
                   "%.2lf kNm,  M╬\\j,Rd╬r = %.2lf kNm\n"_cp,
                   pre, M_j_Ed * 1e-6, M_j_Rd * 1e-6);
        OLI_Printf(file, "%s", pre);
        OLI_Printf(file, "%s", "Normalkraft im Träger: N╬\\b,Ed╬r"_cp);
        if (std::fabs(alpha) > 1e-9)
            OLI_Printf(file, " = N╬\\d╬r%scos(║) + V╬\\d╬r%ssin(║)"_cp, x, x);
        else
            OLI_Printf(file, "%s", " = N╬\\d╬r"_cp);
        OLI_Printf(file, " = %.2lf kN\n", N_b_Ed * 0.001);
        indent.emplace().Add(file);
    }
    OLI_Printf(file, "%s|N╬\\b,Ed╬r| = %.2lf kN  %s  5%%%sN╬\\pl,Rd╬r = %.2lf kN"_cp, pre,
               N_b_Ed * 0.001, Relation_Sign_Le(float(N_b_Ed), float(0.05 * N_pl)), x,
               0.05 * N_pl * 0.001);
    // N_b_Ed arrives as an absolute value, so tension and compression are judged alike. The
    // outcome affects the text alone; the stiffness is calculated in either case.
    if (N_b_Ed <= 0.05 * N_pl + 0.001)
        OLI_Printf(file, "  %s", Markup_Ok());
    else
        OLI_Printf(file, "  ê  Rotationssteifigkeit ggf. ungenau %s"_cp,
                   Markup_Warning_Exclamation());
    OLI_Printf(file, "\n");
    if (level >= 2)
        OLI_Printf(file, "%s  mit  N╬\\pl,Rd╬r = A╬\\b╬r%sf╬\\yb╬r / └╬\\M0╬r = %.2lf kN\n"_cp, pre,
                   x, N_pl * 0.001);
}

// The secant stiffness S_j = S_j,ini / mu of EN 1993-1-8 6.3.1(6.28) with
// mu of Table 6.8 for the moment M_j_Ed > 0, and the rotation phi =
// M_j_Ed / S_j (radians) where S_j is positive.
void Secant_Stiffness(const Joint_Side& s, double M_j_Ed, double M_j_Rd, double S_ini, FILE* file,
                      double* S_j, double* phi) {
    const char* pre = Pre();
    const char* x = Times_Sign;
    // Up to two thirds of the resistance the joint counts as elastic and the initial stiffness
    // applies unreduced.
    double mu = 1.0;
    if (M_j_Ed > 2.0 / 3.0 * M_j_Rd + 0.001) {
        const double psi = s.connection_kind == kConnection_Flange_Angles ? 3.1 : 2.7;
        // Example: M_j_Ed = 72 and M_j_Rd = 90 kNm lie above the limit of 60; 1.5 * 72 / 90 = 1.2
        // and 1.2^2.7 = 1.64, so the stiffness falls to about 61 %. At the limit itself the base
        // is 1, so there is no jump. M_j_Rd must be positive, which the caller has checked.
        mu = std::pow(1.5 * M_j_Ed / M_j_Rd, psi);
        if (file)
            OLI_Printf(file,
                       "%s|M╬\\j,Ed╬r| = %.2lf kNm  >  2/3 M╬\\j,Rd╬r = %.1lf kNm  ê  ã = "
                       "((1.5%sM╬\\j,Ed╬r) / M╬\\j,Rd╬r)╬/©╬r = %.3lf,  © = %.1lf"_cp,
                       pre, M_j_Ed * 1e-6, 2.0 / 3.0 * M_j_Rd * 1e-6, x, mu, psi);
    } else if (file) {
        OLI_Printf(file,
                   "%s|M╬\\j,Ed╬r| = %.2lf kNm  ¾  2/3 M╬\\j,Rd╬r = %.1lf kNm  ê  ã = %.0lf"_cp,
                   pre, M_j_Ed * 1e-6, 2.0 / 3.0 * M_j_Rd * 1e-6, mu);
    }
    *S_j = S_ini / mu;
    if (file) {
        OLI_Printf(file, "\n");
        OLI_Printf(file,
                   "%sRotationssteifigkeit: S╬\\j,Rd╬r = S╬\\j,ini╬r / ã = %.1lf kNm/rad\n"_cp, pre,
                   *S_j * 1e-6);
    }
    // Guards the division. Otherwise phi keeps the value the caller gave it.
    if (*S_j > 0.001) {
        *phi = M_j_Ed / *S_j;
        if (file && *phi > 1e-8)
            OLI_Printf(file, "%sVerdrehung: ┌╬\\j,Ed╬r = M╬\\j,Ed╬r / S╬\\j,Rd╬r = %.3lf°\n"_cp,
                       pre, *phi * 180.0 / kPi);
    }
}

}  // namespace

// Stores S_j_ini, S_j and phi_j for one side of the joint. Returns 1 when the calculation failed
// and 0 otherwise, including joints for which no stiffness is determined; those leave the three
// fields as they were. Stiffnesses are in Nmm/rad, the rotation in radians.
int Joint_Rotational_Stiffness(const Joint_Record* j, int side, Joint_Result* element, int unused,
                               FILE* file, int level) {
    (void)unused;
    if (!j || !element) return 0;
    const Joint_Connection& c = j->connection;
    // The results keep the left side at index 1 and the other side at index 0.
    Joint_Result_Side& rs = element->side[side == kSide_Left ? 1 : 0];
    const Joint_Side& s = Joint_Side_Of(c, side);
    const char* pre = Pre();
    const char* x = Times_Sign;
    if (rs.load_case != 0) {
        if (file)
            OLI_Printf(file,
                       "%sDie Rotationssteifigkeit wird nur für biegebeanspruchte Verbindungen "
                       "ermittelt %s\n"_cp,
                       pre, Markup_Warning_Exclamation());
        return 0;
    }
    if (s.has_thermal_layer && s.connection_kind == kConnection_End_Plate) {
        if (file)
            OLI_Printf(file,
                       "%sDie Rotationssteifigkeit wird bei Anordnung einer thermischen "
                       "Trennschicht nicht ermittelt %s\n"_cp,
                       pre, Markup_Warning_Exclamation());
        return 0;
    }
    const bool plate = s.connection_kind == kConnection_End_Plate;
    double z_t = 0.0, z_c = 0.0;
    double z = Joint_Lever_Arm_By_Type(&c, side, &rs, &z_t, &z_c, nullptr, 0);
    const double alpha = rs.beam.beam_angle * kPi / 180.0;
    // Distance from the beam axis to the centre of compression. For an inclined beam the end plate
    // shifts it: 20 mm of plate at 10 degrees take off 20 * 0.176 = 3.5 mm.
    const double e = plate ? z_c - s.end_plate.t * std::tan(alpha) : z_c;
    const bool no_forces = j->loads.input_mode == kLoads_None;
    // The moment is referred to the centre of compression, so the normal force adds its share: M =
    // 50 kNm, N = -100 kN and e = 150 mm give 50 + 15 = 65 kNm.
    double M_j_Ed = std::fabs(rs.d.M - e * rs.d.N);
    // Moments below 0.1 kNm (100000 Nmm) count as zero, so that no rotation is derived from
    // rounding remainders.
    if (M_j_Ed < 100000.0) M_j_Ed = 0.0;
    const double N_b_Ed =
        no_forces ? 0.0 : std::fabs(rs.d.N * std::cos(alpha) + rs.d.V * std::sin(alpha));

    // Flexibilities of the components.
    FILE* k_file = level >= 1 ? file : nullptr;
    if (k_file) OLI_Printf(k_file, "%s╬HSteifigkeitskoeffizienten\n"_cp, pre);
    const int n = Lever_Arm_Tension_Rows(&c, &rs);
    double sum = 0.0;
    const char* terms = "";
    const bool error = Flexibility_Sum(c, side, rs, n, no_forces, k_file, level, sum, terms);
    // A sum at the infinite marker is as useless as a missing coefficient. Leaving here keeps the
    // division by sum away from both.
    if (error || std::fabs(sum - kInf) < 1.0) {
        Print_Calculation_Error(file, "der Steifigkeitskoeffizienten");
        return 1;
    }
    if (file && level >= 2 && *terms)
        OLI_Printf(file, "%sSumme der Steifigkeitskoeffizienten ▓(1/k╬\\i╬r) = %s = %.3lf\n"_cp,
                   pre, terms, sum);

    // Initial stiffness (6.3.1 (6.27)).
    if (file && level >= 1) OLI_Printf(file, "%s╬HRotationssteifigkeit\n"_cp, pre);
    const double E = Connection_E(s, rs);
    // No component deforms, so the joint is rigid: the marker is stored for both stiffnesses and
    // the rotation is 0. This is a valid result, hence the return value 0.
    if (sum < 0.001) {
        rs.S_j_ini = rs.S_j = kInf;
        rs.phi_j = 0.0;
        if (file)
            OLI_Printf(file,
                       "%sS╬\\j,Rd╬r = S╬\\j,ini╬r = (E%sz²) / (ã %s ▓(1/k╬\\i╬r)) = ý,  "
                       "▓(1/k╬\\i╬r) = 0\n"_cp,
                       pre, x, x);
        return 0;
    }
    // For end plates the arm by joint type served the eccentricity above; the stiffness needs the
    // arm that belongs to k_eq. The call passes no file, so nothing is printed twice.
    if (plate) z = Equivalent_Lever_Arm(&c, side, &rs, nullptr, 0);
    if (z <= 0.001) {
        // The -1 in the three fields marks a stiffness that could not be determined, as distinct
        // from 0 and from the infinite marker.
        rs.S_j_ini = rs.S_j = rs.phi_j = -1.0;
        Print_Calculation_Error(file, "der Rotationssteifigkeit");
        return 1;
    }
    // Example: E = 210000 N/mm², z = 300 mm and a sum of 0.5 1/mm give 210000 * 90000 / 0.5 =
    // 3.78e10 Nmm/rad, printed as 37800 kNm/rad.
    const double S_ini = E * z * z / sum;
    if (file) {
        OLI_Printf(file,
                   "%sAnfangsrotationssteifigkeit: S╬\\j,ini╬r = (E%sz²) / ▓(1/k╬\\i╬r) = %.1lf "
                   "kNm/rad"_cp,
                   pre, x, S_ini * 1e-6);
        if (plate && n > 1)
            OLI_Printf(file, ",  z = z╬\\eq╬r = %.1lf mm"_cp, z);
        else
            OLI_Printf(file, ",  z = %.1lf mm", z);
        if (level >= 1) OLI_Printf(file, ",  ▓(1/k╬\\i╬r) = %.3lf mm╬/-1╬r"_cp, sum);
        OLI_Printf(file, "\n");
    }

    // Stiffness ratio mu (6.3.1 (6.28), Table 6.8).
    const double M_j_Rd = rs.M_j_Rd;
    double S_j = 0.0, phi = 0.0;
    // Without resistance the ratio M_j_Ed / M_j_Rd has no meaning. S_j and phi stay 0, while the
    // initial stiffness, which does not depend on the resistance, is still stored.
    if (M_j_Rd < 0.001) {
        if (file)
            OLI_Printf(
                file,
                "%s%sM╬\\j,Rd╬r = 0  ê  Rotationssteifigkeit und Verdrehung nicht ermittelbar "
                "%s\n"_cp,
                pre, plate && c.mnv_interaction && level >= 1 ? "MNV-Interaktion: " : "",
                Markup_Warning_Exclamation());
    } else {
        if (file && !no_forces && N_b_Ed > 0.1)
            Print_Normal_Force_Check(*j, rs, M_j_Ed, N_b_Ed, alpha, file, level);
        if (M_j_Ed > 0.1) {
            Secant_Stiffness(s, M_j_Ed, M_j_Rd, S_ini, file, &S_j, &phi);
        } else {
            // Without a moment there is no secant to form: S_j = 0 says that it was not
            // determined, and the joint does not rotate.
            S_j = 0.0;
            phi = S_ini <= 0.001 ? -1.0 : 0.0;
        }
    }
    if (S_j < -0.001) {
        Print_Calculation_Error(file, "der Rotationssteifigkeit");
        return 1;
    }
    // The fields are written together, after the last possible failure, so a return of 1 from the
    // check above does not leave a mixture of old and new values.
    rs.S_j_ini = S_ini;
    rs.S_j = S_j;
    rs.phi_j = phi;
    return 0;
}
