/*
 * Puts a connection, its column, both sides and their beams into a known starting state and fits
 * the joint type to the running application. The clearing functions zero-fill a whole record
 * first, then run the initialisers of its parts and last set the values that must not be zero; in
 * another order the zero-fill would wipe what the parts had set. Initialising the connection
 * reaches down through both sides to their beams and ends with the application's choice, which may
 * replace the connection kind a side was given.
 */
#include "joint/joint_connection.h"

#include <cstring>
#include <initializer_list>

#include "joint/splice_sets.h"
#include "parts/profile_link.h"
#include "parts/record_bytes.h"
#include "platform/applications.h"
#include "platform/wrx_env.h"

// Whatever the column held is lost, so a caller sets its profile, stiffeners and welds afterwards,
// as Joint_Connection_Defaults does.
void Model_Member_Init(Column_Member* member) {
    if (!member) return;
    std::memset(member, 0, sizeof *member);
    Init_Profile(&member->profile);
    Plate_Init(&member->web_plate);
    Plate_Init(&member->stiffener_plate);
    Plate_Init(&member->diagonal_plate);
}

void Beam_Member_Init(Beam_Member* beam) {
    if (!beam) return;
    std::memset(beam, 0, sizeof *beam);
    Init_Profile(&beam->profile);
    Init_Profile(&beam->face_profile);
    Plate_Init(&beam->web_plate);
    Plate_Init(&beam->stiffener_plate);
    Plate_Init(&beam->spare_plate);
    Plate_Init(&beam->splice_end_plate);
}

void Beam_Member_Init_Checked(Beam_Member* beam) {
    Beam_Member_Init(beam);
}

void Joint_Side_Clear(Joint_Side* side) {
    if (!side) return;
    std::memset(side, 0, sizeof *side);
    side->connection_kind = kConnection_Welded;
    Beam_Member_Init(&side->beam);
    Weld_Seam_Init(&side->weld_flange_top);
    Weld_Seam_Init(&side->weld_web);
    Weld_Seam_Init(&side->weld_flange_bottom);
    Bolt_Init(&side->bolt);
    for (Plate* p :
         {&side->packing_plate, &side->end_plate, &side->thermal_layer, &side->rib_plate})
        Plate_Init(p);
    Init_Profile(&side->angle_profile);
    // These follow the loop above because thermal_layer is one of the plates initialised there.
    side->thermal_layer.t = 10.0;
    side->thermal_layer.material.E = 0.0;
    side->thermal_layer_gamma = 1.0;
    side->thermal_layer_edge = 10.0;
    side->preload_given = 1;
    // One row of two bolts is the starting point. Side_Defaults later replaces the row counts but
    // not bolts_per_row, so its three rows hold 3 x 2 = 6 bolts.
    side->row_count = 1;
    side->tension_rows_top = side->tension_rows_bottom = 1;
    side->shear_rows_top = side->shear_rows_bottom = 1;
    side->bolts_per_row = 2;
    side->weld_execution = 1;
    side->row_group_mode = 2;
    for (int& kind : side->row_bolt_kind) kind = 1;
}

void Joint_Side_Init(const Beam_Member* source, Beam_Member* target) {
    if (!target) return;
    // Without a source the target is merely initialised. Passing the same beam as source and
    // target also resets it, so its contents do not survive.
    if (!source || source == target) {
        Beam_Member_Init(target);
        return;
    }
    // Every byte of the source (a clear before it would be copied over
    // whole), the profiles' links to the profile manager this program's.
    const int available = Profile_Manager_Link_Init(nullptr);
    Record_Copy(target, source);
    // Set after the copy, which would otherwise bring the source's links back.
    target->profile.manager_profile = available;
    target->face_profile.manager_profile = available;
}

void Joint_Connection_Init(Joint_Connection* c) {
    if (!c) return;
    std::memset(c, 0, sizeof *c);
    c->variant = 1;
    Model_Member_Init(&c->column);
    Joint_Side_Clear(&c->right);
    Joint_Side_Clear(&c->left);
    Plate_Init(&c->intermediate_plate);
    Plate_Init(&c->tension_plate);
    Bolt_Init(&c->tension_plate_bolt);
    Splice_Plate_Set_Init(&c->cover_plates_top);
    Splice_Plate_Set_Init(&c->cover_plates_web);
    Splice_Plate_Set_Init(&c->cover_plates_bottom);
    c->bolt_distance_check = 1;
    c->contact_for_stiffener_welds = 1;
    c->four_bolt_method = 2;
    c->angle_leg_bending = 1;
    c->web_plate_full_penetration = 1;
    c->tstub_welds = 1;
    c->tstub_alternative = 1;
    c->check_corresponding_row = 1;
    c->plate_shear_check = 1;
    // Comes last because it overwrites the welded kind that Joint_Side_Clear has just given the
    // right side.
    Joint_Type_For_Application(c);
}

void Joint_Connection_Init_Checked(Joint_Connection* connection) {
    Joint_Connection_Init(connection);
}

// Changes only what the application does not admit, and a second call changes nothing more.
// Callers can therefore repeat it after setting fields it governs, as Joint_Connection_Defaults
// does.
void Joint_Type_For_Application(Joint_Connection* c) {
    if (!c) return;
    Beam_Member& beam = c->right.beam;
    switch (CurOb_Application_Number()) {
        case kApp_Frame_Corner:
            if (c->joint_type == kJoint_Beam_Column && c->joint_side == kSide_Both) {
                c->joint_type = kJoint_T_Joint;
                c->variant = 1;
            } else if (c->joint_type != kJoint_T_Joint) {
                // A beam splice ends up here too; an existing T-joint is kept.
                c->joint_type = kJoint_Frame_Corner;
            }
            break;
        case kApp_Thermal_Layer:
            c->joint_type = kJoint_Beam_Splice;
            c->joint_side = kSide_Right;
            c->right.connection_kind = kConnection_End_Plate;
            c->right.has_thermal_layer = 1;
            beam.has_end_plate_splice = beam.stiffeners = beam.web_plate_count = 0;
            break;
        case kApp_Cover_Plates:
        case kApp_Cover_Plates_Embedded:
            c->joint_type = kJoint_Beam_Splice;
            c->joint_side = kSide_Right;
            c->right.connection_kind = kConnection_Cover_Plates;
            // Unlike the splice with a thermal layer, which keeps its angles, this one also has
            // the beam and haunch angles set to zero.
            beam.beam_angle = beam.haunch_angle = 0.0;
            beam.has_end_plate_splice = beam.stiffeners = beam.web_plate_count = 0;
            break;
        default:
            if (c->joint_type == kJoint_Frame_Corner || c->joint_type == kJoint_T_Joint) {
                c->joint_type = kJoint_Beam_Column;
            } else if (c->joint_type == kJoint_Beam_Splice) {
                c->joint_side = kSide_Right;
                // Only the cover-plate kind is replaced; a welded splice, for example, stays
                // welded.
                if (c->right.connection_kind == kConnection_Cover_Plates)
                    c->right.connection_kind = kConnection_End_Plate;
            }
            break;
    }
}
