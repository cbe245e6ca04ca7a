#include "method/component_driver.h"

// Interface in place; components 9, 10, 11, 12, 15, 19 and 20 follow.
int Basic_Components_Compute_Plates_Bolts_Welds(int, Joint_Record*, int, Joint_Result*, FILE*, int,
                                                int) {
    return 0;
}
