// A member's cross-section description read from its text form, then its
// values form: the request and values record at both ends and midway, the
// dimension records, a cut, a copy at midway, every change of shape, and
// the section values of what remains, from a sound catalogue.
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "foundation/wrxbase.h"
#include "fuzz_input.h"
#include "profil_records.h"
#include "section_values.h"
#include "sections/request/section_desc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet_Messages();
    const fuzz::Place& place = fuzz::Private_Place();
    static const bool catalogue =
        (fuzz::Put_File(place.data / "PROFIL", fuzz::Profil_File()), Set_Base_Dir("P001"), true);
    (void)catalogue;
    fuzz::Input_File in(data, size);
    if (!in.f) return 0;
    Section_Desc_Record record;
    Section_Desc_Init(&record);
    if (Section_Desc_Read(in.f, &record) != SECTION_DESC_READ_FAILED) {
        for (double x : {0.0, 0.5, 1.0}) {
            Section_Request request{};
            Section_Dimension_Record dims{};
            Profile_Name_Record name{};
            Section_Desc_At(&record, x, &request, &dims, &name);
            double width, thickness;
            Section_Desc_Flat_Bar_Size(&record, x, &width, &thickness);
        }
        Section_Dims start, end;
        Section_Desc_Get_Dims(&record, &start, &end);
        Section_Desc_Put_Dims(&record, &start, &end);
        Section_Desc_Record half;
        Section_Desc_Init(&half);
        Section_Desc_Copy_At(&half, &record, 0.5);
        Section_Desc_Cut(&half, 0.25, 0.75);
        Section_Desc_Values(&half, 0.0, nullptr, 0);
        for (int type : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 999}) {
            Section_Desc_Record changed;
            Section_Desc_Init(&changed);
            Section_Desc_Copy(&changed, &record);
            Section_Desc_Change_Type(type, &changed);
            Section_Desc_Write(fuzz::Sink(), &changed);
            Section_Desc_Values(&changed, 1.0, nullptr, 1);
            Section_Desc_Release(&changed);
        }
        Section_Desc_Release(&half);
    }
    Section_Desc_Release(&record);
    return 0;
}
