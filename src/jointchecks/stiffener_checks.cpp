#include "jointchecks/stiffener_checks.h"

// Interfaces in place; the checks follow.  Not determinable until then.
int Stiffeners_Check(Joint_Record*, int, Joint_Result*, int, FILE*, int) {
    return 1;
}
int Intermediate_Plate_Check(Joint_Record*, Joint_Result*, Joint_Result*, FILE*, int) {
    return 1;
}
void Tension_Plate_Check(Joint_Record*, int, Joint_Result*, FILE*, int) {}
int Check_Rib_Welds(const Steel_Profile*, int, int, int, double, int, const Plate*, double, double,
                    double, double, double, double, double* U, double*, FILE*, int) {
    if (U != nullptr) *U = -1.0;
    return 1;
}
