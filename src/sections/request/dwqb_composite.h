// Composite link of the thin-walled section model: the thin-walled section
// turned into a composite section model (every line's plate outline an area
// group with a steel law and a linear fit of the warping ordinate as its
// fourth strain component), its plastic limit states in the directions of
// the axes and the principal axes, the models of a registered client, and
// the model built for a given steel law.  Works only in outline mode
// (calculation flag DWQB_FLAG_OUTLINE or DWQB_Outline_Option).
//
// Units: the thin-walled model in cm, the composite model in m (coordinates
// times 0.01), kN/m² and per mille.
#pragma once

#include <cstdint>

#include "sections/composite/xmasque.h"
#include "sections/thinwalled/dwqb_parts.h"

struct Solver_Options;

// Table of a client that supplies composite models.
struct DWQB_Client {
    Composite_Section_Model* (*request)(const double* parameters, void* user);
    int (*call)(const intptr_t words[6], void* user);
    void (*release)(Composite_Section_Model* model, void* user);
    void* user;
};

// Limit-state block of one direction (11 reals).
enum {
    DWQB_LIMIT_Y,
    DWQB_LIMIT_Z,      // reference point (cm)
    DWQB_LIMIT_ANGLE,  // direction of the bending axis (rad)
    DWQB_LIMIT_W,      // plastic modulus about the bending axis (cm³); -1 not computed
    DWQB_LIMIT_NA_Y,
    DWQB_LIMIT_NA_Z,      // point of the neutral axis nearest the reference (cm)
    DWQB_LIMIT_NA_ANGLE,  // direction of the neutral axis (rad)
    DWQB_LIMIT_M,         // ultimate moment over the limit stress (cm³, signed)
    DWQB_LIMIT_B,         // bimoment of that state over the limit stress (cm⁴)
    DWQB_LIMIT_EPS_MIN,
    DWQB_LIMIT_EPS_MAX,  // extreme strains of the limit state (per mille)
    DWQB_LIMIT_COUNT
};

// Blocks 0 to 3: bending with tension on the positive side of the frame's z'
// axis about the axes at 0 (y), pi/2 (z), alpha and alpha + pi/2; blocks 4 to
// 7: the opposite sense, same directions.  Block 0 gives W_pl,y and block 1
// W_pl,z in cm³.
struct DWQB_Composite_Values {
    double block[8][DWQB_LIMIT_COUNT];
};

// Build of the composite model from the part tree of the last outline-mode
// calculation.
struct DWQB_Composite_Context {
    Composite_Section_Model* model;
    XMasque_Group* group;
    XMasque_Law_Params law;
    int32_t models, groups, nodes, edges;
    double pole_y, pole_z;  // shear centre: the pole of the warping ordinates
    double omega2, field2, field, field_y, field_z;  // sums over the lines
};

int DWQB_Build_Composite_Model(const XMasque_Law_Params* law);
int DWQB_Composite_New_Model(DWQB_Part* root, void* context);
int DWQB_Composite_Line_Group(DWQB_Part_Item* item, void* context);
int DWQB_Composite_Warping_Fit(DWQB_Part* root, void* context);
// Both senses of bending about the axis through (y, z) (cm) at the angle;
// m is the limit stress of the law (kN/m²).  With flags DWQB_LIMIT_MODULUS_ONLY
// the blocks leave the bimoment of the state out (DWQB_LIMIT_M, DWQB_LIMIT_B
// stay 0).
void DWQB_Composite_Limits(Composite_Section_Model* model, double* block_a, double* block_b,
                           double m, double y, double z, double angle, int flags = 0);
// Flag bits of DWQB_Composite_Limit_State: bit 0 the opposite sense; the
// plastic modulus and the neutral axis without the bimoment of the state.
constexpr int DWQB_LIMIT_MODULUS_ONLY = 2;
// With DWQB_LIMIT_MODULUS_ONLY: the plastic modulus alone, the neutral axis
// and the extreme strains left 0.
constexpr int DWQB_LIMIT_W_ALONE = 4;
int DWQB_Composite_Limit_State(Composite_Section_Model* model, const Solver_Options* options,
                               double* block, double m, double y, double z, double angle,
                               const double* saved_factors, int flag);

DWQB_Client* DWQB_Set_Client(DWQB_Client* table);
DWQB_Client* DWQB_Get_Client();
Composite_Section_Model* DWQB_Request_Mask(const double* parameters);
Composite_Section_Model* DWQB_Cached_Mask();
int DWQB_Call_Client(const intptr_t words[6]);
int DWQB_Get_Composite_Values(DWQB_Composite_Values* values);
// W_pl,y and W_pl,z (cm³): the same doubles as blocks 0 and 1 of
// DWQB_Get_Composite_Values, of those two limit states alone (without the
// opposite sense, the principal axes and the bimoments); -1 when not
// computed.  1 when the composite model was there.
int DWQB_Get_Plastic_Moduli(double* W_y, double* W_z);
// Steel law: f_y (kN/cm²), E (kN/cm²), limit strain (per mille, 150 when not
// positive), hardening factor, option value.
Composite_Section_Model* DWQB_Mask_For_Law(const double law[5]);
Composite_Section_Model* DWQB_Get_Mask();
XMasque_Group* DWQB_Mask_Element(Composite_Section_Model* model, int32_t number);
