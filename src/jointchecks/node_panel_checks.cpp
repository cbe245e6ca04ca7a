#include "jointchecks/node_panel_checks.h"

#include "components/joint_model/joint_geometry.h"
#include "components/joint_model/lever_arm.h"
#include "jointchecks/node_panel_common.h"
#include "platform/cp850.h"
#include "printlist/markup.h"

namespace node_panel {

Side_Panel Side_Panel_Of(Joint_Record* joint, int side, Joint_Result* result, FILE* file,
                         int level) {
    Side_Panel k{};
    k.joint = joint;
    k.c = &joint->connection;
    k.side = side;
    k.result = result;
    k.rs = &result->side[side];
    k.S = &Joint_Side_Of(*k.c, side);
    // The side's model (turned over for a mirrored combination), else the side.
    k.B = k.rs->beam.profile.type != kType_Default ? &k.rs->beam : &k.S->beam;
    k.file = file;
    k.level = level;
    return k;
}

void Stiffener_Requirement_Line(const Side_Panel& k) {
    // The panel is bounded by stiffeners that meet the requirements: without
    // their check they are left to the user.
    if (!k.joint->stiffener_checks) k.result->separate_checks |= kSeparate_Stiffeners;
    if (!k.file || k.level < 1) return;
    OLI_Printf(k.file, "%sAnforderungen an die Steifen: ", OLI_Line_Prefix);
    if (k.joint->stiffener_checks)
        OLI_Printf(k.file, "s. Nachweis der Stegsteifen\n");
    else
        OLI_Printf(k.file, "Nachweis der Stegsteifen erforderlich %s\n",
                   Markup_Warning_Exclamation());
}

int Enter_Utilisation(Joint_Result_Side* rs, Joint_Result* result, double U) {
    if (U < -0.001) {
        rs->U = U;
        result->max_utilisation = U;
        return 1;
    }
    if (rs->U > -0.001 && U > rs->U) rs->U = U;
    if (rs->U <= -0.001)
        result->max_utilisation = rs->U;
    else if (result->max_utilisation > -0.001 && rs->U > result->max_utilisation)
        result->max_utilisation = rs->U;
    return 0;
}

void Print_Refusal(FILE* file, const char* reason) {
    if (!file) return;
    OLI_Printf(file, "%s%s  ê  "_cp, OLI_Line_Prefix, reason);
    Print_Error_Line(file, "╬Hkein Nachweis möglich"_cp);
}

// Byte for byte: the caller gets back exactly what it passed.
Profile_Guard::Profile_Guard(Steel_Profile* p) : target_(p), saved_(*p) {}

Profile_Guard::~Profile_Guard() {
    *target_ = saved_;
}

Lever_Arm_Mode_Scope::Lever_Arm_Mode_Scope() {
    Lever_Arm_Approximation = 1;
}

Lever_Arm_Mode_Scope::~Lever_Arm_Mode_Scope() {
    Lever_Arm_Approximation = 0;
}

}  // namespace node_panel
