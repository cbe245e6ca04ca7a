// Number rows of the form builder (form.h): a number of the caller bound to a
// number field on the current form.
//
// Three registries, each of 99 entries for all dialog levels together, let
// a row show a double in other units than it is stored in (display units),
// edit an int through a field for doubles (integer shadows), and clamp a
// value to limits.  A registration belongs to the dialog level open when its
// row is first built; rebuilding the page within the level finds it again,
// so a value is converted once per level however often its row is built.
// The dialog drivers commit a level when it is confirmed or closes: values
// in display units go back to their stored units, ints take their shadows.
// A row whose registration no longer fits is shown read-only, and its
// variable is never converted.
//
// Row states: -1 read-only (the text colour lightened by 40 % on a grey
// box), 1 editable, any other grey and not editable; NULL counts as 1.
// Number fields are c characters wide and take c x 8 + 15 pixels.  Without
// a form, or for c <= 0, the rows add nothing and return 0.
#pragma once

inline constexpr int FORM_REGISTRY_SIZE = 99;
inline constexpr int FORM_MAX_LEVELS = 5;
inline constexpr int FORM_UNREGISTERED_INT = -99999999;

// Dialog levels (0 outside every dialog, at most 5).  Enter gives the new
// level, or -1 when 5 are open.  Commit converts the level's display values
// back and writes the ints from their shadows (dropping them while the drop
// flag is on); closing also drops its limits.  Leave commits and closes the
// level, drops all its entries and returns to the level below.
int Form_Dialog_Level(void);
int Enter_Form_Dialog_Level(void);
void Commit_Form_Dialog_Level(int closing);
void Leave_Form_Dialog_Level(void);
void Set_Int_Shadow_Drop(int on);

// `factor` converts the stored value to the shown one (0.001 shows N as kN).
int Add_Form_Number(int x, int y, double* value, double factor, int c, int decimals,
                    const int* state);
int Add_Form_Float(int x, int y, double* value, int c, int decimals, const int* state);
int Add_Form_Float_Colored(int x, int y, double* value, int c, int decimals, int colour,
                           const int* state);
int Add_Form_Integer(int x, int y, int* value, int c, const int* state);
int Add_Form_Integer_Limited(int x, int y, int* value, int c, int minimum, int maximum,
                             const int* state);
// Label, field and unit; the total width.
int Add_Form_Value_Row(int x, int y, const char* label, double* value, int c, int decimals,
                       const char* unit, const int* state);
// A number row whose value is kept within [minimum, maximum] (in shown
// units, compared at the given decimals); with a name, a value outside is
// reported as a hint (the name, the limit and "darf den Wert ... nicht überschreiten").
int Add_Form_Checked_Number(int x, int y, double* value, double factor, int c, int decimals,
                            double minimum, double maximum, const char* name, const int* state);
int Add_Form_Symbol_Value_Row(int x, int y, const char* symbol, const char* index, double* value,
                              double factor, int c, int decimals, const char* unit,
                              const int* state);
// A density in kg per cubic metre, kept within 500 .. 2200 after every edit; 79 wide.
int Add_Form_Density_Field(int x, int y, double* value, int* enable);

// The factor by which the value is shown at the current level; 1 when it is
// not converted there.
double Form_Display_Factor(const double* value);
// The shadow double of an int (registered at the current level on first use).
double* Int_Shadow_Of(int* value);
// Sets the int and its shadow when the int is registered at any level.
void Set_Int_Shadow(int* value, int new_value);
// The int's value when registered at any level, else FORM_UNREGISTERED_INT.
int Registered_Int_Value(int* value);
// Check function of the density field: clamps an edited value to its limits.
void Clamp_Checked_Value(int unused, double* value);
