// The model of a joint side per load combination: the beam part of the side,
// turned upside down where the combination's face moment is negative (the
// component method always works with the tension zone at the top), with its
// flange welds, bolt-row lever arms and row counts in the order of the model.
#pragma once

#include "components/joint_model/joint_records.h"
#include "jointchecks/calc_state.h"

// Fills the model fields of the computed sides (right, then left) of
// `result`, the result block of load combination `index` (from 0); the face
// moment that decides the model is computed into `faces` (the run's
// face-force block, jointchecks/calc_state.h).  Null record, block or
// faces, or an index outside the loads: nothing.
void Joint_Mirror_Rows(Joint_Record* joint, int index, Joint_Result* result,
                       Face_Force_Block* faces);
// The same with the program's block Face_Forces.
void Joint_Mirror_Rows(Joint_Record* joint, int index, Joint_Result* result);
// The sides whose beam (Joint_Result_Side::beam) Joint_Mirror_Rows writes
// whole, before it reads it, for combination `index` with `faces`.
void Joint_Mirror_Rows_Beams(const Joint_Record* joint, int index, const Face_Force_Block* faces,
                             bool (&written)[2]);
