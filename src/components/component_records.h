// Pieces shared by the records of the bolted basic components: partial
// factors from the national annex, the bolts of each row after the input check, and the bolt with
// its connected plate ("Anschlussblech").
#pragma once

#include <cstdio>

#include "parts/bolt.h"
#include "parts/plate.h"

// γ_M0, γ_M2 and γ_M7 of the active national annex when standard is 1.
void Annex_Factors_M0_M2_M7(int standard, double* gamma_M0, double* gamma_M2, double* gamma_M7);

// Bolts of the n rows after the input check: with four bolts per row a row
// of four keeps its inner bolts when computed with two; with two every row
// with bolts has two outer bolts.  Rows n .. max-1 get n_sr bolts, outer
// bolts and no pitch above them.
void Normalise_Row_Bolts(int n_sr, int n, int max, int* row_bolts, int* row_choice, double* p);

// Groups of four-bolt rows are examined only after method 2: otherwise
// automatic groups are switched off, with a note when report is set.
void Four_Bolt_Groups_Off(int n_sr, int method, bool report, int* auto_groups, FILE* file);

// Defaults of the bolt and the 20 mm connected plate of default steel.
void Bolt_Plate_Defaults(Bolt* bolt, Plate* plate);
// Checks of the bolt and the connected plate; 1 when either fails.
int Bolt_Plate_Check(Bolt* bolt, Plate* plate, FILE* file, int messages);
// "Verbindungsmittel:" with the bolt, "Anschlussblech:" with the plate.
void Bolt_Plate_Print(const Bolt* bolt, const Plate* plate, FILE* file, int part_print);
