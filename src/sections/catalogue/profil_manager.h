// Client of the environment's profile manager: which generation is in use
// (the new Stahlkat.exe with ProfilData.bin, or the old PROFILE with the
// catalogue PROFIL), the start of the manager and its answer, and the values
// of a profile by name in one static value record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "sections/catalogue/profil_catalogue.h"

inline constexpr int PROFILE_VALUE_RECORD_VALUES = 27;

struct Profile_Value_Record {
    char family;  // family letter
    char name[19];
    float values[PROFILE_VALUE_RECORD_VALUES];  // catalogue units (cm)
};

// Switches to the new manager (never switched back) and puts the thin-walled
// solver into outline mode for every calculation (DWQB_Outline_Option).
void Use_New_Profile_Manager();
// The solver's outline switch under the name of the section programs'
// services: the same int as DWQB_Outline_Option; non-zero acts in every
// calculation like the calculation flag 0x1000.
extern int32_t& DWQB_Composite_Switch;
// 0 while the switch is off; else whether Stahlkat.exe is installed in the
// directory named by "EXEC" (tested once, the answer kept).
int New_Profile_Manager_Available();
// Whether X7-Silox\Formblick.exe is installed under "EXEC" (tested once).
int Formblick_Available();
// Default name (every blank passed as '~') and filter of the next start;
// NULL clears them.
void Set_Profile_Manager_Default(const char* name);
void Set_Profile_Manager_Filter(const char* text);
// Starts the manager and waits for its answer: the chosen name (a static
// buffer overwritten by the next run) or NULL.  Mode 0 starts the old
// manager without waiting; mode 1 starts the manager in use and returns at once.
const char* Run_Profile_Manager(int mode);
// The values of a profile by name (static record, overwritten by every
// successful call), or NULL.
const Profile_Value_Record* Get_Profile_Data(const char* name);
// The name of the catalogue entry whose values Get_Profile_Data gives for a
// name (the old catalogue takes the first entry that begins with the name:
// "IPE33" gives IPE330), trimmed, into out; 1 when found, else 0.
int Profile_Catalogue_Entry_Name(const char* name, char* out, size_t size);
// The catalogue row whose values Get_Profile_Data gives for a name: the
// path of the catalogue file, the record number (1-based; 0 in the new
// database, which the data check does not number) and the first later
// record stored under the same name (0: none).  1 when found, else 0.
struct Profile_Catalogue_Row {
    std::string file;
    long record = 0;
    long duplicate = 0;
};
int Profile_Catalogue_Row_Of(const char* name, Profile_Catalogue_Row* row);
// 1 and the record filled from the new database's cached profile, 0 when no
// profile has that name.
int Copy_Profile_Data(const char* name, Profile_Value_Record* record);

// Forgets the switch, the availability answers, default and filter (tests).
void Reset_Profile_Manager_State();
