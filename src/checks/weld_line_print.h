// Working state of the weld line-section check and its print list writer
// (text blocks and the sketch of the calculation cross-section).  Used only
// by the check itself.
#pragma once

#include <cstdio>

#include "checks/weld_group.h"
#include "parts/weld_seam.h"

// Values of the line section of one check (forces in kN and kNm).
struct Weld_Section {
    Weld_Line lines[kWeld_Group_Slots];
    bool used[kWeld_Group_Slots];
    bool horizontal[kWeld_Group_Slots];
    bool tip[kWeld_Group_Slots];
    int out[kWeld_Group_Slots];  // side away from the material
    bool contact[kWeld_Group_Slots][8];
    double N_w[kWeld_Group_Slots], M_y_w[kWeld_Group_Slots], M_z_w[kWeld_Group_Slots];
    int order[12];  // slots in the order of the weld numbers 1 to 12
    int n_order;
    int count;
    bool round, symmetric;
    double sum_A, sum_l, A_y, A_z, S_y, S_z, I_y, I_z, I_yz, a_min, W_t;
    double dy, dz;
    double N, M_y, M_z, V_y, V_z, M_x;
    double M_w_y, M_w_z;
    double A_eff, I_y_eff, I_z_eff;
    double sigma_N, tau_Vy, tau_Vz, tau_T, k_y, k_z;
    double alpha;
    int gov_slot, gov_point;
};

struct Weld_Extremes {
    double sigma_max = -1e5, sigma_min = 1e5, tau_y_max = -1e5, tau_z_max = -1e5;
};

// One point's weld check.
struct Weld_Point_Check {
    int slot = 0, point = 0;
    bool first = false;
    double sigma = 0, tau_w = 0, tau_along = 0;
    double sigma_perp = 0, tau_perp = 0, tau_par = 0, sigma_w_Ed = 0;
    double U = 0;
    bool error = false;
};

// Slot whose weld a mirror weld of a symmetric double-T repeats; -1 for
// other slots.
int Weld_Section_Mirror_Partner(int slot);

class Weld_Print {
  public:
    FILE* file = nullptr;
    bool standard = false, detailed = false, limits = false;
    int additional = 0;

    void Init(Weld_Group* g, FILE* f, int level, int additional_info, int intermediate);
    // "Naht 3: " (line mode "Linie 3: ") of the slot; valid until the next call.
    const char* Label(int slot);
    Weld_Seam Seam(double a, double length) const;
    void Space(double cm) const;

    void Limits_Heading();
    void Limits_Label_Begin(const char* label);
    void Limits_Label_End();
    void Cross_Section(const Weld_Section& s, int sketch);
    void Design_Forces(const Weld_Section& s);
    void Section_Values(const Weld_Section& s);
    void Distribution(const Weld_Section& s, bool balanced);
    void Shear_Failure(bool V_y, bool V_z);
    void End_Points(const Weld_Section& s);
    void Stress_Table(const Weld_Section& s);
    void Extreme_Stresses(const Weld_Section& s, const Weld_Extremes& e);
    void Checks_Begin(const Weld_Section& s);
    // True when the point's derivation is printed (the connection check then
    // writes into the print list).
    bool Point_Check_Begin(const Weld_Section& s, const Weld_Point_Check& pc);
    void Point_Check_End(const Weld_Section& s, const Weld_Point_Check& pc, bool shown);
    void Result(const Weld_Section& s);
    void Finish(const Weld_Section& s);

  private:
    Weld_Group* g_ = nullptr;
    int level_ = 0;
    int intermediate_ = 0;
    bool raised_ = false;
    const char* word_ = "Naht";
    char label_[40] = {};  // the word, a number of Fast_Int_Room, ": "

    void Indent(double cm) const;
    void Tabs(const double* offsets, int n) const;
    void Stress_Tabs(const Weld_Section& s) const;
    bool Mirror(const Weld_Section& s, int slot) const;
    bool First_Point_Only(const Weld_Section& s, int slot) const;
    void Weld_List(const Weld_Section& s, bool only_used);
    void Sketch(const Weld_Section& s);
    void Sketch_Weld_List(const Weld_Section& s, double W, double S);
};
