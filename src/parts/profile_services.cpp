#include "parts/profile_services.h"

#include "dialogs/files/profile_database.h"
#include "parts/profile_model.h"
#include "sections/catalogue/profil_catalogue.h"
#include "sections/catalogue/profil_manager.h"
#include "sections/request/dwqb_composite.h"
#include "sections/thinwalled/dwqb_calc.h"

static_assert(kCatalogue_Values == PROFILE_VALUE_RECORD_VALUES);
static_assert(DWQB_LIMIT_COUNT == 11);

Profile_Services Default_Profile_Services() {
    Profile_Services s{};
    s.use_new_profile_manager = Use_New_Profile_Manager;
    s.new_profile_manager_available = New_Profile_Manager_Available;
    s.get_profile_data = [](const char* name) -> const float* {
        const Profile_Value_Record* record = Get_Profile_Data(name);
        return record ? record->values : nullptr;
    };
    s.find_profile = [](const char* name) -> const void* { return Find_Profile(name); };
    // The database record names no shear-centre value: the link leaves y_M at
    // 0 and the thin-walled model of Compute_Profile_Values supplies it.
    s.entry_shear_centre = nullptr;
    s.profile_series_index = Profile_Series_Index;
    s.solve_model = DWQB_Calc;
    // The part records read W_pl,y and W_pl,z alone: only those two limit
    // states are solved (W_pl,y alone where the flag asks for it alone), the
    // other reals stay "not computed".
    s.composite_values = [](double values[8][11]) {
        for (int b = 0; b < 8; ++b) {
            for (int i = 0; i < 11; ++i) values[b][i] = 0.0;
            values[b][DWQB_LIMIT_W] = -1.0;
        }
        const bool minor = Plastic_Moduli_Flag != kPlastic_Modulus_Major;
        return DWQB_Get_Plastic_Moduli(&values[0][DWQB_LIMIT_W],
                                       minor ? &values[1][DWQB_LIMIT_W] : nullptr);
    };
    return s;
}

Profile_Services& Profile_Library_Services() {
    static Profile_Services services = Default_Profile_Services();
    return services;
}
