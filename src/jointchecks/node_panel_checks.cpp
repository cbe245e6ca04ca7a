#include "jointchecks/node_panel_checks.h"

// Interfaces in place; the checks follow.  Not determinable until then.
int Shear_Panel_Check(Joint_Record*, int, Joint_Result*, FILE*, int) {
    return 1;
}
int Web_Buckling_Check(Joint_Record*, int, Joint_Result*, FILE*, int) {
    return 1;
}
