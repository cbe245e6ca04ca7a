// The profile database ProfilData.bin of the new profile manager, in the
// directory named by "DATA": records of exactly 200 bytes, no header, sorted
// by name (letters compared without regard to case), little-endian:
//
//   byte 0      high nibble: family code 0..9; low nibble: rotation count n
//   byte 1      name length        byte 2   alias length (0: no alias)
//   byte 3      class               byte 4   flags (bit 7, bit 6, bits 3-5, bits 0-2)
//   bytes 5-43  name directly followed by the alias, every byte rotated
//               left by n bits (read: rotated right); at most 39 bytes
//   bytes 44-199  39 values, float32 (catalogue units, lengths in cm)
//
// Family codes: 0 'D' I sections, 1 'U' channels, 2 'T' tees, 3 'L' angles,
// 4 'R' rectangular hollow, 5 'K' circular hollow, 6 'Z', 7 'E' elliptical
// hollow, 8 'F' flat bars, 9 'O' round bars.
//
// Values as the readers use them: 0 h (flat bar: thickness; tube and round
// bar: outer diameter), 1 b, 2 t_w (wall or leg thickness), 3 t_f, 4 A,
// 5 to 27 the catalogue values of PROFIL 5..8 and 9..26 (value 9 of the
// database is not carried; 12 and 13 are stored ten times larger), 26 root
// radius r1 (rectangular hollow: outer corner radius), 27 toe radius r2
// (inner corner radius), 28 tee: stem tip radius, angle of class 60: outer
// corner radius, 37 flange slope in percent, 38 stem taper in percent.
#pragma once

#include <cstdio>
#include <string>

inline constexpr int PROFILDATA_RECORD_SIZE = 200;
inline constexpr int PROFILDATA_NAME_AREA = 39;
inline constexpr int PROFILDATA_VALUE_COUNT = 39;

struct ProfilData_Record {
    std::string name;   // empty: none
    std::string alias;  // empty: none
    int family = 0;     // family letter, or 0 when none was assigned
    int profile_class = 0;
    int flag_bit7 = 0, flag_bit6 = 0, flag_bits3_5 = 0, flag_bits0_2 = 0;
    float values[PROFILDATA_VALUE_COUNT] = {};  // 12 and 13 divided by 10; Z: value 1 = 2 b - t_w
    ProfilData_Record* next = nullptr;
};

// Family letter of a family code (0..9), 0 for others.
int ProfilData_Family_Letter(int code);

// Reads the next record; 1 when the header, the name area and the values
// were read, 0 at the end of the file or on a short read.  A record whose
// name and alias lengths exceed the 39-byte name area keeps neither name nor
// alias (it never matches a key).
int Read_ProfilData_Record(FILE* file, ProfilData_Record* record);

// Case-insensitive equality of two names (letters A-Z folded).
int ProfilData_Names_Equal(const std::string& a, const char* b);

// Looks the name up in ProfilData.bin (by name, then by alias); the caller
// owns the result.  NULL when missing.
ProfilData_Record* Load_Profile_From_Database(const char* name);

// The cached record whose name or alias equals the name (case-insensitive);
// loaded and appended to the cache on first use.  Records live for the run.
ProfilData_Record* Find_Profile(const char* name);
// Empties the cache (every record Find_Profile gave is then gone).
void ProfilData_Forget_Cache();

// A run that holds the database (a position read, computed and written)
// opens it once, asks its length once and takes a record its look-ups
// read before as it was read; a database put in its place during the run
// is read by the next run.  Holds nest; "DATA" changed in a hold opens
// that database.
void ProfilData_Hold();
void ProfilData_Release();

// Shear areas by class (EN 1993-1-1 6.2.6(3)): 1 for a listed class, else 0.
int Profile_Shear_Areas(const ProfilData_Record* record, double* web_area, double* shear_area_y,
                        double* shear_area_z);
