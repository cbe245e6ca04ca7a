// Form-builder rows (form.h) for choosing a concrete or reinforcing-steel
// grade from the old DIN 1045 and the newer grade names, and for defining a
// grade freely: the concrete parameters (density, alpha_c, f_ck, eps_c2,
// eps_c2u, n, E_cm) and the steel parameters (f_yk, f_tk, eps_su, E_s).  A
// free definition is shown inline under the chooser or, in dialog mode,
// opened through a link in a one-page dialog.  The records are those of
// concrete_defs.h (kN/m², fractions, kg/m³); the rows show MN/m² and per
// mille.
#pragma once

#include "dialogs/concrete_defs.h"
#include "dialogs/form_rows.h"

// Flags of New_Concrete_Grade_List.
inline constexpr int CONCRETE_LIST_OLD = 1;          // the five DIN 1045 grades
inline constexpr int CONCRETE_LIST_LIGHTWEIGHT = 2;  // the lightweight grades
inline constexpr int CONCRETE_LIST_FREE = 4;         // "frei"
inline constexpr int CONCRETE_LIST_ALPHA = 8;        // an alpha_c row under the chooser
// Codes of the free definitions.
inline constexpr int CONCRETE_CODE_FREE = 20;
inline constexpr int REBAR_CODE_FREE = 5;

// Concrete list: old grades (codes 0..4), the new grades (codes 5..19,
// grade index + 5), lightweight grades (codes 5..15, flag 2) and "frei"
// (code 20), with separators between the groups.  Without new grades only
// the old grades can be in it.
Grade_List* New_Concrete_Grade_List(int with_new_grades, int flags);
// Steel list: the DIN 1045 steels (codes 0..2); with a mode other than 0
// also the two newer steels (codes 3, 4; mode 2 names them "B500A",
// "B500B") and "frei" (code 5).
Grade_List* New_Rebar_Grade_List(int mode);
// Index of the first entry with the code (and, for a mask other than 0, a
// flag in the mask); 0 when there is none.
int Find_Grade_List_Index(const Grade_List* list, int code, int mask);
// The code and flags of the entry at the index, moved up over separators;
// -1 and 0 for an index outside the list.
void Grade_List_Entry(const Grade_List* list, int index, int* code, int* flags);
void Free_Grade_List(Grade_List* list);

// 0: the parameter rows of a free definition stand under the chooser;
// other: a link opens them in a dialog.
void Set_Free_Definition_Mode(int mode);

// "Betongüte" or "Stahlgüte" and the choice 75 pixels to the right; 0.
int Add_Concrete_Grade_Row(int x, int y, Grade_List* list, int* selected);
int Add_Steel_Grade_Row(int x, int y, Grade_List* list, int* selected);
// The choice at (x, y) with its labels 75 pixels to the left and the rows
// the selected grade needs below it; the height used below the choice.
int Add_Concrete_Grade_Chooser(int area, int x, int y, Concrete_Def* record, Grade_List* list,
                               int* selected);
// "Betongüte" at x and the chooser at x + 75.
int Add_Concrete_Grade_Chooser_Labelled(int area, int x, int y, Concrete_Def* record,
                                        Grade_List* list, int* selected);
int Add_Steel_Grade_Chooser(int area, int x, int y, Rebar_Def* record, Grade_List* list,
                            int* selected);
// The rows of a free definition; their height (183 and 107).
int Add_Concrete_Parameter_Rows(int area, int x, int y, Concrete_Def* record);
int Add_Steel_Parameter_Rows(int area, int x, int y, Rebar_Def* record);
// A one-page dialog with the parameter rows of a record that starts from
// C25/30 (or the first newer steel); 1 confirmed, 0 cancelled, when the
// record is given back as it was before the dialog.
int Edit_Concrete_Parameters(Concrete_Def* record);
int Edit_Steel_Parameters(Rebar_Def* record);
