// The joint record of one position: its initial state, its results (what
// stays of each load combination, the whole block of the combination being
// computed) and the result summary.
#pragma once

#include <cstddef>
#include <memory>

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

// A fresh zero-filled array of one Combination_Result per load combination
// (a count below 1 becomes 1), a zero-filled current block for combination
// 0 and the summary reset (governing combination -1).
void Joint_Results_Alloc(Joint_Record* joint);
// The same without a current block: the record of a computation's caller,
// which receives what stays of each combination (Joint_Results_Copy_Back)
// while the calculation copy computes them in a block of its own.
void Joint_Results_Alloc_Kept(Joint_Record* joint);
void Joint_Results_Free(Joint_Record* joint);
// Element `index` (from 0) of the result array; null when there is none.
Combination_Result* Joint_Result_Of(Joint_Record* joint, int index);
const Combination_Result* Joint_Result_Of(const Joint_Record* joint, int index);
// Bytes that the record's results occupy: the array and the current block.
std::size_t Joint_Results_Bytes(const Joint_Record* joint);

// The computation of combination `index` starts: the current block is
// zero-filled, but for the group lists of its T-stub results and the group
// values of its webs (written whole by their component, read only where it
// was computed), and belongs to it.
// Without a block or outside the array: nothing.
void Joint_Result_Begin(Joint_Record* joint, int index);
// The same, but the beam of side s (Joint_Result_Side::beam) is left as it
// is where beams_written[s]: the caller writes it whole before anything
// reads it (Joint_Mirror_Rows does for every side it models).
void Joint_Result_Begin(Joint_Record* joint, int index, const bool (&beams_written)[2]);
// A zero-filled block of the caller's own, freed with its owner: the first
// from zero pages of the program's own (one at a time, cleared whole when
// given again), others from the allocator's zeroed memory; fresh pages stay
// untouched until a combination writes them (a value-initialised block
// writes all 54 kB).
struct Joint_Result_Deleter {
    void operator()(Joint_Result* block) const;
};
using Joint_Result_Block = std::unique_ptr<Joint_Result, Joint_Result_Deleter>;
Joint_Result_Block Joint_Result_New();
// The same clear of a block of the caller's own (a combination computed
// on the side, outside the record's array).  Null: nothing.
void Joint_Result_Clear(Joint_Result* block);
// What a combination may read of its block before writing it: every byte
// that Joint_Result_Begin clears, packed (the group lists and group values
// it keeps are not saved).  A block restored from it reads, wherever the
// combination reads before it writes, what the saved block held; its kept
// lists stay as they were, as at every begin.  About a third of the block.
// `saved` holds kJoint_Result_Saved_Bytes; either null: nothing.
inline constexpr std::size_t kJoint_Result_Saved_Bytes =
    sizeof(Joint_Result) - 2 * (3 * (offsetof(TStub_Component_Result, above_group) -
                                     offsetof(TStub_Component_Result, group_widths)) +
                                3 * kJoint_Max_Groups * sizeof(double));
void Joint_Result_Save(const Joint_Result& block, unsigned char* saved);
void Joint_Result_Restore(const unsigned char* saved, Joint_Result* block);
// The combination is done: what stays of the current block goes into the
// array element of the current index.
void Joint_Result_Keep(Joint_Record* joint);
// What stays of a whole result block.
void Combination_Result_Of(const Joint_Result& block, Combination_Result* kept);

// The governing combination over the combinations in order: maximum
// utilisation (a failure wins and ends the scan, keeping the first failed
// combination) and its 1-based combination number.
struct Governing_Scan {
    double max_utilisation = 0.0;
    int governing = -1;
    bool failed = false;
};
// Enters combination `index` (from 0) into the scan; nothing once failed.
void Governing_Scan_Add(Governing_Scan* scan, const Combination_Result& result, int index);

// The summary over the load combinations after a computation: maximum
// utilisation with its governing combination (Governing_Scan; none after
// an input error), and per side the smallest secant stiffness with the
// initial stiffness and rotation of that combination.
void Joint_Results_Summary(Joint_Record* joint);

// The results that a computation on a calculation copy gives back to the
// caller's record: the summary and, for every combination both records
// hold, the element's maximum utilisation and the side values shown to the
// user (joint resistances, utilisations, stiffness, component bits, the
// cover-plate and intermediate-plate values).  The element's flag word stays.
void Joint_Results_Copy_Back(const Joint_Record* source, Joint_Record* target);
