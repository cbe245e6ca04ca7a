// Section values as the member checks ask for them: a catalogue profile by
// name, or section n of the cross-section program from SILOX.EIN.
#pragma once

#include <cstdio>
#include <cstring>

#include "sections/request/profile_request.h"
#include "sections/request/section_desc.h"

namespace fuzz {

inline void Imported_Section_Values(int n) {
    Section_Request request{};
    request.request_code = PROFILE_REQUEST_IMPORTED;
    Section_Dimension_Record dims{};
    Profile_Name_Record name{};
    name.mark = ' ';
    std::memset(name.reserved, ' ', sizeof name.reserved);
    std::snprintf(name.name, sizeof name.name, "#Q%06d", n);
    for (int orientation : {0, 1})
        Section_Request_Values(nullptr, &request, &dims, &name, orientation);
}

inline void Catalogue_Section_Values(const char* profile) {
    Section_Desc_Record desc;
    Section_Desc_Init(&desc);
    if (Section_Desc_Set_Profile(&desc, 0, 0, profile)) {
        Section_Desc_Update_Catalogue(&desc);
        Section_Desc_Values(&desc, 0.0, nullptr, 0);
        Section_Desc_Values(&desc, 1.0, nullptr, 1);
    }
    Section_Desc_Release(&desc);
}

}  // namespace fuzz
