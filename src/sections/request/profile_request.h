// Section values of profiles: catalogue, parametric and solid sections,
// sections of the cross-section program and sections given by their values,
// built into the one global thin-walled model and the current section
// (stress points, plate parts).  The last request is kept as a key, so that
// the many checks of one member that ask for the same section again and
// again do not recalculate it.  Lengths in cm.
#pragma once

#include <cstdint>
#include <cstdio>

// Request codes.  The thin-walled parametric shapes carry the codes of
// their Profile_Shape; any negative code is a section given by its values.
enum Profile_Request_Code : int32_t {
    PROFILE_REQUEST_BY_VALUES = -1,
    PROFILE_REQUEST_CATALOGUE = 0,
    PROFILE_REQUEST_I = 1,
    PROFILE_REQUEST_T = 2,
    PROFILE_REQUEST_CHANNEL = 3,
    PROFILE_REQUEST_RHS = 4,
    PROFILE_REQUEST_ANGLE = 5,
    PROFILE_REQUEST_Z = 6,
    PROFILE_REQUEST_TUBE = 7,
    PROFILE_REQUEST_Q31 = 8,
    PROFILE_REQUEST_Q23 = 9,
    PROFILE_REQUEST_Q24 = 10,
    PROFILE_REQUEST_FLAT_BAR = 11,
    PROFILE_REQUEST_ROUND_BAR = 12,
    PROFILE_REQUEST_Q22 = 13,
    PROFILE_REQUEST_TURNED_I = 14,  // the I shape turned by 90 degrees
    PROFILE_REQUEST_IMPORTED = 99,  // section of SILOX.EIN
};

struct Section_Request {
    int32_t reserved0;
    int32_t grade_id;
    int32_t reserved1;
    int32_t catalogue_number;  // > 0: a catalogue profile named in the name record
    int32_t reserved2;
    int32_t request_code;
    int32_t reserved3;
};

inline constexpr int PROFILE_NAME_LENGTH = 36;  // significant characters of a name

struct Profile_Name_Record {
    char mark;  // '-' turns the profile by 90 degrees
    char reserved[3];
    char name[PROFILE_NAME_LENGTH + 1];  // read up to the first zero, at most 36 characters
};

// Block of the values record in which a partial-section method leaves the
// geometry or factors it prepared.  Code word: bits 0-3 the kind of
// division, bits 4-23 a tag of the preparing caller, bit 24 prepared.
struct Section_Part_Block {
    int32_t code;
    float slot[16];
};
inline constexpr int32_t SECTION_PART_PREPARED = 0x1000000;

// Dimensions of a request in cm (r0 .. r7); a section given by its values:
// r0 area (m²), r1 second moment (m⁴), r2 and r3 section moduli (m³).
// Behind them what a member check of the section reads: its four option
// words, the partial-section block, the simple section of the plastic
// interaction, the plastic-limit parameters, the buckling lengths and the
// fire reduction factors.  Only r0 .. r7 take part in the section values.
struct Section_Dimension_Record {
    float r[8];
    int32_t option[4];  // option words s0 .. s3 of the member check
    Section_Part_Block part_block;
    float simple[6];      // simple section of the plastic interaction by type
    int32_t simple_type;  // 1 to 5, else none
    float plastic_limit[4];
    float beta_y, L_y, beta_z, L_z;  // buckling length factors, lengths (m)
    float k_y, k_E;                  // fire reduction of strength and stiffness
};
// The values record of a section request.
using Profile_Values = Section_Dimension_Record;

inline constexpr int PROFILE_VALUE_COUNT = 36;

// Bits 2, 4, 8, 16: catalogue values replace the calculated axes and moduli,
// I_T, I_w and the plastic moduli; bits 0x2000, 0x4000, 0x8000, 0x10000:
// the shape formulas supply the section values, I_T, I_w and the plastic
// moduli of parametric sections.  The part records set 0x1e01e.
extern int32_t Catalogue_Value_Mask;

// The section values of a request, with a position (offset y, offset z in
// cm, angle in radians) or null.  0 or negative: the section values and the
// current section hold the section, and the current section's orientation
// case is the caller's (solids: 1 -> 5, 2 -> 6).  Positive: failure (1 for
// a bad argument, a section that cannot be read or a repeated failed
// request; else the status of the thin-walled calculation), orientation
// case 0.  section_file: the open SILOX.EIN (request code 99 only); print: a
// print-list file for "Profil nicht bekannt." or null.
int Profile_Section_Values_Calc(const double* position, const Section_Request* request,
                                const Profile_Name_Record* name,
                                const Section_Dimension_Record* dimensions, int orientation_case,
                                FILE* section_file, FILE* print);
// The same without a position.
int Profile_Section_Values(const Section_Request* request, const Profile_Name_Record* name,
                           const Section_Dimension_Record* dimensions, int orientation_case,
                           FILE* section_file, FILE* print);

// Forgets the kept request, so that the next request recomputes.  A use of
// the global thin-walled model by anyone else needs no reset: the kept request
// holds the model generation of its calculation and is not used once the
// model has changed since (DWQB_Model_Generation).
void Reset_Profile_Key();

// The profile value vector and name of a parametric request (codes 1 to 10,
// 13, 14; other codes copy r0 .. r3 and leave the name).  name: a field of
// PROFILE_NAME_LENGTH bytes, written zero-padded, or null.  Returns the number of values set: 4, 8
// for codes 8 to 10, 6 for code 13.
int Parametric_Profile_Values(int32_t request_code, float values[PROFILE_VALUE_COUNT],
                              const float dimensions[8], char* name);
