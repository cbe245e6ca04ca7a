// Check of a beam splice with cover plates (flange and web splice plates),
// run in place of the component method.
#pragma once

#include <cstdio>

#include "components/joint_model/joint_records.h"
#include "joint/splice_sets.h"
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

// Elastic normal stresses (N/mm², compression negative) of the net section
// at the splice, each the larger in magnitude of its two section points.
struct Splice_Net_Stresses {
    double web;
    double top;     // top flange (I sections only)
    double bottom;  // bottom flange (I sections only)
};

// Beam sides of the splice.  "rechts" is the beam of the second Joint_Side
// (Joint_Connection::left) with bolt group `right` of every plate set; it
// is checked under the forces of result block 0 and writes its results
// into block 1.  "links" is the beam of the first Joint_Side
// (Joint_Connection::right) with bolt group `left`, forces of block 1,
// results in block 0.  A positive packing thickness packs beam "rechts".
enum : int { kSplice_Links = 0, kSplice_Rechts = 1 };

// The side's beam profile, bolt group of a set and result block.
const Steel_Profile& Splice_Beam(const Joint_Connection& c, int side);
const Splice_Bolt_Group& Splice_Group(const Splice_Plate_Set& set, int side);
Joint_Result_Side& Splice_Result_Block(Joint_Result& result, int side);

// joint: the calculation copy; index: load combination (-1 tabular level,
// no summary); result: its result element; interactive: input faults of
// the plate component also go to the message window.  0 when every checked
// side was computed, 1 when a side failed or no plate set is present.
int Check_Cover_Plate_Splice(Joint_Record* joint, int index, Joint_Result* result, FILE* file,
                             int interactive);

// Net-section stresses of the side's beam (mode 0: holes of the web and of
// the flanges in tension deducted) or of one web plate (mode 1: a flat bar
// of the web plate's size, the web holes deducted) under N (N) and M (N mm).
// 0 on success (also for |N|, |M| < 0.001: all stresses 0), 1 for a section
// other than an I section or flat bar or when it cannot be computed.
int Splice_Section_Stresses(const Joint_Connection* c, int side, Splice_Net_Stresses* stresses,
                            double N, double M, int mode, FILE* file, int level, int intermediate);

// Flange splice of one side: position 1 top, 3 bottom flange.  Writes the
// flange's Splice_Part_Results slots 4..11.  0, or 1 after a failed input
// check or computation of a component.
int Check_Splice_Side(const Joint_Connection* c, const Splice_Net_Stresses* stresses,
                      Joint_Result* result, double gamma_M0, double gamma_M2, double gamma_M3,
                      int side, int position, FILE* file, int level, int sketches, int extra,
                      int intermediate);

// Web splice of one side under its web forces (N, N mm); lever: distance
// of the web centre below the beam axis (plus the axis offset for
// "rechts").  Writes the web's slots 4..8, 10 and 11.  0, or 1 when the
// side fails.
struct Splice_Web_Input {
    const Joint_Connection* connection;
    const Splice_Net_Stresses* stresses;
    Joint_Result* result;
    double N_w, M_w, V_w;
    double lever;
    double gamma_M0, gamma_M2, gamma_M3;
    int side;
    int verify;  // utilisation lines and U values
    FILE* file;
    int level, intermediate, sketches, extra, show_messages;
};
int Check_Splice_Web(const Splice_Web_Input* in);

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
