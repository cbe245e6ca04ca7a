// Layout commands of the print list.
//
// Each call writes its own one-line "#" command into the open print list
// (through the fprintf slot of WRX_STDIO_FCT), between the blocks that the
// print-list writer writes.  The forms are listed in
// docs/print-list-format.md.  Every call returns 0 when written, -1 with no
// file or on a write error.
#pragma once

#include <cstdio>

int OLI_setMarginsCM(FILE* file, int mode, float left, float right);
int OLI_setMarginsChar(FILE* file, int mode, double left, int left_code, double right,
                       int right_code);
int OLI_pushMargins(FILE* file);
int OLI_popMargins(FILE* file, int flags);
int OLI_resetMaxMargin(FILE* file);
int OLI_reserveSpaceCM(FILE* file, float cm);
int OLI_setYPositionCM(FILE* file, int mode, float cm);
int OLI_storeYPosition(FILE* file, int slot);
int OLI_restoreYPosition(FILE* file, int slot);
// `text` NULL: a bookmark without text.
int OLI_setBookmark(FILE* file, int kind, const char* text);
int OLI_setFlags(FILE* file, int flags);
int OLI_setLayout(FILE* file, int layout);
int OLI_setConvertionFlags(FILE* file, int flags);

// The block form of three layout commands: a keyword line and a value line.
// The imported-section print writes its layout in this form; both forms are
// listed in docs/print-list-format.md.  Numbers are written with the given
// count of decimals ("%.*f"), so 1 with 0 decimals is "1", with 1 "1.0".
// "#SETFLAGS\n <flags>\n\n" (flags "%d")
int OLI_setFlagsBlock(FILE* file, int flags);
// "#SETYPOS\n<mode> <cm>\n"
int OLI_setYPosBlock(FILE* file, int mode, double cm, int decimals);
// "#SETMARGINS\n<mode> <left> 0\n"
int OLI_setMarginsBlock(FILE* file, int mode, double left, int decimals);

// Printed length of a print-list text: its characters without the markup
// (the byte 0xCE with its code letter, or with a brace command "{...}";
// "╬╬", the byte 0xCE as text, counts as one character).
int OLI_getPrintedLength(const char* text);
