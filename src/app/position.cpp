#include "app/position.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <string_view>

#include "dialogs/import_log.h"
#include "platform/cp850.h"
#include "platform/text_encoding.h"
#include "platform/wrx_messages.h"

int Refresh_Mode = 0;
char Component_Id[Component_Id_Max + 1] = "";
char Print_List_Name[16] = "";
char Position_Plot_File_Name[Component_Id_Max + 16] = "";
char Position_Number[64] = "";
char Position_Title[256] = "";

namespace {

int g_file_id = 0;

void Put_Message(char* message, int size, const char* text) {
    if (message && size > 0) std::snprintf(message, static_cast<size_t>(size), "%s", text);
}

// Copies at most size-1 bytes of text with leading and trailing blanks
// (and the line end) removed.
void Copy_Trimmed(char* dest, std::size_t size, std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    std::size_t n = text.size() < size - 1 ? text.size() : size - 1;
    std::memcpy(dest, text.data(), n);
    dest[n] = '\0';
}

// The title's three lines at most, with room for long ones in UTF-16: the
// rest of a longer file is not read.
constexpr std::size_t kTitle_File_Read = 64 * 1024;
constexpr std::size_t kTitle_Line_Kept = 1024;

// Read a page at a time: a title file holds a line or three, and a buffer
// of the whole bound would be cleared for nothing.
std::string Title_File_Bytes(std::FILE* file) {
    std::string bytes;
    char piece[4096];
    while (bytes.size() < kTitle_File_Read) {
        const std::size_t want = std::min(sizeof piece, kTitle_File_Read - bytes.size());
        const std::size_t got = std::fread(piece, 1, want, file);
        bytes.append(piece, got);
        if (got < want) break;
    }
    return bytes;
}

// The first lines of the text (at most three), each cut to its bound.
int Title_Lines(std::string_view text, std::string (&lines)[3]) {
    int count = 0;
    while (count < 3 && !text.empty()) {
        const std::size_t end = text.find('\n');
        lines[count++] = std::string(text.substr(0, std::min(end, kTitle_Line_Kept)));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return count;
}

// The title file's text in code page 850: UTF-16 and UTF-8 titles are
// converted (a character the code page lacks becomes '?' and is said), a
// byte-order mark whose text does not decode refuses the file.
bool Title_In_Code_Page(std::string_view bytes, std::string& text) {
    const Cp850_Text t = To_Code_Page_850(bytes);
    if (t.refused) {
        PrintMessage(
            "Die Titeldatei %s ist als %s gekennzeichnet, aber so nicht lesbar; die "
            "Position bleibt ohne Nummer und Titel."_cp,
            Position_Title_File_Name(), t.encoding);
        return false;
    }
    if (t.replaced > 0)
        PrintMessage(
            "Titeldatei %s (%s): %d Zeichen ohne Entsprechung in Codepage 850, als \"?\" "
            "gesetzt (das erste U+%04X)."_cp,
            Position_Title_File_Name(), t.encoding, t.replaced,
            static_cast<unsigned>(t.first_replaced));
    text = t.text;
    return true;
}

}  // namespace

const char* Position_File_Suffix() {
    static char suffix[8];
    std::snprintf(suffix, sizeof suffix, "_%02d", g_file_id);
    return suffix;
}

int Count_One(int) {
    return 1;
}

int Check_Component_Id(const char* id, char* message, int size) {
    if (id == nullptr || id[0] == '\0') {
        Put_Message(message, size, "Die Bauteilkennung ist leer."_cp);
        return 1;
    }
    std::string_view text(id);
    if (text.size() > static_cast<std::size_t>(Component_Id_Max)) {
        Put_Message(message, size, "Die Bauteilkennung ist länger als 11 Zeichen."_cp);
        return 1;
    }
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':') {
            Put_Message(message, size,
                        "Die Bauteilkennung darf kein Verzeichnis und kein Laufwerk nennen."_cp);
            return 1;
        }
    }
    if (text.find("..") != std::string_view::npos) {
        Put_Message(message, size, "Die Bauteilkennung darf \"..\" nicht enthalten."_cp);
        return 1;
    }
    return 0;
}

int Position_Set_Identity(const char* component_id, int file_id, int position_id, int refresh,
                          char* message, int size) {
    Component_Id[0] = Print_List_Name[0] = Position_Plot_File_Name[0] = '\0';
    if (Check_Component_Id(component_id, message, size) != 0) return 1;
    if (file_id < 0 || file_id > 99 || position_id < 0 || position_id > 9999) {
        Put_Message(message, size, "Datei- oder Positionsnummer außerhalb des Bereichs."_cp);
        return 1;
    }
    std::snprintf(Component_Id, sizeof Component_Id, "%s", component_id);
    g_file_id = file_id;
    Set_Import_Log_Suffix_Source(Position_File_Suffix);
    Refresh_Mode = refresh ? 1 : 0;
    std::snprintf(Print_List_Name, sizeof Print_List_Name, "_%02d.OLI", file_id);
    std::snprintf(Position_Plot_File_Name, sizeof Position_Plot_File_Name, "%s%04d.SPF",
                  Component_Id, position_id);
    return 0;
}

const char* Position_Title_File_Name() {
    static char name[16];
    std::snprintf(name, sizeof name, "%.4s_%02d.TXT", Component_Id, g_file_id);
    return name;
}

int Position_Read_Title_From(std::FILE* file) {
    Position_Number[0] = Position_Title[0] = '\0';
    if (file == nullptr) return 1;
    std::string text;
    if (!Title_In_Code_Page(Title_File_Bytes(file), text)) return 1;
    std::string lines[3];
    const int count = Title_Lines(text, lines);
    if (count == 0) return 1;
    if (count == 3) {
        // Three lines: the second holds the number, the third the title.
        Copy_Trimmed(Position_Number, sizeof Position_Number, lines[1]);
        Copy_Trimmed(Position_Title, sizeof Position_Title, lines[2]);
    } else {
        // One line "number:title"; a line without a colon is the number.
        std::string_view first = lines[0];
        std::size_t colon = first.find(':');
        Copy_Trimmed(Position_Number, sizeof Position_Number, first.substr(0, colon));
        if (colon != std::string_view::npos)
            Copy_Trimmed(Position_Title, sizeof Position_Title, first.substr(colon + 1));
    }
    return 0;
}

int Position_Read_Title() {
    std::FILE* file = std::fopen(Position_Title_File_Name(), "rb");
    // The pages are read into the reader's own piece: a buffer of the C
    // library would only ask the file's status to size it.
    if (file) (void)std::setvbuf(file, nullptr, _IONBF, 0);
    int status = Position_Read_Title_From(file);
    if (file) std::fclose(file);
    return status;
}
