/*
 * Answers questions about the running position from environment variables and one settings file.
 * Nearly everything goes through WRXGetEnv, whose length limit makes an overlong value look unset,
 * so defaults and fallbacks apply to it as well. Numbers are parsed strictly and replaced by a
 * default when malformed. User settings are not cached: each lookup opens the file and reads it up
 * to the first matching name. The sleep and clock functions stand apart from this.
 */
#include "platform/wrx_env.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <string_view>

#include "platform/cp850.h"
#include "platform/wrx_files.h"
#include "platform/wrx_messages.h"

namespace {

// Parses a whole decimal integer in [low, high]; false when the text is not one.
bool Parse_Int(const char* text, long low, long high, long* value) {
    if (!text || !*text) return false;
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(text, &end, 10);
    // strtol sets errno on overflow but never clears it, hence the reset before the call. The test
    // of *end rejects trailing characters, as in "12a"; leading blanks pass, since strtol skips
    // them.
    if (errno != 0 || *end != '\0' || v < low || v > high) return false;
    *value = v;
    return true;
}

std::string_view Trim(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

bool Same_Name(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        unsigned char x = a[i], y = b[i];
        // Only ASCII letters are folded; bytes from 0x80 up must match exactly, so an accented
        // letter differs from its capital.
        if (x < 0x80) x = std::toupper(x);
        if (y < 0x80) y = std::toupper(y);
        if (x != y) return false;
    }
    return true;
}

std::string Settings_File() {
    // An overlong WRX_USER_SETTINGS counts as unset and falls through to DRAM.
    if (const char* file = WRXGetEnv("WRX_USER_SETTINGS")) return file;
    if (const char* dram = WRXGetEnv("DRAM")) return std::string(dram) + "\\wrxuser.ini";
    return {};
}

}  // namespace

const char* WRXGetEnv(const char* name) {
    if (!name || !*name) return nullptr;
    const char* value = std::getenv(name);
    if (!value || std::strlen(value) > std::size_t(WRX_MAX_ENV_TEXT)) return nullptr;
    return value;
}

void WRXSleep(int ms) {
    if (ms <= 0) return;
    timespec t{ms / 1000, long(ms % 1000) * 1000000L};
    // When a signal interrupts the wait, nanosleep stores the time left in t, so the loop waits
    // only for the rest.
    while (nanosleep(&t, &t) != 0 && errno == EINTR) {
    }
}

double WRX_Clock_Ms(void) {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

int WRXGetUserString(const char* name, char* buffer, int size) {
    if (buffer && size > 0) buffer[0] = '\0';
    if (!name || !*name || !buffer || size <= 0) return 1;
    std::string file = Settings_File();
    char native[1024];
    if (file.empty() || !WRX_Native_Path(file.c_str(), native, sizeof native)) return 1;
    FILE* in = std::fopen(native, "r");
    if (!in) return 1;
    int result = 1;
    char line[1025];
    bool long_line = false;
    while (std::fgets(line, sizeof line, in)) {
        std::size_t n = std::strlen(line);
        bool complete = n > 0 && line[n - 1] == '\n';
        // fgets delivers at most 1024 bytes, so a longer line arrives in pieces. A 2000-byte line
        // gives a first piece without a newline, which is skipped and sets long_line; the second
        // is skipped because of long_line, which its newline then clears. So skip must be worked
        // out before long_line changes. A last line without a newline still counts, because the
        // end of the file was reached.
        bool skip = long_line || (!complete && !std::feof(in));
        long_line = !complete && !std::feof(in);
        if (skip) continue;
        std::string_view text = Trim(line);
        if (text.empty() || text[0] == '#' || text[0] == ';') continue;
        auto eq = text.find('=');
        if (eq == std::string_view::npos || !Same_Name(Trim(text.substr(0, eq)), name)) continue;
        std::string_view value = Trim(text.substr(eq + 1));
        // Strictly less leaves room for the terminator. A value that does not fit leaves the
        // buffer empty and still ends the search, so a later line of the same name is not tried.
        if (value.size() < std::size_t(size)) {
            value.copy(buffer, value.size());
            buffer[value.size()] = '\0';
            result = 0;
        }
        break;
    }
    std::fclose(in);
    return result;
}

int CurOb_Application_Number(void) {
    const char* text = WRXGetEnv("WRX_APPLICATION_NUMBER");
    long number = WRX_DEFAULT_APPLICATION;
    // An unset variable takes the default silently; only a malformed or out-of-range one is
    // reported, once per process.
    if (text && !Parse_Int(text, 1, 99999, &number)) {
        static bool told = false;
        if (!told)
            PrintMessage("WRX_APPLICATION_NUMBER \"%s\" ist keine Anwendungsnummer; es gilt %d."_cp,
                         text, WRX_DEFAULT_APPLICATION);
        told = true;
        number = WRX_DEFAULT_APPLICATION;
    }
    return int(number);
}

int CurOb_Object_Id(void) {
    long id = 0;
    // The bounds keep the value within int. A malformed identifier gives 0, just like an unset
    // one.
    return Parse_Int(WRXGetEnv("WRX_OBJECT_ID"), -2147483647L, 2147483647L, &id) ? int(id) : 0;
}

const char* CurOb_Basicname(void) {
    return WRXGetEnv("WRX_BASICNAME");
}
const char* CurOb_Filername(void) {
    return WRXGetEnv("WRX_FILERNAME");
}
const char* CurOb_Suffixname(void) {
    return WRXGetEnv("WRX_SUFFIXNAME");
}
const char* CurOb_Programname(void) {
    return WRXGetEnv("WRX_PROGRAMNAME");
}
const char* CurOb_Programstring(void) {
    return WRXGetEnv("WRX_PROGRAMSTRING");
}
const char* CurOb_Versionstring(void) {
    return WRXGetEnv("WRX_VERSIONSTRING");
}

const char* CurOb_Programpath(void) {
    const char* path = WRXGetEnv("WRX_PROGRAMPATH");
    return path ? path : WRXGetEnv("EXEC");
}

const char* CurOb_Privat_Datapath(void) {
    const char* path = WRXGetEnv("WRX_PRIVAT_DATAPATH");
    return path ? path : WRXGetEnv("DRAM");
}
