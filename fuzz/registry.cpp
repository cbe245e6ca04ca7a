// A registry file <EXEC>\<application folder>\APP0153.DEF: scanned as the
// registry of the running application, which then answers which parts and
// clauses are used.
#include "annex/registry.h"

#include <cstddef>
#include <cstdint>

#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet_Messages();
    const fuzz::Place& place = fuzz::Private_Place();
    fuzz::Put_File(place.exec / "X7-EC3KX" / "APP0153.DEF", data, size);
    NAD_Registry_Forget_State();
    Scan_Application_Registry();
    (void)Find_Current_Application();
    (void)NAD_Registry_Detail();
    for (int part = 0; part < 10; ++part)
        for (int position = 0; position < 40; ++position) (void)NAD_Part_Used(part, position);
    for (const NAD_Application& app : NAD_Registry()) {
        std::fprintf(fuzz::Sink(), "%s %s", app.name.c_str(), app.group_text.c_str());
        for (const auto& word : app.part_word)
            if (word) std::fprintf(fuzz::Sink(), " %s", word->c_str());
    }
    return 0;
}
