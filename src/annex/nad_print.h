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

// The title block "Ausgewählte Bemessungsparameter des nationalen Anhangs"
// with the annex name, and the step of 0.5 cm back up to what follows.
void NAD_Print_Title(FILE* stream);

// ---- Print of the parts in use -------------------------------------------------

// Parameter-group counts of the Eurocode parts that the program uses.
struct NAD_Part_Counts {
    int ec2, ec3, ec5, ec6, ec9;
};
// The counts of this program (NAD_Groups_Used_EC2 ... _EC9).
NAD_Part_Counts NAD_Groups_Used();

// The EN 1990 table when the program uses any Eurocode part.
void NAD_Print_EC0(FILE* stream);
void NAD_Print_EC0_Of(FILE* stream, const NAD_Part_Counts& counts);
// The tables of EN 1992, EN 1993, EN 1995, EN 1996 and EN 1999, in this
// order, each only when the program uses its part.
void NAD_Print_Used_Parts(FILE* stream);
void NAD_Print_Used_Parts_Of(FILE* stream, const NAD_Part_Counts& counts);
