// Partial factors gamma_M of a joint (EN 1993-1-1 6.1, EN 1993-1-8 2.2):
// those of the active national annex ("genormt") or the user's.
#pragma once

#include <cstdio>

inline constexpr int kSafety_Factors_File_Version = 2;

struct Safety_Factors {
    int standard;         // nonzero: the factors follow the national annex
    double gamma_M0;      // resistance of cross-sections
    double gamma_M1;      // members, instability
    double gamma_M2;      // bolts, welds, plates in bearing, net sections
    double gamma_M3;      // slip resistance, category C
    double gamma_M4;      // bearing of injection bolts
    double gamma_M5;      // joints of hollow sections
    double gamma_M6_ser;  // pins at serviceability
    double gamma_M7;      // preload of high-strength bolts
    double gamma_M3_ser;  // slip resistance at serviceability, category B
    double gamma_M_ser;   // serviceability (EN 1993-6)
    double gamma_M_fi;    // fire
    int kind;             // 0 steel, 2 aluminium (EN 1999)
};

// Print mask bits of Safety_Factors_Print (see the .cpp for the table).
void Safety_Factors_Init(Safety_Factors* sf);
void Safety_Factors_Copy(const Safety_Factors* src, Safety_Factors* dst);
int Safety_Factors_Equal(const Safety_Factors* a, const Safety_Factors* b);
// factors[0..8] = gamma_M0 .. gamma_M7, gamma_M3,ser of the active annex.
void Safety_Factors_From_NA(int kind, double* factors);
void Safety_Factors_Refresh(Safety_Factors* sf);
double Safety_Factor_M_Ser_From_NA();
double Safety_Factor_M_Fi_From_NA();
[[nodiscard]] int Safety_Factors_Write(FILE* file, const Safety_Factors* sf);
[[nodiscard]] int Safety_Factors_Read(FILE* file, Safety_Factors* sf);
void Safety_Factors_Print(const Safety_Factors* sf, FILE* file, int mask);
