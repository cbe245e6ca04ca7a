// Export-object files of the environment: typed objects (a header parameter
// object, a parameter list, an optional text and data block), section keys,
// keyed value blocks and keyed result records.  Results: 1 success, 0
// failure, unless stated otherwise.
#pragma once

#include <cstdio>

#include "foundation/ptrarr.h"
#include "foundation/wrxparam.h"

// Header types of the objects used here.
enum WRXExport_Object_Types {
    kWRXEndObject = 1,
    kWRXHeaderObject = 2,
    kWRXCutObject = 3,
    kWRXFrameObject = 4,
};
constexpr int kWRXObjectTextBit = 0x10000000;  // in the kind line: a text follows

struct WRXExport_Object;

// How an object's data block is made, read, written and released.
struct WRXExport_Type {
    int kind;  // non-zero: a data block ended by "#WXP_OBJECT_EOD"
    void* (*create)(WRXExport_Object* object);
    void (*destroy)(void* data, const WRXExport_Type* type);
    void* (*read)(FILE* file, WRXExport_Object* object);
    int (*write)(FILE* file, const void* data, const WRXExport_Type* type);
};

struct WRXExport_Object {
    WRXParam_Object header;
    WRXParam_List parameters;
    const WRXExport_Type* object_type = nullptr;
    void* data = nullptr;  // owned through the object type
    char* text = nullptr;  // owned, run-time allocator
};

// Data block of the one object type (kind 1).
struct WRXExport_Data {
    int flags = 0;  // bit 0: the second parameter list is present
    WRXParam_List parameters;
};

// A cut's second list: five integers, eight reals and one text.
struct WRXExport_Cut_Data {
    int ints[5];
    double reals[8];
    const char* text;  // the list's own text, not a copy
};

// The environment's block of objects; only its object list is used here.
struct WRXExport_Block {
    Ptr_Array objects;  // of WRXExport_Object*
};

const WRXExport_Type* WRXExport_Data_Type();

WRXExport_Object* New_WRXExport_Object(int type, int value, int ID, const char* name, int kind,
                                       void* data);
WRXExport_Object* New_WRXExport_Header();
void Free_WRXExport_Object(WRXExport_Object* object);
WRXExport_Object* Read_WRXExport_Object(FILE* file);
WRXExport_Object* Read_WRXExport_Header(FILE* file);
// NULL writes a fresh header object of the current object.
int Write_WRXExport_Object(FILE* file, const WRXExport_Object* object);
int Emit_WRXExport_Object(FILE* file, const WRXExport_Object* object);
int Write_WRXExport_Block_End(FILE* file, int value);
int Set_WRXExport_Object_Text(WRXExport_Object* object, const char* text);
const char* Get_WRXExport_Object_Text(const WRXExport_Object* object);
int WRXExport_Object_Int(const WRXExport_Object* object, int type, int index);
double WRXExport_Object_Real(const WRXExport_Object* object, int type, int index);
const char* WRXExport_Object_String(const WRXExport_Object* object, int type, int index);
int WRXExport_Object_Third_Int(const WRXExport_Object* object);
int WRXExport_Cut_Data_Get(const WRXExport_Object* object, WRXExport_Cut_Data* record);
int WRXExport_Cut_Data_Set(WRXExport_Object* object, const WRXExport_Cut_Data* record);
// pattern: {ID, type}.
WRXExport_Object* Find_WRXExportParam_Obj(const int* pattern, const WRXExport_Block* block);
WRXExport_Object* Find_WRXExport_Object(int type, int ID, const WRXExport_Block* block);

// ---- Sections and keys --------------------------------------------------------

struct WRXExport_Key {
    int value[7];  // -1 in a pattern matches any value
};

const char* WRXExport_Section_Key(int section);
int Write_WRXExport_Section_Key(FILE* file, int section);
int Seek_WRXExport_Section(FILE* file, int section, int rewind_first);
int Read_WRXExport_Key(FILE* file, WRXExport_Key* key);
int Write_WRXExport_Key_Marker(FILE* file);
int Write_WRXExport_Key_Line(FILE* file, const WRXExport_Key* key);
int Seek_WRXExport_Key_Marker(FILE* file, int rewind_first);
int WRXExport_Key_Matches(const WRXExport_Key* key, const WRXExport_Key* pattern);
int WRXExport_Key_Value(const WRXExport_Key* key, int position);

// ---- Keyed result records -----------------------------------------------------

struct WRXExport_Component {
    const char* name;
    const char* unit;
    int key;
};
struct WRXExport_Descriptor {
    int count;
    const WRXExport_Component* entries;
};

// A keyed record; key.value[6] is the result kind (0, 2 member, 1, 3 support).
struct WRXExport_Result {
    WRXExport_Key key;
    WRXParam_List values;
    const WRXExport_Descriptor* descriptor = nullptr;  // none: the kind's own
};

int Find_WRXExport_Key(FILE* file, const WRXExport_Key* pattern, WRXExport_Result* record);
int Write_WRXExport_Key(FILE* file, const WRXExport_Result* record);
void WRXExport_Key_Init(WRXExport_Result* record);
WRXExport_Result* New_WRXExport_Result();
void WRXExport_Result_Init(WRXExport_Result* record);
int WRXExport_Key_Resize(WRXExport_Result* record, int int_count, int real_count, int string_count);
int WRXExport_Result_Resize(WRXExport_Result* record, int int_count, int real_count,
                            int string_count);
void WRXExport_Key_Free_Values(WRXExport_Result* record);
void WRXExport_Result_Free_Values(WRXExport_Result* record);
void Free_WRXExport_Result(WRXExport_Result* record);
int WRXExport_Result_Int(const WRXExport_Result* record, int index);
double WRXExport_Result_Real(const WRXExport_Result* record, int index);
const char* WRXExport_Result_String(const WRXExport_Result* record, int index);
const WRXExport_Descriptor* WRXExport_Descriptor_Of_Kind(int kind);
const WRXExport_Descriptor* WRXExport_Result_Descriptor(const WRXExport_Result* record);
int WRXExport_Component_Index(const WRXExport_Descriptor* descriptor, int key);
const WRXExport_Component* WRXExport_Component_Entry(const WRXExport_Descriptor* descriptor,
                                                     int key);
int WRXExport_Result_Get_Components(const WRXExport_Result* record, const int* keys, int n,
                                    double* target);
double WRXExport_Result_Kmod(const WRXExport_Result* record);
int WRXExport_Result_First_Int(const WRXExport_Result* record);
