// Cover-plate sets of a cover-plate splice: init, defaults, copy,
// comparison and file section, the checks of the plate widths and position
// and of the bolt distances, and the utilisation table of the splice.
#pragma once

#include <cstdio>

#include "components/joint_model/joint_records.h"

// Positions of the three sets.
enum : int { kSplice_Top = 0, kSplice_Web = 1, kSplice_Bottom = 2 };

// Largest bolt groups of one beam that the splice check holds: n1 n2 web
// bolts, 2 n1 n2 flange bolts (both sides of the web).
inline constexpr int kSplice_Max_Bolts = 100;
inline constexpr int kSplice_Max_Bolts_Side = 50;

int Splice_Plate_Set_Init(Splice_Plate_Set* set);
// Position 1 the web, any other a flange.
int Splice_Plate_Set_Defaults(Splice_Plate_Set* set, int position);
void Splice_Plate_Set_Copy(const Splice_Plate_Set* source, Splice_Plate_Set* target);
void Splice_Bolt_Group_Copy(const Splice_Bolt_Group* source, Splice_Bolt_Group* target);
int Splice_Bolt_Group_Equal(const Splice_Bolt_Group* a, const Splice_Bolt_Group* b);
int Splice_Plate_Set_Equal(const Splice_Plate_Set* a, const Splice_Plate_Set* b);
// File section; `version` is that of the connection block holding the set.
// 0 on success, 1 on a failure or a null argument.  A failed read says what
// was wrong and leaves the set as it was; bolt rows or columns outside
// 0..kSplice_Max_Bolts are refused.
[[nodiscard]] int Splice_Bolt_Group_Write(FILE* file, const Splice_Bolt_Group* group);
[[nodiscard]] int Splice_Plate_Set_Write(FILE* file, const Splice_Plate_Set* set);
[[nodiscard]] int Splice_Plate_Set_Read(FILE* file, Splice_Plate_Set* set, int version);

// Plate widths and position against the two beams; derives the distances
// of the spacing check.  dz: vertical offset of the right beam against the
// left, z_plate: offset of the web plate's centre, gap: between the beam
// ends.  1 when a fault was found.
int Splice_Check_Plate_Widths(Splice_Plate_Set* set, const Steel_Profile* left,
                              const Steel_Profile* right, double dz, double z_plate, double gap,
                              int position, FILE* file, int show_messages, const char* label);
// End and edge distances and pitches of both groups (EN 1993-1-8 Table 3.3).
// 1 when a fault was found.
int Splice_Check_Bolt_Spacing(Splice_Plate_Set* set, const Steel_Profile* left,
                              const Steel_Profile* right, int position, FILE* file,
                              int show_messages, int detail);
// Utilisation table "Ausnutzungen" of a cover-plate splice over all load
// combinations.  No file: nothing.
void Splice_Print_Utilisation(const Joint_Record* joint, FILE* file);
