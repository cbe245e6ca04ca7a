#include "parts/control_word_file.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

#include "foundation/ubase.h"
#include "platform/cp850.h"
#include "platform/wrx_messages.h"

namespace {

constexpr double kTwoPi = 6.283185307179586476925;

bool Is_Separator(char c) {
    return c == ' ' || c == ';';
}

// The reader's walk through one line.
struct Line_Cursor {
    const char* p;
    void Skip() {
        while (Is_Separator(*p)) ++p;
    }
};

// Converts the next token in single precision; false at the end of the line
// (*end set) or for a token that is no number.
bool Next_Value(Line_Cursor& cur, double* value, bool* end) {
    cur.Skip();
    *end = *cur.p == '\0';
    if (*end) return false;
    char token[kControlWordLine + 1];
    int n = 0;
    for (; *cur.p && !Is_Separator(*cur.p); ++cur.p) token[n++] = *cur.p == ',' ? '.' : *cur.p;
    token[n] = '\0';
    float f;
    if (std::sscanf(token, "%f", &f) != 1) return false;
    *value = f;
    return true;
}

int Put_Points(FILE* file, double radius, int n) {
    for (int k = 0; k < n; ++k) {
        const double phi = k * kTwoPi / n;
        if (std::fprintf(file, " %f %f\n", radius * std::cos(phi), radius * std::sin(phi)) < 0)
            return 0;
    }
    return std::fputs("\n", file) >= 0;
}

}  // namespace

int Read_Control_Word_Block(FILE* file, double* out, int per_set, int stride, int max_total,
                            char* buf, int buf_len, const char* word, int* nsets) {
    if (!file || !out || !word || !nsets || per_set < 1 || per_set > 20 || stride < per_set)
        return 0;
    *nsets = 0;
    if (per_set > max_total) return 0;
    const bool names = buf && buf_len > 0;
    char current = '\0';
    bool entered = false;
    int base = 0, i = 0;
    char line[kControlWordLine + 1];
    for (;;) {
        const long start = std::ftell(file);
        if (!std::fgets(line, sizeof line, file)) break;
        if (line[0] == '#') {
            if (entered) {
                std::fseek(file, start, SEEK_SET);
                break;
            }
            current = line[1];
            continue;
        }
        if (current == '\0' || current != word[0]) continue;
        entered = true;
        line[std::strcspn(line, "\r\n")] = '\0';
        Line_Cursor cur{line};
        for (;;) {
            double value;
            bool end;
            if (!Next_Value(cur, &value, &end)) {
                if (end) break;
                return *nsets > 0;  // a malformed number ends the block
            }
            out[base + i] = value;
            if (++i < per_set) continue;
            if (names) {
                cur.Skip();
                char* name = buf + std::size_t(*nsets) * std::size_t(buf_len);
                Str_Copy_N(name, cur.p, std::size_t(buf_len));
            }
            ++*nsets;
            base += stride;
            i = 0;
            if (base + per_set > max_total) return 1;
            if (names) break;
        }
    }
    return *nsets > 0;
}

int Read_Control_Word_File(double* out, int* nsets, int per_set, int stride, int max_sets,
                           char* buf, int buf_len, const char* word) {
    FILE* file = Ask_Data_File(0);
    if (!file) return 1;
    std::rewind(file);
    const long long total = std::clamp<long long>(1LL * per_set * max_sets, 0, INT_MAX);
    const int result =
        Read_Control_Word_Block(file, out, per_set, stride, int(total), buf, buf_len, word, nsets);
    std::fclose(file);
    return result;
}

int Read_Control_Word_Columns(FILE* file, double* c1, double* c2, double* c3, int ncol, int* nrows,
                              int max_rows, const char* word) {
    if (ncol < 1 || ncol > 3 || max_rows < 1 || !nrows ||
        1LL * ncol * max_rows > kControlWordMaxValues)
        return 0;
    *nrows = 0;
    std::vector<double> values(std::size_t(ncol) * std::size_t(max_rows));
    const int result = Read_Control_Word_Block(file, values.data(), ncol, ncol, ncol * max_rows,
                                               nullptr, 0, word, nrows);
    double* columns[3] = {c1, c2, c3};
    for (int r = 0; r < *nrows; ++r)
        for (int k = 0; k < ncol; ++k)
            if (columns[k]) columns[k][r] = values[std::size_t(r * ncol + k)];
    return result;
}

int Write_Control_Word_Block(FILE* file, const double* c1, const double* c2, const double* c3,
                             int ncol, int nrows, const char* word) {
    const char* w = word ? word : "";
    const long long n = 1LL * ncol * nrows;
    if (n <= 0) {
        if (ncol == 0 || !file) return 0;
        return std::fprintf(file, "#%s\n\n", w) < 0 ? 0 : 1;
    }
    const double* columns[3] = {c1, c2, c3};
    if (ncol < 1 || ncol > 3 || n > kControlWordMaxValues || !file) return 0;
    for (int k = 0; k < ncol; ++k)
        if (!columns[k]) return 0;
    if (std::fprintf(file, "#%s\n", w) < 0) return 0;
    for (int r = 0; r < nrows; ++r) {
        for (int k = 0; k < ncol; ++k)
            if (std::fprintf(file, " %f", columns[k][r]) < 0) return 0;
        if (std::fputs("\n", file) < 0) return 0;
    }
    return std::fputs("\n", file) < 0 ? 0 : 1;
}

FILE* Ask_Data_File(int for_writing) {
    // The dialog belongs to the window layer; the headless environment
    // answers as if it were cancelled.
    (void)for_writing;
    return nullptr;
}

int Write_Ring_Section_Template_To(FILE* file, double R, double r_i, double c1, double c2,
                                   int line_reinforcement, int n) {
    if (!file) return 0;
    if (n < 1) n = 32;
    // The two umlauts of the comment are the Windows code page's bytes.
    static const char* const kComment[] = {
        "#Kommentar\n",
        " Die Daten sind steuerwortbezogen abzulegen. Die Steuerworte werden mit '#' am Anfang "
        "einer Zeile\n",
        " eingeleitet. Der Text im Anschluss an das Steuerwort wird ignoriert.\n",
        " In den folgenden Zeilen k\xF6nnen bis zu 6 verschiedene Argumente folgen, die mittels "
        "eines Leerzeichens,\n",
        " Semikolons oder Zeilenumbruchs getrennt sind. Es wird bis zum n\xE4"
        "chsten Steuerwort gelesen.\n",
        "\n"};
    for (const char* line : kComment)
        if (std::fputs(line, file) < 0) return 0;
    const char* kind = line_reinforcement ? "#Linienbewehrungszug" : "#Einzelbewehrungsgruppe";
    const char* args = " (je 2 Argumente: y-,z-Koordinate in cm)\n";
    if (std::fprintf(file, "#Berandung%s", args) < 0 || !Put_Points(file, R, n)) return 0;
    if (std::fprintf(file, "%s 1%s", kind, args) < 0 || !Put_Points(file, R - c1, n)) return 0;
    if (r_i > 0.01) {
        if (std::fprintf(file, "#Aussparung%s", args) < 0 || !Put_Points(file, r_i, n)) return 0;
        if (std::fprintf(file, "%s 2%s", kind, args) < 0 || !Put_Points(file, r_i + c2, n))
            return 0;
    }
    return 1;
}

int Write_Ring_Section_Template(double R, double r_i, double c1, double c2, int line_reinforcement,
                                int n) {
    FILE* file = Ask_Data_File(1);
    if (!file) return 0;
    std::rewind(file);
    Write_Ring_Section_Template_To(file, R, r_i, c1, c2, line_reinforcement, n);
    std::fclose(file);
    return 1;
}

const char* Read_Trimmed_Line(FILE* file, int max_len) {
    static char line[kControlWordLine + 1];
    if (!file) return nullptr;
    std::memset(line, ' ', kControlWordLine);
    const int limit = std::clamp(max_len, 0, kControlWordLine);
    int n = 0, c = 0;
    while (n < limit && (c = std::fgetc(file)) != EOF && c != '\n') line[n++] = char(c);
    if (n == 0 && c == EOF) return nullptr;
    while (n > 0 && line[n - 1] == ' ') --n;
    line[n] = '\0';
    return line;
}

int Reading_Not_Possible_Notice() {
    PrintMessage("%s", "Lesen z.Zt. nicht möglich"_cp);
    return 0;
}
