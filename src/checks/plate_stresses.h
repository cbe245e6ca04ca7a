// Stresses and utilisations at a point of a plate under membrane forces,
// plate moments and transverse shear: both faces with their principal
// stresses, and the largest von Mises stress through the thickness with the
// parabolic transverse shear.  Stresses in kN/cm² for t in mm, membrane and
// shear forces per unit length in kN/m and moments in kN cm/cm.
#pragma once

#include <cstdint>

struct Plate_Forces {
    double n_x, n_y, n_xy;  // membrane forces
    double m_x, m_y, m_xy;  // plate moments
    double q_x, q_y;        // transverse shear
};

// One face of the plate: sigma_x, sigma_y, tau_xy, principal sigma_1,
// sigma_2 and the angle of sigma_1 (degrees).
struct Plate_Face_Stresses {
    double sigma_x, sigma_y, tau_xy, sigma_1, sigma_2, angle;
};

// 24 values in this order.
struct Plate_Stress_Result {
    double sigma_x_m, sigma_y_m, tau_m;  // membrane part
    double sigma_x_b, sigma_y_b, tau_b;  // bending part at the faces
    double tau_q_x, tau_q_y;             // peak transverse shear (mid-plane)
    Plate_Face_Stresses face[2];         // membrane - bending, membrane + bending
    double tau_q;                        // resultant peak transverse shear
    double tau_max;                      // largest shear stress
    double sigma_v_max;                  // largest von Mises stress through the thickness
    double zeta;                         // its position, -1 (first face) to 1
};

// Flags of Plate_Stress_Utilisation.
enum : int32_t {
    kPlate_U_Normal = 0x4,
    kPlate_U_Shear = 0x8,
    kPlate_U_Von_Mises = 0x10,
    kPlate_U_Compression = 0x100,  // with kPlate_U_Normal
    kPlate_U_Tension = 0x200,      // with kPlate_U_Normal
};

struct Plate_Utilisation {
    double U_compression, U_tension, U_shear, U_von_Mises;
    double U_max;     // the largest of the four
    double U_normal;  // the larger of compression and tension
    double stress;    // the stress that gives U_max
};

// A plate of a member: thickness (cm), steel grade id, a second thickness.
struct Member_Plate {
    double t;
    int32_t grade;
    double t_2;
};

// 1 (also for t = 0, which gives zero stresses); 0 without forces or result.
int Plate_Point_Stresses(const Plate_Forces* forces, Plate_Stress_Result* result, double t);
// With the plate's thickness; 0 for a missing argument.
int Plate_Stresses_For(const Member_Plate* plate, const Plate_Forces* forces,
                       Plate_Stress_Result* result);
// limits: compression, tension, shear, von Mises (kN/cm²).  1; 0 for a
// missing argument.
int Plate_Stress_Utilisation(int32_t flags, const double limits[4],
                             const Plate_Stress_Result* result, Plate_Utilisation* utilisation);
// Stresses, the grade's design strengths for the plate's thickness and all
// four utilisations; 1 when all three could be determined.
int Plate_Check(const Member_Plate* plate, const Plate_Forces* forces, Plate_Stress_Result* result,
                Plate_Utilisation* utilisation);
