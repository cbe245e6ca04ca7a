// "Nachweis der Anschlusstragfähigkeit mit Teilschnittgrößen": every
// computed basic component against the force that the partial internal
// forces put on it.
#include <cmath>

#include "components/basic_component.h"
#include "components/joint_model/joint_geometry.h"
#include "components/joint_model/lever_arm.h"
#include "jointchecks/component_resistance.h"
#include "jointchecks/design_forces.h"
#include "jointchecks/side_checks.h"
#include "method/basic_component_table.h"
#include "platform/cp850.h"
#include "platform/oli_layout.h"
#include "printlist/markup.h"
#include "printlist/oli_headings.h"
#include "printlist/oli_stream.h"

namespace {

constexpr double kSpace = 0.3;    // cm
// Resistances and forces up to this value count as absent. Such a sub-case is skipped or gets no
// utilisation, which also keeps the divisor F_Rd away from zero.
constexpr double kGiven = 0.001;  // N

// The label of sub-case j, an index from 0 to 2 that is not range-checked here. k = 19 with j = 1
// gives "Zugflansch:"; k = 12 is labelled just for flange angles, and other components get an
// empty string.
const char* Sub_Case_Label(int k, int j, bool angles) {
    static const char* const bearing[] = {"Stützenflansch:╬t"_cp, "Träger Zugflansch:╬t"_cp,
                                          "Träger Druckflansch:╬t"_cp};
    static const char* const welds[] = {"Steg:╬t"_cp, "Zugflansch:╬t"_cp, "Druckflansch:╬t"_cp};
    static const char* const flange[] = {"Flansch:╬t"_cp, "Steg:╬t"_cp, "╬t"_cp};
    if (k == 12 && angles) return bearing[j];
    if (k == 19) return welds[j];
    if (k == 7) return flange[j];
    return "";
}

// Tabs put before the verdict, which starts a new line from level 1, so that it lines up behind
// the label columns of Sub_Case_Label.
const char* Extra_Tabs(int k, bool angles) {
    if (k == 12 && angles) return "╬t╬t"_cp;
    if (k == 19 || k == 7) return "╬t"_cp;
    return "";
}

// A derivation indented by 0.3 cm at detail 2 and more.
template <class F>
void Indented(int level, F derivation) {
    // The same raise is added and later subtracted from the then current indent, so a lasting
    // change made inside the derivation is kept.
    const double raise = level >= 2 ? 0.3 : 0.0;
    OLI_Set_Left_Indent(OLI_Get_Left_Indent() + raise);
    derivation();
    OLI_Set_Left_Indent(OLI_Get_Left_Indent() - raise);
}

}  // namespace

// Returns kCheck_Fail_Partial_Forces for a negative utilisation, else 0; one above 1 sets no bit
// and is reported through rs.U_Gk and the maxima. U_Gk is not reset here, so the value found on
// entry is the floor of the maximum.
int Partial_Forces_Check(Joint_Record* joint, int side, Joint_Result* result, FILE* file,
                         int level) {
    if (!joint || !result || side < 0 || side > 1) return 0;
    const Joint_Connection& c = joint->connection;
    const Joint_Side& s = Joint_Side_Of(c, side);
    Joint_Result_Side& rs = result->side[side];
    const bool angles = s.connection_kind == kConnection_Flange_Angles;
    const int force_level = level >= 1 ? 2 : 0;
    const int derivation =
        level >= 2 && joint->print_options.extra_info && joint->print_options.intermediate_results;
    // Silent resistance: without a file the same function that prints the derivation below just
    // returns the value.
    auto R = [&](int k, int j) {
        return Component_Resistance_Print(k, j, &c, side, &rs, nullptr, 0);
    };
    auto resists = [&](int k) { return R(k, 0) > kGiven || R(k, 1) > kGiven; };
    auto any = [&](Component_Zone zone) {
        for (const Basic_Component& b : Basic_Components())
            if (b.zone == zone && resists(b.k)) return true;
        return false;
    };
    // Without a resisting component the check ends before the heading is printed and before a
    // utilisation is touched.
    bool applies = false;
    for (int k : Component_Order()) applies = applies || resists(k);
    if (!applies) return 0;

    // Clears the global flag that Lever_Arm_Mode_Scope sets for the panel checks, before the first
    // force of this check is computed.
    Lever_Arm_Approximation = 0;
    if (file) {
        OLI_End_Text(file);
        OLI_reserveSpaceCM(file, 3.0f);
        Oli_Heading(file, Oli_Heading_Level, "%s",
                    "Nachweis der Anschlusstragfähigkeit mit Teilschnittgrößen"_cp);
        // Each derivation is printed on condition that a component using it resists: shear for the
        // web panel, bolt-row tension for end plates, compression for the compression zone.
        if (level >= 1) {
            OLI_Add_Space_Before(kSpace);
            if (resists(kGk_Column_Web_Panel)) {
                OLI_Printf(file, "%sSchubkraft im Stützensteg: \n"_cp, OLI_Line_Prefix);
                Indented(level, [&] { Web_Panel_Shear_Force(&c, side, result, file, level); });
            }
            if (s.connection_kind == kConnection_End_Plate && any(Component_Zone::kTension)) {
                OLI_Printf(file, "%sZugkraft in den Schraubenreihen: \n", OLI_Line_Prefix);
                Indented(level, [&] { Tension_Flange_Force(&c, side, result, file, level); });
            }
            if (any(Component_Zone::kCompression)) {
                OLI_Printf(file, "%sDruckkraft", OLI_Line_Prefix);
                if (rs.load_case != 1)
                    OLI_Printf(file, " bezogen auf die Zugkraft in den Schraubenreihen:");
                OLI_Printf(file, "\n");
                Indented(level, [&] { Compression_Flange_Force(&c, side, result, file, level); });
            }
            OLI_Add_Space_Before(kSpace);
        }
        const double tabs[] = {6.0, 16.0, 21.0};
        OLI_Set_Tabs(2, nullptr, tabs, 3);
    }

    int bits = 0;
    for (int k : Component_Order()) {
        // The component number is printed once, before its first sub-case with a resistance, and
        // not at all if there is none.
        bool named = false;
        for (int j = 0; j <= 2; ++j) {
            const double F_Rd = R(k, j);
            if (F_Rd <= kGiven) continue;
            if (file) {
                if (!named) OLI_Printf(file, "%sGk %d╬r: "_cp, OLI_Line_Prefix, k);
                OLI_Printf(file, "╬t%s"_cp, Sub_Case_Label(k, j, angles));
            }
            named = true;
            double F_Ed;
            if (file && level >= 1) {
                Component_Resistance_Print(k, j, &c, side, &rs, file, derivation);
                F_Ed = Flange_Force_Print(k, j, &c, side, result, file, force_level);
            } else {
                F_Ed = Flange_Force_Print(k, j, &c, side, result, nullptr, 0);
            }
            if (F_Ed > kGiven) {
                // For example F_Ed = 150000 N and F_Rd = 200000 N give 0.75, shown as 150.0 kN and
                // 200.0 kN.
                const double u = Utilisation_Clean(F_Ed / F_Rd);
                if (file) {
                    if (level >= 1)
                        OLI_Printf(file, "\n%s ╬t%s"_cp, OLI_Line_Prefix, Extra_Tabs(k, angles));
                    OLI_Printf(file,
                               "F╬\\Ed╬r = %.1lf kN  %s  F╬\\Rd╬r = %.1lf kN  ê  U = %.3lf  %s  "
                               "1  %s\n"_cp,
                               F_Ed * 0.001, Relation_Sign_Le(float(F_Ed), float(F_Rd)),
                               F_Rd * 0.001, u, Relation_Sign_Le(float(u), 1.0f),
                               Utilisation_Verdict(u));
                    OLI_Printf(file, "\n");
                }
                if (u > rs.U_Gk) rs.U_Gk = u;
                if (u < -0.001) bits = kCheck_Fail_Partial_Forces;
            } else if (file) {
                // From level 1 the force print above has already written to this line, so the
                // symbol is supplied at the minimal level alone.
                if (level <= 0) OLI_Printf(file, "%s", "F╬\\Ed╬r"_cp);
                OLI_Printf(file, "%s", "  ¾  0   ╬Hkein Nachweis\n"_cp);
            }
        }
    }

    // A negative value marks an error. It is assigned to both maxima directly, because taking a
    // maximum would let an earlier positive utilisation hide it.
    if (rs.U_Gk < -0.001) {
        rs.U = rs.U_Gk;
        result->max_utilisation = rs.U_Gk;
    } else {
        Side_Utilisation_Max(result, side, rs.U_Gk);
        if (file && rs.U_Gk > 0.001 && rs.U_Gk < 999.999) {
            if (level >= 1) OLI_Add_Space_Before(kSpace);
            OLI_Printf(file, "%s", OLI_Line_Prefix);
            OLI_Printf(file, "%s", "Ausnutzung Teilschnittgrößen"_cp);
            OLI_Printf(file, " U╬\\Gk╬r = %.3lf  %s  1  %s\n"_cp, rs.U_Gk,
                       Relation_Sign_Le(float(rs.U_Gk), 1.0f), Utilisation_Verdict(rs.U_Gk));
        }
    }
    if (file) OLI_Add_Space_Before(kSpace);
    return bits;
}
