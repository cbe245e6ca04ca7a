// Checks of one joint side for one load combination ("Nachweise"): the
// steps in their fixed order, the side's maximum utilisation and the
// verdict "Nachweisergebnis".
#include "jointchecks/joint_checks.h"

#include <cmath>

#include "components/joint_model/lever_arm.h"
#include "joint/loads.h"
#include "jointchecks/check_lines.h"
#include "jointchecks/flange_welds.h"
#include "jointchecks/node_panel_checks.h"
#include "jointchecks/side_checks.h"
#include "jointchecks/stiffener_checks.h"
#include "method/component_driver.h"
#include "platform/cp850.h"
#include "platform/oli_layout.h"
#include "printlist/markup.h"
#include "printlist/oli_headings.h"
#include "printlist/oli_stream.h"

namespace {

constexpr double kSpace = 0.3;           // cm between blocks
constexpr double kError_Below = -0.001;  // a utilisation below is an error
constexpr double kThroat_Given = 0.1;    // mm

// Does the combination of this result element carry forces?  An element
// other than the joint's own current block (none to look up) counts as
// loaded.
bool Combination_Loaded(const Joint_Record& joint, const Joint_Result* result) {
    // Only the joint's current block can be matched to a load combination, through current_index,
    // so the pointer comparison has to come before the lookup.
    if (!result || result != joint.current) return true;
    return Load_Combination_Has_Forces(&joint.loads, joint.current_index) != 0;
}

void Verdict_Max_Line(FILE* file, double U) {
    OLI_Printf(file, "%sMaximale Ausnutzung: max U = %.3lf", OLI_Line_Prefix, U);
    OLI_Printf(file, "  %s  1  %s\n", Relation_Sign_Le(float(U), 1.0f), Utilisation_Verdict(U));
}

struct Failure_Line {
    int bit;
    const char* text;
};

// Entries are looked up by their bit, so the order of the printed lines comes from the callers,
// not from this table.
const Failure_Line kError_Lines[] = {
    {kCheck_Fail_Joint_Resistance, "Fehler bei Berechnung der Biegetragfähigkeit"_cp},
    {kCheck_Fail_Partial_Forces,
     "Fehler bei Berechnung der Tragfähigkeit mit Teilschnittgrößen"_cp},
    {kCheck_Fail_Welds, "Fehler bei Berechnung der Schweißnähte"_cp},
    {kCheck_Fail_Stiffeners, "Fehler bei Berechnung der Stegsteifen (Rippen)"_cp},
    {kCheck_Fail_Shear_Panel, "Fehler bei Berechnung des Schubfelds"_cp},
    {kCheck_Fail_Web_Buckling, "Fehler bei Berechnung der Beultragfähigkeit"_cp},
    {kCheck_Fail_Separation_Layer, "Fehler bei Berechnung der Trennschicht"_cp},
    {kCheck_Fail_Intermediate_Plate, "Fehler bei Berechnung des Zwischenblechs"_cp},
};

// Prints nothing unless the bit is set, so callers can pass every candidate without testing it
// first.
void Error_Line(FILE* file, int bits, int bit) {
    for (const Failure_Line& l : kError_Lines)
        if (l.bit == bit && (bits & bit)) Print_Error_Line(file, l.text);
}

// One "Versagen ..." line when u exceeds 1.
void Failure_If_Exceeded(FILE* file, Printf_Format<const char*, double> format, double u) {
    // A utilisation of exactly 1 still passes, and negative error values print nothing here;
    // errors are reported through the bits.
    if (u > 1.0) OLI_Printf(file, format, OLI_Line_Prefix, u);
}

// A face section fails on its stresses or on its c/t ratio (a section of a
// higher class than the check admits).
void Section_Failure_Line(FILE* file, const char* what, const Face_Section_Result& r) {
    // Both values are printed even if only one exceeds 1: stresses at 0.8 with a c/t ratio of 1.2
    // show which of them governs.
    if (r.U_stress > 1.0 || r.U_ct > 1.0)
        OLI_Printf(file, "%sVersagen beim Nachweis des %s: U = %.3lf,  U╬\\c/t╬r = %.3lf\n"_cp,
                   OLI_Line_Prefix, what, r.U_stress, r.U_ct);
}

// "Nachweisergebnis".
void Verdict(FILE* file, int level, const Joint_Result_Side& rs, int bits) {
    // Only reads what the checks stored, so the side's maximum must be complete before the call.
    // Level 0 gives one line, a negative maximum gives the error lines, and otherwise the maximum
    // is followed by one line for each check that failed.
    OLI_End_Text(file);
    Oli_Heading(file, Oli_Heading_Level, "%s", "Nachweisergebnis");
    const double U = rs.U;
    // Every error (below -0.001) is shown as one: a negative maximum never
    // reads as "max U = -0.05 < 1 ok".
    const bool error = U < kError_Below;
    if (level <= 0) {
        if (!error)
            Verdict_Max_Line(file, U);
        else
            Print_Calculation_Error(file, "");
        OLI_Add_Space_Before(kSpace);
        return;
    }
    OLI_Add_Space_Before(kSpace);
    if (error) {
        Print_Calculation_Error(file, "");
        OLI_Set_Text_Style(3);
        // An error in a face section is named alone; only when all three sections are free of
        // errors are the failed steps searched by their bits.
        if (rs.face_beam.U_stress < kError_Below || rs.face_column.U_stress < kError_Below ||
            rs.face_haunch.U_stress < kError_Below) {
            Print_Error_Line(file, "Fehler beim Querschnittsnachweis");
        } else {
            for (int bit : {kCheck_Fail_Joint_Resistance, kCheck_Fail_Partial_Forces,
                            kCheck_Fail_Welds, kCheck_Fail_Stiffeners, kCheck_Fail_Shear_Panel,
                            kCheck_Fail_Web_Buckling, kCheck_Fail_Separation_Layer})
                Error_Line(file, bits, bit);
        }
        OLI_Set_Text_Style(4);
        return;
    }
    // From here on the maximum is not an error, but single steps may still have set their failure
    // bit, so the bits are tested again.
    Verdict_Max_Line(file, U);
    OLI_Set_Text_Style(3);
    Section_Failure_Line(file, "Stützenquerschnitts"_cp, rs.face_column);
    Section_Failure_Line(file, "Trägerquerschnitts"_cp, rs.face_beam);
    Section_Failure_Line(file, "Trägerquerschnitts am Anschnitt Voute-Träger"_cp, rs.face_haunch);
    // A failed resistance computation is reported once, in place of the lines for its single
    // utilisations.
    if (bits & kCheck_Fail_Joint_Resistance) {
        Error_Line(file, bits, kCheck_Fail_Joint_Resistance);
    } else {
        Failure_If_Exceeded(file, "%sVersagen beim Nachweis für Biegung: U = %.3lf\n"_cp, rs.U_m);
        // Two shear utilisations share one line, and the larger one is shown.
        Failure_If_Exceeded(file,
                            "%sVersagen beim Nachweis für Abscheren/Lochleibung: U = %.3lf\n"_cp,
                            std::fmax(rs.U_v, rs.U_v2));
        Failure_If_Exceeded(
            file, "%sVersagen beim Nachweis für Schub im Stirnblech: U = %.3lf\n"_cp, rs.U_ep);
        Failure_If_Exceeded(
            file, "%sVersagen beim Nachweis für Schub im Stützenflansch: U = %.3lf\n"_cp, rs.U_cf);
        Failure_If_Exceeded(file, "%sVersagen beim Nachweis Schub im Stützensteg: U = %.3lf\n"_cp,
                            rs.U_wp);
    }
    // Pairs each step's failure bit with the utilisation it stores and the text for exceeding 1.
    const struct {
        int bit;
        Printf_Format<const char*, double> format;
        double u;
    } rest[] = {
        {kCheck_Fail_Partial_Forces,
         "%sVersagen beim Nachweis mit Teilschnittgrößen: U = %.3lf\n"_cp, rs.U_Gk},
        {kCheck_Fail_Welds, "%sVersagen beim Nachweis der Schweißnähte: U = %.3lf\n"_cp, rs.U_sb},
        {kCheck_Fail_Stiffeners, "%sVersagen beim Nachweis der Stegsteifen: U = %.3lf\n", rs.U_ss},
        {kCheck_Fail_Shear_Panel, "%sVersagen beim Schubfeldnachweis: U = %.3lf\n", rs.U_sw},
        {kCheck_Fail_Web_Buckling, "%sVersagen beim Beulnachweis: U = %.3lf\n", rs.U_sc},
    };
    // A step gives either its error line or its exceedance line, not both: after an error its
    // utilisation is not shown as a result.
    for (const auto& r : rest) {
        if (bits & r.bit)
            Error_Line(file, bits, r.bit);
        else
            Failure_If_Exceeded(file, r.format, r.u);
    }
    Error_Line(file, bits, kCheck_Fail_Separation_Layer);
    Error_Line(file, bits, kCheck_Fail_Intermediate_Plate);
    OLI_Set_Text_Style(4);
    OLI_Add_Space_Before(kSpace);
}

// Every utilisation that the verdict reads into the side's maximum and the
// combination's: whichever step stored it (a weld of component 4 on the
// path with partial internal forces, the c/t ratio of a face section), a
// check printed "nicht ok" never ends under a maximum of 1 or less.
void Verdict_Utilisations_Max(Joint_Result* result, int side) {
    const Joint_Result_Side& rs = result->side[side];
    const double fields[] = {rs.face_beam.U_stress,
                             rs.face_beam.U_ct,
                             rs.face_column.U_stress,
                             rs.face_column.U_ct,
                             rs.face_haunch.U_stress,
                             rs.face_haunch.U_ct,
                             rs.U_m,
                             rs.U_v,
                             rs.U_v2,
                             rs.U_ep,
                             rs.U_cf,
                             rs.U_wp,
                             rs.U_Gk,
                             rs.U_sb,
                             rs.U_ss,
                             rs.U_sw,
                             rs.U_sc,
                             rs.U_layer,
                             rs.U_layer_bolts};
    // Values that a step has already entered can be passed again without harm, since a maximum
    // does not change by repetition.
    for (double u : fields) Side_Utilisation_Max(result, side, u);
}

void Close_Section(FILE* file) {
    OLI_End_Text(file);
    OLI_setBookmark(file, 17, nullptr);
}

}  // namespace

double Utilisation_Clean(double u) {
    if (u >= 0.0 && u < 0.001) return 0.0;
    if (u > 1.0 && u < 1.001) return 1.0;
    return u;
}

void Utilisation_Max(double* max, double u) {
    if (!max) return;
    // NaN compares false with every number, so without this replacement it would leave the maximum
    // untouched and the failed check would go unnoticed.
    if (!std::isfinite(u)) u = kUtilisation_Not_Finite;  // fails its check and the verdict
    // An error is stored at once, and from then on only another error can replace it: 0.7 followed
    // by -1 and 1.4 ends at -1.
    if (u < kError_Below || (*max > kError_Below && *max < u)) *max = u;
}

// Updates the side first and then passes the side's new maximum on to the combination, so an error
// on one side also becomes the error of the whole combination. Other side numbers are ignored.
void Side_Utilisation_Max(Joint_Result* result, int side, double u) {
    if (!result || side < 0 || side > 1) return;
    Utilisation_Max(&result->side[side].U, u);
    Utilisation_Max(&result->max_utilisation, result->side[side].U);
}

// The limit 1 itself passes. Error values are below 1 and would read as passed too, so callers
// must sort them out before asking for the verdict, as Verdict does.
const char* Utilisation_Verdict(double u) {
    return u <= 1.0 ? Markup_Ok() : Markup_Not_Ok();
}

// Runs the enabled checks of one side in sequence and collects a bit for each one that reports a
// failure. A failed check does not stop the later ones, so the verdict can name them all. The
// return value reports these bits; the utilisations are left in the result.
int Joint_Checks(Joint_Record* joint, int side, Joint_Result* result, int joint_type,
                 const char* member, FILE* file, int level, int sketches) {
    if (!joint || !result || side < 0 || side > 1) return 1;
    const Joint_Connection& c = joint->connection;
    const Joint_Side& s = side == 0 ? c.right : c.left;
    Joint_Result_Side& rs = result->side[side];
    const char* name = member ? member : "Träger"_cp;
    // This switch is shared beyond this function; it is cleared here and again after the checks so
    // that no setting carries over from or into another computation.
    Lever_Arm_Approximation = 0;

    if (file) {
        OLI_End_Text(file);
        OLI_reserveSpaceCM(file, 4.0f);
        Oli_Heading_Numbered(file, Oli_Heading_Level, 16, "%s", "Nachweise");
        OLI_Add_Space_Before(kSpace);
    }
    // Decided from the loads, not from the print list: a silent run skips
    // an unloaded combination just as a printed one.
    if (!Combination_Loaded(*joint, result)) {
        if (file) {
            OLI_Printf(file,
                       "%skeine Belastung vorhanden  ê  Nachweise werden nicht geführt %s\n"_cp,
                       OLI_Line_Prefix, Markup_Warning_Exclamation());
            OLI_Add_Space_Before(kSpace);
            Close_Section(file);
        }
        return 0;
    }
    if (file && level >= 2 && s.connection_kind == kConnection_End_Plate) {
        // For load case 0 with the rotational stiffness enabled, the text refers to that chapter
        // for the lever arm instead of deriving it here again.
        if (joint->rotational_stiffness && rs.load_case == 0)
            OLI_Printf(
                file,
                "%sZur Berechnung des inneren Hebelarms z╬\\eq╬r s. Rotationssteifigkeit\n"_cp,
                OLI_Line_Prefix);
        else
            Joint_Lever_Arm_By_Type(&c, side, &rs, nullptr, nullptr, file, level);
        OLI_Add_Space_Before(kSpace);
    }
    // The headings of the single checks lie one level below "Nachweise". The level is global and
    // is lowered again at the end, so a return added in between would shift all later headings.
    ++Oli_Heading_Level;

    int bits = 0;
    // The two methods are switched independently; if both are on, both run and the less favourable
    // utilisation governs.
    if (joint->component_method)
        bits |= Joint_Resistance_Checks(joint, side, result, name, file, level);
    if (joint->partial_forces_method)
        bits |= Partial_Forces_Check(joint, side, result, file, level);
    // One seam with a throat is enough for the weld check to run.
    const bool seams = rs.weld_tension.a >= kThroat_Given || rs.weld_web.a >= kThroat_Given ||
                       rs.weld_compression.a >= kThroat_Given;
    // The seams of a welded or end-plate side carry the beam's forces (EN
    // 1993-1-8 4.5, 6.2.2): with the weld check off, or no seam given a
    // throat, no weld is checked and the welds are left to the user.
    if ((s.connection_kind == kConnection_Welded || s.connection_kind == kConnection_End_Plate) &&
        !(joint->check_welds && seams))
        result->separate_checks |= kSeparate_Welds;
    // Sides connected by flange angles are left out, as are sides without a given throat.
    if (joint->check_welds && s.connection_kind != kConnection_Flange_Angles && seams) {
        if (file) {
            OLI_End_Text(file);
            Oli_Heading(file, Oli_Heading_Level, "Nachweis der Schweißnähte am %sprofil"_cp, name);
            if (level >= 1) OLI_Add_Space_Before(kSpace);
        }
        // The sketches argument is handed on to the line-section check as its pass_through value.
        if (Flange_Welds_Check(joint, side, result, name, file, level, sketches))
            bits |= kCheck_Fail_Welds;
    }
    // The remaining checks and the verdict follow the results level of the print options, while
    // the steps above use the level passed in by the caller.
    const int print_level = joint->print_options.result_level;
    // The thermal layer is stored with the right side, so it is computed once, with side 0, and
    // not repeated for the left.
    if (side == 0 && c.right.has_thermal_layer && !joint->print_options.intermediate_results) {
        // Component 15 is asked for at least level 1; when the caller's level is 0 its sketches
        // are suppressed.
        if (Basic_Components_Compute(15, joint, 0, result, file, level > 0 ? level : 1,
                                     level > 0 ? sketches : 0))
            bits |= kCheck_Fail_Separation_Layer;
    }
    if (side == 0 && joint_type == kJoint_Beam_Splice &&
        c.right.connection_kind == kConnection_Welded && c.intermediate_plate.t > kThroat_Given) {
        if (Intermediate_Plate_Check(joint, result, nullptr, file, level))
            bits |= kCheck_Fail_Intermediate_Plate;
    }
    // The switch is tested first, so a disabled check is not called and can neither print nor set
    // its bit; the two checks below work the same way.
    if (joint->stiffener_checks &&
        Stiffeners_Check(joint, side, result, joint_type == kJoint_Frame_Corner, file, print_level))
        bits |= kCheck_Fail_Stiffeners;
    if (joint->elastic_shear_panel && Shear_Panel_Check(joint, side, result, file, print_level))
        bits |= kCheck_Fail_Shear_Panel;
    if (joint->buckling_check && Web_Buckling_Check(joint, side, result, file, print_level))
        bits |= kCheck_Fail_Web_Buckling;
    Lever_Arm_Approximation = 0;
    // Has to follow the last check and precede Verdict, which judges the side by rs.U alone.
    Verdict_Utilisations_Max(result, side);

    // Without a file only the text is missing; the utilisations and the return value are formed in
    // the same way.
    if (file) Verdict(file, print_level, rs, bits);
    --Oli_Heading_Level;
    if (file) Close_Section(file);
    // A utilisation above 1 does not by itself make this 1: the caller finds that in the maxima of
    // the result.
    return bits ? 1 : 0;
}
