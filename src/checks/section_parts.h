// Partial sections of a cross-section: the block of the values record in
// which the partial-section methods leave their prepared geometry, its three
// accessor triples (one per method module), and the shear forces and shear
// stress of one partial section under the eight section forces.
//
// The eight section forces are those of the section library
// (Section_Force_Vector: N, V_y, V_z, T_t, M_y, M_z, T_w, B) in the caller's
// units; the member check passes kN, kN cm and kN cm².
#pragma once

#include <cstdint>

#include "sections/request/profile_request.h"
#include "sections/thinwalled/dwqb_current.h"

// Kinds of division in bits 0-3 of the block's code word.
enum : int32_t {
    kPart_Kind_Tube = 1,        // one plate part: circular tube
    kPart_Kind_One_Flange = 2,  // one flange and a web
    kPart_Kind_Two_Flanges = 3,
    kPart_Kind_Round_Bar = 14,
    kPart_Kind_Flat_Bar = 15,
};

// Slots of the I-type method (cm; z from the top flange to the bottom one).
enum : int {
    kSlot_Ref_Y = 0,
    kSlot_Ref_Z = 1,
    kSlot_Top_Y = 2,
    kSlot_Top_Z = 3,
    kSlot_Web_Y = 4,
    kSlot_Web_Z = 5,
    kSlot_Bottom_Y = 6,
    kSlot_Bottom_Z = 7,
    kSlot_Top_B = 8,
    kSlot_Top_T = 9,
    kSlot_Web_H = 10,
    kSlot_Web_T = 11,
    kSlot_Bottom_B = 12,
    kSlot_Bottom_T = 13,
    kSlot_Alpha_Pl_Y = 14,
    kSlot_Alpha_Pl_Z = 15,
};

// Accessors of the block: the I-type method, the plastic limit and the
// general thin-walled method each use their own triple; all behave alike.
// A null request or values record reads as code 0 and gives a null block;
// setting on it does nothing.
void TSV_Part_Set_Code(const Section_Request* request, Profile_Values* values, int32_t code);
int32_t TSV_Part_Get_Code(const Section_Request* request, const Profile_Values* values);
float* TSV_Part_Block(const Section_Request* request, Profile_Values* values);
void Check_Part_Set_Code(const Section_Request* request, Profile_Values* values, int32_t code);
int32_t Check_Part_Get_Code(const Section_Request* request, const Profile_Values* values);
float* Check_Part_Factors(const Section_Request* request, Profile_Values* values);
void TSV_Ex_Part_Set_Code(const Section_Request* request, Profile_Values* values, int32_t code);
int32_t TSV_Ex_Part_Get_Code(const Section_Request* request, const Profile_Values* values);
float* TSV_Ex_Part_Block(const Section_Request* request, Profile_Values* values);

// The catalogue name of a request's name record, without blanks at its
// ends ("" for none).
void Request_Catalogue_Name(const Profile_Name_Record* name, char out[PROFILE_NAME_LENGTH + 1]);

// One row of a partial-section tree: its id, reference point, a third
// geometric value, and the influence coefficients of the part's shear forces
// and shear stress.
struct Partial_Section_Row {
    int32_t id;
    double y, z, extra;
    double c_yy, c_yz, c_zy, c_zz;  // V_y,i and V_z,i from V_y and V_z
    double c_yw, c_zw;              // ... from T_w
    double c_yt, c_zt;              // ... from T_t
    double c_t;                     // share of T_t
    double k_y, k_z;                // shear stress per unit V_y,i and V_z,i
    double k_t;                     // shear stress per unit T_t,i
};

struct Part_Stress_Record {
    int32_t id;
    double y, z, extra;
    double V_y, V_z;  // shear forces of the part
    double T_t;       // St. Venant torsion carried by the part
    double tau;       // governing shear stress
    double U_tau;     // tau sqrt(3) / f; 0 when f is 0
};

// The part's forces and shear stress; 0 (out untouched) when a pointer is
// missing, else 1.
int Part_Stresses_From_Forces(const Section_Force_Vector* forces, const Partial_Section_Row* row,
                              double f, Part_Stress_Record* out);

// All eight forces times factor, in place; the same pointer (null for null).
Section_Force_Vector* Scale_Section_Forces(Section_Force_Vector* forces, double factor);
