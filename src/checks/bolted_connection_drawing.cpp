/*
 * Registers two callbacks through which the drawing of a bolted connection reads a record: one
 * returns the result of the input check without any output, the other fills the drawing's input
 * from a copy that the check has completed.
 */
#include "checks/bolted_connection_drawing.h"

#include "checks/bolted_connection.h"
#include "sketches/connection_drawing.h"

namespace {

// The check corrects derived fields: it runs on a copy.
int Check_Silently(const Bolted_Connection* connection) {
    Bolted_Connection copy = *connection;
    return Check_Bolted_Connection_Input(&copy, nullptr, 0);
}

void Read_Drawing_Input(const Bolted_Connection* c, Bolted_Drawing_Input* in) {
    Bolted_Connection copy = *c;
    // The result is ignored, so a record that fails the check still hands over its dimensions.
    Check_Bolted_Connection_Input(&copy, nullptr, 0);  // completes the bolt's dimensions
    in->bolt = copy.bolt;
    in->t1 = copy.plate1.t;
    in->t2 = copy.plate2.t;
    in->t_pack = copy.has_packing ? copy.packing_thickness : 0.0;
    in->flags = copy.flags;
    in->e1_1 = copy.e1_1;
    in->e1_2 = copy.e1_2;
    in->e2 = copy.e2;
    in->p1 = copy.p1;
    in->shear_planes = copy.shear_planes;
    in->eye_bar_gap = copy.eye_bar_gap;
    in->eye_bar_geometry = copy.eye_bar_geometry;
}

}  // namespace

void Register_Bolted_Connection_Drawing() {
    Register_Bolted_Connection_Drawing_Hooks({Check_Silently, Read_Drawing_Input});
}
