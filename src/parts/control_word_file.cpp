#include "parts/control_word_file.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

#include "foundation/constants.h"
#include "foundation/ubase.h"
#include "platform/cp850.h"
#include "platform/px_graphics.h"
#include "platform/wrx_messages.h"
#include "platform/wrx_sheets.h"

namespace {

// The file dialog: its size, its codes and the name kept between calls.
constexpr int kFileSheetW = 430, kFileSheetH = 123;
constexpr int kFileNameCode = 14, kFileCancelCode = 15, kFileOkCode = 16, kFileBrowseCode = 17;
constexpr int kDataFileNameSize = 261;
char data_file_name[kDataFileNameSize] = "";
struct Data_File_Dialog_Place {
    bool placed = false;
    int x = 0, y = 0;
} data_file_place;

bool Is_Separator(char c) {
    return c == ' ' || c == ';';
}

// The reader's walk through one line.
struct Line_Cursor {
    const char* p;
    void Skip() {
        while (Is_Separator(*p)) ++p;
    }
};

// Converts the next token in single precision; false at the end of the line
// (*end set) or for a token that is no number.
bool Next_Value(Line_Cursor& cur, double* value, bool* end) {
    cur.Skip();
    *end = *cur.p == '\0';
    if (*end) return false;
    char token[kControlWordLine + 1];
    int n = 0;
    for (; *cur.p && !Is_Separator(*cur.p); ++cur.p) token[n++] = *cur.p == ',' ? '.' : *cur.p;
    token[n] = '\0';
    float f;
    if (std::sscanf(token, "%f", &f) != 1) return false;
    *value = f;
    return true;
}

int Put_Points(FILE* file, double radius, int n) {
    for (int k = 0; k < n; ++k) {
        const double phi = k * kTwoPi / n;
        if (std::fprintf(file, " %f %f\n", radius * std::cos(phi), radius * std::sin(phi)) < 0)
            return 0;
    }
    return std::fputs("\n", file) >= 0;
}

}  // namespace

int Read_Control_Word_Block(FILE* file, double* out, int per_set, int stride, int max_total,
                            char* buf, int buf_len, const char* word, int* nsets) {
    if (!file || !out || !word || !nsets || per_set < 1 || per_set > 20 || stride < per_set)
        return 0;
    *nsets = 0;
    if (per_set > max_total) return 0;
    const bool names = buf && buf_len > 0;
    char current = '\0';
    bool entered = false;
    int base = 0, i = 0;
    char line[kControlWordLine + 1];
    for (;;) {
        const long start = std::ftell(file);
        if (!std::fgets(line, sizeof line, file)) break;
        if (line[0] == '#') {
            if (entered) {
                std::fseek(file, start, SEEK_SET);
                break;
            }
            current = line[1];
            continue;
        }
        if (current == '\0' || current != word[0]) continue;
        entered = true;
        line[std::strcspn(line, "\r\n")] = '\0';
        Line_Cursor cur{line};
        for (;;) {
            double value;
            bool end;
            if (!Next_Value(cur, &value, &end)) {
                if (end) break;
                return *nsets > 0;  // a malformed number ends the block
            }
            out[base + i] = value;
            if (++i < per_set) continue;
            if (names) {
                cur.Skip();
                char* name = buf + std::size_t(*nsets) * std::size_t(buf_len);
                Str_Copy_N(name, cur.p, std::size_t(buf_len));
            }
            ++*nsets;
            base += stride;
            i = 0;
            if (base + per_set > max_total) return 1;
            if (names) break;
        }
    }
    return *nsets > 0;
}

int Read_Control_Word_File(double* out, int* nsets, int per_set, int stride, int max_sets,
                           char* buf, int buf_len, const char* word) {
    FILE* file = Ask_Data_File(0);
    if (!file) return 1;
    std::rewind(file);
    const long long total = std::clamp<long long>(1LL * per_set * max_sets, 0, INT_MAX);
    const int result =
        Read_Control_Word_Block(file, out, per_set, stride, int(total), buf, buf_len, word, nsets);
    std::fclose(file);
    return result;
}

int Read_Control_Word_Columns(FILE* file, double* c1, double* c2, double* c3, int ncol, int* nrows,
                              int max_rows, const char* word) {
    if (ncol < 1 || ncol > 3 || max_rows < 1 || !nrows ||
        1LL * ncol * max_rows > kControlWordMaxValues)
        return 0;
    *nrows = 0;
    std::vector<double> values(std::size_t(ncol) * std::size_t(max_rows));
    const int result = Read_Control_Word_Block(file, values.data(), ncol, ncol, ncol * max_rows,
                                               nullptr, 0, word, nrows);
    double* columns[3] = {c1, c2, c3};
    for (int r = 0; r < *nrows; ++r)
        for (int k = 0; k < ncol; ++k)
            if (columns[k]) columns[k][r] = values[std::size_t(r * ncol + k)];
    return result;
}

int Write_Control_Word_Block(FILE* file, const double* c1, const double* c2, const double* c3,
                             int ncol, int nrows, const char* word) {
    const char* w = word ? word : "";
    const long long n = 1LL * ncol * nrows;
    if (n <= 0) {
        if (ncol == 0 || !file) return 0;
        return std::fprintf(file, "#%s\n\n", w) < 0 ? 0 : 1;
    }
    const double* columns[3] = {c1, c2, c3};
    if (ncol < 1 || ncol > 3 || n > kControlWordMaxValues || !file) return 0;
    for (int k = 0; k < ncol; ++k)
        if (!columns[k]) return 0;
    if (std::fprintf(file, "#%s\n", w) < 0) return 0;
    for (int r = 0; r < nrows; ++r) {
        for (int k = 0; k < ncol; ++k)
            if (std::fprintf(file, " %f", columns[k][r]) < 0) return 0;
        if (std::fputs("\n", file) < 0) return 0;
    }
    return std::fputs("\n", file) < 0 ? 0 : 1;
}

const char* Data_File_Name(void) {
    return data_file_name;
}

void Forget_Data_File_Dialog(void) {
    data_file_name[0] = '\0';
    data_file_place = Data_File_Dialog_Place{};
}

FILE* Ask_Data_File(int for_writing) {
    // The sheet opens on the screen centre the first time, later where the
    // user left it.
    bool& placed = data_file_place.placed;
    int& centre_x = data_file_place.x;
    int& centre_y = data_file_place.y;
    if (!placed) {
        placed = true;
        centre_x = NPIXEL_X / 2;
        centre_y = NPIXEL_Y / 2;
    }
    int x1 = centre_x - kFileSheetW / 2, y1 = centre_y - kFileSheetH / 2;
    int x2 = x1 + kFileSheetW - 1, y2 = y1 + kFileSheetH - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    centre_x = x1 + kFileSheetW / 2;
    centre_y = y1 + kFileSheetH / 2;

    const int buffering = pxBuff(-1);
    if (Define_Prop_Sheet(
            x1, y1, x2, y2, 1, 1,
            for_writing ? "DATEI ÖFFNEN ZUM SCHREIBEN"_cp : "DATEI ÖFFNEN ZUM LESEN"_cp, 5,
            1) < 0) {
        pxBuff(buffering);
        return nullptr;
    }
    Draw_Funny_Text_to_PS(x1 + 11, y1 + 51,
                          "Bitte geben Sie den Dateinamen mit dem gesamten Pfad ein:", 0x1000, 2);
    pxDrawTransparentDIB("expl_but.bmp", x1 + 397, y1 + 61, x1 + 414, y1 + 78, 201, -1, 255, 0, 0);
    const int field = Add_Text_to_PS(x1 + 12, y1 + 59, 45, 1, kFileNameCode, data_file_name);
    Set_Text_Button_to_ScrollMode(field, kDataFileNameSize);
    const int cancel =
        Add_Single_Button_to_PS(x1 + 12, y1 + 95, 1, kFileCancelCode, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(x1 + 394, y1 + 95, 1, kFileOkCode, 0, SYMBOLIC_OK_RASTER, 0);
    // The environment offers no file chooser: the browse button stays
    // passive, the name is typed.
    static const WRX_Raster browse_raster{"expl_but.bmp", 18, 18, "..."};
    const int browse =
        Add_Single_Button_to_PS(x1 + 394, y1 + 59, 1, kFileBrowseCode, 0, &browse_raster, 0);
    Change_Action_State_PS(browse, 0);
    Reset_Button_Frame(browse);
    Snap_Colored_Layout_of_Single_Button(browse);
    // Closing the window cancels.
    Set_Windows_Break_Button(kFileCancelCode);
    Move_Mouse_Cursor_to_Button_of_PS(cancel, 0, 0);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    Activate_Prop_Sheet();
    pxBuff(buffering);

    FILE* file = nullptr;
    for (bool done = false; !done;) {
        switch (Edit_Prop_Sheet()) {
            case kFileOkCode: {
                // Trailing blanks are no part of the name.
                std::size_t n = strnlen(data_file_name, kDataFileNameSize - 1);
                while (n > 0 && data_file_name[n - 1] == ' ') --n;
                data_file_name[n] = '\0';
                file = n > 0 ? std::fopen(data_file_name, for_writing ? "w" : "r") : nullptr;
                if (!file)
                    PrintMessage("%s %s %s", "Die Datei:", data_file_name,
                                 "kann nicht geöffnet werden."_cp);
                done = true;
                break;
            }
            case kFileNameCode:
            case kFileBrowseCode:
                break;
            default:  // cancel, the window closed or the input ran out
                done = true;
                break;
        }
    }
    centre_x += dx;
    centre_y += dy;
    Undefine_Prop_Sheet();
    return file;
}

int Write_Ring_Section_Template_To(FILE* file, double R, double r_i, double c1, double c2,
                                   int line_reinforcement, int n) {
    if (!file) return 0;
    if (n < 1) n = 32;
    // The two umlauts of the comment are the Windows code page's bytes.
    static const char* const kComment[] = {
        "#Kommentar\n",
        " Die Daten sind steuerwortbezogen abzulegen. Die Steuerworte werden mit '#' am Anfang "
        "einer Zeile\n",
        " eingeleitet. Der Text im Anschluss an das Steuerwort wird ignoriert.\n",
        " In den folgenden Zeilen k\xF6nnen bis zu 6 verschiedene Argumente folgen, die mittels "
        "eines Leerzeichens,\n",
        " Semikolons oder Zeilenumbruchs getrennt sind. Es wird bis zum n\xE4"
        "chsten Steuerwort gelesen.\n",
        "\n"};
    for (const char* line : kComment)
        if (std::fputs(line, file) < 0) return 0;
    const char* kind = line_reinforcement ? "#Linienbewehrungszug" : "#Einzelbewehrungsgruppe";
    const char* args = " (je 2 Argumente: y-,z-Koordinate in cm)\n";
    if (std::fprintf(file, "#Berandung%s", args) < 0 || !Put_Points(file, R, n)) return 0;
    if (std::fprintf(file, "%s 1%s", kind, args) < 0 || !Put_Points(file, R - c1, n)) return 0;
    if (r_i > 0.01) {
        if (std::fprintf(file, "#Aussparung%s", args) < 0 || !Put_Points(file, r_i, n)) return 0;
        if (std::fprintf(file, "%s 2%s", kind, args) < 0 || !Put_Points(file, r_i + c2, n))
            return 0;
    }
    return 1;
}

int Write_Ring_Section_Template(double R, double r_i, double c1, double c2, int line_reinforcement,
                                int n) {
    FILE* file = Ask_Data_File(1);
    if (!file) return 0;
    std::rewind(file);
    Write_Ring_Section_Template_To(file, R, r_i, c1, c2, line_reinforcement, n);
    std::fclose(file);
    return 1;
}

const char* Read_Trimmed_Line(FILE* file, int max_len) {
    static char line[kControlWordLine + 1];
    if (!file) return nullptr;
    std::memset(line, ' ', kControlWordLine);
    const int limit = std::clamp(max_len, 0, kControlWordLine);
    int n = 0, c = 0;
    while (n < limit && (c = std::fgetc(file)) != EOF && c != '\n') line[n++] = char(c);
    if (n == 0 && c == EOF) return nullptr;
    while (n > 0 && line[n - 1] == ' ') --n;
    line[n] = '\0';
    return line;
}

int Reading_Not_Possible_Notice() {
    PrintMessage("%s", "Lesen z.Zt. nicht möglich"_cp);
    return 0;
}
