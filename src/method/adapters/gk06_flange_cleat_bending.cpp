// Component 6, the flange cleat in bending (EN 1993-1-8 6.2.6.6), from the
// joint side.
#include <algorithm>
#include <cmath>

#include "components/component_shared.h"
#include "components/component_sketches.h"
#include "components/joint_model/joint_geometry.h"
#include "components/joint_model/lever_arm.h"
#include "foundation/constants.h"
#include "method/adapters/adapter_shared.h"
#include "method/component_context.h"
#include "method/component_driver.h"
#include "method/component_frame.h"
#include "parts/material.h"
#include "parts/plate.h"
#include "platform/cp850.h"
#include "printlist/markup.h"

using namespace adapters;

// Takes the cleat's geometry, material and bolt from the joint side into a record, checks and
// sketches it, computes it and stores the cleat's resistance with the side's results. A side
// without exactly two bolts per row, or a record that fails the data check, returns early, before
// the resistance and the done bit of component 6 are written.
int Flange_Cleat_Compute(Component_Context& x) {
    FILE* f = x.file;
    if (x.s.bolts_per_row != 2) {
        Print_Datacheck_Error(f, kBolts_Per_Row);
        return 1;
    }
    const Steel_Profile& a = x.s.angle_profile;
    Gk06_Record r;
    Start_Record(r, Gk06_Init, x.joint.safety_factors);
    r.angle_source = 0;
    r.t_1a = r.t_2a = Angle_Leg_Thickness(a);
    r.l_1a = Angle_Leg_Length(a);
    r.b_a = x.s.angle_length;
    r.g_a = x.s.angle_gap;
    // The root radius counts only for a rolled angle; any other section enters with 0.
    r.r_a = a.rolled ? Root_Radius(a) : 0.0;
    Material_Copy(&a.material, &r.material);
    r.e_1 = x.s.first_row_edge;
    Bolt_Copy(&x.s.bolt, &r.bolt);
    r.t_2 = Upper_Flange_Thickness(x.c.column.profile);
    r.leg_bending_check = x.c.angle_leg_bending;
    r.alternative_method = x.c.tstub_alternative;
    if (const int e = Data_Check(Gk06_Check_Input, &r, f, 0)) return e;
    Component_Sketch_Centred(&r, Sketch_Size_FlangeCleatBending, Sketch_Draw_FlangeCleatBending, f,
                             x.sketches, 0.0, 0.0);
    const int status = Gk06_Compute(&r, f, x.level);
    // Value and done bit are written even when the computation reports an error, so a caller has
    // to look at the returned status too.
    x.rs.F_t_a_Rd = r.F_a_Rd;
    x.rs.components_done |= Component_Bit(6);
    return status;
}
