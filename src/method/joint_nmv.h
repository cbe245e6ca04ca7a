// M-N-V interaction of a bolted joint section as one linear program.
//
// The section is a pattern of rows at positions z: tension rows (bolt rows,
// each with its tension resistance F_t,Rd and shear resistance F_v,Rd) and
// compression rows (flanges, F_c,Rd), groups of rows with a common
// resistance, and the tension-shear interaction of the bolts (EN 1993-1-8
// Table 3.4). The load is a constant part N0, M0, V0 plus a variable part
// dN, dM, dV scaled by the load factor lambda; jointNMV_Calc finds the
// largest lambda (lp_solve 5.5, maximisation) and the row forces carrying it.
//
// Sign convention of the module: N = sum F_t - sum F_c (tension positive),
// M = sum F_t z_t - sum F_c z_c. The module has no units of its own.
#pragma once

#include <cstdio>

// Row flags.
inline constexpr int jointNMV_ROW_INACTIVE = 0x1;
// The row's shear exists only together with its tension.
inline constexpr int jointNMV_ROW_SHEAR_WITH_TENSION = 0x1000;
// Group flags.
inline constexpr int jointNMV_GROUP_INACTIVE = 0x1;

// Input options (also kept in the result's flags).
inline constexpr int jointNMV_NO_SHEAR = 0x200;           // no shear variables
inline constexpr int jointNMV_NO_INTERACTION = 0x1000;    // no tension-shear rows
inline constexpr int jointNMV_LINEAR = 0x2000;            // linearisation about z0
inline constexpr int jointNMV_LINEAR_STIFFNESS = 0x4000;  // ... weighted with K
inline constexpr int jointNMV_AXIS = 0x8000;              // neutral-axis mode
inline constexpr int jointNMV_AXIS_ELASTIC = 0x10000;     // ... axis computed elastically
// Result flags found by the calculation.
inline constexpr int jointNMV_NO_NM = 0x100;  // no N-M variables
inline constexpr int jointNMV_DN_ZERO = 0x10000000;
inline constexpr int jointNMV_DM_ZERO = 0x20000000;
inline constexpr int jointNMV_DV_ZERO = 0x40000200;

// Result status.
inline constexpr int jointNMV_SOLVED = 0;
inline constexpr int jointNMV_NO_MEMORY = 1;
inline constexpr int jointNMV_NO_INPUT = 2;
inline constexpr int jointNMV_LP_CALL_FAILED = 3;
inline constexpr int jointNMV_NUM_FAILURE = 4;
inline constexpr int jointNMV_INFEASIBLE = 5;
inline constexpr int jointNMV_UNBOUNDED = 6;
inline constexpr int jointNMV_DEGENERATE = 7;

// Status word bits of the result's rows, variables and groups.
inline constexpr int jointNMV_STATUS_INACTIVE = 0x1;
inline constexpr int jointNMV_STATUS_SHEAR_INACTIVE = 0x1000;  // tension rows

struct jointNMV_Row {
    double R;   // F_t,Rd of a tension row, F_c,Rd of a compression row
    double Rv;  // F_v,Rd (tension rows)
    double z;   // position
    double K;   // stiffness factor
    int flags;
};

struct jointNMV_Group {
    double R;
    int first;  // inclusive indices into the rows of the same kind
    int last;
    int flags;
};

struct jointNMV_Input {
    int flags;
    int nt, nc;
    int ntg, ncg;
    jointNMV_Row* tension;
    jointNMV_Row* compression;
    jointNMV_Group* tension_groups;
    jointNMV_Group* compression_groups;
    double dN, dM, dV;      // variable forces (load direction)
    double N0, M0, V0;      // constant forces
    double tension_factor;  // on F_t/F_t,Rd in the interaction (1/1.4)
    double shear_factor;    // on V/F_v,Rd in the interaction
    double tolerance;       // a variable force not above it counts as zero
    int ref_row;            // tension row the linearisation refers to
    double z0;              // rotation point of the linearisation
    int axis_dir;           // given neutral axis: direction (+1 or -1)
    double axis_z;          //                     position
};

struct jointNMV_Result {
    int flags;
    int status;
    int nt, nc, ntg, ncg;
    // Active tension rows, compression rows, shear variables, tension groups,
    // compression groups and interaction rows.
    int nt_active, nc_active, nv_active, ntg_active, ncg_active, ni_active;
    double* Ft;    // per tension row
    double* Fc;    // per compression row
    double* Fv;    // shear per tension row
    double* Ut;    // F_t / F_t,Rd
    double* Uc;    // F_c / F_c,Rd
    double* Uv;    // V / F_v,Rd
    double* Utg;   // per tension group
    double* Ucg;   // per compression group
    double* UNMV;  // interaction value per tension row
    int* st_t;     // status words
    int* st_c;
    int* st_v;
    int* st_tg;
    int* st_cg;
    int* st_i;
    int axis_dir;
    double axis_z;
    double N, M, V;  // limit forces
    double dN, dM, dV, N0, M0, V0;
    double Vzug, Vmax, Vmin;  // shear capacities of the tension rows
    double eN, eM, eV;        // equilibrium residuals
    double Ft_sum, zt;        // resultant tension and its position
    double Fc_sum, zc;        // resultant compression and its position
    double z;                 // lever arm zt - zc
    double U;                 // 1 / lambda
    double lambda;
};

// A new input (one block of the checked allocator, negative counts taken as
// 0) with its defaults; nullptr when memory is short.
jointNMV_Input* jointNMV_New_Input(int nt, int nc, int ntg, int ncg);
// Defaults: no options, rows zeroed with K = 100000, groups zeroed, forces 0,
// factors 5/7 and 1, tolerance 1e-6, axis direction +1.
void jointNMV_Init_Input(jointNMV_Input* in);
void jointNMV_Reset_Forces(jointNMV_Input* in);
void jointNMV_Free_Input(jointNMV_Input* in);  // nullptr allowed

jointNMV_Result* jointNMV_New_Result(int nt, int nc, int ntg, int ncg);
void jointNMV_Clear_Result(jointNMV_Result* res);
void jointNMV_Free_Result(jointNMV_Result* res);  // nullptr allowed

// 1 when solved (status 0), 0 otherwise; input and result must have been
// created with the same counts.
int jointNMV_Calc(const jointNMV_Input* in, jointNMV_Result* res);

// Elastic neutral axis of the active rows (forces proportional to K times
// the distance from the axis) for the load N0 + 1e-6 dN, M0 + 1e-6 dM.
// quality: 0 clean, 1 contradictions left, 2 ties only, 3 both. 1 when an
// axis was found.
int jointNMV_Neutral_Axis_Elastic(const jointNMV_Input* in, double tol, double* position,
                                  int* direction, int* quality);

// Status of the result for a return code of lp_solve's solve().
int jointNMV_Solve_Status(int solve_result);

// ---- Interaction table and debug prints ------------------------------------------

// One point of an interaction table: the limit forces that jointNMV_Calc
// found in the load direction (dN, dM) = (cos phi, Y sin phi).
struct jointNMV_Point {
    double phi;     // direction of the fan (rad)
    double N, M;    // limit forces
    double Vzug;    // shear capacity of the tension rows at the limit
    double lambda;  // load factor in that direction
    int status;     // status of the calculation
    jointNMV_Point* next;
};

// The points of a table in the order of the fan (a singly linked list).
struct jointNMV_Table {
    int count;
    jointNMV_Point* first;
    jointNMV_Point* last;
};

// Appends a copy of the point (its `next` is ignored); the new point, or
// nullptr when memory is short or the table is none.
jointNMV_Point* jointNMV_Table_Put_Point(jointNMV_Table* table, const jointNMV_Point* point);
// Takes the first point out into *point (its `next` becomes nullptr) and
// releases it; 0 when the table is empty.
int jointNMV_Table_Take_Point(jointNMV_Table* table, jointNMV_Point* point);
// Releases every point; the table is empty afterwards.
void jointNMV_Table_Free(jointNMV_Table* table);

// Table modes: the rows as the input gives them (plastic), or the rows on
// their working side of the elastic neutral axis of each direction.
inline constexpr int jointNMV_TABLE_PLASTIC = 0;
inline constexpr int jointNMV_TABLE_ELASTIC = 1;
inline constexpr int jointNMV_TABLE_MAX_DIRECTIONS = 3600;

// Runs jointNMV_Calc over n directions phi_k = 2 pi k / n of the N-M plane
// (dN = cos phi, dM = Y sin phi, Y the largest |z| of the rows, at least
// 0.001; dV and the constant forces as the input gives them) and appends
// the solved points to the table, which is emptied first.  The number of
// points; -1 for no input or table, n outside 1..3600, an unknown mode or
// short memory (the table then holds the points found before).
int jointNMV_Interaction_Table(const jointNMV_Input* in, int mode, int n, jointNMV_Table* table);
int jointNMV_Interaction_Table_Plastic(const jointNMV_Input* in, int n, jointNMV_Table* table);
int jointNMV_Interaction_Table_Elastic(const jointNMV_Input* in, int n, jointNMV_Table* table);

// Sums over the rows that work elastically about the axis at position
// `axis` with direction `dir` (tension rows on the direction's side,
// compression rows on the other; inactive rows and rows without
// resistance left out), with the signed distance d = dir (z - axis):
// *first = sum K d, *second = sum K d^2, the moment of the row forces
// F = K d about the axis for a unit rotation.  The number of such rows.
int jointNMV_Elastic_Row_Moments(const jointNMV_Input* in, double axis, int dir, double* first,
                                 double* second);

// Kinds of jointNMV_Row_Name.
enum : int {
    jointNMV_NAME_TENSION = 0,        // "T<i>"  tension column
    jointNMV_NAME_TENSION_OFF,        // "-T<i>" tension row left out
    jointNMV_NAME_COMPRESSION,        // "C<i>"  compression column
    jointNMV_NAME_COMPRESSION_OFF,    // "-C<i>" compression row left out
    jointNMV_NAME_INTERACTION,        // "I<i>"  tension-shear row of tension row i
    jointNMV_NAME_TENSION_GROUP,      // "TG<first>-<last>"
    jointNMV_NAME_COMPRESSION_GROUP,  // "CG<first>-<last>"
    jointNMV_NAME_LINEAR,             // "L<i>"  linearisation row of tension row i
};
// Name of a column or row for the prints, behind the prefix (none: empty),
// into buffer (size bytes, cut to fit); `last` only for the groups.  The
// buffer, or nullptr for no buffer or size < 1; an unknown kind gives "?".
char* jointNMV_Row_Name(char* buffer, int size, const char* prefix, int kind, int index, int last);

// Debug prints to a text file (nothing for no file or no record): the
// result with its input (for the linearisation rows; may be none), an
// interaction table and the extremes of its points.
void jointNMV_Print_Result(FILE* file, const jointNMV_Input* in, const jointNMV_Result* res);
void jointNMV_Print_Interaction(FILE* file, const jointNMV_Table* table);
void jointNMV_Print_Limits(FILE* file, const jointNMV_Table* table);
