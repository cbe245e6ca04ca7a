// Opening and closing of a position's print list, list items, the numeric
// cells of the result tables and the module codes of the running application.
//
// Every print list begins with the same header: the page break, the entry of
// the table of contents that names the position, and the version line of the
// program module in small print at 13 cm, on the line of that entry.
#pragma once

#include <cstdio>
#include <string>

// The shell registers the position's print-list name (relative to the base
// directory) at start-up; none: no print list can be opened.
void Register_Print_List_Name(const char* name);
// Whether a print-list name is registered.
bool Print_List_Name_Registered();
// The national-annex module reads the version text of a program module (its
// VERSION file); the shell registers that reader at start-up.  Without one
// the header has no version line.
using Version_Text_Reader = char* (*)(const char* module_dir);
void Register_Version_Text_Reader(Version_Text_Reader reader);
// The registered reader; none while the shell has registered none.
Version_Text_Reader Registered_Version_Text_Reader();

// The state every print list starts from, set by the header: the heading
// numbering from "1." (unnumbered where numbering_suppressed), headings not
// compact, the bookmark and group depths, and the literature and symbol
// lists empty.  A computation that writes a list without the header (the
// benchmark) sets it here, so that it prints what a refresh prints.
void Print_List_Start_State(int numbering_suppressed);

// Creates the print list and writes its header.  The open file, or none when
// it cannot be created (Replacing_Last_Error of platform/replacing_output.h
// says why).  space_cm is reserved below the contents entry.  The list is
// written beside the earlier one, which it replaces only when it is closed
// whole.
FILE* Write_Print_List_Header(const char* position, const char* title, int skip_new_page,
                              double space_cm, int numbering_suppressed);
// Closes the open paragraph and the file and puts the list in place of the
// earlier one: 0 when it is in place (and without a file); 1 when a write
// failed, the partial list is then removed and the earlier list stays
// (Replacing_Last_Error says why).
int Close_Print_List(FILE* file);
// Closes the list without putting it in place: the earlier list stays.
void Abandon_Print_List(FILE* file);
// Copies the source file into a new target; 0, or 1 when it cannot be copied.
int Copy_Text_File(const char* source, const char* target);
// A graphic of one picture "%FONT%\<name>.ocm" of a by b cm; nothing without
// a file or name, for a < 1 cm or b < 0.5 cm.
void Write_Grafic_Header(FILE* file, const char* picture, double a, double b);
// Item i of a list of n per row (n <= 0: 3): "\n" before the first item of a
// row, ";  " between the items of a row.
void Write_List_Item(FILE* file, int i, int n, const char* text);
// Drive and directory of the file's full path (ending in its separator), in
// a static buffer; "" for none.
const char* Path_Drive_Dir(const char* path);

// Two characters (no terminator) naming the module of the current
// application number: the code for the applications 150 to 180 (the first
// two) or 125 to 128 (the _EC2 ones), "??" for any other number.
void Application_Module_Code(char out[2]);
void Application_Module_Code_EC2(char out[2]);
void Application_Module_Number(char out[2]);
void Application_Module_Number_EC2(char out[2]);
// "X7-EC" + design-code digit + module number of the current application.
const char* Module_Version_Dir();

// ---- Cells of the result tables (written straight into the open table) ----

// Utilisation v, governing value r: underlined when v is within 0.0001 of
// r, red above 1.001, "---" for 0 (not computed), a red "Fehler" below 0;
// r < -1.1 writes the bare number.
void Format_Cell_3(FILE* file, double r, double v);
// The text of Format_Cell_3 appended to a row built in memory (a table with
// a row per load combination writes each row at once).
void Append_Cell_3(std::string& row, double r, double v);
// As Format_Cell_3 with two decimals and no red for values above 1.001.
void Format_Cell_2(FILE* file, double r, double v);
// The value, underlined when it is within 0.001 of r1 or r2.
void Format_Cell_Mark_2(FILE* file, double r1, double r2, double v);
// The value with three decimals, underlined within 0.0001 of r1 or r2.
void Format_Cell_Mark_3(FILE* file, double r1, double r2, double v);
void Format_Cell_8_1(FILE* file, double v);
void Format_Cell_7_1(FILE* file, double v);
void Format_Cell_6_1(FILE* file, double v);
void Format_Cell_4_1(FILE* file, double v);
void Format_Cell_9_2(FILE* file, double v);
