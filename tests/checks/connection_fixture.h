// A bolted connection of two S235 plates of t = 10 mm (f_u = 360 N/mm²)
// with an M20 bolt in a normal hole (d0 = 22 mm), gamma_M2 = gamma_M3 =
// 1.25, gamma_M0 = 1.0, gamma_M7 = 1.1, for the fastener checks.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "checks/bolted_connection.h"
#include "parts/parts_test.h"
#include "platform/cp850.h"

// A checked table bolt: M20 (size 6) of the strength class (5 = 8.8).
inline Bolt Checked_M20(int grade, int large_wrench = 0) {
    Bolt b = Make_Bolt(6, grade);
    b.large_wrench = large_wrench;
    Material_Init_Default(&b.material);
    Bolt_Check(&b, nullptr, 0);
    return b;
}

inline Plate S235_Plate(double t) {
    Plate p;
    Plate_Init(&p);
    Material_Init_Default(&p.material);
    p.t = t;
    Plate_Check(&p, nullptr, 0, 0x41, "");
    return p;
}

class Connection_Test : public ::testing::Test {
  protected:
    Connection_Test() : rules_(0) {
        Safety_Factors_Init(&sf_);
        sf_.gamma_M0 = 1.0;
        sf_.gamma_M2 = 1.25;
        sf_.gamma_M3 = 1.25;
        sf_.gamma_M7 = 1.1;
        Init_Bolted_Connection(&c_);
        c_.safety_factors = &sf_;
        c_.bolt = Checked_M20(5);
        c_.plate1 = S235_Plate(10);
        c_.plate2 = S235_Plate(10);
    }

    Annex_Rules rules_;
    Safety_Factors sf_;
    Bolted_Connection c_;
};
