// Where a column web plate of open length must reach, found by a quiet
// computation of the joint before its drawings.
#include <algorithm>
#include <memory>

#include "components/joint_model/joint_geometry.h"
#include "components/joint_model/joint_records.h"
#include "joint/joint_record.h"
#include "jointchecks/calc_state.h"
#include "jointchecks/compute_joint.h"
#include "printlist/markup.h"

// Returns 1 with the reach in top and bottom, or 0 with both left as they were; either pointer may
// be null. The computation works on a copy, so the caller's joint stays unchanged.
int Joint_Column_Web_Plate_Reach(const Joint_Record* joint, double* top, double* bottom) {
    if (!joint || !Column_Web_Plate_Reach_Needs_Computation(joint)) return 0;
    auto user = std::make_unique<Joint_Record>();
    auto calc = std::make_unique<Joint_Record>();
    auto stage2 = std::make_unique<Joint_Record>();
    auto faces = std::make_unique<Face_Force_Block>();
    Joint_Copy(joint, user.get());
    Joint_Run_Context run{*calc, *stage2, *faces};
    run.quiet = true;
    // The heading level is global, so it is put back after the run; otherwise later headings could
    // print at another level.
    const int heading_level = Oli_Heading_Level;
    Compute_Joint_On(run, user.get(), nullptr);
    Oli_Heading_Level = heading_level;
    double lo = 0.0, hi = 0.0;
    bool any = false;
    // The reach spans the sides of all results: plates from -20 to 180 and from 10 to 250 give -20
    // to 250. Lengths up to 0.1 count as no plate.
    for (int i = 0; i < calc->result_count && calc->results; ++i)
        for (const Combination_Result_Side& s : calc->results[i].side) {
            if (s.web_plate_bottom - s.web_plate_top <= 0.1) continue;
            lo = any ? std::min(lo, s.web_plate_top) : s.web_plate_top;
            hi = any ? std::max(hi, s.web_plate_bottom) : s.web_plate_bottom;
            any = true;
        }
    Joint_Release(user.get());
    Joint_Release(calc.get());
    Joint_Release(stage2.get());
    if (!any) return 0;
    if (top) *top = lo;
    if (bottom) *bottom = hi;
    return 1;
}

// Both fields are written even when no reach is found, so values of an earlier call cannot linger.
void Joint_Column_Web_Plate_Reach_Set(const Joint_Record* joint, Joint_Connection* c) {
    if (!c) return;
    double top = 0.0, bottom = 0.0;
    if (!Joint_Column_Web_Plate_Reach(joint, &top, &bottom)) top = bottom = 0.0;
    c->column.web_plate_reach_top = top;
    c->column.web_plate_reach_bottom = bottom;
}
