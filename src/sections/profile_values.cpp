// Profile section values (see profile_values.h).
#include "sections/profile_values.h"

#include "sections/dwqb_model.h"

int32_t Catalogue_Value_Mask = 30;

namespace {

constexpr int32_t NO_REQUEST = 99999;  // request code of a key that never matches

// The request as kept in the key (a thin-walled input snapshot, zero-filled
// before it is laid in, so that padding never decides a comparison).
struct Profile_Key {
    int32_t request_code;
    int32_t catalogue_number;
    int32_t position_flag;
    float values[36];
    double position[3];  // offset y, offset z (cm), angle (radians)
    char name[36];
    char mark;
};

struct Kept_Request {
    DWQB_Input_Snapshot key;
    bool succeeded;  // the calculation behind the key succeeded
};

Kept_Request& Kept() {
    static Kept_Request kept = [] {
        Kept_Request k{};
        DWQB_Input_Init(&k.key);
        Profile_Key* p = DWQB_Input_Fixed<Profile_Key>(&k.key);
        p->request_code = NO_REQUEST;
        p->mark = ' ';
        return k;
    }();
    return kept;
}

}  // namespace

void Reset_Profile_Key() {
    Kept_Request& k = Kept();
    DWQB_Input_Fixed<Profile_Key>(&k.key)->request_code = NO_REQUEST;
    k.succeeded = false;
}
