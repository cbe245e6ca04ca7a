// Pieces shared by the records of the bolted basic components: partial
// factors from the national annex, the bolts of each row after the input check, and the bolt with
// its connected plate ("Anschlussblech").
#pragma once

#include <cstdio>
#include <initializer_list>

#include "parts/bolt.h"
#include "parts/plate.h"
#include "platform/printf_format.h"
#include "platform/wrx_messages.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"

// Where a component keeps the partial factors it takes from the national
// annex; a factor it has no field for stays null.
struct Annex_Factor_Targets {
    double* gamma_M0 = nullptr;
    double* gamma_M1 = nullptr;
    double* gamma_M2 = nullptr;
    double* gamma_M3 = nullptr;
    double* gamma_M7 = nullptr;
};
// The steel partial factors of the active national annex into the targets
// when standard is 1; otherwise the user's values stay.
void Annex_Factors_Into(int standard, const Annex_Factor_Targets& to);
// One partial factor of a component's factor line: its index as printed
// ("M0") and its value; a factor not shown is left out of the line.
struct Shown_Factor {
    const char* index;
    double value;
    bool shown = true;
};
// The line of a component's partial factors in the input print: the label
// with its spacing ("Sicherheitsbeiwert:  "), the shown factors apart by
// ",  ", then the mark standard ("  (genormt)") or user-defined.
void Print_Partial_Factors(FILE* file, const char* label,
                           std::initializer_list<Shown_Factor> factors, int standard);
// The line of γ_M0, γ_M2 and γ_M7 (the bolted plate components).
void Print_Factors_M0_M2_M7(FILE* file, double gamma_M0, double gamma_M2, double gamma_M7,
                            int standard);

// An input fault: the line into the print list (file), the window text
// when messages is set.
template <class... Args>
void Component_Message(FILE* file, int messages, Printf_Format<Args...> window,
                       Printf_Format<const char*, Args...> line, Args... args) {
    if (file) OLI_Printf(file, line, OLI_Line_Prefix, args...);
    if (messages && window.text) PrintMessage(window, args...);
}

// The bolt spacings of the input check: the pitch w_2 between the outer
// and the inner bolt of a row of four, and the pitches p of n rows, each at
// least the hole diameter d_p; 1 (with a message) when one is smaller.
int Inner_Pitch_Check(double w_2, double d_p, FILE* file, int messages);
int Row_Pitches_Check(const double* p, int n, double d_p, FILE* file, int messages);
// The clear pitch p of stiffeners j and j+1 (from 0), at least their
// thickness t_st; 1 (with a message) when smaller.
int Stiffener_Pitch_Check(double p, double t_st, int j, FILE* file, int messages);

// The line on automatically formed bolt groups of the input print.
void Print_Auto_Groups(FILE* file, int n_sr, int group_evaluation);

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
