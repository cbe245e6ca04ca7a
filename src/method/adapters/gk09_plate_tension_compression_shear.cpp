// Component 9, the welded tension flange as a plate in tension (EN 1993-1-1
// 6.2.3), from the joint side.
#include <algorithm>
#include <cmath>

#include "components/component_sketches.h"
#include "components/joint_model/joint_geometry.h"
#include "components/joint_model/lever_arm.h"
#include "foundation/constants.h"
#include "method/adapters/adapter_shared.h"
#include "method/component_frame.h"
#include "parts/bolt.h"
#include "parts/material.h"
#include "parts/plate.h"
#include "parts/steel_profile.h"
#include "parts/weld_seam.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/sketch_frame.h"

using namespace adapters;

// Treats the upper beam flange of a welded connection as a plate in pure tension and stores its
// resistance with the side's results. Any other kind of connection gets a printed note and status
// 0, with the stored resistance and done bit left untouched. A failed data check returns 1 before
// either is written, and a computation error is also reduced to 1.
int Plate_Tension_Compute(Component_Context& frame) {
    Call x = Side_Call(frame);
    if (x.Kind() != kConnection_Welded) {
        Print_Not_Calculated(x.f, "kein geschweißter Anschluss"_cp);
        return 0;
    }
    const Steel_Profile& beam = x.Beam();
    Gk09_Record r;
    Start_Record(r, Gk09_Init, x.Factors());
    Material_Copy(&beam.material, &r.material);
    r.tension = 1;
    r.compression = r.shear = 0;
    r.t = Upper_Flange_Thickness(beam);
    r.b = Upper_Flange_Width(beam);
    // The welded flange has no bolt holes to deduct, so net and gross width are equal.
    r.b_net = Upper_Flange_Width(beam);
    // The length is not read from the beam but set from the width: a flange 200 wide gives 400.
    r.l = 2.0 * Upper_Flange_Width(beam);
    if (Data_Check(Gk09_Check_Input, &r, x.f, x.Info())) return 1;
    Component_Sketch_Centred<Gk09_Record>(&r, Sketch_Size_PlateTensionCompression,
                                          Sketch_Draw_PlateTensionCompression, x.f, x.sketches, 0.0,
                                          0.6);
    // At level 0 the computation gets no file, which leaves the line below as the printed result.
    const int status = Gk09_Compute(&r, x.level ? x.f : nullptr, 0);
    x.rs.F_t_b_Rd = r.N_t_Rd;
    x.rs.components_done |= Component_Bit(9);
    if (x.f)
        OLI_Printf(x.f, "%sTragfähigkeit des Zugflanschs:  F╬\\t,Rd╬r = %.1lf kN\n"_cp, Prefix(),
                   r.N_t_Rd * 0.001);
    return status != 0 ? 1 : 0;
}
