#include "method/joint_resistance.h"

// Interface in place; the assembly follows.  Never reports a resistance.
int Joint_Resistance_Assembly(Joint_Record*, int, Joint_Result_Side*, FILE*, int) {
    return 1;
}
