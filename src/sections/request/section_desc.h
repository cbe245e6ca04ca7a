// Cross-section description of one member: a catalogue profile by name, a
// parametric shape by its dimensions (a start and an end set for a tapered
// member), or a section imported from the cross-section program X7-SILOX.
//
// Every shape converts to and from the shape-independent dimension record
// Section_Dims (ten values, cm), so that a shape can be changed into another
// and the user's dimensions carry over.  Slots of the dimension record for
// an I shape: d0 h, d1 b, d2 t_w, d3 t_f, d4 width of the upper flange, d5
// width of the lower flange, d6 distance of each web from the edge of the
// upper flange, d7 projection of a lower plate beyond its web (or height of
// the inner plate), d8 thickness of the upper flange, d9 thickness of the
// lower flange or plate.
//
// Section types:
//    0 I shape            5 Z shape                    10 flat bar
//    1 rectangular hollow 6 round tube                 11 round bar
//    2 channel            7 plate-built box "Q31"      12 I shape with unequal
//    3 T shape            8 plate-built shape "Q23"       flanges "Q22"
//    4 angle              9 plate-built shape "Q24"   999 imported section
//
// Text form (one record):
//   "%d %d %d\n"           type, grade id, code
//   ten times " %d", "\n"  the ten integers
//   three lines of ten " %lf": set 1, start set, end set
//   "«%s»\n"               the name (0xAE ... 0xAF)
//   "%d\n"                 the number of the imported section, 0 for none
#pragma once

#include <cstdio>

#include "sections/imported/qimport.h"

struct Section_Request;
struct Section_Dimension_Record;
struct Profile_Name_Record;

inline constexpr int SECTION_DESC_SLOTS = 10;
inline constexpr int SECTION_DESC_NAME_SIZE = 36;  // 35 characters and the zero
// Section types (the list above).
enum Section_Type : int {
    SECTION_TYPE_I = 0,
    SECTION_TYPE_RHS = 1,
    SECTION_TYPE_CHANNEL = 2,
    SECTION_TYPE_T = 3,
    SECTION_TYPE_ANGLE = 4,
    SECTION_TYPE_Z = 5,
    SECTION_TYPE_TUBE = 6,
    SECTION_TYPE_Q31 = 7,
    SECTION_TYPE_Q23 = 8,
    SECTION_TYPE_Q24 = 9,
    SECTION_TYPE_FLAT_BAR = 10,
    SECTION_TYPE_ROUND_BAR = 11,
    SECTION_TYPE_Q22 = 12,
    SECTION_TYPE_IMPORTED = 999,
};
inline constexpr int SECTION_LAST_SHAPE = SECTION_TYPE_Q22;  // types 0 to 12 are shapes

// Values of the series integer i1 that keep a user's own name.
inline constexpr int SECTION_SERIES_OWN_TUBE = 0x1000;
inline constexpr int SECTION_SERIES_OWN_FLAT = 0x1001;
// Position integer i2 of a name of the user's own.
inline constexpr int SECTION_POSITION_OWN_NAME = 0x10000;

// Indices of the ten integers.
enum Section_Desc_Int {
    SD_KIND = 0,       // 0 catalogue profile by name, 1 parametric shape
    SD_SERIES = 1,     // profile name series (1 to 13) or 0x1000, 0x1001
    SD_POSITION = 2,   // position in the series (tube: diameter index)
    SD_TAPERED = 3,    // 1: the member runs from the start set to the end set
    SD_THICKNESS = 4,  // tube: index of the wall thickness
    SD_RECORD = 5,     // catalogue record number of the name
    SD_MIRRORED = 7,   // nonzero turns a catalogue profile over
};

struct Section_Desc_Record {
    int type;
    int grade_id;  // steel grade id
    int code;      // carried and written
    int ints[SECTION_DESC_SLOTS];
    double set1[SECTION_DESC_SLOTS];   // carried and written
    double start[SECTION_DESC_SLOTS];  // dimensions at the start (cm)
    double end[SECTION_DESC_SLOTS];    // dimensions at the end (cm)
    char name[SECTION_DESC_NAME_SIZE];
    Imported_Section* imported;  // the record holds one reference on it
};

struct Section_Dims {
    double d[SECTION_DESC_SLOTS];
};

// Results of Section_Desc_Read.
inline constexpr int SECTION_DESC_READ_FAILED = 0;
inline constexpr int SECTION_DESC_READ_OK = 1;
// The record was read whole, but the imported section it names is not in
// the list: the record is of type 999 without a section, and the file
// stands behind it, so the caller can report it and read on.
inline constexpr int SECTION_DESC_READ_IMPORT_MISSING = 2;

int Section_Desc_Init(Section_Desc_Record* record);
int Section_Desc_Copy(Section_Desc_Record* target, const Section_Desc_Record* source);
void Section_Desc_Release(Section_Desc_Record* record);

int Section_Desc_Set_Profile(Section_Desc_Record* record, int grade_id, int code, const char* name);
int Section_Desc_Set_Plates(Section_Desc_Record* record, int grade_id, int code, int type,
                            int tapered, const Section_Dims* start, const Section_Dims* end);
int Section_Desc_Set_Imported(Section_Desc_Record* record, int grade_id, int code,
                              Imported_Section* section);

// Catalogue record: record number and start set from the name's catalogue
// values, end set = start set.
int Section_Desc_Update_Catalogue(Section_Desc_Record* record);

// Dimension records of the start and the end; null outputs are skipped.
void Section_Desc_Get_Dims(const Section_Desc_Record* record, Section_Dims* start_out,
                           Section_Dims* end_out);
void Section_Desc_Put_Dims(Section_Desc_Record* record, const Section_Dims* start,
                           const Section_Dims* end);
// The dimension record of one set of a parametric shape of the given type
// (0 to 12; any other type gives the default record).
void Section_Dims_From_Set(int type, const double set[SECTION_DESC_SLOTS], Section_Dims* dims);

int Section_Desc_Change_Type(int new_type, Section_Desc_Record* record);

int Section_Desc_Cut(Section_Desc_Record* record, double x0, double x1);
int Section_Desc_Copy_At(Section_Desc_Record* target, const Section_Desc_Record* source, double x);
int Section_Desc_Flat_Bar_Size(const Section_Desc_Record* record, double x, double* width_out,
                               double* thickness_out);

// The record at the relative position x (0 start, 1 end) as a request for
// section values: the request (grade, catalogue record number, request
// code), its dimension slots r0..r7 (parametric shapes) and its name
// record ("    IPE300" padded to 35 characters, "-" first when mirrored;
// "    #Q%06d" for an imported section).  0 for a type other than 0 to 12
// and 999, or an imported section that is not in the list.
int Section_Desc_At(const Section_Desc_Record* record, double x, Section_Request* request,
                    Section_Dimension_Record* dims_out, Profile_Name_Record* name_out);
// Section values of the record at x (position: offset y, offset z, angle,
// or null): 1 when computed, the values then in the global section model.
int Section_Desc_Values(const Section_Desc_Record* record, double x, const double* position,
                        int orientation_case);
// The same for a request that the caller built; SILOX.EIN is opened for a
// section of the cross-section program.
int Section_Request_Values(const double* position, const Section_Request* request,
                           const Section_Dimension_Record* dims, const Profile_Name_Record* name,
                           int orientation_case);

// Text form.  Write: 1, or 0 when a write fails.  Read: see the results above.
int Section_Desc_Read(FILE* file, Section_Desc_Record* record);
int Section_Desc_Write(FILE* file, const Section_Desc_Record* record);

// The imported-section list: restored from and saved into the conversion
// file, SILOX.EIN written anew.
int Section_Desc_Load_Imports();
int Section_Desc_Save_Imports();
// Lets the user edit the record's imported section in the cross-section
// program.  0 when the record is not of type 999.
int Section_Desc_Edit_Imported(Section_Desc_Record* record);
