// Records of the two profile catalogues as the installation ships them,
// made here for the seeds and the targets that need a sound catalogue.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "dialogs/files/profile_database.h"
#include "sections/catalogue/profil_catalogue.h"

namespace fuzz {

struct Catalogue_Profile {
    const char* name;
    const char* type;  // three series characters and the family letter
    float values[28];  // h b t_w t_f A mass e_z e_y tan I_y I_z W_y W_z ... (cm)
};

// IPE 300, HE 200 A, a tube and an angle (values in cm).
inline constexpr Catalogue_Profile kCatalogue[] = {
    {"HEA200", "HEAD", {19.0f, 20.0f, 0.65f, 1.0f,  53.8f,  42.3f, 9.5f,  10.0f, 0,    3692,
                        1336,  389,   134,   3692,  389,    389,   8.28f, 430,   1336, 134,
                        134,   4.98f, 204,   21.0f, 108000, 1.8f,  0,     0}},
    {"IPE300", "IPED", {30.0f, 15.0f, 0.71f, 1.07f, 53.8f,  42.2f, 15.0f, 7.5f, 0,   8356,
                        604,   557,   80.5f, 8356,  557,    557,   12.5f, 628,  604, 80.5f,
                        80.5f, 3.35f, 125,   20.1f, 126000, 1.5f,  0,     0}},
    {"L100X10", "L  L", {10.0f, 10.0f, 1.0f,  1.0f, 19.2f, 15.0f, 2.82f, 2.82f, 1.0f,  177,
                         177,   24.6f, 24.6f, 280,  39.6f, 39.6f, 3.82f, 0,     73.0f, 18.3f,
                         18.3f, 1.95f, 0,     6.4f, 0,     1.2f,  0.6f,  0}},
    {"R48.3X4", "RO K", {4.83f, 4.83f, 0.4f,  0.4f,  5.57f, 4.37f, 2.42f, 2.42f, 0,     13.8f,
                         13.8f, 5.7f,  5.7f,  13.8f, 5.7f,  5.7f,  1.57f, 7.87f, 13.8f, 5.7f,
                         5.7f,  1.57f, 7.87f, 27.5f, 0,     0,     0,     0}},
};

inline void Put_Float(unsigned char* at, float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, 4);
    for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(bits >> (8 * i));
}

// The PROFIL file of the profiles above (sorted by name).
inline std::string Profil_File() {
    std::string file;
    for (const Catalogue_Profile& p : kCatalogue) {
        unsigned char record[PROFIL_RECORD_SIZE] = {};
        std::memset(record, ' ', PROFIL_NAME_SIZE);
        std::memcpy(record, p.name, std::strlen(p.name));
        for (int i = 0; i < 28; ++i) Put_Float(record + 16 + 4 * i, p.values[i]);
        std::memcpy(record + 156, p.type, 4);
        file.append(reinterpret_cast<const char*>(record), sizeof record);
    }
    return file;
}

// The ProfilData.bin file of the profiles above: family code, rotation
// count 1 (the name bytes rotated left by one bit), an alias for IPE 300.
inline std::string ProfilData_File() {
    std::string file;
    for (const Catalogue_Profile& p : kCatalogue) {
        const int family = p.type[3] == 'D' ? 0 : p.type[3] == 'L' ? 3 : 5;
        const std::string alias = std::strcmp(p.name, "IPE300") == 0 ? "IPE 300" : "";
        const std::string text = std::string(p.name) + alias;
        unsigned char record[PROFILDATA_RECORD_SIZE] = {};
        record[0] = static_cast<unsigned char>(family << 4 | 1);
        record[1] = static_cast<unsigned char>(std::strlen(p.name));
        record[2] = static_cast<unsigned char>(alias.size());
        record[3] = family == 0 ? 1 : 40;
        for (size_t i = 0; i < text.size(); ++i) {
            const unsigned c = static_cast<unsigned char>(text[i]);
            record[5 + i] = static_cast<unsigned char>((c << 1 | c >> 7) & 0xFF);
        }
        for (int i = 0; i < 28; ++i) Put_Float(record + 44 + 4 * i, p.values[i]);
        file.append(reinterpret_cast<const char*>(record), sizeof record);
    }
    return file;
}

}  // namespace fuzz
