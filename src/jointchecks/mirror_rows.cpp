/*
 * Prepares, for one load combination, the result sides of a joint so that the tension flange lies
 * on top. Joint_Mirror_Rows starts each computed side from a fresh copy of its beam, and
 * Needs_Mirror computes the face forces to decide whether that copy is turned upside down. The
 * flag r.mirrored then steers everything after it: Model_Welds, the plate edges and End_Plate_Rows
 * read the user's unturned side and exchange top and bottom by this flag, so it must be set before
 * they run. Turn_Over_Kept remembers the last turned beam, because many combinations need the same
 * one.
 */
#include "jointchecks/mirror_rows.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <utility>

#include "components/joint_model/joint_geometry.h"
#include "components/joint_model/lever_arm.h"
#include "foundation/constants.h"
#include "foundation/memo_scope.h"
#include "joint/joint_connection.h"
#include "joint/member_checks.h"
#include "jointchecks/calc_state.h"
#include "jointchecks/face_forces.h"
#include "jointchecks/face_geometry.h"
#include "parts/profile_model.h"
#include "parts/record_bytes.h"
#include "parts/steel_profile_values.h"
#include "parts/weld_seam.h"

namespace {

// Besides answering, this leaves the forces of this side in faces, overwriting those of the side
// before.
bool Needs_Mirror(const Joint_Record& joint, int index, int side, Face_Force_Block& faces) {
    const Joint_Connection& c = joint.connection;
    const Joint_Side& s = side == 1 ? c.left : c.right;
    Face_Forces_Compute(&joint, &faces, index, side, nullptr, 0, 0, 0, c.variant);
    // Values below 0.01 count as zero, so rounding noise in the moment cannot turn the model. A
    // moment of -0.005 becomes 0 and leaves the decision to the normal force.
    const double M = std::fabs(faces.d.M) >= 0.01 ? faces.d.M : 0.0;
    const double N = std::fabs(faces.d.N) >= 0.01 ? std::fabs(faces.d.N) : 0.0;
    if (M < -0.001) return true;
    if (s.connection_kind != kConnection_End_Plate || std::fabs(M) >= 0.001 || N <= 0.001)
        return false;
    // Pure normal force: the model is turned when the bolt rows' centroid
    // lies above the beam's centroid.
    const Steel_Profile& p = s.beam.profile;
    // With d1 = 300, z_s = 150 and d6 = 10 the centroid of the rows is compared with 145: rows at
    // 160 give z = 15 and turn the model, rows at 145 do not. Only the size of N counts, not its
    // sign.
    const double z = Bolt_Rows_Centroid(&c, side, nullptr) + p.z_s + p.d6 / 2.0 - p.d1;
    return z >= 0.001;
}

// The beam part of the side turned upside down.
void Turn_Over(const Joint_Connection& c, const Joint_Side& s, Beam_Member& m) {
    // m is changed step by step while s.beam keeps the original angles and lengths, so the later
    // steps read those from s.beam.
    Steel_Profile& p = m.profile;
    const bool one_flange_haunch = m.has_haunch && !m.haunch_both_flanges;
    // A catalogue profile keeps its source only if it is rolled with a root radius, not inclined
    // and without a one-flange haunch.
    if (p.source == kProfile_Catalogue &&
        (m.inclined || one_flange_haunch || !(p.rolled && p.r > 0.0)))
        p.source = kProfile_Parametrised;
    if (!m.has_haunch) {
        std::swap(p.d3, p.d5);
        std::swap(p.d4, p.d6);
        std::swap(p.a_o, p.a_u);
    } else if (one_flange_haunch) {
        // The haunch flange becomes the top flange and the old top flange becomes the haunch
        // flange. The old values are saved first because each side of the exchange overwrites the
        // other.
        const double b = p.d3, t = p.d4, a = p.a_o;
        p.d3 = m.haunch_flange_width;
        p.d4 = m.haunch_flange_thickness;
        p.a_o = m.haunch_weld;
        m.haunch_flange_width = b;
        m.haunch_flange_thickness = t;
        if (p.rolled) {
            // Radius and weld are converted as a fillet whose throat is its leg divided by the
            // square root of 2: r = 10 gives a weld of 7.07, and a weld of 5 gives a radius of
            // 7.07.
            m.haunch_radius = p.r;
            m.haunch_weld = p.r * 0.7071067811865475;
        } else {
            m.haunch_weld = a;
            m.haunch_radius = a * 1.4142135623730951;
        }
        m.haunch_web_thickness = p.d2;
    }
    const double ab = s.beam.beam_angle, av = s.beam.haunch_angle;
    // Beam and haunch edge trade places and the sign flips: ab = 0 and av = 30 become a beam angle
    // of -30 and a haunch angle of 0.
    m.beam_angle = -av;
    m.haunch_angle = -ab;
    if (m.stiffeners) {
        const double l = m.stiffener_plate.l;
        // Only stiffeners without a given length or over the full clear depth survive the turn.
        // With d1 = 300 and flanges of 10 the limit is 279.9, so a length of 280 stays and 150 is
        // dropped. This uses the depth before it is rescaled below.
        if (!(l < 0.1 || l > p.d1 - 0.1 - (p.d4 + p.d6))) m.stiffeners = 0;
    }
    if (s.beam.inclined || (s.beam.has_haunch && !s.beam.haunch_both_flanges)) {
        const double h = p.d1;
        // The depth is now measured square to the former haunch edge: h = 300 with a 30°
        // difference gives 259.8.
        p.d1 = h * std::cos((av - ab) * kRadians_Per_Degree);
        m.haunch_length = s.beam.haunch_length - h * std::sin(ab * kRadians_Per_Degree);
    }
    if (Welded_Corner_With_Splice(c, s, c.variant)) {
        // The end distance is counted from the other edge, using the new depth: 300 - (50 + 80) =
        // 170.
        m.splice_end_eo = p.d1 - (s.beam.splice_end_eo + s.beam.splice_pitch);
        std::swap(m.splice_values[0], m.splice_values[2]);
    }
    // Has to follow all changes of dimensions, since the section values are derived from them.
    Compute_Profile_Values(&p, nullptr, 0, "");
    Beam_Geometry_Check(&m, c.web_plate_full_penetration, 0, 0, nullptr, nullptr, 0, 0);
}

// What Turn_Over reads of the side's own beam.
struct Side_Beam_Reads {
    double beam_angle, haunch_angle, haunch_length, splice_end_eo, splice_pitch;
    int inclined, has_haunch, haunch_both_flanges;
};

Side_Beam_Reads Reads_Of(const Beam_Member& b) {
    Side_Beam_Reads r;
    // The struct is compared with memcmp, so its padding bytes need a defined value. Any further
    // field of s.beam that Turn_Over comes to read has to be added here, or a stale beam could be
    // reused.
    std::memset(static_cast<void*>(&r), 0, sizeof r);
    r.beam_angle = b.beam_angle, r.haunch_angle = b.haunch_angle;
    r.haunch_length = b.haunch_length, r.splice_end_eo = b.splice_end_eo;
    r.splice_pitch = b.splice_pitch;
    r.inclined = b.inclined, r.has_haunch = b.has_haunch;
    r.haunch_both_flanges = b.haunch_both_flanges;
    return r;
}

// A side's beam as Turn_Over left it, for what it reads: the member as the
// model started it, the side's own beam, the two connection inputs and the
// plastic-moduli flag the section values are solved with.
struct Turned_Beam {
    Beam_Member given;
    Side_Beam_Reads side_beam;
    int full_penetration;
    bool splice;
    int plastic_moduli;
    Beam_Member turned;
};

// Turn_Over through the beam turned last: every load combination of a side
// turns the same beam (within one computation of a joint,
// foundation/memo_scope.h), whose section values and geometry check follow
// from those inputs alone.
void Turn_Over_Kept(const Joint_Connection& c, const Joint_Side& s, Beam_Member& m) {
    // On the heap, among the pages the run has touched already (a ring in
    // .bss takes pages of its own); kept for the program.
    static Memo_Ring<Turned_Beam, 1>& kept = *new Memo_Ring<Turned_Beam, 1>;
    if (!kept.Open()) {
        Turn_Over(c, s, m);
        return;
    }
    const Side_Beam_Reads side_beam = Reads_Of(s.beam);
    const int full = c.web_plate_full_penetration;
    const bool splice = Welded_Corner_With_Splice(c, s, c.variant);
    if (kept.Used() > 0) {
        // The comparison is by bytes, so 0.0 and -0.0 count as different; that costs a new
        // computation but never yields a wrong match.
        const Turned_Beam& e = kept[0];
        if (e.full_penetration == full && e.splice == splice &&
            e.plastic_moduli == Plastic_Moduli_Flag && std::memcmp(&e.given, &m, sizeof m) == 0 &&
            std::memcmp(&e.side_beam, &side_beam, sizeof side_beam) == 0) {
            Record_Copy(&m, &e.turned);
            return;
        }
    }
    Turned_Beam& e = kept.Next();
    // The key is stored before the turn because Turn_Over overwrites m.
    Record_Copy(&e.given, &m);
    e.side_beam = side_beam;
    e.full_penetration = full;
    e.splice = splice;
    e.plastic_moduli = Plastic_Moduli_Flag;
    Turn_Over(c, s, m);
    Record_Copy(&e.turned, &m);
}

// Needs r.beam and r.mirrored in their final state. The tension weld is the top one of the side,
// or the bottom one when the model is turned.
void Model_Welds(const Joint_Connection& c, const Joint_Side& s, Joint_Result_Side& r) {
    Weld_Seam_Copy(r.mirrored ? &s.weld_flange_bottom : &s.weld_flange_top, &r.weld_tension);
    Weld_Seam_Copy(&s.weld_web, &r.weld_web);
    Weld_Seam_Copy(r.mirrored ? &s.weld_flange_top : &s.weld_flange_bottom, &r.weld_compression);
    const bool welded_splice =
        c.joint_type == kJoint_Beam_Splice && s.connection_kind == kConnection_Welded;
    if (r.mirrored && !welded_splice) {
        const Beam_Member& m = r.beam;
        const double both = m.has_haunch && m.haunch_both_flanges ? 1.0 : 0.0;
        const double ab = m.beam_angle, av = m.haunch_angle;
        Weld_Seam& t = r.weld_tension;
        Weld_Seam& k = r.weld_compression;
        // The seam angles follow the slope of the turned beam: without a haunch on both flanges,
        // ab = -30 gives 120 on the tension side and 60 on the compression side. A seam of 0.1 or
        // less counts as absent and gets 90.
        t.angle = t.a > 0.1 ? 90.0 - ab + both * (ab - av) : 90.0;
        k.angle = k.a > 0.1 ? 90.0 + ab + both * (av - ab) : 90.0;
    }
    if (welded_splice && s.weld_execution == 1) {
        // In this execution the seams are as thick as the parts they join; the values come from
        // the turned profile, so d4 is the tension flange.
        const Steel_Profile& p = r.beam.profile;
        r.weld_tension.a = p.d4;
        r.weld_web.a = p.d2;
        r.weld_compression.a = p.d6;
    }
    for (Weld_Seam* w : {&r.weld_tension, &r.weld_web, &r.weld_compression})
        Weld_Check_Geometry(w, 0.0, 0.0, 0, 0, nullptr, 0, "", 0);
}

// Every row array written in full: zero beyond the last row.
void Clear_Rows(Joint_Result_Side& r) {
    std::fill(std::begin(r.row_pitch), std::end(r.row_pitch), 0.0);
    std::fill(std::begin(r.h_r), std::end(r.h_r), 0.0);
    std::fill(std::begin(r.shear_bolts), std::end(r.shear_bolts), 0);
    std::fill(std::begin(r.tension_bolts), std::end(r.tension_bolts), 0);
    std::fill(std::begin(r.row_marks), std::end(r.row_marks), 0);
}

// Lever arms and row data of an end-plate side in the order of the model.
void End_Plate_Rows(const Joint_Record& joint, const Joint_Side& s, int side_n_rows,
                    Joint_Result_Side& r) {
    const int n = std::clamp(side_n_rows, 0, kJoint_Max_Rows);
    const Steel_Profile& f = s.beam.face_profile;
    const bool m = r.mirrored != 0;
    const double H = f.d1;
    const double top = m ? s.end_plate_bottom : s.end_plate_top;
    const double bottom = m ? s.end_plate_top : s.end_plate_bottom;
    const double e_top = m ? s.last_row_edge : s.first_row_edge;
    const double e_bottom = m ? s.first_row_edge : s.last_row_edge;
    // face_profile belongs to the unturned side, so the compression flange is its top flange when
    // the model is turned.
    const double y = Half_Depth_With_Offset(m ? f.d4 : f.d6, bottom);
    r.plate_projection_tension = top;
    r.plate_projection_compression = bottom;
    r.end_tension = e_top;
    r.end_compression = e_bottom;
    Clear_Rows(r);
    // Lever arm of the first row, reduced by one pitch per further row. With H = 300, top = 70, y
    // = 5 and e_top = 40 it is 325, and a pitch of 100 puts the second row at 225.
    double z = H + top - y - e_top;
    for (int i = 0; i < n; ++i) {
        const int k = m ? n - 1 - i : i;  // the row of the side
        r.h_r[i] = z;
        r.shear_bolts[i] = r.tension_bolts[i] = s.row_bolts[k];
        r.row_marks[i] = s.row_bolt_kind[k];
        if (i + 1 < n) {
            // There is one pitch fewer than rows, hence n - 2 - i: with four rows turned, row 0 is
            // the side's row 3 and its pitch is number 2, between rows 2 and 3.
            r.row_pitch[i] = s.row_pitches[m ? n - 2 - i : i];
            z -= r.row_pitch[i];
        }
    }
    const int group_limit = m ? s.tension_rows_bottom : s.tension_rows_top;
    int active = 0, groups = 0;
    for (int i = 0; i < n; ++i) {
        // A row level with the compression point has no lever arm and is not counted; a negative
        // arm still is. With four active rows and a limit of 2, tension_rows is 4 and group_rows
        // is 2.
        if (std::fabs(r.h_r[i]) <= 0.001) continue;
        ++active;
        if (i < group_limit) ++groups;
    }
    const bool elastic = joint.connection.tension_bolts_elastic != 0;
    if (elastic && active > 0) groups = std::max(groups, 1);
    r.tension_rows = active;
    r.group_rows = groups;
    // The elastic setting counts every row for shear, otherwise the limit for the flange now in
    // tension applies.
    r.shear_rows = elastic ? n : (m ? s.shear_rows_bottom : s.shear_rows_top);
}

void Angle_Rows(const Joint_Side& s, Joint_Result_Side& r) {
    Clear_Rows(r);
    const double H = s.beam.face_profile.d1;
    const double l = s.angle_profile.d1, t = s.angle_profile.d2, e_o = s.first_row_edge;
    // With l = 100, e_o = 40, t = 10 and H = 300 the rows lie a = 420 apart and the arm is z =
    // 365. Only the first entries are filled, and the result does not depend on r.mirrored.
    double a = 2.0 * (l - e_o) + H;
    double z = t / 2.0 - e_o + H + l;
    if (a < 0.001) a = 0.0;
    if (z < 0.001) z = 0.0;
    r.row_pitch[0] = a;  // between the rows of the upper and the lower angle
    r.h_r[0] = z;
    r.tension_rows = r.group_rows = z > 0.001 ? 1 : 0;
    r.shear_rows = std::clamp(s.row_count, 0, kJoint_Max_Rows);
    r.shear_bolts[0] = r.tension_bolts[0] = s.row_bolts[0];
    r.row_marks[0] = s.row_bolt_kind[0];
}

// The side is computed: the right one but for a left joint, the left one
// but for a right joint.
bool Side_Modelled(const Joint_Connection& c, int side) {
    return !((side == 0 && c.joint_side == kSide_Left) ||
             (side == 1 && c.joint_side == kSide_Right));
}

}  // namespace

// Applies the same guards as Joint_Mirror_Rows, apart from the result pointer, without computing
// anything. A change to those guards belongs in both.
void Joint_Mirror_Rows_Beams(const Joint_Record* joint, int index, const Face_Force_Block* faces,
                             bool (&written)[2]) {
    const bool rows = joint && faces && index >= 0 && index < joint->loads.count;
    for (int side = 0; side < 2; ++side)
        written[side] = rows && Side_Modelled(joint->connection, side);
}

void Joint_Mirror_Rows(Joint_Record* joint, int index, Joint_Result* result,
                       Face_Force_Block* faces) {
    if (!joint || !result || !faces || index < 0 || index >= joint->loads.count) return;
    Joint_Connection& c = joint->connection;
    const bool cover = c.right.connection_kind == kConnection_Cover_Plates;
    for (int side = 0; side < 2; ++side) {
        if (!Side_Modelled(c, side)) continue;
        const Joint_Side& s = side == 1 ? c.left : c.right;
        Joint_Result_Side& r = result->side[side];
        r.mirrored = 0;
        // Starting again from the user's beam keeps the turn of an earlier combination from being
        // applied on top.
        Joint_Side_Init(&s.beam, &r.beam);
        r.rib = !s.beam.inclined && s.rib && s.connection_kind != kConnection_Flange_Angles &&
                !s.beam.has_haunch;
        // Has to precede the turn, because the beam as it stands here is part of the key in
        // Turn_Over_Kept.
        if (!s.beam.has_haunch || Welded_Corner_With_Splice(c, s, c.variant)) r.beam.stiffeners = 0;
        if (cover) {
            // With cover plates the beams are taken over unturned and no welds or rows are set.
            // The second side's beam is filled even when only the first side is computed.
            Joint_Side_Init(&c.left.beam, &result->side[1].beam);
            continue;
        }
        if (Needs_Mirror(*joint, index, side, *faces)) {
            Turn_Over_Kept(c, s, r.beam);
            r.mirrored = 1;
            if (c.joint_type == kJoint_Frame_Corner || c.joint_type == kJoint_T_Joint) r.rib = 0;
        }
        if (s.connection_kind == kConnection_Welded || s.connection_kind == kConnection_End_Plate)
            Model_Welds(c, s, r);
        // The column end distance applies only to an unturned joint with a column; otherwise it is
        // zero.
        r.column_end_e1 =
            (c.joint_type != kJoint_Beam_Splice && !r.mirrored) ? s.column_end_e1 : 0.0;
        switch (s.connection_kind) {
            case kConnection_Welded:
                r.intermediate_edges[0] =
                    r.mirrored ? c.intermediate_plate_bottom : c.intermediate_plate_top;
                r.intermediate_edges[1] =
                    r.mirrored ? c.intermediate_plate_top : c.intermediate_plate_bottom;
                break;
            case kConnection_End_Plate:
                End_Plate_Rows(*joint, s, s.row_count, r);
                break;
            case kConnection_Flange_Angles:
                Angle_Rows(s, r);
                break;
            default:
                break;
        }
    }
}

// Works on the shared Face_Forces block, whose contents are overwritten by the call.
void Joint_Mirror_Rows(Joint_Record* joint, int index, Joint_Result* result) {
    Joint_Mirror_Rows(joint, index, result, &Face_Forces);
}
