/*
 * Defines the program's single calculation copies and face-force block, binds them by reference
 * into one run context, and reads or writes a record's three method options as one set.
 */
#include "jointchecks/calc_state.h"

Joint_Record Calc_Joint;
Joint_Record Calc_Joint_Stage2;
Face_Force_Block Face_Forces;

Joint_Run_Context& Program_Run_Context() {
    static Joint_Run_Context context{Calc_Joint, Calc_Joint_Stage2, Face_Forces};
    return context;
}

Method_Option_Set Method_Options_Of(const Joint_Record& joint) {
    return {joint.component_method, joint.partial_forces_method, joint.connection.mnv_interaction};
}

void Method_Options_Apply(const Method_Option_Set& options, Joint_Record* joint) {
    if (!joint) return;
    joint->component_method = options.component_method;
    joint->partial_forces_method = options.partial_forces_method;
    joint->connection.mnv_interaction = options.mnv_interaction;
}
