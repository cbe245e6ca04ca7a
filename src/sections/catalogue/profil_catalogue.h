// The rolled-profile catalogue PROFIL in the directory named by "DATA":
// 160-byte records with no header, sorted ascending by name (bytes compared
// unsigned):
//
//   offset 0    16 bytes  name in upper case, blank-padded (15 significant)
//   offset 16  140 bytes  35 values, IEEE single precision, little-endian
//   offset 156   4 bytes  type code (three series characters and the family
//                          letter), not terminated
//
// Values (catalogue units: cm, cm², cm³, cm⁴, cm⁶):
//    0 h (flat bar: width; round bar and tube: outer diameter)
//    1 b (flat bar: thickness)   2 t_w   3 t_f   4 A   5 mass (kg/m)
//    6 e_z, distance of the centroid from the outer face of the lower flange
//      (angle: of the leg of width b)
//    7 e_y, distance of the centroid from the back of the web (angle: of the
//      leg of height h)
//    8 tangent of the principal angle
//    9 I_y   10 I_z   11 W_el,y   12 W_el,z (the smaller moduli)
//   13 I_xi (principal, near the y axis)   14, 15 W_xi at the least and the
//      greatest distance coordinate   16 i_xi   17 W_pl,xi
//   18 I_eta   19, 20 W_eta at the least and the greatest coordinate
//   21 i_eta   22 W_pl,eta   23 I_T   24 I_w   25 root radius r1
//   26 toe radius r2   27 to 34 reserved (0)
//
// The number of records and the run of round tubes are taken from the file
// itself (file size / 160; the first and the last record whose name begins
// with "R").
#pragma once

#include <cstdio>
#include <string>

inline constexpr int PROFIL_RECORD_SIZE = 160;
inline constexpr int PROFIL_VALUE_COUNT = 35;
inline constexpr int PROFIL_NAME_SIZE = 16;
inline constexpr int PROFIL_KEY_LENGTH = 36;  // significant characters of a looked-up name

struct PROFIL_Record {
    float values[PROFIL_VALUE_COUNT];
    char type[5];
};

// Result of Profil_Read_Values for a profile taken from the new database.
inline constexpr int PROFIL_FROM_DATABASE = 0x10000;

// Type codes of profile names.
enum {
    PROFILE_TYPE_NONE = 0,
    PROFILE_TYPE_I = 1,
    PROFILE_TYPE_T = 2,
    PROFILE_TYPE_CHANNEL = 3,
    PROFILE_TYPE_RHS = 4,
    PROFILE_TYPE_ANGLE = 5,
    PROFILE_TYPE_Z = 6,
    PROFILE_TYPE_TUBE = 7,
    PROFILE_TYPE_FLAT = 11,
    PROFILE_TYPE_ROUND = 12,
};

// Opens PROFIL ("%s\\PROFIL" under "DATA") for binary reading; the record
// count (whole records only) through record_count.  NULL when "DATA" is not
// set or the file does not open.
FILE* Profil_Open_Catalogue(long* record_count);

// Reads record k (1-based): the name cut at its first blank or after 15
// characters, and, where given, the values and the type code (terminated).
// 1 when the whole record was read.
int Profil_Read_Record(FILE* file, long k, char name[PROFIL_NAME_SIZE],
                       float values[PROFIL_VALUE_COUNT], char type[5]);

// Bisection over the open catalogue of n records.  The name is cut at its
// first blank (in a copy; the caller's text is not changed).  Record number
// 1..n, or 0 with all values 0 and type "ERR".
int Profil_File_Search(const char* name, FILE* file, long n, float values[PROFIL_VALUE_COUNT],
                       char type[5]);
int Profil_Name_Missing(const char* name, FILE* file, long n, float values[PROFIL_VALUE_COUNT],
                        char type[5]);

// The first record number (1-based) and the number of records of the run
// of round tubes; 0 when the catalogue has none.
int Profil_Tube_Run(FILE* file, long n, long* first, long* count);

// The 35 values and the type code of a profile: the record number (from
// PROFIL) or PROFIL_FROM_DATABASE (new database), 0 when the profile is not
// found or the catalogue cannot be opened.
int Profil_Read_Values(const char* name, float values[PROFIL_VALUE_COUNT], char type[5]);
// The first record of the catalogue whose stored name, blank-padded to 15
// bytes and in upper case, begins with the key (1 to 15 characters, upper
// case): that stored name (terminated), the values and the type code; false
// when there is none or no catalogue.  The answers are kept while the
// catalogue file stays the same.
bool Profil_Find_Prefix(const std::string& key, char stored[PROFIL_NAME_SIZE],
                        float values[PROFIL_VALUE_COUNT], char type[5]);
// Where Profil_Find_Prefix found a key: the record (1-based) and the first
// later record stored under the same name (0: none; the first is taken).
struct Profil_Row {
    long record = 0;
    long duplicate = 0;
};
// That row of the key; false (and a zero row) where Profil_Find_Prefix
// finds nothing.
bool Profil_Find_Prefix_Row(const std::string& key, Profil_Row* row);
// The path of the catalogue those answers come from, as
// Environment_File_Path("DATA", "PROFIL") gives it (a path found as spelt is
// not looked up again while DATA stays).
std::string Profil_Catalogue_Path();
// Forgets the last-read profile and the kept prefix answers (the next read
// goes to the file).
void Profil_Clear_Cache();
// A run in which nothing changes the catalogue (a position read, computed
// and written) holds it: the file's status is asked once while held, not
// for every kept answer.  Holds nest; the run releases what it held.  A
// catalogue changed while held is seen by the next run.  The hold holds
// the profile database ProfilData.bin with it (ProfilData_Hold).
void Profil_Hold_Catalogue();
void Profil_Release_Catalogue();

int Profile_Type_Of_Name(const char* name);
int Profile_Series_Index(const char* name);

// Registry of looked-up profiles with ids (position from 1, OR 0x20000).
inline constexpr int PROFILE_ID_BASE = 0x20000;
int Register_Profile_Name(const char* name);
int Registered_Profile_By_Name(const char* name, float* values, int n, int* type_out);
int Registered_Profile_By_Id(int id, char* name_out, int name_size, float* values, int n,
                             int* type_out);

// Fixed-length variants: names as a text and a length, results through pointers.
void Profil_Read_Values_Fixed(int* result_out, float values[PROFIL_VALUE_COUNT], const char* name,
                              int length);
void Register_Profile_Name_Fixed(int* result_out, const char* name, int length);
void Registered_Profile_By_Name_Fixed(int* result_out, float* values, const int* n_in,
                                      int* type_out, const char* name, int length);
void Registered_Profile_By_Id_Fixed(int* result_out, const int* id_in, float* values,
                                    const int* n_in, int* type_out, char* name_out, int name_size);
