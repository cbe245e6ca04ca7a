// Print options: what the print list of a joint contains (drawings and their
// scale, the sections of the input protocol, the detail of the results, the
// detailed output of one load combination, section numbering, the tolerance
// of the final result and a free preface).  One record lives in the joint
// record; it is stored in the joint input file as
//
//     " 7"                                   record version
//     " g x m i l s n r d z k c u e t"       the fields (see Print_Options_Write)
//     " <length>[ <preface>]"                preface bytes, blanks as "~"
//
// and copied into every calculation copy of the joint.
#pragma once

#include <cstdio>

// Version of the file record written by this program.
inline constexpr int Print_Options_Version = 7;
// The largest combination number detailed_combination names (the joint
// file's limit of load combinations).
inline constexpr int Print_Options_Max_Combination = 10000;
// The largest drawing scale a file may hold: 1:1000 (the sheet's field shows
// up to 999.9); beyond it a joint is no longer a drawing on the page.
inline constexpr double Print_Options_Max_Drawing_Scale = 1000.0;
// Lines of the preface are broken before they exceed this many characters.
inline constexpr int Preface_Line_Max = 110;
// Longest preface accepted from a file, in bytes.
inline constexpr int Preface_Stored_Max = 65535;

struct Print_Options {
    int graphics;              // print the drawings
    int extra_info;            // "zusätzliche Informationen"
    int material_factors;      // partial factors of the materials
    int input_parameters;      // input parameters
    int nad_parameters;        // parameters of the national annex
    int rules;                 // rules ("Vorschriften")
    int design_forces;         // design forces table
    int intermediate_results;  // intermediate results
    int sketches;              // explanatory sketches
    int result_level;          // 0 minimal, 1 standard, 2 detailed, 3 tabular, 4 governing only
    int detailed_combination;  // 0 none, 1 the governing combination, -n combination n in detail
    int no_numbering;          // suppress the numbering of the sections
    int extra_flag;            // a further switch without a control in the sheet
    double drawing_scale;      // drawing scale 1 : n (0: chosen by the drawing)
    double final_tolerance;    // tolerance of the final result in percent, 0 to 10
    char* preface = nullptr;   // owned (Mem_Calloc), lines separated by "\n"; none when empty
};

// Every field to its default for the current application number; frees the preface.
void Print_Options_Defaults(Print_Options* options);
// Target := source, with its own copy of the preface (the target's old
// preface is freed).  Running out of memory ends the program.
void Print_Options_Copy(const Print_Options* source, Print_Options* target);
// 0, or 1 when the file or the record is absent or a write fails.
int Print_Options_Write(FILE* file, const Print_Options* options);
// 0, or 1 on a read error, a missing file or record, or a version above 7
// (refused with the input-file message); a failed read says what was wrong
// and leaves the record as it was.
int Print_Options_Read(FILE* file, Print_Options* options);
// "Vorbemerkungen" as a highlighted line and the text wrapped to the line
// width; nothing without a file or for an empty text.
void Print_Preface(FILE* file, const char* text);

// ---- State of the sheet "Ausdrucksteuerung" ------------------------------

// Breaks every preface line (ended by "\n") longer than 110 characters at
// the last blank among its first 110 characters, repeatedly; returns the
// number of lines, the count of "\n" (0 without preface).
int Print_Options_Break_Preface(Print_Options* options);
// Takes the text of the preface editor: a text of more than 4 characters
// becomes the preface (a copy), a shorter one or none leaves no preface.
void Print_Options_Set_Preface(Print_Options* options, const char* edited);
// Lines of the preface as the sheet shows them.
extern int Preface_Line_Count;
// The two controls that stand for detailed_combination: Detail_Mode 0 none,
// 1 governing, 2 by number; Detail_Number at least 1.
extern int Detail_Mode;
extern double Detail_Number;
// Detail_Mode and Detail_Number from detailed_combination.
void Print_Options_Detail_From_Record(const Print_Options* options);
// detailed_combination from Detail_Mode and Detail_Number.
void Print_Options_Detail_To_Record(Print_Options* options);
