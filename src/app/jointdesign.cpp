#include "app/jointdesign.h"

#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "annex/nad.h"
#include "app/design_window.h"
#include "app/position.h"
#include "app/shell_services.h"
#include "foundation/wrxbase.h"
#include "joint/exchange_file.h"
#include "joint/joint_record.h"
#include "jointchecks/compute_joint.h"
#include "platform/cp850.h"
#include "platform/printf_format.h"
#include "platform/replacing_output.h"
#include "platform/wrx_env.h"
#include "platform/wrx_files.h"
#include "platform/wrx_messages.h"
#include "platform/wrx_window.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"
#include "printlist/print_header.h"
#include "printlist/print_options.h"
#include "sections/catalogue/profil_catalogue.h"

namespace {

// The one joint record of the program.
Joint_Record the_joint{};

// A decimal id of the command line: digits only, no sign, at most 9 digits.
bool Parse_Id(const char* text, int* value) {
    if (text == nullptr || text[0] == '\0' || std::strlen(text) > 9) return false;
    for (const char* p = text; *p; ++p)
        if (*p < '0' || *p > '9') return false;
    *value = static_cast<int>(std::strtol(text, nullptr, 10));
    return true;
}

bool Known_Application(int number) {
    return number == kApp_Beam_Column || number == kApp_Frame_Corner ||
           number == kApp_Thermal_Layer || number == kApp_Cover_Plates;
}

// Each name has a buffer of its own, so that two names can be used together.
template <std::size_t N>
const char* Position_Name(char (&name)[N], Printf_Format<const char*> format) {
    Checked_Snprintf(name, N, format, Position_File_Suffix());
    return name;
}

}  // namespace

const char* Input_File_Name() {
    static char name[32];
    return Position_Name(name, "%s.INP");
}
const char* Import_Log_Name() {
    static char name[32];
    return Position_Name(name, "%s.EXP");
}
const char* Import_Log_Backup_Name() {
    static char name[32];
    return Position_Name(name, "%s_TMP.EXP");
}

Joint_Record* Program_Joint() {
    return &the_joint;
}

namespace {

// A print list that could not be written whole: which file and why; the
// earlier list stays as it was.
void Say_Print_List_Not_Written() {
    PrintMessage("%s %s%s: %s; %s", "Die Ausgabeliste kann nicht geschrieben werden:"_cp,
                 Get_Base_Dir(), Print_List_Name, File_Error_Text(Replacing_Last_Error()),
                 "eine frühere Ausgabeliste bleibt unverändert."_cp);
}

// The position's annex could not be read: the joint is not computed under
// its name.  The message window and the print list say which annex and
// what was wrong; 1 when the print list could not be written either.
int Refuse_Unread_Annex() {
    const char* fault = NAD_Load_Fault();
    PrintMessage("%s «%s» %s%s%s"_cp, "Der nationale Anhang"_cp, NAD_Get_Name(),
                 "kann nicht gelesen werden; die Position wird nicht berechnet. "_cp, fault,
                 *fault ? "" : "(ohne Angabe)");
    FILE* list = Write_Print_List_Header(Position_Number, Position_Title, 1, 0.0, 1);
    if (list == nullptr) {
        Say_Print_List_Not_Written();
        return 1;
    }
    OLI_Printf(list, "%s", Markup_Error_Text("Fehler: nationaler Anhang nicht lesbar"));
    OLI_Printf(list, "\n%s «%s» %s\n%s\n"_cp, "Der nationale Anhang"_cp, NAD_Get_Name(),
               "kann nicht gelesen werden; die Position wird nicht berechnet."_cp, fault);
    if (Close_Print_List(list) != 0) {
        Say_Print_List_Not_Written();
        return 1;
    }
    return 0;
}

// The list was written whole but another output of the position was not
// (the drawing has said which and why): the earlier pair stays.
void Say_Print_List_Kept() {
    PrintMessage("%s %s%s %s", "Die Ausgabeliste"_cp, Get_Base_Dir(), Print_List_Name,
                 "wird ohne ihre Plotdatei nicht ersetzt; eine frühere Ausgabeliste bleibt "
                 "unverändert."_cp);
}

// The files "<name>.XXXXXX" that a killed run left beside the position's
// print list and plot file, and the private directories of killed runs in
// TEMP; `watch` is looked for in the same reading of the position folder.
void Remove_Output_Leftovers(Leftover_Watch* watch = nullptr) {
    char list[kMaxPath + 1];
    struct stat list_status;  // as the mapping of its name just found it
    const char* paths[] = {Make_Native_Base_Path(list, Print_List_Name, sizeof list, &list_status),
                           Position_Plot_File_Name};
    const struct stat* own[] = {&list_status, nullptr};
    Replacing_Remove_Leftovers(paths, 2, watch, own);
    Remove_Temp_Leftovers(nullptr);
}

// The catalogue, the annex files and the listings of the installation
// folders held for one run of a position (read, computed, written): they
// are looked for and read once in it, and anew in the next run.  The
// position's own folder is never held.
struct Run_Files_Held {
    Run_Files_Held() {
        Profil_Hold_Catalogue();
        NAD_Hold_Files();
        const char* installation[] = {WRXGetEnv("EXEC"), WRXGetEnv("DATA")};
        WRX_Hold_Folder_Listings(installation, 2, Get_Base_Parent_Dir());
    }
    ~Run_Files_Held() {
        WRX_Release_Folder_Listings();
        NAD_Release_Files();
        Profil_Release_Catalogue();
    }
    Run_Files_Held(const Run_Files_Held&) = delete;
    Run_Files_Held& operator=(const Run_Files_Held&) = delete;
};

}  // namespace

int Write_Position_Print_List(Joint_Record* joint) {
    const Run_Files_Held held;
    // The print list and the plot file drawn with it are one result: both are
    // written beside their names and replace the earlier pair together when
    // both reached the disk whole (the plot file first, then the list).
    Replacing_Hold_Start();
    // The header names the position in the table of contents and carries the
    // module's version line; the page break is the environment's.  Room for
    // the drawing when the print list has one.
    const Print_Options& o = joint->print_options;
    FILE* list = Write_Print_List_Header(Position_Number, Position_Title, 1,
                                         o.graphics ? 16.0 : 6.0, o.no_numbering);
    if (list == nullptr) {
        Replacing_Hold_Drop();
        Say_Print_List_Not_Written();
        return 1;
    }
    Compute_Joint(joint, list);
    if (Close_Print_List(list) != 0) {
        Replacing_Hold_Drop();
        Say_Print_List_Not_Written();
        return 1;
    }
    if (Replacing_Hold_Failed()) {
        Replacing_Hold_Drop();
        Say_Print_List_Kept();
        return 1;
    }
    if (Replacing_Hold_Put_In_Place() != 0) {
        Say_Print_List_Not_Written();
        return 1;
    }
    return 0;
}

int Jointdesign_Refresh() {
    char path[kMaxPath + 1];
    if (Make_Base_Path(path, Input_File_Name(), sizeof path) == nullptr) {
        PrintMessage("%s", "Der Name der Eingabedatei ist zu lang."_cp);
        return kExit_Nothing;
    }
    // The backup of the import log that a refresh removes is the one the
    // position had when the refresh began: the folder read for the
    // leftovers tells whether there was one, in any case.  One there then
    // is looked for again at the end (it may have been renamed since); one
    // that another program made during the run is left to it.
    char backup_path[kMaxPath + 1];
    Leftover_Watch backup;
    backup.path = Make_Base_Path(backup_path, Import_Log_Backup_Name(), sizeof backup_path);
    Remove_Output_Leftovers(&backup);
    const Run_Files_Held held;
    Joint_Position_Start();
    if (Read_Input_File(path, &the_joint) == 1) {
        PrintMessage("%s: %s", "Lesefehler", "Die Daten können nicht gelesen werden!"_cp);
        return kRefresh_Unreadable_Exit_Code;
    }
    if (!NAD_Active_Values_Read()) {
        Refuse_Unread_Annex();
        return kExit_Nothing;
    }
    // The environment takes the success code for a position whose files are
    // all in place: a print list or plot file that could not be written
    // fails the refresh.
    if (Write_Position_Print_List(&the_joint) != 0) return kExit_Nothing;
    if (!backup.read || backup.found) Remove_Base_File(Import_Log_Backup_Name());
    return kExit_Done;
}

int Jointdesign_Main(int argc, char** argv) {
    const char* program = argc > 0 && argv[0] ? argv[0] : "jointdesign";
    if (argc < 5) {
        std::printf("usage: %s Bauteilkennung Icon-Id File-Id Pos-Id\n", program);
        return kExit_Nothing;
    }
    // A directory variable set but empty names no directory: as unset.
    const char* exec = WRXGetEnv("EXEC");
    const char* data = WRXGetEnv("DATA");
    if (exec == nullptr || *exec == '\0' || data == nullptr || *data == '\0') {
        PrintMessage("%s", "Die Umgebungsvariablen EXEC und DATA müssen gesetzt sein."_cp);
        return kExit_Nothing;
    }
    int icon_id = 0, file_id = 0, position_id = 0;
    if (!Parse_Id(argv[2], &icon_id) || !Parse_Id(argv[3], &file_id) ||
        !Parse_Id(argv[4], &position_id)) {
        PrintMessage("%s", "Icon-, Datei- und Positionsnummer müssen Zahlen sein."_cp);
        return kExit_Nothing;
    }
    const bool refresh = argc > 5 && std::strcmp(argv[5], "-refresh") == 0;
    char message[160];
    if (Position_Set_Identity(argv[1], file_id, position_id, refresh ? 1 : 0, message,
                              sizeof message) != 0) {
        PrintMessage("%s", message);
        return kExit_Nothing;
    }
    const int application = CurOb_Application_Number();
    if (!Known_Application(application)) {
        PrintMessage("%s %d", "Unbekannte Anwendungsnummer:", application);
        return kExit_Nothing;
    }
    Set_Base_Dir(Component_Id);
    Shell_Register_Services();
    // A run ended by the user or the session leaves no file beside the
    // position's print list or plot file.
    Replacing_Remove_On_Signals();
    Position_Read_Title();
    if (refresh) return Jointdesign_Refresh();
    Remove_Output_Leftovers();
    if (Wrx_Headless() && Wrx_Script_Pending() == 0) {
        PrintMessage("%s",
                     "Ohne Bildschirm kann die Position nicht im Fenster bearbeitet werden; "
                     "-refresh berechnet sie."_cp);
        return kExit_Nothing;
    }
    return Jointdesign_Interactive();
}
