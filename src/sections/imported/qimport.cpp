/*
 * Keeps the imported sections in one linked list, each entry owning the raw text of the exchange
 * file it came from. On import only kind and name are parsed; blocks and values are searched in
 * the text when asked for. The writers put a caller's section into the exchange file and read it
 * back as a new entry, and the external program works on the same file. The conversion file saves
 * and restores the whole list. Block queries share one cursor and the path functions one string,
 * so the next such call replaces the earlier result.
 */
#include "sections/imported/qimport.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/textfields.h"
#include "foundation/wrxbase.h"
#include "platform/cp850.h"
#include "platform/wrx_env.h"
#include "platform/wrx_files.h"
#include "platform/wrx_messages.h"
#include "platform/wrx_process.h"
#include "sections/imported/qimport_geometry.h"
#include "sections/thinwalled/dwqb_model.h"

namespace {

constexpr int kTextSize = 100;  // settable texts keep 99 characters
// Names are padded or cut to exactly this length on writing, and Read_Name accepts no other.
constexpr int kNameLength = 24;
// An exchange text larger than this is not a section of the program.
constexpr long kMaxSectionText = 16L << 20;
constexpr char kOpen = '\xAE';   // «
constexpr char kClose = '\xAF';  // »

// The single state of the module. first and last are both null for an empty list.
struct Module_State {
    Imported_Section* first = nullptr;
    Imported_Section* last = nullptr;
    // Next line to deliver, inside the text of the section last searched. It may be followed only
    // while that text exists.
    const char* cursor = nullptr;
    bool enabled = false;
    int program_test = -1;  // -1: not yet tested
    char exchange_name[kTextSize] = "XPRT.TMP";
    char conversion_extension[kTextSize] = ".KWT";
    char frame_program[kTextSize] = "X7-ORVIK";
    std::string path;  // the last path built
};

// Created at the first call, so it is ready even for code that runs during static initialization.
Module_State& State() {
    static Module_State s;
    return s;
}

// Null leaves the old text in place and gives 0.
int Set_Text(char (&target)[kTextSize], const char* text) {
    if (text == nullptr) return 0;
    Copy_String_Field(text, target, kTextSize, 0);
    return 1;
}

// The base path cut after its fourth character.
std::string Prefix() {
    // A shorter base is taken whole and a null one counts as empty. File names are appended
    // without a separator: ABCDEFG and XPRT.TMP give ABCDXPRT.TMP.
    const char* base = Get_Base_Dir();
    return std::string(base ? base : "").substr(0, 4);
}

// Path of a file of the cross-section program in EXEC\X7-SILOX; empty when
// EXEC is not set.
std::string Program_File(const char* file) {
    const char* exec = WRXGetEnv("EXEC");
    if (exec == nullptr) return {};
    return std::string(exec) + "\\X7-SILOX\\" + file;
}

bool Program_File_Exists(const std::string& path) {
    // access() needs a native path, while program paths are built with backslashes. A path that
    // cannot be converted counts as a missing file.
    char native[WRX_MAX_PATH + 1];
    return !path.empty() && WRX_Native_Path(path.c_str(), native, sizeof native) &&
           access(native, F_OK) == 0;
}

void Show_Box(std::initializer_list<const char*> lines) {
    Init_Message();
    for (const char* line : lines) Fill_Message(line);
    Draw_Message();
}

void Report_Program_Missing() {
    Show_Box({"INSTALLATIONSFEHLER ?"_cp, "▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀"_cp, "Das Programm X7-SILOX"_cp,
              "ist nicht verfügbar."_cp});
}

// Pointer and length are reset together, since the queries test the pointer and the writers use
// the length.
void Clear_Text(Imported_Section* s) {
    delete[] s->text;
    s->text = nullptr;
    s->text_length = 0;
}

// Keeps the links, the reference count and the print mark, so the entry stays in the list and its
// holders stay valid.
void Empty_Section(Imported_Section* s) {
    Clear_Text(s);
    s->kind = 0;
    s->name[0] = '\0';
}

// The entry must be in the list. For one outside it both links are null, and first and last would
// be set to null.
void Unlink(Imported_Section* s) {
    Module_State& st = State();
    (s->prev ? s->prev->next : st.first) = s->next;
    (s->next ? s->next->prev : st.last) = s->prev;
    s->prev = s->next = nullptr;
}

// Bytes from the current position to the end of the file.
long Bytes_Left(FILE* f) {
    // The read position is restored afterwards, so the caller can go on reading where it was. Any
    // failure gives -1.
    long here = std::ftell(f);
    if (here < 0 || std::fseek(f, 0, SEEK_END) != 0) return -1;
    long end = std::ftell(f);
    std::fseek(f, here, SEEK_SET);
    return end < here ? -1 : end - here;
}

// Reads `length` bytes of text into a new zero-terminated buffer; null when
// the file holds fewer.
char* Read_Text(FILE* f, long length) {
    // The caller takes over the buffer and releases it with delete[]. The extra byte holds the
    // closing zero.
    char* text = new char[length + 1];
    if (std::fread(text, 1, length, f) != static_cast<size_t>(length)) {
        delete[] text;
        return nullptr;
    }
    text[length] = '\0';
    return text;
}

// A quoted name of exactly 24 characters into the entry's name field.
bool Read_Name(FILE* f, Imported_Section* s) {
    char buffer[kQuotedStringSize];
    if (Read_Quoted_String(f, buffer) != kNameLength) return false;
    // Copies the closing zero as well, 25 bytes in all.
    std::memcpy(s->name, buffer, kNameLength + 1);
    return true;
}

// Start of the line after p, or null at the end of the text.
const char* Next_Line_Start(const char* p) {
    // A newline that ends the text starts no further line: for "a\nb\n" the line after a is b, and
    // after b comes null.
    const char* nl = std::strchr(p, '\n');
    return nl && nl[1] ? nl + 1 : nullptr;
}

// First line at or after `line` that begins with keyword, or null.
const char* Find_Line(const char* line, const char* keyword) {
    // Only the beginning is compared, so NODES finds the line "NODES 12". The first such line
    // wins.
    const size_t n = std::strlen(keyword);
    for (; line; line = Next_Line_Start(line))
        if (std::strncmp(line, keyword, n) == 0) return line;
    return nullptr;
}

// Writes the exchange file; `ok` turns false at the first failed write or
// call and stays so.
struct Exchange_Writer {
    // Not owned: whoever opened the file closes it, also after a failure.
    FILE* f;
    bool ok = true;

    // The object itself counts as argument 1, hence the format is argument 2 and the values start
    // at 3.
    __attribute__((format(printf, 2, 3))) void Put(const char* format, ...) {
        va_list args;
        va_start(args, format);
        // Nothing more is written after a failure, so callers can go on calling Put and test ok
        // once at the end.
        if (ok && std::vfprintf(f, format, args) < 0) ok = false;
        va_end(args);
    }
    // Items 1 and 2: the OBJECT block and the name; then the head of the
    // node list.
    void Head(const char* name, int number, int node_count) {
        // A number below 1 becomes 1001, which gives the line "1 1000 1001".
        if (number < 1) number = 1001;
        if (name == nullptr) name = CurOb_Basicname();
        if (name == nullptr) name = "QImport";
        Put("\nOBJECT\n%d %d %d\n", 1, number - 1, number);
        // Padded with blanks or cut to 24 characters, the only length Read_Name accepts when the
        // file is read back.
        Put("%c%-24.24s%c\n", kOpen, name, kClose);
        Put("\nNODES %d\n", node_count);
    }
};

// The exchange file opened for a source's section; null when the source
// has no nodes or no lines or the file cannot be opened.
template <class Source>
FILE* Open_Exchange_For(const Source* source) {
    // Checked before opening, because opening for writing empties the old exchange file.
    if (source == nullptr || source->node_count < 1 || source->line_count < 1 ||
        source->node == nullptr || source->line == nullptr)
        return nullptr;
    return std::fopen(QImport_Exchange_Path(), "w");
}

// The exchange file must be closed before this call, so that its buffered part is on disk. The
// entry is in the list before the reading; if that fails, it stays there empty, with kind 0.
Imported_Section* Read_Back_New_Entry() {
    Imported_Section* s = QImport_New_Section();
    QImport_Read_Exchange(s);
    return s;
}

}  // namespace

// ------------------------------------------------------------- switches

void QImport_Enable() {
    // Until this has been called QImport_Available gives 0. The outline option of the thin-walled
    // model is switched on with it.
    State().enabled = true;
    DWQB_Outline_Option = 1;
}

int QImport_Program_Present() {
    return Program_File_Exists(Program_File("Q.EXE")) &&
                   Program_File_Exists(Program_File("Formblick.exe"))
               ? 1
               : 0;
}

int QImport_Available() {
    Module_State& st = State();
    if (!st.enabled) return 0;
    // Tested once, at the first call after enabling, and kept for the run; a program installed
    // later is not noticed.
    if (st.program_test < 0) st.program_test = QImport_Program_Present();
    return st.program_test;
}

int QImport_Plain_File_Name(const char* name) {
    if (name == nullptr) return 0;
    // Two dots in a row are refused anywhere, so A..B fails too. An empty name passes.
    return std::strpbrk(name, "/\\") == nullptr && std::strstr(name, "..") == nullptr ? 1 : 0;
}

// 0 means that the name was refused and the old one still holds.
int QImport_Set_Exchange_Name(const char* text) {
    return QImport_Plain_File_Name(text) ? Set_Text(State().exchange_name, text) : 0;
}

int QImport_Set_Conversion_Extension(const char* text) {
    return QImport_Plain_File_Name(text) ? Set_Text(State().conversion_extension, text) : 0;
}

// Not checked as a file name, because it goes to the program as an argument and takes no part in a
// path built here.
int QImport_Set_Frame_Program_Name(const char* text) {
    return Set_Text(State().frame_program, text);
}

const char* QImport_Exchange_Path() {
    Module_State& st = State();
    // The result points into this string and changes with the next call of either path function;
    // keep it as a copy.
    st.path = Prefix() + st.exchange_name;
    return st.path.c_str();
}

const char* QImport_Conversion_Path(int n) {
    Module_State& st = State();
    // 3 gives the prefix followed by 3.KWT with the extension set at start; a negative n leaves
    // the number out.
    st.path = Prefix() + (n >= 0 ? std::to_string(n) : "") + st.conversion_extension;
    return st.path.c_str();
}

// ------------------------------------------------------------- the list

Imported_Section* QImport_New_Section() {
    Module_State& st = State();
    // All fields start at zero. With a reference count of 0 the entry is removed by the next purge
    // unless someone counts a reference first.
    auto* s = new Imported_Section{};
    s->prev = st.last;
    (st.last ? st.last->next : st.first) = s;
    st.last = s;
    return s;
}

void QImport_Free_Section(Imported_Section* section) {
    if (section == nullptr) return;
    // Comes first, while the pointer still names a living section; the unlinking must in turn
    // precede the delete because it reads the links.
    QImport_Geometry_Forget(section);
    Unlink(section);
    delete[] section->text;
    delete section;
}

// A deep copy at the end of the list. The reference count and print mark are not taken over and
// start at 0.
Imported_Section* QImport_Add_Section(const Imported_Section* section) {
    if (section == nullptr) return nullptr;
    Imported_Section* s = QImport_New_Section();
    s->kind = section->kind;
    std::memcpy(s->name, section->name, sizeof s->name);
    if (section->text && section->text_length > 0) {
        // text_length includes the closing zero, so the copy is terminated as well.
        s->text = new char[section->text_length];
        std::memcpy(s->text, section->text, section->text_length);
        s->text_length = section->text_length;
    }
    return s;
}

Imported_Section* Section_Ref_Add(Imported_Section* section, int delta) {
    // Reaching 0 does not free the entry; that is left to QImport_Purge_Unused.
    if (section) section->ref_count += delta;
    return section;
}

void QImport_Purge_Unused() {
    for (Imported_Section* s = State().first; s;) {
        // Fetched before the entry may be freed.
        Imported_Section* next = s->next;
        if (s->ref_count == 0) QImport_Free_Section(s);
        s = next;
    }
}

// Compares content only: kind, name and text count, while reference count, print mark and place in
// the list do not. The cheap fields come before the text.
int QImport_Sections_Differ(const Imported_Section* a, const Imported_Section* b) {
    if (a == b) return 0;
    if (a == nullptr || b == nullptr) return 1;
    if (a->kind != b->kind || a->text_length != b->text_length ||
        std::strncmp(a->name, b->name, sizeof a->name) != 0)
        return 1;
    // Two entries without text are equal once kind and name agree.
    if (a->text_length <= 0) return 0;
    if (a->text == nullptr || b->text == nullptr) return a->text != b->text;
    return std::memcmp(a->text, b->text, a->text_length) != 0;
}

// The first equal entry in the list survives and takes over the references. The section passed in
// is then freed, so the caller must go on with the returned pointer.
Imported_Section* QImport_Merge_Duplicate(Imported_Section* section) {
    if (section == nullptr) return nullptr;
    for (Imported_Section* s = State().first; s; s = s->next) {
        if (s == section || QImport_Sections_Differ(s, section)) continue;
        s->ref_count += section->ref_count;
        QImport_Free_Section(section);
        return s;
    }
    return section;
}

// Counts from 1 and gives 0 for a section outside the list. Removing an entry lowers the numbers
// of all that follow it.
int QImport_Section_Number(const Imported_Section* section) {
    int n = 1;
    for (const Imported_Section* s = State().first; s; s = s->next, ++n)
        if (s == section) return n;
    return 0;
}

Imported_Section* QImport_Section_By_Number(int n) {
    if (n < 1) return nullptr;
    // For n = 3 the loop advances at 2 and 1 and stops at 0, on the third entry. Past the end it
    // gives null.
    Imported_Section* s = State().first;
    while (s && --n > 0) s = s->next;
    return s;
}

int QImport_Section_Count() {
    int n = 0;
    for (const Imported_Section* s = State().first; s; s = s->next) ++n;
    return n;
}

int QImport_Section_Kind(const Imported_Section* section) {
    return section ? section->kind : 0;
}

const char* QImport_Section_Name(const Imported_Section* section) {
    return section ? section->name : nullptr;
}

int QImport_Set_Section_Name(Imported_Section* section, const char* name) {
    if (section == nullptr || name == nullptr) return 0;
    // The entry's own name changes in any case; the result 1 says that the name inside the text
    // was replaced as well.
    std::snprintf(section->name, sizeof section->name, "%-24.24s", name);
    if (section->text == nullptr) return 0;
    const char* object = Find_Line(section->text, "OBJECT");
    if (object == nullptr) return 0;
    char* open = std::strchr(section->text + (object - section->text), kOpen);
    if (open == nullptr) return 0;
    char* first = open + 1;
    const size_t old_length = std::strcspn(first, "\xAF\n");
    // Without a closing quote on the same line, or with nothing between the quotes, the text is
    // left alone.
    if (first[old_length] != kClose || old_length == 0) return 0;
    const size_t given = std::strlen(name);
    // Overwrites in place without changing the length, so text_length and every later position
    // stay right. In a field of 24, a name of 3 characters is followed by 21 blanks and a longer
    // one is cut.
    for (size_t i = 0; i < old_length; ++i) first[i] = i < given ? name[i] : ' ';
    return 1;
}

Imported_Section* QImport_Mark_For_Print(Imported_Section* section) {
    if (section) section->print_mark = 1;
    return section;
}

// Marks last until this call; printing does not reset them.
void QImport_Clear_Print_Marks() {
    for (Imported_Section* s = State().first; s; s = s->next) s->print_mark = 0;
}

// ------------------------------------------------------------- exchange

namespace {
// A section is thin-walled (1) or thick-walled (2); the kind is a mask of
// the print modes, so no other number may enter the list.
bool Kind_Known(int kind) {
    return kind == 1 || kind == 2;
}
}  // namespace

int QImport_Read_Exchange(Imported_Section* section) {
    if (section == nullptr) return 0;
    // Emptied first, so a failed reading leaves an empty entry and not the old section.
    Empty_Section(section);
    FILE* f = std::fopen(QImport_Exchange_Path(), "rb");
    if (f == nullptr) return 0;
    int kind = 0, a = 0, b = 0;
    // The order is fixed: each step reads from the position where the one before it stopped.
    bool ok = Find_Line_Key(f, "OBJECT", 1) && std::fscanf(f, "%d%d%d", &kind, &a, &b) == 3 &&
              Kind_Known(kind) && Read_Name(f, section);
    // Back to the start, so that the stored text is the whole file, including anything before the
    // OBJECT line.
    long size = ok && std::fseek(f, 0, SEEK_SET) == 0 ? Bytes_Left(f) : -1;
    char* text = size >= 0 && size <= kMaxSectionText ? Read_Text(f, size) : nullptr;
    std::fclose(f);
    if (text == nullptr) {
        Empty_Section(section);
        return 0;
    }
    section->kind = kind;
    section->text = text;
    // One more than the file size, for the closing zero. Whoever writes the text to a file
    // subtracts it again.
    section->text_length = static_cast<int>(size) + 1;
    return 0;
}

Imported_Section* QImport_Write_XPRT(const QImport_Source* source) {
    FILE* f = Open_Exchange_For(source);
    if (f == nullptr) return nullptr;
    Exchange_Writer w{f};
    w.Head(source->name, source->number, source->node_count);
    for (int i = 0; i < source->node_count && w.ok; ++i) {
        int number = 0;
        double y = 0, z = 0;
        // A callback returning 0 ends the loop and keeps Put from writing, so no incomplete
        // section is read back.
        w.ok = source->node(source->data, i, &number, &y, &z) != 0;
        // Six significant digits: 123.4567 is written as 123.457.
        w.Put("%d %.6lg %.6lg\n", number, y, z);
    }
    w.Put("\nLINES %d\n", source->line_count);
    for (int i = 0; i < source->line_count && w.ok; ++i) {
        int number = 0, start = 0, end = 0;
        double t = 0;
        w.ok = source->line(source->data, i, &number, &start, &end, &t) != 0;
        w.Put("%d %d %d %.6lg\n", number, start, end, t);
    }
    // fclose stands first so that the file is closed even after a failure, and its own error
    // counts as well.
    const bool ok = std::fclose(f) == 0 && w.ok;
    return ok ? Read_Back_New_Entry() : nullptr;
}

Imported_Section* QImport_Write_XPRT_Full(const QImport_Full_Source* source) {
    FILE* f = Open_Exchange_For(source);
    if (f == nullptr) return nullptr;
    Exchange_Writer w{f};
    w.Head(source->name, source->number, source->node_count);
    for (int i = 0; i < source->node_count && w.ok; ++i) {
        QImport_Node n{};
        w.ok = source->node(source->data, i, &n) != 0;
        w.Put("%d %.6lg %.6lg\n", n.number, n.y, n.z);
    }
    // Fetched once and kept, because each line is written twice: in LINES and in NEWLINES.
    std::vector<QImport_Line> lines(source->line_count);
    for (int i = 0; i < source->line_count && w.ok; ++i)
        w.ok = source->line(source->data, i, &lines[i]) != 0;
    w.Put("\nLINES %d\n", source->line_count);
    // This block has a single thickness, so it gets the mean of e[0] and e[1]: 1.0 and 2.0 give
    // 1.5.
    for (const QImport_Line& l : lines)
        w.Put("%d %d %d %.6lg\n", l.number, l.start, l.end, (l.e[0] + l.e[1]) / 2);
    w.Put("\nNEWLINES\n");
    // The column order is the one the print code scans, with e[3] and e[4] near the end. A change
    // here needs the same change there.
    for (const QImport_Line& l : lines)
        w.Put("%d %d %d 0 0 %.6lg %.6lg %.6lg %d %.6lg %.6lg %.6lg %.6lg 1 %.6lg %.6lg 0\n",
              l.number, l.start, l.end, l.e[0], l.e[1], l.e[2], l.k, l.e[5], l.e[6], l.e[7], l.e[8],
              l.e[3], l.e[4]);
    // The negative number ends the NEWLINES block, whose header has no count.
    w.Put(" -1\n");
    if (source->values && w.ok) {
        int count = 0;
        double values[QIMPORT_MAX_VALUES] = {};
        w.ok = source->values(source->data, &count, values) != 0;
        // Limits the loop to the array. The callback itself must not store more than
        // QIMPORT_MAX_VALUES numbers.
        if (count < 0) count = 0;
        if (count > QIMPORT_MAX_VALUES) count = QIMPORT_MAX_VALUES;
        w.Put("%d", count);
        for (int i = 0; i < count; ++i) w.Put(" %.6lg", values[i]);
        w.Put("\n");
    }
    const bool ok = std::fclose(f) == 0 && w.ok;
    return ok ? Read_Back_New_Entry() : nullptr;
}

Imported_Section* QImport_Write_XPRT_From_Arrays(const QImport_Array_Source* source) {
    if (source == nullptr || source->nodes == nullptr || source->lines == nullptr) return nullptr;
    QImport_Full_Source full{};
    full.name = source->name;
    full.number = source->number;
    full.node_count = source->node_count;
    full.line_count = source->line_count;
    // Lambdas without captures serve as the callbacks, so the arrays reach them through data. The
    // const removed here is put back in each of them.
    full.data = const_cast<QImport_Array_Source*>(source);
    full.node = [](void* data, int i, QImport_Node* n) {
        auto* a = static_cast<const QImport_Array_Source*>(data);
        if (i < 0 || i >= a->node_count) return 0;
        *n = a->nodes[i];
        return 1;
    };
    full.line = [](void* data, int i, QImport_Line* l) {
        auto* a = static_cast<const QImport_Array_Source*>(data);
        if (i < 0 || i >= a->line_count) return 0;
        *l = a->lines[i];
        return 1;
    };
    if (source->values && source->value_count > 0)
        full.values = [](void* data, int* count, double* values) {
            auto* a = static_cast<const QImport_Array_Source*>(data);
            *count = a->value_count < QIMPORT_MAX_VALUES ? a->value_count : QIMPORT_MAX_VALUES;
            std::memcpy(values, a->values, *count * sizeof(double));
            return 1;
        };
    return QImport_Write_XPRT_Full(&full);
}

// The exchange file carries data both ways. Null means that the program is missing or did not
// start; otherwise the result is the given section, a new entry, or null when none was given and
// no file came back.
Imported_Section* QImport_Run_Section_Program(int mode, Imported_Section* section) {
    const std::string program = Program_File("Q.EXE");
    if (!Program_File_Exists(program)) {
        Report_Program_Missing();
        return nullptr;
    }
    // Copied at once, because the shared path string may be rebuilt before the last use below.
    const std::string exchange = QImport_Exchange_Path();
    // Without this, an old file would pass for a result of the coming run.
    std::remove(exchange.c_str());
    // The text is handed over only when the mode includes its kind: mode 3 takes both kinds, mode
    // 1 only kind 1.
    if (section && section->text && section->text_length > 0 && (mode & section->kind)) {
        FILE* f = std::fopen(exchange.c_str(), "wb");
        if (f) {
            std::fwrite(section->text, 1, section->text_length - 1, f);
            std::fclose(f);
        }
    }
    // Kept in a named string because argv holds only a pointer, which must stay valid until the
    // program has been started.
    const std::string mode_text = std::to_string(mode);
    const char* available = QImport_Available() ? "1" : "0";
    const char* argv[] = {program.c_str(),       mode_text.c_str(), exchange.c_str(),
                          State().frame_program, available,         nullptr};

    Init_Message();
    Fill_Message("    Warte auf");
    Fill_Message("    X7-SILOX");
    Fill_Message(" ");
    Set_Message_Symbol(4, 1, 10, 10);
    Show_Message();
    const int started = WRXSpawnv(0, program.c_str(), argv);
    // Closes the waiting message before the result is tested, so that it goes away after a failed
    // start too.
    Quit_Message();
    if (started < 0) {
        Report_Program_Missing();
        return nullptr;
    }

    if (access(exchange.c_str(), F_OK) != 0) return section;
    // A given section is refilled in place, so pointers to it stay valid but its old text is gone.
    Imported_Section* s = section ? section : QImport_New_Section();
    QImport_Read_Exchange(s);
    return s;
}

// ------------------------------------------------------------- conversion file

void QImport_Write_Conversion_File(int n) {
    const std::string path = QImport_Conversion_Path(n);
    // An empty list removes the file; otherwise the next reading would bring back the old
    // sections.
    if (State().first == nullptr) {
        std::remove(path.c_str());
        return;
    }
    // Written beside the old file and renamed over it, so that a failed
    // write leaves the old file as it was.
    std::string temp = path + ".XXXXXX";
    int fd = mkstemp(temp.data());
    if (fd >= 0) {
        // The mask can be read only by setting it, so it is put back at once. mkstemp creates the
        // file for the owner alone; a mask of 022 makes it 0644 like an ordinary new file.
        const mode_t mask = umask(0);
        umask(mask);
        fchmod(fd, 0666 & ~mask);
    }
    FILE* f = fd >= 0 ? fdopen(fd, "wb") : nullptr;
    // Once fdopen succeeds, fclose also closes the descriptor; only after its failure must that be
    // done here.
    if (f == nullptr && fd >= 0) close(fd);
    bool ok = f != nullptr;
    if (ok) {
        ok = std::fprintf(f, "VELMO-SILOX-ConversionFile V.1\n") > 0;
        int number = 1;
        for (const Imported_Section* s = State().first; s && ok; s = s->next, ++number) {
            // The length written includes the closing zero, while the bytes that follow do not:
            // 501 stands before 500 bytes. The reader subtracts the same one.
            ok = std::fprintf(f, "\n@SYNC%d@\n%d %d %c%s%c", number, s->kind, s->text_length, kOpen,
                              s->name, kClose) > 0;
            const size_t length = s->text && s->text_length > 1 ? s->text_length - 1 : 0;
            ok = ok && std::fwrite(s->text, 1, length, f) == length && std::fputc('\n', f) != EOF;
        }
        // Closed in any case and before the renaming, so that a late write error still keeps the
        // old file.
        ok = std::fclose(f) == 0 && ok;
        ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
    }
    if (!ok) {
        if (fd >= 0) std::remove(temp.c_str());
        Show_Box({"Dateiöffnungsfehler:"_cp, "Die aus X7-SILOX importierten"_cp,
                  "Querschnitte können nicht"_cp, "gesichert werden!"_cp});
    }
}

void QImport_Read_Conversion_File(int n) {
    while (State().first) QImport_Free_Section(State().first);
    FILE* f = std::fopen(QImport_Conversion_Path(n), "rb");
    if (f == nullptr) return;
    // Records are numbered from 1 without gaps; the first one missing or damaged ends the reading,
    // and the entries before it are kept.
    for (int number = 1;; ++number) {
        char key[32];
        std::snprintf(key, sizeof key, "@SYNC%d@", number);
        int kind = 0, length = 0;
        // A local entry takes the name, so nothing enters the list until the whole record has been
        // read.
        Imported_Section read{};
        if (!Find_Line_Key(f, key, 0) || std::fscanf(f, "%d%d", &kind, &length) != 2 ||
            !Read_Name(f, &read))
            break;
        // The text length is checked against what the file still holds.
        const long left = Bytes_Left(f);
        if (!Kind_Known(kind) || length < 1 || length - 1 > left || length - 1 > kMaxSectionText)
            break;
        // The text begins directly after the closing quote of the name, where Read_Name has left
        // the file.
        char* text = Read_Text(f, length - 1);
        if (text == nullptr) break;
        Imported_Section* s = QImport_New_Section();
        s->kind = kind;
        s->text_length = length;
        s->text = text;
        std::memcpy(s->name, read.name, sizeof s->name);
    }
    std::fclose(f);
}

// ------------------------------------------------------------- queries

int QImport_Find_Block(const Imported_Section* section, const char* keyword, int* count_out) {
    Module_State& st = State();
    if (section == nullptr || section->text == nullptr || keyword == nullptr) return 0;
    const char* line = Find_Line(section->text, keyword);
    if (line == nullptr) return 0;
    // "NODES 12" gives 12, a header without a number -1.
    if (count_out && std::sscanf(line + std::strlen(keyword), "%d", count_out) != 1)
        *count_out = -1;
    // Moved only on success. A header on the last line leaves null, so the next read reports the
    // end.
    st.cursor = Next_Line_Start(line);
    return 1;
}

// The pointer leads into the stored text, so the string runs on to the end of the text and not of
// the line. QImport_Next_Line_Copy gives a single line.
const char* QImport_Next_Line() {
    Module_State& st = State();
    const char* line = st.cursor;
    if (line) st.cursor = Next_Line_Start(line);
    return line;
}

const char* QImport_Next_Line_Copy(char* buffer, int size) {
    const char* line = QImport_Next_Line();
    if (line == nullptr || buffer == nullptr || size < 1) return nullptr;
    size_t n = std::strcspn(line, "\n");
    // A line too long for the buffer is cut, but the cursor is already on the next one.
    if (n > static_cast<size_t>(size - 1)) n = size - 1;
    std::memcpy(buffer, line, n);
    buffer[n] = '\0';
    return buffer;
}

// Leaves the block cursor alone, so it may be called while a block is being read.
int QImport_Read_Values(const Imported_Section* section, const char* key, double* value_out) {
    if (section == nullptr || section->text == nullptr || key == nullptr) return 0;
    const char* values = Find_Line(section->text, "VALUES");
    if (values == nullptr) return 0;
    // At most four characters of the key count, and the number is read right behind them: ".A__
    // 12.5" gives 12.5.
    const size_t n = std::strlen(key) < 4 ? std::strlen(key) : 4;
    for (const char* line = Next_Line_Start(values); line; line = Next_Line_Start(line)) {
        if (std::strncmp(line, key, n) != 0) continue;
        double v = 0;
        // The first line with the key decides. If it holds no finite number the search ends with
        // 0, and value_out stays as it was.
        if (std::sscanf(line + n, "%lf", &v) != 1 || !std::isfinite(v)) return 0;
        if (value_out) *value_out = v;
        return 1;
    }
    return 0;
}
