// The profile database <DATA>\ProfilData.bin of the new profile manager:
// profiles looked up by the names and aliases the file holds and by a
// common name, their outline built and their shear areas and section
// values computed.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/files/line_model.h"
#include "dialogs/files/profile_database.h"
#include "dialogs/files/profile_outline.h"
#include "fuzz_input.h"
#include "section_values.h"
#include "sections/catalogue/profil_catalogue.h"
#include "sections/catalogue/profil_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet_Messages();
    const fuzz::Place& place = fuzz::Private_Place();
    static const bool manager = [&] {
        fuzz::Put_File(place.exec / "Stahlkat.exe", "");
        std::filesystem::permissions(place.exec / "Stahlkat.exe",
                                     std::filesystem::perms::owner_all);
        return true;
    }();
    (void)manager;
    fuzz::Put_File(place.data / "ProfilData.bin", data, size);
    Reset_Profile_Manager_State();
    Use_New_Profile_Manager();
    ProfilData_Forget_Cache();
    Profil_Clear_Cache();

    // The names of the first and the last record, as the file gives them.
    std::vector<std::string> names{"HEA200"};
    {
        fuzz::Input_File in(data, size);
        ProfilData_Record record;
        for (int k = 0; in.f && k < 2 && Read_ProfilData_Record(in.f, &record); ++k) {
            names.push_back(record.name);
            names.push_back(record.alias);
            std::fseek(in.f, long(size / PROFILDATA_RECORD_SIZE - 1) * PROFILDATA_RECORD_SIZE,
                       SEEK_SET);
        }
    }
    for (const std::string& name : names) {
        std::unique_ptr<ProfilData_Record> profile(Load_Profile_From_Database(name.c_str()));
        if (profile) {
            double web, shear_y, shear_z;
            Profile_Shear_Areas(profile.get(), &web, &shear_y, &shear_z);
            if (Line_Model* outline = Build_Profile_Outline(profile.get()))
                Free_Line_Model(outline);
        }
        float values[PROFIL_VALUE_COUNT];
        char type[5];
        Profil_Read_Values(name.c_str(), values, type);
        fuzz::Catalogue_Section_Values(name.c_str());
    }
    return 0;
}
