#include "annex/nad_project.h"

#include <cstring>
#include <string>

#include "annex/nad.h"
#include "annex/nad_sheets.h"
#include "foundation/messages.h"
#include "foundation/text_services.h"
#include "foundation/textfields.h"
#include "platform/cp850.h"
#include "platform/wrx_window.h"
#include "printlist/text_utils.h"

namespace {

constexpr const char* kProjectKey = "ACTIV_NADNAME";

int Activate_Germany() {
    NAD_Set_Current_Name(kNAD_Name_Germany);
    return NAD_Activate();
}

// The annex named by the project is no longer listed.  With a window the
// warning sheet "Warnung" says so (and offers the selection sheet, whose
// result it gives); in refresh mode and headless, where no window may open,
// a note names both annexes.
int Report_Fallback(const std::string& requested, const char* used) {
    if (!In_Refresh_Mode() && !Wrx_Headless()) return NAD_Warning_Sheet(requested.c_str(), used);
    Message_Printf_Mode(In_Refresh_Mode() ? kMessageStdout : kMessageWindow,
                        "Das mit dem Programm verknüpfte NAD «%s» kann nicht gefunden "
                        "werden. Es wird auf das NAD «%s» umgeschaltet."_cp,
                        requested.c_str(), used);
    return 0;
}

}  // namespace

int NAD_Set(const char* name) {
    if (!name) {
        Scan_NAD_List();
        NAD_Set_Current_Name(nullptr);
        return Activate_Germany();
    }
    // A copy first: the caller's text may be the current name or a list entry.
    const std::string requested = name;
    Scan_NAD_List();
    NAD_Set_Current_Name(nullptr);
    if (requested == kNAD_Name_Local) {
        Activate_Germany();
        return 0;
    }
    NAD_Set_Current_Name(requested.c_str());
    bool listed = false;
    for (const NAD_Entry& entry : NAD_List()) listed = listed || entry.name == requested;
    NAD_Activate();
    const char* current = NAD_Current_Name();
    if (current && requested == current) return 0;
    // Listed, but its file did not read: the activation has said so and
    // named the values that stand instead.
    if (listed && !NAD_Active_Values_Read()) return 0;
    return Report_Fallback(requested, current ? current : kNAD_Name_Germany);
}

void NAD_Read_Project(FILE* stream) {
    char name[kQuotedStringSize] = "";
    if (stream && Find_Keyword_Line(kProjectKey, stream, nullptr) &&
        Read_Quoted_String(stream, name) > 0) {
        NAD_Set(name);
        return;
    }
    Scan_NAD_List();
    Activate_Germany();
}

void NAD_Write_Project(FILE* stream) {
    if (!stream) return;
    const char* name = NAD_Get_Name();  // "Deutschland" current and active when none is
    std::fprintf(stream, "\n\n%s\n", kProjectKey);
    std::fprintf(stream, "\xAE%s\xAF\n", name);
}

void NAD_Save_To_Project(FILE* stream) {
    NAD_Write_Project(stream);
}

void Do_Nothing() {}
