// The load combinations of a joint in the print list: a list up to four
// combinations, a table from five on, with the forces in kN and kNm.
#pragma once

#include <cstdio>

#include "components/joint_model/joint_records.h"

// level: the print options' result level (3 "tabellarisch" shortens the
// list to the numbers).  Nothing for a null record or file, no combination,
// or a single combination without forces.
void Loads_Print_Tables(const Joint_Record* joint, FILE* file, int level);
