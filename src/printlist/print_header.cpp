/*
 * Opens a print list under the registered name, writes its contents entry and version line, and
 * hands the file to the caller, who ends it with Close_Print_List or Abandon_Print_List. The
 * current application number yields the module's number, its letter code and the directory name
 * passed to the registered version reader. The name and the reader must therefore be registered
 * before the header is written. The remaining functions write a picture block, list items and
 * table cells, where values equal to a governing one are underlined.
 */
#include "printlist/print_header.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

#include "foundation/wrxbase.h"
#include "platform/applications.h"
#include "platform/cp850.h"
#include "platform/fast_printf.h"
#include "platform/oli_layout.h"
#include "platform/replacing_output.h"
#include "platform/wrx_env.h"
#include "platform/wrx_files.h"
#include "platform/wrx_stdio.h"
#include "printlist/markup.h"
#include "printlist/oli_headings.h"
#include "printlist/oli_lists.h"
#include "printlist/oli_stream.h"

namespace {

// The pointer is kept, not a copy, so the caller's string must stay valid as long as lists are
// opened.
const char* Registered_Print_List_Name = nullptr;
// Null means no reader: the header then has no version line, and Oli_Version_Line writes its
// substitute text.
Version_Text_Reader Registered_Version_Reader = nullptr;

// Module numbers and codes of the applications 150 to 180: the module number
// is the application number's last two digits, the code a letter pair of its
// own ("KA" for 150 ... "KZ" for 175, "LA" ... "LE" for 176 to 180).
bool In_Family(int application) {
    return application >= kApp_Module_First && application <= kApp_Module_Last;
}
bool In_EC2_Family(int application) {
    return application >= kApp_EC2_Module_First && application <= kApp_EC2_Module_Last;
}

// Stands for an application outside both families. As with the other two-character results, no
// terminating zero is written, so out must not be used as a C string.
void Unknown(char out[2]) {
    out[0] = out[1] = '?';
}

// Application 157 gives '5' from 157 / 10 % 10 and '7' from 157 % 10. The second family counts
// from "01", and its last character is a digit only for the first nine modules.
void Number_Of(int application, char out[2]) {
    if (In_Family(application)) {
        out[0] = static_cast<char>('0' + application / 10 % 10);
        out[1] = static_cast<char>('0' + application % 10);
    } else if (In_EC2_Family(application)) {
        out[0] = '0';
        out[1] = static_cast<char>('1' + application - kApp_EC2_Module_First);
    } else {
        Unknown(out);
    }
}

void Code_Of(int application, char out[2]) {
    if (In_Family(application)) {
        const int i = application - kApp_Module_First;
        // Example 178: i is 28, so 28 / 26 moves 'K' on to 'L' and 28 % 26 = 2 gives 'C', together
        // "LC".
        out[0] = static_cast<char>('K' + i / 26);
        out[1] = static_cast<char>('A' + i % 26);
    } else if (In_EC2_Family(application)) {
        out[0] = 'B';
        out[1] = static_cast<char>('A' + application - kApp_EC2_Module_First);
    } else {
        Unknown(out);
    }
}

// The contents entry: " POS. <position>: <title>", " POS. <position>",
// " <title>" or "".
// Position and title come from the title file: a markup byte in them is
// text, written as its literal (the byte doubled), never a layout command.
std::string Contents_Line(const char* position, const char* title) {
    // Null and "" both count as absent, so a missing position leaves no " POS. " without a number.
    const bool has_position = position && *position, has_title = title && *title;
    std::string line;
    if (has_position) {
        line = " POS. " + Markup_Literal(position);
        if (has_title) line += ": " + Markup_Literal(title);
    } else if (has_title) {
        line = " " + Markup_Literal(title);
    }
    return line;
}

// The version line at 13 cm on the line of the contents entry; nothing when
// the module has no version file.
void Write_Version_Line(FILE* file) {
    char* version =
        Registered_Version_Reader ? Registered_Version_Reader(Module_Version_Dir()) : nullptr;
    if (!version) return;
    char code[2];
    Code_Of(CurOb_Application_Number(), code);
    // The code is written into the reader's own text, not into a copy. The length test keeps both
    // places inside the string; a shorter version text is printed unchanged.
    if (std::strlen(version) >= 8) {  // characters 7 and 8, counted from 1
        version[6] = code[0];
        version[7] = code[1];
    }
    OLI_storeYPosition(file, 1);
    OLI_setMarginsCM(file, 1, 13.0f, 0.0f);
    OLI_Fprintf(file, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n ╬S%s\n#END_OF_TEXT\n"_cp, version);
    // With the stored position back, the text that follows continues as if this line had not been
    // written. The margins are set to 0, not to earlier values.
    OLI_restoreYPosition(file, 1);
    OLI_setMarginsCM(file, 1, 0.0f, 0.0f);
}

// A utilisation cell: the bare number for r < -1.1; else "---" for zero, a
// red "Fehler" below zero, or the value with its decimals, underlined when
// it is governing.
void Append_Utilisation_Cell(std::string& row, double r, double v, int decimals, const char* zero,
                             bool red_above_one) {
    // r is the governing value the cell is compared with; below -1.1 it switches off marks and
    // special texts, so even a zero or negative v is printed as a number. Otherwise v = 1.0005
    // stays plain and 1.002 turns red if red_above_one is set. A v that is not a number fails both
    // comparisons and ends as "Fehler". The zero text and "  Fehler" are eight characters, like
    // the blank plus a number of width 7, which keeps columns aligned.
    if (r < -1.1) {
        row += ' ';
        Fast_Append_Fixed(row, v, decimals, 7);
    } else if (v > 0.0001) {
        const bool red = red_above_one && v > 1.001;
        const bool governing = std::fabs(v - r) <= 0.0001;
        row += ' ';
        if (red) row += Markup_Color_Red();
        if (governing) row += "╬u"_cp;
        Fast_Append_Fixed(row, v, decimals, 7);
        // The underline is closed before the colour, in reverse order of opening.
        if (governing) row += "╬r"_cp;
        if (red) row += Markup_Color_Reset();
    } else if (v > -0.0001) {
        row += zero;
    } else {
        row += Markup_Color_Red();
        row += "  Fehler";
        row += Markup_Color_Reset();
    }
}

void Utilisation_Cell(FILE* file, double r, double v, int decimals, const char* zero,
                      bool red_above_one) {
    if (!file) return;
    std::string cell;
    Append_Utilisation_Cell(cell, r, v, decimals, zero, red_above_one);
    OLI_Fprintf(file, "%s", cell.c_str());
}

// A cell is governing when it lies within tol of either reference value. The separating blank is
// written before the markup, so it is not underlined.
void Marked_Cell(FILE* file, double r1, double r2, double v, Printf_Format<double> number,
                 double tol) {
    if (!file) return;
    const bool governing = std::fabs(v - r1) <= tol || std::fabs(v - r2) <= tol;
    OLI_Fprintf(file, " %s", governing ? "╬u"_cp : "");
    OLI_Fprintf(file, number, v);
    if (governing) OLI_Fprintf(file, "%s", "╬r"_cp);
}

}  // namespace

void Register_Print_List_Name(const char* name) {
    Registered_Print_List_Name = name;
}

void Register_Version_Text_Reader(Version_Text_Reader reader) {
    Registered_Version_Reader = reader;
}

bool Print_List_Name_Registered() {
    return Registered_Print_List_Name != nullptr;
}

Version_Text_Reader Registered_Version_Text_Reader() {
    return Registered_Version_Reader;
}

// These settings are held outside the file, so each list has to set them anew, or it would start
// with what the list before left behind.
void Print_List_Start_State(int numbering_suppressed) {
    Oli_Heading_Config(0, 0, numbering_suppressed ? 3 : 1);
    Oli_Set_Bookmark_Depth(6);
    Oli_Set_Group_Depth(1);
    // Nothing else clears them: a list would list the sources of the one
    // before.
    Oli_Literature_Clear();
    Oli_Symbols_Clear();
}

FILE* Write_Print_List_Header(const char* position, const char* title, int skip_new_page,
                              double space_cm, int numbering_suppressed) {
    // Null is returned without a registered name or when the file cannot be opened; the caller
    // then has nothing to close.
    if (!Registered_Print_List_Name || !*Registered_Print_List_Name) return nullptr;
    // Written beside the earlier list and put in its place only when whole.
    FILE* file = Fopen_Base_Replacing(Registered_Print_List_Name);
    if (!file) return nullptr;
    WRX_Give_Output_Buffer(file);
    Print_List_Start_State(numbering_suppressed);
    if (!skip_new_page) OLI_Printf(file, "#NEWPAGE\n");
    // Text left open is ended before the contents block, so the block's commands do not fall
    // inside a paragraph.
    OLI_End_Text(file);
    OLI_New_Text();
    OLI_reserveSpaceCM(file, static_cast<float>(space_cm));
    OLI_Fprintf(file, "#CONTENTS\n%s\n", Contents_Line(position, title).c_str());
    Write_Version_Line(file);
    return file;
}

// The open text is ended before the commit so that its closing output still belongs to the list.
// Null counts as success and gives 0.
int Close_Print_List(FILE* file) {
    if (!file) return 0;
    OLI_End_Text(file);
    return Replacing_Commit(file);
}

void Abandon_Print_List(FILE* file) {
    if (file) Replacing_Abandon(file);
}

int Copy_Text_File(const char* source, const char* target) {
    if (!source || !target) return 1;
    // Turns the truth value of the copy into an error code: 0 for success, 1 for failure, as for a
    // null name.
    return WRXCopyFile(source, target, 0) ? 0 : 1;
}

void Write_Grafic_Header(FILE* file, const char* picture, double a, double b) {
    // Sizes below 1.0 by 0.5 write nothing at all, and the test comes before OLI_End_Text, so a
    // refused picture leaves an open text untouched.
    if (!file || !picture || !*picture || a < 1.0 || b < 0.5) return;
    OLI_End_Text(file);
    OLI_Fprintf(file, "#SHOWGRAFIC\n0 0 0\n0 0 0\n");
    OLI_Fprintf(file, "-1\n");
    // The drawing spans 0 to a across and 0 to b upwards. With b = 5 the picture's point is
    // therefore 0, 5, the upper left corner.
    OLI_Fprintf(file, "0 %lf 0 %lf\n", a, b);
    // The picture entity (code 27) at the top left corner, from the
    // environment's font folder: "%FONT%" reaches the file as it stands.
    OLI_Fprintf(file, "27 0 %lf %%FONT%%\\%s.ocm\n", b, picture);
    OLI_Fprintf(file, "-1\n");
}

// The separator is written before an item, so the last one has nothing after it. With n = 3 the
// items 0 to 4 come out as three joined by ";  ", a line end, then two more. An n of 0 or less
// becomes 3, which also avoids a division by zero.
void Write_List_Item(FILE* file, int i, int n, const char* text) {
    if (!file || !text || !*text) return;
    if (n <= 0) n = 3;
    if (i > 0) OLI_Printf(file, "%s", i % n != 0 ? ";  " : "\n");
    OLI_Printf(file, "%s", text);  // outside text: never read as a format
}

// The result includes the closing separator and lives in one static buffer, overwritten by the
// next call. A relative path is first completed with the current directory: "sub/a.txt" in "/work"
// gives "/work/sub/". Errors give "".
const char* Path_Drive_Dir(const char* path) {
    static char buffer[WRX_MAX_PATH * 4];
    buffer[0] = '\0';
    if (!path || !*path) return buffer;
    std::error_code error;
    const std::string full = std::filesystem::absolute(path, error).string();
    if (error) return buffer;
    const size_t separator = full.find_last_of("/\\");
    // A directory too long for the buffer gives "" instead of a cut path, which could name a
    // different directory.
    if (separator == std::string::npos || separator + 1 >= sizeof buffer) return buffer;
    std::memcpy(buffer, full.data(), separator + 1);
    buffer[separator + 1] = '\0';
    return buffer;
}

void Application_Module_Code(char out[2]) {
    const int application = CurOb_Application_Number();
    In_Family(application) ? Code_Of(application, out) : Unknown(out);
}

void Application_Module_Code_EC2(char out[2]) {
    const int application = CurOb_Application_Number();
    In_EC2_Family(application) ? Code_Of(application, out) : Unknown(out);
}

void Application_Module_Number(char out[2]) {
    const int application = CurOb_Application_Number();
    In_Family(application) ? Number_Of(application, out) : Unknown(out);
}

void Application_Module_Number_EC2(char out[2]) {
    const int application = CurOb_Application_Number();
    In_EC2_Family(application) ? Number_Of(application, out) : Unknown(out);
}

const char* Module_Version_Dir() {
    static char dir[9];
    const int application = CurOb_Application_Number();
    char number[2];
    Number_Of(application, number);
    std::snprintf(dir, sizeof dir, "X7-EC%c%c%c", In_EC2_Family(application) ? '2' : '3', number[0],
                  number[1]);
    return dir;
}

void Format_Cell_3(FILE* file, double r, double v) {
    Utilisation_Cell(file, r, v, 3, "   ---  ", true);
}

// Same cell as Format_Cell_3, added to a row in memory so that the caller can write several cells
// at once.
void Append_Cell_3(std::string& row, double r, double v) {
    Append_Utilisation_Cell(row, r, v, 3, "   ---  ", true);
}

// Unlike the cells with three decimals, a value above 1 is not coloured red here.
void Format_Cell_2(FILE* file, double r, double v) {
    Utilisation_Cell(file, r, v, 2, "    --- ", false);
}

void Format_Cell_Mark_2(FILE* file, double r1, double r2, double v) {
    Marked_Cell(file, r1, r2, v, "%8.2lf", 0.001);
}

void Format_Cell_Mark_3(FILE* file, double r1, double r2, double v) {
    Marked_Cell(file, r1, r2, v, "%8.3lf", 0.0001);
}

void Format_Cell_8_1(FILE* file, double v) {
    OLI_Fprintf(file, " %8.1lf", v);
}
void Format_Cell_7_1(FILE* file, double v) {
    OLI_Fprintf(file, " %7.1lf", v);
}
void Format_Cell_6_1(FILE* file, double v) {
    OLI_Fprintf(file, " %6.1lf", v);
}
// The width is a minimum. 99.9 just fits, while 100.0 takes five places and pushes the rest of the
// row one to the right.
void Format_Cell_4_1(FILE* file, double v) {
    OLI_Fprintf(file, " %4.1lf", v);
}
void Format_Cell_9_2(FILE* file, double v) {
    OLI_Fprintf(file, " %9.2lf", v);
}
