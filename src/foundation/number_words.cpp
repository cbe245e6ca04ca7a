/*
 * Spells unsigned numbers as German words, writes integer lists as text, reads and compares
 * version texts, and replaces text in a file. The number words are built in layers: a function for
 * a larger range splits off the leading group, takes the words of the parts from the functions for
 * smaller ranges and joins them. From Number_Word_Below_100 upwards these functions return static
 * buffers of their own, so nested calls do not disturb one another, but a second call of the same
 * function overwrites its earlier result.
 */
#include "foundation/number_words.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/memory.h"
#include "foundation/numeric.h"
#include "platform/cp850.h"

namespace {

constexpr int kWordSize = 128;  // the longest word of a 32-bit value has 120
constexpr const char* kError = "-Fehler-";

const char* const kSmall[20] = {
    "",         "ein",         "zwei",      "drei",     "vier",     "fünf"_cp,  "sechs",
    "sieben",   "acht",        "neun",      "zehn",     "elf",      "zwölf"_cp, "dreizehn",
    "vierzehn", "fünfzehn"_cp, "sechszehn", "siebzehn", "achtzehn", "neunzehn"};
const char* const kTens[10] = {"",           "",        "zwanzig", "dreissig", "vierzig",
                               "fünfzig"_cp, "sechzig", "siebzig", "achtzig",  "neunzig"};

// Keeps s in buffer (kWordSize bytes) and returns it.
const char* Join(char* buffer, const std::string& s) {
    const std::size_t n = std::min<std::size_t>(s.size(), kWordSize - 1);
    std::memcpy(buffer, s.data(), n);
    buffer[n] = '\0';
    return buffer;
}

}  // namespace

// final picks "eins" for the end of a number and "ein" before a further word part. 0 gives the
// error text, so Number_Word_Below_1000 skips a zero remainder.
const char* Number_Word_Small(unsigned n, int final) {
    if (n < 1 || n > 19) return kError;
    if (n == 1) return final ? "eins" : "ein";
    return kSmall[n];
}

const char* Number_Word_Tens(unsigned n) {
    const unsigned t = n / 10;
    return t >= 2 && t <= 9 ? kTens[t] : kError;
}

// Units come before tens: 21 gives u = 1 and "ein" + "und" + "zwanzig". final matters below 20
// only, because otherwise "und" follows the units.
const char* Number_Word_Below_100(unsigned n, int final) {
    static char buffer[kWordSize];
    if (n < 20) return Join(buffer, std::string(Number_Word_Small(n, final)));
    const unsigned u = n % 10;
    const char* tens = n / 10 <= 9 ? Number_Word_Tens(n) : kError;
    if (u == 0) return Join(buffer, std::string(tens));
    return Join(buffer, std::string(Number_Word_Small(u, 0)) + "und" + tens);
}

// final goes to the remainder alone: 101 becomes "einhundert" + "eins".
const char* Number_Word_Below_1000(unsigned n, int final) {
    static char buffer[kWordSize];
    if (n < 100) return Join(buffer, std::string(Number_Word_Below_100(n, final)));
    std::string s = std::string(Number_Word_Small(n / 100, 0)) + "hundert";
    if (n % 100 != 0) s += Number_Word_Below_100(n % 100, final);
    return Join(buffer, s);
}

// Zero gives an empty text, so callers can append the result untested. The thousands must be
// copied into s before the second call, which reuses the same static buffer.
const char* Number_Word_Below_Million(unsigned n) {
    static char buffer[kWordSize];
    std::string s;
    if (n >= 1000) s = std::string(Number_Word_Below_1000(n / 1000, 0)) + "tausend";
    if (n % 1000 != 0) s += Number_Word_Below_1000(n % 1000, 1);
    return Join(buffer, s);
}

const char* Number_Word_Below_Milliard(unsigned n) {
    static char buffer[kWordSize];
    const unsigned m = n / 1000000;
    std::string s;
    // One million needs "eine" and the singular, which Number_Word_Below_1000 does not supply.
    if (m == 1)
        s = "einemillion";
    else if (m >= 2)
        s = std::string(Number_Word_Below_1000(m, 0)) + "millionen";
    s += Number_Word_Below_Million(n % 1000000);
    return Join(buffer, s);
}

const char* Number_Word_Lower(unsigned n) {
    static char buffer[kWordSize];
    const unsigned g = n / 1000000000;
    std::string s;
    if (g == 1)
        s = "einemilliarde";
    else if (g >= 2)
        s = std::string(Number_Word_Below_100(g, 0)) + "milliarden";
    s += Number_Word_Below_Milliard(n % 1000000000);
    return Join(buffer, s);
}

const char* Number_Word(unsigned n) {
    static char buffer[kWordSize];
    // Number_Word_Lower gives an empty text for 0, so zero needs its own word.
    if (n == 0) return Join(buffer, std::string("Null"));
    std::string s = Number_Word_Lower(n);
    // Umlauts occur only inside the words, so changing the first byte is enough.
    s[0] = char(std::toupper(static_cast<unsigned char>(s[0])));
    return Join(buffer, s);
}

// Negative numbers and those from 10 up are written in digits.
const char* Count_Word(int n) {
    static char buffer[kWordSize];
    if (n == 0) return "keiner";
    if (n == 1) return "einer";
    if (n >= 2 && n <= 9) return kSmall[n];
    std::snprintf(buffer, sizeof buffer, "%d", n);
    return buffer;
}

// Consecutive values are drawn together: 1, 2, 3, 5 becomes "1 bis 3 und 5". The buffer is kept
// between calls and may move when resized, so an earlier result must not be used after the next
// call.
const char* Int_List_Text(int count, const int* values) {
    static char* buffer = nullptr;
    if (count <= 0 || !values) return "";
    int largest = 0;
    for (int i = 0; i < count; ++i)
        largest = std::max(largest, values[i] == INT_MIN ? INT_MAX : std::abs(values[i]));
    // One more than the digits for a minus sign.
    const std::size_t size =
        (std::size_t(Count_Integer_Digits(largest)) + 11) * std::size_t(count) + 25;
    buffer = static_cast<char*>(Mem_Realloc_Or_Exit(buffer, size, 0));
    std::string out;
    auto put = [&out](int v) { out += std::to_string(v) + ", "; };
    int i = 0;
    bool run = false;
    put(values[0]);
    while (++i < count) {
        if (i != count - 1 && values[i] == values[i - 1] + 1) {
            if (!run) {
                // Drops the ", " after the first value of the run; its end is written when the run
                // breaks.
                out.resize(out.size() - 2);
                out += " bis ";
                run = true;
            }
            continue;
        }
        if (run) put(values[i - 1]);
        run = false;
        put(values[i]);
    }
    out.resize(out.size() - 2);
    if (const std::size_t comma = out.rfind(','); comma != std::string::npos)
        out = out.substr(0, comma) + " und" + out.substr(comma + 1);
    const std::size_t n = std::min(out.size(), size - 1);
    std::memcpy(buffer, out.data(), n);
    buffer[n] = '\0';
    return buffer;
}

void Version_Text_Parse(const char* text, int* first, int* second, char* suffix) {
    int a = 0, b = 0;
    char word[5] = "???";
    if (text) {
        const int length = int(std::strlen(text));
        int blank = -1;
        for (int i = 1; i <= length - 2; ++i)
            if (text[i] == ' ') blank = i;
        if (blank > 0) {
            int x = 0, y = 0;
            char c1, c2, w[5] = {};
            const int n = std::sscanf(text + blank + 1, "%d%c%d%c%4s", &x, &c1, &y, &c2, w);
            if (n >= 1) a = x;
            if (n >= 3) b = y;
            if (n >= 5) {
                std::memset(word, 0, sizeof word);
                std::memcpy(word, w, strnlen(w, 3));
            }
        }
    }
    if (first) *first = a;
    if (second) *second = b;
    if (suffix) std::memcpy(suffix, word, 4);
}

// The second number outranks the first: 12.3 sorts before 1.4. The suffix decides last, by byte
// value.
int Version_Text_Compare(const char* a, const char* b) {
    int a1, a2, b1, b2;
    char sa[4], sb[4];
    Version_Text_Parse(a, &a1, &a2, sa);
    Version_Text_Parse(b, &b1, &b2, sb);
    if (a2 != b2) return a2 > b2 ? 1 : -1;
    if (a1 != b1) return a1 > b1 ? 1 : -1;
    const int c = std::memcmp(sa, sb, 4);
    return (c > 0) - (c < 0);
}

// Returns the number of replacements; 0 means either no match or a failure. Matching runs line by
// line without the line feed, so a pattern containing one is never found.
int Text_File_Replace(const char* path, const char* pattern, const char* text) {
    if (!path || !pattern || !*pattern || !text) return 0;
    FILE* in = std::fopen(path, "rb");
    if (!in) return 0;
    const char* slash = std::strrchr(path, '/');
    // The temporary file lies in the target's directory, because rename cannot cross file systems.
    std::string temp = slash ? std::string(path, std::size_t(slash - path + 1)) : std::string();
    temp += ".replace-XXXXXX";
    const int fd = mkstemp(temp.data());
    FILE* out = fd >= 0 ? fdopen(fd, "wb") : nullptr;
    if (!out) {
        if (fd >= 0) {
            close(fd);
            std::remove(temp.c_str());
        }
        std::fclose(in);
        return 0;
    }
    const std::size_t k = std::strlen(pattern), t = std::strlen(text);
    int count = 0;
    bool ok = true;
    std::string line;
    for (int c = 0; ok && c != EOF;) {
        line.clear();
        while ((c = std::fgetc(in)) != EOF && c != '\n') line += char(c);
        // The search resumes behind the inserted text, so replacing "a" by "aa" ends.
        for (std::size_t at = line.find(pattern); at != std::string::npos;
             at = line.find(pattern, at + t)) {
            line.replace(at, k, text);
            ++count;
        }
        if (c == '\n') line += '\n';
        ok = std::fwrite(line.data(), 1, line.size(), out) == line.size();
    }
    ok = ok && !std::ferror(in);
    std::fclose(in);
    struct stat st;
    // mkstemp creates the file with owner access only, so the original's permission bits are
    // copied over.
    if (ok && stat(path, &st) == 0) fchmod(fileno(out), st.st_mode & 07777);
    // fclose stands first so that it runs even after an error; it also reports failed buffered
    // writes before the original is replaced.
    ok = std::fclose(out) == 0 && ok;
    if (!ok || std::rename(temp.c_str(), path) != 0) {
        std::remove(temp.c_str());
        return 0;
    }
    return count;
}
