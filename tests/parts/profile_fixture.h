// Stand-ins for the catalogue client and the thin-walled solver, installed
// in the profile records' service table for one test and restored after it.
#pragma once

#include <cmath>
#include <cstring>
#include <map>
#include <string>

#include "parts/profile_services.h"
#include "parts/steel_profile.h"
#include "sections/thinwalled/dwqb_model.h"

namespace profile_test {

// Catalogue values (cm) of a rolled I section; r and r2 as given.
inline std::array<float, kCatalogue_Values> I_Section(float h, float b, float t_w, float t_f,
                                                      float A, float r) {
    std::array<float, kCatalogue_Values> v{};
    v[kCat_h] = h, v[kCat_b] = b, v[kCat_t_w] = t_w, v[kCat_t_f] = t_f, v[kCat_A] = A;
    v[kCat_e_z] = h / 2, v[kCat_e_y] = b / 2, v[kCat_r] = r;
    return v;
}

inline std::map<std::string, std::array<float, kCatalogue_Values>>& Catalogue() {
    static std::map<std::string, std::array<float, kCatalogue_Values>> entries;
    return entries;
}

inline const float* Fake_Get_Profile_Data(const char* name) {
    static std::array<float, kCatalogue_Values> record;
    auto it = Catalogue().find(name);
    if (it == Catalogue().end()) return nullptr;
    record = it->second;
    return record.data();
}

// Series by the first letters, as the catalogue names them.
inline int Fake_Series(const char* name) {
    if (!std::strncmp(name, "HE", 2) || !std::strncmp(name, "IPE", 3)) return 0;
    if (name[0] == 'L') return 4;
    if (name[0] == 'T') return 3;
    if (name[0] == 'U') return 2;
    if (name[0] == 'R') return 6;
    return -1;
}

// A thin-walled stand-in: area, centroid and the open-section torsion
// constant sum(b t³/3) of the model's lines (cm).
inline int Fake_Solve() {
    if (DWQB_Status) return DWQB_Status;
    double A = 0, S_y = 0, S_z = 0, I_t = 0;
    for (DWQB_Line* l = DWQB_Model.line_head; l; l = l->next) {
        const double L = std::hypot(l->end->y - l->start->y, l->end->z - l->start->z);
        const double t = l->t_start;
        A += L * t;
        S_y += L * t * (l->start->y + l->end->y) / 2;
        S_z += L * t * (l->start->z + l->end->z) / 2;
        I_t += L * t * t * t / 3;
    }
    if (A <= 0) return DWQB_NO_NODES_OR_LINES;
    DWQB_Section_Values& v = DWQB_Global_Section.values;
    v.A = A, v.y_s = S_y / A, v.z_s = S_z / A, v.I_t = I_t;
    v.y_M = v.y_s, v.z_M = v.z_s;
    return 0;
}

inline int Fake_Plastic(double blocks[8][11]) {
    blocks[0][3] = 12.5;
    blocks[1][3] = 2.5;
    return 1;
}

class Services_Scope {
  public:
    // With real_catalogue the catalogue client of the library stays in place,
    // with real_solver the thin-walled solver.
    explicit Services_Scope(bool real_catalogue = false, bool real_solver = false)
        : saved_(Profile_Library_Services()) {
        Profile_Services& s = Profile_Library_Services();
        if (!real_catalogue) {
            s.get_profile_data = Fake_Get_Profile_Data;
            s.find_profile = nullptr;
            s.profile_series_index = Fake_Series;
        }
        if (!real_solver) {
            s.solve_model = Fake_Solve;
            s.composite_values = Fake_Plastic;
        }
        auto& c = Catalogue();
        c.clear();
        auto he = I_Section(27.0f, 28.0f, 0.8f, 1.3f, 97.3f, 2.4f);
        he[kCat_I_y] = 13700, he[kCat_I_z] = 4760, he[kCat_I_T] = 63.5f, he[kCat_I_w] = 785000;
        he[kCat_W_pl_y] = 1110, he[kCat_W_pl_z] = 518;
        c["HE280A"] = he;
        c["HE280A0"] = I_Section(27.0f, 28.0f, 0.8f, 1.3f, 97.3f, 0.0f);
        auto angle = I_Section(15.0f, 10.0f, 1.0f, 1.0f, 24.2f, 1.2f);
        angle[kCat_r2] = -0.6f;
        angle[kCat_tan_alpha] = 0.0f;
        angle[kCat_I_xi] = 650, angle[kCat_I_eta] = 100;
        c["L150X100X10"] = angle;
    }
    ~Services_Scope() { Profile_Library_Services() = saved_; }

  private:
    Profile_Services saved_;
};

}  // namespace profile_test
