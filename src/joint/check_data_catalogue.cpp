// Catalogue profiles against their catalogue.  The joint file keeps a
// catalogue profile's dimensions as they were written, and the joint is
// computed with them; a section whose dimensions are not those of the
// catalogue entry its name gives would be printed under a name that is not
// the section computed.  The check names the profile, the dimension and both
// values, or says that the name is not in the catalogue.  A damaged
// catalogue row (a dimension that is not a positive number, a section value
// that is not finite, the name stored twice) is named as such, with the
// file, the row, the field and the value: it is the catalogue that is wrong,
// not the input.
#include <cmath>
#include <cstring>
#include <string>

#include "dialogs/files/environment_file.h"
#include "joint/check_data_internal.h"
#include "parts/profile_link.h"
#include "parts/profile_services.h"
#include "parts/steel_profile.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "sections/catalogue/profil_manager.h"

namespace {

// Dimensions are tabulated to 0.1 mm; the catalogue keeps them as floats in cm.
constexpr double kTolerance = 0.05;  // mm

struct Dimension {
    const char* field;  // the file's name of the value
    const char* symbol;
    double Steel_Profile::*member;
    int listed;  // the catalogue value it is compared with (kCat_...)
};

// The catalogue value that the link gives to a dimension.
int Listed_Value_Of(double Steel_Profile::*m) {
    if (m == &Steel_Profile::d1) return kCat_h;
    if (m == &Steel_Profile::d2) return kCat_t_w;
    if (m == &Steel_Profile::d3 || m == &Steel_Profile::d5) return kCat_b;
    if (m == &Steel_Profile::d4 || m == &Steel_Profile::d6) return kCat_t_f;
    return kCat_r;
}

// The catalogue's own names of its values.
const char* Catalogue_Field(int listed) {
    switch (listed) {
        case kCat_h:
            return "h";
        case kCat_b:
            return "b";
        case kCat_t_w:
            return "t_w";
        case kCat_t_f:
            return "t_f";
        default:
            return "r1";
    }
}

// The section values the link takes from the row besides the dimensions.
struct Section_Value {
    int listed;
    const char* field;
};
constexpr Section_Value kSection_Values[] = {
    {kCat_A, "A"},         {kCat_e_z, "e_z"},
    {kCat_e_y, "e_y"},     {kCat_tan_alpha, "tan alpha"},
    {kCat_I_y, "I_y"},     {kCat_I_z, "I_z"},
    {kCat_I_xi, "I_xi"},   {kCat_W_pl_y, "W_pl,y"},
    {kCat_I_eta, "I_eta"}, {kCat_W_pl_z, "W_pl,z"},
    {kCat_I_T, "I_T"},     {kCat_I_w, "I_w"},
    {kCat_r2, "r2"},
};

// The dimensions the catalogue gives for a shape of the type (the shape
// table: d1 ... d6 and the root radius of a rolled section).
int Catalogue_Dimensions(int type, Dimension out[7]) {
    int n = 0;
    auto add = [&](const char* f, const char* s, double Steel_Profile::*m) {
        out[n++] = {f, s, m, Listed_Value_Of(m)};
    };
    switch (type) {
        case kType_Angle:
            add("d1", "l╬\\1╬r"_cp, &Steel_Profile::d1);
            add("d2", "t╬\\1╬r"_cp, &Steel_Profile::d2);
            add("d3", "l╬\\2╬r"_cp, &Steel_Profile::d3);
            add("d4", "t╬\\2╬r"_cp, &Steel_Profile::d4);
            break;
        case kType_Tube:
            add("d1", "d", &Steel_Profile::d1);
            add("d2", "t", &Steel_Profile::d2);
            return n;
        default:
            add("d1", "h", &Steel_Profile::d1);
            add("d2", "t╬\\w╬r"_cp, &Steel_Profile::d2);
            if (Profile_Is_I_Family(type)) {
                add("d3", "b╬\\fo╬r"_cp, &Steel_Profile::d3);
                add("d4", "t╬\\fo╬r"_cp, &Steel_Profile::d4);
                add("d5", "b╬\\fu╬r"_cp, &Steel_Profile::d5);
                add("d6", "t╬\\fu╬r"_cp, &Steel_Profile::d6);
            } else {
                add("d3", "b", &Steel_Profile::d3);
                add("d4", "t╬\\f╬r"_cp, &Steel_Profile::d4);
            }
            break;
    }
    add("r", "r", &Steel_Profile::r);
    return n;
}

// Whether a catalogue can be asked at all: without one (no DATA directory,
// a test without the shipped data) a name cannot be told unknown.
bool Catalogue_Present() {
    if (New_Profile_Manager_Available()) return true;
    const std::string path = Environment_File_Path("DATA", "PROFIL");
    if (path.empty()) return false;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
}

std::string Trimmed(const char* name) {
    std::string s(name, strnlen(name, kProfile_Name_Size - 1));
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

void Unknown_Name(Data_Check& k, const std::string& part, const std::string& name) {
    Check_Error(k,
                Check_Format("%s%s: Profil %s ist nicht im Profilkatalog %s\n"_cp, Check_Prefix(),
                             part.c_str(), name.c_str(), Markup_Error_Exclamation()),
                part + ": Profil " + name + " ist nicht im Profilkatalog!");
}

// The catalogue finds a name by its beginning: "IPE33" gives the values of
// IPE330.  Such a name is not the entry computed.
bool Name_Is_Entry(Data_Check& k, const std::string& part, const std::string& name) {
    char entry[kProfile_Name_Size];
    if (!Profile_Catalogue_Entry_Name(name.c_str(), entry, sizeof entry)) return true;
    std::string upper = name;
    for (char& ch : upper)
        if (ch >= 'a' && ch <= 'z') ch = char(ch - 'a' + 'A');
    if (upper == entry) return true;
    Check_Error(
        k,
        Check_Format("%s%s: Profil %s ist nicht im Profilkatalog (dort %s) %s\n"_cp, Check_Prefix(),
                     part.c_str(), name.c_str(), entry, Markup_Error_Exclamation()),
        part + ": Profil " + name + " ist nicht im Profilkatalog (dort " + entry + ")!");
    return false;
}

void Damaged_Catalogue(Data_Check& k, const std::string& part, const std::string& name,
                       const Profile_Catalogue_Row& row, const std::string& what) {
    const std::string file = row.file.empty() ? "PROFIL" : row.file;
    Check_Error(k,
                Check_Format("%s%s: Profil %s: der Profilkatalog %s ist beschädigt: %s %s\n"_cp,
                             Check_Prefix(), part.c_str(), name.c_str(), file.c_str(), what.c_str(),
                             Markup_Error_Exclamation()),
                part + ": Profil " + name + ": der Profilkatalog " + file + " ist beschädigt: "_cp +
                    what + "!");
}

// A field of the row and what is wrong with its value, never a non-finite
// number; a dimension in mm.
std::string Row_Value(const Profile_Catalogue_Row& row, const char* field, double cm,
                      bool dimension) {
    const std::string at = row.record > 0 ? Check_Format("Datensatz %ld, ", row.record) : "";
    if (!std::isfinite(cm)) return at + field + " ist keine endliche Zahl";
    return at +
           Check_Format("%s = %g%s", field, dimension ? cm * 10.0 : cm, dimension ? " mm" : "") +
           (cm < 0.0 ? " ist negativ" : " ist nicht größer als 0"_cp);
}

// The row that the link's values come from, checked before they are
// compared: false (and said) when it is damaged.  The dimensions of the
// shape must be positive (the root radius may be 0: the link then takes
// t_f), every other value the link takes finite.
bool Catalogue_Row_Sound(Data_Check& k, const std::string& part, const std::string& name,
                         const Profile_Manager_Link& link, const Dimension* dims, int n) {
    Profile_Catalogue_Row row;
    if (!Profile_Catalogue_Row_Of(name.c_str(), &row)) return true;  // no row of its own
    if (row.duplicate > 0) {
        Damaged_Catalogue(k, part, name, row,
                          Check_Format("die Datensätze %ld und %ld heißen beide %s"_cp, row.record,
                                       row.duplicate, name.c_str()));
        return false;
    }
    for (int i = 0; i < n; ++i) {
        const double cm = link.values[dims[i].listed];
        const bool radius = dims[i].listed == kCat_r;
        if (std::isfinite(cm) && (radius ? cm >= 0.0 : cm > 0.0)) continue;
        Damaged_Catalogue(k, part, name, row,
                          Row_Value(row, Catalogue_Field(dims[i].listed), cm, true));
        return false;
    }
    for (const Section_Value& v : kSection_Values) {
        if (std::isfinite(link.values[v.listed])) continue;
        Damaged_Catalogue(k, part, name, row,
                          Row_Value(row, v.field, link.values[v.listed], false));
        return false;
    }
    return true;
}

// With rows_only the row alone is checked (after a range fault, where the
// values may have come from a damaged row: a new position's defaults).
void Check_Catalogue_Profile(Data_Check& k, const std::string& part, const Steel_Profile& p,
                             bool rows_only) {
    if (p.source != kProfile_Catalogue || p.type <= kType_Default || p.type >= kProfile_Types)
        return;
    // The name as the section values take it ("HEB260" is "HE260B").
    char spelt[kProfile_Name_Size];
    std::memcpy(spelt, p.name, sizeof spelt);
    spelt[kProfile_Name_Size - 1] = '\0';
    Normalise_HE_Name(spelt);
    const std::string name = Trimmed(spelt);
    if (name.empty()) return;  // the section values say "Fehler bei der Profilauswahl"

    Profile_Manager_Link link;
    Profile_Manager_Link_Init(&link);
    Profile_Manager_Link_Set_Name(&link, name.c_str());
    if (rows_only) {
        Dimension dims[7];
        const int n = Catalogue_Dimensions(p.type, dims);
        if (link.value_record) Catalogue_Row_Sound(k, part, name, link, dims, n);
        return;
    }
    if (!link.value_record) {
        if (Catalogue_Present())
            Unknown_Name(k, part, name);
        else
            Check_Note(k, Check_Format("%s%s: Profil %s nicht mit dem Profilkatalog verglichen "
                                       "(Katalog nicht vorhanden)\n"_cp,
                                       Check_Prefix(), part.c_str(), name.c_str()));
        return;
    }
    if (!Name_Is_Entry(k, part, name)) return;
    int type = p.type;
    if (!Find_Profile_In_Library(name.c_str(), &type)) {
        Check_Error(k,
                    Check_Format("%s%s: Profil %s passt nicht zum Querschnittstyp %d %s\n"_cp,
                                 Check_Prefix(), part.c_str(), name.c_str(), p.type,
                                 Markup_Error_Exclamation()),
                    part + ": Profil " + name + " passt nicht zum Querschnittstyp!");
        return;
    }
    Dimension dims[7];
    const int n = Catalogue_Dimensions(p.type, dims);
    if (!Catalogue_Row_Sound(k, part, name, link, dims, n)) return;
    Steel_Profile entry = p;
    Profile_From_Manager_Link(&link, &entry);
    for (int i = 0; i < n; ++i) {
        const double written = p.*dims[i].member;
        const double listed = entry.*dims[i].member;
        if (std::fabs(written - listed) <= kTolerance) continue;
        Check_Error(k,
                    Check_Format("%s%s: Profil %s: %s (%s) = %g mm, im Profilkatalog %g mm %s\n"_cp,
                                 Check_Prefix(), part.c_str(), name.c_str(), dims[i].field,
                                 dims[i].symbol, written, listed, Markup_Error_Exclamation()),
                    Check_Format("%s: Profil %s: %s = %g mm, im Profilkatalog %g mm!", part.c_str(),
                                 name.c_str(), dims[i].field, written, listed));
    }
}

void Catalogue_Profiles(Data_Check& k, bool rows_only) {
    const Joint_Connection& c = *k.c;
    const bool cover =
        c.joint_type == kJoint_Beam_Splice && c.right.connection_kind == kConnection_Cover_Plates;
    if (!cover) Check_Catalogue_Profile(k, "Stütze"_cp, c.column.profile, rows_only);
    // A cover-plate splice names its beams as the splice check does: the
    // first side's beam "Träger", the second's "Träger rechts".
    static const char* const kBeam[2][2] = {{"Träger rechts"_cp, "Träger links"_cp},
                                            {"Träger"_cp, "Träger rechts"_cp}};
    for (int i = 0; i < 2; ++i) {
        if (!Side_Used(c, i) && !cover) continue;
        const Joint_Side& s = i == 0 ? c.right : c.left;
        const std::string side = i == 0 ? "rechts" : "links";
        Check_Catalogue_Profile(k, kBeam[cover][i], s.beam.profile, rows_only);
        if (s.connection_kind == kConnection_Flange_Angles && !cover)
            Check_Catalogue_Profile(k, "Winkel "_cp + side, s.angle_profile, rows_only);
    }
}

}  // namespace

void Check_Catalogue_Profiles(Data_Check& k) {
    Catalogue_Profiles(k, false);
}

void Check_Catalogue_Rows(Data_Check& k) {
    Catalogue_Profiles(k, true);
}
