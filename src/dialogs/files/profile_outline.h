// Line models of catalogue profiles by family letter: the midlines of the
// plates with their thicknesses, tapered flanges, root and toe fillets,
// corner radii and arcs (catalogue units, cm; y from 0 at the left, z from 0
// at the top downwards).
#pragma once

#include "dialogs/files/line_model.h"
#include "dialogs/files/profile_database.h"

// The model of a profile of family D, E, F, K, L, R, T, U or Z; NULL for no
// record and every other family (round bars 'O' have no model).  The caller
// releases it with Free_Line_Model.
Line_Model* Build_Profile_Outline(const ProfilData_Record* profile);

struct Ellipse_Tangent_Point {
    double c;       // y of the tangent point
    double r;       // z of the tangent point
    double b_rest;  // b - c
    double a_rest;  // a - r
};

// Tangent point of the four-arc approximation of the ellipse with semi-axis
// a along z and b along y: the arc through (b, 0) centred on the y axis and
// the arc through (0, a) centred on the z axis meet with a common tangent.
Ellipse_Tangent_Point Ellipse_Four_Centre_Point(double a, double b);
