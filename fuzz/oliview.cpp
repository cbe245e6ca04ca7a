// The print-list viewer (JD_FUZZ_PLOT 0) and the plan tool (1): the input
// rendered as oliview renders a print list or a plot file, into a PDF of
// the fuzzer's own that is removed again.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "fuzz_input.h"
#include "oliview/oli_pdf.h"
#include "oliview/spf_render.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet_Messages();
    static const std::string pdf = "/tmp/fuzz_oliview_" + std::to_string(getpid()) + ".pdf";
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string message;
#if JD_FUZZ_PLOT
    Spf_Text_Render(text, pdf.c_str(), Spf_Format::Pdf, &message);
#else
    Oliview_Print_List_Text_To_Pdf(text, pdf.c_str(), "fuzz", &message, nullptr);
#endif
    std::remove(pdf.c_str());
    return 0;
}
