// Warping ordinates (sectorial coordinates) of the thin-walled section
// solver: the section-wide ordinates with their closed-cell correction, the
// warping constant about the shear centre, and the part-wise ordinates that
// the shear steps keep in the line result blocks.
#pragma once

#include <cstdint>

#include "sections/thinwalled/dwqb_parts.h"

// Warping reals of a node (DWQB_Node::warping).
enum {
    DWQB_NODE_OMEGA,       // section-wide ordinate
    DWQB_NODE_PART_OMEGA,  // part-wise ordinate
    DWQB_NODE_FLOW,        // warping flow flowing into the node
};
// Node flag bits.
inline constexpr int32_t DWQB_NODE_IN_PART = 0x1000;   // a line of the current part ends here
inline constexpr int32_t DWQB_NODE_PART_SET = 0x2000;  // part-wise ordinate known

// Section-wide ordinates over the line list (line model): propagation from
// the first node with the cells' torsion circulations, mean zero, sectorial
// products, warping constant about the shear centre and about the centroid,
// pole moved to the shear centre, asymmetry integral, optional scaling to a
// given warping constant (flag 0x8), i_p².
void DWQB_Calc_Warping();

// Makes the part-wise ordinates of a part's lines continuous at its nodes.
void _Calc_Part_Warping(DWQB_Part* part);

// Context of the part normalisation and of the line shift.
struct DWQB_Omega_Normalisation {
    DWQB_Part* root;
    int32_t mode;        // 1: parts referred to the common pole
    int32_t part_count;  // parts of the root
    double pole[2];      // pole offsets p_y, p_z (mode 1)
    double d;            // shift of the current part
    double centroid[2];  // centroid pair stored in the line blocks
    // Sums over the parts that locate the common pole of separate parts:
    // I_z, I_y, I_yz of each part about its centroid, and M1 to M4 (I_y y_M,
    // I_yz y_M, I_yz z_M, I_z z_M with the part's shear centre).
    double sums[7];
};

// Shifts the seven sectorial integrals by d (omega := omega - d).
void DWQB_Shift_Sectorial(double sectorial[7], const DWQB_Part& head, double d);
// Entry callback: omega_start, omega_end -= d, the block takes the centroid
// pair, the line's sectorial integrals follow. Always 1.
int DWQB_Shift_Line_Omega(void* entry, int kind, void* context);
// Normalises a part's sectorial integrals to mean omega zero and carries the
// shift into the root.
void DWQB_Normalise_Part_Omega(DWQB_Part* part, DWQB_Omega_Normalisation* context);
int DWQB_Normalise_Part_Omega_Cb(DWQB_Part* part, void* context);

// The line result block of a line, or null.
inline DWQB_Line_Result* DWQB_Result_Of(const DWQB_Line* line) {
    return line ? reinterpret_cast<DWQB_Line_Result*>(line->result) : nullptr;
}
