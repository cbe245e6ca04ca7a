// Module pattern of the basic components of EN 1993-1-8 (component method,
// "Grundkomponente", printed "Gk %d").
//
// Every basic component k has one module gkNN.h/.cpp (NN = two digits of k)
// with one plain record and the ten operations of Component_Slots:
//
//   struct GkNN_Record   plain value, no pointers, part records embedded by
//                        value; fields in this order: standard flag (1 the
//                        partial factors follow the national annex, 0 the
//                        user's), the partial factors, the input (N, mm,
//                        N/mm², option ints, part records, profile-source
//                        flag with its Steel_Profile), the results (N, N mm;
//                        0 after Init, Clear_Results and at the start of
//                        Compute).
//   int  GkNN_Compute(r, file, level)        Component_Status
//   GkNN_Record* GkNN_Clear_Results(r)       results 0, returns r
//   void GkNN_Init(r)                        all 0, standard 1, parts init
//   void GkNN_Set_Safety_Factors(r)          annex factors when standard
//   int  GkNN_Check_Input(r, file, info, msg)  1 on any input fault
//   void GkNN_Set_Defaults(r)                HE 280 A, default steel
//   void GkNN_Copy(src, dst)                 plain copy, results cleared;
//                                            null src: dst only initialised
//   int  GkNN_Write(file, r)                 text format; 0 ok, 1 failed
//   int  GkNN_Read(file, r)                  reads every older version
//   void GkNN_Print_Input(r, file, part_print, all)
//
// Every operation does nothing for a null record (Write and Read return 1).
// The joint computation uses Init, Check_Input and Compute only, running the
// components in the order of their table (method/basic_component_table.h).  Compute writes its
// derivation only with a print list; without one it computes the same values.  Detail level 0
// minimal, 1 standard, 2 and more grouped under highlighted sub-headings
// (Component_Heading) whose lines stand 0.3 cm further in; the indent is
// restored on every return (Indent_Scope).  The final resistance is judged
// by Component_Verdict.
//
// Text format: " %d\n" version, then groups of items each led by a blank
// (" %d", " %lf"), part records by their own writers.  Write and Read visit
// one list of the fields (printlist/record_fields.h) and are defined for
// every module by JD_COMPONENT_FILE below.  Read starts with
// Component_Read_Version; it does not initialise the record, a short group
// fails at once; counts that size or index arrays are read with
// Read_Section_Count and refused outside their array.  Read keeps the
// readers' contract through Read_Committed (printlist/text_utils.h): a
// failed read says what was wrong and leaves the record as it was.
#pragma once

#include <cstdio>

#include "checks/bolted_check_rule.h"
#include "printlist/text_utils.h"

// GkNN_Write and GkNN_Read of a module, defined once for every module: the
// text of its record, kText (a Record_Text over the module's field list),
// written and read by JD_RECORD_TEXT_FILE of printlist/record_fields.h.
// The module's .cpp states JD_COMPONENT_FILE(GkNN, kText) below its kText.
#define JD_COMPONENT_FILE(Gk, text) JD_RECORD_TEXT_FILE(Gk##_Record, Gk##_Write, Gk##_Read, text)

// Result of GkNN_Compute: 0 resistance computed, 1 failed, 2 method not
// applicable (component 1).
using Component_Status = int;
enum : int {
    kComponent_Computed = 0,
    kComponent_Failed = 1,
    kComponent_Not_Applicable = 2,
};

// The ten operations of a basic-component module over its record R.
template <class R>
struct Component_Slots {
    int (*compute)(R*, FILE*, int);
    R* (*clear_results)(R*);
    void (*init)(R*);
    void (*set_safety_factors)(R*);
    int (*check_input)(R*, FILE*, int, int);
    void (*set_defaults)(R*);
    void (*copy)(const R*, R*);
    int (*write)(FILE*, const R*);
    int (*read)(FILE*, R*);
    void (*print_input)(const R*, FILE*, int, int);
};

// The numbers of the basic components, printed "Gk %d".
enum : int {
    kGk_Column_Web_Panel = 1,
    kGk_Column_Web_Compression = 2,
    kGk_Column_Web_Tension = 3,
    kGk_Column_Flange = 4,
    kGk_End_Plate = 5,
    kGk_Flange_Cleat = 6,
    kGk_Beam_Flange_Compression = 7,
    kGk_Beam_Web_Tension = 8,
    kGk_Plate = 9,
    kGk_Bolts_Tension = 10,
    kGk_Bolts_Shear = 11,
    kGk_Plate_Bearing = 12,
    kGk_Separation_Layer = 15,
    kGk_Weld = 19,
    kGk_Haunched_Beam = 20,
};

// Verdict on the final resistance R [N]: below -0.001 "Widerstand < 0",
// below 0.001 "Widerstand = 0", both status 1; else 0.  Lines only with a
// print list.
Component_Status Component_Verdict(double R, FILE* file);

// Highlighted sub-heading of the detailed derivation; the scope then holds
// the following lines 0.3 cm further in.
void Component_Heading(FILE* file, const char* heading, Indent_Scope& scope);

// Heading of a derivation block by detail level: from 2 on highlighted and
// ended by a line break, at level 1 followed by ":\n", at level 0 by
// tail0.  From level indent_from on the scope holds the block's lines
// 0.3 cm further in.  Nothing without a print list.
void Component_Block(FILE* file, int level, const char* heading, const char* tail0,
                     Indent_Scope& scope, int indent_from = 1);

// Version line of a record's text: 0 with *version set to continue; 1 for
// a missing, negative or overflowing version or one newer than
// module_version, after the fault is said (Read_Section_Version, section
// names the record).  A version of 0 gives 0 with *version 0: the caller
// returns 0 without reading on.
[[nodiscard]] int Component_Read_Version(FILE* file, int module_version, int* version,
                                         const char* section);
