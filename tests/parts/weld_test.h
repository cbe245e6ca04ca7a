// Plates, partial factors and connections for the weld tests.
#pragma once

#include <string>

#include "parts/material.h"
#include "parts/parts_test.h"
#include "parts/plate.h"
#include "parts/safety_factors.h"
#include "parts/weld_connection.h"
#include "platform/cp850.h"

// A table-grade plate with the design values for its thickness.
inline Plate Steel_Plate(int grade, double t) {
    Plate p;
    Plate_Init(&p);
    p.material.grade = grade;
    p.t = t;
    Material_Check(&p.material, t, nullptr, 0, "");
    return p;
}

// User-defined partial factors with gamma_M2 as given.
inline Safety_Factors Factors_With_Gamma_M2(double gamma_M2) {
    Safety_Factors sf;
    Safety_Factors_Init(&sf);
    sf.gamma_M0 = sf.gamma_M1 = 1.0;
    sf.gamma_M2 = gamma_M2;
    return sf;
}

// The fillet weld of the worked example: a = 5 mm over l = 200 mm on both
// sides of a 10 mm plate, S235, simplified method, checked against N_Ed.
inline Weld_Connection Fillet_Connection(Safety_Factors* sf, double N_Ed) {
    Weld_Connection c;
    Weld_Connection_Init(&c);
    Weld_Seam_Defaults(&c.seam);
    c.seam.a = 5.0;
    c.seam.l_w = 200.0;
    c.plate1 = Steel_Plate(0, 10.0);
    c.plate2 = Steel_Plate(0, 10.0);
    c.sides = 0;
    c.flags = kWeld_Load_Eccentricity;
    c.N_Ed = N_Ed;
    c.with_loads = 1;
    c.print_verdict = 1;
    c.factors = sf;
    return c;
}
