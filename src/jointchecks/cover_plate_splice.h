// Check of a beam splice with cover plates (flange and web splice plates),
// run in place of the component method.
#pragma once

#include <cstdio>

#include "components/joint_records.h"
#include "parts/steel_profile.h"

// Parts of the design forces of a beam side carried by the top flange, the
// web and the bottom flange (N, N mm).
struct Splice_Split_Forces {
    double N_fo;
    double N_w;
    double M_w;
    double V_w;
    double N_fu;
};

// joint: the calculation copy; index: load combination (-1 all); result: its
// result element; interactive: message boxes allowed.  0 when every check
// could be made, 1 otherwise.
int Check_Cover_Plate_Splice(Joint_Record* joint, int index, Joint_Result* result, FILE* file,
                             int interactive);

// Split of N, M, V (N, N mm) in proportion to the stiffness of the cover
// plates; a flange that transmits its compression by contact takes part
// with the beam's own flange instead of its plates.  0 on success; any
// other value leaves all five forces 0.
int Splice_Load_Split_Plates(const Steel_Profile* profile, const Splice_Plate_Set* top,
                             const Splice_Plate_Set* web, const Splice_Plate_Set* bottom,
                             int top_contact, int bottom_contact, double N, double M, double V,
                             Splice_Split_Forces* forces, FILE* file, int level, int sketches);
// Split in proportion to the stiffness of the beam's flanges and web; top,
// web, bottom: whether that part takes part.  Results as above.
int Splice_Load_Split_Profile(const Steel_Profile* profile, int top, int web, int bottom, double N,
                              double M, double V, Splice_Split_Forces* forces, FILE* file,
                              int level, int sketches);
