// c/t limits of one plate part of a cross-section for the classes 1, 2 and
// 3 (EN 1993-1-1 Table 5.2 or the b/t limits of DIN 18800) with the plate
// buckling factor k_sigma of EN 1993-1-5 Tables 4.1 and 4.2, and the
// largest c/t utilisations per class over all parts of a section.
// Stresses and strengths in N/mm², compression negative.
#pragma once

#include <cstdint>

struct Current_Section;

// Flags of Part_ct_Input and Parts_ct_Input.
enum : int32_t {
    kCt_Eps_Sigma = 0x1,    // EN mode: epsilon of class 3 adjusted to the actual stress
    kCt_No_Gradient = 0x2,  // alpha = 1 also under a stress gradient
    kCt_Eps_Factor = 0x4,   // epsilon times the given factor (fire case)
};

struct Part_ct_Input {
    int32_t mode;   // 1 EN 1993, any other DIN 18800
    int32_t flags;  // kCt_...
    // -2 no part, -1 circular tube, 0 outstand with the free edge in
    // compression, 1 outstand with the free edge in tension, 2 internal part
    int32_t kind;
    double f_y;
    double gamma;             // f_y/gamma the design strength; gamma <= 0: f_y
    double sigma_1, sigma_2;  // edge stresses
    double factor;
};

struct Part_ct_Limits {
    double eps = 1.0;
    double alpha = 1.0;
    double psi = 1.0;
    double k_sigma = 0.0;
    double limit[3] = {0.0, 0.0, 0.0};  // classes 1, 2, 3
};

struct Parts_ct_Input {
    int32_t mode;
    int32_t flags;
    double f_y;
    double gamma;
    double factor;
    const Current_Section* parts;  // null: the current section of the library
};

// Utilisations c/t / limit of classes 1, 2, 3: [0..2] outstands, [3..5]
// internal parts and tubes, [6..8] all parts.
struct Parts_ct_Result {
    double value[9];
};

// 1, or 0 without input (the result keeps its defaults).
int Plate_Buckling_Factor(const Part_ct_Input* input, Part_ct_Limits* result);
// 1; 0 when the input is missing (result cleared) or no result is given.
int Parts_Plate_Buckling(const Parts_ct_Input* input, Parts_ct_Result* result);
