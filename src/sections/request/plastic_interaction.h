// Plastic interaction of N, M and V in one bending plane for sections
// reduced to one of five simple models (EN 1993-1-1 6.2.8 to 6.2.10 and
// the classic interaction formulas of I sections and tubes).
#pragma once

#include <cstdint>

enum : int32_t {
    INTERACTION_DOUBLY_SYMMETRIC_I = 1,  // A, h_w, t_w, W_pl, f_yd
    INTERACTION_THREE_PART_I = 2,        // A_1, A_2, A_w, h, f_yd
    INTERACTION_FLANGES_AND_WEB = 3,     // A, A_w, h, -, f_yd
    INTERACTION_TWO_STRIPS = 4,          // a_s, a_0, d, -, f_yd, W_el
    INTERACTION_ROUND_TUBE = 5,          // d_m, t, -, -, f_yd, W_el
};

// 0 evaluated (limit moment with the sign of M, exceeded flag,
// utilisation); 1 normal force, 2 shear, 3 signed normal force (model 2),
// 4 bending (model 5) used up: utilisation and report (ratio, limit) set;
// -1 model outside 1 to 5: only the utilisation (0) is written.
int32_t Plastic_Interaction_By_Type(double N, double M, double V, const double values[6],
                                    int32_t model, double* limit_moment, int32_t* exceeded,
                                    double* utilisation, double report[2]);
// |a| with the sign of b (b = 0 counts as positive).
double Copy_Sign(double a, double b);
