// The older annex storage: the list file NADs-EC2.DEF in the DRAM directory
// (all user annexes as "#NAD" blocks with the EN 1992-1-1, EN 1993 and
// EN 1995 parameters and the EN 1990 load factors) and the project key
// "ACTIV_NAD_EC2" followed by the parameter block of the annex in use.
// Opening an older project finds the listed annex its block equals; the
// shell then makes that annex current by name.
#pragma once

#include <cstdint>
#include <cstdio>

#include "annex/ec2.h"
#include "annex/ec3.h"
#include "annex/ec5.h"

// 14 gamma sup/inf each for the persistent, accidental, earthquake and
// serviceability situations, then psi0 psi1 psi2 of twelve categories.
inline constexpr int kLegacy_Load_Factor_Count = 92;

struct NAD_Legacy_Entry {
    int32_t flag_index;  // 19 built-in entry, 17 a project block
    int32_t origin;      // 0 built-in, 1 list file, 2 project file
    char name[32];       // at most 25 characters from the list file
    EC2_Params ec2;
    EC3_Params ec3;
    EC5_Params ec5;
    double load_factors[kLegacy_Load_Factor_Count];
};

// Reads the older list once (the built-in entry heads it).
void Load_Legacy_NAD_List();
// Reads the block behind the line "ACTIV_NAD_EC2" of a project file and
// makes the listed annex it equals current (else the block itself, named
// "lokale Definitionen"); 1 when the key was there with a block read whole,
// 0 otherwise (a damaged block is said and left out: the current entry
// stays).
int NAD_Read_Legacy_Project(FILE* stream);
// The name of the current entry, "*** unbekannt ***" when there is none.
const char* NAD_Legacy_Name();
// Appends an entry of origin 1 with the default parameters and makes it
// current.
NAD_Legacy_Entry* Legacy_New_Entry();
// Reads the block "Lastfaktoren <n>"; nothing when the next word is another.
void Legacy_Read_Load_Factors(FILE* stream, NAD_Legacy_Entry* entry);
// Number of entries of the list.
int Legacy_NAD_Count();
// Returns the older list to its state at process start.
void NAD_Legacy_Forget_State();
