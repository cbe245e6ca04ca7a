// Control-word data files: plain text files in which sets of numbers stand
// in blocks, each opened by a line beginning with '#' and a control word (one
// character counts: "#S", "#Schnittgrößen" and "#Sx" all open block S).
//
// Numbers are separated by blanks or semicolons, a comma inside a number is
// the decimal point; they are converted in single precision and stored as
// doubles.  With names, the rest of the line behind a set is its name.
#pragma once

#include <cstdio>

constexpr int kControlWordLine = 255;         // characters of a line
constexpr int kControlWordMaxValues = 30000;  // values of the column reader and writer

// Reads the block of word: set k goes to out[k * stride ...], its name (when
// buf is given with buf_len > 0) to buf + k * buf_len (at most buf_len - 1
// characters).  Reads as many sets as fit into max_total values.  *nsets
// gets the number of sets read (untouched when per_set is not 1 to 20, the
// stride below per_set or file missing).  1 when at least one set was read.
int Read_Control_Word_Block(FILE* file, double* out, int per_set, int stride, int max_total,
                            char* buf, int buf_len, const char* word, int* nsets);
// Asks for the file; 1 with *nsets untouched when none was chosen, else the
// block reader's result for up to max_sets sets.
int Read_Control_Word_File(double* out, int* nsets, int per_set, int stride, int max_sets,
                           char* buf, int buf_len, const char* word);
// Rows of ncol (1 to 3) numbers into the columns; 0 for other column counts
// or more than 30000 values.
int Read_Control_Word_Columns(FILE* file, double* c1, double* c2, double* c3, int ncol, int* nrows,
                              int max_rows, const char* word);
int Write_Control_Word_Block(FILE* file, const double* c1, const double* c2, const double* c3,
                             int ncol, int nrows, const char* word);
// The file dialog: a sheet "DATEI ÖFFNEN ZUM SCHREIBEN" / "... LESEN" with
// the name field (the name is kept between calls, at most 260 characters),
// cancel, OK and a passive browse button.  It reopens where the user last
// moved it.  OK opens the named file ("w" or "r"); NULL when cancelled or
// when the file does not open (then the message names it).
FILE* Ask_Data_File(int for_writing);
// The name the dialog keeps, and a fresh start (tests).
const char* Data_File_Name(void);
void Forget_Data_File_Dialog(void);
// The commented template of a ring cross-section (radii and covers in cm)
// into a file chosen in the dialog; 0 when none was chosen.
int Write_Ring_Section_Template(double R, double r_i, double c1, double c2, int line_reinforcement,
                                int n);
// The same into an open file.
int Write_Ring_Section_Template_To(FILE* file, double R, double r_i, double c1, double c2,
                                   int line_reinforcement, int n);
// One line of at most min(max_len, 255) characters without trailing blanks,
// in a static buffer; NULL at the end of the file.
const char* Read_Trimmed_Line(FILE* file, int max_len);
int Reading_Not_Possible_Notice();
