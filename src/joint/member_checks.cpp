/*
 * Brings the input of a beam or a column into a consistent state and checks it. The records are
 * changed in place: thin throats are raised, plates cut to the room available, parts that the
 * profile type cannot carry cleared. Beam_Geometry_Check first sets the flags for inclination and
 * haunch from the angles, Haunch may withdraw them, and Face_Section then builds the section at
 * the connection from what is left, so this order matters. Column_Member_Check does the same for a
 * column, without haunch and face section. An error is remembered and the remaining checks still
 * run, so one pass reports as much as possible.
 */
#include "joint/member_checks.h"

#include <algorithm>
#include <cmath>

#include "components/component_shared.h"
#include "components/joint_model/joint_geometry.h"
#include "foundation/constants.h"
#include "parts/steel_profile_values.h"
#include "platform/cp850.h"
#include "platform/wrx_messages.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"

namespace {

constexpr double kMin_Throat = 3.0;

// The prefix pointer may be null, which "%s" must not receive.
const char* Pre() {
    return Print_Line_Prefix ? Print_Line_Prefix : "";
}

// Raises a throat between 0.01 and 3 mm to 3 mm with the note.
void Raise_Throat(double* a, Printf_Format<const char*, const char*, double, double> format,
                  const char* label, FILE* file) {
    // A throat up to 0.01 mm counts as not given and stays; 2.5 mm becomes 3.0 mm in the record
    // itself, so later checks use the raised value.
    if (*a > 0.01 && *a < kMin_Throat) {
        *a = kMin_Throat;
        OLI_Printf(file, format, Pre(), label, kMin_Throat, kMin_Throat);
    }
}

// Length of a transverse stiffener within the clear depth h_c with cope c.
void Limit_Stiffener_Length(Plate* p, double h_c, double cope) {
    // A length up to 0.1 counts as not given, which Beam_Geometry_Check reads as full depth.
    if (p->l > 0.1) {
        // A stiffener that ends within one cope of the far flange is run through. With h_c = 260
        // and a cope of 20, a length of 250 becomes 260 and 200 stays.
        if (p->l > h_c || p->l > h_c + 0.001 - cope) p->l = h_c;
        // Two copes would use up the whole length. With a cope of 20, a length of 30 is reset to 0
        // and thus to not given.
        if (p->l < 2.0 * cope) p->l = 0.0;
    }
}

// The twisting stiffener said in the data check, where it is given, not
// only in the component's block.
void Note_Twisting_Stiffener(const Plate& s, const Steel_Profile& column, FILE* file) {
    double b = 0.0, ratio = 0.0, limit = 0.0;
    // The call also fills b, ratio and limit for the text. The finding is a note: it sets no error
    // and leaves the stiffener in the record.
    if (!file || !Column_Stiffener_Twists(&s, &column, &b, &ratio, &limit)) return;
    OLI_Printf(
        file,
        "%sStegsteifen %.1lf x %.1lf mm: I╬\\T╬r / I╬\\p╬r = %.4lf < 5.3 f╬\\y╬r / E = "
        "%.4lf (EN 1993-1-5, 9.2.1(8)): nicht wirksam, Grundkomponente 2 ohne Steifen %s\n"_cp,
        OLI_Line_Prefix, s.t, b, ratio, limit, Markup_Warning_Exclamation());
}

// A width up to 0.1 is left alone, since it stands for the default; Column_Stiffener_Twists then
// takes the remaining half width. The change is reported as a message, not in the print file.
void Limit_Width(Plate* p, const Steel_Profile* profile, int messages, const char* message) {
    const double outstand = Half_Remaining_Width(profile);
    if (p->b > 0.1 && p->b > outstand) {
        p->b = outstand;
        if (messages) PrintMessage("%s", message);
    }
}

// Web plates of a member (beam or column): throat minimum, working copy
// with the default thickness and width, its check.  1 on an error.
int Check_Web_Plate(Plate* stored, double* a_s, const Steel_Profile* profile, double angle,
                    int full_penetration, FILE* file, int level, int messages) {
    int error = 0;
    Raise_Throat(
        a_s, "%s%swirksame Nahtdicke a╬\\s╬r < %.1lf mm, wird auf a╬\\s╬r = %.1lf mm gesetzt.\n"_cp,
        "Stegblech: ", file);
    // The width is not an input: it is cleared so that the working copy derives it anew from the
    // profile and the weld on each call.
    stored->b = 0.0;
    Plate work;
    // The defaults go into the copy, so the record still shows that no thickness was given. Of the
    // copy, only the material is written back after its check.
    Plate_Copy(stored, &work);
    if (work.t < 0.1) work.t = profile->d2;
    if (work.b < 0.1) work.b = Web_Clear_Depth_In_Joint_Plane(profile, *a_s, stored->t, angle);
    if (Plate_Check(&work, file, messages, 0x61, "Stegblech: ")) error = 1;
    Material_Copy(&work.material, &stored->material);
    if (Web_Plates_Check(&work, *a_s, profile->d2, profile->d_w, &profile->material, 0.0, 0.0, 0.0,
                         full_penetration, file, messages, level > 1 ? 1 : 0))
        error = 1;
    return error;
}

// Ends a line that Compare_Haunch has begun without a line break, and marks the hint on the EC 3
// condition as pending.
void Haunch_Finding(FILE* file) {
    OLI_Printf(file, "  %s\n", Markup_EC3_Condition());
    EC3_Condition_Hint_Pending = 1;
}

// Compares the haunch with the beam (only with a file); notes only.
void Compare_Haunch(const Beam_Member* m, const char* word, double delta, FILE* file) {
    const Steel_Profile& p = m->profile;
    // With both flanges haunched, the larger value of the two beam flanges is the measure;
    // otherwise d6 and d5 alone. The margin of 0.001 lets equal dimensions pass.
    const double t_f = m->haunch_both_flanges ? std::max(p.d4, p.d6) : p.d6;
    const double b_f = m->haunch_both_flanges ? std::max(p.d3, p.d5) : p.d5;
    if (m->haunch_flange_thickness < t_f - 0.001) {
        OLI_Printf(
            file,
            "%sVoutenflanschdicke t╬\\f,v╬r = %.1lf mm < %sflanschdicke t╬\\f,b╬r = %.1lf mm"_cp,
            Pre(), m->haunch_flange_thickness, word, t_f);
        Haunch_Finding(file);
    }
    if (m->haunch_flange_width < b_f - 0.001) {
        OLI_Printf(
            file,
            "%sVoutenflanschbreite b╬\\f,v╬r = %.1lf mm < %sflanschbreite b╬\\f,b╬r = %.1lf mm"_cp,
            Pre(), m->haunch_flange_width, word, b_f);
        Haunch_Finding(file);
    }
    if (m->haunch_web_thickness < p.d2 - 0.001) {
        OLI_Printf(file,
                   "%sVoutenstegdicke t╬\\w,v╬r = %.1lf mm < %sstegdicke t╬\\w,b╬r = %.1lf mm"_cp,
                   Pre(), m->haunch_web_thickness, word, p.d2);
        Haunch_Finding(file);
    }
    if (delta > 45.001) {
        OLI_Printf(file, "%sVoutenneigung ú║╬\\v╬r = ║╬\\v╬r-║╬\\b╬r = %.1lf° > 45°"_cp, Pre(),
                   delta);
        Haunch_Finding(file);
    }
}

// Decides whether the haunch counts and completes its dimensions. It works on m->profile, which
// holds the column's section during the call for a frame corner or T joint, so type and default
// dimensions then come from the column.
void Haunch(Beam_Member* m, const char* label, const char* word, FILE* file, int messages) {
    const Steel_Profile& p = m->profile;
    if (!Profile_Is_I_Family(p.type)) {
        // Stiffeners and web plates are cleared as well, so the later blocks of
        // Beam_Geometry_Check skip them. Haunch angle and inclination are reset too, which makes
        // Face_Section keep the plain profile.
        m->stiffeners = 0;
        m->web_plate_count = 0;
        m->has_haunch = 0;
        m->haunch_angle = m->beam_angle;
        m->inclined = 0;
        if (m->haunch_length < 0.001) m->haunch_both_flanges = 0;
        return;
    }
    // Without a length there is no haunch, even if the angles differ. Setting the haunch angle to
    // the beam angle keeps the mean in Face_Section from using a leftover value.
    if (m->haunch_length < 0.001) {
        m->haunch_both_flanges = 0;
        m->has_haunch = 0;
        m->haunch_angle = m->beam_angle;
        return;
    }
    if (!m->has_haunch) return;
    const double delta = m->haunch_angle - m->beam_angle;
    // has_haunch already means a difference of more than 0.1 degrees, so what arrives here is
    // clearly negative: a haunch at 3 and a beam at 5 degrees give -2, and the haunch is dropped.
    if (delta < 0.001) {
        if (messages)
            PrintMessage(
                "Voute: Differenzwinkel negativ (ú║v = ║v-║b = %.1lf - %.1lf = %.1lf < 0)\nDie Voute wird ignoriert!"_cp,
                m->haunch_angle, m->beam_angle, delta);
        OLI_Printf(
            file,
            "%s%sVoute: Differenzwinkel negativ (ú║v = ║v-║b = %.1lf - %.1lf = %.1lf < 0)  ê  Die Voute wird ignoriert %s\n"_cp,
            Pre(), label, m->haunch_angle, m->beam_angle, delta, Markup_Warning_Exclamation());
        m->haunch_both_flanges = 0;
        m->has_haunch = 0;
        m->haunch_angle = m->beam_angle;
        return;
    }
    if (m->inclined) m->haunch_both_flanges = 0;
    // For a rolled profile only missing dimensions are filled in; for any other the haunch follows
    // the profile and entered values are overwritten.
    if (p.rolled) {
        if (m->haunch_web_thickness < 0.1) m->haunch_web_thickness = p.d2;
        if (m->haunch_flange_width < 0.1) m->haunch_flange_width = p.d5;
        if (m->haunch_flange_thickness < 0.1) m->haunch_flange_thickness = p.d6;
    } else {
        // With this at 0, Face_Section takes the throat from haunch_weld and not from the radius.
        m->haunch_rolled = 0;
        m->haunch_web_thickness = p.d2;
        m->haunch_flange_width = p.d5;
        m->haunch_flange_thickness = p.d6;
        m->haunch_weld = p.a_u;
        m->haunch_radius = p.r;
    }
    if (file) Compare_Haunch(m, word, delta, file);
}

// The beam section in the connection plane.  1 on an error.
int Face_Section(Beam_Member* m, int corner_or_t, FILE* file, int messages) {
    const double ab = m->beam_angle, av = m->haunch_angle, L_v = m->haunch_length;
    const bool one_flange = !m->haunch_both_flanges;
    // A haunch on one flange tilts the axis of the section to the mean: beam 5 and haunch 25
    // degrees give 15. A haunch on both flanges leaves the beam angle.
    m->face_angle = (one_flange && std::fabs(av - ab) > 0.1 && L_v > 0.1) ? (av + ab) / 2.0 : ab;
    Copy_Profile(&m->profile, &m->face_profile);
    Steel_Profile& f = m->face_profile;
    const double cb = std::cos(ab * kRadians_Per_Degree), cv = std::cos(av * kRadians_Per_Degree);
    // The connection plane cuts an inclined beam obliquely, which lengthens the dimensions in that
    // plane by 1 / cos: 300 at 10 degrees becomes 304.6.
    auto incline = [&] {
        f.d1 /= cb;
        f.d4 /= cb;
        f.d6 /= cb;
    };
    // The fillet radius is turned into a throat by 1 / sqrt(2): 12 gives 8.49.
    const double haunch_throat =
        m->haunch_rolled ? m->haunch_radius * 0.7071067811865475 : m->haunch_weld;
    // For a frame corner or T joint the haunch is not added to the section; there only the
    // inclination matters.
    if (!corner_or_t && m->has_haunch) {
        if (m->inclined) incline();
        f.source = kProfile_Parametrised;
        const double h_v = Joint_Haunch_Height(L_v, ab, av);
        const double t_fv = m->haunch_flange_thickness / cv;
        // A haunch on one flange adds its height once and replaces that flange; on both it adds it
        // twice and replaces both. The thinner of the two webs applies over the whole depth.
        if (one_flange) {
            f.d1 += h_v;
            f.d6 = t_fv;
            f.d5 = m->haunch_flange_width;
            f.d2 = std::min(f.d2, m->haunch_web_thickness);
            if (!f.rolled) f.a_u = haunch_throat;
        } else {
            f.d1 += 2.0 * h_v;
            f.d4 = f.d6 = t_fv;
            f.d3 = f.d5 = m->haunch_flange_width;
            f.d2 = std::min(f.d2, m->haunch_web_thickness);
            if (!f.rolled) f.a_o = f.a_u = haunch_throat;
        }
    } else if (m->inclined) {
        incline();
        f.source = kProfile_Parametrised;
        // The flange in compression of an inclined beam takes the beam's own
        // section with its plastic moduli (EN 1993-1-8 6.2.6.7): the cut is
        // solved beside the beam's model, which stays solved for them.
        return Compute_Derived_Profile_Values(&f, file, messages, "Träger: "_cp) ? 1 : 0;
    } else {
        return 0;
    }
    return Compute_Profile_Values(&f, file, messages, "Träger: "_cp) ? 1 : 0;
}

}  // namespace

int Beam_Geometry_Check(Beam_Member* m, int full_penetration, int corner, int t_joint,
                        const Column_Member* column, FILE* file, int level, int messages) {
    if (!m) return 0;
    int error = 0;
    // Both flags are derived from the angles on each call, whatever the record held before. Haunch
    // can clear them again and must therefore run after this.
    m->inclined = std::fabs(m->beam_angle) > 0.1;
    m->has_haunch = std::fabs(m->haunch_angle - m->beam_angle) > 0.1;

    Steel_Profile saved;
    Copy_Profile(&m->profile, &saved);
    const bool as_column = (corner || t_joint) && column;
    // At a frame corner or T joint the haunch is measured against the column, so its profile takes
    // the beam's place until Haunch is done.
    if (as_column) Copy_Profile(&column->profile, &m->profile);
    const char* label = as_column ? "Stütze: "_cp : "Träger: "_cp;
    const char* word = as_column ? "Stützen"_cp : "Träger"_cp;
    if (Compute_Profile_Values(&m->profile, file, messages, label)) error = 1;
    Haunch(m, label, word, file, messages);
    m->spare_plate.b = m->spare_plate.l = 0.0;
    // The beam's own profile must be back before the stiffener checks and Face_Section, which
    // would otherwise work with the column.
    Copy_Profile(&saved, &m->profile);

    const Steel_Profile& p = m->profile;
    if (m->stiffeners) {
        Plate& s = m->stiffener_plate;
        const double h_c = p.d1 - (p.d4 + p.d6);
        Limit_Stiffener_Length(&s, h_c, m->stiffener_cope);
        // Full depth holds without a length or when the length comes within 0.1 of the clear
        // depth; this has to follow the limiting above.
        m->stiffener_full_depth = s.l <= 0.1 ? 1 : (h_c - 0.1 < s.l ? 1 : 0);
        Limit_Width(&s, &p, messages, "Träger: Breite der Stegsteife geändert\n"_cp);
        if (Plate_Check(&s, file, messages, 0x41, "Trägerrippe: "_cp)) error = 1;
        Raise_Throat(
            &m->stiffener_weld_flange,
            "%s%swirksame Nahtdicke a╬\\st,f╬r < %.1lf mm, wird auf a╬\\st,f╬r = %.1lf mm gesetzt.\n"_cp,
            "Trägerrippe: "_cp, file);
        Raise_Throat(
            &m->stiffener_weld_web,
            "%s%swirksame Nahtdicke a╬\\st,w╬r < %.1lf mm, wird auf a╬\\st,w╬r = %.1lf mm gesetzt.\n"_cp,
            "Trägerrippe: "_cp, file);
    }
    if (m->web_plate_count > 0 &&
        Check_Web_Plate(&m->web_plate, &m->web_plate_weld, &m->profile,
                        corner ? m->beam_angle : 0.0, full_penetration, file, level, messages))
        error = 1;
    if (m->has_end_plate_splice) {
        Plate& e = m->splice_end_plate;
        // The end plate takes its size from the profile, so entered values are replaced.
        e.b = std::max(p.d3, p.d5);
        e.l = p.d1;
        if (Plate_Check(&e, file, messages, 0x71, "Stirnblech im Träger: "_cp)) error = 1;
        // With a depth of 300, an edge distance of 50 and a pitch of 240 reach 290 and fit; a
        // pitch of 260 reaches 310 and is an error.
        if (m->splice_end_eo + m->splice_pitch > p.d1 - 0.001) {
            OLI_Printf(file, "%sEine Schraubenreihe befindet sich außerhalb des Stirnblechs!\n"_cp,
                       Pre());
            if (messages) PrintMessage("%s", "Schraubenreihe außerhalb des Stirnblechs!"_cp);
            error = 1;
        }
    }
    if (Face_Section(m, corner || t_joint, file, messages)) error = 1;
    return error;
}

int Column_Stiffener_Twists(const Plate* s, const Steel_Profile* column, double* b_out,
                            double* ratio_out, double* limit_out) {
    // Without thickness or yield strength there is nothing to judge. The outputs stay untouched on
    // these early returns, so the caller has to preset them.
    if (!s || !column || s->t < 0.1 || s->material.f_y < 1.0) return 0;
    const double b = s->b > 0.1 ? s->b : Half_Remaining_Width(column);
    if (b < 0.1) return 0;
    const double t = s->t, E = s->material.E > 1.0 ? s->material.E : 210000.0;
    // This is t² / (t² + b²). With f_y = 235 and E = 210000 the limit is 0.00593: a plate of 10 x
    // 100 gives 0.0099 and passes, 10 x 150 gives 0.0044 and returns 1.
    const double ratio = (b * t * t * t) / (b * t * t * t + t * b * b * b);
    const double limit = 5.3 * s->material.f_y / E;
    if (b_out) *b_out = b;
    if (ratio_out) *ratio_out = ratio;
    if (limit_out) *limit_out = limit;
    // The small margin keeps a ratio equal to the limit from being reported through rounding.
    return ratio < limit * (1.0 - 1e-9) ? 1 : 0;
}

int Column_Member_Check(Column_Member* c, int full_penetration, FILE* file, int level,
                        int messages) {
    if (!c) return 0;
    int error = 0;
    if (Compute_Profile_Values(&c->profile, file, messages, "Stütze: "_cp)) error = 1;
    const Steel_Profile& p = c->profile;
    if (Profile_Is_I_Family(p.type)) {
        // Derived values are cleared first, so nothing from an earlier calculation survives when
        // stiffeners or diagonals were removed.
        c->stiffener_full_depth = 0;
        c->diagonal_present = 0;
        c->diagonal_angle = 0.0;
        c->diagonal_plate.b = c->diagonal_plate.l = 0.0;
        if (c->stiffeners > 0) {
            Plate& s = c->stiffener_plate;
            Limit_Stiffener_Length(&s, p.d1 - (p.d4 + p.d6), c->stiffener_cope);
            Limit_Width(&s, &p, messages, "Stütze: Breite der Stegsteife geändert\n"_cp);
            if (Plate_Check(&s, file, messages, 0x41, "Stegsteifen: ")) error = 1;
            // Must follow Limit_Width, because the ratio depends on the final width.
            Note_Twisting_Stiffener(s, p, file);
            Raise_Throat(
                &c->stiffener_weld_flange,
                "%s%swirksame Nahtdicke a╬\\st,f╬r < %.1lf mm, wird auf a╬\\st,f╬r = %.1lf mm gesetzt.\n"_cp,
                "Stegsteifen: ", file);
            Raise_Throat(
                &c->stiffener_weld_web,
                "%s%swirksame Nahtdicke a╬\\st,w╬r < %.1lf mm, wird auf a╬\\st,w╬r = %.1lf mm gesetzt.\n"_cp,
                "Stegsteifen: ", file);
            if (c->stiffeners == 2) {
                // The diagonal has no material of its own; it takes that of the horizontal
                // stiffeners before its check.
                Material_Copy(&s.material, &c->diagonal_plate.material);
                Limit_Width(&c->diagonal_plate, &p, messages,
                            "Stütze: Breite der Diagonalsteife geändert\n"_cp);
                if (Plate_Check(&c->diagonal_plate, file, messages, 0x41, "Diagonalsteifen: "))
                    error = 1;
            }
        }
    } else {
        // Other profile types carry no stiffeners or web plates here. Clearing the counts also
        // skips the web plate check below.
        c->extra_stiffeners = 0;
        c->stiffeners = 0;
        c->web_plate_count = 0;
        c->stiffener_full_depth = 0;
        c->diagonal_present = 0;
        c->stiffener_distance = 0.0;
        c->stiffener_top_position = 0.0;
        c->diagonal_angle = 0.0;
        c->extra_stiffener_top = c->extra_stiffener_bottom = 0.0;
        c->diagonal_plate.b = c->diagonal_plate.l = 0.0;
    }
    if (c->web_plate_count > 0 && Check_Web_Plate(&c->web_plate, &c->web_plate_weld, &c->profile,
                                                  0.0, full_penetration, file, level, messages))
        error = 1;
    return error;
}
