// Editor page and print of the EN 1990 factors: the partial factors for
// actions and the combination factors for buildings and for bridges.  Both
// show the building group when the running application uses position 0 of
// the EN 1990 part word, the bridge group for position 1.
#pragma once

#include <cstdio>

#include "annex/ec0.h"

// Rebuilds the view area: the two groups, each under a bar with a check box
// that opens and closes it, as number fields over the factor pictures.
// Fields are editable when `editable` is nonzero.  The status of
// NAD_Page_Update.
int EC0_Edit_Sheet(int area, EC0_Params* params, int editable);

// The factor tables of the active annex; nothing without a stream or record.
void EC0_Print(FILE* stream);

// Row labels of the factor groups (the print's, without markup).
inline constexpr int kEC0_Building_Kinds = 7;
inline constexpr int kEC0_Categories = 12;
inline constexpr int kEC0_Bridge_Kinds = 15;
inline constexpr int kEC0_Road_Rows = 14;
inline constexpr int kEC0_Foot_Rows = 7;
inline constexpr int kEC0_Rail_Rows = 31;
extern const char* const EC0_Building_Kind_Name[kEC0_Building_Kinds];
extern const char* const EC0_Category_Name[kEC0_Categories];
extern const char* const EC0_Category_Letters[kEC0_Categories];
extern const char* const EC0_Bridge_Kind_Name[kEC0_Bridge_Kinds];
extern const char* const EC0_Road_Row_Name[kEC0_Road_Rows];
extern const char* const EC0_Foot_Row_Name[kEC0_Foot_Rows];
extern const char* const EC0_Rail_Row_Name[kEC0_Rail_Rows];
