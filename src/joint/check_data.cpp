/*
 * Brings the input record of a steel joint into a consistent state, checks it and reports what
 * does not fit, changing the record in place. Joint_Check_Data packs the record, mode, print file
 * and message switch into a Data_Check that every step receives, and steps that find an error set
 * its result to 1 and mostly carry on, so one run can report several errors. Normalisation by
 * joint type comes first, because later steps rely on its settled variant, used side and bounded
 * counts. A range check follows and can end the run; after it come the profiles, then the column
 * or the cover plates, then each used side, and last the relations between parts.
 */
#include "joint/check_data.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <initializer_list>

#include "components/component_shared.h"
#include "components/joint_model/joint_geometry.h"
#include "foundation/constants.h"
#include "joint/check_data_internal.h"
#include "joint/joint_operations.h"
#include "joint/member_checks.h"
#include "joint/splice_sets.h"
#include "parts/bolt_preload.h"
#include "parts/steel_profile_values.h"
#include "platform/cp850.h"
#include "platform/wrx_messages.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"

int TStub_Validity_Switch = 0;

namespace {

constexpr double kSqrt2 = 1.4142135623730951;
constexpr double kEps = kCheck_Eps;

bool Corner_Or_T(const Joint_Connection& c) {
    return c.joint_type == kJoint_Frame_Corner || c.joint_type == kJoint_T_Joint;
}

// Looks at the right side alone, which is the used side of a beam splice.
bool Cover_Plate_Splice(const Joint_Connection& c) {
    return c.right.connection_kind == kConnection_Cover_Plates;
}

// Footprint of a bolt on the plate: its washer, else its head.
double Footprint(const Bolt& b) {
    // With washers and d_p 37 the footprint is 37; without washers, d_p 37 and e 39.55 give 39.55.
    return b.washers > 0 && b.d_p > 0.1 ? b.d_p : std::max(b.e, b.d_p);
}

void Clamp_Angle(double* a, double low, double high) {
    *a = std::clamp(*a, low, high);
}

// Column stiffener layout: 0, in mode 1 taken from the side's option.
void Layout_From_Side(Data_Check& k, const Joint_Side& s) {
    // Called once for each used side, so in a two-sided joint the left side, handled last, decides
    // the layout.
    k.c->column.stiffener_layout = (k.mode == 1 && s.stiffener_mode != 2) ? 1 : 0;
}

// Counts that index arrays later: inside their arrays.
void Bound_Counts(Joint_Connection& c) {
    // Covers both sides, used or not. Order matters: row_count is bounded before the rows that are
    // limited by it, and bolts_per_row is settled before it replaces bad entries of row_bolts.
    // With row_count 5, a tension row count of 7 becomes 5.
    for (Joint_Side* s : {&c.right, &c.left}) {
        s->row_count = std::clamp(s->row_count, 0, kJoint_Max_Rows);
        s->angle_rows = std::clamp(s->angle_rows, 0, kJoint_Max_Rows);
        if (s->bolts_per_row != 4) s->bolts_per_row = 2;
        for (int* n : {&s->tension_rows_top, &s->tension_rows_bottom, &s->shear_rows_top,
                       &s->shear_rows_bottom})
            *n = std::clamp(*n, 0, s->row_count);
        for (int& b : s->row_bolts)
            if (b != 2 && b != 4) b = s->bolts_per_row;
        s->beam.web_plate_count = std::max(0, s->beam.web_plate_count);
    }
    c.tension_plate_rows = std::clamp(c.tension_plate_rows, 0, kJoint_Max_Rows);
    c.column.web_plate_count = std::max(0, c.column.web_plate_count);
    for (Splice_Plate_Set* set : {&c.cover_plates_top, &c.cover_plates_web, &c.cover_plates_bottom})
        for (Splice_Bolt_Group* g : {&set->left, &set->right}) {
            g->rows = std::clamp(g->rows, 0, kJoint_Max_Rows);
            g->cols = std::clamp(g->cols, 0, kJoint_Max_Rows);
        }
}

// A beam splice is described by the right side alone; settings that its connection kind does not
// use are cleared.
void Normalise_Beam_Splice(Data_Check& k) {
    Joint_Connection& c = *k.c;
    c.joint_side = kSide_Right;
    Joint_Side& s = c.right;
    s.beam.has_end_plate_splice = 0;
    Clamp_Angle(&s.beam.beam_angle, -70.0, 70.0);
    s.rib = 0;
    // Done before the next test, so a side changed from flange angles to an end plate loses its
    // intermediate plate as well.
    if (s.connection_kind == kConnection_Flange_Angles) s.connection_kind = kConnection_End_Plate;
    if (s.connection_kind == kConnection_End_Plate) c.intermediate_plate.t = 0.0;
    // A cover plate splice joins straight beams, so the angles, web plates and stiffeners are
    // reset.
    if (s.connection_kind == kConnection_Cover_Plates) {
        s.beam.web_plate_count = 0;
        s.beam.haunch_angle = 0.0;
        s.beam.stiffeners = 0;
        s.beam.beam_angle = 0.0;
        c.intermediate_plate.t = 0.0;
    }
}

void Normalise_Beam_Column(Data_Check& k) {
    Joint_Connection& c = *k.c;
    c.column.stiffener_layout = 0;
    // Value 2 is not kept for this joint type and is turned into 1.
    if (c.column.stiffeners == 2) c.column.stiffeners = 1;
    for (int i = 0; i < 2; ++i) {
        if (!Side_Used(c, i)) continue;
        Joint_Side& s = Side_Of(c, i);
        Layout_From_Side(k, s);
        s.beam.has_end_plate_splice = 0;
        Clamp_Angle(&s.beam.beam_angle, -70.0, 70.0);
        s.has_thermal_layer = 0;
        // A thickness below 0.1 counts as no head plate, so it cannot be effective.
        if (s.connection_kind == kConnection_End_Plate && c.head_plate_thickness < 0.1)
            c.head_plate_effective = 0;
        // Given intermediate stiffeners are kept only with column stiffeners and a single
        // connected side.
        if (c.column.stiffeners == 0 || c.joint_side == kSide_Both)
            s.intermediate_stiffeners_given = 0;
    }
    c.intermediate_plate.t = 0.0;
}

// Returns whether the bolted tension plate stays.
bool Normalise_Frame_Corner(Data_Check& k) {
    Joint_Connection& c = *k.c;
    // A corner has one connected beam, so a two-sided setting falls back to the right side.
    if (c.joint_side == kSide_Both) c.joint_side = kSide_Right;
    c.variant = std::clamp(c.variant, 1, 3);
    c.column.stiffener_plate.l = 0.0;
    c.column.stiffener_layout = 0;
    // Index of the used side as Side_Of expects it: 0 right, 1 left.
    const int u = c.joint_side == kSide_Left ? 1 : 0;
    Joint_Side& s = Side_Of(c, u);
    Beam_Member& b = s.beam;
    s.bolts_per_row = 2;
    s.has_thermal_layer = 0;
    if (s.connection_kind == kConnection_Flange_Angles) s.connection_kind = kConnection_End_Plate;
    bool tension = false;
    // The welded branch never keeps the bolted tension plate, so tension stays false on this path.
    if (s.connection_kind == kConnection_Welded) {
        if (c.variant == 1) {
            c.head_plate_effective = 0;
            c.intermediate_plate.t = 0.0;
        } else if (c.variant == 2) {
            // The haunch angle follows the clamped value, so an input of 75 degrees gives 60 for
            // both.
            Clamp_Angle(&b.beam_angle, -45.0, 60.0);
            b.haunch_angle = b.beam_angle;
        } else {
            Clamp_Angle(&b.beam_angle, 0.0, 60.0);
            b.haunch_angle = b.beam_angle;
            c.head_plate_effective = 0;
            s.weld_execution = 2;
            // Variant 3 needs an intermediate plate when welded; one thinner than 0.1 takes the
            // beam profile's d2 as its thickness.
            if (c.intermediate_plate.t < 0.1) c.intermediate_plate.t = b.profile.d2;
        }
    } else {
        b.has_end_plate_splice = 0;
        if (c.variant == 1) {
            // The tension plate stays only if it was requested and there is a head plate thicker
            // than 0.1; otherwise the head plate loses its effect too.
            tension = c.has_tension_plate && c.head_plate_thickness > 0.1;
            if (!tension) c.head_plate_effective = 0;
            c.intermediate_plate.t = 0.0;
        } else if (c.variant == 2) {
            Clamp_Angle(&b.beam_angle, -45.0, 60.0);
        } else {
            Clamp_Angle(&b.beam_angle, 0.0, 60.0);
            b.haunch_angle = b.beam_angle;
            c.head_plate_effective = 0;
        }
    }
    // With a tension plate the end plate has no top overhang, and the plate takes its width from
    // the beam profile's d3.
    if (tension) {
        s.end_plate_top = 0.0;
        c.tension_plate_width = b.profile.d3;
    }
    if (c.column.stiffeners == 0)
        s.intermediate_stiffeners_given = 0;
    else if (k.mode == 1)
        c.column.stiffener_layout = s.stiffener_mode != 2 ? 1 : 0;
    // Comes after all changes to the used side, so that the unused side receives the normalised
    // values.
    Joint_Side_Copy_Unchecked(&s, &Side_Of(c, 1 - u));
    return tension;
}

void Normalise_T_Joint(Data_Check& k) {
    Joint_Connection& c = *k.c;
    c.column.stiffener_layout = 0;
    // Just variants 1 and 2 exist here; 0, 3 or 7 all become 1.
    if (c.variant >= 3 || c.variant < 1) c.variant = 1;
    // The variant settles the used sides, so it must be bounded first and the loop below must come
    // after.
    c.joint_side = c.variant == 1 ? kSide_Both : kSide_Right;
    for (int i = 0; i < 2; ++i) {
        if (!Side_Used(c, i)) continue;
        Joint_Side& s = Side_Of(c, i);
        Layout_From_Side(k, s);
        s.bolts_per_row = 2;
        s.has_thermal_layer = 0;
        if (s.connection_kind == kConnection_Flange_Angles)
            s.connection_kind = kConnection_End_Plate;
        s.beam.has_end_plate_splice = 0;
        if (c.variant == 2) {
            Clamp_Angle(&s.beam.beam_angle, -70.0, 70.0);
            // An inclined beam hands its angle to the haunch, while a practically horizontal one
            // has the haunch apply to both flanges.
            if (std::fabs(s.beam.beam_angle) > 0.001)
                s.beam.haunch_angle = s.beam.beam_angle;
            else
                s.beam.haunch_both_flanges = 1;
        }
        if (c.column.stiffeners == 0 || c.joint_side == kSide_Both)
            s.intermediate_stiffeners_given = 0;
    }
    // The head plate can remain effective only in variant 1, with a real thickness and an end
    // plate on the right side.
    if (!(c.variant == 1 && c.head_plate_thickness > 0.1 &&
          c.right.connection_kind == kConnection_End_Plate))
        c.head_plate_effective = 0;
    if (c.variant == 2) c.head_plate_thickness = 0.0;
    c.intermediate_plate.t = 0.0;
}

// Applies the rules of the joint type first and the rules common to all types afterwards, since
// the type decides which sides are used.
void Normalise(Data_Check& k) {
    Joint_Connection& c = *k.c;
    if (c.groups_all_rel_row1 == 1) c.groups_all_rel_row1 = 2;
    bool tension = false;
    switch (c.joint_type) {
        case kJoint_Beam_Splice:
            Normalise_Beam_Splice(k);
            break;
        case kJoint_Frame_Corner:
            tension = Normalise_Frame_Corner(k);
            break;
        case kJoint_T_Joint:
            Normalise_T_Joint(k);
            break;
        // An unknown joint type is turned into a beam-to-column joint, so the later steps always
        // see one of the four types.
        default:
            c.joint_type = kJoint_Beam_Column;
            Normalise_Beam_Column(k);
            break;
    }
    for (int i = 0; i < 2; ++i) {
        if (!Side_Used(c, i)) continue;
        Joint_Side& s = Side_Of(c, i);
        if (s.beam.stiffeners && Value_In_Range_0_To_2_5(s.beam.stiffener_plate.t))
            s.beam.stiffeners = 0;
        if (c.joint_type != kJoint_Beam_Column) s.beta = 0.0;
    }
    // Just the frame corner branch can set tension, so every other joint type drops the plate
    // here.
    if (!tension) c.has_tension_plate = 0;
    if (c.column.web_plate_count > 0 && c.column.stiffeners == 2) c.column.stiffeners = 1;
    // A level difference between two beams has no meaning with a single connected side.
    if (c.joint_side != kSide_Both) c.beam_level_offset = 0.0;
    // Last, so the counts that leave normalisation lie inside their arrays whatever was entered.
    Bound_Counts(c);
}

// ---- Phase 3 ------------------------------------------------------------------

void Check_Beam_Web_Plate_Material(Data_Check& k, Beam_Member& b) {
    if (b.web_plate_count < 1) return;
    Plate& w = b.web_plate;
    // Strength can depend on thickness, so the plate's own thickness is used when given, else the
    // d2 of the profile it lies on.
    Material_For_Thickness(&b.profile.material, &w.material, w.t > kEps ? w.t : b.profile.d2);
    w.b = 0.0;
    if (b.stiffeners) w.l = 0.0;
    // For a full penetration weld on a plate without a thickness, the weld thickness is taken from
    // the profile's d2.
    if (k.c->web_plate_full_penetration && b.web_plate_weld > kEps && w.t < 0.1)
        b.web_plate_weld = b.profile.d2;
}

// The first part, on column web plates, applies to each joint type that gets here; the tension
// plate part further down is for frame corners and T joints.
void Check_Joint_Plates(Data_Check& k) {
    Joint_Connection& c = *k.c;
    // One welded side is enough to drop the tension plate dimensions of a T joint of variant 1.
    if (c.joint_type == kJoint_T_Joint && c.variant == 1 &&
        (c.right.connection_kind == kConnection_Welded ||
         c.left.connection_kind == kConnection_Welded)) {
        if (c.head_plate_thickness > 0.1) c.head_plate_effective = 0;
        c.tension_plate.t = c.tension_plate.b = 0.0;
    }
    Column_Member& col = c.column;
    if (col.web_plate_count >= 1) {
        Plate& w = col.web_plate;
        w.b = 0.0;
        Material_For_Thickness(&col.profile.material, &w.material, w.t);
        if (col.stiffeners) w.l = 0.0;
        if (c.web_plate_full_penetration && col.web_plate_weld > kEps && w.t < 0.1)
            col.web_plate_weld = col.profile.d2;
    }
    if (!Corner_Or_T(c)) return;
    // Kept so that the space at the end depends on errors found here and not on earlier ones.
    const int before = k.result;
    bool reported = false;
    for (int i = 0; i < 2; ++i) {
        if (!Side_Used(c, i)) continue;
        Joint_Side& s = Side_Of(c, i);
        if (s.connection_kind == kConnection_Welded) {
            int present = 0;
            double a_zf = 0.0;
            Plate plate;
            // Fetches the side's tension plate with its flange weld into local variables, so the
            // checks below work on these and not on fields of the record.
            Joint_Get_Side_Plate(&c, i, 0, &present, nullptr, &a_zf, nullptr, &plate);
            if (present) {
                if (Plate_Check(&plate, k.file, k.messages, 0x61, "Zugblech: ")) {
                    k.result = 1;
                    reported = true;
                }
                // The weld may not be thicker than the thinnest part it joins. With a 15 mm plate
                // and flanges of 13.5 and 19 mm the limit is 13.5, so a weld of 14 mm is an error.
                const double t_min = std::min({plate.t, s.beam.profile.d4, c.column.profile.d4});
                if (a_zf > t_min + kEps) {
                    Check_Error(
                        k,
                        Check_Format(
                            "%sSchweißnaht am Zugblech a╬\\z,f╬r = %.1lf mm > Blechdicke min(t╬\\z╬r, t╬\\c,fo╬r, t╬\\b,fo╬r) = %.2lf mm %s\n"_cp,
                            Check_Prefix(), a_zf, t_min, Markup_Error_Exclamation()),
                        "Schweißnaht am Zugblech überprüfen!"_cp);
                    reported = true;
                }
            }
        }
        Check_Beam_Web_Plate_Material(k, s.beam);
    }
    if ((reported || k.result != before) && k.file) OLI_Add_Space_Before(0.3);
}

// Uses the left side as the second beam although the joint counts as right-sided, so both beams
// are read here directly.
void Check_Cover_Plates(Data_Check& k) {
    Joint_Connection& c = *k.c;
    Beam_Member& br = c.right.beam;
    Beam_Member& bl = c.left.beam;
    br.face_angle = br.beam_angle = br.haunch_angle = 0.0;
    if (c.no_height_offset) c.beam_height_offset = 0.0;
    const double dz = c.no_height_offset ? 0.0 : c.beam_height_offset;
    const Steel_Profile& pr = br.profile;
    const Steel_Profile& pl = bl.profile;
    if (c.web_plates_position == 1) {
        // Position 1 puts the plates midway between the two beam levels: a height offset of 20
        // gives 10.
        c.web_plate_offset = dz / 2.0;
    } else if (c.web_plates_position == 2) {
        // Height of the transition between flange and web: the radius for a rolled profile, else
        // the weld's leg, so a_o 5 gives 7.07.
        auto fillet = [](const Steel_Profile& p) { return p.rolled ? p.r : kSqrt2 * p.a_o; };
        // Position 2 centres the plates on the straight web part of the beam where that part is
        // shorter. With radius 15, d4 10, d_w 200 and z_s 125 the offset is 15 + 10 + 100 - 125 =
        // 0, as for a symmetric profile. For the left beam dz is added.
        if (pr.d_w <= pl.d_w)
            c.web_plate_offset = fillet(pr) + pr.d4 + pr.d_w / 2.0 - pr.z_s;
        else
            c.web_plate_offset = pl.d4 + dz + pl.d_w / 2.0 - pl.z_s + fillet(pl);
    }
    c.beam_gap = std::min(c.beam_gap, 20.0);
    c.bolt_distance_check = std::min(c.bolt_distance_check, 1);
    const bool flanges = c.cover_plates_top.outer_present || c.cover_plates_bottom.outer_present;
    struct Item {
        Splice_Plate_Set* set;
        double offset;
        const char* label;
    } items[] = {{&c.cover_plates_top, 0.0, "Gurtlasche oben: "},
                 {&c.cover_plates_web, c.web_plate_offset, flanges ? "Steglasche: " : "Lasche: "},
                 {&c.cover_plates_bottom, 0.0, "Gurtlasche unten: "}};
    // All three plate sets are checked even after a failure; i tells the check which set it has.
    for (int i = 0; i < 3; ++i) {
        if (Splice_Check_Plate_Widths(items[i].set, &pr, &pl, c.beam_height_offset, items[i].offset,
                                      c.beam_gap, i, k.file, k.messages, items[i].label))
            k.result = 1;
    }
    // Flat bars have no flanges that could bear on each other, so contact compression is switched
    // off.
    if (pr.type == kType_Flat_Bar) {
        c.contact_compression = 0;
        return;
    }
    if (!c.contact_compression) return;
    // Height of the left profile's edge measured from the right one's. With no offset and z_s 150
    // on the right and 145 on the left it is 5, so a left flange with d4 10 covers 5 to 15.
    const double d = c.beam_height_offset + pr.z_s - pl.z_s;
    auto contains = [](double a0, double a1, double b0, double b1) {
        return a0 <= b0 + kEps && b1 <= a1 + kEps;
    };
    // Contact holds if one flange lies wholly within the height of the other: 5 to 15 fits into 0
    // to 15, but 5 to 20 does not.
    auto bands_fit = [&](double l0, double l1, double r0, double r1) {
        return contains(l0, l1, r0, r1) || contains(r0, r1, l0, l1);
    };
    auto bare = [](const Splice_Plate_Set& s) { return !s.outer_present || s.outer.t <= kEps; };
    // Only a flange without an outer plate has to meet this condition, since otherwise the plate
    // can carry the force across.
    if (bare(c.cover_plates_top) && !bands_fit(d, d + pl.d4, 0.0, pr.d4)) c.contact_compression = 0;
    if (bare(c.cover_plates_bottom) &&
        !bands_fit(d + pl.d1 - pl.d6, d + pl.d1, pr.d1 - pr.d6, pr.d1))
        c.contact_compression = 0;
}

// Returns true for a cover plate splice, which makes Joint_Check_Data check cover plates instead
// of the column. The lists of allowed kinds end with -1.
bool Profile_Kinds(Data_Check& k) {
    Joint_Connection& c = *k.c;
    static const int i_kind[] = {4, -1};
    static const int splice_kinds[] = {4, 1, -1};
    if (!Cover_Plate_Splice(c)) {
        if (Profile_Type_Check(&c.column.profile, i_kind, k.file, k.messages, "Stützenprofil: "_cp))
            k.result = 1;
        return false;
    }
    if (Profile_Type_Check(&c.right.beam.profile, splice_kinds, k.file, k.messages,
                           "Trägerprofil: "_cp))
        k.result = 1;
    if (Profile_Type_Check(&c.left.beam.profile, splice_kinds, k.file, k.messages,
                           "Trägerprofil rechts: "_cp))
        k.result = 1;
    // Cleared before the test for missing plates, so a flat bar with flange plates alone is
    // reported as having none.
    if (c.right.beam.profile.type == kType_Flat_Bar) {
        c.cover_plates_top.outer_present = 0;
        c.cover_plates_bottom.outer_present = 0;
    }
    const bool none = !c.cover_plates_top.outer_present && !c.cover_plates_web.outer_present &&
                      !c.cover_plates_bottom.outer_present;
    if (none)
        Check_Error(k, Check_Format("%sLaschenstoß: keine Laschen vorhanden!\n"_cp, Check_Prefix()),
                    "Laschenstoß: keine Laschen vorhanden!"_cp);
    return true;
}

// ---- Phase 4 ------------------------------------------------------------------

void Check_Flange_Angles(Data_Check& k, Joint_Side& s) {
    static const int angle_kind[] = {3, -1};
    if (Profile_Type_Check(&s.angle_profile, angle_kind, k.file, k.messages, "Winkelprofil: "))
        k.result = 1;
    // Flange angles are checked for a straight beam only, so any inclination is cleared before
    // Beam_Geometry_Check runs.
    s.beam.face_angle = s.beam.haunch_angle = s.beam.beam_angle = 0.0;
    if (s.angle_length < 1.0)
        Check_Error(k,
                    Check_Format("%sFlanschwinkel: Winkelbreite überprüfen!\n"_cp, Check_Prefix()),
                    "Flanschwinkel: Winkelbreite überprüfen!"_cp);
    // The gap between beam and column may be at most as large as the angle's leg thickness.
    if (s.angle_gap > s.angle_profile.d2 + kEps)
        Check_Error(k,
                    Check_Format("%sFlanschwinkel: Spaltabstand > Schenkeldicke des Winkels!\n"_cp,
                                 Check_Prefix()),
                    "Flanschwinkel: Spaltabstand > Schenkeldicke des Winkels!"_cp);
}

// psi of a mitred plate of a frame corner of variant 3 [rad].
double Mitre_Psi(const Joint_Connection& c, const Beam_Member& b, double* alpha) {
    *alpha = b.inclined ? b.beam_angle * kRadians_Per_Degree : 0.0;
    // Follows from the column depth along the inclined beam divided by the beam depth. Equal
    // depths of 300 and alpha 0 give atan(1), or 45 degrees.
    const double h_c = c.column.profile.d1, h_b = b.profile.d1;
    // Avoids a division by zero; alpha has already been set for the caller.
    if (h_b <= 0.0) return 0.0;
    return std::atan((h_c / std::cos(*alpha) - std::tan(*alpha) * h_b) / h_b);
}

// Derives the plate's size for a welded beam splice or a welded corner of variant 3; other
// connections leave here unchanged.
void Check_Intermediate_Plate(Data_Check& k, Joint_Side& s) {
    Joint_Connection& c = *k.c;
    const bool splice = c.joint_type == kJoint_Beam_Splice;
    const bool mitre = c.joint_type == kJoint_Frame_Corner && c.variant == 3;
    if (s.connection_kind != kConnection_Welded || !(splice || mitre)) return;
    Plate& p = c.intermediate_plate;
    // A plate this thin counts as absent, and its dimensions are cleared so that no stale size is
    // carried on.
    if (p.t <= 0.1) {
        p.t = p.b = p.l = 0.0;
        return;
    }
    const Beam_Member& b = s.beam;
    const Steel_Profile& f = b.face_profile;
    // The splice plate is as wide as the widest flange, with the haunch's included, and as long as
    // the face profile's height plus both overhangs.
    if (splice) {
        p.b = std::max(f.d3, f.d5);
        if (b.has_haunch) p.b = std::max(p.b, b.profile.d5);
        p.l = c.intermediate_plate_top + c.intermediate_plate_bottom + f.d1;
        return;
    }
    double alpha = 0.0;
    const double psi = Mitre_Psi(c, b, &alpha);
    const double beta = M_PI / 2.0 - (alpha + psi);
    // Check_Welds reads this angle later for the mitred seams, so this step has to run before it.
    s.end_plate_angle = beta / kRadians_Per_Degree;
    // The overhangs are raised to a least value set by the inclination. With t 20, psi and beta 45
    // degrees and a beam depth of 300, a top overhang of 0 stays, the bottom one becomes at least
    // 10, and the length is 424.3 + 0 + 10 = 434.3.
    c.intermediate_plate_top = std::max(c.intermediate_plate_top, p.t * std::tan(-psi));
    c.intermediate_plate_bottom = std::max(c.intermediate_plate_bottom, 0.5 * p.t * std::tan(beta));
    p.l = b.profile.d1 / std::cos(psi) + c.intermediate_plate_top + c.intermediate_plate_bottom;
    const Steel_Profile& pc = c.column.profile;
    p.b = std::max({pc.d3, pc.d5, b.profile.d3, b.profile.d5});
}

// Only raises the overhangs and then derives the length from them; which depth counts depends on
// how the plate lies in the joint.
void Check_End_Plate_Length(Data_Check& k, Joint_Side& s) {
    Joint_Connection& c = *k.c;
    Beam_Member& b = s.beam;
    const Steel_Profile& pb = b.profile;
    const Steel_Profile& pc = c.column.profile;
    if (k.mode == 1 && c.joint_type == kJoint_Frame_Corner && b.beam_angle < -0.1 && b.stiffeners &&
        s.stiffener_mode == 0) {
        // Both factors are negative, so the overhang is positive. At -10 degrees with d1 300 and
        // d4 and d6 of 15 it is 0.1736 * 270 = 46.9, and a 20 mm head plate makes it 66.9.
        double top = std::sin(b.beam_angle * kRadians_Per_Degree) * (pb.d6 + pb.d4 - pb.d1);
        if (c.head_plate_thickness > 0.1) top += c.head_plate_thickness;
        s.end_plate_top = std::max(s.end_plate_top, top);
    }
    Plate& e = s.end_plate;
    // In variant 2 the plate runs along the column section, so the column's depth counts,
    // stretched by the inclination: 300 at 30 degrees gives 346.4.
    if (Corner_Or_T(c) && c.variant == 2) {
        const double cs = b.inclined ? std::cos(b.beam_angle * kRadians_Per_Degree) : 1.0;
        // A negative overhang is allowed as long as the plate still covers part of the flange,
        // down to -0.8 times its thickness.
        s.end_plate_top = std::max(s.end_plate_top, -0.8 * pc.d4);
        s.end_plate_bottom = std::max(s.end_plate_bottom, -0.8 * pc.d6);
        e.l = s.end_plate_bottom + pc.d1 / cs + s.end_plate_top;
        if (b.has_haunch) {
            e.l += b.haunch_length / cs;
            if (c.joint_type == kJoint_T_Joint) e.l += b.haunch_length;
        }
    } else if (c.joint_type == kJoint_Frame_Corner && c.variant == 3) {
        double alpha = 0.0;
        const double psi = Mitre_Psi(c, b, &alpha);
        const double beta = M_PI / 2.0 - (alpha + psi);
        s.end_plate_top = std::max(s.end_plate_top, e.t * std::tan(-psi));
        // Uses the full plate thickness, whereas the intermediate plate of a welded mitre uses
        // half of it.
        s.end_plate_bottom = std::max(s.end_plate_bottom, e.t * std::tan(beta));
        s.end_plate_angle = beta / kRadians_Per_Degree;
        e.l = s.end_plate_top + s.end_plate_bottom + pb.d1 / std::cos(psi);
    } else {
        s.end_plate_top = std::max(s.end_plate_top, -0.8 * pb.d4);
        s.end_plate_bottom = std::max(s.end_plate_bottom, -0.8 * pb.d6);
        e.l = s.end_plate_top + b.face_profile.d1 + s.end_plate_bottom;
    }
}

void Check_Angle_Rows(Data_Check& k, Joint_Side& s) {
    const Steel_Profile& a = s.angle_profile;
    double r = a.r;
    // A profile without a stored radius has it derived from its other values.
    if (r <= 0.0) Get_Profile_Corner_Legs(&a, &r, nullptr, nullptr);
    const double b_leg = a.d1, t_a = a.d2;  // leg 1 lies on the beam flange
    // The room left on the leg after the rows, the leg thickness, the end distance and the radius
    // must be positive. A leg of 150 with 2 rows at pitch 50, thickness 15, end distance 60 and
    // radius 16 leaves 9; pitch 60 leaves -1 and is an error.
    if (b_leg - (s.angle_rows - 1) * s.angle_pitch_pt - (t_a + s.angle_end_et) - r < kEps)
        Check_Error(
            k,
            Check_Format(
                "%sMindestens eine Schraubenreihe befindet sich außerhalb des Winkelschenkels 1 (Trägerflansch)!\n"_cp,
                Check_Prefix()),
            "Schraubenreihe außerhalb des Winkelschenkels 1 (Trägerflansch)!"_cp);
}

// Compares the rib's length with the space it has, which is the end plate's overhang or, where
// there is none, the column's free end.
void Check_Ribs(Data_Check& k, Joint_Side& s) {
    if (!s.rib) return;
    const Joint_Connection& c = *k.c;
    const double l_R = s.rib_plate.l, e1c = s.column_end_e1;
    const double h_po = s.end_plate_top, h_pu = s.end_plate_bottom;
    const bool end_plate = s.connection_kind == kConnection_End_Plate;
    const bool beam_column = c.joint_type == kJoint_Beam_Column;
    auto free_edge = [&] {
        Check_Error(k,
                    Check_Format("%sDreieckrippe: Blechlänge > freier Rand der Stütze.\n"_cp,
                                 Check_Prefix()),
                    "Dreieckrippe: Blechlänge > freier Rand der Stütze!"_cp);
    };
    if (end_plate && beam_column) {
        if (h_po >= kEps && l_R > h_po)
            Check_Error(k,
                        Check_Format("%sDreieckrippe oben: Blechlänge > Stirnblechüberstand.\n"_cp,
                                     Check_Prefix()),
                        "Dreieckrippe oben: Blechlänge > Stirnblechüberstand!"_cp);
        else if (h_po < kEps && e1c > kEps && s.first_row_edge + l_R > e1c)
            free_edge();
    }
    if (end_plate && h_pu > kEps && h_pu < l_R)
        Check_Error(k,
                    Check_Format("%sDreieckrippe unten: Blechlänge > Stirnblechüberstand.\n"_cp,
                                 Check_Prefix()),
                    "Dreieckrippe unten: Blechlänge > Stirnblechüberstand!"_cp);
    if (s.connection_kind == kConnection_Welded && beam_column && e1c > kEps && e1c < l_R)
        free_edge();
    if (s.rib_cope > kEps && l_R < s.rib_cope + kEps)
        Check_Error(k,
                    Check_Format("%sDreieckrippe: Blechlänge < Aussparung.\n"_cp, Check_Prefix()),
                    "Dreieckrippe: Blechlänge < Aussparung!"_cp);
    // A weld that is too thin is raised to 3 mm with a note and is not an error; 0 stays, as it
    // means that no thickness is given.
    if (s.rib_weld > 0.01 && s.rib_weld < 3.0) {
        s.rib_weld = 3.0;
        Check_Note(
            k,
            Check_Format(
                "%sDreieckrippe: wirksame Nahtdicke a╬\\R╬r < %.1lf mm, wird auf a╬\\R╬r = %.1lf mm gesetzt.\n"_cp,
                Check_Prefix(), 3.0, 3.0));
    }
    // The check runs on a copy, so the width assumed for a rib without one stays out of the
    // record; just the material is carried back.
    Plate copy;
    Plate_Copy(&s.rib_plate, &copy);
    if (copy.b < 0.1) copy.b = copy.l;
    if (Plate_Check(&copy, k.file, k.messages, 0x71, "Dreieckrippen: ")) k.result = 1;
    Material_Copy(&copy.material, &s.rib_plate.material);
}

void Check_Thermal_Layer(Data_Check& k, Joint_Side& s) {
    if (!s.has_thermal_layer || s.connection_kind != kConnection_End_Plate) return;
    Plate& layer = s.thermal_layer;
    const double t_p = s.end_plate.t;
    // The cap is the larger of the end plate thickness and 20. A 25 mm layer on a 15 mm end plate
    // becomes 20 and is then reported below as thicker than the plate; with a plate of 20 or more
    // that error cannot occur.
    layer.t = std::min(layer.t, std::max(t_p, 20.0));
    // The layer keeps the edge distance on both sides: a width of 200 with an edge of 10 gives
    // 180.
    layer.b = s.end_plate.b - 2.0 * s.thermal_layer_edge;
    layer.l = s.end_plate.l - 2.0 * s.thermal_layer_edge;
    if (layer.b > 1200.1)
        Check_Error(
            k,
            Check_Format("%sDie maximale Trennschichtgröße 1200 x 1200 mm² ist überschritten!\n"_cp,
                         Check_Prefix()),
            "Maximale Trennschichtgröße überschritten!"_cp);
    else if (layer.l > 1200.1)
        Check_Note(
            k,
            Check_Format(
                "%sDie maximale Trennschichtlänge von 1200 mm ist überschritten, Trennschicht muss mehrteilig eingebaut werden %s\n"_cp,
                Check_Prefix(), Markup_Warning_Exclamation()));
    Material_Init(&layer.material);
    if (Plate_Check(&layer, k.file, k.messages, 0x70, "Trennschicht: ")) k.result = 1;
    // The modulus is cleared after Plate_Check, so this line must stay behind it.
    layer.material.E = 0.0;
    s.thermal_layer_gamma = 1.0;
    if (layer.t > t_p + kEps)
        Check_Error(
            k,
            Check_Format("%sDie Trennschichtdicke ist größer als die Stirnblechdicke %s\n"_cp,
                         Check_Prefix(), Markup_Error_Exclamation()),
            "Trennschichtdicke größer Stirnblechdicke!"_cp);
}

void Fillet(Weld_Seam& w) {
    w.kind = kWeld_Fillet;
    w.angle = 90.0;
}

// Must follow Fillet, because the haunch terms are added to the 90 degrees set there. With a beam
// angle of 10 and a haunch angle of 30, the top seam has 80 and the bottom one 100 + 20 = 120; if
// the haunch applies to both flanges the top seam becomes 60.
void Incline_Fillets(const Joint_Connection& c, Joint_Side& s) {
    const Beam_Member& b = s.beam;
    const double ab = b.beam_angle, av = b.haunch_angle;
    if (s.weld_flange_top.a > 0.1) {
        if (b.inclined) s.weld_flange_top.angle = c.has_tension_plate ? ab + 90.0 : 90.0 - ab;
        if (b.has_haunch && b.haunch_both_flanges) s.weld_flange_top.angle += ab - av;
    }
    if (s.weld_flange_bottom.a > 0.1) {
        if (b.inclined) s.weld_flange_bottom.angle = ab + 90.0;
        if (b.has_haunch) s.weld_flange_bottom.angle += av - ab;
    }
}

void Check_Welds(Data_Check& k, Joint_Side& s) {
    const Joint_Connection& c = *k.c;
    Weld_Seam* seams[] = {&s.weld_flange_top, &s.weld_web, &s.weld_flange_bottom};
    const bool intermediate = c.intermediate_plate.t > 0.1;
    const bool mitre = c.joint_type == kJoint_Frame_Corner && c.variant == 3;
    switch (s.connection_kind) {
        case kConnection_Welded:
            // Without an intermediate plate the beam ends meet directly, so the seams are butt
            // welds, penetrated fully when weld_execution is 1.
            if ((c.joint_type == kJoint_Beam_Splice || mitre) && !intermediate) {
                for (Weld_Seam* w : seams) {
                    w->kind = kWeld_Butt;
                    w->angle = 0.0;
                    w->full_penetration = s.weld_execution == 1 ? 1 : 0;
                }
            } else if (mitre) {
                for (Weld_Seam* w : seams) Fillet(*w);
                // Relies on the end plate angle from Check_Intermediate_Plate. With beam angle 0
                // and end plate angle 45 the top seam gets 45 and the bottom one 135.
                const double a = s.beam.beam_angle + s.end_plate_angle;
                if (s.weld_flange_top.a > 0.1) s.weld_flange_top.angle = a;
                if (s.weld_flange_bottom.a > 0.1) s.weld_flange_bottom.angle = 180.0 - a;
            } else {
                for (Weld_Seam* w : seams) Fillet(*w);
                Incline_Fillets(c, s);
            }
            break;
        case kConnection_End_Plate:
            for (Weld_Seam* w : seams) Fillet(*w);
            Incline_Fillets(c, s);
            break;
        default:
            for (Weld_Seam* w : seams) Fillet(*w);
            break;
    }
    // The comparison depends on the numeric order of the connection kinds, so a new kind has to be
    // placed with care.
    if (s.connection_kind <= kConnection_Flange_Angles)
        for (Weld_Seam* w : {&s.weld_web, &s.weld_flange_top, &s.weld_flange_bottom})
            Weld_Check_Geometry(w, 0.0, 0.0, 0, 0, nullptr, 0, nullptr, 0);
}

// A fit bolt bears with its shank in the shear joint, so a thread there contradicts the input.
void Check_Fit_Bolt(Data_Check& k, const Bolt& bolt, int thread) {
    if (bolt.fit_bolt && thread)
        Check_Error(k,
                    Check_Format("%sBei Passschrauben liegt der Schaft in der Scherfuge %s\n"_cp,
                                 Check_Prefix(), Markup_Error_Exclamation()),
                    "Bei Passschrauben liegt der Schaft in der Scherfuge !"_cp);
}

// Checks one side in an order that matters: beam geometry, plate sizes, bolt rows, then ribs,
// thermal layer and welds, which read the sizes derived before them.
void Check_Side(Data_Check& k, int i) {
    Joint_Connection& c = *k.c;
    Joint_Side& s = Side_Of(c, i);
    const bool two_sided = c.joint_side == kSide_Both;
    const bool heading = two_sided && k.file && k.level > 0;
    // Compared at the end, so the closing "ok" speaks for this side and is not held back by errors
    // found earlier.
    const int before = k.result;
    if (heading) {
        OLI_Printf(k.file, "%sAnschluss %s:\n", Check_Prefix(), i == 0 ? "rechts" : "links");
        OLI_Set_Left_Indent(OLI_Get_Left_Indent() + 0.3);
    }
    static const int i_kind[] = {4, -1};
    const bool cover = Cover_Plate_Splice(c);
    if (!cover &&
        Profile_Type_Check(&s.beam.profile, i_kind, k.file, k.messages, "Trägerprofil: "_cp))
        k.result = 1;
    if (s.connection_kind == kConnection_Flange_Angles) Check_Flange_Angles(k, s);
    if (!(c.joint_type == kJoint_Beam_Column || (c.joint_type == kJoint_T_Joint && c.variant == 2)))
        s.beam.haunch_both_flanges = 0;
    const int corner = c.joint_type == kJoint_Frame_Corner && c.variant == 2;
    const int t_joint = c.joint_type == kJoint_T_Joint && c.variant == 2;
    if (Beam_Geometry_Check(&s.beam, c.web_plate_full_penetration, corner, t_joint, &c.column,
                            k.file, k.level, k.messages))
        k.result = 1;
    // The left beam of a cover plate splice is not a used side, so its geometry is checked
    // together with the right one.
    if (cover && i == 0 &&
        Beam_Geometry_Check(&c.left.beam, c.web_plate_full_penetration, 0, 0, &c.column, k.file,
                            k.level, k.messages))
        k.result = 1;
    Check_Intermediate_Plate(k, s);
    const bool end_plate = s.connection_kind == kConnection_End_Plate;
    if (end_plate) Check_End_Plate_Length(k, s);
    if (end_plate || s.connection_kind == kConnection_Flange_Angles) Check_Bolt_Rows(k, s);
    if (s.connection_kind == kConnection_Flange_Angles) Check_Angle_Rows(k, s);
    Check_Ribs(k, s);
    const double d_x = Footprint(s.bolt);
    // Limits the edge distance so that the bolt's footprint stays clear of the web: plate width
    // 200, d2 9 and footprint 37 give (200 - 46) / 2 = 77.
    if (end_plate)
        s.edge_e2 = std::min(s.edge_e2, (s.end_plate.b - (s.beam.profile.d2 + d_x)) / 2.0);
    Check_Thermal_Layer(k, s);
    Check_Welds(k, s);
    Plate& pack = s.packing_plate;
    const double d = s.bolt.d;
    // A missing size becomes four bolt diameters, 80 for d 20; a given one is at least the
    // footprint.
    pack.b = pack.b < kEps ? 4.0 * d : std::max(pack.b, d_x);
    pack.l = pack.l < kEps ? 4.0 * d : std::max(pack.l, d_x);
    if (end_plate && Plate_Check(&s.end_plate, k.file, k.messages, 0x71, "Stirnblech: "))
        k.result = 1;
    if (s.connection_kind == kConnection_Flange_Angles &&
        Compute_Profile_Values(&s.angle_profile, k.file, k.messages, "Winkelprofil: "))
        k.result = 1;
    if ((end_plate || s.connection_kind == kConnection_Flange_Angles) &&
        Bolt_Check(&s.bolt, k.file, k.messages))
        k.result = 1;
    if (s.has_packing && c.joint_type != kJoint_Beam_Splice &&
        Plate_Check(&pack, k.file, k.messages, 0x51, "Flanschverstärkung: "_cp))
        k.result = 1;
    Check_Fit_Bolt(k, s.bolt, s.thread_in_shear_plane);
    if (end_plate) Check_Rows_In_Overhangs(k, s);
    // A bolt that is not preloaded has no force, a preloaded one keeps the entered force if it is
    // not negative, and a slip-resistant one always gets the calculated force.
    if (!s.bolt.preloaded)
        s.preload_force = 0.0;
    else if (!s.bolt.slip_resistant)
        s.preload_force = std::max(s.preload_force, 0.0);
    else
        s.preload_force = Preload_Force(s.bolt.f_ub, s.bolt.A_s, 0.0, nullptr, 0);
    if (heading) {
        if (k.result == before) OLI_Printf(k.file, "%s%s\n", Check_Prefix(), Markup_Ok());
        OLI_Set_Left_Indent(OLI_Get_Left_Indent() - 0.3);
    }
}

void Check_Head_Plate_And_Tension_Bolts(Data_Check& k) {
    Joint_Connection& c = *k.c;
    const Joint_Side& s = c.joint_side == kSide_Left ? c.left : c.right;
    if (c.joint_type == kJoint_Frame_Corner && c.variant == 1 &&
        (s.connection_kind == kConnection_End_Plate ||
         s.connection_kind == kConnection_Flange_Angles) &&
        c.head_plate_thickness > 0.1 && !c.head_plate_effective) {
        // On an inclined beam the head plate's thickness is measured along the end plate: 20 mm at
        // 30 degrees gives 23.1.
        const double t_k = s.beam.inclined ? c.head_plate_thickness /
                                                 std::cos(s.beam.beam_angle * kRadians_Per_Degree)
                                           : c.head_plate_thickness;
        // If the end plate does not reach past the head plate's thickness, the head plate is taken
        // as effective.
        if (s.end_plate_top < t_k) c.head_plate_effective = 1;
    }
    if (c.has_tension_plate) {
        if (Bolt_Check(&c.tension_plate_bolt, k.file, k.messages)) k.result = 1;
        Check_Fit_Bolt(k, c.tension_plate_bolt, c.tension_plate_thread);
    }
}

void Check_Cover_Plate_Spacing(Data_Check& k) {
    Joint_Connection& c = *k.c;
    const Steel_Profile* l = &c.right.beam.profile;
    const Steel_Profile* r = &c.left.beam.profile;
    // Compared before the checks run, because they write derived values into the sets.
    const bool same = Splice_Plate_Set_Equal(&c.cover_plates_top, &c.cover_plates_bottom);
    if (Splice_Check_Bolt_Spacing(&c.cover_plates_top, l, r, 0, k.file, k.messages, k.level))
        k.result = 1;
    if (Splice_Check_Bolt_Spacing(&c.cover_plates_web, l, r, 1, k.file, k.messages, k.level))
        k.result = 1;
    // A bottom set equal to the top one is not reported twice, but its bolts
    // are checked as well: the check derives their values (the preload of an
    // HV set among them), which the input print shows.
    if (Splice_Check_Bolt_Spacing(&c.cover_plates_bottom, l, r, 2, same ? nullptr : k.file,
                                  same ? 0 : k.messages, k.level))
        k.result = 1;
}

}  // namespace

// Gives an empty text for an unset prefix, because the result is passed to %s, where NULL is not
// allowed.
const char* Check_Prefix() {
    return Print_Line_Prefix ? Print_Line_Prefix : "";
}

// Texts longer than 999 characters are cut; a formatting failure gives an empty text.
std::string Check_Format_V(const char* format, std::va_list args) {
    char text[1000];
    const int n = std::vsnprintf(text, sizeof text, format, args);
    return n < 0 ? std::string() : std::string(text);
}

// The result is set even if both file and messages are off, so a silent check still returns its
// outcome. The finished text goes through %s so that a percent sign in it is not taken as a
// format.
void Check_Error(Data_Check& k, const std::string& line, const std::string& short_text) {
    if (k.file) OLI_Printf(k.file, "%s", line.c_str());
    if (k.messages) PrintMessage("%s", short_text.c_str());
    k.result = 1;
}

// For corrections and hints: prints to the file but leaves the result and the messages alone.
void Check_Note(Data_Check& k, const std::string& line) {
    if (k.file) OLI_Printf(k.file, "%s", line.c_str());
}

// Side 0 is right and side 1 left; a joint with both sides answers true for either.
bool Side_Used(const Joint_Connection& c, int side) {
    return side == 0 ? c.joint_side != kSide_Left : c.joint_side != kSide_Right;
}

Joint_Side& Side_Of(Joint_Connection& c, int side) {
    return side == 0 ? c.right : c.left;
}

// Returns 0 when the record passes, or when there is none, and 1 after any error. The record is
// changed even if the check fails.
int Joint_Check_Data(Joint_Connection* connection, int mode, FILE* file, int level, int messages) {
    if (!connection) return 0;
    Data_Check k{connection, mode, file, level, messages, 0};
    Joint_Connection& c = *connection;
    Normalise(k);
    long heading_end = -1;
    // The position after the heading is kept to tell at the end whether anything was printed below
    // it.
    if (file && level > 0) {
        OLI_Printf(file, "%s╬HDatencheck\n"_cp, Check_Prefix());
        heading_end = std::ftell(file);
    }
    // Values outside their plausible ranges are named and nothing is derived
    // from them: the later phases would only print and carry them on.
    Check_Value_Ranges(k);
    if (k.result) {
        Check_Catalogue_Rows(k);
        // This early way out bounds the counts too, so a caller can index the arrays even with a
        // rejected record.
        Bound_Counts(c);
        return k.result;
    }

    Check_Catalogue_Profiles(k);
    const bool cover = Profile_Kinds(k);
    if (!cover) {
        if (Column_Member_Check(&c.column, c.web_plate_full_penetration, file, level, messages))
            k.result = 1;
        for (int i = 0; i < 2; ++i)
            if (Side_Used(c, i)) Check_Intermediate_Stiffeners(k, Side_Of(c, i));
        Check_Column_End(k);
        Check_Joint_Plates(k);
    } else {
        Check_Cover_Plates(k);
    }
    // Runs after the column or cover plate checks and before the steps below, which relate the
    // parts to each other.
    for (int i = 0; i < 2; ++i)
        if (Side_Used(c, i)) Check_Side(k, i);
    Check_Geometry_Relations(k);

    Check_Intermediate_Overlap(k);
    Check_Head_Plate_And_Tension_Bolts(k);
    Check_Column_Stiffener_Positions(k);
    Check_Intermediate_Positions(k);
    Check_Backing_Plates_Between_Stiffeners(k);
    Check_Column_Web_Plate_Length(k);
    Check_Beam_Stiffener_Distances(k);
    Check_Beam_Web_Plates(k);

    // Bolt distances are left out for T joints and for frame corners of variant 2.
    if (c.bolt_distance_check > 0 && c.joint_type != kJoint_T_Joint &&
        !(c.joint_type == kJoint_Frame_Corner && c.variant == 2))
        Check_Bolt_Distances(k);
    if (cover && c.bolt_distance_check > 0) Check_Cover_Plate_Spacing(k);
    // The unused side of a frame corner follows the used side with its
    // derived values, so that a second check finds the record unchanged.
    if (c.joint_type == kJoint_Frame_Corner) {
        const int u = c.joint_side == kSide_Left ? 1 : 0;
        Joint_Side_Copy_Unchecked(&Side_Of(c, u), &Side_Of(c, 1 - u));
    }
    // A check that found nothing to say closes its heading with "ok", as a
    // side of a two-sided joint does: no heading stands alone.
    if (heading_end >= 0 && !k.result && std::ftell(file) == heading_end)
        OLI_Printf(file, "%s%s\n", Check_Prefix(), Markup_Ok());
    Bound_Counts(c);
    return k.result;
}
