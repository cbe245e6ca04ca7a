// Sections imported from the cross-section program X7-SILOX.
//
// The program is started on the exchange file XPRT.TMP; every section that
// comes back is kept as the raw text of that file in one list with reference
// counts, saved in and restored from the conversion file (.KWT) beside the
// position's files.  Queries read named blocks of a section's text and the
// section values of its VALUES block.
//
// File names: the prefix is the base path cut after its fourth character.
//   exchange file    prefix + "XPRT.TMP"
//   conversion file  prefix + n ("%d", only for n >= 0) + ".KWT"
//
// XPRT.TMP (written here, rewritten by the cross-section program):
//   "\nOBJECT\n" kind, n - 1, n        (n: section number, 1001 below 1)
//   «name»                             (24 characters, blank-padded)
//   "\nNODES %d\n"   number y z        (cm)
//   "\nLINES %d\n"   number start end t
//   "\nNEWLINES\n"   17 fields a line, then " -1" and an optional values line
//   further blocks of the program: FEMVALUES, POLYS, PICTURE, VALUES
//
// .KWT: "VELMO-SILOX-ConversionFile V.1", then for each section
//   "\n@SYNC%d@\n" "%d %d «%s»" (kind, text length, name), the text, "\n".
#pragma once

#include <cmath>
#include <cstdio>

// Largest length of an imported section (cm): coordinates, thicknesses and
// rises beyond 100 m, or numbers that are not finite, make their row
// unreadable, so that no drawing or model is built from them.
inline constexpr double QIMPORT_MAX_LENGTH = 1.0e4;
inline bool QImport_Length_Fits(double v) {
    return std::isfinite(v) && std::fabs(v) <= QIMPORT_MAX_LENGTH;
}

struct Imported_Section {
    int kind;         // 1 thin-walled (nodes, lines), 2 thick-walled (polygons)
    int text_length;  // size of text including its terminating zero; 0: none
    int ref_count;    // holders that refer to the entry
    int print_mark;   // nonzero: printed by QImport_Print_All
    char name[28];    // the 24-character name field, blanks included
    char* text;       // the exchange file as returned, owned by the entry
    Imported_Section* prev;
    Imported_Section* next;
};

// Switch and program test.
void QImport_Enable();
// 1 when Q.EXE and Formblick.exe exist in EXEC\X7-SILOX.
int QImport_Program_Present();
// 0 while the import is off; else QImport_Program_Present, tested once.
int QImport_Available();

// Settable texts (at most 99 characters kept).  The file names must be plain
// names: a text with a path separator or ".." is refused, as is null.
// 1 when the text was taken, 0 when refused.
int QImport_Set_Exchange_Name(const char* text);
int QImport_Set_Conversion_Extension(const char* text);
int QImport_Set_Frame_Program_Name(const char* text);
// 1 for a name without '/', '\\' and "..", that may stand beside the
// position's files; 0 otherwise (also for null).
int QImport_Plain_File_Name(const char* name);
// Paths of the exchange file and of the conversion file n.
const char* QImport_Exchange_Path();
const char* QImport_Conversion_Path(int n);

// The list.
Imported_Section* QImport_New_Section();
void QImport_Free_Section(Imported_Section* section);
Imported_Section* QImport_Add_Section(const Imported_Section* section);
Imported_Section* Section_Ref_Add(Imported_Section* section, int delta);
void QImport_Purge_Unused();
int QImport_Sections_Differ(const Imported_Section* a, const Imported_Section* b);
Imported_Section* QImport_Merge_Duplicate(Imported_Section* section);
int QImport_Section_Number(const Imported_Section* section);
Imported_Section* QImport_Section_By_Number(int n);
int QImport_Section_Count();
int QImport_Section_Kind(const Imported_Section* section);
const char* QImport_Section_Name(const Imported_Section* section);
int QImport_Set_Section_Name(Imported_Section* section, const char* name);
Imported_Section* QImport_Mark_For_Print(Imported_Section* section);
void QImport_Clear_Print_Marks();

// Exchange with the cross-section program.  The node and line functions get
// the caller's data and an index; they return 0 on failure.
struct QImport_Source {
    const char* name;  // null: the current object's name, else "QImport"
    int number;
    int node_count;
    int line_count;
    int (*node)(void* data, int index, int* number, double* y, double* z);
    int (*line)(void* data, int index, int* number, int* start, int* end, double* t);
    void* data;
};

struct QImport_Node {
    int number;
    double y, z;
};

// e[0], e[1] thickness at the start and the end, e[2] arc rise, e[3], e[4]
// end angles (degrees), e[5]..e[8] further plate values.
struct QImport_Line {
    int number, start, end, k;
    double e[9];
};

inline constexpr int QIMPORT_MAX_VALUES = 10;

struct QImport_Full_Source {
    const char* name;
    int number;
    int node_count;
    int line_count;
    int (*node)(void* data, int index, QImport_Node* node);
    int (*line)(void* data, int index, QImport_Line* line);
    // Optional: a count (at most 10 are written) and the values.
    int (*values)(void* data, int* count, double values[QIMPORT_MAX_VALUES]);
    void* data;
};

struct QImport_Array_Source {
    const char* name;
    int number;
    int node_count;
    int line_count;
    const QImport_Node* nodes;
    const QImport_Line* lines;
    int value_count;  // optional values block
    const double* values;
};

// Write the exchange file and read it back as a new entry; null on failure
// (nothing added).
Imported_Section* QImport_Write_XPRT(const QImport_Source* source);
Imported_Section* QImport_Write_XPRT_Full(const QImport_Full_Source* source);
Imported_Section* QImport_Write_XPRT_From_Arrays(const QImport_Array_Source* source);
// Fills the entry from the exchange file; a file that cannot be read empties
// it.  Returns 0.
int QImport_Read_Exchange(Imported_Section* section);
// Starts the cross-section program on the section (mode 1: edit).  Returns
// the edited or new entry, the unchanged section when the program produced
// nothing, or null when the program is missing or cannot be started (the
// user is told that it is not available).
Imported_Section* QImport_Run_Section_Program(int mode, Imported_Section* section);

// Conversion file n (-1: without number).
void QImport_Write_Conversion_File(int n);
void QImport_Read_Conversion_File(int n);

// Queries on a section's text.  QImport_Find_Block: 1 when a line begins with
// keyword; count_out (when not null) gets the integer after the keyword, -1
// when none follows; the line cursor moves to the next line.
int QImport_Find_Block(const Imported_Section* section, const char* keyword, int* count_out);
// The line under the cursor (not terminated: it runs to the next '\n'), then
// the cursor moves on; null at the end.
const char* QImport_Next_Line();
// The line under the cursor copied into buffer (cut to size - 1 characters),
// then the cursor moves on; null at the end.
const char* QImport_Next_Line_Copy(char* buffer, int size);
// Section value of the VALUES block by its four-character key (".A__", ".I11",
// ".IT_", ...).  1 when found; a value that is not finite is none.
int QImport_Read_Values(const Imported_Section* section, const char* key, double* value_out);
