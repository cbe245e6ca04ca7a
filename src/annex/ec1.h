// EN 1991 (actions: wind and snow loads) part of a national annex: up to ten
// numeric tables.  Their shape (title, size, layout) comes from the
// installation's definition file <DATA>\NAD\WUSL-Tabs.def, their values
// from value files, one block per annex: <DATA>\NAD\WUSL-Tabs.val for the
// built-in annexes, <DRAM>\WUSL-NADs.def for the user's.  The tables are not
// stored in NAD files.
//
// Value block:
//     ~DATA
//     1 <data1> <data2>
//     ~TAB<n>                 for each loaded table n = 1 ... 10
//     <value set name>
//      <values, row after row, " %6.3f">
//     ~TAB99
//      10 0 <ten selection integers>
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

inline constexpr int kEC1_Table_Slots = 10;

struct EC1_Table {
    std::string title;      // first line after "#TAB" in the definition file
    std::string note;       // second line
    std::string value_set;  // name line of the value block
    std::string picture;    // word that ends the size line of the definition
    int32_t columns = 0;
    int32_t rows = 0;
    int32_t loaded = 0;  // 1 when values were read for the current set
    // Layout as defined; layout[4] and layout[5] hold the extent of the
    // rectangle from (layout[0], layout[1]) to the defined corner.
    int32_t layout[8] = {};
    std::vector<double> values;  // rows x columns, row after row
};

struct EC1_Params {
    int32_t kind;  // 1 or 2: from the value block, then by the annex variant
    int32_t data1, data2;
    int32_t selection[kEC1_Table_Slots];
    std::optional<EC1_Table> table[kEC1_Table_Slots];  // slot i: table number i + 1
};

// Reads the table definitions; the number of tables created (0 when the
// file cannot be opened: the record is then untouched).
int EC1_Read_Table_Definitions(EC1_Params* params);
void EC1_Free_Tables(EC1_Params* params);
// data1 = data2 = 2 and the values of "EC-Standardparameter".
void EC1_Defaults(EC1_Params* params);
// Loads the value block of the annex from the user's value file (user flag
// nonzero) or the installation's; 1 when the block was found.
int EC1_Load(int user_flag, const char* annex_name, EC1_Params* params);
// The first block whose name line is the annex name; 1 when found.
int EC1_Load_From_File(const char* path, const char* annex_name, EC1_Params* params);
// Reads a value block up to the next "#NAD" line or the end of the stream.
void EC1_Read_Body(FILE* stream, EC1_Params* params);
void EC1_Write_Body(FILE* stream, const EC1_Params* params);
// Writes (or appends) the annex's block to the user's value file.
int EC1_Write_User_File(int append, const char* annex_name, const EC1_Params* params);
// Variant 0: kind 1 and table 8 unloaded; otherwise kind 2 and table 9.
void EC1_Set_Variant(EC1_Params* params, int variant);
// 1 when the tables or settings differ (values within 0.0001), else 0.
int EC1_Compare(const EC1_Params* a, const EC1_Params* b);
// Copies the values into the target's tables (each keeps its size).
void EC1_Copy(EC1_Params* target, const EC1_Params* source);
