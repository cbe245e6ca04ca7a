// Print-list lines and component sketches shared by the flange and the web
// splice of a cover-plate splice check.
#pragma once

#include <cstdio>

#include "components/basic/gk09_plate_tension_compression_shear.h"
#include "components/basic/gk11_bolts_shear.h"
#include "components/basic/gk12_plate_bearing.h"
#include "components/joint_model/joint_records.h"
#include "platform/printf_format.h"

namespace splice {

const char* Pre();
// Space of 0.3 cm before the next paragraph.
void Space();
// One tab stop of type 2 at 9 cm and "Nachweis: ".
void Nachweis(FILE* file);

// U = E/R, a value above 1 and below 1.001 taken as 1; -1.0 (failure)
// when the resistance is 0.001 or less.
double Utilisation(double E, double R);

// Verdict line: format takes (E shown, relation sign, R shown, U, relation
// sign, verdict); E and R are in N and shown in kN.  With R of 0.001 or
// less "Widerstand = 0" in place of the line.
using Verdict_Format = Printf_Format<double, const char*, double, double, const char*, const char*>;
void Verdict_kN(FILE* file, Verdict_Format format, double E, double R, double U);
// The same for stresses (N/mm², shown as they are).
void Verdict_Stress(FILE* file, Verdict_Format format, double E, double R, double U);
// "Gesamt: max U = ..." after a tab.
void Verdict_Total(FILE* file, double U);

// Largest utilisation: U replaces the maximum when it is larger, or when
// it marks a failure (below -0.001) and the maximum does not yet.
void Raise(double* maximum, double U);

// The left indent raised by 0.3 cm while the scope lives (when active).
class Indent {
  public:
    explicit Indent(bool active);
    ~Indent();
    Indent(const Indent&) = delete;
    Indent& operator=(const Indent&) = delete;

  private:
    bool active_;
};

// Component sketches; each returns the scale value of its Sketch_Begin.
double Sketch_Plate(FILE* file, const Gk09_Record* r, double fixed);
void Sketch_Bolts_Shear(FILE* file, const Gk11_Record* r);
double Sketch_Bearing(FILE* file, const Gk12_Record* r, double fixed);

// Bolts in shear: the largest |T_k| of n bolts (the first bolt with it)
// against F_v,Rd with its verdict line (" = T_k" when show_index).
// Returns U, 0 without bolts.
double Shear_Verdict(FILE* file, const double* T, int n, double F_v_Rd, bool show_index);

// Bolts of a group that are slip resistant at the ultimate limit state
// (category C, EN 1993-1-8 3.4.1(1)c): preloaded and marked slip resistant,
// as component 11 takes them.
bool Category_C(const Bolt& bolt);

// The slip class of the splice's bolts: the input of the side that holds
// the connection, 0 to 3 for A to D (EN 1993-1-8 Table 3.7).
int Splice_Slip_Class(const Joint_Connection& c);

// The record of a group's bolts in shear (component 11), one row in
// series: the bolt and its thread flag, the length L_j of the joint over
// half the outer plate without the beam gap, the filler plate t_p, the
// shear planes and the slip class of the faying surfaces.
void Bolt_Shear_Record(Gk11_Record* g, const Splice_Bolt_Group& group, const Splice_Plate_Set& set,
                       double beam_gap, double t_p, int shear_planes, int slip_class,
                       double gamma_M2, double gamma_M3);
// The record of one bolt of a group in bearing (component 12), single
// shear in either part; the caller sets the parts.
void Bolt_Bearing_Record(Gk12_Record* r, const Splice_Bolt_Group& group, double gamma_M2);
// Input check, sketch (at level 1 without it the start of the result line)
// and computation of the bolts' shear resistance; false when it failed.
bool Bolt_Shear_Resistance(Gk11_Record* g, FILE* file, int level, int extra, int sketches);

// Input check, sketch and computation of one bearing resistance (with the
// sketch scale chained through scale); false when it failed.
bool Bearing_Resistance(Gk12_Record* r, FILE* file, int level, int extra, int sketches,
                        double* scale);

// Bearing passes over n bolts: bolt(k, out, governing) checks bolt k and
// writes to out.  At level 2 and above, or without a file, one pass
// writes every bolt; below, a silent pass finds the governing bolt and
// only its lines are written.
template <class Bolt>
void Bearing_Passes(int n, FILE* file, int level, Bolt bolt) {
    if (level >= 2 || !file) {
        for (int k = 0; k < n; ++k) bolt(k, file, nullptr);
        return;
    }
    int governing = -1;
    for (int k = 0; k < n; ++k) bolt(k, nullptr, &governing);
    if (governing >= 0) bolt(governing, file, nullptr);
}

// Stress check of a part: normal, shear and equivalent stress.
struct Stresses {
    double sigma, tau, sigma_v;
    double sigma_Rd, tau_Rd;
    double U_sigma, U_tau, U_v, U;
};
// sigma_v = sqrt(sigma² + 3 tau²) when both exceed 0.001, else 0; the U
// values with the 1.001 rule.
Stresses Stress_Check(double sigma, double tau, double f_y, double gamma_M0);
// The derivation lines of a stress check ("maximale Normal-, Schub-
// spannung ..."): source " (s.o.)" for stresses of the net section, shear
// the text of the shear stress formula.
void Print_Stresses(FILE* file, int level, const Stresses& s, bool from_net_section,
                    const char* shear);

}  // namespace splice
