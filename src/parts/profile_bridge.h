// Bridge from the part records to the cross-section library: the
// Saint-Venant torsion values of a solid rectangle, the grade-library code of
// a Material, the library's description of a Steel_Profile and the stress
// extremes of a profile under internal forces.
#pragma once

#include "parts/material.h"
#include "parts/steel_profile.h"

struct Section_Desc_Record;

// Ids of the user grades under which a user-defined material is registered
// in the grade library (EN table and DIN table).
inline constexpr int kEN_User_Grade_Id = 101;
inline constexpr int kDIN_User_Grade_Id = 100;

// I_T = alpha h t³ of a rectangle a x b (t the shorter side), and W_T =
// beta h t² through W_T when it is not null; 0 when a side is below 0.001.
double Rect_Torsion_Values(double a, double b, double* W_T);

// Grade-library code of a material: EN grades 0x10000 | row, DIN grades the
// row, user-defined materials the registered user grade; -1 when the library
// has no row for it.
int Material_Grade_Code(const Material* m);

// A user-defined material (or stainless grade 26) registered as the user
// grade of its table with the material's design values; the code of that
// grade, or 0 for a material that needs none.
int Register_Material_User_Grade(const Material* m);

// The module's one cross-section description of the profile with its section
// values computed, or null (no library shape, unknown name, no values).
Section_Desc_Record* Profile_To_Thin_Walled_Section(const Steel_Profile* p, int orientation);

// Extreme stresses (N/mm²) of the profile under eight internal forces; 1 when
// no description could be built, else 0.  All four results 0 without forces.
int Profile_Section_Stresses(const Steel_Profile* p, const double forces[8], double* s1, double* s2,
                             double* s3, double* s4);
