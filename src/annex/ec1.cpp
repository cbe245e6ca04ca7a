// EN 1991 part of a national annex: table definitions, value blocks of the
// wind and snow tables, comparison and copy.
#include "annex/ec1.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "annex/nad_internal.h"

namespace {

// Largest table dimension accepted from a definition file.
constexpr int kMaxTableSize = 1000;
// EC1_Copy gives this name to each table it fills, so a copied table no longer carries the value
// set name of its source.
constexpr const char* kUserSetName = "benutzerdefiniert, editierbar";

// Reads one line of at most size - 1 characters into the buffer (the rest of
// a longer line stays for the next read); false at the end of the stream.
template <std::size_t N>
bool Next_Line(FILE* s, char (&line)[N]) {
    return std::fgets(line, int(N), s) != nullptr;
}

// The line without its line end.
std::string Line_Text(const char* line) {
    // Both line end characters are stripped, so the names in a file with "\r\n" ends still match:
    // "Deutschland\r\n" gives "Deutschland".
    std::size_t n = std::strlen(line);
    while (n > 0 && (line[n - 1] == '\n' || line[n - 1] == '\r')) --n;
    return std::string(line, n);
}

// Tests the start of the line only, since table keys have their number attached: "~TAB99" begins
// with "~TAB", and the callers read the 99 from line + 4.
bool Begins_With(const char* line, const char* key) {
    return std::strncmp(line, key, std::strlen(key)) == 0;
}

// Reads one table definition after its "#TAB" line; false when it is
// incomplete.
bool Read_Definition(FILE* s, EC1_Table& table) {
    // Title and note must each fit this buffer with their line end, because the rest of a longer
    // line is taken as the following one.
    char line[200];
    if (!Next_Line(s, line)) return false;
    table.title = Line_Text(line);
    if (!Next_Line(s, line)) return false;
    table.note = Line_Text(line);
    int32_t* l = table.layout;
    char picture[200];
    // The conversions skip line breaks, so the ten integers and the picture word may be spread
    // over lines in any way; 199 leaves room for the end character.
    if (std::fscanf(s, "%d%d%d%d", &l[0], &l[1], &l[2], &l[3]) != 4 ||
        std::fscanf(s, "%d%d%d%d", &l[4], &l[5], &l[6], &l[7]) != 4 ||
        std::fscanf(s, "%d%d%199s", &table.columns, &table.rows, picture) != 3)
        return false;
    // Zero rows or columns are accepted and give an empty value list; the upper limit keeps a
    // table at or below 1000 x 1000 values.
    if (table.columns < 0 || table.rows < 0 || table.columns > kMaxTableSize ||
        table.rows > kMaxTableSize)
        return false;
    // The defined corner becomes the extent; one that no int can hold
    // refuses the definition.
    const int64_t width = int64_t(l[4]) - l[0], height = int64_t(l[5]) - l[1];
    // The differences are taken in 64 bits so that they cannot overflow: a corner at 2000000000
    // with an origin of -2000000000 gives 4000000000, which is refused here.
    if (width < INT32_MIN || width > INT32_MAX || height < INT32_MIN || height > INT32_MAX)
        return false;
    table.picture = picture;
    // From here on the two entries are an extent, no longer a corner: origin 20 and corner 120
    // leave 100.
    l[4] = int32_t(width);
    l[5] = int32_t(height);
    // The values start at zero and loaded stays 0 until EC1_Read_Body or EC1_Copy fills the table.
    table.values.assign(std::size_t(table.rows) * std::size_t(table.columns), 0.0);
    return true;
}

// Turns a table number from 1 to 10 into its slot. Null stands both for a number out of range and
// for a slot without a definition; the pointer ends with the slot's table.
EC1_Table* Table_Of(EC1_Params* p, int number) {
    if (number < 1 || number > kEC1_Table_Slots || !p->table[number - 1]) return nullptr;
    return &*p->table[number - 1];
}

// Clears the flag and the set name but keeps shape and values; EC1_Write_Body and EC1_Compare go
// by the flag and pass over such values.
void Unload(EC1_Params* p, int slot) {
    if (!p->table[slot]) return;
    p->table[slot]->loaded = 0;
    p->table[slot]->value_set.clear();
}

}  // namespace

// Has to run before values are loaded, because EC1_Read_Body and EC1_Copy fill existing tables and
// create none.
int EC1_Read_Table_Definitions(EC1_Params* p) {
    if (!p) return 0;
    const auto path = Existing_Data_NAD_File("WUSL-Tabs.def");
    FILE* f = path ? std::fopen(path->c_str(), "r") : nullptr;
    if (!f) return 0;
    for (int32_t& s : p->selection) s = 0;
    EC1_Free_Tables(p);
    int count = 0;
    char line[200];
    // Lines without a usable "#TAB" number are passed over one by one, and so is the text that
    // follows a number outside 1 to 10.
    while (Next_Line(f, line)) {
        int n = 0;
        if (!Begins_With(line, "#TAB") || std::sscanf(line + 4, "%d", &n) != 1 || n < 1 ||
            n > kEC1_Table_Slots)
            continue;
        EC1_Table table;
        // An incomplete definition ends the reading; the tables stored before it stay and are
        // counted.
        if (!Read_Definition(f, table)) break;
        // A number that is defined twice keeps the later definition, while the count rises for
        // both.
        p->table[n - 1] = std::move(table);
        ++count;
    }
    std::fclose(f);
    return count;
}

void EC1_Free_Tables(EC1_Params* p) {
    if (!p) return;
    for (auto& table : p->table) table.reset();
}

void EC1_Defaults(EC1_Params* p) {
    if (!p) return;
    // Set before loading, so both stay at 2 when the value file is absent or its block has no
    // "~DATA" part.
    p->data1 = 2;
    p->data2 = 2;
    const auto path = Existing_Data_NAD_File("WUSL-Tabs.val");
    if (path) EC1_Load_From_File(path->c_str(), "EC-Standardparameter", p);
}

int EC1_Load(int user_flag, const char* annex_name, EC1_Params* p) {
    const auto path = user_flag ? Existing_User_Data_File("WUSL-NADs.def")
                                : Existing_Data_NAD_File("WUSL-Tabs.val");
    return path ? EC1_Load_From_File(path->c_str(), annex_name, p) : 0;
}

int EC1_Load_From_File(const char* path, const char* annex_name, EC1_Params* p) {
    if (!path || !annex_name || !p) return 0;
    FILE* f = std::fopen(path, "r");
    if (!f) return 0;
    int found = 0;
    char line[300];
    while (!found && Next_Line(f, line)) {
        if (!Begins_With(line, "#NAD") || !Next_Line(f, line)) continue;
        // The whole name line names the annex: "Deutschland" does not take
        // the block of "Deutschland (alt)".
        if (Line_Text(line) != annex_name) continue;
        // The block counts as found from its name line on: the result is 1 even when the kind
        // cannot be read, and the body is then left alone.
        found = 1;
        if (std::fscanf(f, "%d", &p->kind) != 1) break;
        EC1_Read_Body(f, p);
    }
    std::fclose(f);
    return found;
}

// Looks for keys line by line and reads the numbers after them with fscanf; what fscanf leaves of
// a line comes back as a line without a key and is ignored. A table that the block does not
// mention keeps its values and its loaded flag.
void EC1_Read_Body(FILE* s, EC1_Params* p) {
    if (!s || !p) return;
    char line[300];
    while (Next_Line(s, line)) {
        if (Begins_With(line, "#NAD")) return;
        if (Begins_With(line, "~DATA")) {
            int ignored;
            (void)std::fscanf(s, "%d%d%d", &ignored, &p->data1, &p->data2);
            continue;
        }
        int n = 0;
        if (!Begins_With(line, "~TAB") || std::sscanf(line + 4, "%d", &n) != 1) continue;
        if (n == 99) {
            int count = 0, ignored = 0;
            if (std::fscanf(s, "%d%d", &count, &ignored) != 2) continue;
            // Keeps the loop inside the selection array: of a count of 12, ten integers are stored
            // and the other two are passed over with the rest of their line.
            if (count > kEC1_Table_Slots) count = kEC1_Table_Slots;
            for (int i = 0; i < count; ++i)
                if (std::fscanf(s, "%d", &p->selection[i]) != 1) break;
            continue;
        }
        EC1_Table* table = Table_Of(p, n);
        if (!table) continue;
        if (!Next_Line(s, line)) return;
        table->value_set = Line_Text(line);
        // Stops at the first text that is no number; the cells after it keep what they held
        // before.
        for (double& v : table->values)
            if (std::fscanf(s, "%lf", &v) != 1) break;
        table->loaded = 1;
    }
}

void EC1_Write_Body(FILE* s, const EC1_Params* p) {
    if (!s || !p) return;
    std::fprintf(s, "~DATA\n%d %d %d\n\n", 1, p->data1, p->data2);
    for (int i = 0; i < kEC1_Table_Slots; ++i) {
        const auto& table = p->table[i];
        if (!table || !table->loaded) continue;
        std::fprintf(s, "~TAB%d\n%s\n", i + 1, table->value_set.c_str());
        for (int r = 0; r < table->rows; ++r) {
            // Three decimals are written, so 0.1234 is read back as 0.123, and EC1_Compare takes
            // the difference of 0.0004 for a change.
            for (int c = 0; c < table->columns; ++c)
                std::fprintf(s, " %6.3f", table->values[std::size_t(r * table->columns + c)]);
            std::fprintf(s, "\n");
        }
        std::fprintf(s, "\n");
    }
    std::fprintf(s, "~TAB99\n %d 0", kEC1_Table_Slots);
    for (int32_t v : p->selection) std::fprintf(s, " %d", v);
    std::fprintf(s, "\n\n");
}

int EC1_Write_User_File(int append, const char* annex_name, const EC1_Params* p) {
    if (!annex_name || !p) return 0;
    const auto path = User_Data_File_Path("WUSL-NADs.def");
    // Without append the whole file is replaced. EC1_Load_From_File takes the first block of a
    // name, so a block appended under a name already in the file is not reached.
    FILE* f = path ? std::fopen(path->c_str(), append ? "a" : "w") : nullptr;
    if (!f) return 0;
    std::fprintf(f, "#NAD\n%s\n%d\n\n", annex_name, p->kind);
    EC1_Write_Body(f, p);
    std::fclose(f);
    return 0;
}

void EC1_Set_Variant(EC1_Params* p, int variant) {
    if (!p) return;
    p->kind = variant != 0 ? 2 : 1;
    // The argument is a slot counted from zero: 8 is table 9 and 7 is table 8.
    Unload(p, variant != 0 ? 8 : 7);
}

// A table defined in only one of the records is skipped and makes no difference; kind and the
// value set names are not compared.
int EC1_Compare(const EC1_Params* a, const EC1_Params* b) {
    if (!a || !b) return 1;
    for (int i = 0; i < kEC1_Table_Slots; ++i) {
        const auto &ta = a->table[i], &tb = b->table[i];
        if (!ta || !tb) continue;
        if (ta->loaded != tb->loaded) return 1;
        if (!ta->loaded) continue;
        if (ta->values.size() != tb->values.size()) return 1;
        for (std::size_t k = 0; k < ta->values.size(); ++k)
            if (std::fabs(ta->values[k] - tb->values[k]) > 0.0001) return 1;
    }
    for (int i = 0; i < kEC1_Table_Slots; ++i)
        if (a->selection[i] != b->selection[i]) return 1;
    return a->data1 != b->data1 || a->data2 != b->data2 ? 1 : 0;
}

// Fills only tables that the target already has, value by value in stored order: with 6 values in
// the target and 4 in the source, the last two stay. The kind, titles and layout remain the
// target's.
void EC1_Copy(EC1_Params* target, const EC1_Params* source) {
    if (!target || !source || target == source) return;
    for (int i = 0; i < kEC1_Table_Slots; ++i) {
        auto& t = target->table[i];
        if (!t) continue;
        const auto& s = source->table[i];
        if (s && s->loaded) {
            t->value_set = kUserSetName;
            for (std::size_t k = 0; k < t->values.size() && k < s->values.size(); ++k)
                t->values[k] = s->values[k];
            t->loaded = 1;
        } else {
            t->loaded = 0;
        }
    }
    for (int i = 0; i < kEC1_Table_Slots; ++i) target->selection[i] = source->selection[i];
    target->data1 = source->data1;
    target->data2 = source->data2;
}
