// The joint record of one position: its initial state, its result array
// (one Joint_Result per load combination) and the result summary.
#pragma once

#include "components/joint_model/joint_records.h"

// Initial state by application number.  The record must hold valid pointers
// or nulls (a static or value-initialised record): the old load arrays and
// results are freed; the record then owns one empty load combination and no
// results.
void Joint_Init(Joint_Record* joint);
// The option words that applications 161 (separation layer) and 165, 167
// (cover-plate splice) impose; other applications: nothing.  Null: nothing.
void Joint_Application_Options(Joint_Record* joint);
// Frees what the record owns: loads, results, the preface of the print options.
void Joint_Release(Joint_Record* joint);
// The initial state of a whole record (Joint_Init); null: nothing.
void Joint_Defaults(Joint_Record* joint);
// Target := source for a computation: the target starts from its defaults,
// takes the options, partial factors, uniform steel and bolt, the
// connection, the loads and the print options, and owns a fresh empty
// result array of its own.  The source's results are not copied.  The
// target must hold valid pointers or nulls.  Either null: nothing.
void Joint_Copy(const Joint_Record* source, Joint_Record* target);

// A fresh zero-filled array of one Joint_Result per load combination (a
// count below 1 becomes 1) and the summary reset (governing combination -1).
void Joint_Results_Alloc(Joint_Record* joint);
void Joint_Results_Free(Joint_Record* joint);
// Element `index` (from 0) of the result array; null when there is none.
Joint_Result* Joint_Result_Of(Joint_Record* joint, int index);
const Joint_Result* Joint_Result_Of(const Joint_Record* joint, int index);

// The summary over the load combinations after a computation: maximum
// utilisation with its governing combination (a failure wins and keeps the
// first failed combination), and per side the smallest secant stiffness with
// the initial stiffness and rotation of that combination.
void Joint_Results_Summary(Joint_Record* joint);

// The results that a computation on a calculation copy gives back to the
// caller's record: the summary and, for every combination both records
// hold, the element's maximum utilisation and the side values shown to the
// user (joint resistances, utilisations, stiffness, component bits, the
// cover-plate and intermediate-plate values).  The element's flag word stays.
void Joint_Results_Copy_Back(const Joint_Record* source, Joint_Record* target);
