// A small joint for the design-force tests: an HEA 280-like column and
// beams as parametrised I sections with their section values given, end
// plates 20 mm thick with three bolt rows, one load combination.
#pragma once

#include <gtest/gtest.h>

#include "components/joint_model/joint_records.h"
#include "joint/joint_record.h"
#include "joint/loads.h"

namespace joint_fixture {

// h 270, b 280, t_w 8, t_f 13; A 9730 mm², I_y 136.7e6 mm⁴, S235.
inline Steel_Profile I_Section() {
    Steel_Profile p{};
    p.source = kProfile_Parametrised;
    p.type = kType_I;
    p.d1 = 270.0, p.d2 = 8.0, p.d3 = 280.0, p.d4 = 13.0, p.d5 = 280.0, p.d6 = 13.0;
    p.rolled = 1;
    p.r = 24.0;
    p.A = 9730.0;
    p.I_y = 136.7e6;
    p.z_s = 135.0;
    p.material.f_y = 235.0;
    p.material.f_u = 360.0;
    return p;
}

inline void End_Plate_Side(Joint_Side& s) {
    s.connection_kind = kConnection_End_Plate;
    s.beam.profile = I_Section();
    s.beam.face_profile = I_Section();
    s.end_plate.t = 20.0;
    s.end_plate.l = 370.0;  // 80 above the beam, 20 below
    s.end_plate_top = 80.0;
    s.end_plate_bottom = 20.0;
    s.first_row_edge = 40.0;
    s.row_count = 3;
    s.row_pitches[0] = 90.0;
    s.row_pitches[1] = 170.0;
    s.last_row_edge = 370.0 - 40.0 - 260.0;
    s.bolts_per_row = 2;
    for (int i = 0; i < 3; ++i) s.row_bolts[i] = 2, s.row_bolt_kind[i] = 1;
    s.tension_rows_top = s.tension_rows_bottom = 3;
    s.shear_rows_top = s.shear_rows_bottom = 3;
}

struct Joint {
    Joint_Record r{};
    Joint(int type = kJoint_Beam_Column, int side = kSide_Right, int mode = kLoads_Face_Plane) {
        Joint_Connection& c = r.connection;
        c.joint_type = type;
        c.joint_side = side;
        c.variant = 1;
        c.column.profile = I_Section();
        c.column.stiffener_distance = 257.0;  // flange centres of the beam
        c.column.stiffener_top_position = 6.5;
        End_Plate_Side(c.right);
        End_Plate_Side(c.left);
        c.rows_individually = 1;
        r.safety_factors.gamma_M0 = 1.0;
        r.component_method = 1;
        r.print_options.design_forces = 1;
        Loads_Alloc(&r.loads, 1, mode);
        Joint_Results_Alloc(&r);
    }
    ~Joint() { Joint_Release(&r); }
    Joint_Record* operator->() { return &r; }
    // Forces of section k (0 beam right, 1 beam left, 2 column below, 3 above)
    // of combination i in the array in force.
    void Set(int k, double N, double M, double V, int i = 0) {
        Load_Section_Set(&Loads_Array_In_Force(&r.loads)[i], Load_Section(k), {N, M, V});
    }
    // The result block of the combination being computed.
    Joint_Result_Side& Side(int side) { return r.current->side[side]; }
    // What stays of combination i.
    Combination_Result_Side& Kept(int side, int i = 0) { return r.results[i].side[side]; }
};

}  // namespace joint_fixture
