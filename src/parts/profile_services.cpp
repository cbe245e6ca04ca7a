#include "parts/profile_services.h"

Profile_Services Default_Profile_Services() {
    // Neither the catalogue client nor the solver's calculation driver is
    // linked into this library yet: names stay unknown, models unsolved.
    return Profile_Services{};
}

Profile_Services& Profile_Library_Services() {
    static Profile_Services services = Default_Profile_Services();
    return services;
}
