/*
 * Prints the closing summary of a joint from results that are already complete: a table over the
 * load combinations, the governing stiffness and utilisation, the verdict and the checks left to
 * the user. The only quantities computed afresh are the residuals of the node equilibrium, found
 * by carrying the entered member forces to a common point with lever arms taken from the geometry.
 * The final print routine drives everything else and decides from the joint type, the level and
 * the error marks which parts appear.
 */
#include "jointchecks/final_result.h"

#include <cmath>

#include "components/joint_model/joint_geometry.h"
#include "foundation/constants.h"
#include "joint/check_data.h"
#include "joint/loads.h"
#include "jointchecks/check_lines.h"
#include "jointchecks/utilisation_table.h"
#include "platform/applications.h"
#include "platform/cp850.h"
#include "platform/oli_layout.h"
#include "platform/wrx_env.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"
#include "printlist/print_header.h"

namespace {

constexpr double kDeg = kDegrees_Per_Radian;

bool Present(const Joint_Connection& c, int s) {
    return s == 0 ? c.joint_side != kSide_Left : c.joint_side != kSide_Right;
}

// Lever arms of the node from the column to the faces and beam axes (mm),
// and the angles of the two beams (radians).
struct Node_Arms {
    double e1, e3, e6, e7, z_c;
    double alpha, alpha2;
};

// Height the sloping beam axis gains across the end plate, 1.75 mm for 20 mm at 5°; other
// connection kinds have no plate to cross.
double Plate_Slope(const Joint_Side& s, double alpha) {
    return s.connection_kind == kConnection_End_Plate ? s.end_plate.t * std::tan(alpha) : 0.0;
}

// The order matters: e7 is built from e3, e1 and z_c while the last two still hold column
// distances, and only then may a separation layer replace them. Arms of an absent side stay zero,
// which removes their terms from the moment sum.
Node_Arms Arms_Of(const Joint_Connection& c) {
    const Column_Member& col = c.column;
    const bool right = Present(c, 0), left = Present(c, 1);
    const double alpha_R = c.right.beam.face_angle * kRadians_Per_Degree;
    const double alpha_L = c.left.beam.face_angle * kRadians_Per_Degree;
    Node_Arms a{};
    a.z_c = col.profile.z_s;
    a.e1 = col.profile.d1 - a.z_c;
    a.e6 = col.stiffener_distance;
    const double top = col.stiffener_distance + col.stiffener_top_position;
    if (right)
        a.e3 = top - Inclined_Section_Depth(&c.right.beam, 0) - Plate_Slope(c.right, alpha_R);
    // With two beams the left axis is reached through the node. From e3 = 150 and e1 = 150 at 5°
    // the right axis meets the column axis at 136.9; an offset of 20 gives 116.9, and a level left
    // beam keeps that height at its face.
    if (right && left)
        a.e7 = a.e3 - a.e1 * std::tan(alpha_R) - Joint_Side_Height_Offset(&c) +
               a.z_c * std::tan(alpha_L);
    else if (left)
        a.e7 = top - Inclined_Section_Depth(&c.left.beam, 0) - Plate_Slope(c.left, alpha_L);
    // The node lies in the middle of a separation layer.
    if (right && c.right.connection_kind == kConnection_End_Plate && c.right.has_thermal_layer)
        a.e1 = c.right.thermal_layer.t / 2.0;
    // On the left z_c plays the part e1 has on the right, so the layer's half thickness goes
    // there.
    if (left && c.left.connection_kind == kConnection_End_Plate && c.left.has_thermal_layer)
        a.z_c = c.left.thermal_layer.t / 2.0;
    if (right && left) {
        a.alpha = alpha_R, a.alpha2 = alpha_L;
    } else if (right) {
        // A single right beam gives the opposite member the mirrored angle, so that it lies in
        // line with the beam.
        a.alpha = alpha_R, a.alpha2 = -alpha_R;
    } else {
        a.alpha = 0.0, a.alpha2 = alpha_L;
    }
    return a;
}

// ---- Table over the load combinations (beam-to-column joints, T-joints) ----

void Summary_Table(const Joint_Record* joint, FILE* file) {
    const Joint_Connection& c = joint->connection;
    const int count = joint->result_count;
    const bool two_sided = c.joint_side == kSide_Both;
    const bool t_joint_1 = c.joint_type == kJoint_T_Joint && c.variant == 1;
    // Column forces derived from equilibrium balance by construction, so the control would say
    // nothing for one-sided joints and T-joints of variant 1; other two-sided joints keep it.
    const bool equilibrium = joint->equilibrium_control &&
                             !(joint->column_forces_from_equilibrium && (!two_sided || t_joint_1));
    bool stiffness[2] = {false, false};
    bool utilisation = false;
    double reference = 0.0;
    // Stiffness and utilisation columns appear only for two-sided joints; a one-sided joint can
    // get this table through the equilibrium control alone. A column is opened as soon as one
    // combination has a value for it.
    if (two_sided && joint->results) {
        for (int i = 0; i < count; ++i) {
            const Combination_Result& r = joint->results[i];
            for (int s = 0; s < 2; ++s)
                if (r.side[s].S_j_ini > 0.001) stiffness[s] = true;
            if (joint->checks_done && r.max_utilisation > 0.001) utilisation = true;
            if (r.max_utilisation > reference) reference = r.max_utilisation;
        }
        // An input error replaces the largest utilisation, so the table has no valid maximum to
        // compare its rows with.
        if (joint->input_error) reference = -1.0;
    }
    const bool any_stiffness = stiffness[0] || stiffness[1];
    const bool full = any_stiffness || utilisation;
    if (!full && !equilibrium) return;
    if (!joint->results && !equilibrium) return;

    if (full) {
        OLI_Printf(file, "%s╬H"_cp, OLI_Line_Prefix);
        if (utilisation) OLI_Printf(file, "Ausnutzung");
        if (utilisation && any_stiffness) OLI_Printf(file, "/");
        if (any_stiffness) OLI_Printf(file, "Rotation");
        OLI_Printf(file, " der Verbindung\n");
        OLI_End_Text(file);
    } else {
        OLI_End_Text(file);
        OLI_setYPositionCM(file, 1, 0.3f);
    }

    const bool two_rows = two_sided || equilibrium;
    // Each stiffness block takes three columns of 8 characters after the 4.5 of the number column.
    // With both sides and the utilisation the separators fall at 28.5, 52.5 and 60.5; a side
    // without stiffness takes no width, so cells and headings must be skipped by the same flags.
    const int n_R = stiffness[0] ? 3 : 0, n_L = stiffness[1] ? 3 : 0;
    const double a = 8 * n_R + 4.5, b = 8 * (n_R + n_L) + 4.5, cc = utilisation ? b + 8 : b;
    OLI_setFlags(file, 0x280);
    OLI_Fprintf(file, "#SHOWTABLE\n0 0 0\n%d 1 -1 -1 5", two_rows ? 2 : 1);
    if (count > 20) OLI_Fprintf(file, " 0 0 0 0 0 0 0 %d", 2);
    OLI_Fprintf(file, "\n4.4 4.6 %.1lf %.1lf %.1lf\n", a, b, cc);

    if (two_rows) {
        OLI_Fprintf(file, "     ");
        for (int s = 0; s < 2; ++s) {
            if (!stiffness[s]) continue;
            if (two_sided)
                OLI_Fprintf(file, "%s",
                            s == 0 ? "         rechts         " : "          links         ");
            else
                OLI_Fprintf(file, "                        ");
        }
        if (utilisation) OLI_Fprintf(file, "        ");
        if (equilibrium) OLI_Fprintf(file, "       Gleichgewicht  ");
        OLI_Fprintf(file, "\n");
    }
    OLI_Fprintf(file, " Lk  ");
    for (int s = 0; s < 2; ++s)
        if (stiffness[s]) OLI_Fprintf(file, "%s", "   S╬\\j,ini╬r  S╬\\j╬r      ┌╬\\j╬r   "_cp);
    if (utilisation) OLI_Fprintf(file, "%s", "   U╬\\j╬r   "_cp);
    if (equilibrium) OLI_Fprintf(file, "%s", "    ▓H      ▓V      ▓M"_cp);
    OLI_Fprintf(file, "\n --  ");
    for (int s = 0; s < 2; ++s)
        if (stiffness[s]) OLI_Fprintf(file, "%s", "  MNm/rad MNm/rad  °    "_cp);
    // U_j has no unit: its rule, as under every utilisation of the tables.
    if (utilisation) OLI_Fprintf(file, "  ---   ");
    if (equilibrium) OLI_Fprintf(file, "    kN      kN      kNm              ");
    OLI_Fprintf(file, "\n");

    for (int i = 0; i < count; ++i) {
        OLI_Fprintf(file, " %-4d", i + 1);
        // Without results only the equilibrium cells are filled, as these need just the entered
        // loads.
        if (joint->results) {
            const Combination_Result& r = joint->results[i];
            for (int s = 0; s < 2; ++s)
                if (stiffness[s]) Stiffness_Cells_Print(file, r.side[s]);
            if (utilisation) Maximum_Cell_Print(file, r.max_utilisation, reference, true);
        }
        if (equilibrium) Equilibrium_Cells_Print(file, Node_Equilibrium_Residuals(joint, i));
        OLI_Fprintf(file, "\n");
    }

    Table_Legend_Start(file);
    // The index runs on through all legend entries, whichever of them are present.
    int index = 0;
    if (any_stiffness) index = Stiffness_Legend_Print(file, index, 5);
    if (utilisation) Write_List_Item(file, index++, 5, "U╬\\j╬r: Ausnutzung der Verbindung"_cp);
    if (equilibrium) {
        char text[64];
        // These printed tolerances repeat the limits in Equilibrium_Cells_Print, 1000 N and 1e6 N
        // mm; change both together.
        std::snprintf(text, sizeof text, "Gleichgewichtstoleranzen %.0lf kN / %.0lf kNm", 1.0, 1.0);
        Write_List_Item(file, index++, 5, text);
    }
    OLI_Printf(file, "\n");
    if (utilisation) OLI_Printf(file, "%s", "╬H*╬r) maximale Ausnutzung\n"_cp);
    OLI_Set_Text_Style(4);
    OLI_Add_Space_Before(0.3);
}

void Layer_Line(const Joint_Record* joint, FILE* file, const char* highlight) {
    // Starting from zero keeps negative error marks from governing. Only the right side's values
    // are read, and the caller has to make sure that results exist.
    double u = 0.0;
    int governing = -1;
    for (int i = 0; i < joint->result_count; ++i) {
        const Combination_Result_Side& r = joint->results[i].side[0];
        for (double v : {r.U_layer, r.U_layer_bolts})
            if (v > u) u = v, governing = i + 1;
    }
    if (u <= 0.001) return;
    OLI_Printf(file, "%s%sThermische Trennschicht", OLI_Line_Prefix, highlight);
    if (joint->result_count > 1 && governing >= 1) OLI_Printf(file, " [Lk %d]", governing);
    OLI_Printf(file, "%s", ":╬r ╬t"_cp);
    OLI_Printf(file, "max U╬\\e╬r = %.3lf  %s  1  %s"_cp, u, Relation_Sign_Le(float(u), 1.0f),
               u <= 1.0 ? Markup_Ok() : Markup_Not_Ok());
    OLI_Printf(file, "\n");
}

void Stiffness_Line(const Joint_Record* joint, FILE* file, const char* highlight, int s) {
    char suffix[16] = "";
    if (joint->connection.joint_side == kSide_Both)
        std::snprintf(suffix, sizeof suffix, " (%s)", s == 0 ? "rechts" : "links");
    const double S_j = joint->min_stiffness[s];
    // Huge values stand for a rigid joint and print as infinity. Values between -0.1 and 0.001
    // print nothing, and anything lower is reported as a calculation error.
    if (S_j > 1e19) {
        OLI_Printf(file, "%s%sRotationssteifigkeit%s:╬r ╬tS╬\\j╬r = ý\n"_cp, OLI_Line_Prefix,
                   highlight, suffix);
    } else if (S_j > 0.001) {
        OLI_Printf(file, "%s%sMinimale Rotationssteifigkeit%s", OLI_Line_Prefix, highlight, suffix);
        // N mm/rad times 1e-9 gives MNm/rad, so 45e9 prints as 45.0.
        OLI_Printf(file, ":╬r ╬tmin S╬\\j╬r = %.1lf MNm/rad"_cp, S_j * 1e-9);
        if (joint->initial_stiffness[s] > 0.001)
            OLI_Printf(file, ",  S╬\\j,ini╬r = %.1lf MNm/rad"_cp,
                       joint->initial_stiffness[s] * 1e-9);
        if (joint->rotation[s] > 1e-8)
            OLI_Printf(file, ",  ┌╬\\j╬r = %.3lf°\n"_cp, joint->rotation[s] * kDeg);
        OLI_Printf(file, "\n");
    } else if (S_j < -0.1) {
        Print_Calculation_Error(file, "der minimalen Rotationssteifigkeit");
    }
}

// What a computation leaves to the user, named in the final result.
struct Separate_Check_Text {
    int bit;
    const char* text;
};

// The order here is the order of printing. A new bit needs an entry, or the verdict would read
// incomplete without a line naming the reason.
const Separate_Check_Text kSeparate_Texts[] = {
    {kSeparate_Column_Web_Panel,
     "Das Stützenstegfeld ist gesondert nachzuweisen (Schubfeldnachweis)."_cp},
    {kSeparate_Shear_Buckling,
     "Das Stützenstegfeld ist gesondert auf Schubbeulen nachzuweisen (Beulnachweis)."_cp},
    {kSeparate_Beam_Web_Panel, "Das Schubfeld im Trägersteg ist gesondert nachzuweisen."_cp},
    {kSeparate_Stiffeners, "Die Stegsteifen sind gesondert nachzuweisen."},
    {kSeparate_Welds, "Die Schweißnähte des Anschlusses sind gesondert nachzuweisen."_cp},
    {kSeparate_Deviation_Forces,
     "Die Umlenkkräfte aus Flanschneigung sind gesondert nachzuweisen."_cp},
};

// The checks left to the user in any load combination.
int Separate_Checks_Of(const Joint_Record* joint) {
    // Merging the bits names each open check once, however many combinations ask for it.
    int bits = 0;
    if (!joint->results) return 0;
    for (int i = 0; i < joint->result_count; ++i) bits |= joint->results[i].separate_checks;
    return bits;
}

void Separate_Check_Lines(FILE* file, int bits) {
    for (const Separate_Check_Text& t : kSeparate_Texts)
        if (bits & t.bit) OLI_Printf(file, "%s%s\n", OLI_Line_Prefix, t.text);
}

}  // namespace

// Returns the absolute sums of horizontal force, vertical force and moment in N and N mm. A null
// joint, an index out of range, absent loads or an input mode without a case give zeros, which the
// table shows as balanced.
Node_Residuals Node_Equilibrium_Residuals(const Joint_Record* joint, int index) {
    Node_Residuals out{};
    if (!joint || index < 0 || index >= joint->loads.count) return out;
    const Load_Combination* array = Loads_Array_In_Force(&joint->loads);
    if (!array) return out;
    const double* f = array[index].forces;
    // The forces come as N, M, V for four members. Members 1 and 2 are the beams to the right and
    // left, member 4 is the column part acting at height e6, and member 3 has no arm because
    // moments are taken at its height.
    const double N1 = f[0], M1 = f[1], V1 = f[2], N2 = f[3], M2 = f[4], V2 = f[5];
    const double N3 = f[6], M3 = f[7], V3 = f[8], N4 = f[9], M4 = f[10], V4 = f[11];
    const Node_Arms a = Arms_Of(joint->connection);
    const double c1 = std::cos(a.alpha), s1 = std::sin(a.alpha);
    const double c2 = std::cos(a.alpha2), s2 = std::sin(a.alpha2);
    double H = 0.0, V = 0.0, M = 0.0;
    switch (joint->loads.input_mode) {
        case kLoads_Face_Axis_EC3:
            // The sines and cosines turn forces along and across each beam into horizontal and
            // vertical parts. With level beams the vertical sum is V1 + V2 + N4 - N3, so 50 kN of
            // shear in member 1 is balanced by 50 kN of compression in member 3.
            H = V3 + V4 + V1 * s1 - N1 * c1 + N2 * c2 - V2 * s2;
            V = N1 * s1 + V1 * c1 + N2 * s2 + V2 * c2 + N4 - N3;
            M = M1 + M4 - M2 - M3 + a.e6 * V4 + a.e3 * (V1 * s1 - N1 * c1) +
                a.e1 * (N1 * s1 + V1 * c1) + a.e7 * (N2 * c2 - V2 * s2) -
                a.z_c * (N2 * s2 + V2 * c2);
            break;
        case kLoads_Face_Axis_Statics:
        case kLoads_Node:
            // Here tension is positive, which reverses the axial terms: 50 kN of shear in member 1
            // now needs N3 = -50 kN.
            H = V4 - V3 + V1 * s1 + N1 * c1 - N2 * c2 + V2 * s2;
            V = V1 * c1 - N1 * s1 - V2 * c2 - N2 * s2 + N3 - N4;
            // Moments entered at the node already share one reference point, so no force
            // contributes through an arm.
            if (joint->loads.input_mode == kLoads_Node)
                M = M1 + M4 - M2 - M3;
            else
                M = M2 + M3 - M1 - M4 + a.e6 * V4 + a.e1 * (V1 * c1 - N1 * s1) +
                    a.e3 * (V1 * s1 + N1 * c1) + a.e7 * (V2 * s2 - N2 * c2) +
                    a.z_c * (V2 * c2 + N2 * s2);
            break;
        case kLoads_Face_Plane:
            // Forces in the plane of the face are already horizontal and vertical; the sums equal
            // those of the first case with both angles zero.
            H = N2 - N1 + V3 + V4;
            V = V1 + V2 + N4 - N3;
            // A shear V1 of 50 kN at e1 = 150 mm adds 7.5 kN m, which M3 = 7.5 kN m alone would
            // balance.
            M = M1 + M4 - M2 - M3 + a.e1 * V1 + a.e6 * V4 + a.e7 * N2 - a.e3 * N1 - a.z_c * V2;
            break;
        default:
            break;
    }
    // Only the size matters, which is why the cases may sum the moment with opposite overall
    // signs.
    out.H = std::fabs(H), out.V = std::fabs(V), out.M = std::fabs(M);
    return out;
}

void Equilibrium_Cells_Print(FILE* file, const Node_Residuals& r) {
    for (double force : {r.H, r.V}) {
        // From 1e10 N the number would burst its 8-character column, so an infinity sign of the
        // same width takes its place.
        if (force >= 1e10)
            OLI_Fprintf(file, "%s", "   ý    "_cp);
        else
            OLI_Fprintf(file, "%7.2lf ", force * 0.001);
    }
    if (r.M >= 1e13)
        OLI_Fprintf(file, "%s", "   ý    "_cp);
    else
        OLI_Fprintf(file, "%7.2lf ", r.M * 1e-6);
    // The limits are inclusive and apply to the unrounded values. An excess only marks the row
    // with a warning and has no effect on the final verdict.
    const bool ok = r.H <= 1000.0 && r.V <= 1000.0 && r.M <= 1e6;
    OLI_Fprintf(file, " %s ", ok ? Markup_Ok() : Markup_Warning_Exclamation());
}

void Final_Summary_Print(Joint_Record* joint, FILE* file, int level) {
    // Leaving here also leaves the validity switch at the end untouched, so its hint remains
    // pending for a later call that has a file.
    if (!file || !joint) return;
    const Joint_Connection& c = joint->connection;
    if (c.joint_type == kJoint_Beam_Column || c.joint_type == kJoint_T_Joint)
        Summary_Table(joint, file);
    const bool stiffness = joint->component_scope < 2 && joint->rotational_stiffness;
    // The stiffness labels are longer, so the tab moves out to keep all values of the block
    // aligned.
    OLI_Set_Tab(2, stiffness ? 28.0 : 12.0);
    const char* highlight = level >= 1 ? "╬H"_cp : "";
    // A maximum that is no finite number is a calculation error, never "ok".
    const double U =
        std::isfinite(joint->max_utilisation) ? joint->max_utilisation : kUtilisation_Not_Finite;

    if (joint->checks_done) {
        if (CurOb_Application_Number() == kApp_Thermal_Layer && joint->results)
            Layer_Line(joint, file, highlight);
        // Values between -0.1 and 0.001 print no line at all: there is neither a utilisation nor
        // an error to report.
        if (U <= 0.001) {
            if (U < -0.1) Print_Calculation_Error(file, "der maximalen Ausnutzung");
        } else {
            OLI_Printf(file, "%s%sMaximale Ausnutzung", OLI_Line_Prefix, highlight);
            if (joint->result_count > 1 && joint->governing_combination >= 1)
                OLI_Printf(file, " [Lk %d]", joint->governing_combination);
            OLI_Printf(file, "%s", ":╬r ╬t"_cp);
            OLI_Printf(file, "max U = %.3lf  %s  1  %s", U, Relation_Sign_Le(float(U), 1.0f),
                       U <= 1.0 ? Markup_Ok() : Markup_Not_Ok());
            OLI_Printf(file, "\n");
        }
    }

    if (stiffness) {
        for (int s = 0; s < 2; ++s)
            if (Present(c, s)) Stiffness_Line(joint, file, highlight, s);
    }

    // Verdict; a tolerance only bridges a small excess of a complete computation.
    // A check left to the user makes the proof incomplete at every level,
    // and each one is named below the verdict.
    const double tolerance = joint->print_options.final_tolerance;
    // An input error outranks open checks: the bits are dropped, so neither the incomplete verdict
    // nor the lines below it appear.
    const int separate = joint->input_error ? 0 : Separate_Checks_Of(joint);
    // The tolerance is a percentage: with 3, a maximum of 1.02 is tolerated and 1.04 is not.
    const bool tolerated = !joint->input_error && U > 1.0 && U < 1.0 + tolerance / 100.0;
    // Errors and real excesses come first. A tolerated excess passes with its percentage noted,
    // unless checks are left to the user; it then falls through to the incomplete verdict.
    if ((U < -0.001 || U > 1.0 || joint->input_error) && !(tolerated && separate)) {
        OLI_Add_Space_Before(0.3);
        if (tolerated)
            OLI_Printf(file, "%s╬B%s╬r  (%.0lf%% Toleranz)\n"_cp, OLI_Line_Prefix,
                       Markup_Check_Passed(), tolerance);
        else
            OLI_Printf(file, "%s╬B%s\n"_cp, OLI_Line_Prefix, Markup_Capacity_Not_Given());
    } else if (separate) {
        OLI_Add_Space_Before(0.3);
        OLI_Printf(file, "%s╬B%s\n"_cp, OLI_Line_Prefix, Markup_Check_Incomplete());
    } else if (level >= 1) {
        // A plain pass is printed from level 1 on, whereas a failed or incomplete proof is printed
        // at every level.
        OLI_Add_Space_Before(0.3);
        OLI_Printf(file, "%s╬B%s\n"_cp, OLI_Line_Prefix, Markup_Check_Passed());
    }
    // Runs after every verdict, so open checks are named even when the capacity is exceeded.
    Separate_Check_Lines(file, separate);

    Print_EC3_Condition_Hint(file);
    Joint_Notes_Print(joint, file, 1);
    if (TStub_Validity_Switch) {
        Print_Hint_Line(file, "Die Gültigkeit des Verfahrens ist nicht gewährleistet"_cp);
        // The switch is global; clearing it once the hint is out keeps the next joint from
        // inheriting it.
        TStub_Validity_Switch = 0;
    }
}
