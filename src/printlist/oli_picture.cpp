/*
 * Writes graphic block headers and picture entities as text into a print-list stream, and
 * exchanges a small size record with an external probe program. The entity writers return 0 or -1,
 * while the info functions return 1 or 0, so their results must not be mixed. A null info, options
 * or record argument selects the defaults below. The probe's answer travels through a temporary
 * file that is parsed by the same reader that serves any open stream.
 */
#include "printlist/oli_picture.h"

#include <cstring>
#include <string>

#include "foundation/textfields.h"
#include "foundation/wrxbase.h"
#include "platform/wrx_env.h"
#include "platform/wrx_files.h"
#include "platform/wrx_process.h"
#include "printlist/oli_stream.h"

const OLI_Grafic_Header_Info OLI_Grafic_Header_Defaults = {
    0, nullptr, nullptr, 1, 0.0, 10.0, 0.0, 5.0, 50.0, {0.0, 0.0, 0.0, 0.0}, nullptr};
// With flags 0 neither the number nor either pair is written; they only matter once a caller
// copies these defaults and sets flags.
const OLI_Picture_Options OLI_Picture_Options_Defaults = {0, 300, {1.0, 1.0}, {10.0, 10.0}};
const OLI_Picture_Info_Record OLI_Picture_Info_Defaults = {"???", {0, 0}, 300, {0.0, 0.0}};

namespace {

constexpr const char* kKeyword = "OLI_GRAPHIC_Picture_Info";
constexpr int kOpen = 0xAE;
constexpr int kClose = 0xAF;

// Runs the writes of one entity; any failure makes it -1.
struct Writer {
    FILE* file;
    // Latches to false at the first failed write; later writes are still attempted, so callers
    // test it once at the end.
    bool ok = true;
    template <typename... Args>
    void operator()(Printf_Format<Args...> format, Args... args) {
        int rc = 0;
        // Text without arguments goes through "%s", so a percent sign in it is written as it
        // stands.
        if constexpr (sizeof...(args) == 0)
            rc = OLI_Fprintf(file, "%s", format.text);
        else
            rc = OLI_Fprintf(file, format, args...);
        if (rc < 0) ok = false;
    }
};

int Caption(FILE* file, OLI_Caption_Hook hook, void* data) {
    if (hook) return hook(file, data) ? 0 : -1;
    return OLI_Fprintf(file, "0 0 0\n") < 0 ? -1 : 0;
}

// The name written for the picture: its path, or only its extension.
std::string Picture_Name(const char* path, bool embed) {
    if (!embed) return path;
    // The dot belongs to the result: "logo.png" gives ".png", and a path without a dot gives an
    // empty name.
    const char* dot = std::strrchr(path, '.');
    return dot ? dot : "";
}

bool Write_Hex(Writer& out, FILE* picture) {
    out("{");
    unsigned char bytes[64];
    std::size_t n;
    while ((n = std::fread(bytes, 1, sizeof bytes, picture)) > 0) {
        char line[2 * sizeof bytes + 2];
        // Each byte takes two digits and a terminator that the next byte overwrites, so 64 bytes
        // fill 128 characters of the 130.
        for (std::size_t i = 0; i < n; ++i) std::snprintf(line + 2 * i, 3, "%.2x", bytes[i]);
        out("%s", line);
        // Only full blocks end their line: 100 bytes give 128 digits, a line break, then 72 digits
        // directly followed by the closing brace.
        if (n == sizeof bytes) out("\n");
    }
    if (std::ferror(picture)) return false;
    out("}\n");
    return out.ok;
}

}  // namespace

int OLI_Write_Grafic_Header(FILE* file, const OLI_Grafic_Header_Info* info) {
    if (!file) return -1;
    const OLI_Grafic_Header_Info& h = info ? *info : OLI_Grafic_Header_Defaults;
    if (OLI_Fprintf(file, "\n\n#SHOWGRAFIC\n") < 0) return -1;
    if (Caption(file, h.caption_above, h.hook_data) < 0) return -1;
    if (Caption(file, h.caption_below, h.hook_data) < 0) return -1;
    Writer out{file};
    // Flags and kind share one line: flags 0 with kind 1 gives "1", flags 0x10000 gives "-999
    // 65536 1" and puts the second window before the main one.
    if (h.flags) out("-999 %d ", h.flags);
    out("%d\n", h.kind);
    if (h.flags & 0x10000)
        out("%.6g %.6g %.6g %.6g\n", h.second_window[0], h.second_window[1], h.second_window[2],
            h.second_window[3]);
    out("%.6g %.6g %.6g %.6g\n", h.x1, h.x2, h.y1, h.y2);
    if (h.kind == 3) out("%.6g\n", h.value);
    return out.ok ? 0 : -1;
}

int OLI_Write_Zero_Line(FILE* file) {
    if (!file) return -1;
    return OLI_Fprintf(file, "0\n\n") < 0 ? -1 : 0;
}

int OLI_Write_Picture(FILE* file, double a, double b, const char* path,
                      const OLI_Picture_Options* options) {
    if (!file || !path) return -1;
    const OLI_Picture_Options& o = options ? *options : OLI_Picture_Options_Defaults;
    const bool embed = o.flags & OLI_PICTURE_EMBED;
    FILE* picture = nullptr;
    if (embed) {
        char native[WRX_MAX_PATH + 1];
        // The picture is opened before anything is written, so an unreadable one leaves the stream
        // untouched.
        if (!WRX_Native_Path(path, native, sizeof native)) return -1;
        picture = std::fopen(native, "rb");
        if (!picture) return -1;
    }
    Writer out{file};
    out("75 %d %.6g %.6g", o.flags, a, b);
    // The optional fields keep this order; flags 0x1001 with the default pair and a 4 by 3 picture
    // give "75 4097 4 3 1 1" before the name.
    if (o.flags & 0x30) out(" %d", o.number);
    if (o.flags & 0x1) out(" %.6g %.6g", o.first[0], o.first[1]);
    if (o.flags & 0xE) out(" %.6g %.6g", o.second[0], o.second[1]);
    out(" %c%s%c\n", kOpen, Picture_Name(path, embed).c_str(), kClose);
    bool ok = out.ok;
    if (picture) {
        // The bytes are skipped when the entity line failed, but the picture is closed either way.
        ok = ok && Write_Hex(out, picture);
        std::fclose(picture);
    }
    return ok ? 0 : -1;
}

int OLI_Write_Picture_Info(FILE* file, const OLI_Picture_Info_Record* record) {
    if (!file) return 0;
    const OLI_Picture_Info_Record& r = record ? *record : OLI_Picture_Info_Defaults;
    if (std::fprintf(file, "%s\n", kKeyword) < 0) return 0;
    if (Write_Delimited_String(file, r.name, kOpen, kClose) != 0) return 0;
    // Sizes keep four decimals, so 0.00004 is read back as 0.
    if (std::fprintf(file, "\n%d %d\n%d\n%.4f %.4f\n", r.values[0], r.values[1], r.number,
                     r.sizes[0], r.sizes[1]) < 0)
        return 0;
    return 1;
}

int OLI_Read_Picture_Info(FILE* file, OLI_Picture_Info_Record* record) {
    if (!record) return 0;
    *record = OLI_Picture_Info_Defaults;
    if (!file) return 0;
    char word[64] = "";
    // The width 63 leaves room for the terminator in word.
    if (std::fscanf(file, "%63s", word) != 1 || std::strcmp(word, kKeyword) != 0) return 0;
    if (Read_Delimited_String(file, record->name, sizeof record->name, kOpen, kClose) <= 0)
        return 0;
    if (std::fscanf(file, " %d%d", &record->values[0], &record->values[1]) != 2) return 0;
    if (std::fscanf(file, " %d", &record->number) != 1) return 0;
    if (std::fscanf(file, " %lf%lf", &record->sizes[0], &record->sizes[1]) != 2) return 0;
    return 1;
}

int OLI_Picture_Info(const char* path, OLI_Picture_Info_Record* record) {
    if (!record) return 0;
    *record = OLI_Picture_Info_Defaults;
    if (!path) return 0;
    char temp[kMaxPath + 1];
    if (!Make_Temp_Name(temp)) return 0;
    int result = 0;
    if (const char* exec = WRXGetEnv("EXEC")) {
        const std::string program = std::string(exec) + "\\picprobe.exe";
        const char* const argv[] = {program.c_str(), path, temp, nullptr};
        // The spawn result is ignored; only an answer that parses completely counts as success.
        WRXSpawnv(0, program.c_str(), argv);
        if (FILE* answer = std::fopen(temp, "r")) {
            result = OLI_Read_Picture_Info(answer, record) ? 1 : 0;
            std::fclose(answer);
        }
    }
    WRXRemoveFile(temp, 0);
    return result;
}
