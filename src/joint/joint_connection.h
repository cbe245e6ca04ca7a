// Initial states of the joint proper (Joint_Connection, Column_Member,
// Joint_Side, Beam_Member) and the joint type that the application number
// admits.
#pragma once

#include "components/joint_model/joint_records.h"

void Joint_Connection_Init(Joint_Connection* connection);
void Joint_Connection_Init_Checked(Joint_Connection* connection);  // null: nothing
// Joint type, side and connection kinds as the application offers them:
// 153 beam-to-column and splices, 154 frame corners and T-joints, 161
// end-plate splice with separation layer, 165 and 167 cover-plate splice.
void Joint_Type_For_Application(Joint_Connection* connection);
void Model_Member_Init(Column_Member* member);  // null: nothing
void Beam_Member_Init(Beam_Member* beam);
void Beam_Member_Init_Checked(Beam_Member* beam);  // null: nothing
void Joint_Side_Clear(Joint_Side* side);
// Target cleared, then (with a source) the source's beam part copied into it.
void Joint_Side_Init(const Beam_Member* source, Beam_Member* target);
