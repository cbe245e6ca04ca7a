// Computation of one joint position from end to end: preparation and data
// check of the record, the calculation copy, the design forces at the
// connection faces, the component method of EN 1993-1-8 and the checks of
// every joint side and load combination, the result tables, the final
// result and the closing chapters of the print list.
//
// Works on the run state of a Joint_Run_Context (jointchecks/calc_state.h):
// the program's one over the static calculation copies, one computation at
// a time.
#pragma once

#include <cstdio>

#include "components/joint_model/joint_records.h"
#include "jointchecks/calc_state.h"

// joint: the caller's record; it receives a fresh result array, the results
// and the summary (and keeps the option adjustments of the preparation).
// file: the open print list, or null to compute without writing anything.
// Runs on the program's context (Program_Run_Context).
void Compute_Joint(Joint_Record* joint, FILE* file);
// The same on the run state of `run`: its copies keep what the computation
// left in them until the next run on the same context.
void Compute_Joint_On(Joint_Run_Context& run, Joint_Record* joint, FILE* file);

// Where a column web plate of open length must reach as the joint's
// resistance states it (EN 1993-1-8 6.2.6.1(10), Figure 6.5), the envelope
// over the sides and load combinations, below the right beam's top edge:
// 1 with *top and *bottom where a side is bolted (the reach of a bolted row
// needs the column flange T-stub of component 4, which only the computation
// gives; the geometry alone places a welded side's), 0 else.  A quiet
// computation of a copy of the record; the record is not changed.
int Joint_Column_Web_Plate_Reach(const Joint_Record* joint, double* top, double* bottom);
// The same into the derived reach of c (a copy of the joint's connection
// for a drawing); cleared where there is none.
void Joint_Column_Web_Plate_Reach_Set(const Joint_Record* joint, Joint_Connection* c);

// A position starts: the refresh run before it reads the position's input,
// the window when it opens one, every new position of a program that
// computes several.  Nothing kept for another position reaches this one
// (the section values and net sections are forgotten); what the data check
// of the input solves, the computations of the position then share.
void Joint_Position_Start();

// The list of load combinations that could not be computed: " Lk n" entries
// joined by "," up to 50 characters, then " ..." once (at most 55).
void Failed_List_Add(char* list, int number);
inline constexpr int kFailed_List_Size = 64;
