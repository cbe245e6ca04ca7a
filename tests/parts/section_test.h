// Surroundings of the section tests: the thin-walled solver of the section
// library in the profile services, and parametrised profiles with their
// section values.
#pragma once

#include <initializer_list>

#include "parts/material.h"
#include "parts/profile_services.h"
#include "parts/steel_profile.h"
#include "parts/steel_profile_values.h"
#include "sections/thinwalled/dwqb_calc.h"

namespace section_test {

class Real_Solver {
  public:
    Real_Solver() : saved_(Profile_Library_Services()) {
        Profile_Library_Services().solve_model = DWQB_Calc;
    }
    ~Real_Solver() { Profile_Library_Services() = saved_; }

  private:
    Profile_Services saved_;
};

// A parametrised S235 profile of the type with dimensions d1, d2, ...;
// welded unless rolled is set; section values computed.
inline Steel_Profile Profile(int type, std::initializer_list<double> d, int rolled = 0,
                             double r_or_a = 0.0) {
    Steel_Profile p;
    Init_Profile(&p);
    p.type = type;
    double* dims[] = {&p.d1, &p.d2, &p.d3, &p.d4, &p.d5, &p.d6, &p.d7, &p.d8};
    int i = 0;
    for (double v : d) *dims[i++] = v;
    p.rolled = rolled;
    if (rolled)
        p.r = r_or_a;
    else
        p.a_o = p.a_u = r_or_a;
    Material_Init_Default(&p.material);
    Compute_Profile_Values(&p, nullptr, 0, "");
    return p;
}

}  // namespace section_test
