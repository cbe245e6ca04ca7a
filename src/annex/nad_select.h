// Pieces of the annex selection list that do not depend on the sheet.
#pragma once

#include <string>

// Widest annex name of a list row, in pixels of the dialog font.
inline constexpr int kNAD_List_Name_Width = 180;

// The name as a list row shows it: while it is wider than 180 pixels in the
// dialog font, one more character is cut from its end and "..." appended.
std::string NAD_List_Shown_Name(const char* name);
