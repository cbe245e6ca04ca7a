// Where a column web plate of open length must reach, found by a quiet
// computation of the joint before its drawings.
#include <algorithm>
#include <memory>

#include "components/joint_model/joint_records.h"
#include "joint/joint_record.h"
#include "jointchecks/calc_state.h"
#include "jointchecks/compute_joint.h"
#include "printlist/markup.h"

namespace {

// A beam-to-column joint with a column web plate of open length on a web
// without stiffeners, a bolted side among those computed, and the
// component method that states the plate's length.
bool Reach_Needs_The_Computation(const Joint_Record& j) {
    const Joint_Connection& c = j.connection;
    const Column_Member& col = c.column;
    if (c.joint_type != kJoint_Beam_Column || col.web_plate_count < 1 || col.stiffeners > 0 ||
        col.web_plate.l >= 0.1 || !j.component_method || j.component_scope == 2)
        return false;
    const auto bolted = [](const Joint_Side& s) {
        return s.connection_kind == kConnection_End_Plate ||
               s.connection_kind == kConnection_Flange_Angles;
    };
    return (c.joint_side != kSide_Left && bolted(c.right)) ||
           (c.joint_side != kSide_Right && bolted(c.left));
}

}  // namespace

int Joint_Column_Web_Plate_Reach(const Joint_Record* joint, double* top, double* bottom) {
    if (!joint || !Reach_Needs_The_Computation(*joint)) return 0;
    auto user = std::make_unique<Joint_Record>();
    auto calc = std::make_unique<Joint_Record>();
    auto stage2 = std::make_unique<Joint_Record>();
    auto faces = std::make_unique<Face_Force_Block>();
    Joint_Copy(joint, user.get());
    Joint_Run_Context run{*calc, *stage2, *faces};
    run.quiet = true;
    const int heading_level = Oli_Heading_Level;
    Compute_Joint_On(run, user.get(), nullptr);
    Oli_Heading_Level = heading_level;
    double lo = 0.0, hi = 0.0;
    bool any = false;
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

void Joint_Column_Web_Plate_Reach_Set(const Joint_Record* joint, Joint_Connection* c) {
    if (!c) return;
    double top = 0.0, bottom = 0.0;
    if (!Joint_Column_Web_Plate_Reach(joint, &top, &bottom)) top = bottom = 0.0;
    c->column.web_plate_reach_top = top;
    c->column.web_plate_reach_bottom = bottom;
}
