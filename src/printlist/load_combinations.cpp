/*
 * Turns load combinations into factor texts and prints them as a table. Oli_Load_Combinations_Init
 * allocates the arrays of a set, the caller fills in factors, names and callbacks, and
 * Oli_Load_Combinations_Free releases the arrays. A table run first builds and stores all the
 * texts, then packs them into character arrays with a fixed distance between rows, and only then
 * prints if there is a file. Oli_Load_Combination_Text reads the stored texts, so it needs an
 * earlier table run.
 */
#include "printlist/load_combinations.h"

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/memory.h"
#include "foundation/ubase.h"
#include "platform/cp850.h"
#include "platform/format_number.h"
#include "platform/oli_layout.h"
#include "printlist/oli_table.h"

namespace {

// Oli_Load_Combination_Text returns pointers into these strings, so the next table run that passes
// its checks makes them invalid.
std::vector<std::string> Last_Texts;

// Bytes reserved for one name in a packed array, including the terminating zero.
constexpr int kNameStride = 30;
constexpr int kFactorFlags = 882;

// The text ends with the multiplication sign, so another factor, a parenthesis or a case name can
// follow directly.
std::string Factor(double x) {
    return formatNumber(x, kFactorFlags, 20, 5, 2) + "╬/.╬r"_cp;
}

// A zero in either factor drops the case, since its product would be zero.
bool Takes_Part(const Oli_Load_Combination_Set& s, const Oli_Load_Combination& c, int t) {
    return c.factor_a[t] != 0.0 && c.factor_b[t] != 0.0 && s.case_numbers[t] != -1;
}

// The callback receives the 0-based index t, not the case number; a null result becomes an empty
// name.
std::string Case_Name(const Oli_Load_Combination_Set& s, int t) {
    if (s.case_name) {
        const char* name = s.case_name(t);
        return name ? name : "";
    }
    return "Lf" + std::to_string(s.case_numbers[t]);
}

// Each case not yet taken opens a group and collects the later cases whose two factors are exactly
// equal. With factor_a 1, 1.5, 1 and factor_b all 1, the first pass takes cases 1 and 3 and the
// second takes case 2, so "Lf1+Lf3" comes before the term of Lf2. If no case takes part, the text
// is empty.
std::string Factor_Text(const Oli_Load_Combination_Set& s, const Oli_Load_Combination& c) {
    std::vector<bool> taken(std::size_t(s.ncases), false);
    std::string text;
    for (int t = 0; t < s.ncases; ++t) {
        if (taken[std::size_t(t)] || !Takes_Part(s, c, t)) continue;
        std::vector<int> group{t};
        // Starting behind t is enough: an earlier case with the same factors would already have
        // taken t into its own group.
        for (int u = t + 1; u < s.ncases; ++u)
            if (!taken[std::size_t(u)] && Takes_Part(s, c, u) && c.factor_a[u] == c.factor_a[t] &&
                c.factor_b[u] == c.factor_b[t])
                group.push_back(u);
        std::string term;
        if (c.factor_a[t] != 1.0) term += Factor(c.factor_a[t]);
        if (c.factor_b[t] != 1.0) term += Factor(c.factor_b[t]);
        // Factors of 1 are not written, so a group without any factor needs no parentheses:
        // "Lf1+Lf3".
        const bool parentheses = group.size() > 1 && !term.empty();
        if (parentheses) term += "(";
        for (std::size_t i = 0; i < group.size(); ++i) {
            taken[std::size_t(group[i])] = true;
            term += (i ? "+" : "") + Case_Name(s, group[i]);
        }
        if (parentheses) term += ")";
        text += (text.empty() ? "" : "+") + term;
    }
    return text;
}

// Texts cut to 29 characters, packed at the name stride; width = longest + 1.
std::vector<char> Packed_Names(const std::vector<std::string>& names, int* width) {
    // The zero fill terminates every name, because at most 29 of its 30 bytes are overwritten
    // below.
    std::vector<char> packed(names.size() * kNameStride, '\0');
    *width = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string name = names[i].substr(0, kNameStride - 1);
        std::copy(name.begin(), name.end(), packed.begin() + std::ptrdiff_t(i * kNameStride));
        *width = std::max(*width, int(name.size()) + 1);
    }
    return packed;
}

}  // namespace

// The old content of the set is overwritten without being read, so a set that still owns arrays
// must go through Oli_Load_Combinations_Free first. Negative counts are treated as 0.
void Oli_Load_Combinations_Init(int ncases, int ncombinations, Oli_Load_Combination_Set* set) {
    if (!set) return;
    ncases = std::max(ncases, 0);
    ncombinations = std::max(ncombinations, 0);
    *set = Oli_Load_Combination_Set{0,       1,       0,      ncases, nullptr, ncombinations,
                                    nullptr, nullptr, nullptr};
    set->case_numbers =
        static_cast<int*>(Mem_Realloc_Or_Exit(nullptr, std::size_t(ncases) * sizeof(int), 1));
    // Numbers start at 1 while indexes start at 0, so index 0 prints as "Lf1".
    for (int t = 0; t < ncases; ++t) set->case_numbers[t] = t + 1;
    set->combinations = static_cast<Oli_Load_Combination*>(
        Mem_Realloc_Or_Exit(nullptr, std::size_t(ncombinations) * sizeof(Oli_Load_Combination), 1));
    for (int k = 0; k < ncombinations; ++k) {
        Oli_Load_Combination& c = set->combinations[k];
        c = Oli_Load_Combination{nullptr, 0, nullptr, nullptr};
        c.factor_a = static_cast<double*>(
            Mem_Realloc_Or_Exit(nullptr, std::size_t(ncases) * sizeof(double), 1));
        c.factor_b = static_cast<double*>(
            Mem_Realloc_Or_Exit(nullptr, std::size_t(ncases) * sizeof(double), 1));
        std::fill(c.factor_a, c.factor_a + ncases, 1.0);
        std::fill(c.factor_b, c.factor_b + ncases, 1.0);
    }
}

// The factor arrays go first, because their pointers are stored in the combinations array. Names
// are not released; they stay with the caller. With both counts at 0, a later table run sees an
// empty set.
void Oli_Load_Combinations_Free(Oli_Load_Combination_Set* set) {
    if (!set) return;
    for (int k = 0; set->combinations && k < set->ncombinations; ++k) {
        Mem_Free_Null(&set->combinations[k].factor_a);
        Mem_Free_Null(&set->combinations[k].factor_b);
    }
    Mem_Free_Null(&set->combinations);
    Mem_Free_Null(&set->case_numbers);
    set->ncases = set->ncombinations = 0;
}

void Oli_Load_Combination_Table(FILE* file, const Oli_Load_Combination_Set* set) {
    // A rejected set leaves the texts of the previous run in place. The factor arrays are not
    // checked here: each needs ncases entries.
    if (!set || set->ncombinations < 0 || set->ncases < 0 ||
        (set->ncombinations > 0 && !set->combinations) || (set->ncases > 0 && !set->case_numbers)) {
        OLI_setFlags(file, 896);
        return;
    }
    const int m = set->ncombinations;
    std::vector<std::string> texts;
    int stride = 0, width = 0;
    for (int k = 0; k < m; ++k) {
        texts.push_back(Factor_Text(*set, set->combinations[k]));
        // The stride counts bytes plus the terminating zero, while the width uses the printed
        // length, because the factors contain markup codes.
        stride = std::max(stride, int(texts.back().size()) + 1);
        width = std::max(width, OLI_getPrintedLength(texts.back().c_str()) + 1);
    }
    // A text of 100 bytes gives a stride of 75 and is cut to 74 bytes below; very short texts
    // still get 10.
    stride = std::clamp(stride, 10, 75);
    width = std::clamp(width, 10, 75);
    Last_Texts.clear();
    std::vector<char> factors(std::size_t(m) * std::size_t(stride), '\0');
    for (int k = 0; k < m; ++k) {
        // The cut text is the one stored, so later prints show the same text as the table.
        Last_Texts.push_back(texts[std::size_t(k)].substr(0, std::size_t(stride) - 1));
        std::copy(Last_Texts.back().begin(), Last_Texts.back().end(),
                  factors.begin() + std::ptrdiff_t(k) * stride);
    }
    std::vector<std::string> names, situations;
    for (int k = 0; k < m; ++k) {
        const Oli_Load_Combination& c = set->combinations[k];
        names.push_back(c.name ? c.name : "???");
        const char* s = set->situation_name ? set->situation_name(c.kind) : nullptr;
        situations.push_back(s ? s : "???");
    }
    int name_width = 0, situation_width = 0;
    const std::vector<char> packed_names = Packed_Names(names, &name_width);
    const std::vector<char> packed_situations = Packed_Names(situations, &situation_width);

    if (file && m > 0) {
        if (m > 10) OLI_setFlags(file, 640);
        Oli_Table_Column* cols = nullptr;
        Oli_Table_Columns_Alloc(7, &cols);
        int n = 0;
        // Appends a column at the next free place, so the order of the calls is the order of the
        // columns and n ends as their number. The columns only point to the packed arrays, which
        // must therefore live until OliTabelle has returned.
        auto text_column = [&](const char* title, const char* data, int w, int field) {
            Oli_Table_Column& c = cols[n++];
            Str_Copy_N(c.title, title, sizeof c.title);
            Str_Copy_N(c.type, "TXT", sizeof c.type);
            c.data = data;
            c.width = w;
            // For these text columns, decimals carries the distance in bytes from one row's text
            // to the next.
            c.decimals = field;
        };
        Oli_Table_Column& lk = cols[n++];
        Str_Copy_N(lk.title, "LK", sizeof lk.title);
        lk.width = 3;
        if (!set->no_names)
            text_column("Bezeichnung", packed_names.data(), name_width, kNameStride);
        if (!set->no_situation)
            text_column("Bemessungssit.", packed_situations.data(), situation_width, kNameStride);
        text_column("Faktorisierung", factors.data(), width, stride);
        OliTabelle(file, n, m, cols, nullptr, nullptr, 0, set->tail ? 9 : 1, nullptr, nullptr, 0,
                   nullptr);
        Oli_Table_Columns_Free(&cols);
    }
    OLI_setFlags(file, 896);
}

const char* Oli_Load_Combination_Text(int i) {
    if (i < 0 || i >= int(Last_Texts.size())) return "???";
    return Last_Texts[std::size_t(i)].c_str();
}
