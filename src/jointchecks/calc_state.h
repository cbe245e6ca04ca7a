// State of one joint computation shared by the component method and the
// joint checks: the calculation copies of the joint record, the forces at
// the connection faces of the side being computed and the method options
// that a load combination may switch.
//
// The program has one instance of each (Calc_Joint, Calc_Joint_Stage2,
// Face_Forces); a computation reaches them through its Joint_Run_Context,
// handed by reference down the one path of the run, and overwrites them.
// One computation runs at a time on the program's context; a test can run
// one on a context of its own.
#pragma once

#include "components/joint_model/joint_records.h"

// The calculation copy of the caller's joint record: every computation and
// every print works on it, never on the caller's record.
extern Joint_Record Calc_Joint;
// The copy of the second stage of the two-stage frame corners (diagonal
// corner, welded corner with an end-plate splice in the beam).
extern Joint_Record Calc_Joint_Stage2;

// Internal forces at the connection faces of one side and one load
// combination, EN 1993-1-8 signs (positive N compression, positive M
// tension at the top), in the model of a right-hand connection.
// N, N mm; alpha_2 in radians.
// The triples are named by the subscripts of their symbols, as in
// Joint_Result_Side (d.M is M_d).
struct Face_Force_Block {
    Force_Triple d;      // beam of this side, perpendicular / parallel to the connection plane
    Force_Triple d2;     // second beam
    Force_Triple c;      // column face below the connection
    Force_Triple c2;     // column face above the connection
    Force_Triple vd;     // haunch end or end-plate splice in the beam, along the beam axis
    double M_jb, M_jb2;  // node moments of the beam and the second beam
    double alpha_2;      // inclination of the second beam
};

// Filled by Face_Forces_Compute of the running computation; meaningful
// until the caller has copied it.
extern Face_Force_Block Face_Forces;

// The method options of a calculation copy that the 5 % rule of
// EN 1993-1-8 6.2.7.1(2) switches for one load combination.
struct Method_Option_Set {
    int component_method;
    int partial_forces_method;
    int mnv_interaction;
};

Method_Option_Set Method_Options_Of(const Joint_Record& joint);
void Method_Options_Apply(const Method_Option_Set& options, Joint_Record* joint);

// The run state of one joint computation: the calculation copy, the
// second-stage copy, the face-force block and the method options of the
// copies as the preparation left them (restored before every side, so that
// a combination's switch never reaches the next one).
struct Joint_Run_Context {
    Joint_Record& calc;
    Joint_Record& stage2;
    Face_Force_Block& faces;
    Method_Option_Set options{};
    Method_Option_Set options_stage2{};
    // A run of its own for a value the drawings need before the joint is
    // computed (Joint_Column_Web_Plate_Reach): no message box, no such run
    // within it.
    bool quiet = false;
};

// The program's context over its single instances Calc_Joint,
// Calc_Joint_Stage2 and Face_Forces.
Joint_Run_Context& Program_Run_Context();
