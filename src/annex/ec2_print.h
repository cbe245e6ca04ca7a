// Clause selection and print tables of the EN 1992 parameters of the active
// national annex: EN 1992-1-1, EN 1992-1-2 (fire) and EN 1992-2 (bridges),
// each under a caption naming the standard.  Only the clauses that the
// running application uses are shown, as the 33 clause flags say.
#pragma once

#include <cstdio>

inline constexpr int kEC2_Clause_Count = 33;

// Flag p answers position p of the application's EN 1992 part word; among
// them 27 the EN 1992-1-2 table, 30 the EN 1992-1-1 rows that have EN 1992-2
// twins, 31 the EN 1992-2 table.
extern int EC2_Clause_Flags[kEC2_Clause_Count];

// Sets the clause flags from the application registry: the part word of the
// running application when it lists one, else by application number (and
// every clause while all rules are shown).
void EC2_Select_Clauses();

// The tables; nothing without a stream.  EC2_Print selects the clauses
// itself, the fire and bridge tables use the flags as they stand and need
// their own flag.
void EC2_Print(FILE* stream);
void EC2_Print_Fire(FILE* stream);
void EC2_Print_Bridges(FILE* stream);
// The heading and every table that applies.
void EC2_Print_All(FILE* stream);
