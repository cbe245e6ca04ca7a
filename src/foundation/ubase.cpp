/*
 * Prints to files that may be absent and keeps two switches, one for debug text and one for
 * timing. Timing lines go out through Debug_Printf, so they appear only while both switches are
 * on. Timer_Start stores a clock reading in its slot, and Timer_Stop prints the difference from it
 * in seconds.
 */
#include "foundation/ubase.h"

#include <limits.h>
#include <unistd.h>

#include <cstdarg>
#include <cstring>
#include <ctime>
#include <string>

#include "platform/fast_printf.h"
#include "platform/wrx_env.h"
#include "platform/wrx_files.h"

namespace {

// Only compared with null, never dereferenced; its own address serves as a handy non-null value.
const void* debug_switch = &debug_switch;  // on at program start
const void* timing_switch = nullptr;
constexpr int kTimerSlots = 100;
double timer_start_ms[kTimerSlots] = {};

// Processor time of the program, so time spent waiting does not count.
double Processor_Clock_Ms() {
    return static_cast<double>(std::clock()) * 1000.0 / CLOCKS_PER_SEC;
}

}  // namespace

int Fprintf_If_Open_V(FILE* file, const char* format, std::va_list args) {
    if (!file) return 0;
    return Fast_Vfprintf(file, format, args);
}

namespace {

int Fprintf_If_Open_List(FILE* file, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int n = Fprintf_If_Open_V(file, format, args);
    va_end(args);
    return n;
}

}  // namespace

int Fprintf_If_Open_Text(FILE* file, const char* format) {
    if (!file) return 0;
    // Only a text with '%' needs the formatter, which turns "%%" into '%'; other text is written
    // as it stands.
    if (std::strchr(format, '%')) return Fprintf_If_Open_List(file, format);
    const std::size_t n = std::strlen(format);
    return Fast_Write(file, format, n) ? int(n) : -1;
}

void Debug_Set_Output(const void* handle) {
    debug_switch = handle;
}

int Debug_Printf(const char* format, ...) {
    if (!debug_switch) return 0;
    va_list args;
    va_start(args, format);
    int n = std::vprintf(format, args);
    va_end(args);
    std::fflush(stdout);
    return n;
}

void Timing_Enable(const void* handle) {
    if (handle) {
        Debug_Printf("\n>> Rechenzeitmessung aktiviert\n");
    } else if (timing_switch) {
        Debug_Printf("\n>> Rechenzeitmessung deaktiviert\n");
    }
    timing_switch = handle;
}

void Timer_Start(int slot) {
    if (timing_switch && slot >= 0 && slot < kTimerSlots)
        timer_start_ms[slot] = Processor_Clock_Ms();
}

// The start value stays in the slot, so a second stop measures from the same start again.
void Timer_Stop(int slot, const char* label) {
    if (!timing_switch || slot < 0 || slot >= kTimerSlots) return;
    double seconds = (Processor_Clock_Ms() - timer_start_ms[slot]) * 0.001;
    if (label)
        Debug_Printf(">> Rechenzeit %2d: %10.2f sec (%s)\n", slot, seconds, label);
    else
        Debug_Printf(">> Rechenzeit %2d: %10.2f sec\n", slot, seconds);
}

char* Str_Copy_N(char* destination, const char* source, std::size_t n) {
    if (!destination || !source || n == 0) return destination;
    std::size_t i = 0;
    for (; i + 1 < n && source[i]; ++i) destination[i] = source[i];
    // Writes at least one zero byte, as the copy stops at n-1: "abcdef" with n = 4 gives "abc" and
    // one zero.
    for (; i < n; ++i) destination[i] = '\0';
    return destination;
}

void Str_Trim_Trailing_Blanks(char* text) {
    if (!text) return;
    // Line feeds are stepped over, not cleared: "ab \n" ends as "ab" because the blank before the
    // line feed becomes the terminator, while "ab\n" stays unchanged.
    for (char* p = text + std::strlen(text); p-- > text;) {
        if (*p == ' ')
            *p = '\0';
        else if (*p != '\n' && *p != '\0')
            break;
    }
}

int Section_Program_Present() {
    static int answer = -1;
    if (answer < 0) {
        // Set first, so that a missing EXEC also counts as answered.
        answer = 0;
        const char* exec = WRXGetEnv("EXEC");
        char native[PATH_MAX];
        if (exec) {
            const std::string program = std::string(exec) + "\\X7-SILOX\\Sx.exe";
            answer = WRX_Native_Path(program.c_str(), native, sizeof native) &&
                     access(native, F_OK) == 0;
        }
    }
    return answer;
}
