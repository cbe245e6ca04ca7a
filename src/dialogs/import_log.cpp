/*
 * Opens, counts and draws the import log of a position. The file name is built anew at each
 * opening, so a change of the registered suffix source takes effect at once. Counting and drawing
 * read with the same piece length, which keeps the box height in step with the rows drawn.
 */
#include "dialogs/import_log.h"

#include <cstring>
#include <string>

#include "dialogs/view_nodes.h"
#include "foundation/wrxbase.h"
#include "platform/cp850.h"
#include "platform/wrx_colours.h"

namespace {

constexpr int kFont = 4096;
constexpr int kLineBuffer = 200;  // lines are read in pieces of 199 characters

Position_Suffix_Function suffix_source = nullptr;

std::string Log_Name() {
    const char* suffix = suffix_source ? suffix_source() : nullptr;
    return std::string(suffix ? suffix : "_00") + ".EXP";
}

char count_line[kLineBuffer];
char draw_line[kLineBuffer];

}  // namespace

void Set_Import_Log_Suffix_Source(Position_Suffix_Function suffix) {
    suffix_source = suffix;
}

FILE* Open_Import_Log_File(int remove, int read) {
    const std::string name = Log_Name();
    if (remove) {
        Remove_Base_File(name.c_str());
        return nullptr;
    }
    return Fopen_Base(name.c_str(), read ? "r" : "a+");
}

int Count_Import_Log_Lines(void) {
    FILE* file = Open_Import_Log_File(0, 1);
    if (!file) return 0;
    // A line of 250 characters counts as two, since it is read in two pieces.
    int count = 0;
    while (std::fgets(count_line, kLineBuffer, file) && count_line[0] != '\0') ++count;
    std::fclose(file);
    return count;
}

int* Draw_Import_Log(int area, int x, int* y, void*) {
    if (!y) return y;
    FILE* file = Open_Import_Log_File(0, 1);
    if (!file) return y;
    int line_y = *y;
    Add_Text_to_View_Area(area, x, line_y,
                          "Schnittgrößenimport: Informationen zum exportierenden Bauteil:"_cp,
                          kFont, BLACK_CI, 0);
    line_y += 22;
    while (std::fgets(draw_line, kLineBuffer, file)) {
        const std::size_t n = std::strlen(draw_line);
        // A piece of an overlong line has no line feed at its end and keeps its last character.
        if (n > 0 && draw_line[n - 1] == '\n') draw_line[n - 1] = '\0';
        if (draw_line[0] != '\0')
            Add_Text_to_View_Area(area, x, line_y, draw_line, kFont, BLACK_CI, 0);
        // An empty line draws nothing but still takes its row.
        line_y += 18;
    }
    std::fclose(file);
    *y = line_y;
    return y;
}

int Import_Log_Box_Height(int lines) {
    // Up to 27 lines (486 pixels) the height stays at 544; 28 lines give 504 + 44 = 548.
    return lines * 18 < 499 ? 544 : lines * 18 + 44;
}
