// Angles and distances of a joint side that turn node forces into forces
// at the connection faces (radians, mm; heights measured upwards).
#pragma once

#include "components/joint_model/joint_records.h"

struct Face_Geometry {
    // This side: beam inclination, haunch angle, mean inclination, their difference.
    double alpha_b, alpha_v, alpha, d_alpha;
    // The second beam (two-sided joints: the other side; else the beam in line).
    double alpha_b2, alpha_v2, alpha_2, d_alpha_2;
    double e1;         // column axis to the face of this beam (node to face)
    double e5;         // column axis to the face of the second beam
    double e6;         // lower to upper column face (d_st)
    double e3;         // this beam's axis at the face above the lower column face
    double e2;         // this beam's axis at the column axis
    double e2_second;  // the second beam's axis at the column axis (e2')
    double e7;         // the second beam's axis at its face
    double z_c;        // column axis to the face towards the left beam
    double z_b;        // depth of this beam's axis below its top edge in the joint plane
    double z_v, z_v2;  // offset of the mean axis from the un-haunched axis
    bool has_haunch;
    bool haunch_face;     // a face at the haunch end or the splice in the beam exists
    bool splice_in_beam;  // that face is the end-plate splice of a welded frame corner
    double e4;            // node to that face along the beam
};

// The web stiffener at the haunch end is present with both of its flags.
bool Haunch_End_Stiffened(const Beam_Member& beam);
// Welded frame corner of variant 1 with an end-plate splice in the beam.
bool Welded_Corner_With_Splice(const Joint_Connection& c, const Joint_Side& s, int variant);

Face_Geometry Face_Geometry_Of(const Joint_Record& joint, int side, int variant);
