// Versioned text data files.
//
// A file begins with its data version, every nested structure with its
// structure version; each item is read only when the version in force is at
// least the item's minimum version, else it takes its default, so newer
// programs read older files.  Items are separated by bytes up to 0x20; '#'
// starts a comment running to the end of the line.  Item types: 'c' a
// character, 'd' a real, 'i' an integer, 's' a word, 't' a text (blanks
// stored as 0x8C, the empty text as "!º$%&/()=?").
//
// One current read file and one current write file; the caller opens and
// closes them.  Read results: 0 done, 1 read error (2 newer data, -1 no
// data where stated); write results: 0 done, 1 output failed.
#pragma once

#include <cstdio>

constexpr int kDataVersionLevels = 20;
constexpr int kDataTextSize = 255;  // a text item keeps 254 characters

// ---- Reading --------------------------------------------------------------------

int Begin_Data_Read(FILE* file, double program_version);
// 1 also when the structure would be the 21st version level.
int Begin_Structure_Read(double program_structure_version);
// Opens a structure level that the file gives no version for (older records
// without one); 1 when it would be the 21st level.
int Begin_Structure_Read_As(double version);
void End_Structure_Read();
double Current_Data_Version();
void Set_Current_Data_Version(double version);
// destination: char[size] for 'c', 's' and 't' (a longer word is cut, its
// rest skipped), double for 'd', int for 'i'.
int Read_Data_Item(void* destination, int type, double minimum_version, double default_value,
                   int size = kDataTextSize);
int Skip_Data_Item(int type, double minimum_version);
int Skip_Data_Item_Current(int type);
int Read_Text_Item(char* buffer, double minimum_version, const char* default_text,
                   int size = kDataTextSize);
// *text is freed first; the new text comes from the counted allocator.
int Read_Long_Text_Item(char** text, double minimum_version, const char* default_text);
// The integer, or 1 when none can be read; *error (when given) tells the two
// apart: 1 for a read error, else 0.
int Read_Int_Item_Current(int* error = nullptr);
int Read_Int_Item(double minimum_version, double default_value, int* error = nullptr);
int Decode_Text_Blanks(char* text);
long Data_Read_Position();
int Data_Read_Seek(long offset);
FILE* Get_Data_Read_File();

// ---- Writing --------------------------------------------------------------------

int Begin_Data_Write(FILE* file, double data_version);
int Begin_Structure_Write(double structure_version);
void End_Structure_Write();
int Write_Data_Item(const void* value, int type);
int Write_Placeholder_Item(int type);
int Write_Long_Text_Item(const char* const* text);
int Write_Comment(const char* text);
void Write_Data_Newline();
// text needs room for two bytes (the empty text becomes one blank).
int Encode_Text_Blanks(char* text);
FILE* Get_Data_Write_File();
