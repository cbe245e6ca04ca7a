/*
 * Routes a component number to the routine that computes it for one side of a joint, after
 * checking the arguments and bundling them into a single call record.
 */
#include "method/adapters/adapter_shared.h"
#include "method/component_driver.h"
#include "method/plate_bolt_weld_components.h"

using namespace adapters;

int Basic_Components_Compute_Plates_Bolts_Welds(int k, Joint_Record* joint, int side,
                                                Joint_Result* result, FILE* file, int level,
                                                int sketches) {
    return Plate_Bolt_Weld_Component(k, joint, side, result, file, level, sketches);
}

int Plate_Bolt_Weld_Component(int k, Joint_Record* joint, int side, Joint_Result* result,
                              FILE* file, int level, int sketches) {
    // Must come before the record is built, which dereferences both pointers and indexes
    // result->side with side.
    if (!joint || !result || side < 0 || side > 1) return 0;
    Joint_Connection& c = joint->connection;
    // Side 1 takes the left connection, side 0 the right; a negative level such as -1 becomes 0.
    Call x{*joint, c,    side == 1 ? c.left : c.right, result->side[side],
           side,   file, std::max(level, 0),           sketches};
    switch (k) {
        case 9:
            return Plate_Component(x);
        case 10:
            return Bolts_Tension_Component(x);
        case 11:
            return Bolts_Shear_Component(x);
        case 12:
            return Bearing_Component(x);
        case 15:
            return Layer_Component(x);
        case 19:
            return Weld_Component(x);
        case 20:
            return Haunch_Component(x);
        // Numbers without a case, such as 13, return 0 and compute nothing.
        default:
            return 0;
    }
}
