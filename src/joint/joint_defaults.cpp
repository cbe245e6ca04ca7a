/*
 * Builds the standard joint that a position starts from before any input. The connection is
 * initialised first, which already settles the joint type; the column follows, then the two sides,
 * whose beams are checked against that column, and then the tension plate and the cover-plate
 * sets. The application's choice is applied a second time at the end, and the data check completes
 * the result. Resetting a whole record wraps these steps and adds the options that depend on the
 * finished connection.
 */
#include "joint/joint_defaults.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "joint/check_data.h"
#include "joint/joint_connection.h"
#include "joint/joint_record.h"
#include "joint/member_checks.h"
#include "joint/splice_sets.h"
#include "parts/profile_file.h"

namespace {

void Default_Angle(Steel_Profile* p) {
    Init_Profile(p);
    p->source = kProfile_Catalogue;
    p->type = kType_Angle;
    p->d1 = 150.0;
    p->d2 = 10.0;
    p->d3 = 100.0;
    p->d4 = 10.0;
    p->r = 13.0;
    p->rolled = 1;
    // The name field is padded with blanks up to its closing zero. The copy below takes exactly
    // the 11 characters without a terminator, so the padding continues after them.
    std::memset(p->name, ' ', kProfile_Name_Size - 1);
    p->name[kProfile_Name_Size - 1] = '\0';
    std::memcpy(p->name, "L150X100X10", 11);
    Material_Init_Default(&p->material);
}

// Needs the joint type and the column's profile to be set already. For a frame corner it also
// writes the column's stiffeners, so its effect is not confined to the side passed in.
void Side_Defaults(Joint_Connection* c, Joint_Side* s) {
    const bool corner = c->joint_type == kJoint_Frame_Corner;
    Beam_Member_Init(&s->beam);
    Set_Default_Profile_HE280A(&s->beam.profile);
    Beam_Geometry_Check(&s->beam, 0, 0, 0, &c->column, nullptr, 0, 0);
    s->connection_kind = kConnection_End_Plate;
    for (Weld_Seam* w : {&s->weld_flange_top, &s->weld_web, &s->weld_flange_bottom})
        Weld_Seam_Set_Safety_Factors(w);
    Bolt_Init_Default(&s->bolt);
    s->end_plate.t = 20.0;
    s->end_plate.b = 280.0;
    s->end_plate_top = corner ? 20.0 : 80.0;
    s->end_plate_bottom = 20.0;
    Default_Angle(&s->angle_profile);
    s->angle_length = 200.0;
    s->angle_gap = 8.0;
    // has_thermal_layer survives from Joint_Type_For_Application, which sets it on the right side
    // only; clearing the beam above does not touch it.
    if (s->has_thermal_layer) s->thread_in_shear_plane = 1;
    if (corner) {
        s->row_count = 2;
        s->tension_rows_top = 1;
        s->tension_rows_bottom = 1;
        s->shear_rows_top = 2;
        s->shear_rows_bottom = 2;
        s->first_row_edge = 70.0;
        s->row_pitches[0] = 170.0;
        c->column.stiffeners = 1;
        // Taken from the beam's profile, so the stiffener follows if the standard profile changes.
        c->column.stiffener_plate.t = s->beam.profile.d4;
        c->column.stiffener_weld_flange = 4.0;
        c->column.stiffener_weld_web = 4.0;
    } else {
        // A T-joint takes this branch too. Three rows need two pitches, which put the third row 90
        // + 170 = 260 from the first.
        s->row_count = 3;
        s->tension_rows_top = 2;
        s->tension_rows_bottom = 1;
        s->shear_rows_top = 1;
        s->shear_rows_bottom = 2;
        s->first_row_edge = 40.0;
        s->row_pitches[0] = 90.0;
        s->row_pitches[1] = 170.0;
    }
    s->angle_rows = 2;
    s->edge_e2 = 50.0;
    s->column_end_e1 = 0.0;
    s->angle_end_et = 30.0;
    s->angle_pitch_pt = 70.0;
    s->inner_pitch_w2 = 55.0;
}

}  // namespace

void Joint_Connection_Defaults(Joint_Connection* c) {
    if (!c) return;
    Joint_Connection_Init(c);
    Column_Member& col = c->column;
    Model_Member_Init(&col);  // every column field cleared, the plates initialised
    Set_Default_Profile_HE280A(&col.profile);
    Column_Member_Check(&col, 0, nullptr, 0, 0);
    Side_Defaults(c, &c->right);
    Side_Defaults(c, &c->left);

    c->tension_plate_rows = 2;
    c->head_plate_thickness = 15.0;
    c->plate_weld_web = 4.0;
    c->plate_weld_flange = 4.0;
    c->tension_plate_width = 200.0;
    // Reads the column's profile, so it must follow its setting: a column with d1 = 270 gives 470.
    c->tension_plate_length = 200.0 + col.profile.d1;
    c->tension_plate_edge = 50.0;
    c->tension_plate_end = 40.0;
    c->tension_plate_pitches[0] = 80.0;
    Bolt_Init_Default(&c->tension_plate_bolt);
    c->tension_plate_thread = 0;

    Splice_Plate_Set_Defaults(&c->cover_plates_top, kSplice_Top);
    Splice_Plate_Set_Defaults(&c->cover_plates_web, kSplice_Web);
    Splice_Plate_Set_Defaults(&c->cover_plates_bottom, kSplice_Bottom);

    c->web_plates_position = 1;
    c->no_height_offset = 1;
    c->auto_bolt_groups = 1;
    c->rows_individually = 1;

    // Needed again because Side_Defaults made both sides end-plate connections; without it a
    // cover-plate application would keep that kind.
    Joint_Type_For_Application(c);
    Joint_Check_Data(c, 0, nullptr, 0, 0);
}

void Joint_Reset(Joint_Record* joint) {
    if (!joint) return;
    Joint_Init(joint);
    Joint_Connection_Defaults(&joint->connection);
    // Tested only now, since the defaults above decide the joint type and the kind.
    if (joint->connection.joint_type == kJoint_Beam_Splice &&
        joint->connection.right.connection_kind == kConnection_Cover_Plates)
        joint->partial_forces_method = 1;
    joint->separate_window = 1;
}
