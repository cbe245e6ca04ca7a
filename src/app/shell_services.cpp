/*
 * Connects modules at start through one constant table, in which a setter that registers a
 * function or value stands beside a query that tells whether the registration took place.
 * Shell_Register_Services walks the table from top to bottom and calls the setters without asking
 * the queries. Startup_Hooks hands out the same table, so that a caller can put the queries to
 * exactly the hooks that were set.
 */
#include "app/shell_services.h"

#include <iterator>

#include "annex/design_code.h"
#include "annex/ec2.h"
#include "app/position.h"
#include "checks/bolted_connection_drawing.h"
#include "checks/section_check.h"
#include "checks/section_plastic_link.h"
#include "dialogs/message_box.h"
#include "dialogs/register_dialog.h"
#include "drawing/joint_drawing.h"
#include "foundation/ec2_params.h"
#include "foundation/messages.h"
#include "jointchecks/stiffener_checks.h"
#include "method/rib_weld_hook.h"
#include "platform/wrx_stdio.h"
#include "printlist/message_lists.h"
#include "printlist/oli_stream.h"
#include "printlist/print_header.h"
#include "printlist/screen_symbols.h"
#include "printlist/text_utils.h"
#include "sections/plastic/plo.h"
#include "sections/plastic/tsg.h"
#include "sketches/connection_drawing.h"

namespace {

// The lambdas capture nothing, because a plain function pointer cannot carry captured state. The
// refresh mode is registered by address, not by value. For the stdio table, "set" means that
// WRX_STDIO_FCT no longer equals the runtime's table.
const Startup_Hook kHooks[] = {
    {"stdio table of the environment", Init_WRX_Stdio,
     [] { return WRX_STDIO_FCT != WRX_Runtime_Stdio_Table(); }},
    {"refresh mode of the print list", [] { Register_Refresh_Mode(&Refresh_Mode); },
     Refresh_Mode_Registered},
    {"print-list name", [] { Register_Print_List_Name(Print_List_Name); },
     Print_List_Name_Registered},
    {"plot file of the joint drawing",
     [] { Register_Position_Plot(Position_Plot_File_Name, Position_Number, Position_Title); },
     Position_Plot_Registered},
    {"version-file reader of the print-list header",
     [] { Register_Version_Text_Reader(Read_Version_File); },
     [] { return Registered_Version_Text_Reader() != nullptr; }},
    {"message lists of the print list", Register_Message_Lists, Message_List_Hooks_Registered},
    {"drawn message box", Register_Message_Box, Message_Box_Driver_Registered},
    {"status-line painter of the dialogs", [] { Set_Framed_Area_Painter(Draw_Framed_Area); },
     Framed_Area_Painter_Registered},
    {"bolted-connection drawing of the sketches", Register_Bolted_Connection_Drawing,
     Bolted_Connection_Drawing_Hooks_Registered},
    {"plastic limit of the section check", Register_Section_Plastic_Limit,
     [] {
         // One setter stands for three registrations here, so the hook counts as set only when all
         // three queries agree.
         return Section_Check_Plastic_Hooks_Registered() && TSG_Part_Stresses_Registered() &&
                PLO_Check_Services_Registered();
     }},
    {"EN 1992 annex record of the concrete materials", Register_EC2_Annex,
     EC2_Annex_Services_Registered},
    {"rib-weld check of the component method", Stiffener_Checks_Register,
     Rib_Weld_Check_Registered},
};

}  // namespace

// The span refers to the static table and needs no release.
std::span<const Startup_Hook> Startup_Hooks() {
    return {std::begin(kHooks), std::end(kHooks)};
}

void Shell_Register_Services() {
    for (const Startup_Hook& hook : kHooks) hook.set();
}
