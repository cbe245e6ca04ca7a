// Writes the two rolled-profile catalogues of the installation from the
// steel makers' section table (data/sources/rolled-sections.csv):
//
//   PROFIL          160-byte records, 35 values and a type code
//   ProfilData.bin  200-byte records, rotated names with aliases, 39 values
//
// Every value that the table gives is taken from it; the others come from
// exact closed forms: the centroid, the principal axes and the principal
// moduli of the rolled outline (fillets and flange slope included), the
// warping constant of the angles, and every value of the round tubes (outer
// diameters and wall thicknesses of the tube tables).  Both files are sorted
// by name.
//
// Usage: make_profile_catalogues <section table> <output folder>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "dialogs/files/binary_le.h"
#include "dialogs/files/profile_database.h"
#include "sections/catalogue/profil_catalogue.h"
#include "sections/catalogue/profil_series.h"
#include "sections/catalogue/profil_shapes.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Catalogue_Profile {
    std::string name, alias, series;
    char family = 0;
    int profile_class = 0;
    float slope = 0;                   // flange slope, percent
    float p[PROFIL_VALUE_COUNT] = {};  // PROFIL values
};

int Family_Code(char family) {
    for (int code = 0; code < 10; ++code)
        if (ProfilData_Family_Letter(code) == family) return code;
    return 0;
}

int Class_Of(const Rolled_Section_Row& row) {
    const std::string& s = row.series;
    if (s == "IPE") return 1;
    if (s == "HE") return 2;
    if (s == "HD") return 3;
    if (s == "HL") return 4;
    if (s == "HP") return 5;
    if (s == "UPN") return 15;
    if (s == "UPE") return 16;
    return row.h == row.b ? 32 : 33;  // equal and unequal angles
}

// Catalogue name of a table row: the IPE variants carry their letters in
// front of the size ("IPEA120", "IPEO180", "IPEV400", "IPEAA80"), as the
// name series spell them; every other name as the table has it.
std::string Catalogue_Name(const std::string& name) {
    static const std::regex ipe("IPE([0-9]+)(A|AA|O|V)");
    std::smatch m;
    return std::regex_match(name, m, ipe) ? "IPE" + m[2].str() + m[1].str() : name;
}

// Alias: DIN names of the wide-flange beams (HE..A = IPBl, HE..B = IPB,
// HE..M = IPBv); a renamed IPE variant keeps the table's spelling.
std::string Alias_Of(const std::string& name) {
    static const std::regex he("HE([0-9]+)([ABM])");
    std::smatch m;
    if (std::regex_match(name, m, he)) {
        const char* prefix = m[2] == "A" ? "IPBL" : m[2] == "B" ? "IPB" : "IPBV";
        return prefix + m[1].str();
    }
    return Catalogue_Name(name) != name ? name : std::string();
}

// Warping constant of an angle about its shear centre, the meeting point of
// the leg centre lines (value 24, cm⁶).  The thin-walled solver's warping
// constant is that of the centre lines (sectorial coordinates), which is
// exactly 0 for an angle: both legs run through the pole.  What remains is
// the warping across the wall thickness, whose exact thin-walled closed form
// for legs b1 = b - t/2 and b2 = h - t/2 measured to the shear centre is
//   I_w = t³/36 · (b1³ + b2³)
// (each leg a strip of length b_i and thickness t rotating about one end).
double Angle_Warping_Constant(double h, double b, double t) {
    const double b1 = b - t / 2, b2 = h - t / 2;
    return t * t * t / 36 * (b1 * b1 * b1 + b2 * b2 * b2);
}

Catalogue_Profile From_Row(const Rolled_Section_Row& row) {
    Catalogue_Profile c;
    c.name = Catalogue_Name(row.name);
    c.alias = Alias_Of(row.name);
    c.series = row.series;
    const Rolled_Section_Dimensions d = Rolled_Section_Dimensions_Of(row);
    c.family = d.family;
    c.profile_class = Class_Of(row);
    c.slope = float(d.slope);
    Rolled_Section_Values g;
    if (!Rolled_Section_Values_Of(d, &g)) {
        std::fprintf(stderr, "make_profile_catalogues: %s: no outline\n", row.name.c_str());
        std::exit(1);
    }
    float* p = c.p;
    auto table = [](double v, double computed) { return float(v >= 0 ? v : computed); };
    p[0] = float(d.h), p[1] = float(d.b), p[2] = float(d.t_w), p[3] = float(d.t_f);
    p[4] = table(row.A, g.A);
    p[5] = table(row.mass, 0);
    p[6] = float(-g.z_s);  // from the outer face of the lower flange or leg
    p[7] = float(-g.y_s);  // from the back of the web or the leg of height h
    p[8] = float(std::tan(g.alpha));
    p[9] = table(row.I_y, g.I_y);
    p[10] = table(row.I_z, g.I_z);
    p[11] = table(row.W_el_y, g.I_y / std::max(-g.eta_min, g.eta_max));
    p[12] = table(row.W_el_z, g.I_z / std::max(-g.xi_min, g.xi_max));
    const bool principal_is_geometric = g.alpha == 0;
    const double I_xi = principal_is_geometric ? p[9] : g.I_xi;
    const double I_eta = principal_is_geometric ? p[10] : g.I_eta;
    p[13] = float(I_xi);
    p[14] = float(I_xi / -g.eta_min);
    p[15] = float(I_xi / g.eta_max);
    p[16] = float(std::sqrt(I_xi / p[4]));
    p[18] = float(I_eta);
    p[19] = float(I_eta / -g.xi_min);
    p[20] = float(I_eta / g.xi_max);
    p[21] = float(std::sqrt(I_eta / p[4]));
    if (principal_is_geometric) {
        // The table's moduli hold for the governing (farther) fibres.
        // (Equal distances of a symmetric section count as both governing.)
        auto farther = [](double a, double b) { return a >= b * (1 - 1e-9); };
        if (farther(-g.eta_min, g.eta_max)) p[14] = p[11];
        if (farther(g.eta_max, -g.eta_min)) p[15] = p[11];
        if (farther(-g.xi_min, g.xi_max)) p[19] = p[12];
        if (farther(g.xi_max, -g.xi_min)) p[20] = p[12];
    }
    // Plastic moduli about the axes parallel to the flanges (legs) and the web.
    p[17] = table(row.W_pl_y, g.W_pl_y);
    p[22] = table(row.W_pl_z, g.W_pl_z);
    p[23] = table(row.I_T, 0);
    // I_w: the table's dm⁶ as cm⁶; the table has none for the angles.
    p[24] = float(row.I_w >= 0      ? row.I_w * 1e6
                  : d.family == 'L' ? Angle_Warping_Constant(d.h, d.b, d.t_w)
                                    : 0.0);
    p[25] = float(d.r1);
    p[26] = float(d.r2);
    return c;
}

// Round tube of outer diameter D and wall t (cm): every value in closed form.
Catalogue_Profile Tube(int diameter, int thickness) {
    Catalogue_Profile c;
    char name[32];
    Tube_Name_Of(diameter, thickness, name, sizeof name);
    c.name = name;
    c.series = "R";
    c.family = 'K';
    c.profile_class = 24;
    const double D = std::atof(Tube_Diameter_Table[diameter].text) / 10;
    const double t = std::atof(Tube_Thickness_Table[thickness]) / 10;
    const double d = D - 2 * t;
    const double A = kPi / 4 * (D * D - d * d);
    const double I = kPi / 64 * (D * D * D * D - d * d * d * d);
    const double W = 2 * I / D, W_pl = (D * D * D - d * d * d) / 6, i = std::sqrt(I / A);
    float* p = c.p;
    p[0] = p[1] = float(D);
    p[2] = p[3] = float(t);
    p[4] = float(A);
    p[5] = float(0.785 * A);  // kg/m at 7850 kg/m³
    p[6] = p[7] = float(D / 2);
    p[9] = p[10] = p[13] = p[18] = float(I);
    p[11] = p[12] = p[14] = p[15] = p[19] = p[20] = float(W);
    p[16] = p[21] = float(i);
    p[17] = p[22] = float(W_pl);
    p[23] = float(2 * I);
    return c;
}

bool Write_PROFIL(const std::string& path, const std::vector<Catalogue_Profile>& list) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    for (const Catalogue_Profile& c : list) {
        unsigned char record[PROFIL_RECORD_SIZE];
        std::memset(record, ' ', PROFIL_NAME_SIZE);
        std::memcpy(record, c.name.data(), c.name.size());
        for (int i = 0; i < PROFIL_VALUE_COUNT; ++i) Float_To_LE(c.p[i], record + 16 + 4 * i);
        char type[8];
        std::snprintf(type, sizeof type, "%-3.3s%c", c.series.c_str(), c.family);
        std::memcpy(record + 156, type, 4);
        std::fwrite(record, 1, sizeof record, f);
    }
    return std::fclose(f) == 0;
}

bool Write_ProfilData(const std::string& path, const std::vector<Catalogue_Profile>& list) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    int index = 0;
    for (const Catalogue_Profile& c : list) {
        unsigned char record[PROFILDATA_RECORD_SIZE] = {};
        const int n = index++ % 16;  // rotation count of the name bytes
        record[0] = static_cast<unsigned char>(Family_Code(c.family) << 4 | n);
        record[1] = static_cast<unsigned char>(c.name.size());
        record[2] = static_cast<unsigned char>(c.alias.size());
        record[3] = static_cast<unsigned char>(c.profile_class);
        const std::string text = c.name + c.alias;
        for (size_t i = 0; i < text.size(); ++i) {
            const unsigned byte = static_cast<unsigned char>(text[i]);
            const int k = n & 7;
            record[5 + i] = static_cast<unsigned char>(k ? (byte << k | byte >> (8 - k)) : byte);
        }
        // Database values: 0..8 as PROFIL, value 9 not carried, 10..27 = PROFIL 9..26
        // (12 and 13 stored ten times larger), 37 the flange slope.
        float v[PROFILDATA_VALUE_COUNT] = {};
        for (int i = 0; i <= 8; ++i) v[i] = c.p[i];
        for (int i = 9; i <= 26; ++i) v[i + 1] = c.p[i];
        v[12] *= 10;
        v[13] *= 10;
        v[37] = c.slope;
        for (int i = 0; i < PROFILDATA_VALUE_COUNT; ++i) Float_To_LE(v[i], record + 44 + 4 * i);
        std::fwrite(record, 1, sizeof record, f);
    }
    return std::fclose(f) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <section table> <output folder>\n", argv[0]);
        return 2;
    }
    const std::vector<Rolled_Section_Row> rows = Read_Rolled_Section_Table(argv[1]);
    if (rows.empty()) {
        std::fprintf(stderr, "make_profile_catalogues: cannot read %s\n", argv[1]);
        return 1;
    }
    std::vector<Catalogue_Profile> list;
    for (const Rolled_Section_Row& row : rows) list.push_back(From_Row(row));
    for (int d = 0; d < TUBE_DIAMETER_COUNT; ++d)
        for (int t = Tube_Diameter_Table[d].first; t <= Tube_Diameter_Table[d].last; ++t)
            list.push_back(Tube(d, t));
    std::sort(list.begin(), list.end(), [](const Catalogue_Profile& a, const Catalogue_Profile& b) {
        return a.name < b.name;
    });
    for (size_t i = 0; i < list.size(); ++i) {
        const Catalogue_Profile& c = list[i];
        if (c.name.size() > 15 || c.name.size() + c.alias.size() > PROFILDATA_NAME_AREA ||
            (i > 0 && c.name == list[i - 1].name)) {
            std::fprintf(stderr, "make_profile_catalogues: bad name %s\n", c.name.c_str());
            return 1;
        }
    }
    const std::string dir = argv[2];
    if (!Write_PROFIL(dir + "/PROFIL", list) || !Write_ProfilData(dir + "/ProfilData.bin", list)) {
        std::fprintf(stderr, "make_profile_catalogues: cannot write into %s\n", argv[2]);
        return 1;
    }
    return 0;
}
