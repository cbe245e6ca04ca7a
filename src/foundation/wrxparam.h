// Parameter objects, parameter lists and text blocks of the environment's
// export-object files.
//
// A parameter object names an object by type and identifier; a parameter
// list holds three arrays (integers, reals, strings).  Multi-line texts are
// written as text blocks: "TXB<length>" and chunks of at most 100 bytes
// between the guillemets 0xAE and 0xAF, a line feed inside a chunk stored as
// the byte 0x01.  Results: 1 success, 0 failure, unless stated otherwise.
#pragma once

#include <cstdio>

struct WRXParam_Object {
    int type = 0;          // written in hexadecimal
    int value = 0;         // meaning belongs to the type
    int ID = 0;            // objects are found by (type, ID)
    char* name = nullptr;  // owned, checked allocator
    char* text = nullptr;  // owned, run-time allocator (Free_String)
};

struct WRXParam_List {
    int int_count = 0;
    int real_count = 0;
    int string_count = 0;
    int* ints = nullptr;  // an array exists exactly when its count is above 0
    double* reals = nullptr;
    char** strings = nullptr;  // each entry an owned text or NULL
};

int WRXParam_Init(WRXParam_Object* object);
int WRXParam_Set(int type, int value, int ID, const char* name, WRXParam_Object* object);
// Takes text into the object's ownership.
int WRXParam_Set_Text(char* text, WRXParam_Object* object);
void WRXParam_Free(WRXParam_Object* object);
// One object line "0x%x %d «name» ID textflag", with its text block and
// "#EOC" when the flag is 1.
int Read_WRXParam_Object(FILE* file, WRXParam_Object* object);
int Write_WRXParam_Object(FILE* file, const WRXParam_Object* object);

int WRXParam_List_Init(WRXParam_List* list);
// Negative counts count as 0; 0 when an allocation fails.
int WRXParam_List_Resize(WRXParam_List* list, int int_count, int real_count, int string_count);
void WRXParam_List_Free(WRXParam_List* list);
void WRXParam_List_Clear(WRXParam_List* list);
int WRXParam_List_Has_Values(const WRXParam_List* list);
int WRXParam_List_Copy(WRXParam_List* target, const WRXParam_List* source);
int WRXParam_Get_Int(const WRXParam_List* list, int index);
double WRXParam_Get_Real(const WRXParam_List* list, int index);
// The slot (NULL when it holds none), or "" when out of range.
const char* WRXParam_Get_String(const WRXParam_List* list, int index);
int WRXParam_List_Get_All(const WRXParam_List* list, int* ints, const int* int_defaults, int int_n,
                          double* reals, const double* real_defaults, int real_n,
                          const char** strings, const char* const* string_defaults, int string_n);
int WRXParam_List_Set_Mapped(WRXParam_List* list, const int* ints, const int* int_from, int int_n,
                             const int* int_to, const double* reals, const int* real_from,
                             int real_n, const int* real_to, const char* const* strings,
                             const int* string_from, int string_n, const int* string_to);
// Reads a list; a group with a negative given count is absent from the file.
// Flag bit 0: the counts read from the file size the arrays, else the given
// ones.  An announced count that is negative or larger than the rest of the
// file fails before anything is allocated.
int Read_WRXParam_List(FILE* file, int int_count, int real_count, int string_count,
                       WRXParam_List* list, int flags);
int Write_WRXParam_List(FILE* file, const WRXParam_List* list);

// length+1 zeroed bytes holding the first length bytes of text (a single
// line feed for NULL); NULL when the allocation fails.
char* New_Text_Buffer(const char* text, int length);
// The result of the last write (negative on failure).
int Write_Text_Block(FILE* file, const char* text);
// A new text (run-time allocator), or NULL; never longer than announced.
// A length beyond what the rest of the file can hold gives NULL.
char* Read_Text_Block(FILE* file);
int String_Size_With_Nul(const char* text);
char* Free_String(char* text);

// Bytes from the current position to the end of the file; a file that cannot
// be measured counts as holding 16 MiB.  Bounds counts read from files.
long File_Bytes_Left(FILE* file);
