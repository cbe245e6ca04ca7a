// Pieces shared by the shear panel and the web buckling check of a node
// panel.
#pragma once

#include <cstdio>

#include "components/joint_model/joint_records.h"
#include "foundation/constants.h"

namespace node_panel {

inline constexpr double kDeg = kDegrees_Per_Radian;  // radians to degrees

// What a check of one joint side works on.
struct Side_Panel {
    Joint_Record* joint;
    const Joint_Connection* c;
    int side;
    Joint_Result* result;
    Joint_Result_Side* rs;
    const Joint_Side* S;
    const Beam_Member* B;  // the beam part of the side's model, else of the side
    FILE* file;
    int level;
};

// joint, result and side (0 or 1) must be valid.
Side_Panel Side_Panel_Of(Joint_Record* joint, int side, Joint_Result* result, FILE* file,
                         int level);

// "Anforderungen an die Steifen: ..." (from level 1).
void Stiffener_Requirement_Line(const Side_Panel& k);

// Enters the panel utilisation U into the side's and the combination's
// maximum: U below -0.001 (method not applicable) overrides both and gives
// 1; otherwise a larger U raises the side's maximum, which the combination
// follows (an error in the side's maximum wins).  0 otherwise.
int Enter_Utilisation(Joint_Result_Side* rs, Joint_Result* result, double U);

// The red line "kein Nachweis möglich" after the reason (a format without
// line end, taking the line prefix).
void Print_Refusal(FILE* file, const char* reason);

// Restores a profile on leaving the scope, whatever the path.
class Profile_Guard {
  public:
    explicit Profile_Guard(Steel_Profile* p);
    ~Profile_Guard();
    Profile_Guard(const Profile_Guard&) = delete;
    Profile_Guard& operator=(const Profile_Guard&) = delete;

  private:
    Steel_Profile* target_;
    Steel_Profile saved_;
};

// Sets the lever-arm approximation flag for the scope of a check and
// clears it on every way out.
class Lever_Arm_Mode_Scope {
  public:
    Lever_Arm_Mode_Scope();
    ~Lever_Arm_Mode_Scope();
    Lever_Arm_Mode_Scope(const Lever_Arm_Mode_Scope&) = delete;
    Lever_Arm_Mode_Scope& operator=(const Lever_Arm_Mode_Scope&) = delete;
};

}  // namespace node_panel
