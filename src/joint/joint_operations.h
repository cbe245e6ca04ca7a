// Operations that keep a joint record consistent between editing and
// computing: copies of a side and of the connection, the spreading of the
// uniform steel and bolt over the parts, the preparation before a
// computation and the check of a profile's kind.
#pragma once

#include <cstdio>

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
