#include "platform/wrx_stdio.h"

#include <sys/mman.h>

#include <cstdarg>

#include "platform/fast_printf.h"

namespace {

__attribute__((format(scanf, 2, 3))) int Scan_File(FILE* file, const char* format, ...) {
    va_list args;
    va_start(args, format);
    int r = std::vfscanf(file, format, args);
    va_end(args);
    return r;
}

__attribute__((format(scanf, 2, 3))) int Scan_Text(const char* text, const char* format, ...) {
    va_list args;
    va_start(args, format);
    int r = std::vsscanf(text, format, args);
    va_end(args);
    return r;
}

__attribute__((format(printf, 2, 3))) int Print_Text(char* buffer, const char* format, ...) {
    va_list args;
    va_start(args, format);
    int r = std::vsprintf(buffer, format, args);
    va_end(args);
    return r;
}

const WRX_Stdio_Table runtime_table = {
    WRX_STDIO_SLOTS,
    [](const char* n, const char* m) { return std::fopen(n, m); },
    [](FILE* f) { return std::fclose(f); },
    [](void* d, std::size_t s, std::size_t n, FILE* f) { return std::fread(d, s, n, f); },
    [](const void* d, std::size_t s, std::size_t n, FILE* f) { return std::fwrite(d, s, n, f); },
    [](FILE* f) { return std::ferror(f); },
    Scan_File,
    WRX_Runtime_Fprintf,
    [](FILE* f, long o, int w) { return std::fseek(f, o, w); },
    [](FILE* f) { return std::ftell(f); },
    [](FILE* f, const fpos_t* p) { return std::fsetpos(f, p); },
    [](FILE* f, fpos_t* p) { return std::fgetpos(f, p); },
    [](char* b, int n, FILE* f) { return std::fgets(b, n, f); },
    [](FILE* f) { return std::fgetc(f); },
    [](const char* t, FILE* f) { return std::fputs(t, f); },
    [](int c, FILE* f) { return std::fputc(c, f); },
    [](int c, FILE* f) { return std::ungetc(c, f); },
    Scan_Text,
    Print_Text,
};

bool Complete(const WRX_Stdio_Table& t) {
    return t.count == WRX_STDIO_SLOTS && t.Fopen && t.Fclose && t.Fread && t.Fwrite && t.Ferror &&
           t.Fscanf && t.Fprintf && t.Fseek && t.Ftell && t.Fsetpos && t.Fgetpos && t.Fgets &&
           t.Fgetc && t.Fputs && t.Fputc && t.Ungetc && t.Sscanf && t.Sprintf;
}

}  // namespace

const WRX_Stdio_Table* WRX_STDIO_FCT = &runtime_table;

int WRXSetStdioFctPtr(const WRX_Stdio_Table* table) {
    if (!table || !Complete(*table)) return 1;
    WRX_STDIO_FCT = table;
    return 0;
}

const WRX_Stdio_Table* WRX_Runtime_Stdio_Table(void) {
    return &runtime_table;
}

int WRX_Fast_Fprintf(FILE* file, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int r = Fast_Vfprintf(file, format, args);
    va_end(args);
    return r;
}

// The print-list writer hands every finished line on as "%s": that one is
// written without a second pass through the C library's formatter (the
// same bytes, and -1 when the stream takes them not).
int WRX_Runtime_Fprintf(FILE* file, const char* format, ...) {
    va_list args;
    va_start(args, format);
    int r = Fast_Is_Text_Format(format) ? Fast_Vfprintf(file, format, args)
                                        : std::vfprintf(file, format, args);
    va_end(args);
    return r;
}

namespace {

constexpr std::size_t kOutput_Buffer_Size = 32 * 1024;

// Whole pages, eight each: a buffer is written through before the file
// grows past it.
struct alignas(4096) Output_Buffer {
    char data[kOutput_Buffer_Size];
};

Output_Buffer output_buffers[2];
FILE* output_holders[2];

// The buffer's pages made present in one call, rather than one page fault
// each as the first lines fill them (a print list or plot file outgrows
// the buffer).  Where the system cannot, the faults come as before.
void Make_Present(Output_Buffer& b) {
#ifdef MADV_POPULATE_WRITE
    (void)madvise(b.data, sizeof b.data, MADV_POPULATE_WRITE);
#else
    (void)b;
#endif
}

}  // namespace

void WRX_Give_Output_Buffer(FILE* file) {
    if (!file) return;
    for (int i = 0; i < 2; ++i) {
        if (output_holders[i]) continue;
        Output_Buffer& b = output_buffers[i];
        if (std::setvbuf(file, b.data, _IOFBF, sizeof b.data) == 0) {
            output_holders[i] = file;
            Make_Present(b);
        }
        return;
    }
}

int WRX_Close_Output(FILE* file) {
    const int r = std::fclose(file);
    for (FILE*& holder : output_holders)
        if (holder == file) holder = nullptr;
    return r;
}
