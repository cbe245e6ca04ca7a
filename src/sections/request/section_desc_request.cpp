// The section description as a request for section values at a position
// along the member.
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "foundation/textfields.h"
#include "sections/imported/silox_ein.h"
#include "sections/request/profile_request.h"
#include "sections/request/section_desc.h"

namespace {

// Request code of each section type 0 to 12.
constexpr Profile_Request_Code kRequestCode[SECTION_LAST_SHAPE + 1] = {
    PROFILE_REQUEST_I,     PROFILE_REQUEST_RHS, PROFILE_REQUEST_CHANNEL,  PROFILE_REQUEST_T,
    PROFILE_REQUEST_ANGLE, PROFILE_REQUEST_Z,   PROFILE_REQUEST_TUBE,     PROFILE_REQUEST_Q31,
    PROFILE_REQUEST_Q23,   PROFILE_REQUEST_Q24, PROFILE_REQUEST_FLAT_BAR, PROFILE_REQUEST_ROUND_BAR,
    PROFILE_REQUEST_Q22,
};

// The dimension slots r0 .. r7 of a parametric shape from its set; the
// slots a shape does not use keep what they held.
void Request_Dims(int type, const double* s, float* r) {
    // Values go to consecutive slots from r[0], narrowed to float, so the order in each list below
    // is the slot order. A flat bar with {s[0], s[1]} fills r[0] and r[1] and leaves r[2] to r[7]
    // alone.
    auto put = [r](std::initializer_list<double> values) {
        int i = 0;
        for (double v : values) r[i++] = static_cast<float>(v);
    };
    switch (type) {
        case SECTION_TYPE_TUBE:
            // The wall thickness goes to r[2], past an untouched r[1], because Tube_Shape also has
            // its diameter at index 0 and its wall at index 2.
            r[0] = float(s[0]), r[2] = float(s[5]);
            break;
        case SECTION_TYPE_Q31:
            // The sixth value is twice the web thickness s[1], since the box shapes carry the sum
            // of both webs there; Q31_Shape halves it again. s[2] and s[0] appear twice because
            // both flanges share width and thickness.
            put({s[2], s[0], s[4], 0.0, s[2], s[0], 2 * s[1], s[3]});
            break;
        case SECTION_TYPE_Q23:
            put({s[2], s[5], s[6], s[7], s[1], s[4], 2 * s[3], s[0]});
            break;
        case SECTION_TYPE_Q24:
            put({s[1], s[4], s[5], s[6], s[1], s[3], 2 * s[2], s[0]});
            break;
        case SECTION_TYPE_FLAT_BAR:
            put({s[0], s[1]});
            break;
        case SECTION_TYPE_ROUND_BAR:
            put({s[0], 0.0});
            break;
        case SECTION_TYPE_Q22:
            put({s[0], s[5], s[4], s[6], s[1], s[2]});
            break;
        default:
            // s[6] comes before s[5] to put the web thickness in slot 2 and the flange thickness
            // in slot 3.
            put({s[0], s[1], s[6], s[5]});
            break;  // 0 to 5
    }
}

// Mark and the three characters after it: blanks.
void Blank_Mark(Profile_Name_Record* name) {
    name->mark = ' ';
    std::memset(name->reserved, ' ', sizeof name->reserved);
}

// The section values of a request; SILOX.EIN is opened for a section of the
// cross-section program.
int Request_Values(const double* position, const Section_Request* request,
                   const Profile_Name_Record* name, const Section_Dimension_Record* dims,
                   int orientation_case) {
    FILE* section_file = nullptr;
    // For other request codes the handle stays null, and the calculation receives that null.
    if (request->request_code == PROFILE_REQUEST_IMPORTED) section_file = Open_SILOX_EIN("r");
    const int result = Profile_Section_Values_Calc(position, request, name, dims, orientation_case,
                                                   section_file, nullptr);
    if (section_file != nullptr) std::fclose(section_file);
    // The result is turned round here: 0 or a negative value from the calculation becomes 1, a
    // positive one becomes 0.
    return result <= 0;
}

}  // namespace

// Fills the request and then one of the other two outputs: the name for imported and catalogue
// sections, the dimensions for parametric ones. Returns 0 on a null argument, an unknown type or
// kind, or an import number below 1; the general request fields may already be written by then.
int Section_Desc_At(const Section_Desc_Record* record, double x, Section_Request* request,
                    Section_Dimension_Record* dims_out, Profile_Name_Record* name_out) {
    if (record == nullptr || request == nullptr || dims_out == nullptr || name_out == nullptr)
        return 0;
    const int type = record->type;
    // The range test also guards the index into kRequestCode further down.
    if (type != SECTION_TYPE_IMPORTED && (type < 0 || type > SECTION_LAST_SHAPE)) return 0;
    double start[SECTION_DESC_SLOTS];
    // x is a fraction of the member length and is not clamped. With 20 at the start, 30 at the end
    // and x = 0.25 a slot becomes 0.75 * 20 + 0.25 * 30 = 22.5. Without taper, x and the end
    // values play no part.
    for (int i = 0; i < SECTION_DESC_SLOTS; ++i)
        start[i] = record->ints[SD_TAPERED] ? (1.0 - x) * record->start[i] + x * record->end[i]
                                            : record->start[i];
    request->grade_id = record->grade_id;
    request->catalogue_number = 0;
    request->reserved3 = 0;
    // A placeholder code: the three branches that return 1 replace it.
    request->request_code = PROFILE_REQUEST_BY_VALUES;

    if (type == SECTION_TYPE_IMPORTED) {
        const int n = QImport_Section_Number(record->imported);
        if (n < 1) return 0;
        Blank_Mark(name_out);
        // Clearing first leaves zeros behind the text, so the whole field has defined content.
        // Number 42 gives "#Q000042".
        std::memset(name_out->name, 0, sizeof name_out->name);
        std::snprintf(name_out->name, sizeof name_out->name, "#Q%06d", n);
        request->request_code = PROFILE_REQUEST_IMPORTED;
        return 1;
    }
    if (record->ints[SD_KIND] == 0) {
        Blank_Mark(name_out);
        if (record->ints[SD_MIRRORED]) name_out->mark = '-';
        std::memset(name_out->name, 0, sizeof name_out->name);
        Copy_String_Field(record->name, name_out->name, SECTION_DESC_NAME_SIZE, kPadBlanks);
        request->request_code = PROFILE_REQUEST_CATALOGUE;
        request->catalogue_number = record->ints[SD_RECORD];
        return 1;
    }
    if (record->ints[SD_KIND] != 1) return 0;
    request->request_code = kRequestCode[type];
    // Parametric shapes use the interpolated sizes; the two branches above do not read them.
    Request_Dims(type, start, dims_out->r);
    return 1;
}

int Section_Desc_Values(const Section_Desc_Record* record, double x, const double* position,
                        int orientation_case) {
    Section_Request request{};
    // Zeroed here because Section_Desc_At leaves the dimensions untouched for named sections and
    // fills just some slots for parametric ones. The blank mark below covers the parametric case
    // in the same way.
    Section_Dimension_Record dims{};
    Profile_Name_Record name{};
    name.mark = ' ';
    if (!Section_Desc_At(record, x, &request, &dims, &name)) return 0;
    return Request_Values(position, &request, &name, &dims, orientation_case);
}

// Entry for a caller that already holds a filled request; it skips Section_Desc_At and goes
// straight to the calculation.
int Section_Request_Values(const double* position, const Section_Request* request,
                           const Section_Dimension_Record* dims, const Profile_Name_Record* name,
                           int orientation_case) {
    if (request == nullptr || dims == nullptr || name == nullptr) return 0;
    return Request_Values(position, request, name, dims, orientation_case);
}
