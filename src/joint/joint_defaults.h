// The standard joint of a position without input: the connection defaults
// of the current application and the reset of a whole record.
#pragma once

#include "components/joint_model/joint_records.h"

// The standard joint (HE280A column and beams, end plates with bolt rows,
// flange angles, tension plate and cover-plate sets in their standard
// form), fitted to the application and completed by the silent data check.
void Joint_Connection_Defaults(Joint_Connection* connection);
// Joint_Init, the connection defaults, the partial-forces method of a
// cover-plate splice and the separate viewer window.  Null: nothing.
void Joint_Reset(Joint_Record* joint);
