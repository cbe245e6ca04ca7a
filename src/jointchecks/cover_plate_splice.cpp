#include "jointchecks/cover_plate_splice.h"

// Interface in place; the check follows.  Not determinable until then.
int Check_Cover_Plate_Splice(Joint_Record*, int, Joint_Result* result, FILE*, int) {
    if (result != nullptr) result->max_utilisation = -1.0;
    return 1;
}
