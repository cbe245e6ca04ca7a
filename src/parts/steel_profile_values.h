// Section values of a Steel_Profile: dimension check and completion, weld
// throats raised to their minimum, web depth and flange outstands without
// fillets or welds, the thin-walled model for torsion, shear centre,
// principal axes and plastic moduli, and closed forms of the plates and
// fillets for area, perimeter, shear areas, centroid and second moments.
// mm, mm², mm⁴.
#pragma once

#include <cstddef>
#include <cstdio>

#include "parts/steel_profile.h"

// 0 when the profile and its material are in order, 1 when a fault was
// reported (print-list line with the red marker when file is given, short
// text to the message window with messages).  prefix NULL counts as "".
// Imported sections and type 0 are left untouched (0).
int Compute_Profile_Values(Steel_Profile* p, FILE* file, int messages, const char* prefix);

// The first steps of Compute_Profile_Values alone: the dimensions checked
// and completed, the weld throats raised to their minimum, the web depth
// and the flange outstands; no section values.  What a drawing of the
// outline and its welds reads.  0, or 1 when a fault was reported.
int Complete_Profile_Dimensions(Steel_Profile* p, FILE* file, int messages, const char* prefix);

// Compute_Profile_Values of a section derived from a member's profile (the
// beam's cut in the connection plane), solved beside the member's model: a
// member solved before stays solved for its plastic moduli asked next.
int Compute_Derived_Profile_Values(Steel_Profile* p, FILE* file, int messages, const char* prefix);

// The thin-walled solve of Compute_Profile_Values is done once per distinct
// profile (its bytes without the section values, and the plastic-moduli
// switch) and kept until this is called; Joint_Position_Start calls it where
// a position starts.  Faults, raised throats and material lines are checked
// and printed on every call as before.
void Clear_Profile_Values_Cache();
// The number of distinct sections solved and kept since the last clearing.
std::size_t Profile_Values_Cached();

// Closed-form pieces of Compute_Profile_Values.
double Profile_Area(const Steel_Profile* p);
double Profile_Second_Moment_Y(const Steel_Profile* p);
double Profile_Shear_Area_Vz(const Steel_Profile* p);
double Profile_Flange_Outstand(const Steel_Profile* p, int upper);
// Trapezoid of height h, top width b1 and bottom width b2, symmetric to the
// vertical axis: area, second moment about its horizontal centroidal axis,
// centroid from the top and second moment about the vertical axis.
void Trapezoid_Values(double h, double b1, double b2, double* A, double* I, double* z, double* I_z);
