/*
 * Reads and writes text data files whose items depend on version numbers, through one current file
 * for each direction. Reading keeps a stack of versions: the file's own at the bottom, one more
 * for each open structure, and the top one decides whether an item is taken from the file or from
 * its default. Begin_Data_Read has to come first, as it sets the file and empties the stack.
 * Writing keeps no versions, so the caller must put items out in the order in which they are read.
 */
#include "dialogs/files/data_file.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>

#include "foundation/memory.h"
#include "foundation/messages.h"
#include "foundation/numeric.h"
#include "foundation/ubase.h"
#include "foundation/wrxparam.h"
#include "platform/cp850.h"
#include "platform/printf_format.h"

namespace {

FILE* read_file = nullptr;
FILE* write_file = nullptr;
// versions[0] belongs to the file, higher entries to the open structures; versions[level] is the
// one in force. Closing a level leaves its entry in place.
double versions[kDataVersionLevels] = {};
int level = 0;

// Lies above 0x20, so a text with encoded blanks remains a single word for Read_Word.
constexpr unsigned char kBlank = 0x8C;
// Must contain no byte up to 0x20 and must not begin with '#', or it would not read back as one
// word.
constexpr const char* kEmptyText = "!º$%&/()=?"_cp;
constexpr const char* kNewerData = "Alte Programmversion -> kann Daten nicht lesen!";
constexpr int kScratchSize = 300;

// Skips separators and comments; the next byte stays in the file.
void Skip_Separators() {
    // fscanf skips white space itself but would stop at a '#', so number reads come through here
    // too. The loop goes on after a comment, which covers several comment lines in a row.
    for (int c; (c = std::fgetc(read_file)) != EOF;) {
        if (c == '#') {
            while ((c = std::fgetc(read_file)) != EOF && c != '\n') {
            }
        } else if (c > 0x20) {
            std::ungetc(c, read_file);
            return;
        }
    }
}

// One word of bytes above 0x20 into buffer of size bytes; the rest of a
// longer word is skipped.  false when no word follows.
bool Read_Word(char* buffer, int size) {
    Skip_Separators();
    int n = 0, c;
    while ((c = std::fgetc(read_file)) != EOF && c > 0x20)
        if (n < size - 1) buffer[n++] = char(c);
    // The byte that ended the word goes back, so the file stands directly behind the word.
    if (c != EOF) std::ungetc(c, read_file);
    if (size > 0) buffer[std::min(n, size - 1)] = '\0';
    return n > 0;
}

template <class T>
bool Read_Number(Scanf_Format<T*> format, T* value) {
    if (!read_file) return false;
    Skip_Separators();
    return Checked_Fscanf(read_file, format, value) == 1;
}

// An equal version passes; only a greater one shows the message and gives 2.
int Newer(double found, double program) {
    if (found <= program) return 0;
    Message_Printf_Mode(kMessageWindow, "%s", kNewerData);
    return 2;
}

bool Is_Absent_Rounded(double minimum) {
    return Round_To_Decimals(versions[level] - minimum, 2) < 0;
}

void Copy_Text(char* buffer, const char* text, int size) {
    if (buffer && size > 0) Str_Copy_N(buffer, text ? text : "", std::size_t(size));
}

int Put(const char* format, ...) __attribute__((format(printf, 1, 2)));
int Put(const char* format, ...) {
    // Without a write file each output counts as failed, so the writers need no check of their
    // own.
    if (!write_file) return 1;
    va_list args;
    va_start(args, format);
    const int n = std::vfprintf(write_file, format, args);
    va_end(args);
    return n < 0 ? 1 : 0;
}

}  // namespace

// ---------------------------------------------------------------------------
// Reading.

int Begin_Data_Read(FILE* file, double program_version) {
    read_file = file;
    level = 0;
    double version;
    if (!Read_Number("%lf", &version)) return 1;
    versions[0] = version;
    // -1 in place of a version marks a file without data. It is in force all the same, so an item
    // with minimum 0 would take its default.
    if (version == -1) return -1;
    return Newer(version, program_version);
}

int Begin_Structure_Read(double program_structure_version) {
    if (level + 1 >= kDataVersionLevels) return 1;
    ++level;
    double version;
    if (!Read_Number("%lf", &version)) return 1;
    versions[level] = version;
    // With result 2 the level stays open and the newer version is in force.
    return Newer(version, program_structure_version);
}

int Begin_Structure_Read_As(double version) {
    if (level + 1 >= kDataVersionLevels) return 1;
    versions[++level] = version;
    return 0;
}

void End_Structure_Read() {
    if (level > 0) --level;
}

double Current_Data_Version() {
    return versions[level];
}

void Set_Current_Data_Version(double version) {
    versions[level] = version;
}

// Compares the versions exactly, without rounding. An absent item consumes nothing from the file;
// default_value serves only 'd' and 'i', while 'c', 's' and 't' become empty. size matters only
// for the two text types.
int Read_Data_Item(void* destination, int type, double minimum_version, double default_value,
                   int size) {
    if (!destination) return 1;
    const bool absent = minimum_version > versions[level];
    switch (type) {
        case 'c':
            if (absent) {
                *static_cast<char*>(destination) = '\0';
                return 0;
            } else {
                if (!read_file) return 1;
                Skip_Separators();
                const int c = std::fgetc(read_file);
                if (c == EOF) return 1;
                *static_cast<char*>(destination) = char(c);
                return 0;
            }
        case 'd':
            if (absent) {
                *static_cast<double*>(destination) = default_value;
                return 0;
            }
            return Read_Number("%lf", static_cast<double*>(destination)) ? 0 : 1;
        case 'i':
            if (absent) {
                *static_cast<int*>(destination) = int(std::lround(default_value));
                return 0;
            }
            return Read_Number("%d", static_cast<int*>(destination)) ? 0 : 1;
        case 's':
        case 't': {
            char* text = static_cast<char*>(destination);
            if (size <= 0) return 1;
            text[0] = '\0';
            if (absent) return 0;
            if (!read_file || !Read_Word(text, size)) return 1;
            if (type == 't') {
                // Both stored forms of an empty text end as "": the marker word here, a lone
                // encoded blank in Decode_Text_Blanks.
                if (std::strcmp(text, kEmptyText) == 0) text[0] = '\0';
                Decode_Text_Blanks(text);
            }
            return 0;
        }
        default:
            return 1;
    }
}

// Reads into scratch memory, so presence and syntax are judged just as in a real read and the file
// moves equally far.
int Skip_Data_Item(int type, double minimum_version) {
    union {
        char text[kScratchSize];
        double real;
        int integer;
    } scratch;
    return Read_Data_Item(&scratch, type, minimum_version, 0.0, kScratchSize);
}

int Skip_Data_Item_Current(int type) {
    // The version in force serves as its own minimum, so the item is never absent and is always
    // consumed.
    return Skip_Data_Item(type, versions[level]);
}

int Read_Text_Item(char* buffer, double minimum_version, const char* default_text, int size) {
    if (Is_Absent_Rounded(minimum_version)) {
        Copy_Text(buffer, default_text, size);
        return 0;
    }
    return Read_Data_Item(buffer, 't', minimum_version, 0.0, size);
}

int Read_Long_Text_Item(char** text, double minimum_version, const char* default_text) {
    if (!text) return 1;
    Mem_Free_Null(text);
    if (Is_Absent_Rounded(minimum_version)) {
        if (default_text) {
            const std::size_t n = std::strlen(default_text);
            *text = static_cast<char*>(Mem_Realloc_Or_Exit(nullptr, n + 1, 0));
            std::memcpy(*text, default_text, n + 1);
        }
        return 0;
    }
    int length;
    if (!Read_Number("%d", &length)) return 1;
    if (length < 1) return 0;
    // The bytes must be in the file before they size the text.
    if (length > File_Bytes_Left(read_file) - 1) return 1;
    // Drops the one separator behind the length; the text follows as raw bytes, which may include
    // blanks, line ends and '#'. For " 5 Hallo" the read of 5 stops before the blank, and 6 bytes
    // must be left.
    std::fgetc(read_file);
    *text = static_cast<char*>(Mem_Realloc_Or_Exit(nullptr, std::size_t(length) + 1, 0));
    if (std::fread(*text, 1, std::size_t(length), read_file) != std::size_t(length)) {
        Mem_Free_Null(text);
        return 1;
    }
    (*text)[length] = '\0';
    return 0;
}

int Read_Int_Item_Current(int* error) {
    int value;
    const bool ok = Read_Number("%d", &value);
    if (error) *error = ok ? 0 : 1;
    return ok ? value : 1;
}

int Read_Int_Item(double minimum_version, double default_value, int* error) {
    if (minimum_version > versions[level]) {
        if (error) *error = 0;
        return int(std::lround(default_value));
    }
    return Read_Int_Item_Current(error);
}

// Returns the length before a lone blank is turned into the empty text, so that case gives 1.
int Decode_Text_Blanks(char* text) {
    if (!text) return 0;
    const int length = int(std::strlen(text));
    for (char* p = text; *p; ++p)
        if (static_cast<unsigned char>(*p) == kBlank) *p = ' ';
    if (std::strcmp(text, " ") == 0) text[0] = '\0';
    return length;
}

long Data_Read_Position() {
    return read_file ? std::ftell(read_file) : -1;
}

// Moves only the file position; the version level stays, so the caller must return to a place
// where the same version applies.
int Data_Read_Seek(long offset) {
    return read_file ? std::fseek(read_file, offset, SEEK_SET) : -1;
}

FILE* Get_Data_Read_File() {
    return read_file;
}

// ---------------------------------------------------------------------------
// Writing.

int Begin_Data_Write(FILE* file, double data_version) {
    write_file = file;
    return Put(" %lf  # Datenversionsnummer\n", data_version);
}

int Begin_Structure_Write(double structure_version) {
    return Put(" %lf # Strukturversionsnummer\n", structure_version);
}

// Nothing marks the end of a structure in the file; the reader closes it with its own
// End_Structure_Read.
void End_Structure_Write() {}

int Write_Data_Item(const void* value, int type) {
    if (!value) return 1;
    switch (type) {
        case 'c':
            return Put(" %c ", *static_cast<const char*>(value));
        case 'd':
            return Put(" %e ", *static_cast<const double*>(value));
        case 'i':
            return Put(" %d ", *static_cast<const int*>(value));
        case 's':
            return Put(" %s ", static_cast<const char*>(value));
        case 't': {
            char text[kDataTextSize];
            // Encoding works on a copy, so the caller's text keeps its blanks.
            Str_Copy_N(text, static_cast<const char*>(value), sizeof text);
            if (!text[0]) return Put(" %s ", kEmptyText);
            Encode_Text_Blanks(text);
            return Put(" %s ", text);
        }
        default:
            return 1;
    }
}

// Each placeholder is a valid word of its type, so a later read or skip of that item keeps its
// place in the sequence.
int Write_Placeholder_Item(int type) {
    switch (type) {
        case 'c':
            return Put(" * ");
        case 'd':
            return Put(" %e ", -1.0);
        case 'i':
            return Put(" 0 ");
        case 's':
        case 't':
            return Put(" *** ");
        default:
            return 1;
    }
}

int Write_Long_Text_Item(const char* const* text) {
    const char* t = text && *text ? *text : "";
    const int length = int(std::strlen(t));
    if (Put(" %d ", length)) return 1;
    if (length > 0 && std::fwrite(t, 1, std::size_t(length), write_file) != std::size_t(length))
        return 1;
    // Separates the raw bytes from the next item.
    return Put("\n");
}

int Write_Comment(const char* text) {
    return Put("# %s\n", text ? text : "");
}

void Write_Data_Newline() {
    Put("\n");
}

int Encode_Text_Blanks(char* text) {
    if (!text) return 0;
    // An empty text would leave no word in the file, so it becomes one encoded blank; the returned
    // length is then 1.
    if (!text[0]) std::strcpy(text, " ");
    for (char* p = text; *p; ++p)
        if (*p == ' ') *p = char(kBlank);
    return int(std::strlen(text));
}

FILE* Get_Data_Write_File() {
    return write_file;
}
