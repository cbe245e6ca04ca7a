// The rolled-profile catalogue <DATA>\PROFIL: profiles looked up by the
// names the file itself holds and by common names, their catalogue values
// read, the tube run searched, and the section values of each computed.
#include "sections/catalogue/profil_catalogue.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_input.h"
#include "section_values.h"
#include "sections/catalogue/profil_manager.h"
#include "sections/catalogue/profil_series.h"

namespace {

// The name of record k of the input, as the catalogue cuts it.
std::string Name_Of(const uint8_t* data, size_t size, size_t k) {
    const size_t at = k * PROFIL_RECORD_SIZE;
    if (at + PROFIL_NAME_SIZE > size) return {};
    std::string name(reinterpret_cast<const char*>(data + at), PROFIL_NAME_SIZE - 1);
    return name.substr(0, name.find_first_of(std::string(" \0", 2)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet_Messages();
    const fuzz::Place& place = fuzz::Private_Place();
    fuzz::Put_File(place.data / "PROFIL", data, size);
    Profil_Clear_Cache();
    const size_t records = size / PROFIL_RECORD_SIZE;
    for (const std::string& name : {Name_Of(data, size, 0), Name_Of(data, size, records / 2),
                                    Name_Of(data, size, records ? records - 1 : 0),
                                    std::string("IPE300"), std::string("R48.3X4")}) {
        float values[PROFIL_VALUE_COUNT];
        char type[5];
        Profil_Read_Values(name.c_str(), values, type);
        (void)Profile_Type_Of_Name(name.c_str());
        (void)Get_Profile_Data(name.c_str());
        fuzz::Catalogue_Section_Values(name.c_str());
        int diameter, position, thickness;
        char tube[PROFIL_NAME_SIZE + 8];
        if (Parse_Tube_Name(name.c_str(), &diameter, &position, &thickness))
            Find_Tube_Profile_Name(diameter, thickness, tube);
    }
    return 0;
}
