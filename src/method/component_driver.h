// Component method of one joint side and one load combination: the choice of
// the basic components of EN 1993-1-8 Table 6.1 that apply to the connection,
// their computation in a fixed order and the joint resistance assembled from
// them (6.2.7.2).  Forces in N, moments in N mm, lengths in mm.
#pragma once

#include <cstdio>

#include "components/joint_model/joint_records.h"

// Checks the user's selection of components against the side's connection and
// prints the connection kind with the components that apply.  0 when usable,
// 1 when the selection mode asks for chosen components and none applies.
int Selected_Components_Print(Joint_Record* joint, int side, Joint_Result* result, FILE* file,
                              int level);

// Computes every applicable component of the side and assembles the joint
// resistance.  level: results detail (0 minimal .. 4 governing); sketches:
// explanatory sketches; intermediate: intermediate results; message_box:
// interactive run.  0 on success, 1 on failure.
int Joint_Components_Driver(Joint_Record* joint, int side, Joint_Result* result, FILE* file,
                            int level, int sketches, int intermediate, int message_box);

// Computes and prints basic component k (1..20; 1-12, 15, 19, 20 exist) of the
// side into the side's result block.  0 when computed or not needed.
int Basic_Components_Compute(int k, Joint_Record* joint, int side, Joint_Result* result, FILE* file,
                             int level, int sketches);

// The own part of component k (9, 10, 11, 12, 15, 19 or 20) of the side,
// without the frame of Basic_Components_Compute (heading, web stresses,
// closing space, the bits into the result's flags); any other number does
// nothing.  0 when computed or not needed, else the error code of the check
// or the computation (1 where no code exists).
int Plate_Bolt_Weld_Component(int k, Joint_Record* joint, int side, Joint_Result* result,
                              FILE* file, int level, int sketches);

// "Grundkomponente k muss ... ebenfalls berechnet werden !!" (component 3
// without 4, component 8 without 5).  Nothing without a print list.
void Print_Component_Required_Note(FILE* file, int k);
// "Die Berechnung der Grundkomponente ist nicht erforderlich !!".
void Print_Component_Not_Required_Note(FILE* file);
