// Operations that keep a joint record consistent between editing and
// computing: copies of a side and of the connection, the spreading of the
// uniform steel and bolt over the parts, the preparation before a
// computation and the check of a profile's kind.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "components/joint_model/joint_records.h"

// The enabling condition of items that are always enabled: 1.
int Always_True();
// Target cleared, then every field of the source copied.  Either null: nothing.
void Joint_Side_Copy(const Joint_Side* source, Joint_Side* target);
void Joint_Side_Copy_Unchecked(const Joint_Side* source, Joint_Side* target);
// Target initialised, then every field of the source copied.  Either null: nothing.
void Joint_Connection_Copy(const Joint_Connection* source, Joint_Connection* target);
// Partial factors refreshed from the annex; the uniform material (by each
// part's governing thickness) and the uniform bolt given to every part.
void Joint_Register_Thicknesses(Joint_Record* joint);
// Standard options and dimensions in simple mode, then Joint_Register_Thicknesses.
void Joint_Prepare(Joint_Record* joint);
// 0 when the profile's kind is among `kinds` (ended by a negative value) or
// nothing can be said, 1 when not; the admitted kinds are then reported to
// the file and, without a file or with `messages`, to the message window.
// The label stays as the caller gave it.
int Profile_Type_Check(Steel_Profile* profile, const int* kinds, FILE* file, int messages,
                       const char* label);

// 1 when the joint is computed with the uniform bolt whatever the file's
// `uniform_bolts` says: every joint but a cover-plate splice, a frame
// corner of variant 1 with a tension plate and a T-joint of variant 1.
int Joint_Bolts_Made_Uniform(const Joint_Record* joint);
// 1 when the uniform bolt stands for every bolt of the joint: made uniform,
// or chosen in the file.
int Joint_Uniform_Bolt_Counts(const Joint_Record* joint);
// The bolt records of the joint that are in use besides the uniform bolt:
// the bolt of each used bolted side, of the bolted tension plate and of
// every group of a cover-plate set in use, with the part it belongs to
// ("Anschluss rechts", "Zuglasche", "Laschen Obergurt links", ...).
struct Joint_Bolt_Record {
    std::string part;
    const Bolt* bolt;
};
std::vector<Joint_Bolt_Record> Joint_Bolt_Records(const Joint_Record* joint);
// The input log's notes on the bolt that counts: each record in use that
// the uniform bolt replaces while it differs in kind, size or grade
// ("Schraube Anschluss rechts: M27 10.9 angegeben, gerechnet mit der
// einheitlichen Schraube M24 10.9").  Nothing when the uniform bolt does
// not count.  Taken before the preparation copies the uniform bolt.
std::vector<std::string> Joint_Uniform_Bolt_Notes(const Joint_Record* joint);
// The note on a bolt (`who`: "Schraube Anschluss rechts") of a table size whose written diameter d
// or stress area A_s is not its size's (the table's values are computed), empty when they agree,
// when the record gives its own dimensions or when it is blank (d = 0).
std::string Bolt_Dimension_Note(const char* who, const Bolt* bolt);
// The input log's notes on the written values that the preparation (in
// simple mode, `further_settings` 0, most of them) and the data check
// replaced: `before` is the record as read, `after` the same record after
// Joint_Prepare and the data check.  One line per value, "<part>: <field>
// = <written> ê <used>"; a length derived again from the profile is given
// with its derived value where it is known, else as "abgeleitet".
std::vector<std::string> Joint_Replaced_Value_Notes(const Joint_Record& before,
                                                    const Joint_Record& after);
