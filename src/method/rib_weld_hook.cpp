/*
 * Keeps one function pointer for the whole program and hands the rib check on to it with its
 * arguments unchanged; with no pointer set, the call returns 1 and writes -1 to U when U is given.
 */
#include "method/rib_weld_hook.h"

namespace {
Rib_Weld_Check registered = nullptr;
}

void Register_Rib_Weld_Check(Rib_Weld_Check check) {
    // The last registration wins, and nullptr empties the hook again.
    registered = check;
}

bool Rib_Weld_Check_Registered() {
    return registered != nullptr;
}

int Rib_Weld_Check_Call(const Steel_Profile* profile, int kind, int section_check, int method,
                        double F, int m, const Plate* rib, double r_st, double a_f, double a_w,
                        double contact_share, double gamma_M0, double gamma_M2, double* U,
                        double* web_share, FILE* file, int level) {
    if (registered == nullptr) {
        if (U != nullptr) *U = -1.0;
        return 1;
    }
    return registered(profile, kind, section_check, method, F, m, rib, r_st, a_f, a_w,
                      contact_share, gamma_M0, gamma_M2, U, web_share, file, level);
}
