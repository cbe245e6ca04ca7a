#include "method/component_driver.h"
#include "method/plate_bolt_weld_components.h"

int Basic_Components_Compute_Plates_Bolts_Welds(int k, Joint_Record* joint, int side,
                                                Joint_Result* result, FILE* file, int level,
                                                int sketches) {
    return Plate_Bolt_Weld_Component(k, joint, side, result, file, level, sketches);
}
