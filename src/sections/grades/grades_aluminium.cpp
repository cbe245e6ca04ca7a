/*
 * Looks up aluminium grade data by id, from a built-in table assembled at compile time or from a
 * run-time list of user grades. The getters that take an id all go through AlGuete_Get_Record,
 * which chooses list or table and falls back to one default record, so they read a field without a
 * null check. The setter brings the id into key form and swaps the caller's texts for lasting
 * ones, so a stored grade depends on nothing the caller owns. The user list is shared state:
 * adding, deleting or clearing grades can invalidate record pointers handed out earlier, and even
 * a search updates the list's last found position.
 */
#include "sections/grades/grades_aluminium.h"

#include <array>
#include <cctype>

#include "platform/cp850.h"
#include "sections/grades/grades_common.h"

namespace {

// Holds only what differs from row to row; Make_Record adds the constants common to all. The
// position of a row in kRows becomes its grade id, so inserting or moving a row changes the id of
// the rows behind it.
struct Aluminium_Row {
    const char* name;
    const char* alloy;
    const char* temper;
    // Thicknesses are in mm, strengths in N/mm². Where a temper is split by thickness, the upper
    // row starts 0.001 above the lower one: 5083 O/H111 ends at 50 in row 30 and goes on from
    // 50.001 in row 31, so a thickness of exactly 50 belongs to the lower row alone.
    double t_from, t_to, f0, f_u;
    // A single letter here, turned by Make_Record into a pointer to kClassA or kClassB.
    char buckling_class;
};

// "\xF3" is the character ≤ of the print list and the screen.
constexpr std::array<Aluminium_Row, ALGUETE_ROWS> kRows = {{
    {"3004 H14", "3004", "H14", 0, 6, 180, 220, 'B'},
    {"3004 H24/H34", "3004", "H24/H34", 0, 3, 170, 220, 'B'},
    {"3004 H16", "3004", "H16", 0, 4, 200, 240, 'B'},
    {"3004 H26/H36", "3004", "H26/H36", 0, 3, 190, 240, 'B'},
    {"3005 H14", "3005", "H14", 0, 6, 150, 170, 'B'},
    {"3005 H24", "3005", "H24", 0, 3, 130, 170, 'B'},
    {"3005 H16", "3005", "H16", 0, 4, 175, 195, 'B'},
    {"3005 H26", "3005", "H26", 0, 3, 160, 195, 'B'},
    {"3103 H14", "3103", "H14", 0, 25, 120, 140, 'B'},
    {"3103 H24", "3103", "H24", 0, 12.5, 110, 140, 'B'},
    {"3103 H16", "3103", "H16", 0, 4, 145, 160, 'B'},
    {"3103 H26", "3103", "H26", 0, 4, 135, 160, 'B'},
    {"5005 O/H111", "5005", "O/H111", 0, 50, 35, 100, 'B'},
    {"5005 H12", "5005/5005A", "H12", 0, 12.5, 95, 125, 'B'},
    {"5005 H22/H32", "5005/5005A", "H22/H32", 0, 12.5, 80, 125, 'B'},
    {"5005 H14", "5005/5005A", "H14", 0, 12.5, 120, 145, 'B'},
    {"5005 H24/H34", "5005/5005A", "H24/H34", 0, 12.5, 110, 145, 'B'},
    {"5052 H12", "5052", "H12", 0, 40, 160, 210, 'B'},
    {"5052 H22/H32", "5052", "H22/H32", 0, 40, 130, 210, 'B'},
    {"5052 H14", "5052", "H14", 0, 25, 180, 230, 'B'},
    {"5052 H24/H34", "5052", "H24/H34", 0, 25, 150, 230, 'B'},
    {"5049 O/H111", "5049", "O/H111", 0, 100, 80, 190, 'B'},
    {"5049 H14", "5049", "H14", 0, 25, 190, 240, 'B'},
    {"5049 H24/H34", "5049", "H24/H34", 0, 25, 160, 240, 'B'},
    {"5454 O/H111", "5454", "O/H111", 0, 80, 85, 215, 'B'},
    {"5454 H14", "5454", "H14", 0, 25, 220, 270, 'B'},
    {"5454 H24/H34", "5454", "H24/H34", 0, 25, 200, 270, 'B'},
    {"5754 O/H111", "5754", "O/H111", 0, 100, 80, 190, 'B'},
    {"5754 H14", "5754", "H14", 0, 25, 190, 240, 'B'},
    {"5754 H24/H34", "5754", "H24/H34", 0, 25, 160, 240, 'B'},
    {"5083 O/H111 \xF3 50", "5083", "O/H111, t \xF3 50 mm", 0, 50, 125, 275, 'B'},
    {"5083 O/H111 > 50", "5083", "O/H111, t > 50 mm", 50.001, 80, 115, 270, 'B'},
    {"5083 H12", "5083", "H12", 0, 40, 250, 305, 'B'},
    {"5083 H22/H32", "5083", "H22/H32", 0, 40, 215, 305, 'B'},
    {"5083 H14", "5083", "H14", 0, 25, 280, 340, 'A'},
    {"5083 H24/H34", "5083", "H24/H34", 0, 25, 250, 340, 'A'},
    {"6061 T4/T451", "6061", "T4/T451", 0, 12.5, 110, 205, 'B'},
    {"6061 T6/T651", "6061", "T6/T651", 0, 12.5, 240, 290, 'A'},
    {"6061 T651", "6061", "T651", 12.501, 80, 240, 290, 'A'},
    {"6082 T4/T451", "6082", "T4/T451", 0, 12.5, 110, 205, 'B'},
    {"6082 T61/T6151", "6082", "T61/T6151", 0, 12.5, 205, 280, 'A'},
    {"6082 T6151", "6082", "T6151", 12.501, 100, 200, 275, 'A'},
    {"6082 T6/T651 \xF3 6", "6082", "T6/T651, t \xF3 6 mm", 0, 6, 260, 310, 'A'},
    {"6082 T6/T651 > 6", "6082", "T6/T651, t > 6 mm", 6.001, 12.5, 255, 300, 'A'},
    {"6082 T651", "6082", "T651", 12.501, 100, 240, 295, 'A'},
    {"7020 T6", "7020", "T6", 0, 12.5, 280, 350, 'A'},
    {"7020 T651", "7020", "T651", 0, 40, 280, 350, 'A'},
    {"8011A H14", "8011A", "H14", 0, 12.5, 110, 125, 'B'},
    {"8011A H24", "8011A", "H24", 0, 12.5, 100, 125, 'B'},
    {"8011A H16", "8011A", "H16", 0, 4, 130, 145, 'B'},
    {"8011A H26", "8011A", "H26", 0, 4, 120, 145, 'B'},
    {"5083 O/H111/F/H112", "5083", "O/H111/F/H112", 0, 200, 110, 270, 'B'},
    {"5083 H12/22/32", "5083", "H12/22/32", 0, 10, 200, 280, 'B'},
    {"5083 H14/24/34", "5083", "H14/24/34", 0, 5, 235, 300, 'A'},
    {"5454 O/H111/F/H112", "5454", "O/H111/F/H112", 0, 25, 85, 200, 'B'},
    {"5754 O/H111/F/H112", "5754", "O/H111/F/H112", 0, 25, 80, 180, 'B'},
    {"5754 H14/24/H34", "5754", "H14/24/H34", 0, 10, 180, 240, 'B'},
    {"6060 T5 \xF3 5", "6060", "T5, t \xF3 5 mm", 0, 5, 120, 160, 'B'},
    {"6060 T5 > 5", "6060", "T5, t > 5 mm", 5.001, 25, 100, 140, 'B'},
    {"6060 T6 \xF3 15", "6060", "T6, t \xF3 15 mm", 0, 15, 140, 170, 'A'},
    {"6060 T6 \xF3 20", "6060", "T6, t \xF3 20 mm", 0, 20, 160, 215, 'A'},
    {"6060 T64", "6060", "T64", 0, 15, 120, 180, 'A'},
    {"6060 T66 \xF3 3", "6060", "T66, t \xF3 3 mm", 0, 3, 160, 215, 'A'},
    {"6060 T66 > 3", "6060", "T66, t > 3 mm", 3.001, 25, 150, 195, 'A'},
    {"6061 T4 < 25", "6061", "T4, t < 25 mm", 0, 25, 110, 180, 'B'},
    {"6061 T4 \xF3 20", "6061", "T4, t \xF3 20 mm", 0, 20, 110, 205, 'B'},
    {"6061 T6 < 25", "6061", "T6, t < 25 mm", 0, 25, 240, 260, 'A'},
    {"6061 T6 \xF3 20", "6061", "T6, t \xF3 20 mm", 0, 20, 240, 290, 'A'},
    {"6063 T5 \xF3 3", "6063", "T5, t \xF3 3 mm", 0, 3, 130, 175, 'B'},
    {"6063 T5 > 3", "6063", "T5, t > 3 mm", 3.001, 25, 110, 160, 'B'},
    {"6063 T6 \xF3 25", "6063", "T6, t \xF3 25 mm", 0, 25, 160, 195, 'A'},
    {"6063 T6 \xF3 20", "6063", "T6, t \xF3 20 mm", 0, 20, 190, 220, 'A'},
    {"6063 T66 \xF3 10", "6063", "T66, t \xF3 10 mm", 0, 10, 200, 245, 'A'},
    {"6063 T66 > 10", "6063", "T66, t > 10 mm", 10.001, 25, 180, 225, 'A'},
    {"6063 T66 \xF3 20", "6063", "T66, t \xF3 20 mm", 0, 20, 195, 230, 'A'},
    // Rows 75 to 79 carry the alloy text "6000A" beside the name 6005A as
    // the table has always printed it.
    {"6005A T6 \xF3 5", "6000A", "T6, t \xF3 5 mm", 0, 5, 225, 270, 'A'},
    {"6005A T6 \xF3 10", "6000A", "T6, t \xF3 10 mm", 5.001, 10, 215, 260, 'A'},
    {"6005A T6 > 10", "6000A", "T6, t > 10 mm", 10.001, 25, 200, 250, 'A'},
    {"6005A T6 \xF3 5", "6000A", "T6, t \xF3 5 mm", 0, 5, 215, 255, 'A'},
    {"6005A T6 > 5", "6000A", "T6, t > 5 mm", 5.001, 10, 200, 250, 'A'},
    {"6106 T6", "6106", "T6", 0, 10, 200, 250, 'A'},
    {"6082 T4", "6082", "T4", 0, 25, 110, 205, 'B'},
    {"6082 T5", "6082", "T5", 0, 5, 230, 270, 'B'},
    {"6082 T6 \xF3 5 (EP,ET)", "6082", "T6, t \xF3 5 mm (EP,ET)", 0, 5, 250, 290, 'A'},
    {"6082 T6 > 5", "6082", "T6, t > 5 mm", 5.001, 15, 260, 310, 'A'},
    {"6082 T6 \xF3 20", "6082", "T6, t \xF3 20 mm", 0, 20, 250, 295, 'A'},
    {"6082 T6 > 20", "6082", "T6, t > 20 mm", 20.001, 150, 260, 310, 'A'},
    {"6082 T6 \xF3 5 (DT)", "6082", "T6, t \xF3 5 mm (DT)", 0, 5, 255, 310, 'A'},
    {"6082 T6 > 5 (DT)", "6082", "T6, t > 5 mm (DT)", 5.001, 20, 240, 310, 'A'},
    {"7020 T6 \xF3 15", "7020", "T6, t \xF3 15 mm", 0, 15, 290, 350, 'A'},
    {"7020 T6 \xF3 40", "7020", "T6, t \xF3 40 mm", 15.001, 40, 275, 350, 'A'},
    {"7020 T6 \xF3 20", "7020", "T6, t \xF3 20 mm", 0, 20, 280, 350, 'A'},
    {"5754 H112 (L)", "5754", "H112, längs"_cp, 0, 150, 80, 180, 'B'},
    {"5083 H112 (L)", "5083", "H112, längs"_cp, 0, 150, 120, 270, 'B'},
    {"5083 H112 (T)", "5083", "H112, transversal", 0, 150, 110, 260, 'B'},
    {"6082 T6 (L)", "6082", "T6, längs"_cp, 0, 100, 260, 310, 'A'},
    {"6082 T6 (T)", "6082", "T6, transversal", 0, 100, 250, 290, 'A'},
}};

// Both class texts have static storage, so built-in and user records can point at them and a
// copied record keeps a valid class for as long as the program runs.
constexpr const char kClassA[] = "A";
constexpr const char kClassB[] = "B";

// Elongation, heat-affected-zone values and n_p are carried by the record but
// read by no computation; the built-in rows leave them 0.
constexpr Aluminium_Grade_Record Make_Record(int i) {
    // Runs during constant evaluation for kTable, where an index outside kRows stops the build
    // instead of reading past the array.
    const Aluminium_Row& r = kRows[i];
    // The initialisers are named and must stay in the order in which Aluminium_Grade_Record
    // declares its fields; C++ rejects another order.
    return {.id = i,
            .name = r.name,
            .alloy = r.alloy,
            .temper = r.temper,
            .t_from = r.t_from,
            .t_to = r.t_to,
            .E = 70000.0,
            .G = 27000.0,
            .nu = 0.3,
            .alpha_T = 2.3e-5,
            .f0 = r.f0,
            .f_u = r.f_u,
            .A = 0,
            .f0_haz = 0,
            .fu_haz = 0,
            .rho0_haz = 0,
            .rhou_haz = 0,
            .buckling_class = r.buckling_class == 'B' ? kClassB : kClassA,
            .n_p = 0};
}

// Walks all ALGUETE_ROWS positions. If the constant were larger than the number of rows written in
// kRows, the rest would be zero rows with null names and no error would appear; too many rows do
// not compile. Change the constant and the rows together.
constexpr std::array<Aluminium_Grade_Record, ALGUETE_ROWS> Make_Table() {
    std::array<Aluminium_Grade_Record, ALGUETE_ROWS> t{};
    for (int i = 0; i < ALGUETE_ROWS; ++i) t[i] = Make_Record(i);
    return t;
}

// Being constexpr, the table is ready before any code runs and needs no set-up call.
constexpr auto kTable = Make_Table();

// Stands in for an id that names no grade. Its own id is 97, one past the last row, so looking
// that id up leads back to this record. Unlike the built-in rows it also has values for
// elongation, the heat-affected zone and n_p.
constexpr Aluminium_Grade_Record kDefault = {.id = ALGUETE_ROWS,
                                             .name = GRADE_UNKNOWN_NAME,
                                             .alloy = GRADE_UNKNOWN_NAME,
                                             .temper = GRADE_UNKNOWN_NAME,
                                             .t_from = 0,
                                             .t_to = 10,
                                             .E = 70000.0,
                                             .G = 27000.0,
                                             .nu = 0.3,
                                             .alpha_T = 2.3e-5,
                                             .f0 = 180,
                                             .f_u = 220,
                                             .A = 1,
                                             .f0_haz = 75,
                                             .fu_haz = 155,
                                             .rho0_haz = 0.42,
                                             .rhou_haz = 0.7,
                                             .buckling_class = kClassA,
                                             .n_p = 23};

// The list is created on the first call, so it can be used from the initialisation of other static
// objects without regard to their order. Reach it only through this function.
User_Grade_List<Aluminium_Grade_Record>& Users() {
    static User_Grade_List<Aluminium_Grade_Record> list;
    return list;
}

}  // namespace

// Gives the address of a constant, which stays valid when user grades change.
const Aluminium_Grade_Record* AlGuete_Get_Default_Record() {
    return &kDefault;
}

// Bit 15 decides first, then the low 16 bits are compared with the row count. For example 0x1001E
// has bit 15 clear and low bits 30, so it gives row 30; 97 is past the last row and gives the
// default.
const Aluminium_Grade_Record* AlGuete_Get_Record(std::int32_t id) {
    const Aluminium_Grade_Record* r = nullptr;
    // Key drops the high word, so 0x18003 and 0x8003 find the same user grade. When there is none,
    // Find gives -1, At turns that into null and the last line supplies the default record.
    if (id & ALGUETE_USER)
        r = Users().At(Users().Find(Users().Key(id)));
    else if ((id & 0xFFFF) < ALGUETE_ROWS)
        r = &kTable[id & 0xFFFF];
    // This fallback is what lets the getters below dereference the result unchecked; keep it if
    // the look-up changes.
    return r ? r : &kDefault;
}

// For an unknown id the range is that of the default record, 0 to 10 mm.
double AlGuete_Get_Thickness_From(std::int32_t id) {
    return AlGuete_Get_Record(id)->t_from;
}
double AlGuete_Get_Thickness_To(std::int32_t id) {
    return AlGuete_Get_Record(id)->t_to;
}
// Takes no thickness, because the row already stands for one range: id 30 gives 125 and id 31
// gives 115 for the same alloy and temper. The caller has to choose the row that fits the
// thickness.
double AlGuete_Get_f0(std::int32_t id) {
    return AlGuete_Get_Record(id)->f0;
}
double AlGuete_Get_fu(std::int32_t id) {
    return AlGuete_Get_Record(id)->f_u;
}

// Returns E and stores G through the pointer; pass null when only E is wanted.
double AlGuete_Get_E_G(std::int32_t id, double* G_out) {
    const Aluminium_Grade_Record* r = AlGuete_Get_Record(id);
    if (G_out) *G_out = r->G;
    return r->E;
}

// The text outlives the record it is read from: it is a constant for built-in rows and a kept copy
// for user grades, so the pointer stays usable after the grade is replaced or deleted.
const char* AlGuete_Get_Name(std::int32_t id) {
    return AlGuete_Get_Record(id)->name;
}
const char* AlGuete_Get_Alloy(std::int32_t id) {
    return AlGuete_Get_Record(id)->alloy;
}
const char* AlGuete_Get_Temper(std::int32_t id) {
    return AlGuete_Get_Record(id)->temper;
}

int AlGuete_Is_Class_B(std::int32_t id) {
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF, which a plain char may hold. A null or empty class counts as not B.
    const char* c = AlGuete_Get_Record(id)->buckling_class;
    return c && std::toupper(static_cast<unsigned char>(c[0])) == 'B' ? 1 : 0;
}

// The id may come with or without bit 15: 3 and 0x8003 both address user grade 0x8003, and a
// second call with either replaces the first grade. Replacing keeps the position in the list, a
// new grade goes to the end.
std::int32_t AlGuete_Set_User_Grade(const Aluminium_Grade_Record* record) {
    if (record == nullptr) return 0;
    const std::int32_t key = Users().Key(record->id);
    Aluminium_Grade_Record& g = Users().Slot(key);
    // The whole record is copied first, caller's pointers and id included; the lines below then
    // overwrite those fields. Moving this line further down would undo them.
    g = *record;
    // Null texts become the unknown name, so a stored grade has no null name, alloy or temper.
    g.name = Grade_Keep_Text(record->name);
    g.alloy = Grade_Keep_Text(record->alloy);
    g.temper = Grade_Keep_Text(record->temper);
    const char* c = record->buckling_class;
    // Only the one-letter text counts as B; a longer text such as "B1" is stored as class A, as is
    // null.
    const bool b = c && (c[0] == 'B' || c[0] == 'b') && c[1] == '\0';
    g.buckling_class = b ? kClassB : kClassA;
    // Needed for every later search, since Find compares this field with the full key; with the
    // caller's 3 left in place, grade 0x8003 would not be found.
    g.id = key;
    return key;
}

// Returns 1 when a grade was removed and 0 when none had this key. The id is always turned into a
// user key, so passing 5 removes user grade 0x8005 and leaves built-in row 5 alone.
int AlGuete_Delete_User_Grade(std::int32_t id) {
    return Users().Remove(Users().Key(id));
}

void AlGuete_Clear_User_Grades() {
    Users().Clear();
}

int AlGuete_User_Grade_Count() {
    return Users().Count();
}

// The index is a list position, not an id. Deleting a grade moves the later ones down by one, so a
// loop that deletes should run from the end. Outside the list the default record is returned, not
// null.
const Aluminium_Grade_Record* AlGuete_User_Grade_At(int index) {
    const Aluminium_Grade_Record* r = Users().At(index);
    return r ? r : &kDefault;
}
