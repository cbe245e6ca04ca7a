#include "method/mnv_interaction.h"

// Interface in place; the set-up follows.  Not determinable until then.
int MNV_Interaction_Solve(Joint_Connection*, int, Joint_Result_Side*) {
    return 1;
}
