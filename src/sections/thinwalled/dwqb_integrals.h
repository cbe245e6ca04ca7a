// Section integrals of the thin-walled section solver: polygon (outline)
// integrals, strip integrals of straight and arc lines, principal axes and
// the section-wide second moments.
#pragma once

#include <cstdint>

#include "sections/thinwalled/dwqb_model.h"

// Integrals over the triangle (origin, P1, P2); summed over the edges of a
// counter-clockwise polygon they give the polygon's integral.
double DWQB_Tri_Int_Zn(int n, double y1, double z1, double y2, double z2);    // z^n
double DWQB_Tri_Int_YZn(int n, double y1, double z1, double y2, double z2);   // y z^n
double DWQB_Tri_Int_Y2Zn(int n, double y1, double z1, double y2, double z2);  // y² z^n
double DWQB_Tri_Int_Y3(double y1, double z1, double y2, double z2);           // y³

// The ten integrals (order of DWQB_Part's blocks) and the bounding box.
struct DWQB_Poly_Integrals {
    double integrals[10];
    double y_min, y_max, z_min, z_max;
};
// Which of the ten integrals an edge adds: all of them, those up to the
// second degree (A to zz) with the box, or the four cubic ones alone (yyy to
// zzz; the others, the box and *initialised untouched).  Each integral gets
// the same terms in the same order whichever set is asked for.
enum class DWQB_Poly_Degrees { All, Up_To_Second, Cubic };
// initialised: 0 before the first edge (which sets the box), then 1.
void DWQB_Poly_Add_Edge(DWQB_Poly_Integrals* acc, int* initialised, double y1, double z1, double y2,
                        double z2, DWQB_Poly_Degrees degrees = DWQB_Poly_Degrees::All);
// DWQB_Poly_Add_Edge for the count - 1 chords of the polyline through the
// points (y[i], z[i]), in their order.
void DWQB_Poly_Add_Chain(DWQB_Poly_Integrals* acc, int* initialised, const double* y,
                         const double* z, int count,
                         DWQB_Poly_Degrees degrees = DWQB_Poly_Degrees::All);

// Record of Apply_Init_Line_Shear_Constants.
struct DWQB_Shear_Constants_Record {
    const DWQB_Line* line;
    int32_t initialised;
    double parameter;
    double y_prev, z_prev;
    double sums[3];  // A, Sy, Sz
};
int Apply_Init_Line_Shear_Constants(double y1, double z1, double y2, double z2, double s1,
                                    double s2, void* record);

// Integrals of the part of a line from its start (s = -1) to s; the last
// three outputs may be null.
void DWQB_Line_Strip_Integrals(const DWQB_Line* line, double s, double* A, double* Sy, double* Sz,
                               double* yy, double* zz, double* yz);

// 12 times the second integrals of the rectangle of a straight strip.
void DWQB_Rect_Integrals(double y1, double y2, double z1, double z2, double t, double* zz12,
                         double* yy12, double* yz12);

struct DWQB_Part_Principal {
    double A, y_s, z_s, Sy, Sz;
    double zz, yy, yz;      // about the model axes
    double I_y, I_z, I_yz;  // about the centroid
    double alpha;           // in [-pi/4, pi/4], eta the axis nearest to y
    double I_eta, I_zeta;
};
void DWQB_Part_Principal_Values(const double integrals[10], DWQB_Part_Principal* out);

// Principal axes of centroidal second moments (tolerance 1e-6, angle in
// [-pi/4, pi/4]).
void DWQB_Principal_Axes(double I_y, double I_z, double I_yz, double* alpha, double* I_eta,
                         double* I_zeta);

// Working storage of the calculation that the steps share.
struct DWQB_Working_State {
    int32_t flags;         // effective calculation flags
    int32_t exact_strips;  // exact strip integration (flag 0x1 or DWQB_Force_Option)
    int32_t outline;       // outline mode (flag 0x1000 or DWQB_Outline_Option)
    double area;           // line model: area and working centroid
    double y_w, z_w;
    double thin_I_y, thin_I_z, thin_I_yz;  // thin-line, about the working centroid
};
extern DWQB_Working_State DWQB_Work;

// Section-wide second moments, principal axes, principal node coordinates
// (node results 0 and 1), elastic moduli and asymmetry integrals.
void DWQB_Calc_Second_Moments();
