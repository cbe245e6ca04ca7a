#include "parts/steel_profile.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "parts/profile_link.h"
#include "parts/profile_services.h"

const char Profile_Type_Names[kProfile_Types][12] = {
    "Default",  "Flachstahl", "Rundstahl", "L-Profil",     "I-Profil",   "H-Profil",
    "C-Profil", "DIL-Profil", "Rechteck",  "Rohr",         "S-Profil",   "T-Profil",
    "U-Profil", "W-Profil",   "Z-Profil",  "\xABI-Profil", "Hohlkasten", "Trapez",
};

namespace {

constexpr double kSqrt2 = 1.4142135623730951;

bool Near(double a, double b) {
    return std::fabs(a - b) <= 0.01;
}

}  // namespace

int Profile_Is_I_Family(int type) {
    return type == 4 || type == 5 || type == 7 || type == 10 || type == 13;
}

int Profile_Has_Two_Flanges(int type) {
    return Profile_Is_I_Family(type) || type == 16;
}

void Init_Profile(Steel_Profile* p) {
    if (!p) return;
    std::memset(p, 0, sizeof *p);
    Material_Init(&p->material);
    std::memset(p->name, ' ', kProfile_Name_Size - 1);
    p->manager_profile = Profile_Manager_Link_Init(nullptr);
}

void Copy_Profile(const Steel_Profile* src, Steel_Profile* dst) {
    if (!dst) return;
    Init_Profile(dst);
    if (!src) return;
    const int available = dst->manager_profile;
    *dst = *src;
    Material_Copy(&src->material, &dst->material);
    dst->manager_profile = available;
}

int Profiles_Equal(const Steel_Profile* a, const Steel_Profile* b) {
    if (!a || !b) return 0;
    if (a->source != b->source) return 0;
    if (a->source < kProfile_Imported) {
        if (a->type != b->type) return 0;
        if (std::strncmp(a->name, b->name, kProfile_Name_Size) != 0) return 0;
        if (a->rolled != b->rolled) return 0;
        const double da[8] = {a->d1, a->d2, a->d3, a->d4, a->d5, a->d6, a->d7, a->d8};
        const double db[8] = {b->d1, b->d2, b->d3, b->d4, b->d5, b->d6, b->d7, b->d8};
        for (int i = 0; i < 8; ++i)
            if (!Near(da[i], db[i])) return 0;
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

void Get_Profile_Corner_Legs(const Steel_Profile* p, double* c_o_out, double* c_u_out,
                             double* c_2_out) {
    double c_o = 0.0, c_u = 0.0, c_2 = 0.0;
    if (p && p->source != kProfile_Imported) {
        if (p->rolled) {
            c_o = c_u = p->r;
            c_2 = p->r2;
        } else {
            c_o = p->full_penetration_upper ? 0.0 : kSqrt2 * p->a_o;
            c_u = p->full_penetration_lower ? 0.0 : kSqrt2 * p->a_u;
        }
        const int type = p->type;
        if (type == 1 || type == 2 || type == 9) {
            c_o = c_u = c_2 = 0.0;
        } else if (type == 3 || type == 6 || type == 12) {
            c_u = 0.0;
            if (!p->rolled) c_o = 0.0;
        } else if (type == 8) {
            if (!p->rolled) c_o = c_u = 0.0;
        } else if (type == 11 || type == 15) {
            c_u = 0.0;
        } else if (Profile_Is_I_Family(type)) {
            if (p->d3 < p->d2 + 2.0 * c_o) c_o = 0.0;
            if (p->d2 + 2.0 * c_u > p->d5) c_u = 0.0;
        } else if (type == 16 || type == 17) {
            c_o = c_u = 0.0;
        }
    }
    if (c_o_out) *c_o_out = c_o;
    if (c_u_out) *c_u_out = c_u;
    if (c_2_out) *c_2_out = c_2;
}

double Get_Profile_Taper_Angle(const Steel_Profile* p) {
    if (!p || (p->type != 16 && p->type != 17)) return 0.0;
    const double delta = p->d5 - p->d3;
    if (std::fabs(delta) <= 0.001) return 0.0;
    const double H = p->type == 17 ? p->d1 : p->d1 - p->d4 - p->d6;
    return std::atan(delta / 2.0 / H);
}

namespace {

// Largest (max) or smallest element thickness.
double Profile_Thickness(const Steel_Profile* p, bool largest) {
    if (!p || p->source == kProfile_Imported) return 0.0;
    auto pick = [largest](double a, double b) { return largest ? std::max(a, b) : std::min(a, b); };
    switch (p->type) {
        case 1:
            return std::min(p->d1, p->d2);
        case 2:
            return p->d1;
        case 3:
        case 6:
        case 8:
        case 11:
        case 12:
        case 14:
        case 15:
        case 17:
            return pick(p->d2, p->d4);
        case 4:
        case 5:
        case 7:
        case 10:
        case 13:
        case 16:
            return pick(pick(p->d2, p->d4), p->d6);
        case 9:
            return p->d2;
        default:
            return 0.0;
    }
}

}  // namespace

double Get_Profile_Max_Thickness(const Steel_Profile* p) {
    return Profile_Thickness(p, true);
}
double Get_Profile_Min_Thickness(const Steel_Profile* p) {
    return Profile_Thickness(p, false);
}

int Profile_Types_Match(int family, int type) {
    if (Profile_Is_I_Family(type)) return family == 4;
    if (type == 6 || type == 12) return family == 12;
    if (type == 8 || type == 9) return family == 9;
    if (type == 11 || type == 15) return family == 11;
    return family == type;
}

void Symmetrise_Profile_Flanges(Steel_Profile* p) {
    if (!p || p->source != kProfile_Parametrised || p->type >= kProfile_Types) return;
    if (Profile_Has_Two_Flanges(p->type)) {
        p->d5 = p->d3;
        p->d6 = p->d4;
        if (!p->rolled) p->a_u = p->a_o;
    } else if (p->type == 3 || p->type == 17) {
        p->d4 = p->d6 = p->d2;
    }
}

int Find_Profile_In_Library(const char* name, int* type) {
    if (!name || !type) return 0;
    const auto series = Profile_Library_Services().profile_series_index;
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
            int standard = 4;
            if (first == 'H')
                standard = 5;
            else if (first == 'D')
                standard = 7;
            else if (first == 'S')
                standard = 10;
            else if (first == 'W')
                standard = 13;
            return take(standard, {4, 5, 7, 10, 13});
        }
        case 1:
            return take(8, {8});
        case 2:
            return take(first == 'C' ? 6 : 12, {12, 6});
        case 3:
            return take(first == 'T' ? 11 : 15, {11, 15});
        case 4:
            return take(3, {3});
        case 5:
            return take(14, {14});
        case 6:
            return take(9, {9});
        default:
            return 0;
    }
}

double Taper_Mean_Product(double k, double a, double b) {
    return b > a + 0.001 ? k * (a + b) / 2.0 : k * a;
}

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
        upper[i] = (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 'a' + 'A') : c;
    }
    if (upper[0] != 'H' || upper[1] != 'E') return;
    if (upper[2] != 'A' && upper[2] != 'B' && upper[2] != 'M') return;
    if (upper[n - 1] >= 'A') return;
    // "HE", then the digits and signs of the rest, then its letters.
    size_t k = 2;
    name[0] = 'H';
    name[1] = 'E';
    for (size_t i = 2; i < n; ++i)
        if (upper[i] < 'A') name[k++] = static_cast<char>(upper[i]);
    for (size_t i = 2; i < n; ++i)
        if (upper[i] >= 'A') name[k++] = static_cast<char>(upper[i]);
}
