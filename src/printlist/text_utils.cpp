#include "printlist/text_utils.h"

#include <cstring>

#include "platform/cp850.h"
#include "platform/wrx_messages.h"

namespace {
const int* Refresh_Mode_Flag = nullptr;
thread_local unsigned long Faults_Said = 0;
}  // namespace

void Register_Refresh_Mode(const int* refresh_mode) {
    Refresh_Mode_Flag = refresh_mode;
}

int In_Refresh_Mode() {
    return Refresh_Mode_Flag && *Refresh_Mode_Flag ? 1 : 0;
}

int Check_File_Version(double file_version, double program_version, int kind) {
    if (file_version <= program_version) return 1;
    if (kind != 2 && !In_Refresh_Mode()) {
        if (kind == 0)
            PrintMessage("%s",
                         "!! ACHTUNG !!\nDie Eingabedatei ist aktueller als die Programmversion\n"
                         "Bitte aktualisieren Sie das Programm.");
        else
            PrintMessage("%s",
                         "!! ACHTUNG !!\nDie Importdatei ist aktueller als die Programmversion\n"
                         "Bitte fordern Sie eine neue Programmversion an.");
    }
    return 0;
}

int Read_Section_Version(FILE* file, int program_version, int kind, const char* section,
                         int* version) {
    if (!file || !version) return 0;
    int c = std::fgetc(file);
    while (c == ' ' || c == '\t' || c == '\n' || c == '\r') c = std::fgetc(file);
    const bool negative = c == '-';
    if (c == '-' || c == '+') c = std::fgetc(file);
    // Nine digits hold any version; more are an overflow, whose rest is
    // left unread.
    long value = 0;
    int digits = 0;
    for (; c >= '0' && c <= '9' && digits <= 9; c = std::fgetc(file), ++digits)
        value = 10 * value + (c - '0');
    if (c != EOF) std::ungetc(c, file);
    if (digits == 0) return !Section_Read_Fault(section, "Versionsnummer fehlt");
    if (negative || digits > 9) return !Section_Read_Fault(section, "Versionsnummer ungültig"_cp);
    if (!Check_File_Version(double(value), program_version, kind)) {
        ++Faults_Said;
        return 0;
    }
    *version = int(value);
    return 1;
}

int Section_Read_Fault(const char* section, const char* what) {
    PrintMessage("Lesefehler: %s: %s", section ? section : "", what ? what : "");
    ++Faults_Said;
    return 1;
}

unsigned long Section_Faults_Said() {
    return Faults_Said;
}

int Section_Short_Read(const char* section) {
    return Section_Read_Fault(section, "unvollständig oder fehlerhaft"_cp);
}

int Tilde_To_Blanks(char* text) {
    if (!text) return 0;
    int other = 0;
    for (char* p = text; *p; ++p) {
        if (*p == '~')
            *p = ' ';
        else
            other = 1;
    }
    return other;
}

int Blanks_To_Tilde(char* text) {
    if (!text) return 1;
    for (char* p = text; *p; ++p)
        if (*p == ' ') *p = '~';
    return 1;
}

int Trim_Blanks_In_Place(char* text) {
    if (!text || !*text) return 0;
    std::size_t n = std::strlen(text);
    while (n > 0 && text[n - 1] == ' ') text[--n] = '\0';
    std::size_t lead = std::strspn(text, " ");
    if (lead) std::memmove(text, text + lead, n - lead + 1);
    return 1;
}

int Remove_Blanks(char* text) {
    if (!Trim_Blanks_In_Place(text)) return 0;
    char* w = text;
    for (const char* r = text; *r; ++r)
        if (*r != ' ') *w++ = *r;
    *w = '\0';
    return *text ? 1 : 0;
}

void Pad_String_With_Blanks(char* text, int n) {
    if (!text || n < 1) return;
    const std::size_t want = std::size_t(n - 1);
    std::size_t len = strnlen(text, want);
    std::memset(text + len, ' ', want - len);
    text[want] = '\0';
}

void String_To_Upper(char* text) {
    if (!text) return;
    for (char* p = text; *p; ++p)
        if (*p >= 'a' && *p <= 'z') *p = char(*p - 'a' + 'A');
}

void Replace_Field_Text(char* field, const char* source, int n) {
    if (!field || !source || !*source || !*field || n - 1 < 1) return;
    std::strncpy(field, source, std::size_t(n - 1));
    field[n - 1] = '\0';
}

void Trim_Trailing_Blanks(char* text) {
    if (text) Trim_Blanks_In_Place(text);
}
