// Weld group record: initialisers, the default weld lines of a profile end
// and the check of a single weld of the group as a welded connection.
#include "checks/weld_group.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "foundation/constants.h"
#include "parts/profile_link.h"
#include "parts/safety_factors.h"
#include "parts/steel_profile_values.h"
#include "parts/weld_connection.h"

namespace {}  // namespace

// The whole record is zeroed first, so the plate and profile initialisers have to run after the
// memset, which would wipe out what they set. Zero leaves check_mode at stresses only and the
// lengths at the whole face; 90 degrees is the angle of an ordinary fillet weld. A null pointer is
// ignored and also gives 0.
int Init_Weld_Group(Weld_Group* g) {
    if (!g) return 0;
    std::memset(static_cast<void*>(g), 0, sizeof(*g));
    Plate_Init(&g->plate);
    Init_Profile(&g->profile);
    g->weld_angle = 90.0;
    return 0;
}

int Init_Weld_Group_Example(Weld_Group* g) {
    if (!g) return 0;
    Init_Weld_Group(g);
    double factors[9] = {};
    Safety_Factors_From_NA(0, factors);
    g->gamma_M2 = factors[2];
    g->check_mode = 1;
    g->directional_method = 1;
    g->skip_geometry_check = g->skip_length_check = 0;

    Steel_Profile* p = &g->profile;
    Init_Profile(p);
    Profile_Manager_Link link;
    Profile_Manager_Link_Init(&link);
    Profile_Manager_Link_Set_Name(&link, "HE400A");
    Profile_From_Manager_Link(&link, p);
    p->source = kProfile_Catalogue;
    p->type = 5;
    Material_Init_Default(&p->material);
    p->material.grade = 0;
    Compute_Profile_Values(p, nullptr, 0, "");

    Material_Init_Default(&g->plate.material);
    g->plate.material.grade = 0;
    g->plate.t = 24.0;
    const int result = Plate_Check(&g->plate, nullptr, 0, kPlate_Thickness | kPlate_Material, "");

    g->deduct_end_craters = 0;
    g->all_round = 1;
    // These five fill slots 0 to 4, in the double-T order of Weld_Group_Default_Lines: outer and
    // inner top flange, web, outer and inner bottom flange. The remaining throats stay 0 from
    // Init_Weld_Group, as do the lengths, which then stand for whole faces.
    const double throats[5] = {10.0, 10.0, 5.0, 10.0, 10.0};
    std::copy(throats, throats + 5, g->throat);
    g->N_Ed = -1190000.0;
    g->M_y_Ed = 225000000.0;
    g->M_z_Ed = -26000000.0;
    g->V_z_Ed = 370000.0;
    g->V_y_Ed = -180000.0;
    return result;
}

// Builds a one-sided connection from the group's seam data, with the given part as first plate and
// a copy of the group's plate as second. g->U_max is raised but not reset here, so several calls
// collect the largest utilisation and a new series needs it set back beforehand.
int Weld_Group_Single_Weld_Check(Weld_Group* g, double throat, double t_plate, double value,
                                 const Material* material, FILE* file, int level) {
    if (!g) return 0;
    Safety_Factors sf;
    Safety_Factors_Init(&sf);
    sf.gamma_M2 = g->gamma_M2;
    Weld_Connection c;
    Weld_Connection_Init(&c);
    // The connection keeps a pointer to the local factors, so sf has to live until
    // Weld_Connection_Compute has returned.
    c.factors = &sf;
    c.seam.kind = g->weld_kind;
    c.seam.full_penetration = g->full_penetration;
    c.seam.angle = g->weld_angle;
    c.seam.full_length = !g->deduct_end_craters;
    c.seam.a = throat;
    c.sides = 1;
    Plate_Init(&c.plate1);
    if (material) Material_Copy(material, &c.plate1.material);
    c.plate1.t = t_plate;
    Plate_Copy(&g->plate, &c.plate2);
    c.with_loads = 1;
    if (g->directional_method) {
        // Forces of the group: M_y about the weld axis (N m in the connection).
        c.N_Ed = g->N_Ed;
        c.M_p_Ed = g->M_y_Ed * 0.001;
        c.V_s_Ed = g->V_z_Ed;
        c.V_p_Ed = g->V_y_Ed;
        c.seam.l_w = value;
        c.input_mode = 0;
        c.flags = kWeld_No_Geometry_Check | kWeld_Directional;
    } else {
        c.sigma_w_Ed = value;
        c.input_mode = 2;
        c.flags = kWeld_No_Geometry_Check;
    }
    const int error = Weld_Connection_Compute(&c, file, level, 0, "w");
    g->U_max = std::max(g->U_max, c.U_max);
    return error ? 1 : 0;
}

int Weld_Group_Default_Lines(const Steel_Profile* p, double lengths[kWeld_Group_Slots],
                             int numbers[kWeld_Group_Slots]) {
    // Both arrays are cleared before the type is looked at, so they hold zeros even when -1 is
    // returned.
    for (int i = 0; i < kWeld_Group_Slots; ++i) lengths[i] = 0.0, numbers[i] = 0;
    if (!p || p->type <= 0 || p->type > 15) return -1;
    double s_o = 0.0, s_u = 0.0, r2 = 0.0;
    Get_Profile_Corner_Legs(p, &s_o, &s_u, &r2);
    const double h = p->d1, t_w = p->d2, b_o = p->d3, t_o = p->d4, b_u = p->d5, t_u = p->d6;
    const double h_w = p->d_w, c_o = p->c_fo, c_u = p->c_fu;
    int used = 0;
    // The result is the highest filled slot plus one, not the count of lines: an angle fills slots
    // 0, 1, 2, 6, 8 and 9, six lines, and yields 10. A loop up to the result has to skip the slots
    // with number 0.
    auto set = [&](int slot, int number, double length) {
        numbers[slot] = number;
        lengths[slot] = length;
        used = std::max(used, slot + 1);
    };
    switch (p->type) {
        case kType_Flat_Bar:
            set(0, 1, t_w), set(1, 2, h), set(2, 3, h), set(3, 4, t_w);
            break;
        case kType_Round_Bar:
        case kType_Tube:
            set(0, 1, kPi * h);
            break;
        case kType_Angle:
            set(0, 4, b_o), set(1, 3, c_o - r2), set(2, 1, h), set(6, 2, h_w - r2);
            set(8, 5, t_o - r2), set(9, 6, t_w - r2);
            break;
        case kType_C:
        case kType_U:
            set(0, 1, b_o), set(1, 2, c_o - r2), set(2, 3, h), set(3, 6, b_o);
            set(4, 5, c_o - r2), set(6, 4, h_w), set(8, 7, t_o - r2), set(9, 8, t_o - r2);
            break;
        // Four outer faces, each without its two corners: with s_o = 15 a face of 200 mm leaves
        // 170 mm.
        case kType_Rectangular_Hollow:
            set(0, 1, b_o - 2 * s_o), set(1, 2, h - 2 * s_o), set(2, 3, h - 2 * s_o);
            set(3, 4, b_o - 2 * s_o);
            break;
        case kType_T:
        case kType_Half_I:
            set(0, 1, b_o), set(1, 2, c_o - r2), set(2, 4, h_w), set(5, 3, c_o - r2);
            set(6, 5, h_w), set(8, 6, t_o - r2), set(9, 8, t_w), set(10, 7, t_o - r2);
            break;
        case kType_Z:
            set(0, 1, (t_w + b_o) / 2), set(1, 2, c_o - r2), set(2, 3, h - s_o - t_o);
            set(3, 6, (t_w + b_o) / 2), set(4, 5, c_o - r2), set(6, 4, h - s_o - t_o);
            set(8, 7, t_o - r2), set(9, 8, t_o - r2);
            break;
        // Slots 5, 6, 7, 10 and 11 repeat the lengths of 1, 2, 4, 8 and 9. These are the pairs of
        // Weld_Section_Mirror_Partner, so the two slot layouts can only be changed together.
        default:  // the double-T family
            set(0, 1, b_o), set(1, 2, c_o - r2), set(2, 4, h_w), set(3, 8, b_u);
            set(4, 6, c_u - r2), set(5, 3, c_o - r2), set(6, 5, h_w), set(7, 7, c_u - r2);
            set(8, 9, t_o - r2), set(9, 11, t_u - r2), set(10, 10, t_o - r2);
            set(11, 12, t_u - r2);
            break;
    }
    return used;
}

void Weld_Group_Clip_Lengths(const Steel_Profile* p, double lengths[kWeld_Group_Slots]) {
    if (!p || !lengths || p->type == kType_Default || p->type == kType_Round_Bar ||
        p->type == kType_Tube)
        return;
    double whole[kWeld_Group_Slots];
    int numbers[kWeld_Group_Slots];
    if (Weld_Group_Default_Lines(p, whole, numbers) < 0) return;
    // A slot without a weld number is passed over: its whole length is 0, and the cut would erase
    // what it holds. With a face of 300 mm a length of 320 becomes 300, while 250 stays, and so
    // does 0 for the whole face.
    for (int i = 0; i < kWeld_Group_Slots; ++i)
        if (numbers[i] > 0 && lengths[i] > whole[i]) lengths[i] = whole[i];
}
