// The frame of every basic-component computation of a joint side: the
// heading, the web stresses, the dispatch to the component's adapter
// (method/adapters/, by its row of basic_component_table) and the bits of
// the components done.
#include <algorithm>
#include <cmath>

#include "components/component_shared.h"
#include "components/component_sketches.h"
#include "components/joint_model/joint_geometry.h"
#include "components/joint_model/lever_arm.h"
#include "foundation/constants.h"
#include "method/basic_component_table.h"
#include "method/component_context.h"
#include "method/component_driver.h"
#include "method/component_frame.h"
#include "method/web_stress_beta.h"
#include "platform/cp850.h"
#include "platform/oli_layout.h"
#include "printlist/markup.h"
#include "printlist/oli_headings.h"

namespace {

// Adapter k (0..20) of the side, without the frame; none for a number
// without a row of the table (13, 14, 16 to 18).
int Run_Adapter(int k, Joint_Record* joint, int side, Joint_Result* result, FILE* file, int level,
                int sketches) {
    const Basic_Component* b = Basic_Component_Of(k);
    if (!b || !b->adapter) return 0;
    Component_Context x{*joint,
                        joint->connection,
                        Component_Side(joint, side),
                        *result,
                        result->side[side],
                        side,
                        file,
                        level,
                        sketches};
    return b->adapter(x);
}

}  // namespace

int Basic_Components_Compute(int k, Joint_Record* joint, int side, Joint_Result* result, FILE* file,
                             int level, int sketches) {
    if (!joint || !result || k < 0 || k > 20) return 0;
    side = side == 1 ? 1 : 0;
    if (file) {
        OLI_End_Text(file);
        OLI_reserveSpaceCM(file, sketches ? 8.0f : 3.0f);
        if (level >= 1) {
            Oli_Heading(file, Oli_Heading_Level, "Gk %d: %s", k, Component_Name(k, 0));
            OLI_Add_Space_Before(0.3);
        } else {
            OLI_Printf(file, "%s╬_Gk %d: %s\n"_cp, OLI_Line_Prefix, k, Component_Name(k, 1));
        }
    }
    Web_Stress_And_Beta(&joint->connection, side, k, result, joint->haunch_checks,
                        joint->safety_factors.gamma_M0, file, level);
    const int status = Run_Adapter(k, joint, side, result, file, level, sketches);
    if (status) result->side[side].components_failed |= Component_Bit(k);
    result->flags |= result->side[side].components_done;
    if (file && level >= 1) OLI_Add_Space_Before(0.3);
    return status;
}

int Plate_Bolt_Weld_Component(int k, Joint_Record* joint, int side, Joint_Result* result,
                              FILE* file, int level, int sketches) {
    if (!joint || !result || side < 0 || side > 1 || k < 9 || k > 20) return 0;
    return Run_Adapter(k, joint, side, result, file, level, sketches);
}
