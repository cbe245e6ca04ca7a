/*
 * Connects the run to the profile services and turns a catalogue name into the dimensions and
 * section values of a Steel_Profile. A link is initialised first, then given a name, which copies
 * the value record into it, and then read into the profile. The connection state is shared by all
 * links and settled by the first initialisation. Services may be absent; a missing look-up counts
 * as an unknown name.
 */
#include "parts/profile_link.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "parts/profile_services.h"
#include "printlist/text_utils.h"
#include "sections/imported/qimport.h"

namespace {

// Once Connected is 1 the services are not asked again, so Available keeps its first answer for
// the run.
int Connected = 0;
int Available = 0;

// At most the first 39 characters of text, ended, into out.
std::size_t Copy_Cut_Name(char out[kProfile_Name_Size], const char* text) {
    // The bounded length cuts a longer text and also copes with a field that has no end; the
    // terminator lands at index 39 at most.
    const std::size_t n = strnlen(text, kProfile_Name_Size - 1);
    std::memcpy(out, text, n);
    out[n] = '\0';
    return n;
}

// The name without trailing blanks, at most 39 characters.
void Trimmed_Name(const char* name, char out[kProfile_Name_Size]) {
    std::size_t n = Copy_Cut_Name(out, name);
    while (n > 0 && out[n - 1] == ' ') out[--n] = '\0';
}

void Set_Padded_Name(char* field, const char* text) {
    Copy_Cut_Name(field, text);
    Pad_String_With_Blanks(field, kProfile_Name_Size);
}

}  // namespace

int Profile_Manager_Link_Init(Profile_Manager_Link* link) {
    if (!Connected) {
        const Profile_Services& s = Profile_Library_Services();
        // The new manager is requested before its availability is asked. Without the availability
        // service the answer is 0.
        if (s.use_new_profile_manager) s.use_new_profile_manager();
        Available = s.new_profile_manager_available && s.new_profile_manager_available() ? 1 : 0;
        QImport_Enable();
        Connected = 1;
    }
    if (link) {
        std::memset(link, 0, sizeof *link);
    }
    return Available;
}

void Profile_Manager_Link_Set_Name(Profile_Manager_Link* link, const char* name) {
    if (!link || !name) return;
    char trimmed[kProfile_Name_Size];
    Trimmed_Name(name, trimmed);
    const Profile_Services& s = Profile_Library_Services();
    const float* values = s.get_profile_data ? s.get_profile_data(trimmed) : nullptr;
    // When the name is unknown the old numbers stay in values, so value_record has to be tested
    // before they are used.
    link->value_record = values ? 1 : 0;
    if (values) std::copy(values, values + kCatalogue_Values, link->values);
    // The manager's entry gives the shear centre alone: where no service
    // takes it from the entry, the manager's database is not searched.
    link->profile_entry =
        s.find_profile && s.entry_shear_centre ? s.find_profile(trimmed) : nullptr;
    if (values) {
        Set_Padded_Name(link->name, trimmed);
    } else {  // the link keeps its previous name
        link->name[kProfile_Name_Size - 1] = '\0';
        Pad_String_With_Blanks(link->name, kProfile_Name_Size);
    }
}

void Profile_From_Manager_Link(Profile_Manager_Link* link, Steel_Profile* p) {
    if (!link || !p) return;
    // After a failed look-up the link still bears its previous name, so this second try can fill
    // the profile from that earlier entry.
    if (!link->value_record) {
        char own[kProfile_Name_Size];
        std::memcpy(own, link->name, sizeof own);
        own[kProfile_Name_Size - 1] = '\0';
        Profile_Manager_Link_Set_Name(link, own);
    }
    if (!link->value_record) {
        // Source, type and material stay as the caller set them; only what a catalogue entry would
        // supply is emptied.
        p->rolled = 0;
        p->r = p->r2 = 0.0;
        p->d1 = p->d2 = p->d3 = p->d4 = p->d5 = p->d6 = 0.0;
        p->A = p->y_s = p->z_s = p->y_M = p->z_M = 0.0;
        p->I_y = p->I_z = p->I_yz = p->I_T = p->I_w = p->alpha = 0.0;
        p->W_pl_y = p->W_pl_z = 0.0;
        Set_Padded_Name(p->name, "???");
        return;
    }
    auto v = [link](int i) { return static_cast<double>(link->values[i]); };
    // Dimensions, cm to mm.  A catalogue without a root radius gives r = t_f.
    p->d1 = v(kCat_h) * 10.0;
    // The catalogue gives one flange width and thickness, used for both flanges.
    p->d3 = p->d5 = v(kCat_b) * 10.0;
    p->d4 = p->d6 = v(kCat_t_f) * 10.0;
    p->d2 = v(kCat_t_w) * 10.0;
    p->rolled = 1;
    // Reads d4, which must be set by now: r = 0 with t_f = 1.3 cm gives r = 13 mm.
    p->r = v(kCat_r) >= 0.001 ? v(kCat_r) * 10.0 : p->d4;
    p->r2 = std::max(0.0, v(kCat_r2) * 10.0);
    char name[kProfile_Name_Size];
    std::memcpy(name, link->name, sizeof name);
    name[kProfile_Name_Size - 1] = '\0';
    // Section values.
    p->A = v(kCat_A) * 100.0;
    p->y_s = -v(kCat_e_y) * 10.0;
    // Measured from the edge opposite to e_z: h = 15 and e_z = 4.8 give 102 mm.
    p->z_s = (v(kCat_h) - v(kCat_e_z)) * 10.0;
    p->I_y = v(kCat_I_y) * 10000.0;
    p->I_z = v(kCat_I_z) * 10000.0;
    // Kept in degrees and needed by I_yz next, whose sine factor is -2 pi/180; its 5000 is the
    // half times 10000 for cm⁴ to mm⁴.
    p->alpha = std::atan(v(kCat_tan_alpha)) * 57.29577951308232;
    // Product moment from the principal moments: (I_xi - I_eta)/2 sin(-2 alpha).
    p->I_yz = std::fabs(p->alpha) > 0.01 ? (v(kCat_I_xi) - v(kCat_I_eta)) * 5000.0 *
                                               std::sin(p->alpha * -0.03490658503988659)
                                         : 0.0;
    p->I_T = v(kCat_I_T) * 10000.0;
    // The factors follow the power of the length: 10⁶ for cm⁶ here, 10³ for the cm³ of the plastic
    // moduli.
    p->I_w = v(kCat_I_w) * 1000000.0;
    p->W_pl_y = v(kCat_W_pl_y) * 1000.0;
    p->W_pl_z = v(kCat_W_pl_z) * 1000.0;
    const Profile_Services& s = Profile_Library_Services();
    // Stays 0 when the link has no manager entry, even if the value record was found.
    p->y_M = link->profile_entry && s.entry_shear_centre
                 ? s.entry_shear_centre(link->profile_entry) * 10.0
                 : 0.0;
    p->z_M = 0.0;
    Set_Padded_Name(p->name, name);
}
