// Partial-section rows of the thin-walled model: one row per line (arcs with
// a list of sub-rows) with its position, its shares of the unit shear flows,
// of the warping flow and of the torsion, its area and its dimensions.
#pragma once

#include <cstdint>

struct TSG_List;

struct TSG_Node {
    int32_t number;  // the line id
    int32_t kind;    // the line's kind word
    double y, z;     // centroid of the line
    double direction;
    // V1 to V6: y and z components of the first and second unit shear flow
    // (V1, V2 along y; V3, V4 along z), of the warping shear flow (V5, V6).
    double shear[6];
    double torsion_share;      // k: open torsion sum / (open + closed sums of the section)
    double torsion_vector[2];  // (Tx, Ty): direction times length times the cell flow share
    double area;
    double inverse_area[2];
    double shear_factor;      // 4 / ((2 A - c²) c)
    double warping_ordinate;  // mean, about the shear centre
    double thickness;         // A / length
    double length;
    TSG_List* sub_rows;  // arcs: a list of only nodes, count, capacity, or null
};

struct TSG_List {
    TSG_Node* nodes;
    int32_t count;
    int32_t capacity;
    // Top-level lists only:
    int32_t code_word;    // the section's cell count at the build
    double reference[2];  // shear centre
    double check[16];     // 4 x 4 sums over the leaf rows, row by row
};
