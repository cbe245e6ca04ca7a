// Composed sections: a steel profile with bolt holes deducted from its web
// and flanges (the net section of a spliced beam, EN 1993-1-1 6.2.2.2) and
// up to 50 section points at which the normal, shear and von Mises stresses
// are wanted for given internal forces.  Also the switch that asks the
// thin-walled model for the plastic moduli W_pl,y and W_pl,z.
//
// Use: Init_Section_Parts_Record, fill profile, rows, holes and points;
// Print_Section_Properties for the print list; Determine_Section_Properties
// without forces (geometry step), then with the forces of each load case
// (force step).  The force step evaluates the point records that the last
// geometry step left: no geometry step of another record may come between.
// N, N mm, mm, N/mm².
#pragma once

#include <cstdio>

#include "parts/profile_model.h"
#include "parts/steel_profile.h"

// Element index of the hole rows.
enum : int { kSection_Web = 0, kSection_Top_Flange = 1, kSection_Bottom_Flange = 2 };

struct Section_Parts_Record {
    Steel_Profile profile;     // the beam; receives the net values of Determine_Section_Properties
    Section_Hole_Row rows[3];  // web, top flange, bottom flange
    Section_Hole_Geometry holes[3];  // diameters and positions of those holes
    int mirror;                      // mirrors an angle
    int n_points;                    // used entries of points
    Section_Point points[kSection_Max_Points];
};

// Internal forces of the force step, in this order.
struct Section_Forces {
    double N;    // N, tension positive as the thin-walled solver takes it
    double M_y;  // N mm
    double V_z;  // N
    double M_z;  // N mm
    double V_y;  // N
    double M_T;  // N mm; only takes part in the all-zero test
};

// Stores value in Plastic_Moduli_Flag and returns it.  Set it, let
// Compute_Profile_Values compute the profile, set it back to 0.
int Set_Plastic_Moduli_Flag(int value);

// Every field zero but the profiles' defaults (Init_Profile), the padding
// too.
void Init_Section_Parts_Record(Section_Parts_Record* record);
void Clear_Section_Forces(Section_Forces* forces);

// Net section values of the record's holes computed into profile (usually a
// copy of the record's profile) and, with a file and mode >= 1, printed: mode
// 1 on one line after "Querschnittswerte: ", mode 2 under a heading of its
// own; plastic nonzero adds W_pl,y and W_pl,z when the plastic switch
// delivered them.  0 on success, the code of Compute_Profile_Values, or 1
// when the net section cannot be computed.
int Print_Section_Properties(Section_Parts_Record* record, Steel_Profile* profile, FILE* file,
                             int mode, int plastic);

// Without forces: net section values into the record's profile and the stress
// coefficients of every active point.  With forces: sigma, tau and v of every
// active point.  0 on success, 1 on failure (with a file the failure of the
// geometry step is printed).
int Determine_Section_Properties(Section_Parts_Record* record, const Section_Forces* forces,
                                 FILE* file);
// The geometry step is done once per distinct record (its bytes, the
// plastic-moduli and outline switches) and kept until this is called;
// Joint_Position_Start calls it where a position starts.
void Clear_Net_Section_Cache();
