/*
 * Manages the description record of a member's section: filling it, copying it, cutting it, and
 * moving it to and from text. Dimensions pass through Section_Dims: Put_Set packs the ten general
 * values into the slots of one type, and Section_Dims_From_Set unpacks them and derives the ones
 * the type does not store. Each record counts as one reference on its imported section, so copying
 * or reading adds one and releasing or refilling gives one back. The Set functions therefore need
 * a record that was initialised before, while Init, Copy and Read overwrite their target without
 * giving anything back.
 */
#include "sections/request/section_desc.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "foundation/textfields.h"
#include "sections/imported/silox_ein.h"

namespace {

constexpr double kDefaultDims[SECTION_DESC_SLOTS] = {20, 10, 1, 1, 10, 10, 2, 2, 1, 1};
// Tolerance on the relative position along the member (0 to 1), not on a length.
constexpr double kEndTolerance = 1e-6;

void Copy_Set(double* target, const double* source) {
    std::memcpy(target, source, sizeof(double) * SECTION_DESC_SLOTS);
}

// (1 - x)·f + x·g slot by slot.
void Interpolate_Set(double* out, const double* f, const double* g, double x) {
    // Each slot is read before it is written, so out may be the same array as f or g. x is not
    // limited to 0..1; a value outside extrapolates.
    for (int i = 0; i < SECTION_DESC_SLOTS; ++i) out[i] = (1.0 - x) * f[i] + x * g[i];
}

// The slots that every shape shares: s0 h, s1 b, s5 t_f, s6 t_w.
void Put_Basic_Slots(double* set, const Section_Dims& d) {
    set[0] = d.d[0];
    set[1] = d.d[1];
    set[5] = d.d[3];
    set[6] = d.d[2];
}

// The dimension record into one set by the slot table of the type.
void Put_Set(int type, double* s, const Section_Dims& dims) {
    // Slots that a type does not use keep their former contents. The assignments must stay the
    // inverse of those in Section_Dims_From_Set, otherwise a shape would change its dimensions
    // when it is unpacked and packed again.
    const double* d = dims.d;
    switch (type) {
        case SECTION_TYPE_Q31:
            s[0] = d[3], s[1] = d[2], s[2] = d[1], s[3] = d[0], s[4] = d[6];
            break;
        case SECTION_TYPE_Q23:
            s[0] = d[0], s[1] = d[4], s[2] = d[5], s[3] = d[2], s[4] = d[8], s[5] = d[9];
            s[6] = d[6], s[7] = d[7];
            break;
        case SECTION_TYPE_Q24:
            s[0] = d[0], s[1] = d[4], s[2] = d[2], s[3] = d[8], s[4] = d[9], s[5] = d[6];
            s[6] = d[7];
            break;
        case SECTION_TYPE_FLAT_BAR:
            s[0] = d[0], s[1] = d[2];
            break;
        case SECTION_TYPE_ROUND_BAR:
            s[0] = d[2];
            break;
        case SECTION_TYPE_Q22:
            s[0] = d[0], s[1] = d[4], s[2] = d[5], s[4] = d[9], s[5] = d[8], s[6] = d[2];
            break;
        default:  // 0 to 6, and the catalogue layout of every other type
            Put_Basic_Slots(s, dims);
            break;
    }
}

void Init_Fields(Section_Desc_Record* r, int grade_id, int code) {
    std::memset(r, 0, sizeof *r);
    r->grade_id = grade_id;
    r->code = code;
    r->ints[SD_SERIES] = 5;
    r->ints[SD_POSITION] = 32;
    r->ints[SD_RECORD] = 311;
    r->ints[9] = 7319;
    r->set1[0] = 180.0;
    r->set1[1] = 1.0;
    std::strcpy(r->name, "IPE300");
}

void Give_Back(Section_Desc_Record* record) {
    // The pointer itself stays in the record, so it has to be overwritten afterwards; giving back
    // twice would lower the count twice.
    Section_Ref_Add(record->imported, -1);
}

bool Tapered(const Section_Desc_Record* r) {
    return r->ints[SD_TAPERED] != 0;
}

}  // namespace

void Section_Dims_From_Set(int type, const double set[SECTION_DESC_SLOTS], Section_Dims* dims) {
    if (dims == nullptr) return;
    double* d = dims->d;
    const double* s = set;
    switch (type) {
        case SECTION_TYPE_I:
        case SECTION_TYPE_RHS:
        case SECTION_TYPE_CHANNEL:
        case SECTION_TYPE_T:
        case SECTION_TYPE_ANGLE:
        case SECTION_TYPE_Z:
        case SECTION_TYPE_TUBE:
            d[0] = s[0], d[1] = s[1], d[3] = s[5], d[2] = s[6];
            d[4] = s[1], d[8] = d[9] = s[5], d[6] = d[7] = 0.2 * s[1], d[5] = 0.4 * s[1];
            break;
        case SECTION_TYPE_Q31:
            d[3] = s[0], d[2] = s[1], d[1] = s[2], d[0] = s[3], d[6] = s[4];
            d[4] = s[2], d[8] = d[9] = s[0], d[7] = s[4], d[5] = 2 * s[4];
            break;
        case SECTION_TYPE_Q23:
            d[0] = s[0], d[4] = s[1], d[5] = s[2], d[2] = s[3], d[8] = s[4], d[9] = s[5];
            d[6] = s[6], d[7] = s[7], d[1] = s[1], d[3] = s[4];
            break;
        case SECTION_TYPE_Q24:
            d[0] = s[0], d[4] = s[1], d[2] = s[2], d[8] = s[3], d[9] = s[4], d[6] = s[5];
            d[7] = s[6], d[1] = s[1], d[3] = s[3], d[5] = 2 * s[6];
            break;
        case SECTION_TYPE_FLAT_BAR:
            d[0] = s[0], d[2] = s[1], d[1] = d[4] = s[0], d[3] = d[8] = d[9] = s[1];
            d[6] = d[7] = 0.2 * s[0], d[5] = 0.4 * s[0];
            break;
        case SECTION_TYPE_ROUND_BAR:
            // The one stored size becomes the thickness, and the widths follow in fixed
            // proportion: s0 = 2 gives d0 = d1 = d4 = 20, d6 = d7 = 4 and d5 = 8. Put_Set reads d2
            // back, so the size survives the round trip.
            d[2] = d[3] = d[8] = d[9] = s[0], d[0] = d[1] = d[4] = 10 * s[0];
            d[6] = d[7] = 2 * s[0], d[5] = 4 * s[0];
            break;
        case SECTION_TYPE_Q22:
            d[0] = s[0], d[4] = s[1], d[5] = s[2], d[9] = s[4], d[8] = s[5], d[2] = s[6];
            d[1] = s[1], d[3] = s[5], d[6] = d[7] = 0.2 * s[1];
            break;
        default:
            // The set is not read here, so callers may pass null together with a type outside 0 to
            // 12.
            std::memcpy(d, kDefaultDims, sizeof kDefaultDims);
            break;
    }
}

int Section_Desc_Init(Section_Desc_Record* record) {
    if (record == nullptr) return 0;
    // Meant for storage that holds no reference yet, since the old contents are wiped unseen.
    Init_Fields(record, 5, 110);
    return 1;
}

int Section_Desc_Copy(Section_Desc_Record* target, const Section_Desc_Record* source) {
    if (target == nullptr || source == nullptr) return 0;
    // Overlapping memcpy is undefined, hence the test for the same record. The reference below is
    // added in either case.
    if (target != source) std::memcpy(target, source, sizeof *target);
    Section_Ref_Add(target->imported, 1);
    return 1;
}

void Section_Desc_Release(Section_Desc_Record* record) {
    if (record != nullptr) Give_Back(record);
}

int Section_Desc_Set_Plates(Section_Desc_Record* record, int grade_id, int code, int type,
                            int tapered, const Section_Dims* start, const Section_Dims* end) {
    if (record == nullptr) return 0;
    // Must come before Init_Fields, which would erase the pointer to the section being given back.
    Give_Back(record);
    Init_Fields(record, grade_id, code);
    record->type = type;
    record->ints[SD_KIND] = 1;
    record->ints[SD_TAPERED] = tapered != 0;
    // Type, kind and taper flag have to be set by now, because Section_Desc_Put_Dims chooses the
    // slot layout from them. If either dimension record is null, both sets stay zero, even for a
    // member without taper.
    if (start != nullptr && end != nullptr) Section_Desc_Put_Dims(record, start, end);
    return 1;
}

int Section_Desc_Set_Imported(Section_Desc_Record* record, int grade_id, int code,
                              Imported_Section* section) {
    if (record == nullptr) return 0;
    Give_Back(record);
    Init_Fields(record, grade_id, code);
    record->type = SECTION_TYPE_IMPORTED;
    // With a null section the record is still of type 999, just without a section.
    if (section != nullptr) record->imported = Section_Ref_Add(section, 1);
    return 1;
}

void Section_Desc_Put_Dims(Section_Desc_Record* record, const Section_Dims* start,
                           const Section_Dims* end) {
    if (record == nullptr || start == nullptr) return;
    const bool shape =
        record->ints[SD_KIND] != 0 && record->type >= 0 && record->type <= SECTION_LAST_SHAPE;
    // Catalogue profiles, imported sections and unknown types keep only the four basic slots and
    // cannot taper, so the end set repeats the start set.
    if (!shape) {
        Put_Basic_Slots(record->start, *start);
        Copy_Set(record->end, record->start);
        return;
    }
    Put_Set(record->type, record->start, *start);
    // A tube gets equal sets even when the taper flag is set. A missing end record is treated the
    // same way.
    if (Tapered(record) && record->type != SECTION_TYPE_TUBE && end != nullptr)
        Put_Set(record->type, record->end, *end);
    else
        Copy_Set(record->end, record->start);
}

// Shortens the record to the piece between the relative positions x0 and x1. A height running from
// 20 to 60, cut at 0.25 and 0.5, becomes 30 at the start and 40 at the end.
int Section_Desc_Cut(Section_Desc_Record* record, double x0, double x1) {
    if (record == nullptr) return 0;
    if (!Tapered(record)) return 1;
    // An end that is not moved is left untouched, so repeated cuts add no rounding there.
    const bool keep_start = std::fabs(x0) <= kEndTolerance;
    const bool keep_end = std::fabs(x1 - 1.0) <= kEndTolerance;
    double f[SECTION_DESC_SLOTS], g[SECTION_DESC_SLOTS];
    // Both sets are saved first, because the new start is written before the new end is
    // interpolated from the old pair.
    Copy_Set(f, record->start);
    Copy_Set(g, record->end);
    if (!keep_start) Interpolate_Set(record->start, f, g, x0);
    if (!keep_end) Interpolate_Set(record->end, f, g, x1);
    return 1;
}

int Section_Desc_Copy_At(Section_Desc_Record* target, const Section_Desc_Record* source, double x) {
    if (target == nullptr || source == nullptr) return 0;
    // This plain local copy is not counted as a reference; Section_Desc_Copy at the end adds the
    // one for the target. Working on the copy leaves the source unchanged. The taper flag stays as
    // it was, with equal sets at both ends.
    Section_Desc_Record copy = *source;
    if (Tapered(&copy)) {
        Interpolate_Set(copy.start, source->start, source->end, x);
        Copy_Set(copy.end, copy.start);
    } else {
        Copy_Set(copy.end, copy.start);
    }
    return Section_Desc_Copy(target, &copy);
}

// ---------------------------------------------------------------- text form

int Section_Desc_Write(FILE* file, const Section_Desc_Record* record) {
    if (file == nullptr || record == nullptr) return 0;
    // After the first failed write, ok skips all further output.
    bool ok = std::fprintf(file, "%d %d %d\n", record->type, record->grade_id, record->code) > 0;
    for (int i = 0; i < SECTION_DESC_SLOTS; ++i)
        ok = ok && std::fprintf(file, " %d", record->ints[i]) > 0;
    ok = ok && std::fputc('\n', file) != EOF;
    for (const double* set : {record->set1, record->start, record->end}) {
        // %lf prints six decimals, so smaller digits are lost when the record is read back.
        for (int i = 0; i < SECTION_DESC_SLOTS; ++i)
            ok = ok && std::fprintf(file, " %lf", set[i]) > 0;
        ok = ok && std::fputc('\n', file) != EOF;
    }
    ok = ok && Write_Quoted_String(file, record->name) == 0 && std::fputc('\n', file) != EOF;
    // The pointer is stored as a list number, so the imported-section list has to be in place
    // before the record is read again.
    ok = ok && std::fprintf(file, "%d\n", QImport_Section_Number(record->imported)) > 0;
    return ok && std::ferror(file) == 0;
}

int Section_Desc_Read(FILE* file, Section_Desc_Record* record) {
    if (file == nullptr || record == nullptr) return SECTION_DESC_READ_FAILED;
    // Everything is read into a local record first, so a failed read leaves the caller's record
    // unchanged.
    Section_Desc_Record r;
    std::memset(&r, 0, sizeof r);
    // The type indexes the shape tables: a shape 0..12 or an imported
    // section; it is read wide, so a number beyond int cannot wrap into them.
    long type = 0;
    if (std::fscanf(file, " %ld%d%d", &type, &r.grade_id, &r.code) != 3)
        return SECTION_DESC_READ_FAILED;
    if (type != SECTION_TYPE_IMPORTED && (type < 0 || type > SECTION_LAST_SHAPE))
        return SECTION_DESC_READ_FAILED;
    r.type = static_cast<int>(type);
    for (int& v : r.ints)
        if (std::fscanf(file, " %d", &v) != 1) return SECTION_DESC_READ_FAILED;
    // scanf also accepts texts such as "nan" and "inf", which isfinite turns away before they
    // reach the dimensions.
    for (double* set : {r.set1, r.start, r.end})
        for (int i = 0; i < SECTION_DESC_SLOTS; ++i)
            if (std::fscanf(file, " %lf", &set[i]) != 1 || !std::isfinite(set[i]))
                return SECTION_DESC_READ_FAILED;
    // The name must stand between the guillemets; an empty name «» is a
    // name (the writer puts it out for records without one).
    const int open = Skip_Blanks(file);
    if (open != 0xAE) return SECTION_DESC_READ_FAILED;
    // The opening mark was only looked at; it goes back so that Read_Quoted_String meets the
    // complete quoted text.
    std::ungetc(open, file);
    char name[kQuotedStringSize];
    Read_Quoted_String(file, name);
    Copy_String_Field(name, r.name, SECTION_DESC_NAME_SIZE, 0);
    int number = 0;
    if (std::fscanf(file, " %d", &number) != 1) return SECTION_DESC_READ_FAILED;
    r.imported = QImport_Section_By_Number(number);
    *record = r;
    // The record has already been handed over here, so the caller also gets it when the section is
    // missing.
    if (r.imported == nullptr)
        return r.type == SECTION_TYPE_IMPORTED ? SECTION_DESC_READ_IMPORT_MISSING
                                               : SECTION_DESC_READ_OK;
    Section_Ref_Add(r.imported, 1);
    return SECTION_DESC_READ_OK;
}

// ---------------------------------------------------------- imported sections

int Section_Desc_Load_Imports() {
    QImport_Read_Conversion_File(-1);
    Write_SILOX_EIN();
    return 1;
}

int Section_Desc_Save_Imports() {
    // Purging comes first, so that both files are written from the list it leaves.
    QImport_Purge_Unused();
    QImport_Write_Conversion_File(-1);
    Write_SILOX_EIN();
    return 1;
}

int Section_Desc_Edit_Imported(Section_Desc_Record* record) {
    if (record == nullptr || record->type != SECTION_TYPE_IMPORTED) return 0;
    Imported_Section* copy = nullptr;
    if (record->imported != nullptr) {
        // The program works on a copy, so other records that share the section keep theirs
        // unchanged.
        copy = QImport_Add_Section(record->imported);
        if (copy == nullptr) return 1;
    }
    Imported_Section* edited = QImport_Run_Section_Program(1, copy);
    if (edited != nullptr) {
        // Merging may return a section already in the list, even the record's own; then the
        // reference stays where it is.
        Imported_Section* kept = QImport_Merge_Duplicate(edited);
        if (kept != record->imported) {
            Section_Ref_Add(kept, 1);
            Section_Ref_Add(record->imported, -1);
            record->imported = kept;
        }
    }
    // Purging has to wait until the record's reference has moved to the kept section. The result
    // is 1 even when nothing was edited.
    QImport_Purge_Unused();
    Write_SILOX_EIN();
    return 1;
}
