#include "jointchecks/face_section_check.h"

// Interface in place; the check follows.  Until then no face is checked
// and the face fields stay 0 (not computed).
int Face_Cross_Section_Check(Joint_Record*, int, Joint_Result*, FILE*, int) {
    return 0;
}
