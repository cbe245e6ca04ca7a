// The catalogue side of the section description: dimension records from a
// profile's catalogue values, and the change of the section type, which
// picks a catalogue name from the profile name series.
#include <algorithm>
#include <cctype>
#include <cstring>

#include "foundation/textfields.h"
#include "sections/catalogue/profil_catalogue.h"
#include "sections/catalogue/profil_series.h"
#include "sections/request/section_desc.h"

namespace {

// Highest valid indices, used as clamping limits when a tube name is chosen.
constexpr int kTubeLastDiameter = TUBE_DIAMETER_COUNT - 1;
constexpr int kTubeLastThickness = TUBE_THICKNESS_COUNT - 1;

bool Catalogue(const Section_Desc_Record* r) {
    // The type is tested as well because Section_Desc_Set_Imported leaves the kind at 0.
    return r->ints[SD_KIND] == 0 && r->type != SECTION_TYPE_IMPORTED;
}

// Dimension record of a catalogue name from its values c0 h, c1 b, c2 t_w,
// c3 t_f; the catalogue result (0: not found, default record).
int Catalogue_Dims(const char* name, bool mirrored, Section_Dims* dims) {
    float c[PROFIL_VALUE_COUNT] = {};
    char type[5] = "";
    // A positive result is the catalogue record number, which callers keep in SD_RECORD.
    const int found = Profil_Read_Values(name, c, type);
    if (found <= 0) {
        Section_Dims_From_Set(-1, nullptr, dims);
        return found;
    }
    double* d = dims->d;
    d[0] = c[0], d[1] = c[1], d[2] = c[2], d[3] = c[3];
    d[4] = d[5] = c[1];
    // The catalogue values used here give no web distance, so twice c2 stands in: c2 = 0.8 gives
    // 1.6.
    d[6] = d[7] = 2.0 * c[2];
    d[8] = d[9] = c[3];
    // toupper is undefined for negative values, which a plain char can hold for letters beyond
    // ASCII, hence the cast.
    const int first = std::toupper(static_cast<unsigned char>(name[0]));
    if (first == 'Z') {
        d[1] = d[4] = d[5] = (c[1] + c[2]) / 2.0;
    } else if (first == 'F') {  // flat bar: c0 width, c1 thickness
        d[1] = d[4] = d[5] = c[2];
        // Turning a flat bar over exchanges width and thickness. A bar of 10 by 1 gives d0 = 10,
        // d2 = 1, d6 = 2 upright, and d0 = 1, d2 = 10, d6 = 20 mirrored. Other profiles ignore the
        // flag here.
        if (mirrored) {
            d[0] = c[1], d[2] = c[0], d[6] = d[7] = 2.0 * c[0];
        } else {
            d[2] = c[1], d[6] = d[7] = 2.0 * c[1];
        }
    }
    return found;
}

void Put_Catalogue_Start(Section_Desc_Record* r, const Section_Dims& d) {
    // Only the four slots of the basic layout are written; the others keep their contents. The end
    // set becomes a full copy, so a catalogue record has no taper in its dimensions.
    r->start[0] = d.d[0];
    r->start[1] = d.d[1];
    r->start[5] = d.d[3];
    r->start[6] = d.d[2];
    std::memcpy(r->end, r->start, sizeof r->end);
}

// Series of a catalogue profile changed into type t (0 to 5), from the
// current series.
int Series_For_Type(int t, int current) {
    // Keeps the current series if it already suits the new type, otherwise takes the given one.
    // For type 0, series 7 stays 7, while series 8 becomes 5.
    auto keep = [current](std::initializer_list<int> kept, int other) {
        return std::find(kept.begin(), kept.end(), current) != kept.end() ? current : other;
    };
    switch (t) {
        case 0:
            return keep({3, 4, 5, 7, 9, 12}, 5);
        case 1:
            return 8;
        case 2:
            return keep({2, 11}, 2);
        case 3:
            return keep({1, 10}, 10);
        case 4:
            return 6;
        default:
            return 13;  // 5: Z shapes
    }
}

}  // namespace

int Section_Desc_Update_Catalogue(Section_Desc_Record* record) {
    if (record == nullptr) return 0;
    // Parametric and imported records have nothing to look up and count as success.
    if (!Catalogue(record)) return 1;
    Section_Dims d;
    const int found = Catalogue_Dims(record->name, record->ints[SD_MIRRORED] != 0, &d);
    // An unknown name also returns 1: the record number becomes 0 and the start set takes the
    // default dimensions.
    record->ints[SD_RECORD] = found > 0 ? found : 0;
    Put_Catalogue_Start(record, d);
    return 1;
}

int Section_Desc_Set_Profile(Section_Desc_Record* record, int grade_id, int code,
                             const char* name) {
    if (record == nullptr) return 0;
    // The old reference is given back before Section_Desc_Init clears the pointer, so the record
    // must have been initialised earlier. With a null name the default name stays and is looked
    // up.
    Section_Ref_Add(record->imported, -1);
    Section_Desc_Init(record);
    record->grade_id = grade_id;
    record->code = code;
    if (name != nullptr) Copy_String_Field(name, record->name, SECTION_DESC_NAME_SIZE, 0);
    return Section_Desc_Update_Catalogue(record);
}

void Section_Desc_Get_Dims(const Section_Desc_Record* record, Section_Dims* start_out,
                           Section_Dims* end_out) {
    if (record == nullptr) return;
    Section_Dims start, end;
    if (record->type == SECTION_TYPE_IMPORTED || record->type < 0 ||
        record->type > SECTION_LAST_SHAPE) {
        Section_Dims_From_Set(-1, nullptr, &start);
        end = start;
    } else if (record->ints[SD_KIND] == 0) {
        // Looked up by name again rather than taken from the start set, which holds only four of
        // the ten values.
        Catalogue_Dims(record->name, record->ints[SD_MIRRORED] != 0, &start);
        end = start;
    } else {
        Section_Dims_From_Set(record->type, record->start, &start);
        if (record->ints[SD_TAPERED])
            Section_Dims_From_Set(record->type, record->end, &end);
        else
            end = start;
    }
    if (start_out) *start_out = start;
    if (end_out) *end_out = end;
}

int Section_Desc_Change_Type(int new_type, Section_Desc_Record* record) {
    if (record == nullptr) return 0;
    Section_Dims start, end;
    // Dimensions are taken while the old type still applies, since type and kind decide how the
    // slots are read.
    Section_Desc_Get_Dims(record, &start, &end);
    int* n = record->ints;
    if (new_type == SECTION_TYPE_IMPORTED) {
        record->type = SECTION_TYPE_IMPORTED;
        // The kind and the imported pointer are left alone; only the type and the dimension sets
        // change.
        Put_Catalogue_Start(record, start);
        return 1;
    }
    // This position value is a marker, not an index. With it set, the name in the record is kept
    // and no series entry is chosen.
    const bool own_name = n[SD_POSITION] == SECTION_POSITION_OWN_NAME;
    // A parametric record stays parametric. A catalogue record becomes parametric for types 7 to
    // 9, 11 and 12, and for a flat bar without a name of its own; types 0 to 6 and a flat bar with
    // its own name can remain in the catalogue.
    const bool to_plates = n[SD_KIND] != 0 || new_type > SECTION_TYPE_FLAT_BAR ||
                           (new_type >= SECTION_TYPE_Q31 && new_type <= SECTION_TYPE_Q24) ||
                           (new_type == SECTION_TYPE_FLAT_BAR && !own_name);
    if (to_plates || new_type < 0) {
        if (n[SD_KIND] != 0 && new_type == SECTION_TYPE_TUBE) n[SD_TAPERED] = 0;
        n[SD_KIND] = 1;
        record->type = new_type;
        // Kind and type are set before this call because they select the slot layout for the
        // carried dimensions.
        Section_Desc_Put_Dims(record, &start, &end);
        return 1;
    }
    if (new_type == SECTION_TYPE_TUBE && !own_name) {  // a catalogue tube of the choice (i2, i4)
        // The stored indices may come from another series with more entries, so they are limited
        // to the tube table.
        const int diameter = std::clamp(n[SD_POSITION], 0, kTubeLastDiameter);
        const int thickness = std::clamp(n[SD_THICKNESS], 0, kTubeLastThickness);
        char tube[PROFIL_KEY_LENGTH] = "";
        Find_Tube_Profile_Name(diameter, thickness, tube);
        Copy_String_Field(tube, record->name, SECTION_DESC_NAME_SIZE, 0);
        record->type = SECTION_TYPE_TUBE;
        // The start set still carries the dimensions of the former profile, and SD_RECORD is
        // unchanged; Section_Desc_Update_Catalogue brings both into line with the new name.
        Put_Catalogue_Start(record, start);
        return 1;
    }
    // The two own-name series codes lie outside the name table. They can be chosen only when
    // own_name is true, so the table access below does not see them.
    int series;
    if (new_type == SECTION_TYPE_TUBE)
        series = SECTION_SERIES_OWN_TUBE;
    else if (new_type == SECTION_TYPE_FLAT_BAR)
        series = SECTION_SERIES_OWN_FLAT;
    else
        series = Series_For_Type(new_type, n[SD_SERIES]);
    int position = n[SD_POSITION];
    if (!own_name) {
        const int last = Profile_Name_Series_Table[series].count - 1;
        // An empty series would give last = -1, and clamp requires the upper limit not to be below
        // the lower one. Position 32 in a series of 20 names becomes 19.
        position = std::clamp(position, 0, std::max(last, 0));
        const char* entry = Profile_Series_Name(series, position);
        if (entry != nullptr) Copy_String_Field(entry, record->name, SECTION_DESC_NAME_SIZE, 0);
    }
    n[SD_SERIES] = series;
    n[SD_POSITION] = position;
    n[SD_TAPERED] = 0;
    record->type = new_type;
    Put_Catalogue_Start(record, start);
    return 1;
}

int Section_Desc_Flat_Bar_Size(const Section_Desc_Record* record, double x, double* width_out,
                               double* thickness_out) {
    double w = 0.0, t = 0.0;
    int result = 0;
    if (record != nullptr && record->ints[SD_KIND] == 0 && record->type != SECTION_TYPE_IMPORTED &&
        Profile_Series_Index(record->name) == 10) {
        float c[PROFIL_VALUE_COUNT] = {};
        char type[5] = "";
        // The number found must match the one kept in the record, so a name exchanged without
        // Section_Desc_Update_Catalogue is refused when the two differ.
        if (Profil_Read_Values(record->name, c, type) == record->ints[SD_RECORD]) {
            const bool mirrored = record->ints[SD_MIRRORED] != 0;
            w = mirrored ? c[1] : c[0];
            t = mirrored ? c[0] : c[1];
            result = 1;
        }
    } else if (record != nullptr && record->ints[SD_KIND] != 0 &&
               record->type == SECTION_TYPE_FLAT_BAR) {
        // Without taper the factor is 0 and the end set has no influence. With widths 10 and 20, x
        // = 0.3 gives 13; x itself is not limited.
        const double f = record->ints[SD_TAPERED] ? x : 0.0;
        w = (1.0 - f) * record->start[0] + f * record->end[0];
        t = (1.0 - f) * record->start[1] + f * record->end[1];
        result = 1;
    }
    // The outputs are written on failure too, as zeros, so the result has to be checked before
    // they are used.
    if (width_out) *width_out = w;
    if (thickness_out) *thickness_out = t;
    return result;
}
