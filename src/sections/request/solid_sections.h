// Closed-form section values: solid rectangles, circles and rings, the
// parametric shapes built of rectangles, and torsion constants from the
// Saint-Venant series and rolled-shape formulas with fillet terms.
// Lengths in the unit of the given dimensions (cm in this program).
#pragma once

#include <cstdint>

// Slots of the solid output vector (y across the width, z along the height,
// origin at the middle of the edge z = 0).
enum {
    SOLID_A = 0,
    SOLID_W_T = 1,
    SOLID_W1_TOP = 2,     // I_1 / z_max
    SOLID_W1_BOTTOM = 3,  // I_1 / z_min
    SOLID_W2_RIGHT = 4,   // I_2 / y_max
    SOLID_W2_LEFT = 5,    // I_2 / y_min
    SOLID_SHEAR_AREA_1 = 6,
    SOLID_SHEAR_AREA_2 = 7,
    SOLID_I_1 = 8,
    SOLID_I_2 = 9,
    SOLID_I_T = 10,
    SOLID_Y_C = 11,
    SOLID_Z_C = 12,
    SOLID_Y_MIN = 13,
    SOLID_Y_MAX = 14,
    SOLID_Z_MIN = 15,
    SOLID_Z_MAX = 16,
    SOLID_VALUE_COUNT = 17,
};

// Solid shapes.
inline constexpr int32_t SOLID_RECTANGLE = 1;  // sizes b, h
inline constexpr int32_t SOLID_TEE = 2;        // two rectangles
inline constexpr int32_t SOLID_THREE_PLATE_I = 3;
inline constexpr int32_t SOLID_CIRCLE = 4;  // sizes D, d (0 for a full circle)
inline constexpr int32_t SOLID_BY_VALUES_M = 99;

// Flags of Shape_Formula_Values and wanted bits of Torsion_Constant_Formulas.
inline constexpr int32_t SHAPE_FORMULA_VALUES = 2;
inline constexpr int32_t SHAPE_FORMULA_TORSION = 4;
inline constexpr int32_t SHAPE_FORMULA_WARPING = 8;
inline constexpr int32_t SHAPE_FORMULA_PLASTIC = 16;

struct Shape_Formula_Values {
    int32_t flags;
    double width, height;
    double A;
    double y_c, z_c;  // from the bounding-box centre
    double I_T;
    double angle;  // principal angle, radians, within [-pi/4, pi/4]
    double I_1, I_2;
    double W_1_plus, W_1_minus, W_2_plus, W_2_minus;
    double W_pl_1, W_pl_2;  // flag 16: never computed here
    double I_w;             // flag 8: never computed here
};

// Saint-Venant torsion of a solid rectangle: returns W_T and stores I_T.
// A side of 0 or less gives I_T = 0 and W_T = 0.
double Rectangle_Torsion(double side1, double side2, double* I_T);

// Writes the first count values of the solid output vector (slots beyond
// 17 are set to 0).  Always 0.
int32_t Solid_Section_Values(int32_t shape, const float* sizes, double* out, int32_t count);

// Section values (wanted bit 2) and torsion constant (bit 4) of the
// parametric shapes: 1 I, 2 T, 3 channel, 4 hollow rectangle, 5 angle, 6 Z,
// 7 round tube, 13 I with unequal flanges.  1 for those kinds, else 0; out
// is zeroed first.
int32_t Torsion_Constant_Formulas(int32_t kind, const float* values, int32_t wanted,
                                  Shape_Formula_Values* out);
