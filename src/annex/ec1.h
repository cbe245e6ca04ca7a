// EN 1991 (actions: wind and snow load tables) part of a national annex.
// Its tables are not stored in NAD files but in their own table files.
//
// The tables and their files are still to come; until then the record
// carries nothing and loading reads nothing.
#pragma once

struct EC1_Params {};

// Reads the table definitions of the installation; the number of tables.
int EC1_Read_Table_Definitions(EC1_Params* params);
void EC1_Defaults(EC1_Params* params);
// Loads the tables of the named annex (user flag nonzero: the user's table file).
int EC1_Load(int user_flag, const char* annex_name, EC1_Params* params);
void EC1_Set_Variant(EC1_Params* params, int variant);
