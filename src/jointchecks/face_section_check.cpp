/*
 * Checks the member cross-sections of one joint side under the face forces already stored in the
 * side's result block, which therefore has to be filled before the call. The sections that apply
 * are gathered in a small list with their forces turned into statics signs, and one loop then
 * labels, checks and stores each of them. Stress and c/t utilisations go into the side's result; a
 * section that cannot be verified sets the maxima to an error value, otherwise the stress values
 * enter the maxima.
 */
#include "jointchecks/face_section_check.h"

#include <cmath>

#include "checks/section_resistance.h"
#include "components/joint_model/joint_geometry.h"
#include "jointchecks/side_checks.h"
#include "platform/cp850.h"
#include "platform/oli_layout.h"
#include "printlist/markup.h"
#include "printlist/oli_headings.h"
#include "printlist/oli_stream.h"

namespace {

constexpr double kSpace = 0.3;   // cm
constexpr double kIndent = 0.3;  // cm of a section's derivation
constexpr double kForce_Given = 0.001;

// The kind decides both the label's indent and the result field a section writes to; the two
// column kinds share one field.
enum Section_Kind { kColumn_Below, kColumn_Above, kBeam_Face, kHaunch_End };

// The profile is only pointed to, in the joint or in the result side, so both must outlive the
// list.
struct Section {
    Section_Kind kind;
    const char* label;
    const Steel_Profile* profile;
    double N, M, V;  // statics convention: N tension, M tension at the bottom [N, N mm]
};

// Label before the section's derivation; the indent raised [cm].
double Print_Label(FILE* file, int level, const char* label, bool indent) {
    // The returned indent is what the caller has to take back after the section, so every path
    // that leaves the indent alone returns 0.
    if (!file) return 0.0;
    if (level >= 2)
        OLI_Printf(file, "%s╬H%s\n"_cp, OLI_Line_Prefix, label);
    else if (level == 1)
        OLI_Printf(file, "%s%s\n", OLI_Line_Prefix, label);
    else
        OLI_Printf(file, "%s%s:\n", OLI_Line_Prefix, label);
    if (level <= 0 || !indent) return 0.0;
    OLI_Set_Left_Indent(OLI_Get_Left_Indent() + kIndent);
    return kIndent;
}

}  // namespace

int Face_Cross_Section_Check(Joint_Record* joint, int side, Joint_Result* result, FILE* file,
                             int level) {
    if (!joint || !result || side < 0 || side > 1) return 1;
    const Joint_Connection& c = joint->connection;
    const Joint_Side& s = Joint_Side_Of(c, side);
    Joint_Result_Side& rs = result->side[side];

    const bool column = joint->face_section_with_column && c.joint_type != kJoint_Beam_Splice;
    // A welded frame corner of variant 1 with an end-plate splice has that splice as its second
    // face, so no haunch-end section is listed for it.
    const bool haunch = s.beam.has_haunch && joint->haunch_checks &&
                        !(c.joint_type == kJoint_Frame_Corner && c.variant == 1 &&
                          s.connection_kind == kConnection_Welded && rs.beam.has_end_plate_splice);

    if (file) {
        const double tab = 8.0;
        OLI_Set_Tabs(2, nullptr, &tab, 1);
        OLI_End_Text(file);
        OLI_reserveSpaceCM(file, 3.0f);
        Oli_Heading(file, Oli_Heading_Level, "%s", "Querschnittstragfähigkeit im Anschnitt"_cp);
        OLI_Add_Space_Before(kSpace);
    }

    // Four places suffice: two for the column, one for the beam face and one for the haunch end.
    Section sections[4];
    int count = 0;
    if (column) {
        // The stored face forces count compression and top tension as positive, so N and M change
        // sign: 200 kN of compression enters as -200 kN. The shear is reversed below the
        // connection but not above it.
        sections[count++] = {kColumn_Below, "Stütze unten"_cp, &c.column.profile,
                             -rs.c.N,       -rs.c.M,           -rs.c.V};
        sections[count++] = {kColumn_Above, "Stütze oben"_cp, &c.column.profile,
                             -rs.c2.N,      -rs.c2.M,         rs.c2.V};
    }
    // The moment is taken from M_d_plate, not from the d block that supplies N and V, and the
    // profile is the one at the face; the haunch end uses the plain beam profile instead.
    sections[count++] = {kBeam_Face, "Träger"_cp,   &rs.beam.face_profile,
                         -rs.d.N,    -rs.M_d_plate, rs.d.V};
    if (haunch)
        sections[count++] = {kHaunch_End,      "Träger am Anschnitt Voute-Träger"_cp,
                             &rs.beam.profile, -rs.vd.N,
                             -rs.vd.M,         rs.vd.V};

    const double gamma_M0 = joint->safety_factors.gamma_M0;
    const int method = joint->elastic_plastic ? kSection_Method_Plastic : kSection_Method_Elastic;
    bool failed = false, below_failed = false, checked_before = false;
    for (int k = 0; k < count; ++k) {
        const Section& sec = sections[k];
        // A section without forces is skipped, neither passed nor failed, and its result fields
        // keep what they held.
        if (std::fabs(sec.N) <= kForce_Given && std::fabs(sec.M) <= kForce_Given &&
            std::fabs(sec.V) <= kForce_Given)
            continue;
        // Once the lower column part has failed the side is already an error, so the upper part is
        // not computed.
        if (sec.kind == kColumn_Above && below_failed) continue;
        double raised = 0.0;
        switch (sec.kind) {
            case kColumn_Below:
            case kColumn_Above:
                raised = Print_Label(file, level, sec.label, true);
                break;
            case kBeam_Face:
                // A beam that is the only section needs no label; it gets one when a section came
                // before it or a haunch end follows.
                if (checked_before || haunch) raised = Print_Label(file, level, sec.label, true);
                break;
            case kHaunch_End:
                raised = Print_Label(file, level, sec.label, checked_before);
                break;
        }
        checked_before = true;
        Cross_Section_Forces forces;
        // Converts N to kN and N mm to kN m, so 50,000,000 N mm becomes 50.
        forces.N = sec.N * 0.001, forces.M_y = sec.M * 1e-6, forces.V_z = sec.V * 0.001;
        Section_Resistance_Result res;
        const int word = Check_Section_Resistance(
            sec.profile, {gamma_M0, 0, 0, joint->checks_done, method}, forces, &res, file, level);
        double U = res.U, U_sigma = res.U_proof, U_ct = res.U_ct;
        bool section_failed = false;
        if (!(word & kResistance_Checked)) {
            if (file)
                OLI_Printf(
                    file,
                    (word & kResistance_Grade_Differs)
                        ? Printf_Format<const char*, const char*>(
                              "%sFür diese Stahlgüte kann der Nachweis nicht geführt werden %s\n"_cp)
                        : Printf_Format<const char*, const char*>(
                              "%sDer Nachweis kann nicht geführt werden %s\n"_cp),
                    OLI_Line_Prefix, Markup_Error_Exclamation());
            // A failed section does not end the loop; the remaining sections are still checked and
            // printed, and the error is reported afterwards.
            section_failed = true;
        } else if ((word & kResistance_Not_Verifiable) ||
                   (method == kSection_Method_Plastic && !(word & kResistance_Limit_Moment))) {
            // The plastic method also needs the limit moment flag; without it the utilisation is
            // not stored.
            section_failed = true;
        } else {
            // Without requested checks zeros are stored, which cannot raise a maximum.
            if (!joint->checks_done) U = U_sigma = U_ct = 0.0;
            Face_Section_Result* out = sec.kind == kBeam_Face    ? &rs.face_beam
                                       : sec.kind == kHaunch_End ? &rs.face_haunch
                                                                 : &rs.face_column;
            double* stored[2] = {&out->U_stress, &out->U_ct};
            const double values[2] = {U_sigma, U_ct};
            for (int i = 0; i < 2; ++i) {
                // The column above replaces the column below only when larger
                // (or an error below -0.1).
                if (sec.kind != kColumn_Above || values[i] > *stored[i] || values[i] < -0.1)
                    *stored[i] = values[i];
            }
            // Absorbs rounding at the limit: 1.0004 is stored as 1.0, while 1.2 stays. The
            // section's overall utilisation must lie below 1.001 too.
            if (U < 1.001)
                for (double* v : stored)
                    if (*v > 1.0 && *v < 1.001) *v = 1.0;
            // Negative values are error marks. A utilisation above 1 is no failure here; it
            // reaches the caller through the maxima while the function still returns 0.
            for (double* v : stored)
                if (*v < -0.001) section_failed = true;
        }
        if (raised > 0.0) OLI_Set_Left_Indent(OLI_Get_Left_Indent() - raised);
        if (section_failed) {
            failed = true;
            if (sec.kind == kColumn_Below) below_failed = true;
        }
    }

    if (file) OLI_Add_Space_Before(kSpace);
    if (failed) {
        rs.U = -1.0;
        result->max_utilisation = -1.0;
        return 1;
    }
    // A section that was not checked hands over the value its field had on entry, since nothing
    // here resets it.
    for (double u : {rs.face_beam.U_stress, rs.face_column.U_stress, rs.face_haunch.U_stress})
        Side_Utilisation_Max(result, side, u);
    return 0;
}
