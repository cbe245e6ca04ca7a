// The command line of oliview, the print-list viewer and plan tool of this
// environment:
//
//   oliview --pdf <list.OLI> <out.pdf>     a print list as a PDF
//   oliview --pdf <plot.SPF> <out.pdf>     a plot file as a PDF
//   oliview --svg <plot.SPF> <out.svg>     a plot file as an SVG picture
//
// The kind of input is told by its first line (a plot file begins
// "zyra-Planschau"), not by its name.  Exit codes: 0 written, 1 the input
// cannot be read or is damaged (the message names the line), 2 a refused
// command line, 3 the output cannot be written.
#pragma once

#include <string>

int Oliview_Main(int argc, char** argv);

// Renders a print list or a plot file (told by its first line) into a PDF,
// or a plot file into an SVG picture when svg is true.  Returns the exit
// code above; the message (code page 850) says what went wrong.
int Oliview_Render(const char* in_path, const char* out_path, bool svg, std::string* message);
