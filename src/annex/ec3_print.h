// Print tables of the EN 1993 parameters of the active national annex, one
// table per part of EN 1993 under a caption naming the standard and the
// annex.  Only the clauses that the running application uses are printed,
// as the eleven clause flags say.
#pragma once

#include <cstdio>

// Clause flags, by position in the application's EN 1993 part word.
enum EC3_Clause : int {
    EC3_Clause_6_1 = 0,             // 6.1(1) gamma_M0, gamma_M1 (persistent and transient)
    EC3_Clause_M2 = 1,              // the gamma_M2 rows
    EC3_Clause_Joints = 2,          // 6.1(1) worded for bolts, welds and plates in bearing
    EC3_Clause_1_8 = 3,             // EN 1993-1-8 2.2(2) joint factors gamma_M3 .. gamma_M7
    EC3_Clause_Accidental = 4,      // factors of the accidental situation
    EC3_Clause_Buckling = 5,        // 6.3.2.2 and 6.3.2.3 lateral-torsional buckling
    EC3_Clause_1_5 = 6,             // EN 1993-1-5 shear lag and eta
    EC3_Clause_1_9 = 7,             // EN 1993-1-9 fatigue factors gamma_Mf
    EC3_Clause_6 = 8,               // EN 1993-6 gamma_M,ser of crane runways
    EC3_Clause_1_2 = 9,             // EN 1993-1-2 gamma_M,fi in fire
    EC3_Clause_Imperfections = 10,  // 5.3.2 bow imperfections
    EC3_Clause_Count = 11,
};

extern int EC3_Clause_Flags[EC3_Clause_Count];

// Sets the clause flags from the application registry: the part word of the
// running application when it lists one, else by application number (and
// every clause while all rules are shown).
void EC3_Select_Clauses();

// The tables of EN 1993-1-1 (with EN 1993-1-2 in fire), -1-8, -1-5, -1-9 and
// EN 1993-6; EC3_Print writes all of them under a title.  Nothing without a
// stream.
void EC3_Print(FILE* stream);
void EC3_1_Print(FILE* stream);
void EC3_8_Print(FILE* stream);
void EC3_1_5_Print(FILE* stream);
void EC3_1_9_Print(FILE* stream);
void EC3_6_Print(FILE* stream);
