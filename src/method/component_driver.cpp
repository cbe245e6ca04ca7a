#include "method/component_driver.h"

// Interface in place; the component computation follows.
int Selected_Components_Print(Joint_Record*, int, Joint_Result*, FILE*, int) {
    return 1;
}

int Joint_Components_Driver(Joint_Record*, int, Joint_Result*, FILE*, int, int, int, int) {
    return 1;
}

int Basic_Components_Compute(int, Joint_Record*, int, Joint_Result*, FILE*, int, int) {
    return 1;
}
