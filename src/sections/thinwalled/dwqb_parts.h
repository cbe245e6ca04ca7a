// Part tree of the thin-walled section solver: one integral record per
// connected part (group) and per line (line entry), visits and sums.
#pragma once

#include <cstdint>

#include "sections/thinwalled/dwqb_model.h"

enum { DWQB_PART_LINE = 1, DWQB_PART_SHEAR_LINE = 2, DWQB_PART_GROUP = 3 };

// Item flag bits.
inline constexpr int32_t DWQB_ITEM_FORWARD = 0x1;
inline constexpr int32_t DWQB_ITEM_REVERSED = 0x2;
inline constexpr int32_t DWQB_ITEM_CELL_LINE = 0x10000;
inline constexpr int32_t DWQB_ITEM_CHAIN_START = 0x20000;
inline constexpr int32_t DWQB_ITEM_CHAIN_END = 0x40000;
inline constexpr int32_t DWQB_ITEM_VISITED = 0x100000;

struct DWQB_Part_Item {
    int32_t flags;
    DWQB_Line* line;
};

// Ten integrals (dA), always in this order.
enum {
    DWQB_INT_A,
    DWQB_INT_Y,
    DWQB_INT_Z,
    DWQB_INT_YY,
    DWQB_INT_YZ,
    DWQB_INT_ZZ,
    DWQB_INT_YYY,
    DWQB_INT_YYZ,
    DWQB_INT_YZZ,
    DWQB_INT_ZZZ,
    DWQB_INT_COUNT
};
// Extremes: y min, y max, z min, z max, thickness min, thickness max.
enum {
    DWQB_EXT_Y_MIN,
    DWQB_EXT_Y_MAX,
    DWQB_EXT_Z_MIN,
    DWQB_EXT_Z_MAX,
    DWQB_EXT_T_MIN,
    DWQB_EXT_T_MAX
};

struct DWQB_Part {
    int32_t kind;         // DWQB_PART_GROUP, _LINE or _SHEAR_LINE
    int32_t child_count;  // 1 in a line entry
    int32_t item_count;
    int32_t count_word;
    void* children;  // group: DWQB_Part* array; line entry: its DWQB_Line
    DWQB_Part_Item* items;
    double outline[DWQB_INT_COUNT];  // over the true plate outline
    double extremes[6];
    double centreline[DWQB_INT_COUNT];  // over the centre lines with thickness
    double sectorial[7];  // omega, omega y, omega z, omega², omega y², omega y z, omega z²
    double shear[6];
    double shear_deformation[3];  // kappa_y A, kappa_yz A, kappa_z A
    double open_torsion;          // sum of integral t³/3 ds
    double closed_torsion;
    double totals[3];  // driver value, outer perimeter, cell perimeter
    // Written by the warping shear flow step (not summed).
    double omega_extremes[2];  // smallest and largest warping ordinate about the shear centre
    double warping_shear;      // (open + closed torsion sum) times integral q_w²/t ds
};

inline DWQB_Part** DWQB_Part_Children(const DWQB_Part* group) {
    return static_cast<DWQB_Part**>(group->children);
}
inline DWQB_Line* DWQB_Part_Line(const DWQB_Part* entry) {
    return static_cast<DWQB_Line*>(entry->children);
}

// The result block of a line: its line entry, then the values that the
// shear, cell and warping steps keep per line.
struct DWQB_Line_Result {
    DWQB_Part entry;
    double torsion_share;      // closed-cell torsion share of the line
    double torsion_share_end;  // its end value
    // From here on zeroed by the part shear step for every line.
    double omega_start, omega_end;  // warping ordinates at the line's ends (line direction)
    double centroid[2];             // pole-change reference: the centroid the ordinates are
                                    // normalised about
    double omega_increment;         // twice the area swept from the origin over the line
    // Open static moments, turned by the shear assembly into the unit shear
    // flows q1, q2 of transverse forces along y and z of the section.
    DWQB_Line_Poly flow[2];
    DWQB_Line_Poly warping_flow;  // warping shear flow per unit warping torsion moment
    double flexibility;           // integral ds/t
    double flow_integral[3];      // integral q1/t ds, q2/t ds, q_w/t ds
};

using DWQB_Group_Callback = int (*)(DWQB_Part* group, void* user);
// children: the child's children pointer (a line entry's DWQB_Line).
using DWQB_Entry_Callback = int (*)(void* children, int kind, void* user);
using DWQB_Item_Callback = int (*)(DWQB_Part_Item* item, void* user);

struct DWQB_Visitor {
    DWQB_Group_Callback root_pre;
    DWQB_Group_Callback group_pre;
    DWQB_Entry_Callback entry;
    DWQB_Item_Callback item;
    DWQB_Group_Callback group_post;
    DWQB_Group_Callback root_post;
    void* root_user;
    void* group_user;
    void* entry_user;
    void* item_user;
};

// Context of DWQB_Line_Position_Code.
struct DWQB_Position_Context {
    const DWQB_Line* line;
    int32_t counter;
    int32_t sign;
};

int DWQB_Visit_Part(DWQB_Part* group, const DWQB_Visitor* visitor);
void DWQB_Sum_Part_Values(DWQB_Part* group);
void DWQB_Sum_Sectorial_Integrals(DWQB_Part* group);
int DWQB_Count_Entry(DWQB_Part_Item* item, void* counter);            // counter: int*
int DWQB_Line_Position_Code(DWQB_Part_Item* item, void* context);     // DWQB_Position_Context*
int DWQB_Scale_Line_Torsion(void* children, int kind, void* factor);  // factor: double*
