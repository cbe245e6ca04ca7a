/*
 * Looks up steel grade data by id, in an EN and a DIN table built at compile time from the same
 * rows, or in one list of user grades shared by both. Find_Record decides where an id leads, and
 * StGuete_Get_Record replaces a miss by the default of the table the id asks for, so the value
 * getters need no null check. Yield strength also depends on thickness, and the design strengths
 * are derived from it. The last two functions connect an array of ids with a choice list on the
 * screen and back.
 */
#include "sections/grades/grades_steel.h"

#include <array>

#include "platform/wrx_colours.h"
#include "platform/wrx_sheets.h"
#include "sections/grades/grades_common.h"

namespace {

// One row feeds both tables. Its position is the row number in the grade id, so moving a row
// changes what existing ids mean.
struct Steel_Row {
    const char* name_en;
    const char* name_din;
    // f_y_en and f_y_din hold up to the thickness t_limit (mm), f_y_red above it in both tables.
    // Rows with equal values, such as FK 8.8 with 640 throughout, do not depend on thickness.
    double f_y_en, f_y_din, f_y_red, t_limit, t_max, f_u, weld_factor;
};

// The two tables differ only in f_y of the rows with two values and in the
// names of rows 5 to 7.  E, G, nu and alpha_T are the same in every row.
constexpr std::array<Steel_Row, STGUETE_ROWS> kRows = {{
    {"S235JR (St37-2)", "S235JR (St37-2)", 235, 240, 215, 40, 100, 360, 0.95},
    {"S235JRG1 (USt37-2)", "S235JRG1 (USt37-2)", 235, 240, 215, 40, 100, 360, 0.95},
    {"S235JRG2 (RSt37-2)", "S235JRG2 (RSt37-2)", 235, 240, 215, 40, 100, 360, 0.95},
    {"S235J0 (St37-3)", "S235J0 (St37-3)", 235, 240, 215, 40, 100, 360, 0.95},
    {"S355J0 (St52-3)", "S355J0 (St52-3)", 355, 360, 335, 40, 80, 490, 0.8},
    {"S235", "S235 (St37)", 235, 240, 215, 40, 100, 360, 0.95},
    {"S275", "S275 (St44)", 275, 275, 255, 40, 80, 410, 0.95},
    {"S355", "S355 (St52)", 355, 360, 335, 40, 80, 490, 0.8},
    {"S275 N/NL", "S275 N/NL", 275, 275, 255, 40, 80, 370, 0.95},
    {"S275 M/ML", "S275 M/ML", 275, 275, 255, 40, 80, 370, 0.95},
    {"S355 N/NL", "S355 N/NL", 355, 360, 335, 40, 80, 470, 0.8},
    {"S355 M/ML", "S355 M/ML", 355, 360, 335, 40, 80, 450, 0.8},
    {"S460 N/NL", "S460 N/NL", 460, 460, 430, 40, 80, 550, 0.6},
    {"S460 M/ML", "S460 M/ML", 460, 460, 430, 40, 80, 530, 0.6},
    {"S 240 GP", "S 240 GP", 240, 240, 215, 40, 80, 340, 0.95},
    {"S 270 GP", "S 270 GP", 270, 270, 250, 40, 80, 410, 0.95},
    {"S 320 GP", "S 320 GP", 320, 320, 295, 40, 80, 440, 0.95},
    {"S 355 GP", "S 355 GP", 355, 355, 330, 40, 80, 480, 0.8},
    {"S 390 GP", "S 390 GP", 390, 390, 365, 40, 80, 490, 0.8},
    {"S 430 GP", "S 430 GP", 430, 430, 400, 40, 80, 510, 0.6},
    {"St Sp 460", "St Sp 460", 460, 460, 430, 40, 80, 550, 0.6},
    {"St Sp 500", "St Sp 500", 500, 500, 460, 40, 80, 590, 0.6},
    {"FK 3.6", "FK 3.6", 180, 180, 180, 80, 80, 300, 0.6},
    {"FK 4.6", "FK 4.6", 240, 240, 240, 80, 80, 400, 0.6},
    {"FK 4.8", "FK 4.8", 320, 320, 320, 80, 80, 400, 0.6},
    {"FK 5.6", "FK 5.6", 300, 300, 300, 80, 80, 500, 0.6},
    {"FK 5.8", "FK 5.8", 400, 400, 400, 80, 80, 500, 0.6},
    {"FK 8.8", "FK 8.8", 640, 640, 640, 80, 80, 800, 0.6},
    {"FK 10.9", "FK 10.9", 900, 900, 900, 80, 80, 1000, 0.6},
    {"S235 (1052)", "S235 (1052)", 240, 240, 215, 40, 100, 360, 0.95},
    {"S275 (1052)", "S275 (1052)", 275, 275, 255, 40, 80, 430, 0.95},
    {"S355 (1052)", "S355 (1052)", 360, 360, 335, 40, 80, 510, 0.8},
    {"S450", "S450", 440, 440, 410, 40, 80, 550, 0.6},
    {"S420 N/NL", "S420 N/NL", 420, 420, 390, 40, 80, 520, 0.6},
    {"S420 M/ML", "S420 M/ML", 420, 420, 390, 40, 80, 520, 0.6},
    {"S220GD", "S220GD", 220, 220, 220, 40, 100, 300, 0.6},
    {"S250GD", "S250GD", 250, 250, 250, 40, 100, 330, 0.6},
    {"S280GD", "S280GD", 280, 280, 280, 40, 100, 360, 0.6},
    {"S320GD", "S320GD", 320, 320, 320, 40, 100, 390, 0.6},
    {"S350GD", "S350GD", 350, 350, 350, 40, 100, 420, 0.6},
    {"S390GD", "S390GD", 390, 390, 390, 40, 100, 460, 0.6},
    {"S420GD", "S420GD", 420, 420, 420, 40, 100, 480, 0.6},
    {"S450GD", "S450GD", 450, 450, 450, 40, 100, 510, 0.6},
    {"S550GD", "S550GD", 550, 550, 550, 40, 100, 560, 0.6},
}};

// Supplies the values of both default records and is also the id returned for an invalid choice,
// so it must remain a valid row number.
constexpr int kDefaultRow = 5;  // S235

// The name is passed separately from the row so that the default records can take the values of
// S235 under the unknown name.
constexpr Steel_Grade_Record Make_Record(int id, const char* name, const Steel_Row& r, bool en) {
    return {.id = id,
            .name = name,
            .E = 210000.0,
            .G = 81000.0,
            .nu = 0.3,
            .alpha_T = 1.2e-5,
            .f_y = en ? r.f_y_en : r.f_y_din,
            .f_y_red = r.f_y_red,
            .t_limit = r.t_limit,
            .t_max = r.t_max,
            .f_u = r.f_u,
            .weld_factor = r.weld_factor};
}

// The id put into each record is the bare row number without the high word, in the EN table too.
// Looking up a record's own id therefore reads the DIN table; add 1 << 16 to stay in EN.
constexpr std::array<Steel_Grade_Record, STGUETE_ROWS> Make_Table(bool en) {
    std::array<Steel_Grade_Record, STGUETE_ROWS> t{};
    for (int i = 0; i < STGUETE_ROWS; ++i)
        t[i] = Make_Record(i, en ? kRows[i].name_en : kRows[i].name_din, kRows[i], en);
    return t;
}

constexpr auto kEn = Make_Table(true);
constexpr auto kDin = Make_Table(false);
// Same row, different yield strength: 235 here and 240 in the DIN default. The id is one past the
// last row, so it names no grade itself.
constexpr Steel_Grade_Record kEnDefault =
    Make_Record(STGUETE_ROWS, GRADE_UNKNOWN_NAME, kRows[kDefaultRow], true);
constexpr Steel_Grade_Record kDinDefault =
    Make_Record(STGUETE_ROWS, GRADE_UNKNOWN_NAME, kRows[kDefaultRow], false);

// User grades, shared by both tables.
User_Grade_List<Steel_Grade_Record>& Users() {
    // Created on first use, so the order in which static objects are initialised does not matter.
    static User_Grade_List<Steel_Grade_Record> list;
    return list;
}

// Only a high word of exactly 1 selects EN; any other value means DIN. Id 0x10005 is S235 with f_y
// 235, id 5 is S235 (St37) with 240.
bool Is_En(std::int32_t id) {
    return (id >> 16) == 1;
}

// The record of an id, or null when the id names no grade.
const Steel_Grade_Record* Find_Record(std::int32_t id) {
    // The user bit is tested before the row number, and the table choice in the high word has no
    // effect on which user grade is found. A missing grade makes Find return -1, which At turns
    // into null.
    if (id & STGUETE_USER) return Users().At(Users().Find(Users().Key(id)));
    int row = id & 0xFFFF;
    if (row >= STGUETE_ROWS) return nullptr;
    return Is_En(id) ? &kEn[row] : &kDin[row];
}

}  // namespace

const Steel_Grade_Record* StGuete_Get_Default_Record(int table) {
    return table == 1 ? &kEnDefault : &kDinDefault;
}

// A missing user grade still honours the high word: 0x18001 falls back to the EN default, 0x8001
// to the DIN one. Pointers to user grades last only until the list changes.
const Steel_Grade_Record* StGuete_Get_Record(std::int32_t id) {
    const Steel_Grade_Record* r = Find_Record(id);
    return r ? r : StGuete_Get_Default_Record(Is_En(id) ? 1 : 0);
}

// The copy stays usable when the user list changes, because its name points to a constant or to a
// kept text.
Steel_Grade_Record StGuete_Copy_Record(std::int32_t id) {
    return *StGuete_Get_Record(id);
}

double StGuete_Get_fy(std::int32_t id, double t) {
    const Steel_Grade_Record* r = StGuete_Get_Record(id);
    // The limit itself still belongs to the higher value: S355 in the EN table gives 355 at t = 40
    // and 335 at t = 40.1.
    return t > r->t_limit ? r->f_y_red : r->f_y;
}

double StGuete_Get_E_G(std::int32_t id, double* G_out) {
    const Steel_Grade_Record* r = StGuete_Get_Record(id);
    if (G_out) *G_out = r->G;
    return r->E;
}

const char* StGuete_Get_Name(std::int32_t id) {
    return StGuete_Get_Record(id)->name;
}

// out must have room for four values. They are filled from the default record even when the row
// number is out of range; the return value 0 tells the caller so.
int StGuete_Get_Strengths(std::int32_t id, double t, double gamma, double* out) {
    if (out == nullptr) return 0;
    // A gamma of 0 gives strengths of 0 instead of a division by zero. For id 0x10005 with t = 10
    // and gamma = 1, f is 235 and the shear value about 135.7.
    const double f = gamma == 0.0 ? 0.0 : StGuete_Get_fy(id, t) / gamma;
    out[0] = f;
    out[1] = f;
    out[2] = f * 0.5773502691896258;  // 1/√3, von Mises shear limit
    out[3] = f;
    return (id & STGUETE_USER) || (id & 0xFFFF) < STGUETE_ROWS ? 1 : 0;
}

std::int32_t StGuete_Set_User_Grade(const Steel_Grade_Record* record) {
    if (record == nullptr) return 0;
    const std::int32_t key = Users().Key(record->id);
    Steel_Grade_Record& g = Users().Slot(key);
    // The copy brings in the caller's name pointer and id, so both must be replaced after it: the
    // name by a lasting text, the id by the key that Find searches for.
    g = *record;
    g.name = Grade_Keep_Text(record->name);
    g.id = key;
    return key;
}

// The id is turned into a user key first, so a bare row number can never remove a built-in grade.
int StGuete_Delete_User_Grade(std::int32_t id) {
    return Users().Remove(Users().Key(id));
}

void StGuete_Clear_User_Grades() {
    Users().Clear();
}

int StGuete_User_Grade_Count() {
    return Users().Count();
}

// Takes a list position, which shifts when an earlier grade is deleted. Outside the list it gives
// the EN default, whatever table the caller works with.
const Steel_Grade_Record* StGuete_User_Grade_At(int index) {
    const Steel_Grade_Record* r = Users().At(index);
    return r ? r : &kEnDefault;
}

// Counterpart of StGuete_Fill_Choice_List: pass the same array, since the index is the position
// the entries were filled in. A negative index, as for no selection, gives the default row.
std::int32_t StGuete_Id_Of_Choice(int index, const std::int32_t* ids, int n) {
    if (ids == nullptr || index < 0 || index >= n) return kDefaultRow;
    return ids[index];
}

int StGuete_Fill_Choice_List(int list, const std::int32_t* ids, int n, std::int32_t current) {
    if (ids == nullptr || n <= 0) return 0;
    int position = 0;
    for (int i = 0; i < n; ++i) {
        Fill_Stringlist_of_PS(list, BLACK_CI, StGuete_Get_Name(ids[i]));
        // The loop runs on after a match because every name must still be added; if current occurs
        // twice, the later position wins. Without a match the result stays 0, the first entry.
        if (ids[i] == current) position = i;
    }
    return position;
}
