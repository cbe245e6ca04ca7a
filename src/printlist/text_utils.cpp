#include "printlist/text_utils.h"

#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/cp850.h"
#include "platform/fast_scan.h"
#include "platform/wrx_messages.h"

namespace {
const int* Refresh_Mode_Flag = nullptr;
thread_local unsigned long Faults_Said = 0;
thread_local FILE* Fault_Line_File = nullptr;
thread_local std::string Last_Fault;
}  // namespace

void Register_Refresh_Mode(const int* refresh_mode) {
    Refresh_Mode_Flag = refresh_mode;
}

bool Refresh_Mode_Registered() {
    return Refresh_Mode_Flag != nullptr;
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
    int c = getc_unlocked(file);
    while (c == ' ' || c == '\t' || c == '\n' || c == '\r') c = getc_unlocked(file);
    const bool negative = c == '-';
    if (c == '-' || c == '+') c = getc_unlocked(file);
    // Nine digits hold any version; more are an overflow, whose rest is
    // left unread.
    long value = 0;
    int digits = 0;
    for (; c >= '0' && c <= '9' && digits <= 9; c = getc_unlocked(file), ++digits)
        value = 10 * value + (c - '0');
    if (c != EOF) std::ungetc(c, file);
    if (digits == 0) return !Section_Read_Fault(section, "Versionsnummer fehlt");
    if (negative || digits > 9) return !Section_Read_Fault(section, "Versionsnummer ungültig"_cp);
    if (!Check_File_Version(double(value), program_version, kind)) {
        // Said in refresh mode too, where the message box stays shut.
        if (kind == 2) {
            ++Faults_Said;
        } else {
            char what[200];
            std::snprintf(what, sizeof what,
                          "Version %ld ist neuer als die des Programms (%d): die Datei ist "
                          "mit einer neueren Programmversion geschrieben",
                          value, program_version);
            Section_Read_Fault(section, what);
        }
        return 0;
    }
    *version = int(value);
    return 1;
}

int Section_Read_Fault(const char* section, const char* what) {
    const long line = File_Line_Of_Position(Fault_Line_File);
    if (line > 0)
        PrintMessage("Lesefehler: %s: %s (Zeile %ld)", section ? section : "", what ? what : "",
                     line);
    else
        PrintMessage("Lesefehler: %s: %s", section ? section : "", what ? what : "");
    Last_Fault = std::string(section ? section : "") + ": " + (what ? what : "");
    if (line > 0) Last_Fault += " (Zeile " + std::to_string(line) + ")";
    ++Faults_Said;
    return 1;
}

Read_Fault_Lines::Read_Fault_Lines(FILE* file) : previous_(Fault_Line_File) {
    Fault_Line_File = file;
}

Read_Fault_Lines::~Read_Fault_Lines() {
    Fault_Line_File = previous_;
}

long File_Line_Of_Position(FILE* file) {
    if (!file) return 0;
    std::fpos_t here;
    const long position = std::ftell(file);
    if (position < 0 || std::fgetpos(file, &here) != 0) return 0;
    if (std::fseek(file, 0, SEEK_SET) != 0) {
        std::fsetpos(file, &here);
        return 0;
    }
    long line = 1;
    for (long i = 0; i < position; ++i) {
        const int c = std::fgetc(file);
        if (c == EOF) break;
        if (c == '\n') ++line;
    }
    std::clearerr(file);
    std::fsetpos(file, &here);
    return line;
}

unsigned long Section_Faults_Said() {
    return Faults_Said;
}

const char* Last_Section_Fault() {
    return Last_Fault.c_str();
}

int Section_Short_Read(const char* section) {
    return Section_Read_Fault(section, "unvollständig oder fehlerhaft"_cp);
}

int Check_Read_Reals(const char* section, std::initializer_list<Read_Real_Field> fields) {
    for (const Read_Real_Field& f : fields) {
        if (std::isfinite(f.value)) continue;
        char what[160];
        std::snprintf(what, sizeof what, "%.60s = %s: keine endliche Zahl", f.name ? f.name : "",
                      std::isnan(f.value) ? "nan" : (f.value > 0 ? "inf" : "-inf"));
        return Section_Read_Fault(section, what);
    }
    return 0;
}

int Check_Read_Ints(const char* section, std::initializer_list<Read_Int_Field> fields) {
    for (const Read_Int_Field& f : fields) {
        if (f.value >= f.lo && f.value <= f.hi) continue;
        char what[200];
        std::snprintf(what, sizeof what, "%.60s = %ld liegt nicht zwischen %ld und %ld",
                      f.name ? f.name : "", f.value, f.lo, f.hi);
        return Section_Read_Fault(section, what);
    }
    return 0;
}

namespace {

// The readers below take the characters of the values one by one, some
// twenty for every value of a file: without the stream's lock (a reader's
// stream is its own), as the C library's getc_unlocked gives them.

// A number ends at a blank, a line end or the file's end: what follows it
// else belongs to it and is said with its field, not with the next one
// ("2.5" in an integer field, "2,5" with a decimal comma).
[[gnu::noinline]] int Number_Ends_Read(FILE* file, const char* section, const char* field,
                                       bool integer) {
    const int c = getc_unlocked(file);
    if (c == EOF) return 0;
    std::ungetc(c, file);
    if (std::isspace(c)) return 0;
    const char* what = "unvollständig oder fehlerhaft"_cp;
    if (c == ',')
        what = integer ? "keine ganze Zahl (Dezimalkomma)" : "Dezimalkomma statt Dezimalpunkt";
    else if (integer && (c == '.' || c == 'e' || c == 'E'))
        what = "keine ganze Zahl";
    const std::string text = std::string(field ? field : "") + ": " + what;
    return Section_Read_Fault(section, text.c_str());
}

// Every number of a file passes here: the blank after it mostly stands in
// the stream's buffer already, and then nothing is read.
inline int Number_Ends(FILE* file, const char* section, const char* field, bool integer) {
    const std::string_view ahead = Fast_Buffered(file);
    if (!ahead.empty() && Fast_Blank(ahead[0])) return 0;
    return Number_Ends_Read(file, section, field, integer);
}

bool Line_Blank(int c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// The count of the line's blanks the buffer shows first; the character
// after them, where the buffer holds it, stands at that index.
std::size_t Line_Blanks(std::string_view ahead) {
    std::size_t n = 0;
    while (n < ahead.size() && Line_Blank(ahead[n])) ++n;
    return n;
}

[[gnu::noinline]] int Value_In_Line_Read(FILE* file, const char* section, const char* field) {
    int c = getc_unlocked(file);
    while (Line_Blank(c)) c = getc_unlocked(file);
    if (c == EOF) return 0;  // a cut file: the value's read says so
    std::ungetc(c, file);
    if (c != '\n') return 0;
    const std::string text =
        std::string(field ? field : "") + ": die Zeile endet vor diesem Wert (ein Wert zu wenig)";
    return Section_Read_Fault(section, text.c_str());
}

[[gnu::noinline]] int Line_End_Read(FILE* file, const char* section, const char* field) {
    int c = getc_unlocked(file);
    while (Line_Blank(c)) c = getc_unlocked(file);
    if (c == '\n' || c == EOF) return 0;
    std::ungetc(c, file);
    const std::string text = std::string(field ? field : "") +
                             ": danach steht noch ein Wert (ein Wert zu viel in der Zeile)";
    return Section_Read_Fault(section, text.c_str());
}

}  // namespace

// Both take the blanks the buffer shows as getc would take them where the
// character after them decides (another value; the line end), else read
// on character by character.
int Read_Value_In_Line(FILE* file, const char* section, const char* field) {
    if (!file) return 0;
    const std::string_view ahead = Fast_Buffered(file);
    const std::size_t blanks = Line_Blanks(ahead);
    if (blanks < ahead.size() && ahead[blanks] != '\n') {
        Fast_Take(file, blanks);
        return 0;
    }
    return Value_In_Line_Read(file, section, field);
}

bool Read_Buffered_Line_End(FILE* file) {
    const std::string_view ahead = Fast_Buffered(file);
    const std::size_t blanks = Line_Blanks(ahead);
    if (blanks >= ahead.size() || ahead[blanks] != '\n') return false;
    Fast_Take(file, blanks + 1);
    return true;
}

int Read_Line_End(FILE* file, const char* section, const char* field) {
    if (!file) return 0;
    if (Read_Buffered_Line_End(file)) return 0;
    return Line_End_Read(file, section, field);
}

namespace {

// The blanks of the line before a value that is not its line's first, as
// Read_Value_In_Line takes them where it reads nothing: npos where it is
// to read on (the buffer ends first, or the line does).
std::size_t In_Line_Blanks(std::string_view ahead, bool in_line) {
    if (!in_line) return 0;
    const std::size_t blanks = Line_Blanks(ahead);
    return blanks < ahead.size() && ahead[blanks] != '\n' ? blanks : std::string_view::npos;
}

}  // namespace

// The fast readers take a number only where the blank after it stands in
// the buffer (Number_Ends reads nothing then), and only finite reals.
bool Read_Buffered_Real(FILE* file, double* value, bool in_line) {
    const std::string_view ahead = Fast_Buffered(file);
    const std::size_t blanks = In_Line_Blanks(ahead, in_line);
    if (blanks == std::string_view::npos) return false;
    double v = 0.0;
    const std::size_t n = Fast_Buffered_Double(ahead.substr(blanks), &v);
    if (n == 0) return false;
    Fast_Take(file, blanks + n);
    *value = v;
    return true;
}

bool Read_Buffered_Int(FILE* file, int* value, int lo, int hi, bool in_line) {
    const std::string_view ahead = Fast_Buffered(file);
    const std::size_t blanks = In_Line_Blanks(ahead, in_line);
    if (blanks == std::string_view::npos) return false;
    long v = 0;
    const std::size_t n = Fast_Buffered_Long(ahead.substr(blanks), &v);
    if (n == 0 || v < lo || v > hi) return false;
    Fast_Take(file, blanks + n);
    *value = static_cast<int>(v);
    return true;
}

int Read_Finite_Real(FILE* file, double* value, const char* section, const char* field) {
    if (file && value && Read_Buffered_Real(file, value, false)) return 0;
    double v = 0.0;
    if (!file || !value || Fast_Scan_Double(file, &v) != 1) {
        const std::string what =
            std::string(field ? field : "") + ": " + "unvollständig oder fehlerhaft"_cp;
        return Section_Read_Fault(section, what.c_str());
    }
    if (Check_Read_Reals(section, {{field, v}})) return 1;
    if (Number_Ends(file, section, field, false)) return 1;
    *value = v;
    return 0;
}

int Read_Bounded_Int(FILE* file, int* value, int lo, int hi, const char* section, const char* field,
                     const char* out_of_range) {
    if (file && value && Read_Buffered_Int(file, value, lo, hi, false)) return 0;
    long v = 0;  // wide: glibc saturates a longer number, so it cannot wrap into range
    if (!file || !value || Fast_Scan_Long(file, &v) != 1) {
        const std::string what =
            std::string(field ? field : "") + ": " + "unvollständig oder fehlerhaft"_cp;
        return Section_Read_Fault(section, what.c_str());
    }
    if (Number_Ends(file, section, field, true)) return 1;
    if (out_of_range && (v < lo || v > hi)) return Section_Read_Fault(section, out_of_range);
    if (Check_Read_Ints(section, {{field, v, lo, hi}})) return 1;
    *value = static_cast<int>(v);
    return 0;
}

int Read_Section_Count(FILE* file, int* count, int max, const char* section) {
    // Read wide: a count beyond int must not wrap into the range.
    long n = 0;
    if (std::fscanf(file, "%ld", &n) != 1) return 1;
    if (n < 0 || n > max) {
        char what[80];
        std::snprintf(what, sizeof what, "Anzahl %ld nicht in 0 bis %d", n, max);
        return Section_Read_Fault(section, what);
    }
    *count = int(n);
    return 0;
}

namespace {

// Read_Word on a word the buffer shows whole, of printable ASCII characters
// (which no locale counts as blanks) between blanks of the C locale (which
// every locale counts), its end a blank or its size - 1th character: false,
// with nothing taken, for any other.
bool Read_Buffered_Word(FILE* file, char* text, int size) {
    const std::string_view ahead = Fast_Buffered(file);
    std::size_t first = 0;
    while (first < ahead.size() && Fast_Blank(ahead[first])) ++first;
    const std::size_t most = std::size_t(size - 1);
    std::size_t end = first;
    while (end < ahead.size() && end - first < most && ahead[end] > ' ' && ahead[end] < 0x7F) ++end;
    const bool whole = end - first == most || (end < ahead.size() && Fast_Blank(ahead[end]));
    if (end == first || !whole) return false;
    std::memcpy(text, ahead.data() + first, end - first);
    text[end - first] = '\0';
    Fast_Take(file, end);
    return true;
}

}  // namespace

int Read_Word(FILE* file, char* text, int size) {
    if (!file || !text || size < 2) return 0;
    if (Read_Buffered_Word(file, text, size)) return 1;
    int c = getc_unlocked(file);
    while (c != EOF && std::isspace(c)) c = getc_unlocked(file);
    if (c == EOF) return 0;
    int n = 0;
    while (c != EOF && !std::isspace(c) && n < size - 1) {
        text[n++] = char(c);
        if (n < size - 1) c = getc_unlocked(file);
    }
    if (n < size - 1 && c != EOF) std::ungetc(c, file);
    text[n] = '\0';
    return 1;
}

int Read_Fields(FILE* file, const char* section, std::initializer_list<Read_Field> fields) {
    for (const Read_Field& f : fields) {
        const int failed = f.integer
                               ? Read_Bounded_Int(file, f.integer, f.lo, f.hi, section, f.name)
                               : Read_Finite_Real(file, f.real, section, f.name);
        if (failed) return 1;
    }
    return 0;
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
    const std::size_t len = strnlen(text, want);
    if (len < want) std::memset(text + len, ' ', want - len);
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
