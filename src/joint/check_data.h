// The data check of a joint ("Datencheck"): makes the Joint_Connection
// consistent with its joint type, variant and connection kinds, derives
// every dimension left open, limits what must be limited and reports what
// cannot be computed.  It corrects the record in place, also without a
// print list; afterwards every count the computation uses is in range
// (bolt rows 0..20, row groups inside the rows).  A second call on its own
// output changes nothing further.
#pragma once

#include <cstdio>

#include "components/joint_model/joint_records.h"

// Set whenever a note on the validity of the T-stub model is written;
// cleared by the computation at its start, read by its final summary.
extern int TStub_Validity_Switch;

// mode 1: the column's stiffener layout follows the side's stiffener mode
// and the column-flange inclination stays out of the column end e1'.
// file: print list or null; level: result detail; messages: errors also
// into the message window.  0 when the data can be computed, 1 when at
// least one error was found (null connection: 0).
int Joint_Check_Data(Joint_Connection* connection, int mode, FILE* file, int level, int messages);

// The plausible ranges alone, as the data check checks them first: every
// dimension, thickness and force of the connection; 1 when a value lies
// outside (named in the file, with the message switch also in the message
// window), else 0.  The record is not changed.
int Joint_Check_Value_Ranges(Joint_Connection* connection, FILE* file, int messages);

// The forces of the combinations in force against their plausible range
// (|N|, |V| <= 1e9 N, |M| <= 1e12 N mm): each force outside it is an input
// error named with its combination, section and value (at most ten are
// named).  1 when one was found, else 0 (null: 0).
int Loads_Check_Ranges(const Joint_Loads* loads, FILE* file, int messages);
