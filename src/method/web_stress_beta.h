// Values a basic component of a joint side takes from the joint as a whole:
// the transformation parameter beta_j (EN 1993-1-8 5.3(9), Table 5.4), the
// longitudinal compression stress in the column web and in the web of a
// haunched beam, the cross-section class of the beam, the shear force of the
// moment-shear interaction and whether column web stiffeners lie at the beam
// flanges.  N, N mm, mm, N/mm².
#pragma once

#include <cstdio>

#include "components/joint_model/joint_records.h"

// Prepares, for basic component k of the side (0 right, 1 left), the values
// that k needs and stores them in the side's result block; prints them with
// a print list from results detail 1 on.  haunch_check: the joint's option
// of the haunch check.
void Web_Stress_And_Beta(const Joint_Connection* c, int side, int k, Joint_Result* result,
                         int haunch_check, double gamma_M0, FILE* file, int level);

// Stiffener test of components 1 to 4: whether a column web stiffener lies
// at the upper and at the lower flange of the side's beam.  0 when the test
// does not apply (stiffeners below 2.5 mm are not checked).
int Column_Stiffeners_At_Flanges(const Joint_Connection* c, int side, const Joint_Result_Side* rs,
                                 int* upper, int* lower);
