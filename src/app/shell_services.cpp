#include "app/shell_services.h"

#include "annex/design_code.h"
#include "annex/ec2.h"
#include "app/position.h"
#include "checks/bolted_connection_drawing.h"
#include "checks/section_plastic_link.h"
#include "dialogs/message_box.h"
#include "dialogs/register_dialog.h"
#include "drawing/joint_drawing.h"
#include "printlist/message_lists.h"
#include "printlist/oli_stream.h"
#include "printlist/print_header.h"
#include "printlist/screen_symbols.h"
#include "printlist/text_utils.h"

void Shell_Register_Services() {
    Init_WRX_Stdio();
    Register_Refresh_Mode(&Refresh_Mode);
    Register_Print_List_Name(Print_List_Name);
    Register_Position_Plot(Position_Plot_File_Name, Position_Number, Position_Title);
    Register_Version_Text_Reader(Read_Version_File);
    Register_Message_Lists();
    Register_Message_Box();
    Set_Framed_Area_Painter(Draw_Framed_Area);
    Register_Bolted_Connection_Drawing();
    Register_Section_Plastic_Limit();
    Register_EC2_Annex();
}
