// Link of a catalogue profile to the profile manager: a profile name with
// the catalogue client's value record and the manager's entry of it, and the
// fill of a Steel_Profile from them.  The first link initialisation of a run
// connects the client and decides whether the new profile manager is there.
#pragma once

#include "parts/profile_services.h"
#include "parts/steel_profile.h"

struct Profile_Manager_Link {
    char name[kProfile_Name_Size];  // blank-padded to 39 characters when set
    // The catalogue's value record of the name, copied: the client's record
    // is overwritten by its next look-up.
    int value_record;  // 1 when the name was found
    float values[kCatalogue_Values];
    // The manager's entry of the name; null when unknown or when no service
    // reads the shear centre from an entry.
    const void* profile_entry;
};

// One-time connection of the run, then clears the link when one is given.
// Returns the availability of the new profile manager.
int Profile_Manager_Link_Init(Profile_Manager_Link* link);
// Looks the name up; a name the catalogue knows becomes the link's name.
void Profile_Manager_Link_Set_Name(Profile_Manager_Link* link, const char* name);
// Dimensions and section values of the linked catalogue profile (mm); an
// unknown name leaves the profile empty with the name "???".
void Profile_From_Manager_Link(Profile_Manager_Link* link, Steel_Profile* p);
