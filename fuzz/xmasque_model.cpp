// The text form of a composite section model, read, written back, brought
// up to date and integrated (section values of every group).
#include <cstddef>
#include <cstdint>

#include "fuzz_input.h"
#include "sections/composite/xmasque.h"
#include "sections/composite/xmasque_calc.h"
#include "sections/composite/xmasque_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet_Messages();
    fuzz::Input_File in(data, size);
    if (!in.f) return 0;
    Composite_Section_Model* model = XMasque_Read_Model(in.f);
    if (!model) return 0;
    XMasque_Write_Model(fuzz::Sink(), model);
    XMasque_Update_Model(model, XMASQUE_CLEARABLE);
    XMasque_Section_Values values{};
    XMasque_Calc_Section_Values(model, 0x0fffffff, 1, &values);
    XMasque_Delete_Model(model);
    return 0;
}
