// A steel profile from its shape type and dimensions d1 .. d8, for tests.
#pragma once

#include <vector>

#include "parts/steel_profile.h"
#include "sections/grades/grades_steel.h"

inline Steel_Profile Make_Profile(int type, std::vector<double> d, int rolled = 1, double r = 0.0,
                                  double r2 = 0.0) {
    Steel_Profile p;
    Init_Profile(&p);
    p.type = type;
    d.resize(8, 0.0);
    p.d1 = d[0], p.d2 = d[1], p.d3 = d[2], p.d4 = d[3], p.d5 = d[4], p.d6 = d[5];
    p.d7 = d[6], p.d8 = d[7];
    p.rolled = rolled;
    p.r = r;
    p.r2 = r2;
    Material_Init_Default(&p.material);
    return p;
}
