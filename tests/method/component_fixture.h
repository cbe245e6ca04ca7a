// A one-sided end-plate joint for the component-method tests: the joint of
// the design-force tests with complete section values, S235 parts, M20 10.9
// bolts, 2 bolts per row, gamma_M0 1.0, gamma_M1 1.1, gamma_M2 1.25, and the
// side's design forces for one bending moment.
#pragma once

#include "jointchecks/design_forces.h"
#include "jointchecks/joint_fixture.h"
#include "jointchecks/mirror_rows.h"
#include "parts/bolt.h"
#include "parts/material.h"
#include "parts/steel_profile_values.h"

namespace component_fixture {

inline void Complete(Steel_Profile& p) {
    Material_Init_Default(&p.material);
    Compute_Profile_Values(&p, nullptr, 0, "");
}

struct Side_Joint : joint_fixture::Joint {
    explicit Side_Joint(int type = kJoint_Beam_Column, int side = kSide_Right)
        : joint_fixture::Joint(type, side) {
        Joint_Connection& c = r.connection;
        Complete(c.column.profile);
        for (Joint_Side* s : {&c.right, &c.left}) {
            Complete(s->beam.profile);
            Complete(s->beam.face_profile);
            Material_Init_Default(&s->end_plate.material);
            s->end_plate.b = 280.0;
            s->edge_e2 = 50.0;
            Bolt_Init_Default(&s->bolt);
            Bolt_Check(&s->bolt, nullptr, 0);
        }
        r.safety_factors.gamma_M0 = 1.0;
        r.safety_factors.gamma_M1 = 1.1;
        r.safety_factors.gamma_M2 = 1.25;
        r.safety_factors.gamma_M7 = 1.1;
        r.component_method = 0;
        r.rotational_stiffness = 1;  // the list runs, no joint resistance follows
        r.column_web_panel = 1;
        r.component_scope = 0;
    }
    // Model and design forces of the side for M_d [N mm] (N [N]).
    int Prepare(double M, double N = 0.0, int side = 0) {
        Set(side, N, M, 0.0);
        Face_Force_Block faces;
        Joint_Mirror_Rows(&r, 0, r.current, &faces);
        return Design_Forces_Compute(&r, r.current, &faces, 0, side, nullptr, 0, 0, 0, 1);
    }
};

}  // namespace component_fixture
