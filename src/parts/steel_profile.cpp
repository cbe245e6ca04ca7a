/*
 * Holds the table that classifies the shape types of a steel profile, and the operations on a
 * profile record that need no section solve: initialise, copy, compare, read corner legs, taper
 * and thickness, and reconcile names and types. The table is indexed by the type number, and the
 * functions that branch on geometry take family or flange count from it, so types of one family
 * share one formula. They read the dimensions d1..d8 by position, whose meaning depends on the
 * type. Section values such as A or I_y are not computed here and go stale when dimensions change.
 */
#include "parts/steel_profile.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "parts/profile_link.h"
#include "parts/profile_services.h"
#include "parts/record_bytes.h"

// The longest entries have ten characters, so each still ends in a zero byte within its 12-byte
// field. The order is that of Profile_Type.
const char Profile_Type_Names[kProfile_Types][12] = {
    "Default",  "Flachstahl", "Rundstahl", "L-Profil",     "I-Profil",   "H-Profil",
    "C-Profil", "DIL-Profil", "Rechteck",  "Rohr",         "S-Profil",   "T-Profil",
    "U-Profil", "W-Profil",   "Z-Profil",  "\xABI-Profil", "Hohlkasten", "Trapez",
};

namespace {

constexpr double kSqrt2 = 1.4142135623730951;

// Labels of d1..d6.
constexpr const char* kNo_Dimensions[6] = {"", "", "", "", "", ""};
constexpr const char* kBar_Dimensions[6] = {"h", "t", "", "", "", ""};
constexpr const char* kRound_Dimensions[6] = {"d", "", "", "", "", ""};
constexpr const char* kAngle_Dimensions[6] = {"l1", "t1", "l2", "t2", "", ""};
constexpr const char* kTwo_Flange_Dimensions[6] = {"h", "t_w", "b_fo", "t_fo", "b_fu", "t_fu"};
constexpr const char* kChannel_Dimensions[6] = {"h", "t_w", "l", "t_f", "", ""};
constexpr const char* kWidth_Dimensions[6] = {"h", "t_w", "b", "t_f", "", ""};
constexpr const char* kTube_Dimensions[6] = {"d", "t", "", "", "", ""};
constexpr const char* kTee_Dimensions[6] = {"h", "t_w", "b_f", "t_f", "", ""};
constexpr const char* kTrapezoid_Dimensions[6] = {"h", "t_w", "b_f", "t_f", "b", ""};

// The row position is the type number, since Profile_Traits indexes the table directly; rows must
// stay in enum order. The second column is the number Profile_Types_Match compares with: row 6, a
// channel, carries 12 and row 8, a hollow section, carries 9.
const Profile_Type_Traits kTraits[kProfile_Types] = {
    {kFamily_None, kType_Default, 0, Profile_Type_Names[0], kNo_Dimensions},
    {kFamily_Flat_Bar, kType_Flat_Bar, 0, Profile_Type_Names[1], kBar_Dimensions},
    {kFamily_Round_Bar, kType_Round_Bar, 0, Profile_Type_Names[2], kRound_Dimensions},
    {kFamily_Angle, kType_Angle, 0, Profile_Type_Names[3], kAngle_Dimensions},
    {kFamily_I, kType_I, 2, Profile_Type_Names[4], kTwo_Flange_Dimensions},
    {kFamily_I, kType_I, 2, Profile_Type_Names[5], kTwo_Flange_Dimensions},
    {kFamily_Channel, kType_U, 1, Profile_Type_Names[6], kChannel_Dimensions},
    {kFamily_I, kType_I, 2, Profile_Type_Names[7], kTwo_Flange_Dimensions},
    {kFamily_Rectangular_Hollow, kType_Tube, 1, Profile_Type_Names[8], kWidth_Dimensions},
    {kFamily_Tube, kType_Tube, 0, Profile_Type_Names[9], kTube_Dimensions},
    {kFamily_I, kType_I, 2, Profile_Type_Names[10], kTwo_Flange_Dimensions},
    {kFamily_Tee, kType_T, 1, Profile_Type_Names[11], kTee_Dimensions},
    {kFamily_Channel, kType_U, 1, Profile_Type_Names[12], kChannel_Dimensions},
    {kFamily_I, kType_I, 2, Profile_Type_Names[13], kTwo_Flange_Dimensions},
    {kFamily_Z, kType_Z, 1, Profile_Type_Names[14], kWidth_Dimensions},
    {kFamily_Tee, kType_T, 1, Profile_Type_Names[15], kTee_Dimensions},
    {kFamily_Box, kType_Box, 2, Profile_Type_Names[16], kTwo_Flange_Dimensions},
    {kFamily_Trapezoid, kType_Trapezoid, 1, Profile_Type_Names[17], kTrapezoid_Dimensions},
};

// The tolerance is absolute and inclusive: 200.0 and 200.008 count as equal, 200.0 and 200.02 do
// not.
bool Near(double a, double b) {
    return std::fabs(a - b) <= 0.01;
}

}  // namespace

// A type of -1 or 18 gets row 0, so callers may pass an unchecked type and end up in kFamily_None
// with no flanges.
const Profile_Type_Traits& Profile_Traits(int type) {
    return kTraits[type >= 0 && type < kProfile_Types ? type : kType_Default];
}

int Profile_Is_I_Family(int type) {
    return Profile_Family_Of(type) == kFamily_I;
}

int Profile_Has_Two_Flanges(int type) {
    return Profile_Traits(type).flanges == 2;
}

namespace {

// Every value zero, the material blank, the name blank; padding zero (a
// constant).
constexpr Steel_Profile kBlank_Profile = [] {
    Steel_Profile p{};
    p.material = kMaterial_Blank;
    // Stops one short of the field, so the last byte stays zero and ends the string after 39
    // blanks.
    for (int i = 0; i < kProfile_Name_Size - 1; ++i) p.name[i] = ' ';
    return p;
}();

}  // namespace

void Init_Profile(Steel_Profile* p) {
    if (!p) return;
    const int available = Profile_Manager_Link_Init(nullptr);
    Record_Copy(p, &kBlank_Profile);
    // Set after the copy, which overwrites the whole record including this flag.
    p->manager_profile = available;
}

// Every byte of the source but the link to the profile manager, which is
// this program's.
void Copy_Profile(const Steel_Profile* src, Steel_Profile* dst) {
    if (!dst) return;
    // A null source also resets dst instead of leaving its old contents.
    if (!src || src == dst) {  // a copy onto itself leaves the initial record
        Init_Profile(dst);
        return;
    }
    const int available = Profile_Manager_Link_Init(nullptr);
    Record_Copy(dst, src);
    dst->manager_profile = available;
}

// A null argument gives 0, even when both are null. For imported sections only source and material
// decide. Section values are not compared, so a computed profile can equal one not yet computed.
int Profiles_Equal(const Steel_Profile* a, const Steel_Profile* b) {
    if (!a || !b) return 0;
    if (a->source != b->source) return 0;
    if (a->source < kProfile_Imported) {
        if (a->type != b->type) return 0;
        // The blank padding counts: a padded name differs from the same name without its blanks.
        if (std::strncmp(a->name, b->name, kProfile_Name_Size) != 0) return 0;
        if (a->rolled != b->rolled) return 0;
        const double da[8] = {a->d1, a->d2, a->d3, a->d4, a->d5, a->d6, a->d7, a->d8};
        const double db[8] = {b->d1, b->d2, b->d3, b->d4, b->d5, b->d6, b->d7, b->d8};
        for (int i = 0; i < 8; ++i)
            if (!Near(da[i], db[i])) return 0;
        // Only the corner data that applies is compared: throats and penetration flags when
        // welded, root radii when rolled. Testing a alone is enough, as both flags are equal by
        // now.
        if (!a->rolled) {
            if (!Near(a->a_o, b->a_o) || !Near(a->a_u, b->a_u)) return 0;
            if (a->full_penetration_upper != b->full_penetration_upper ||
                a->full_penetration_lower != b->full_penetration_lower)
                return 0;
        } else if (!Near(a->r, b->r) || !Near(a->r2, b->r2)) {
            return 0;
        }
        if (a->hot_finished != b->hot_finished) return 0;
    }
    return Materials_Equal(&a->material, &b->material);
}

// First takes the legs from the radii or weld throats, then clears those the shape family does not
// have. A null or imported profile yields zeros, and each output pointer may be null.
void Get_Profile_Corner_Legs(const Steel_Profile* p, double* c_o_out, double* c_u_out,
                             double* c_2_out) {
    double c_o = 0.0, c_u = 0.0, c_2 = 0.0;
    if (p && p->source != kProfile_Imported) {
        if (p->rolled) {
            c_o = c_u = p->r;
            c_2 = p->r2;
        } else {
            // A full penetration weld leaves no leg beside the web. A fillet weld with a throat of
            // 5 gives a leg of 7.07.
            c_o = p->full_penetration_upper ? 0.0 : kSqrt2 * p->a_o;
            c_u = p->full_penetration_lower ? 0.0 : kSqrt2 * p->a_u;
        }
        switch (Profile_Family_Of(p->type)) {
            case kFamily_Flat_Bar:
            case kFamily_Round_Bar:
            case kFamily_Tube:
                c_o = c_u = c_2 = 0.0;
                break;
            case kFamily_Angle:
            case kFamily_Channel:
                // One leg stands for the channel's two equal corners; Web_Depth therefore
                // subtracts c_o twice there.
                c_u = 0.0;
                if (!p->rolled) c_o = 0.0;
                break;
            case kFamily_Rectangular_Hollow:
                // A rolled hollow section keeps both radii. The section sums use r2 for the inner
                // corners and r for the outer ones.
                if (!p->rolled) c_o = c_u = 0.0;
                break;
            case kFamily_Tee:
                c_u = 0.0;
                break;
            case kFamily_I:
                // The leg counts only if the flange is wide enough to carry it on both sides of
                // the web. With a web of 10 and a leg of 7.07 the flange needs 24.14; a flange of
                // 20 sets the leg to zero.
                if (p->d3 < p->d2 + 2.0 * c_o) c_o = 0.0;
                if (p->d2 + 2.0 * c_u > p->d5) c_u = 0.0;
                break;
            case kFamily_Box:
            case kFamily_Trapezoid:
                c_o = c_u = 0.0;
                break;
            default:
                break;
        }
    }
    if (c_o_out) *c_o_out = c_o;
    if (c_u_out) *c_u_out = c_u;
    if (c_2_out) *c_2_out = c_2;
}

// Positive when the foot is wider than the top, negative when narrower. It uses only the
// dimensions, so Complete_Dimensions can call it repeatedly while it widens a trapezoid's top
// plate.
double Get_Profile_Taper_Angle(const Steel_Profile* p) {
    if (!p || (p->type != kType_Box && p->type != kType_Trapezoid)) return 0.0;
    const double delta = p->d5 - p->d3;
    if (std::fabs(delta) <= 0.001) return 0.0;
    // A box web runs between the flanges, a trapezoid's leg over the full height. Box with h 300,
    // flanges 20 thick, widths 200 and 252: 26 / 260 = 0.1, about 0.0997 rad.
    const double H = p->type == kType_Trapezoid ? p->d1 : p->d1 - p->d4 - p->d6;
    return std::atan(delta / 2.0 / H);
}

namespace {

// Largest (max) or smallest element thickness.
double Profile_Thickness(const Steel_Profile* p, bool largest) {
    if (!p || p->source == kProfile_Imported) return 0.0;
    auto pick = [largest](double a, double b) { return largest ? std::max(a, b) : std::min(a, b); };
    switch (Profile_Family_Of(p->type)) {
        case kFamily_None:
            return 0.0;
        case kFamily_Flat_Bar:
            // The thinner side is the thickness for both the largest and the smallest query,
            // whichever way round h and t were given.
            return std::min(p->d1, p->d2);
        case kFamily_Round_Bar:
            return p->d1;
        case kFamily_Tube:
            return p->d2;
        default:  // web d2, flange d4, a second flange d6
            // Web 8 with flanges 12 and 15 gives 15 as largest and 8 as smallest. With fewer than
            // two flanges d6 is left out, since it may be zero and would win the minimum.
            return Profile_Has_Two_Flanges(p->type) ? pick(pick(p->d2, p->d4), p->d6)
                                                    : pick(p->d2, p->d4);
    }
}

}  // namespace

double Get_Profile_Max_Thickness(const Steel_Profile* p) {
    return Profile_Thickness(p, true);
}
double Get_Profile_Min_Thickness(const Steel_Profile* p) {
    return Profile_Thickness(p, false);
}

// The family must be given by its representative number: family 12 accepts type 6, but family 6
// does not.
int Profile_Types_Match(int family, int type) {
    // Without this test an out-of-range type would fall back to row 0 and match family 0.
    if (type < 0 || type >= kProfile_Types) return family == type;
    return family == Profile_Traits(type).match_family;
}

// Catalogue and imported profiles keep their dimensions. The section values are not refreshed, so
// they must be computed again afterwards.
void Symmetrise_Profile_Flanges(Steel_Profile* p) {
    if (!p || p->source != kProfile_Parametrised || p->type >= kProfile_Types) return;
    if (Profile_Has_Two_Flanges(p->type)) {
        p->d5 = p->d3;
        p->d6 = p->d4;
        if (!p->rolled) p->a_u = p->a_o;
    } else if (p->type == kType_Angle || p->type == kType_Trapezoid) {
        // Here the first thickness d2 is carried over to the second leg of an angle or the top
        // plate of a trapezoid.
        p->d4 = p->d6 = p->d2;
    }
}

// The type is both input and output: it is written only when it comes in as 0, and a result of 0
// leaves it unchanged.
int Find_Profile_In_Library(const char* name, int* type) {
    if (!name || !type) return 0;
    const auto series = Profile_Library_Services().profile_series_index;
    // Without a series service the index is -1, which ends in the default case and rejects the
    // name.
    const int s = series ? series(name) : -1;
    const char first = name[0];
    // Type 0 takes the series' type (or the one its first letter names);
    // any other type must belong to the series.
    auto take = [type](int standard, std::initializer_list<int> accepted) {
        if (*type == 0) {
            *type = standard;
            return 1;
        }
        for (int t : accepted)
            if (*type == t) return 1;
        return 0;
    };
    switch (s) {
        case 0: {
            int standard = kType_I;
            if (first == 'H')
                standard = kType_H;
            else if (first == 'D')
                standard = kType_DIL;
            else if (first == 'S')
                standard = kType_S;
            else if (first == 'W')
                standard = kType_W;
            return take(standard, {kType_I, kType_H, kType_DIL, kType_S, kType_W});
        }
        case 1:
            return take(kType_Rectangular_Hollow, {kType_Rectangular_Hollow});
        case 2:
            return take(first == 'C' ? kType_C : kType_U, {kType_U, kType_C});
        case 3:
            return take(first == 'T' ? kType_T : kType_Half_I, {kType_T, kType_Half_I});
        case 4:
            return take(kType_Angle, {kType_Angle});
        case 5:
            return take(kType_Z, {kType_Z});
        case 6:
            return take(kType_Tube, {kType_Tube});
        default:
            return 0;
    }
}

// The mean is taken only upwards: k 2, a 10 gives 30 for b 20, but 20 for b 5.
double Taper_Mean_Product(double k, double a, double b) {
    return b > a + 0.001 ? k * (a + b) / 2.0 : k * a;
}

// Rewrites the name in place and leaves it unchanged if any of the checks fails. The length stays
// the same, so trailing blanks and the end of the string keep their place.
void Normalise_HE_Name(char* name) {
    if (!name) return;
    const size_t length = std::strlen(name);
    size_t n = length;
    while (n > 0 && name[n - 1] == ' ') --n;
    if (n < 3) return;
    unsigned char upper[kProfile_Name_Size * 2];
    if (n > sizeof upper) return;
    for (size_t i = 0; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        // Only a to z are raised. Working on unsigned bytes makes characters above 127 compare as
        // letters below, not as negative values.
        upper[i] = (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 'a' + 'A') : c;
    }
    if (upper[0] != 'H' || upper[1] != 'E') return;
    if (upper[2] != 'A' && upper[2] != 'B' && upper[2] != 'M') return;
    // A name that ends in a letter is not rearranged.
    if (upper[n - 1] >= 'A') return;
    // "HE", then the digits and signs of the rest, then its letters.
    size_t k = 2;
    name[0] = 'H';
    name[1] = 'E';
    // Two passes over the upper-case copy keep the order within each group, and reading from the
    // copy makes overwriting name harmless. For "HEA280" the first pass writes 280 at positions 2
    // to 4, the second A at 5. An inner blank sorts with the digits: "HEA 280" becomes "HE 280A".
    for (size_t i = 2; i < n; ++i)
        if (upper[i] < 'A') name[k++] = static_cast<char>(upper[i]);
    for (size_t i = 2; i < n; ++i)
        if (upper[i] >= 'A') name[k++] = static_cast<char>(upper[i]);
}
