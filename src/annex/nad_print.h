// Pieces shared by the print tables of the Eurocode parts of the active
// national annex: a caption that names the standard (and the annex), the
// table head "Kapitel / Wert / Bedeutung" and the row of one partial factor.
#pragma once

#include <cstdio>

#include "annex/design_code.h"

// Closes the open paragraph, then the caption block " <design code>[, NA
// <annex>]" and a step of 0.5 cm back up to the table that follows.
void NAD_Print_Caption(FILE* stream, Design_Code_Type type, int with_annex_name);
// Opens the table: two columns at 12 and 42 characters and the head line.
void NAD_Print_Table_Head(FILE* stream);
// "└<subscript>" = value  explanation: a partial factor gamma with its index.
void NAD_Print_Factor_Row(FILE* stream, const char* subscript, double value,
                          const char* explanation);
