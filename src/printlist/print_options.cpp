#include "printlist/print_options.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "foundation/memory.h"
#include "platform/applications.h"
#include "platform/cp850.h"
#include "platform/printf_format.h"
#include "platform/wrx_env.h"
#include "printlist/oli_stream.h"
#include "printlist/record_fields.h"
#include "printlist/text_utils.h"
#include "printlist/wrap_text.h"

int Preface_Line_Count = 0;
int Detail_Mode = 0;
double Detail_Number = 1.0;

namespace {

// A new preface of n bytes and its terminator; running out of memory ends the program.
char* New_Preface(size_t n) {
    auto* text = static_cast<char*>(Mem_Calloc(__FILE__, __LINE__, "char", n + 1, sizeof(char)));
    if (!text) Out_Of_Memory_Abort();
    return text;
}

char* Copy_Of_Preface(const char* text) {
    const size_t n = std::strlen(text);
    char* copy = New_Preface(n);
    std::memcpy(copy, text, n);
    return copy;
}

void Free_Preface(Print_Options* options) {
    if (options->preface) Mem_Free(__FILE__, __LINE__, "char", options->preface);
    options->preface = nullptr;
}

// Read wide: a number beyond int is damage, not a wrapped flag.
bool Read_Int(FILE* file, int* target) {
    long value = 0;
    if (Checked_Fscanf(file, "%ld", &value) != 1 || value < INT_MIN || value > INT_MAX)
        return false;
    *target = static_cast<int>(value);
    return true;
}

// The preface: its length, one separator and exactly that many bytes.
bool Read_Preface(FILE* file, Print_Options* options) {
    int length = 0;
    if (!Read_Int(file, &length) || length < 0 || length > Preface_Stored_Max) return false;
    Free_Preface(options);
    if (length == 0) return true;
    if (std::fgetc(file) == EOF) return false;
    char* text = New_Preface(static_cast<size_t>(length));
    if (std::fread(text, 1, static_cast<size_t>(length), file) != static_cast<size_t>(length)) {
        Mem_Free(__FILE__, __LINE__, "char", text);
        return false;
    }
    Tilde_To_Blanks(text);
    options->preface = text;
    return true;
}

// The record's fields in file order before the preface
// (printlist/record_fields.h): those of version 0, then one more per
// version (6 and 7 placed theirs before the preface, which came with 5).
// The detailed combination is a combination number (negative: printed
// again in full); the drawing scale is the denominator n of 1:n, 0 when the
// drawing chooses it: a scale beyond the page gives no drawing, only
// overflowing coordinates.
constexpr auto kFields = [](auto& io, auto& o) {
    io.Int("graphics", o.graphics, 0, 9);
    io.Int("extra_info", o.extra_info, 0, 9);
    io.Int("material_factors", o.material_factors, 0, 9);
    io.Int("input_parameters", o.input_parameters, 0, 9);
    io.Int("result_level", o.result_level, 0, 9);
    io.Items("drawing_scale", o.drawing_scale);
    if (!(o.drawing_scale >= 0.0 && o.drawing_scale <= Print_Options_Max_Drawing_Scale)) {
        char what[120];
        std::snprintf(what, sizeof what, "drawing_scale = %g liegt nicht zwischen 0 und %g",
                      o.drawing_scale, Print_Options_Max_Drawing_Scale);
        io.Check(false, what);
    }
    io.Int("nad_parameters", o.nad_parameters, 0, 9);
    io.Int("rules", o.rules, 0, 9);
    io.Int("design_forces", o.design_forces, 0, 9);
    if (io.Since(1)) io.Int("intermediate_results", o.intermediate_results, 0, 9);
    if (io.Since(2)) io.Int("sketches", o.sketches, 0, 9);
    if (io.Since(3))
        io.Int("detailed_combination", o.detailed_combination, -Print_Options_Max_Combination,
               Print_Options_Max_Combination);
    if (io.Since(4)) io.Int("no_numbering", o.no_numbering, 0, 9);
    if (io.Since(6)) io.Int("extra_flag", o.extra_flag, 0, 9);
    if (io.Since(7)) io.Items("final_tolerance", o.final_tolerance);
    io.Line();
};

}  // namespace

void Print_Options_Defaults(Print_Options* options) {
    if (!options) return;
    Free_Preface(options);
    const int application = CurOb_Application_Number();
    const bool standard_results = Application_In(application, kApps_Standard_Results);
    options->graphics = 1;
    options->extra_info = 0;
    options->material_factors = 1;
    options->input_parameters = 1;
    options->nad_parameters = 0;
    options->rules = 1;
    options->design_forces = 1;
    options->intermediate_results = 1;
    options->sketches = 1;
    options->result_level = standard_results ? 1 : 3;
    options->detailed_combination = 1;
    options->no_numbering = 0;
    options->extra_flag =
        !standard_results && Application_In(application, kApps_Extra_Flag) ? 1 : 0;
    options->drawing_scale = 0.0;
    options->final_tolerance = 0.0;
}

void Print_Options_Copy(const Print_Options* source, Print_Options* target) {
    if (!source || !target || source == target) return;
    Print_Options_Defaults(target);
    char* const own_preface = target->preface;  // none after the defaults
    *target = *source;
    target->preface = own_preface;
    if (source->preface && *source->preface) target->preface = Copy_Of_Preface(source->preface);
}

int Print_Options_Write(FILE* file, const Print_Options* o) {
    if (!file || !o) return 1;
    std::string preface = o->preface ? o->preface : "";
    Blanks_To_Tilde(preface.data());
    bool ok = std::fprintf(file, " %d\n", Print_Options_Version) >= 0;
    ok = ok && Fields_Write(file, o, kFields) == 0;
    ok = ok && std::fprintf(file, " %d", static_cast<int>(preface.size())) >= 0;
    if (!preface.empty()) ok = ok && std::fprintf(file, " %s", preface.c_str()) >= 0;
    ok = ok && std::fprintf(file, "\n") >= 0;
    return ok ? 0 : 1;
}

int Print_Options_Read(FILE* file, Print_Options* out) {
    if (!file || !out) return 1;
    constexpr const char* kSection = "Druckoptionen";
    int version = 0;
    if (!Read_Section_Version(file, Print_Options_Version, 0, kSection, &version)) return 1;
    // Read into a copy that owns only the preface it reads.
    Print_Options copy = *out;
    Print_Options* o = &copy;
    o->preface = nullptr;
    Field_Reader io(file, version, kSection);
    kFields(io, *o);
    if (!io.Ok()) return 1;  // said by the reader
    if (version >= 5 && !Read_Preface(file, o)) {
        Free_Preface(o);
        return Section_Short_Read(kSection);
    }
    if (version < 5)
        o->preface = out->preface;  // not in the file: the caller's stays
    else
        Free_Preface(out);
    *out = copy;
    return 0;
}

void Print_Preface(FILE* file, const char* text) {
    if (!file || !text || !*text) return;
    OLI_Printf(file, "%s", "╬HVorbemerkungen\n"_cp);
    Wrap_Text_Line(file, text);
    OLI_Add_Space_Before(0.3);
}

void Print_Options_Set_Preface(Print_Options* options, const char* edited) {
    if (!options) return;
    Free_Preface(options);
    if (edited && std::strlen(edited) > 4) options->preface = Copy_Of_Preface(edited);
}

int Print_Options_Break_Preface(Print_Options* options) {
    Preface_Line_Count = 0;
    if (!options || !options->preface) return 0;
    for (char* line = options->preface; *line;) {
        char* end = std::strchr(line, '\n');
        if (!end) break;  // the last line without a line end stays as it is
        while (end - line > Preface_Line_Max) {
            char* blank = nullptr;
            for (char* p = line; p < line + Preface_Line_Max; ++p)
                if (*p == ' ') blank = p;
            if (!blank) break;  // no blank to break at: the line stays long
            *blank = '\n';
            line = blank + 1;
        }
        line = end + 1;
    }
    for (const char* p = options->preface; *p; ++p)
        if (*p == '\n') ++Preface_Line_Count;
    return Preface_Line_Count;
}

void Print_Options_Detail_From_Record(const Print_Options* options) {
    if (!options) return;
    if (options->detailed_combination < 0) {
        Detail_Mode = 2;
        Detail_Number = -static_cast<double>(options->detailed_combination);
    } else {
        Detail_Mode = options->detailed_combination != 0 ? 1 : 0;
    }
    if (Detail_Number < 0.1) Detail_Number = 1.0;
}

void Print_Options_Detail_To_Record(Print_Options* options) {
    if (!options) return;
    if (Detail_Mode == 1)
        options->detailed_combination = 1;
    else if (Detail_Mode == 2)
        // -n for combination n; the field holds at most a 9-digit number
        options->detailed_combination = static_cast<int>(-std::min(Detail_Number, 1e9) - 0.1);
    else
        options->detailed_combination = 0;
}
