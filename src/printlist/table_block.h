// Table blocks of the print list ("#SHOWTABLE"): fixed-pitch rows under a
// few caption lines, with optional header rows and column lines that the
// viewer draws at character positions.
//
//   "#SHOWTABLE"
//   " a b c"                       caption counts (three kinds)
//   a + b + c caption lines        " <text>" each
//   " k f -1 -1[ n][ 0 0 0 0 0 0 0 m]"
//                                  k header rows (titles), f header rows
//                                  (units), n column positions, tail m
//   n positions                    " %f" each, on one line (when n > 0)
//   header rows and rows           " <text>" each
//   "#END_OF_TEXT"
//
// A caption-only block ends with the table line " 0 0 0 0" (or five zeros)
// and has no "#END_OF_TEXT".  The writers of the text and table module put
// one blank before the counts and the table line; the print-list header,
// the literature list and the national-annex prints write them without it.
// A writer closes the open paragraph (OLI_End_Text) before its table.
// Everything goes through Fprintf_If_Open: no file, nothing written.
#pragma once

#include <cstdio>

// "#SHOWTABLE" and the caption counts a b c.
void Oli_Table_Begin(FILE* file, int a, int b, int c, int lead_blank);
// One caption line, header row or row: a blank, the text, a line end.
void Oli_Table_Row(FILE* file, const char* text);
// The table line "k f -1 -1", then " n" when n >= 0 and the tail
// " 0 0 0 0 0 0 0 m" when m >= 0.
void Oli_Table_Line(FILE* file, int k, int f, int n, int m, int lead_blank);
// The positions line: " %f" per position, then the line end.
void Oli_Table_Positions(FILE* file, const double* positions, int n);
// "#END_OF_TEXT".
void Oli_Table_End(FILE* file);
// A caption-only block of one text: kind 1 (a caption of the first kind,
// counts " 1 0 0") or 3 (the third kind, " 0 0 1"), ended by " 0 0 0 0".
void Oli_Table_Caption_Block(FILE* file, int kind, const char* text);
