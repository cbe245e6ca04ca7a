/*
 * Holds typed export objects, reads and writes them in a line-based text format, and finds keyed
 * result records by the same means. An object travels as header, kind line, parameter list,
 * optional text and optional data block, so Read_WRXExport_Object and Emit_WRXExport_Object must
 * keep that order in step. The data block is handled through a table of functions, which also
 * decides whether the object releases it. Result records are found by a seven-number key, whose
 * last number selects the table that turns component keys into positions among the record's reals.
 */
#include "foundation/wrxexport.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "foundation/memory.h"
#include "foundation/textfields.h"
#include "platform/wrx_env.h"

namespace {

// ---- The one object type: flags and an optional second list ------------------

void* Data_Create(WRXExport_Object*) {
    void* p = Mem_Calloc("wrxexport", __LINE__, "WRXExport_Data", 1, sizeof(WRXExport_Data));
    return p ? new (p) WRXExport_Data{} : nullptr;
}

// Accepts null, so an object whose block could not be made or read is still released the usual
// way. The type argument is unused, which lets Data_Read pass null for it.
void Data_Destroy(void* data, const WRXExport_Type*) {
    if (!data) return;
    WRXParam_List_Free(&static_cast<WRXExport_Data*>(data)->parameters);
    Mem_Free("wrxexport", __LINE__, "WRXExport_Data", data);
}

void* Data_Read(FILE* file, WRXExport_Object* object) {
    auto* data = static_cast<WRXExport_Data*>(Data_Create(object));
    if (!data) return nullptr;
    // The list follows only when bit 0 is set: flags 1 or 3 read one, flags 0 or 2 end the block
    // after the number. A failure at either step releases the half-read block, so the caller gets
    // a complete block or null.
    if (std::fscanf(file, " %d", &data->flags) != 1 ||
        ((data->flags & 1) && !Read_WRXParam_List(file, 0, 0, 0, &data->parameters, 1))) {
        Data_Destroy(data, nullptr);
        return nullptr;
    }
    return data;
}

int Data_Write(FILE* file, const void* block, const WRXExport_Type*) {
    const auto* data = static_cast<const WRXExport_Data*>(block);
    // The flags go first because Data_Read needs bit 0 to know whether a list follows. A list held
    // while the bit is clear is not written.
    if (std::fprintf(file, "%d\n", data->flags) < 0) return 0;
    return (data->flags & 1) ? Write_WRXParam_List(file, &data->parameters) : 1;
}

// The leading 1 is the number put into an object's kind line; the tests for kind 1 when objects
// are made and read depend on it.
constexpr WRXExport_Type kDataType = {1, Data_Create, Data_Destroy, Data_Read, Data_Write};

WRXExport_Object* New_Empty_Object() {
    void* p = Mem_Calloc("wrxexport", __LINE__, "WRXExport_Object", 1, sizeof(WRXExport_Object));
    return p ? new (p) WRXExport_Object{} : nullptr;
}

// Demands a data block although the getters then read the object's own parameter list. An object
// from New_WRXExport_Header has no block, so they give 0, 0.0 or "" for it.
bool Has_Type_And_Data(const WRXExport_Object* object, int type) {
    return object && object->data && object->header.type == type;
}

// ---- Built-in component descriptors of the result kinds ----------------------

constexpr WRXExport_Component kMemberComponents[13] = {
    {"ul", "mm", 0},    {"um", "mm", 1},   {"un", "mm", 2},       {"vl", "\x89", 3},
    {"vm", "\x89", 4},  {"vn", "\x89", 5}, {"N", "kN", 6},        {"V\xC1", "kN", 7},
    {"V\xD3", "kN", 8}, {"T", "kN/m", 9},  {"M\xC1", "kN/m", 10}, {"M\xD3", "kN/m", 11},
    {"kmod", "-", 24}};
// The position in a table is the index among the record's reals, the last field the key a caller
// asks for. Here key 15 stands at position 3. Key 24 stands at position 12 in both tables, which
// WRXExport_Result_Kmod relies on, so reordering entries changes the value a key returns.
constexpr WRXExport_Component kSupportComponents[13] = {
    {"ur", "mm", 12},   {"us", "mm", 13},    {"ut", "mm", 14},    {"vr", "\x89", 15},
    {"vs", "\x89", 16}, {"vt", "\x89", 17},  {"APr", "kN", 18},   {"APs", "kN", 19},
    {"APt", "kN", 20},  {"AMr", "kN/m", 21}, {"AMs", "kN/m", 22}, {"AMt", "kN/m", 23},
    {"kmod", "-", 24}};
// The count bounds the search in WRXExport_Component_Index and has to follow the table's size.
constexpr WRXExport_Descriptor kMemberDescriptor = {13, kMemberComponents};
constexpr WRXExport_Descriptor kSupportDescriptor = {13, kSupportComponents};

// Section numbers start at 1, so section 3 is the entry at index 2; the order here ties numbers to
// keys.
const char* const kSectionKeys[] = {"#WXP_HEADER", "#WXP_EINWNCHW", "#WXP_OBJECTS", "#WXP_PARAM"};
constexpr const char* kKeyMarker = "<WXP";

}  // namespace

const WRXExport_Type* WRXExport_Data_Type() {
    return &kDataType;
}

// ---------------------------------------------------------------------------
// Objects.

WRXExport_Object* New_WRXExport_Object(int type, int value, int ID, const char* name, int kind,
                                       void* data) {
    // With kind 1 the object takes over data, which must be a WRXExport_Data block that
    // Data_Destroy can release; null makes an empty one. If the call fails, the caller still owns
    // the data it passed.
    WRXExport_Object* object = New_Empty_Object();
    if (!object) return nullptr;
    // Runs before object_type is set, so freeing the object here leaves the caller's data alone.
    if (!WRXParam_Set(type, value, ID, name, &object->header)) {
        Free_WRXExport_Object(object);
        return nullptr;
    }
    if (kind == 1) {
        object->object_type = &kDataType;
        object->data = data ? data : kDataType.create(object);
        if (!object->data) {
            Free_WRXExport_Object(object);
            return nullptr;
        }
    } else {
        // Without an object type the pointer is merely stored: Free_WRXExport_Object does not
        // release it, and the object is written as kind 0 with no block.
        object->data = data;
    }
    return object;
}

WRXExport_Object* New_WRXExport_Header() {
    WRXExport_Object* object =
        New_WRXExport_Object(kWRXHeaderObject, 1, 0, "WRXExportObject_Header", 0, nullptr);
    if (!object) return nullptr;
    const int ints[3] = {1, CurOb_Application_Number(), CurOb_Object_Id()};
    const char* const strings[6] = {CurOb_Filername(),     CurOb_Basicname(),
                                    CurOb_Suffixname(),    CurOb_Programname(),
                                    CurOb_Programstring(), CurOb_Versionstring()};
    // After filling the list its shape is fixed at three integers, no reals and six strings, the
    // same shape Read_WRXExport_Header enforces.
    if (!WRXParam_List_Set_Mapped(&object->parameters, ints, nullptr, 3, nullptr, nullptr, nullptr,
                                  0, nullptr, strings, nullptr, 6, nullptr) ||
        !WRXParam_List_Resize(&object->parameters, 3, 0, 6)) {
        Free_WRXExport_Object(object);
        return nullptr;
    }
    return object;
}

void Free_WRXExport_Object(WRXExport_Object* object) {
    // Null is accepted, which Write_WRXExport_Object needs when no header could be made. The
    // block, header, list and text go before the object, since their pointers live in it.
    if (!object) return;
    if (object->object_type && object->object_type->destroy)
        object->object_type->destroy(object->data, object->object_type);
    WRXParam_Free(&object->header);
    WRXParam_List_Free(&object->parameters);
    Free_String(object->text);
    Mem_Free("wrxexport", __LINE__, "WRXExport_Object", object);
}

WRXExport_Object* Read_WRXExport_Object(FILE* file) {
    if (!file) return nullptr;
    WRXExport_Object* object = New_Empty_Object();
    if (!object) return nullptr;
    int kind = 0;
    if (!Read_WRXParam_Object(file, &object->header) || std::fscanf(file, " %d", &kind) != 1) {
        Free_WRXExport_Object(object);
        return nullptr;
    }
    // The kind line packs two facts. 268435457 is 0x10000001: a text follows, and with the bit
    // masked off the kind is 1. The mask must come before the kind tests below.
    const bool has_text = (kind & kWRXObjectTextBit) != 0;
    kind &= ~kWRXObjectTextBit;
    if (!Read_WRXParam_List(file, 0, 0, 0, &object->parameters, 1)) {
        Free_WRXExport_Object(object);
        return nullptr;
    }
    if (has_text) {
        object->text = Read_Text_Block(file);
        // Moves on to the text's end mark, so that the data block or the next object is read from
        // behind it.
        Find_Line_Key(file, "#WXP_OBJECT_EOC", 0);
    }
    // A kind other than 0 and 1 gets no type and no data; the search for the end mark passes over
    // its block. Written again, such an object has kind 0.
    if (kind == 1) {
        object->object_type = &kDataType;
        object->data = kDataType.read(file, object);
    }
    if (kind != 0) Find_Line_Key(file, "#WXP_OBJECT_EOD", 0);
    return object;
}

WRXExport_Object* Read_WRXExport_Header(FILE* file) {
    WRXExport_Object* object = Read_WRXExport_Object(file);
    if (!object) return nullptr;
    if (object->header.type != kWRXHeaderObject ||
        !WRXParam_List_Resize(&object->parameters, 3, 0, 6)) {
        Free_WRXExport_Object(object);
        return nullptr;
    }
    return object;
}

int Emit_WRXExport_Object(FILE* file, const WRXExport_Object* object) {
    if (!file || !object) return 0;
    // The number comes from the object type, not from the data pointer, so data stored without a
    // type does not announce a block.
    const int kind = object->object_type ? object->object_type->kind : 0;
    // The newline parts the object from whatever was written before. An error returns at once and
    // leaves the lines already written in the file.
    if (std::fputc('\n', file) == EOF || !Write_WRXParam_Object(file, &object->header) ||
        std::fprintf(file, "%d\n", kind | (object->text ? kWRXObjectTextBit : 0)) < 0 ||
        !Write_WRXParam_List(file, &object->parameters))
        return 0;
    if (object->text &&
        (Write_Text_Block(file, object->text) < 0 || std::fputs("#WXP_OBJECT_EOC\n", file) < 0))
        return 0;
    if (object->object_type && object->object_type->write && object->data &&
        !object->object_type->write(file, object->data, object->object_type))
        return 0;
    // The newline in front puts the mark on a line of its own, however the block ended.
    if (kind != 0 && std::fputs("\n#WXP_OBJECT_EOD\n", file) < 0) return 0;
    return 1;
}

int Write_WRXExport_Object(FILE* file, const WRXExport_Object* object) {
    if (object) return Emit_WRXExport_Object(file, object);
    // The temporary header is freed whether or not the write worked, and failing to make it counts
    // as a failed write.
    WRXExport_Object* header = New_WRXExport_Header();
    const int result = header ? Emit_WRXExport_Object(file, header) : 0;
    Free_WRXExport_Object(header);
    return result;
}

int Write_WRXExport_Block_End(FILE* file, int value) {
    // Made on the first call and kept for the rest of the run; later calls change just its value
    // before writing it.
    static WRXExport_Object* end_object =
        New_WRXExport_Object(kWRXEndObject, 0, -1, "End_Of_WRXExportBlock", 0, nullptr);
    if (!end_object) return 0;
    end_object->header.value = value;
    return Emit_WRXExport_Object(file, end_object);
}

int Set_WRXExport_Object_Text(WRXExport_Object* object, const char* text) {
    if (!object) return 0;
    // The old text goes first, so text must not point into the object's current text. Null or ""
    // ends here with success and no text, and the text bit is then left out of the kind line.
    object->text = Free_String(object->text);
    if (!text || !*text) return 1;
    object->text = New_Text_Buffer(text, int(std::strlen(text)));
    return object->text ? 1 : 0;
}

const char* Get_WRXExport_Object_Text(const WRXExport_Object* object) {
    return object ? object->text : nullptr;
}

int WRXExport_Object_Int(const WRXExport_Object* object, int type, int index) {
    return Has_Type_And_Data(object, type) ? WRXParam_Get_Int(&object->parameters, index) : 0;
}

double WRXExport_Object_Real(const WRXExport_Object* object, int type, int index) {
    return Has_Type_And_Data(object, type) ? WRXParam_Get_Real(&object->parameters, index) : 0.0;
}

const char* WRXExport_Object_String(const WRXExport_Object* object, int type, int index) {
    return Has_Type_And_Data(object, type) ? WRXParam_Get_String(&object->parameters, index) : "";
}

int WRXExport_Object_Third_Int(const WRXExport_Object* object) {
    // Unlike the typed getters this needs no data block: a cut or frame without one still yields
    // its integer at index 2.
    if (!object || (object->header.type != kWRXCutObject && object->header.type != kWRXFrameObject))
        return 0;
    return WRXParam_Get_Int(&object->parameters, 2);
}

int WRXExport_Cut_Data_Get(const WRXExport_Object* object, WRXExport_Cut_Data* record) {
    // The record is cleared before the checks, so on failure, or when no second list is present,
    // it holds zeros and "".
    if (record) *record = WRXExport_Cut_Data{{0}, {0.0}, ""};
    if (!object || !object->data) return 0;
    // A different type or a clear bit 0 is no failure: the result stays 1 as long as the object
    // has data. With a null record the call just tests for that.
    if (record && object->header.type == kWRXCutObject && object->object_type == &kDataType) {
        const auto* data = static_cast<const WRXExport_Data*>(object->data);
        if (data->flags & 1) {
            for (int i = 0; i < 5; ++i) record->ints[i] = WRXParam_Get_Int(&data->parameters, i);
            for (int i = 0; i < 8; ++i) record->reals[i] = WRXParam_Get_Real(&data->parameters, i);
            record->text = WRXParam_Get_String(&data->parameters, 0);
        }
    }
    return 1;
}

int WRXExport_Cut_Data_Set(WRXExport_Object* object, const WRXExport_Cut_Data* record) {
    if (!object || !object->data || object->header.type != kWRXCutObject ||
        object->object_type != &kDataType)
        return 0;
    auto* data = static_cast<WRXExport_Data*>(object->data);
    // A null record removes the second list; clearing bit 0 keeps Data_Write from writing an empty
    // one.
    if (!record) {
        data->flags &= ~1;
        WRXParam_List_Clear(&data->parameters);
        return 1;
    }
    const char* texts[1] = {record->text};
    if (!WRXParam_List_Resize(&data->parameters, 5, 8, 1) ||
        !WRXParam_List_Set_Mapped(&data->parameters, record->ints, nullptr, 5, nullptr,
                                  record->reals, nullptr, 8, nullptr, texts, nullptr, 1, nullptr))
        return 0;
    // Set last, so a first fill that fails does not announce an incomplete list.
    data->flags |= 1;
    return 1;
}

WRXExport_Object* Find_WRXExport_Object(int type, int ID, const WRXExport_Block* block) {
    if (!block) return nullptr;
    for (int i = 0; i < block->objects.count; ++i) {
        auto* object = static_cast<WRXExport_Object*>(block->objects.items[i]);
        // Null entries are skipped, and with duplicates the lowest index wins.
        if (object && object->header.ID == ID && object->header.type == type) return object;
    }
    return nullptr;
}

WRXExport_Object* Find_WRXExportParam_Obj(const int* pattern, const WRXExport_Block* block) {
    if (!pattern) return nullptr;
    // The pattern holds the ID first and the type second, the reverse of the argument order here.
    WRXExport_Object* object = Find_WRXExport_Object(pattern[1], pattern[0], block);
    if (!object)
        std::printf("Find_WRXExportParam_Obj: (type=%d, ID=%d) nicht gefunden\n", pattern[1],
                    pattern[0]);
    return object;
}

// ---------------------------------------------------------------------------
// Sections and keys.

const char* WRXExport_Section_Key(int section) {
    // A number outside 1 to 4 yields a placeholder rather than null, so callers can print or
    // search for the result without a check.
    return section >= 1 && section <= 4 ? kSectionKeys[section - 1] : "#WXP_??????";
}

int Write_WRXExport_Section_Key(FILE* file, int section) {
    return file && std::fprintf(file, "\n%s\n", WRXExport_Section_Key(section)) >= 0 ? 1 : 0;
}

int Seek_WRXExport_Section(FILE* file, int section, int rewind_first) {
    return Find_Line_Key(file, WRXExport_Section_Key(section), rewind_first);
}

int Read_WRXExport_Key(FILE* file, WRXExport_Key* key) {
    if (!key) return 0;
    // Starts at -1 so that a short line leaves the missing places marked: "3|5" gives 3, 5 and
    // five times -1, and counts as success.
    for (int& v : key->value) v = -1;
    if (!file) return 0;
    for (int i = 0; i < 7; ++i) {
        int v;
        char c;
        // Needs the character after the number too, so a last line without a newline fails. The
        // number is stored before its separator is judged, so a bad separator leaves it in the
        // key.
        if (std::fscanf(file, "%d%c", &v, &c) != 2) return 0;
        key->value[i] = v;
        if (c == '\n') return 1;
        if (c != '|') return 0;
    }
    // Reached when a seventh number is followed by another bar; the surplus is skipped to bring
    // the file to the next line.
    Skip_Rest_Of_Line(file);
    return 1;
}

int Write_WRXExport_Key_Marker(FILE* file) {
    return file && std::fprintf(file, "\n%s\n", kKeyMarker) >= 0 ? 1 : 0;
}

int Write_WRXExport_Key_Line(FILE* file, const WRXExport_Key* key) {
    if (!file || !key) return 0;
    const int* v = key->value;
    return std::fprintf(file, "%d|%d|%d|%d|%d|%d|%d\n", v[0], v[1], v[2], v[3], v[4], v[5], v[6]) >=
                   0
               ? 1
               : 0;
}

int Seek_WRXExport_Key_Marker(FILE* file, int rewind_first) {
    return Find_Line_Key(file, kKeyMarker, rewind_first);
}

int WRXExport_Key_Matches(const WRXExport_Key* key, const WRXExport_Key* pattern) {
    if (!key) return 0;
    if (!pattern) return 1;
    // -1 is a wildcard in the pattern alone. Pattern 2 does not match a key that holds -1 there.
    for (int i = 0; i < 7; ++i)
        if (pattern->value[i] != -1 && pattern->value[i] != key->value[i]) return 0;
    return 1;
}

int WRXExport_Key_Value(const WRXExport_Key* key, int position) {
    return key && position >= 0 && position < 7 ? key->value[position] : 0;
}

int Find_WRXExport_Key(FILE* file, const WRXExport_Key* pattern, WRXExport_Result* record) {
    if (!record) return 0;
    // Searches on from the current position, so repeated calls step through successive matches;
    // rewind or seek first to start over.
    while (Seek_WRXExport_Key_Marker(file, 0)) {
        if (!Read_WRXExport_Key(file, &record->key)) return 0;
        // A mismatch leaves its values unread, and the next marker search runs past them. The key
        // in the record is overwritten on each try, so after a failure it is not the one asked
        // for.
        if (WRXExport_Key_Matches(&record->key, pattern))
            return Read_WRXParam_List(file, 0, 0, 0, &record->values, 1);
    }
    return 0;
}

int Write_WRXExport_Key(FILE* file, const WRXExport_Result* record) {
    // Marker, key line, list: the order in which Find_WRXExport_Key reads them back.
    return record && Write_WRXExport_Key_Marker(file) &&
                   Write_WRXExport_Key_Line(file, &record->key) &&
                   Write_WRXParam_List(file, &record->values)
               ? 1
               : 0;
}

// ---------------------------------------------------------------------------
// Keyed result records.

void WRXExport_Key_Init(WRXExport_Result* record) {
    if (!record) return;
    // The kind in value[6] becomes -1 as well, so the record has no built-in descriptor until a
    // kind is set.
    for (int& v : record->key.value) v = -1;
    WRXParam_List_Init(&record->values);
}

void WRXExport_Result_Init(WRXExport_Result* record) {
    WRXExport_Key_Init(record);
    if (record) record->descriptor = nullptr;
}

WRXExport_Result* New_WRXExport_Result() {
    void* p = Mem_Calloc("wrxexport", __LINE__, "WRXExport_Result", 1, sizeof(WRXExport_Result));
    if (!p) return nullptr;
    auto* record = new (p) WRXExport_Result{};
    WRXExport_Result_Init(record);
    return record;
}

int WRXExport_Key_Resize(WRXExport_Result* record, int int_count, int real_count,
                         int string_count) {
    return record ? WRXParam_List_Resize(&record->values, int_count, real_count, string_count) : 0;
}

int WRXExport_Result_Resize(WRXExport_Result* record, int int_count, int real_count,
                            int string_count) {
    return WRXExport_Key_Resize(record, int_count, real_count, string_count);
}

void WRXExport_Key_Free_Values(WRXExport_Result* record) {
    if (record) WRXParam_List_Free(&record->values);
}

void WRXExport_Result_Free_Values(WRXExport_Result* record) {
    WRXExport_Key_Free_Values(record);
}

void Free_WRXExport_Result(WRXExport_Result* record) {
    if (!record) return;
    // Releases the record too, so it is meant for those from New_WRXExport_Result; for a record
    // held elsewhere use WRXExport_Result_Free_Values.
    WRXParam_List_Free(&record->values);
    Mem_Free("wrxexport", __LINE__, "WRXExport_Result", record);
}

int WRXExport_Result_Int(const WRXExport_Result* record, int index) {
    return record ? WRXParam_Get_Int(&record->values, index) : 0;
}

double WRXExport_Result_Real(const WRXExport_Result* record, int index) {
    return record ? WRXParam_Get_Real(&record->values, index) : 0.0;
}

const char* WRXExport_Result_String(const WRXExport_Result* record, int index) {
    if (!record) return "";
    const char* s = WRXParam_Get_String(&record->values, index);
    return s ? s : "";
}

const WRXExport_Descriptor* WRXExport_Descriptor_Of_Kind(int kind) {
    // Even kinds use the member table and odd ones the support table; outside 0 to 3 there is
    // none.
    if (kind == 0 || kind == 2) return &kMemberDescriptor;
    if (kind == 1 || kind == 3) return &kSupportDescriptor;
    return nullptr;
}

const WRXExport_Descriptor* WRXExport_Result_Descriptor(const WRXExport_Result* record) {
    return record ? WRXExport_Descriptor_Of_Kind(record->key.value[6]) : nullptr;
}

int WRXExport_Component_Index(const WRXExport_Descriptor* descriptor, int key) {
    if (!descriptor) return -1;
    for (int i = 0; i < descriptor->count; ++i)
        if (descriptor->entries[i].key == key) return i;
    return -1;
}

const WRXExport_Component* WRXExport_Component_Entry(const WRXExport_Descriptor* descriptor,
                                                     int key) {
    const int i = WRXExport_Component_Index(descriptor, key);
    return i < 0 ? nullptr : &descriptor->entries[i];
}

int WRXExport_Result_Get_Components(const WRXExport_Result* record, const int* keys, int n,
                                    double* target) {
    if (!target) return 0;
    // Cleared first, so a failure further down still leaves n defined zeros.
    for (int i = 0; i < n; ++i) target[i] = 0.0;
    if (!record) return 0;
    // Without keys the first n reals are copied in stored order, and no descriptor is needed.
    if (!keys) {
        for (int i = 0; i < n; ++i) target[i] = WRXParam_Get_Real(&record->values, i);
        return 1;
    }
    // A descriptor set on the record takes precedence over the one its kind selects.
    const WRXExport_Descriptor* d =
        record->descriptor ? record->descriptor : WRXExport_Result_Descriptor(record);
    if (!d) return 0;
    for (int i = 0; i < n; ++i) {
        const int at = WRXExport_Component_Index(d, keys[i]);
        // For kind 1, keys 18 and 24 read reals 6 and 12. Key 6 is not in that table and gives
        // 0.0, yet the call still succeeds.
        target[i] = at < 0 ? 0.0 : WRXParam_Get_Real(&record->values, at);
    }
    return 1;
}

double WRXExport_Result_Kmod(const WRXExport_Result* record) {
    // Kinds 0 and 1 are refused although their tables list the component too.
    if (!record || (record->key.value[6] != 2 && record->key.value[6] != 3)) return 0.0;
    return WRXParam_Get_Real(&record->values, 12);
}

int WRXExport_Result_First_Int(const WRXExport_Result* record) {
    if (!record || (record->key.value[6] != 2 && record->key.value[6] != 3)) return 0;
    return WRXParam_Get_Int(&record->values, 0);
}
