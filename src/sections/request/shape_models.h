// Thin-walled models of the profile shapes: nodes and plate lines of the
// parametric and catalogue shapes in the one global model, with the support
// kind and c/t ratio of every plate part for the local-buckling checks
// (EN 1993-1-1 Table 5.2), and the mapping of a profile outline of the
// profile library onto a model of its family.
//
// Coordinates in cm.  A shape lies with one corner of its bounding box at
// the origin and extends to negative y and z; the profile request centres
// and places it afterwards.
#pragma once

#include <cstdint>

struct Line_Model;

// Shapes (the codes of the parametric requests and of the profile types).
enum Profile_Shape : int32_t {
    PROFILE_SHAPE_NONE = 0,
    PROFILE_SHAPE_I = 1,
    PROFILE_SHAPE_T = 2,
    PROFILE_SHAPE_CHANNEL = 3,
    PROFILE_SHAPE_RHS = 4,  // hollow rectangle
    PROFILE_SHAPE_ANGLE = 5,
    PROFILE_SHAPE_Z = 6,
    PROFILE_SHAPE_TUBE = 7,
    PROFILE_SHAPE_Q31 = 8,   // plate-built box with equal flanges
    PROFILE_SHAPE_Q23 = 9,   // two webs on separate lower plates
    PROFILE_SHAPE_Q24 = 10,  // two webs with an inner plate
    PROFILE_SHAPE_Q22 = 13,  // I with unequal flanges
};

// Adds the nodes (ids 1..n) and lines (ids 1..m) of the shape to the global
// model, fills the model's node and line arrays and, per line i, the support
// kind, c/t ratio and point range 33 i .. 33 i + 30 of the current section.
// p: the profile value vector (p0 .. p35); r: root radius of the I shape
// (used when above 0.01 cm, else min(t_w, t_f)).  Returns the line count,
// 0 for PROFILE_SHAPE_NONE and unknown shapes (nothing is added).
int Build_Shape_Model(int32_t shape, const float* p, double r);

// Maps an outline of the profile library (family letter D, L, R, T, U or Z)
// through the family's template onto the global model: nodes shifted by
// (-p1, -p0), lines with their plate data (end angles to radians).  1 when
// built; 0 for another family or an outline whose node or line count differs
// from the template (nothing is added).  Support kinds and c/t ratios are
// derived after the calculation.
int Build_Outline_Shape_Model(int family, const Line_Model* outline, const float* p);
