/*
 * Turns the stored angles and dimensions of one joint side into the radians and millimetre
 * distances that move forces between node and faces. The angles come first because every later
 * distance uses them; column distances follow, then a separation layer or intermediate plate may
 * replace the node-to-face distance, and last a second face is placed at the haunch end or beam
 * splice. A distance that does not apply stays zero from the initialisation.
 */
#include "jointchecks/face_geometry.h"

#include <cmath>

#include "components/joint_model/joint_geometry.h"
#include "foundation/constants.h"

namespace {

// A stored beam angle counts only with the inclined flag set, and without a haunch the haunch
// angle falls back to the beam's own, so later formulas need no special case.
void Side_Angles(const Beam_Member& b, double* ab, double* av, double* a) {
    *ab = b.inclined ? b.beam_angle * kRadians_Per_Degree : 0.0;
    *av = b.has_haunch ? b.haunch_angle * kRadians_Per_Degree : *ab;
    *a = b.face_angle * kRadians_Per_Degree;
}

// Offset of the mean axis below the un-haunched axis at the face.
double Mean_Axis_Offset(const Beam_Member& b, int w, double ab) {
    return Inclined_Section_Depth(&b, w) - b.profile.z_s / std::cos(ab);
}

}  // namespace

bool Haunch_End_Stiffened(const Beam_Member& beam) {
    return beam.stiffeners != 0 && beam.stiffener_full_depth != 0;
}

bool Welded_Corner_With_Splice(const Joint_Connection& c, const Joint_Side& s, int variant) {
    return c.joint_type == kJoint_Frame_Corner && variant == 1 &&
           s.connection_kind == kConnection_Welded && s.beam.has_end_plate_splice;
}

Face_Geometry Face_Geometry_Of(const Joint_Record& joint, int side, int variant) {
    const Joint_Connection& c = joint.connection;
    const bool left = side == 1;
    const Joint_Side& s = left ? c.left : c.right;
    const Joint_Side& o = left ? c.right : c.left;
    const Beam_Member& b = s.beam;
    const int w = (c.joint_type == kJoint_Frame_Corner && variant == 2) ? 1 : 0;
    Face_Geometry g{};
    Side_Angles(b, &g.alpha_b, &g.alpha_v, &g.alpha);
    g.d_alpha = g.alpha - g.alpha_b;
    g.has_haunch = b.has_haunch != 0;
    if (c.joint_side == kSide_Both) {
        Side_Angles(o.beam, &g.alpha_b2, &g.alpha_v2, &g.alpha_2);
        g.d_alpha_2 = g.alpha_2 - g.alpha_b2;
        g.z_v2 = Mean_Axis_Offset(o.beam, w, g.alpha_b2);
    } else {
        // With no second beam, the beam in line continues the same slope seen from the other side,
        // hence the reversed sign: 5° becomes -5°.
        g.alpha_2 = -g.alpha;
        g.alpha_b2 = g.alpha_v2 = g.alpha_2;
    }
    g.z_b = Inclined_Section_Depth(&b, w);
    g.z_v = g.z_b - b.profile.z_s / std::cos(g.alpha_b);
    const bool end_plate = s.connection_kind == kConnection_End_Plate;
    if (c.joint_type != kJoint_Beam_Splice) {
        const Steel_Profile& col = c.column.profile;
        g.z_c = col.z_s;
        g.e1 = col.d1 - col.z_s;
        g.e5 = col.z_s;
        g.e6 = c.column.stiffener_distance;
        // With a stiffener distance of 300, a top position of 50 and z_b of 200 the axis lies 150
        // mm up; a 20 mm end plate at 5° then takes off 1.75 mm.
        g.e3 = c.column.stiffener_distance + c.column.stiffener_top_position - g.z_b;
        if (left) g.e3 -= c.beam_level_offset;
        if (end_plate) g.e3 -= s.end_plate.t * std::tan(g.alpha);
        // Uses the column distance in e1, so it must run before a layer or plate replaces e1
        // further down.
        g.e2 = g.e3 - g.e1 * std::tan(g.alpha);
        // The height offset is one signed value for the whole connection, so the left side needs
        // it reversed.
        const double dh = left ? -Joint_Side_Height_Offset(&c) : Joint_Side_Height_Offset(&c);
        g.e2_second = g.e2 - dh;
        g.e7 = g.e2_second + g.z_c * std::tan(g.alpha_2);
    }
    // The node lies in the middle of a separation layer or an intermediate plate.
    if (end_plate && s.has_thermal_layer)
        g.e1 = s.thermal_layer.t / 2.0;
    else if (c.joint_type == kJoint_Beam_Splice && s.connection_kind == kConnection_Welded &&
             c.intermediate_plate.t > 0.1)
        g.e1 = c.intermediate_plate.t / 2.0;

    // Face at the haunch end.  Where the haunch flange and the beam's lower
    // flange meet at a very small angle their intersection is meaningless:
    // the face is then taken at the haunch end itself.
    g.splice_in_beam = Welded_Corner_With_Splice(c, s, variant);
    const bool haunch_checks = joint.haunch_checks && g.has_haunch;
    const double two_sin = 2.0 * std::sin(g.d_alpha);
    // The divisor vanishes as the two angles converge; at a 5° difference it is 0.174, while below
    // 0.001 the quotient would throw the face far off the haunch.
    if (haunch_checks && std::fabs(two_sin) > 0.001) {
        g.haunch_face = true;
        g.e4 = b.haunch_length - (std::cos(g.alpha_b) * b.haunch_flange_thickness -
                                  std::cos(g.alpha_v) * b.profile.d6) /
                                     two_sin;
    } else if (haunch_checks ||
               (joint.stiffener_checks && g.has_haunch && Haunch_End_Stiffened(b)) ||
               g.splice_in_beam) {
        g.haunch_face = true;
        g.e4 = b.haunch_length;
    }
    if (g.haunch_face && end_plate) g.e4 += s.end_plate.t;
    return g;
}
