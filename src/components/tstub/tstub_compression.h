// Equivalent T-stub in compression on concrete or grout (EN 1993-1-8
// 6.2.5): the bearing strength f_jd, the additional bearing width c, the
// effective area l_eff x b_eff and F_C,Rd = f_jd b_eff l_eff, with the check
// of a given compression force.  mm, N, N/mm².
//
// Two variants: with c_2 of 0.1 or more a T-stub flange with projections
// c_1 and c_2 on both sides of a web t_s; below 0.1 a base plate under a
// column plate t_s x b_s, c_2 following from the plate length.
#pragma once

#include <cstdio>

#include "parts/plate.h"
#include "parts/safety_factors.h"

inline constexpr int kTStub_Compression_Version = 1;

struct TStub_Compression {
    Plate plate;  // t_p, b_p, l_p, f_y
    double beta_j;
    double A_c1_A_c0;
    double f_ck;
    double c_1;
    double c_2;  // below 0.1: base plate
    double t_s;
    double b_s;
    double F_C_Ed;
    int owner_option;
    int loads;
    int summary;
    const Safety_Factors* safety_factors;  // gamma_M0
    double l_eff;
    double b_eff;
    // Results.
    int result_flags;  // bit 1: not determinable or check failed
    double F_C_Rd;
    double c_max;
    double U_max;  // -1 not determinable
};

int TStub_Compression_Init(TStub_Compression* t);
// 0 valid, 1 not; messages: also in the message window; stand_alone: the
// messages carry the T-stub's label.
int TStub_Compression_Check(TStub_Compression* t, FILE* file, int messages, int stand_alone);
void TStub_Compression_Copy(const TStub_Compression* source, TStub_Compression* target);
[[nodiscard]] int TStub_Compression_Write(FILE* file, const TStub_Compression* t);
// 1 for a null argument, an incomplete group, a newer, negative or
// overflowing version or a failing plate section; else 0.  A failed read
// says what was wrong and leaves the record as it was.
[[nodiscard]] int TStub_Compression_Read(FILE* file, TStub_Compression* t);
// 0 when F_C,Rd was determined and every check passed, else 1.
int TStub_Compression_Resistance(TStub_Compression* t, FILE* file, int level, int unused);
void TStub_Compression_Print_Input(const TStub_Compression* t, FILE* file, int design);
