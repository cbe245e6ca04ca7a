// The sheets of the national annexes: the selection sheet "Nationale
// Anwendungsdokumente" (a list of the annexes with their flags, and the
// start of the annex editor) and the warning sheet "Warnung" for an annex
// of a project that is no longer listed.
#pragma once

// Runs the selection sheet; the annex chosen (or, on cancel, the one that
// was current before) is activated at its end.  The activation's result: 1
// when its file was read, 0 defaults.
int NAD_Select_Sheet();
// The shell's entry: NAD_Select_Sheet.
int NAD_Select();
// Fills the list area of the selection sheet: a clicked row's annex first
// becomes the current name; the current row is framed and scrolled into
// view.
void Draw_NAD_List(int slot);
// Tells that the annex `requested` is not listed and `used` is taken
// instead; its button opens the selection sheet, whose result it returns
// (else 0).
int NAD_Warning_Sheet(const char* requested, const char* used);
// The annex editor: <EXEC>\DAD-Izev, started with the current annex name.
inline constexpr const char* kNAD_Editor = "DAD-Izev";
