/*
 * Writes a Steel_Profile as a versioned text section, reads such sections back and fills profiles
 * from catalogue names or plates. Reading goes through a local copy that replaces the caller's
 * profile only once everything has been accepted. Catalogue fills all take one path: initialise a
 * link, set its name, fill the profile from it, then compute the section values. The writer and
 * the reader share one field order, so a new field needs a new version number and a gate in the
 * reader.
 */
#include "parts/profile_file.h"

#include <cstring>

#include "parts/profile_link.h"
#include "parts/steel_profile_values.h"
#include "platform/cp850.h"
#include "platform/printf_format.h"
#include "platform/wrx_messages.h"
#include "printlist/text_utils.h"

namespace {

// Both flags last for the whole run, so a joint with twenty affected profiles raises each note
// once.
int Manager_Note_Shown = 0;     // "Der neue Profilmanager ist verfügbar"
int No_Manager_Note_Shown = 0;  // "Der neue Profilmanager ist nicht verfügbar"

void Show_Note_Once(int* shown, const char* text) {
    // In refresh mode the flag stays 0, so the note can still appear at a later read.
    if (*shown || In_Refresh_Mode()) return;
    *shown = 1;
    PrintMessage("%s", text);
}

// A catalogue profile by name: the link fills dimensions and values.
void Default_From_Catalogue(Steel_Profile* p, int type, const char* name) {
    if (!p) return;
    Init_Profile(p);
    p->source = kProfile_Catalogue;
    p->type = type;
    Profile_Manager_Link link;
    // Clears the link, so it has to come before the name is set.
    Profile_Manager_Link_Init(&link);
    Profile_Manager_Link_Set_Name(&link, name);
    Profile_From_Manager_Link(&link, p);
    // The link pads the name to 39 characters; the padding is cut off again here, so "HE280A" ends
    // with six characters.
    size_t n = strnlen(p->name, kProfile_Name_Size - 1);
    while (n > 0 && p->name[n - 1] == ' ') p->name[--n] = '\0';
    // The link fill leaves the material alone, so it is set here.
    Material_Init_Default(&p->material);
    Compute_Profile_Values(p, nullptr, 0, nullptr);
}

// The angle's name in the spelling of the profile manager in use.
void Default_Angle(Steel_Profile* p, const char* new_name, const char* old_name) {
    // The call with null only asks for the availability, connecting the services first if no link
    // has done so yet.
    Default_From_Catalogue(p, 3, Profile_Manager_Link_Init(nullptr) ? new_name : old_name);
}

}  // namespace

// A failed write does not stop the later ones; the failures are collected in bad and reported once
// as 1.
int Write_Profile(FILE* file, const Steel_Profile* p) {
    if (!file || !p) return 1;
    // The name stays one word: always 39 characters, blanks as '~'.
    char name[kProfile_Name_Size];
    // The padding and tildes go into a copy, since the profile is const; the end is forced because
    // the whole field is copied.
    std::memcpy(name, p->name, sizeof name);
    name[kProfile_Name_Size - 1] = '\0';
    Pad_String_With_Blanks(name, kProfile_Name_Size);
    // The reader takes the name with %39s, which stops at a blank: "R 88.9 x 5.0(w)" would come
    // back as "R" and its rest would be taken for material data.
    Blanks_To_Tilde(name);
    int bad = 0;
    bad |= std::fprintf(file, " %d\n", kProfile_File_Version) < 0;
    bad |=
        std::fprintf(file, " %d %d %lf %lf %lf %lf %lf %lf %d %lf %lf %lf\n", p->source, p->type,
                     p->d1, p->d2, p->d3, p->d4, p->d5, p->d6, p->rolled, p->r, p->a_o, p->a_u) < 0;
    bad |= std::fprintf(file, " %s\n", name) < 0;
    bad |= Material_Write(file, &p->material) != 0;
    bad |= std::fprintf(file, " %lf %d\n", p->r2, p->manager_profile) < 0;
    bad |= std::fprintf(file, " %lf %lf %d %d\n", p->d7, p->d8, p->full_penetration_upper,
                        p->full_penetration_lower) < 0;
    bad |= std::fprintf(file, " %d\n", p->hot_finished) < 0;
    return bad ? 1 : 0;
}

// Fields a file's version lacks keep the values of Init_Profile: the name comes with version 1, r2
// with 3, the manager flag with 4, d7 and d8 with 5, the penetration flags with 6 and hot_finished
// with 10. On failure the caller's profile is unchanged.
int Read_Profile(FILE* file, Steel_Profile* out) {
    if (!file || !out) return 1;
    constexpr const char* kSection = "Profildaten";
    int version = 0;
    if (!Read_Section_Version(file, kProfile_File_Version, 0, kSection, &version)) return 1;
    Steel_Profile copy;
    Steel_Profile* p = &copy;
    Init_Profile(p);
    // The value set by Init_Profile stands for this run's profile manager and is compared below
    // with what the file stored.
    const int available = p->manager_profile;
    if (Read_Fields(file, kSection,
                    {Int_Field("source", &p->source, 0, 9), Int_Field("type", &p->type),
                     Real_Field("d1", &p->d1), Real_Field("d2", &p->d2), Real_Field("d3", &p->d3),
                     Real_Field("d4", &p->d4), Real_Field("d5", &p->d5), Real_Field("d6", &p->d6),
                     Int_Field("rolled", &p->rolled, 0, 1), Real_Field("r", &p->r),
                     Real_Field("a_o", &p->a_o), Real_Field("a_u", &p->a_u)}))
        return 1;
    if (version >= 1) {
        // The name is bounded by its field.
        char name[kProfile_Name_Size] = {};
        if (Checked_Fscanf(file, "%39s", name) != 1) return Section_Short_Read(kSection);
        Tilde_To_Blanks(name);
        std::memcpy(p->name, name, sizeof name);
        Pad_String_With_Blanks(p->name, kProfile_Name_Size);
    }
    if (Material_Read(file, &p->material)) return 1;  // said by the material's reader
    if (version <= 1) {
        if (p->source == kProfile_Catalogue) {
            char name[kProfile_Name_Size];
            // Set_Profile_From_Library resets the profile before it uses the name, so it must not
            // be handed p->name itself.
            std::memcpy(name, p->name, sizeof name);
            Set_Profile_From_Library(p, name);
        } else if (p->type >= kType_Round_Bar && p->type < kType_Trapezoid) {
            ++p->type;  // the shape list gained the round bar at position 2
        }
    }
    // Checked only after the shift for old files, because the type was read without limits.
    if (p->type < kType_Default || p->type > kType_Trapezoid)
        return Section_Read_Fault(kSection, "Index außerhalb der Tabellen"_cp);
    if (version >= 3 && Read_Finite_Real(file, &p->r2, kSection, "r2")) return 1;
    // These versions end here: they hold no manager flag, so the profile takes the one of this
    // run.
    if (version <= 3) {
        p->manager_profile = available;
        if (available && p->source == kProfile_Catalogue)
            Show_Note_Once(&Manager_Note_Shown,
                           "!! Der neue Profilmanager ist verfügbar !!\nBitte kontrollieren Sie "
                           "die gewählten Profile."_cp);
        *out = copy;
        return 0;
    }
    // Read into a local, since the profile is to carry this run's availability and not that of the
    // run that wrote the file.
    int stored = 0;
    if (Read_Bounded_Int(file, &stored, 0, 1, kSection, "manager_profile")) return 1;
    if (!available && stored && p->source == kProfile_Catalogue) {
        p->source = kProfile_Parametrised;  // the stored dimensions stand
        Show_Note_Once(
            &No_Manager_Note_Shown,
            "!! ACHTUNG !!\nDer neue Profilmanager ist nicht verfügbar.\nDie betroffenen "
            "Profile werden parametrisiert angezeigt."_cp);
    }
    p->manager_profile = available;
    // Each version test stands before its read, so a version 5 file reads d7 and d8 and nothing
    // after them; the first failing group ends the read.
    if ((version >= 5 &&
         Read_Fields(file, kSection, {Real_Field("d7", &p->d7), Real_Field("d8", &p->d8)})) ||
        (version >= 6 &&
         Read_Fields(file, kSection,
                     {Int_Field("full_penetration_upper", &p->full_penetration_upper, 0, 1),
                      Int_Field("full_penetration_lower", &p->full_penetration_lower, 0, 1)})) ||
        (version >= 10 && Read_Bounded_Int(file, &p->hot_finished, 0, 1, kSection, "hot_finished")))
        return 1;
    *out = copy;
    return 0;
}

// The name must not point into p, which is reset before the look-up. Type and material are saved
// first because the reset covers them too.
int Set_Profile_From_Library(Steel_Profile* p, const char* name) {
    if (!p || !name) return 1;
    Material material;
    Material_Copy(&p->material, &material);
    const int type = p->type;
    Init_Profile(p);
    p->source = kProfile_Catalogue;
    p->type = type;
    Profile_Manager_Link link;
    const int available = Profile_Manager_Link_Init(&link);
    Profile_Manager_Link_Set_Name(&link, name);
    Profile_From_Manager_Link(&link, p);
    int result = 1;
    // Success needs both look-ups: the name found in the library and a value record in the link.
    // The saved material returns only when the library knows the name.
    if (Find_Profile_In_Library(name, &p->type)) {
        result = link.value_record ? 0 : 1;
        Material_Copy(&material, &p->material);
        // The old catalogue keeps the radii of channels the other way round.
        if (p->type == kType_C && !available && p->r < p->r2) {
            // With r = 4 and r2 = 8 the profile leaves with 8 and 4; radii already in order are
            // not touched.
            const double r = p->r;
            p->r = p->r2;
            p->r2 = r;
        }
    }
    Compute_Profile_Values(p, nullptr, 0, "");
    return result;
}

void Profile_From_Plate(const Plate* plate, Steel_Profile* p) {
    if (!plate || !p) return;
    Init_Profile(p);
    p->source = kProfile_Parametrised;
    p->type = kType_Flat_Bar;
    // The width becomes d1 and the thickness d2, so a 200 x 15 plate gives d1 = 200 and d2 = 15.
    p->d1 = plate->b;
    p->d2 = plate->t;
    Material_Copy(&plate->material, &p->material);
    Compute_Profile_Values(p, nullptr, 0, nullptr);
}

double Profile_Net_Area(const Steel_Profile* p, int direction, int n, double d, double t) {
    if (!p) return 0.0;
    double A = p->A;
    const bool uneven = direction == 0 ? p->d1 < p->d3 - 0.1 : p->d3 < p->d1 - 0.1;
    if (p->type == kType_Angle && uneven) {
        Steel_Profile copy;
        Copy_Profile(p, &copy);
        Compute_Profile_Values(&copy, nullptr, 0, nullptr);
        A = copy.A;
    }
    // For A = 2500, two holes of 22 and t = 10 the result is 2500 - 440 = 2060.
    return A - n * d * t;
}

void Set_Default_Profile_HE280A(Steel_Profile* p) {
    Default_From_Catalogue(p, 5, "HE280A");
}
void Set_Default_Angle_L150x100x10(Steel_Profile* p) {
    Default_Angle(p, "L 150 X 100 X 10", "L150X100X10");
}
void Set_Default_Angle_L120x10(Steel_Profile* p) {
    Default_Angle(p, "L 120 X 10", "L120X10");
}
void Set_Default_Angle_L100x10(Steel_Profile* p) {
    Default_Angle(p, "L 100 X 10", "L100X10");
}
void Set_Default_Profile_T100(Steel_Profile* p) {
    Default_From_Catalogue(p, 11, "T100");
}
void Set_Default_Tube_88_9x5(Steel_Profile* p) {
    Default_From_Catalogue(p, 9, "R 88.9 x 5.0(w)");
}

// Needs no catalogue: the dimensions are set directly and have to stand before the values are
// computed.
void Set_Default_Flat_Bar_100x10(Steel_Profile* p) {
    if (!p) return;
    Init_Profile(p);
    p->source = kProfile_Parametrised;
    p->type = kType_Flat_Bar;
    p->d1 = 100.0;
    p->d2 = 10.0;
    Material_Init_Default(&p->material);
    Compute_Profile_Values(p, nullptr, 0, nullptr);
}
