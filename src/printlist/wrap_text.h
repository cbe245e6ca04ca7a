// Remarks and other outside texts written into the print list, wrapped to
// the pixel width Wrap_Line_Width (foundation/text_services.h) in the
// current font.
#pragma once

#include <cstdio>

// Writes text through OLI_Printf line by line: each line breaks after a
// blank (or at a line feed) so that it fits the width; an empty line is
// written as a blank line.  The text is outside input: its markup bytes and
// the "#" that would open a line are left out.
void Wrap_Text_Line(FILE* file, const char* text);
