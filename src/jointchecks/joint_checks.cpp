#include "jointchecks/joint_checks.h"

// Interface in place; the checks follow.
int Joint_Checks(Joint_Record*, int, Joint_Result*, int, const char*, FILE*, int, int) {
    return 1;
}
