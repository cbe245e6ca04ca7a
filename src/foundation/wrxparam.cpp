/*
 * Manages parameter objects, three-array parameter lists and multi-line text blocks in memory, and
 * moves them to and from a line-oriented file. Lists pass through one resizing path, which
 * copying, reading and releasing share, so counts and arrays change together. Names, arrays and
 * list strings belong to the checked Mem_ allocator, while an object's text block comes from
 * calloc and goes back through Free_String, and the two must not be mixed. Writers put a count or
 * flag ahead of the data, and readers measure such counts against the rest of the file before they
 * allocate.
 */
#include "foundation/wrxparam.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "foundation/memory.h"
#include "foundation/text_services.h"
#include "foundation/textfields.h"
#include "foundation/wrxbase.h"

namespace {

constexpr int kOpen = 0xAE;   // «
constexpr int kClose = 0xAF;  // »
constexpr int kChunk = 100;
// Ends the read loop when chunks keep coming back empty, since those add nothing to the filled
// length.
constexpr int kMaxChunks = 100000;
constexpr int kNameSize = 200;

// NULL stands both for no text and for a failed copy, so callers test the source before they treat
// NULL as a failure.
char* Copy_Text(const char* text) {
    return text ? Mem_Strdup("wrxparam", __LINE__, "char", text) : nullptr;
}

// Takes the pointer by reference and clears it, so the slot afterwards reads as holding no text.
void Free_Text(char*& text) {
    Mem_Free("wrxparam", __LINE__, "char", text);
    text = nullptr;
}

// Resizes one array to n entries, new entries zero; n == 0 releases it.
template <class T>
bool Resize_Array(T*& array, int& count, int n) {
    if (n <= 0) {
        Mem_Free("wrxparam", __LINE__, "array", array);
        array = nullptr;
        count = 0;
        return true;
    }
    // The result goes to p first, so a failed reallocation leaves the old array and its count
    // valid.
    void* p = Mem_Realloc("wrxparam", __LINE__, "array", array, sizeof(T) * std::size_t(n));
    if (!p) return false;
    array = static_cast<T*>(p);
    // Growing from 3 to 5 entries zeroes entries 3 and 4; when the array shrinks the loop does not
    // run.
    for (int i = count; i < n; ++i) array[i] = T{};
    count = n;
    return true;
}

// Resize_Array knows nothing of owned texts, so those beyond the new size are released first.
// Going from 5 slots to 2 frees slots 2 to 4.
bool Resize_Strings(WRXParam_List* list, int n) {
    for (int i = std::max(n, 0); i < list->string_count; ++i) Free_Text(list->strings[i]);
    // Lowered before the reallocation, so the released slots are no longer counted even if that
    // call fails.
    if (n < list->string_count) list->string_count = std::max(n, 0);
    return Resize_Array(list->strings, list->string_count, n);
}

}  // namespace

// Measures by seeking to the end and back, so the caller's read position is kept.
long File_Bytes_Left(FILE* file) {
    constexpr long kUnmeasured = 16L << 20;
    if (!file) return 0;
    long here = std::ftell(file);
    // Streams that cannot seek, such as pipes, end here.
    if (here < 0 || std::fseek(file, 0, SEEK_END) != 0) return kUnmeasured;
    long end = std::ftell(file);
    std::fseek(file, here, SEEK_SET);
    return end < here ? 0 : end - here;
}

// ---------------------------------------------------------------------------
// Parameter objects.

int WRXParam_Init(WRXParam_Object* object) {
    // The assignment drops old pointers without releasing them, so the object must not own
    // anything yet.
    if (!object) return 0;
    *object = WRXParam_Object{};
    return 1;
}

// Leaves the text block alone. The old name is released before the new one is copied, so name must
// not point at the object's own name.
int WRXParam_Set(int type, int value, int ID, const char* name, WRXParam_Object* object) {
    if (!object) return 0;
    object->type = type;
    object->value = value;
    object->ID = ID;
    Free_Text(object->name);
    if (name && !(object->name = Copy_Text(name))) return 0;
    return 1;
}

// The text must come from the malloc family, because Free_String releases it, and must not be the
// one already held. With a NULL object the caller keeps ownership.
int WRXParam_Set_Text(char* text, WRXParam_Object* object) {
    if (!object) return 0;
    Free_String(object->text);
    object->text = text;
    return 1;
}

void WRXParam_Free(WRXParam_Object* object) {
    if (!object) return;
    Free_Text(object->name);
    object->text = Free_String(object->text);
}

// Starts with WRXParam_Init, so an object that still owns texts has to be released before it is
// passed in.
int Read_WRXParam_Object(FILE* file, WRXParam_Object* object) {
    if (!file || !object) return 0;
    WRXParam_Init(object);
    int type = 0, value = 0;
    // %i accepts the 0x prefix that Write_WRXParam_Object puts before the type.
    if (std::fscanf(file, " %i%d", &type, &value) != 2) return 0;
    char name[kNameSize];
    // An unreadable name becomes an empty text and does not fail the read.
    if (Read_Delimited_String(file, name, kNameSize, kOpen, kClose) < 0) name[0] = '\0';
    int rest[2];
    Read_Ints_Line(file, rest, 2);
    object->type = type;
    object->value = value;
    object->ID = rest[0];
    if (!(object->name = Copy_Text(name))) return 0;
    // Bit 0 announces a text block; the search for #EOC then moves past its end mark.
    if (rest[1] & 1) {
        object->text = Read_Text_Block(file);
        Find_Line_Key(file, "#EOC", 0);
    }
    return 1;
}

int Write_WRXParam_Object(FILE* file, const WRXParam_Object* object) {
    if (!file || !object) return 0;
    // The last number is derived from the text pointer, so flag and block agree. Type 31, value 2
    // and ID 7 without a name or text give "0x1f 2 «» 7 0".
    if (std::fprintf(file, "0x%x %d \xAE%s\xAF %d %d\n", unsigned(object->type), object->value,
                     object->name ? object->name : "", object->ID, object->text ? 1 : 0) < 0)
        return 0;
    if (!object->text) return 1;
    if (Write_Text_Block(file, object->text) < 0) return 0;
    return std::fputs("#EOC\n", file) < 0 ? 0 : 1;
}

// ---------------------------------------------------------------------------
// Parameter lists.

int WRXParam_List_Init(WRXParam_List* list) {
    // As with objects, old arrays are not released here.
    if (!list) return 0;
    *list = WRXParam_List{};
    return 1;
}

int WRXParam_List_Resize(WRXParam_List* list, int int_count, int real_count, int string_count) {
    if (!list) return 0;
    // Stops at the first group that fails; groups already resized keep their new size, and the
    // list can still be released.
    return Resize_Array(list->ints, list->int_count, int_count) &&
                   Resize_Array(list->reals, list->real_count, real_count) &&
                   Resize_Strings(list, string_count)
               ? 1
               : 0;
}

void WRXParam_List_Free(WRXParam_List* list) {
    if (list) WRXParam_List_Resize(list, 0, 0, 0);
}

// Keeps the counts and arrays and empties the values, unlike WRXParam_List_Free.
void WRXParam_List_Clear(WRXParam_List* list) {
    if (!list) return;
    for (int i = 0; i < list->int_count; ++i) list->ints[i] = 0;
    for (int i = 0; i < list->real_count; ++i) list->reals[i] = 0.0;
    for (int i = 0; i < list->string_count; ++i) Free_Text(list->strings[i]);
}

// A string slot counts as soon as it holds a text, even an empty one.
int WRXParam_List_Has_Values(const WRXParam_List* list) {
    if (!list) return 0;
    for (int i = 0; i < list->int_count; ++i)
        if (list->ints[i] != 0) return 1;
    for (int i = 0; i < list->real_count; ++i)
        if (list->reals[i] != 0.0) return 1;
    for (int i = 0; i < list->string_count; ++i)
        if (list->strings[i]) return 1;
    return 0;
}

// The target is released before the source is read, so the two must be different lists. After a
// failure the target holds a partial copy that still needs releasing.
int WRXParam_List_Copy(WRXParam_List* target, const WRXParam_List* source) {
    if (!target) return 0;
    WRXParam_List_Free(target);
    if (!source) return 1;
    if (!WRXParam_List_Resize(target, source->int_count, source->real_count, source->string_count))
        return 0;
    std::copy_n(source->ints, target->int_count, target->ints);
    std::copy_n(source->reals, target->real_count, target->reals);
    for (int i = 0; i < target->string_count; ++i)
        if (source->strings[i] && !(target->strings[i] = Copy_Text(source->strings[i]))) return 0;
    return 1;
}

// An index out of range gives 0, which looks the same as a stored 0.
int WRXParam_Get_Int(const WRXParam_List* list, int index) {
    return list && index >= 0 && index < list->int_count ? list->ints[index] : 0;
}

double WRXParam_Get_Real(const WRXParam_List* list, int index) {
    return list && index >= 0 && index < list->real_count ? list->reals[index] : 0.0;
}

const char* WRXParam_Get_String(const WRXParam_List* list, int index) {
    return list && index >= 0 && index < list->string_count ? list->strings[index] : "";
}

// Each value comes from the list, else from the defaults, else it is zero or "". With 2 stored
// integers and int_n 4, outputs 2 and 3 take the defaults. A NULL output array skips its group.
int WRXParam_List_Get_All(const WRXParam_List* list, int* ints, const int* int_defaults, int int_n,
                          double* reals, const double* real_defaults, int real_n,
                          const char** strings, const char* const* string_defaults, int string_n) {
    if (!list) return 0;
    for (int i = 0; ints && i < int_n; ++i)
        ints[i] = i < list->int_count ? list->ints[i] : int_defaults ? int_defaults[i] : 0;
    for (int i = 0; reals && i < real_n; ++i)
        reals[i] = i < list->real_count ? list->reals[i] : real_defaults ? real_defaults[i] : 0.0;
    // The pointers stay owned by the list, and a NULL slot within range is passed on as NULL
    // instead of the default.
    for (int i = 0; strings && i < string_n; ++i)
        strings[i] = i < list->string_count ? list->strings[i]
                     : string_defaults      ? string_defaults[i]
                                            : "";
    return 1;
}

namespace {

// Size a group must have to take n values through an optional target map.
int Needed_Size(int n, const int* to) {
    if (!to) return n;
    // Starting at -1 makes a map of negative entries need size 0; the map {4, -1, 2} needs 5.
    int largest = -1;
    for (int i = 0; i < n; ++i) largest = std::max(largest, to[i]);
    return largest + 1;
}

int Position(const int* map, int i) {
    return map ? map[i] : i;
}

// Grows the array when needed but does not shrink it. With from {2, 0} and to {5, 1}, source[2]
// goes to entry 5 and source[0] to entry 1, and a negative position on either side skips the
// value.
template <class T>
bool Store_Mapped(T*& array, int& count, const T* source, const int* from, int n, const int* to) {
    if (!source || n <= 0) return true;
    if (int need = Needed_Size(n, to); need > count && !Resize_Array(array, count, need))
        return false;
    for (int i = 0; i < n; ++i) {
        int s = Position(from, i), t = Position(to, i);
        if (s >= 0 && t >= 0 && t < count) array[t] = source[s];
    }
    return true;
}

}  // namespace

int WRXParam_List_Set_Mapped(WRXParam_List* list, const int* ints, const int* int_from, int int_n,
                             const int* int_to, const double* reals, const int* real_from,
                             int real_n, const int* real_to, const char* const* strings,
                             const int* string_from, int string_n, const int* string_to) {
    if (!list) return 0;
    if (!Store_Mapped(list->ints, list->int_count, ints, int_from, int_n, int_to)) return 0;
    if (!Store_Mapped(list->reals, list->real_count, reals, real_from, real_n, real_to)) return 0;
    // Strings have their own loop because a slot's old text must be released before it is
    // replaced.
    if (!strings || string_n <= 0) return 1;
    if (int need = Needed_Size(string_n, string_to);
        need > list->string_count && !Resize_Strings(list, need))
        return 0;
    for (int i = 0; i < string_n; ++i) {
        int s = Position(string_from, i), t = Position(string_to, i);
        if (t < 0 || t >= list->string_count) continue;
        Free_Text(list->strings[t]);
        // A negative source position leaves the slot empty, whereas for numbers it leaves the
        // target value as it was.
        if (s >= 0 && strings[s] && !(list->strings[t] = Copy_Text(strings[s]))) return 0;
    }
    return 1;
}

int Read_WRXParam_List(FILE* file, int int_count, int real_count, int string_count,
                       WRXParam_List* list, int flags) {
    if (!list) return 0;
    WRXParam_List_Init(list);
    if (!file) return 0;
    const int given[3] = {int_count, real_count, string_count};
    int announced[3] = {0, 0, 0};
    for (int g = 0; g < 3; ++g) {
        if (given[g] < 0) continue;
        if (std::fscanf(file, " %d", &announced[g]) != 1) return 0;
        // Every value takes at least one byte of the file.
        if (announced[g] < 0 || announced[g] > File_Bytes_Left(file)) return 0;
    }
    int size[3];
    // With 2 given and 5 announced, the array gets 2 entries, or 5 when bit 0 is set.
    for (int g = 0; g < 3; ++g) size[g] = (flags & 1) ? announced[g] : std::max(given[g], 0);
    if (!WRXParam_List_Resize(list, size[0], size[1], size[2])) return 0;
    // Values beyond the array are still read, so that the next group starts at the right place.
    for (int i = 0; i < announced[0]; ++i) {
        int v;
        if (std::fscanf(file, " %d", &v) != 1) return 0;
        if (i < list->int_count) list->ints[i] = v;
    }
    for (int i = 0; i < announced[1]; ++i) {
        double v;
        if (std::fscanf(file, " %lf", &v) != 1) return 0;
        if (i < list->real_count) list->reals[i] = v;
    }
    for (int i = 0; i < announced[2]; ++i) {
        char buffer[kQuotedStringSize];
        Read_Quoted_String(file, buffer);
        if (i < list->string_count && !(list->strings[i] = Copy_Text(buffer))) return 0;
    }
    return 1;
}

int Write_WRXParam_List(FILE* file, const WRXParam_List* list) {
    if (!file || !list) return 0;
    // A group without an array is written as count 0, so the count line matches the values that
    // follow.
    const int ni = list->ints ? list->int_count : 0;
    const int nr = list->reals ? list->real_count : 0;
    const int ns = list->strings ? list->string_count : 0;
    if (std::fprintf(file, "%d %d %d\n", ni, nr, ns) < 0) return 0;
    if (ni > 0) {
        for (int i = 0; i < ni; ++i)
            if (std::fprintf(file, " %d", list->ints[i]) < 0) return 0;
        if (std::fputc('\n', file) == EOF) return 0;
    }
    if (nr > 0) {
        // Six decimals keep seven significant digits: 1234.56789 is written as 1.234568e+03.
        for (int i = 0; i < nr; ++i)
            if (std::fprintf(file, " %.6e", list->reals[i]) < 0) return 0;
        if (std::fputc('\n', file) == EOF) return 0;
    }
    for (int i = 0; i < ns; ++i) {
        // A NULL slot is written as an empty string and so comes back as an empty text, not as
        // NULL.
        if (Write_Quoted_String(file, list->strings[i] ? list->strings[i] : "") != 0) return 0;
        if (std::fputc('\n', file) == EOF) return 0;
    }
    return 1;
}

// ---------------------------------------------------------------------------
// Text blocks.

char* New_Text_Buffer(const char* text, int length) {
    if (!text) {
        text = "\n";
        length = 1;
    }
    length = std::max(length, 0);
    char* buffer = static_cast<char*>(std::calloc(std::size_t(length) + 1, 1));
    // strnlen stops at the end of a text shorter than length; calloc has already zeroed the rest
    // and the terminator.
    if (buffer) std::memcpy(buffer, text, strnlen(text, std::size_t(length)));
    return buffer;
}

int Write_Text_Block(FILE* file, const char* text) {
    if (!file) return -1;
    const int length = text ? int(std::strlen(text)) : 0;
    int result = std::fprintf(file, "TXB%d\n", length);
    // A text of 250 bytes gives chunks of 100, 100 and 50; the first failed write ends both loops.
    for (int done = 0; result >= 0 && done < length; done += kChunk) {
        result = std::fputc(kOpen, file);
        for (int i = done; result != EOF && i < std::min(done + kChunk, length); ++i)
            result = std::fputc(text[i] == '\n' ? 0x01 : text[i], file);
        if (result != EOF) result = std::fputc(kClose, file);
        if (result != EOF) result = std::fputc('\n', file);
    }
    return result == EOF ? -1 : result;
}

char* Read_Text_Block(FILE* file) {
    if (!file) return nullptr;
    int c;
    do c = std::fgetc(file);
    while (c == '\n' || c == ' ');
    int length = 0;
    // A block of length 0, as written for a NULL text, reads back as NULL.
    if (c != 'T' || std::fgetc(file) != 'X' || std::fgetc(file) != 'B' ||
        std::fscanf(file, "%d", &length) != 1 || length <= 0)
        return nullptr;
    // The chunks hold at least the announced bytes.
    if (length > File_Bytes_Left(file)) return nullptr;
    char* text = static_cast<char*>(std::calloc(std::size_t(length) + 1, 1));
    if (!text) return nullptr;
    int filled = 0;
    char chunk[Guillemet_Text_Size];
    for (int k = 0; filled < length && k < kMaxChunks; ++k) {
        const int n = Read_Guillemet_String(file, chunk);
        // A missing chunk ends the read; the shorter text is still returned, terminated by the
        // zeroed buffer.
        if (n < 0) break;
        for (int i = 0; i < n && filled < length; ++i)
            text[filled++] = chunk[i] == 0x01 ? '\n' : chunk[i];
    }
    return text;
}

int String_Size_With_Nul(const char* text) {
    return text ? int(std::strlen(text)) + 1 : 0;
}

// Returns NULL so that the caller can release and clear a pointer in one assignment.
char* Free_String(char* text) {
    std::free(text);
    return nullptr;
}
