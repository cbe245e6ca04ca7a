// The eight section forces of a cross-section check and the utilisations
// it returns.
#pragma once

// In the order the positional entries take them: normal force, bending
// moments, shear forces, St. Venant torsion, warping torsion moment and
// bimoment.  Units are those of the check that takes them.
struct Cross_Section_Forces {
    double N = 0, M_y = 0, M_z = 0, V_y = 0, V_z = 0, T_t = 0, T_w = 0, B = 0;
};

// U the total utilisation, U_resistance the largest utilisation of the
// resistance proofs (torsion, shear, normal force, bending), U_ct the c/t
// utilisation.
struct Cross_Section_Utilisation {
    double U = 0, U_resistance = 0, U_ct = 0;
};
