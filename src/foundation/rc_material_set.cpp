/*
 * Turns grade indexes, code switches and partial factors into the strengths, strains, moduli and
 * names of a reinforced-concrete section. RC_Set_Derive is the main path: it settles the annex
 * record, lets RC_Set_Normalise bring the inputs into range, runs Derive_Concrete and
 * Derive_Rebar, then matches the rebar strain limits with xi. RC_Set_To_Service saves its inputs
 * in g_backup and overwrites them with service values; RC_Set_Restore writes them back and derives
 * again. That backup is a single record for the whole program, so a switch and its restore belong
 * together on the same set. RC_Set_Init has to come before RC_Set_Alloc, which frees the pointers
 * it finds.
 */
#include "foundation/rc_material_set.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "foundation/concrete_grades.h"
#include "foundation/concrete_laws.h"
#include "foundation/memory.h"

namespace {

// Inputs below this count as not given and are replaced by defaults, so zeroed records can be
// filled in partly.
constexpr double kSmall = 0.001;
constexpr double kNormalDensity = 2200.0;

// A zero divisor gives 0 instead of infinity. The test is exact, so a tiny divisor still divides.
double Divide(double a, double b) {
    return b != 0.0 ? a / b : 0.0;
}

// Taking the array by reference keeps sizeof at 24; through a plain pointer it would be the
// pointer size. Longer names are cut to 23 characters, and a null name becomes an empty one.
void Set_Name(char (&field)[24], const char* name) {
    std::snprintf(field, sizeof field, "%s", name ? name : "");
}

bool Eurocode_Switch(const RC_Material_Set* set) {
    return set->en1992_1_1 || set->en1992_2;
}

// The one backup of RC_Set_To_Service, shared by every set.
struct Rebar_Backup {
    // The field order must match the braced list in RC_Set_To_Service. f_yd and f_td are left out
    // because Derive_Rebar computes them again.
    int index;
    double f_yk, f_y, f_tk, eps_lim, eps_uk, E_s, spare_a;
};

// Holds one concrete only, since the switch changes no concrete but the first.
struct Service_Backup {
    bool present = false;
    int index = 0, law_set = 0;
    double f_ck = 0, alpha_cc = 0, eps_c2 = 0, eps_cu2 = 0, n = 0, E = 0, rho = 0, f_ctm = 0,
           f_cm = 0;
    double gamma_c = 0, gamma_s = 0;
    std::vector<Rebar_Backup> rebars;
};

// A second switch before a restore overwrites the first backup.
Service_Backup g_backup;

// Takes one of four ways: DIN 1045 grades, the free grade, grades 0 to 4 under the newer codes, or
// the remaining catalogue grades. The index must already be normalised.
void Derive_Concrete(RC_Material_Set* set, int code, RC_Concrete& c) {
    const int i = c.index;
    // The free-grade branch below never reads the row; only the catalogue branches do.
    const Concrete_Grade_Row* row = Concrete_Grade_Row_Of(i);
    // For code 0 normalisation leaves only grades 0 to 4, so this branch returns and everything
    // below serves the codes with partial factors.
    if (code == 0 && i >= 0 && i <= 4) {
        Set_Name(c.name, Concrete_Grade_Name(i));
        // In this code f_ck carries beta_WN and f_cd carries beta_R straight from the catalogue,
        // without a partial factor. Concrete_Table_Din1045 prints them under those symbols.
        c.f_ck = row->beta_wn;
        c.f_cd = row->beta_r;
        c.eps_c2 = -2.0;
        c.eps_cu2 = -3.5;
        c.n = 2.0;
        c.rho = kNormalDensity;
        c.eta1 = 1.0;
        c.lightweight = 0;
        c.E = row->E;
        // A strength of 25 gives a mean of 30 here and 33 in the newer-code branch, which adds 8.
        // Below 12 nothing is added.
        c.f_cm = c.f_ck < 12.0 ? c.f_ck : c.f_ck + 5.0;
        c.f_ctm = c.f_ctk_005 = 0.25 * std::pow(c.f_ck, 2.0 / 3.0);
        c.law_set = 0;
        return;
    }
    const bool national_normal = set->oenorm || set->din_fb102;
    if (national_normal) c.lightweight = 0;
    // Lightweight concrete of density 1600 gets 0.4 + 0.6 * 1600 / 2200 = 0.836.
    c.eta1 = c.lightweight ? 0.4 + 0.6 * c.rho / kNormalDensity : 1.0;
    // The user's values of a free grade survive; only fields below kSmall are filled. f_cd is
    // therefore kept when it is set, and whoever changes f_ck or alpha_cc must clear it first, as
    // RC_Set_Put_Values does. f_ck and both strains are taken as entered.
    if (i >= kConcrete_Free_Grade) {
        Set_Name(c.name, " frei");
        if (c.E < kSmall) c.E = Concrete_Modulus_Pair(code, i, c.f_ck, c.rho, nullptr);
        if (c.f_ctm < kSmall) c.f_ctm = Concrete_Tensile_Strength(code, i, c.f_ck, c.rho, 0.0);
        if (c.f_cm < kSmall) c.f_cm = Concrete_Mean_Strength(code, c.f_ck, c.rho);
        if (c.n < kSmall) c.n = Concrete_Exponent(code, i, c.f_ck);
        if (c.f_cd < kSmall) c.f_cd = Divide(c.alpha_cc * c.f_ck, set->gamma_c);
    } else if (i <= 4) {
        Set_Name(c.name, Concrete_Grade_Name(i));
        // The strength is asked for with code 1 whatever the set's own code is, and the strains,
        // exponent and density are fixed values.
        c.f_ck = Concrete_Grade_Strength(1, i);
        c.f_cd = Divide(c.alpha_cc * c.f_ck, set->gamma_c);
        c.eps_c2 = -2.0;
        c.eps_cu2 = -3.5;
        c.n = 2.0;
        c.rho = kNormalDensity;
        c.eta1 = 1.0;
        c.E = row->E;
        c.f_cm = c.f_ck < 12.0 ? c.f_ck : c.f_ck + 8.0;
        c.f_ctm = Concrete_Tensile_Strength(code, i, c.f_ck, c.rho, 0.0);
    } else {
        Set_Name(c.name, Concrete_Grade_Name(i));
        // f_ck has to be set first, because every call below takes it as an argument.
        c.f_ck = row->f_ck;
        c.f_cd = Divide(c.alpha_cc * c.f_ck, set->gamma_c);
        c.eps_c2 = Concrete_Strains_Parabola(code, i, c.f_ck, c.rho, &c.eps_cu2);
        c.n = Concrete_Exponent(code, i, c.f_ck);
        c.E = Concrete_Modulus_Pair(code, i, c.f_ck, c.rho, nullptr);
        c.f_cm = Concrete_Mean_Strength(code, c.f_ck, c.rho);
        c.f_ctm = Concrete_Tensile_Strength(code, i, c.f_ck, c.rho, 0.0);
    }
    // A mean tensile strength of 2.6 gives 1.82.
    c.f_ctk_005 = 0.7 * c.f_ctm;
    c.law_set = 0;
}

// The index alone picks the branch; the code matters only through the limits that normalisation
// has put on the index.
void Derive_Rebar(const RC_Material_Set* set, RC_Rebar& r) {
    const int i = r.index;
    if (i >= 0 && i <= 2) {
        Set_Name(r.name, Rebar_Grade_Name(i, 0));
        // Equal yield and tensile strength means a horizontal upper branch, without hardening.
        r.f_y = r.f_yk = r.f_tk = Rebar_Yield_Strength(i);
        r.f_yd = r.f_td = Divide(r.f_yk, set->gamma_s);
        r.E_s = 210000.0;
        r.eps_uk = 5.0;
    } else if (i >= 3 && i < kRebar_Free_Grade) {
        Set_Name(r.name, Rebar_Grade_Name(i, 0));
        r.f_y = r.f_yk = Rebar_Yield_Strength(i);
        r.f_yd = Divide(r.f_yk, set->gamma_s);
        r.E_s = Rebar_Modulus(i);
        if (i == kRebar_Glass_Fibre) {
            r.f_tk = r.f_yk;
            // The ultimate strain is the elastic strain at the design strength, so this bar has no
            // yield plateau. It depends on gamma_s through f_yd and must be computed after it.
            r.eps_uk = Divide(r.f_yd * 1000.0, r.E_s);
        } else if (i == kRebar_Lattice_Girder) {
            r.f_tk = r.f_yk;
            r.eps_uk = 25.0;
        } else if (i == 11 || i == 12) {
            r.f_tk = Rebar_Tensile_Strength(i, r.f_yk, &r.eps_uk);
        } else {
            // DIN 1045-1 9.2.2: f_tk = 1.05 f_yk and eps_uk = 25 per mille
            // for every ductility class.
            r.f_tk = 1.05 * r.f_yk;
            r.eps_uk = 25.0;
        }
        r.f_td = Divide(r.f_tk, set->gamma_s);
    } else {
        Set_Name(r.name, " frei");
        if (r.E_s < kSmall) r.E_s = 200000.0;
        // The yield strength of the law may not exceed f_yk: 600 entered with f_yk 500 becomes
        // 500. eps_uk is not filled here; RC_Set_Derive raises it to the strain limit.
        if (r.f_y < kSmall || r.f_y > r.f_yk) r.f_y = r.f_yk;
        if (r.f_tk < kSmall) r.f_tk = r.f_yk;
        r.f_yd = Divide(r.f_yk, set->gamma_s);
        r.f_td = Divide(r.f_tk, set->gamma_s);
    }
    r.spare_a = 0.0;
}

// Step 6 of the switch to service values for the first concrete.
void Concrete_To_Service(RC_Material_Set* set, int code, double gc, double gs) {
    RC_Concrete& c = set->concretes[0];
    // Taken before the switch, as every law stores the same reduced tensile strength.
    const double f_ctm = Divide(c.f_ctm, gc);
    switch (set->law_type) {
        case kRC_Law_Linear:
        case kRC_Law_Modular_Ratio: {
            c.f_cd = Divide(c.alpha_cc * c.f_ck, gc);
            // Stays 0 when neither the modular ratio nor the concrete's own modulus is usable; the
            // strains then decide the modulus. With E_s 200000, ratio 15 and gc 1 it becomes
            // 13333.
            double e = 0.0;
            if (set->law_type == kRC_Law_Modular_Ratio && set->modular_ratio > kSmall &&
                set->rebar_count > 0)
                e = Divide(set->rebars[0].E_s, set->modular_ratio * gc);
            else if (set->law_type == kRC_Law_Linear && c.E > kSmall)
                e = Divide(c.E, gc);
            double eps1, eps_u;
            if (e > 0.0) {
                eps_u = c.eps_cu2;
                // Compressive strains are negative, so max picks the smaller shortening. f_cd 20
                // with e 10000 gives -2.0; with e 5000 the -4.0 is held at an eps_u of -3.5.
                eps1 = std::max(-c.f_cd / e * 1000.0, eps_u);
            } else {
                eps1 = Concrete_Strains_Bilinear(code, c.index, c.f_ck, c.rho, &eps_u);
                // Here the modulus follows from the strain: f_cd 20 at -2.0 per mille gives 10000.
                e = Divide(c.f_cd, std::fabs(eps1)) * 1000.0;
            }
            c.E = e;
            c.f_ctm = f_ctm;
            c.eps_c2 = eps1;
            c.eps_cu2 = eps_u;
            c.n = 1.0;
            // As a free grade the concrete keeps these values; a catalogue index would make the
            // next derivation load the grade again. The true index waits in g_backup.
            c.index = kConcrete_Free_Grade;
            c.law_set = 0;
            break;
        }
        case kRC_Law_Nonlinear: {
            const double e = Divide(c.E, gc);
            c.E = e;
            // This law peaks at the mean strength, so alpha_cc plays no part.
            c.f_cd = Divide(c.f_cm, gc);
            c.f_ctm = f_ctm;
            // The index must be tested before it is overwritten below. A free grade keeps its own
            // strains and n; for the others eps_c2 comes first because the factor k is computed
            // from it, along with the reduced modulus.
            if (c.index < kConcrete_Free_Grade) {
                c.eps_c2 = Concrete_Strains_Nonlinear(code, c.index, c.f_ck, c.rho, &c.eps_cu2);
                c.n = Concrete_Sargin_K(code, c.f_cd, e, c.eps_c2);
            }
            c.index = kConcrete_Free_Grade;
            c.law_set = 1;
            break;
        }
        default:
            // The parabola-rectangle law keeps its strains and exponent; only strength and
            // stiffness change.
            c.f_cd = Divide(c.alpha_cc * c.f_ck, gc);
            c.E = Divide(c.E, gc);
            c.f_ctm = f_ctm;
            c.index = kConcrete_Free_Grade;
            c.law_set = 0;
            break;
    }
    // Creep stretches the strain axis and leaves the stresses alone. With phi = 2 a strain of -2.0
    // becomes -6.0 and a modulus of 30000 becomes 10000.
    if (c.phi > kSmall) {
        c.eps_c2 *= 1.0 + c.phi;
        c.eps_cu2 *= 1.0 + c.phi;
        c.E /= 1.0 + c.phi;
    }
    // Changes the sign of a shortening, so -0.3 becomes 0.3; positive or negligible free strains
    // give 0.
    c.free_strain_applied = c.free_strain < -kSmall ? -c.free_strain : 0.0;
    (void)gs;
}

}  // namespace

int RC_Set_Code(const RC_Material_Set* set) {
    if (!set || set->new_codes == 0) return 0;
    // The EN switches win over ÖNORM when both are set. DIN-Fachbericht 102 has no number of its
    // own and falls under 1.
    if (Eurocode_Switch(set)) return 4;
    return set->oenorm ? 3 : 1;
}

// Sets the pointers to null without freeing them, so it is meant for a fresh set; on one that
// holds arrays they would be lost.
void RC_Set_Init(RC_Material_Set* set) {
    if (!set) return;
    set->concrete_count = set->rebar_count = 0;
    set->concretes = nullptr;
    set->rebars = nullptr;
    set->ec2 = nullptr;
    RC_Set_Reset(set);
}

int RC_Set_Alloc(RC_Material_Set* set, int concrete_count, int rebar_count) {
    if (!set || concrete_count < 0 || rebar_count < 0) return 1;
    // Frees the old arrays, so record pointers taken from the set earlier are dead after this
    // call.
    RC_Set_Free(set);
    set->concrete_count = concrete_count;
    set->rebar_count = rebar_count;
    // calloc of a zero count may give none; count one record at least.
    set->concretes = static_cast<RC_Concrete*>(Mem_Calloc(
        __FILE__, __LINE__, "RC_Concrete", std::max(concrete_count, 1), sizeof(RC_Concrete)));
    set->rebars = static_cast<RC_Rebar*>(
        Mem_Calloc(__FILE__, __LINE__, "RC_Rebar", std::max(rebar_count, 1), sizeof(RC_Rebar)));
    set->ec2 = static_cast<EC2_Params*>(
        Mem_Calloc(__FILE__, __LINE__, "EC2_Params", 1, sizeof(EC2_Params)));
    if (!set->concretes || !set->rebars || !set->ec2) return 1;
    // RC_Set_Reset does not touch the annex record, so these defaults outlast the reset that
    // follows.
    EC2_Annex_Defaults_By_Type(1, set->ec2);
    RC_Set_Reset(set);
    return 0;
}

// The pointers are cleared but the counts stay, so a reader must test the pointer as well as the
// count.
void RC_Set_Free(RC_Material_Set* set) {
    if (!set) return;
    Mem_Free(__FILE__, __LINE__, "RC_Concrete", set->concretes);
    Mem_Free(__FILE__, __LINE__, "RC_Rebar", set->rebars);
    Mem_Free(__FILE__, __LINE__, "EC2_Params", set->ec2);
    set->concretes = nullptr;
    set->rebars = nullptr;
    set->ec2 = nullptr;
}

// Keeps the array sizes and the annex record; everything the caller enters goes back to zero,
// which later means not given.
void RC_Set_Reset(RC_Material_Set* set) {
    if (!set) return;
    set->new_codes = set->din_fb102 = set->oenorm = set->en1992_1_1 = set->en1992_2 = 0;
    set->situation = 0;
    set->spare_int[0] = set->spare_int[1] = 0;
    set->gamma_c = set->gamma_s = 0.0;
    set->law_type = 0;
    set->modular_ratio = 0.0;
    set->nonlinear = 0;
    set->xi = 0.0;
    if (set->concretes)
        for (int k = 0; k < set->concrete_count; ++k) set->concretes[k] = RC_Concrete{};
    if (set->rebars)
        for (int k = 0; k < set->rebar_count; ++k) set->rebars[k] = RC_Rebar{};
}

void RC_Rebar_Copy(const RC_Rebar* from, RC_Rebar* to) {
    if (from && to) *to = *from;
}

void RC_Set_Copy(const RC_Material_Set* from, RC_Material_Set* to) {
    // Copying a set onto itself has to stop here, because the allocation below would free the
    // source.
    if (!from || !to || from == to) return;
    if (RC_Set_Alloc(to, from->concrete_count, from->rebar_count) != 0) return;
    // Copied field by field, since assigning the whole struct would make both sets own the same
    // arrays. A new scalar in the struct needs a line here too.
    to->new_codes = from->new_codes;
    to->din_fb102 = from->din_fb102;
    to->oenorm = from->oenorm;
    to->en1992_1_1 = from->en1992_1_1;
    to->en1992_2 = from->en1992_2;
    to->situation = from->situation;
    to->spare_int[0] = from->spare_int[0];
    to->spare_int[1] = from->spare_int[1];
    to->gamma_c = from->gamma_c;
    to->gamma_s = from->gamma_s;
    to->law_type = from->law_type;
    to->modular_ratio = from->modular_ratio;
    to->nonlinear = from->nonlinear;
    to->xi = from->xi;
    if (from->concretes)
        for (int k = 0; k < from->concrete_count; ++k) to->concretes[k] = from->concretes[k];
    if (from->rebars)
        for (int k = 0; k < from->rebar_count; ++k) RC_Rebar_Copy(&from->rebars[k], &to->rebars[k]);
    EC2_Annex_Copy(to->ec2, from->ec2);
}

// Corrects the set in place, and the return value is 0 in every case.
int RC_Set_Normalise(RC_Material_Set* set) {
    if (!set) return 0;
    if (set->new_codes <= 0) {
        set->new_codes = 0;
        set->din_fb102 = set->oenorm = set->en1992_1_1 = set->en1992_2 = 0;
        set->gamma_c = set->gamma_s = 1.0;
    } else {
        if (set->din_fb102) EC2_Annex_Set_Context(0);
        if (set->new_codes > 1) set->new_codes = 1;
        // A factor not given becomes the annex's serviceability value or 1.0, so ultimate limit
        // state factors have to be entered by the caller.
        const bool from_annex = Eurocode_Switch(set) && set->ec2;
        if (set->gamma_c < kSmall) set->gamma_c = from_annex ? set->ec2->gamma_c_sls : 1.0;
        if (set->gamma_s < kSmall) set->gamma_s = from_annex ? set->ec2->gamma_s_sls : 1.0;
    }
    const int code = RC_Set_Code(set);
    for (int k = 0; set->concretes && k < set->concrete_count; ++k) {
        RC_Concrete& c = set->concretes[k];
        if (c.index < 0) c.index = 0;
        if (code == 0) {
            // An unknown grade falls to 1, not to the nearest limit 4.
            if (c.index > 4) c.index = 1;
            c.lightweight = 0;
            c.rho = kNormalDensity;
            c.alpha_cc = 1.0;
        } else if (set->oenorm) {
            c.alpha_cc = 1.0;
            // Grade 16 becomes 29 and grade 35 becomes 22, while the free grade 30 stays.
            if (c.index >= 14 && c.index <= 19) c.index = 29;
            if (c.index > kConcrete_Free_Grade) c.index = 22;
            c.lightweight = 0;
            c.rho = kNormalDensity;
        } else {
            if (c.index > kConcrete_Free_Grade) {
                c.index = 7;
                c.lightweight = 0;
            }
            // Makes flag and density agree. Without the flag, 1800 turns lightweight and 2100
            // becomes 2200; with the flag, 2100 is cut to 2000. A density of 0 counts as below 800
            // and gives lightweight concrete, so the caller must enter the density of normal
            // concrete.
            if (c.rho > kNormalDensity || set->din_fb102 || set->en1992_2) {
                c.lightweight = 0;
                c.rho = kNormalDensity;
            } else if (c.rho < 800.0) {
                c.lightweight = 1;
                c.rho = 800.0;
            } else if (!c.lightweight) {
                if (c.rho < 2001.0)
                    c.lightweight = 1;
                else
                    c.rho = kNormalDensity;
            } else if (c.rho > 2000.0) {
                c.rho = 2000.0;
            }
            // Needs the lightweight flag settled above, as it chooses between two annex values. EN
            // 1992-1-1 goes first when both EN switches are set.
            if (c.alpha_cc < kSmall) {
                if (set->en1992_1_1)
                    c.alpha_cc = set->ec2
                                     ? (c.lightweight ? set->ec2->alpha_lcc : set->ec2->alpha_cc)
                                     : 0.85;
                else if (set->en1992_2 && set->ec2)
                    c.alpha_cc = set->ec2->alpha_cc_bridge;
                else
                    c.alpha_cc = 0.85;
            }
        }
        // An exponent of 1 makes the parabola a straight line, the lowest shape allowed.
        if (c.n < 1.0) c.n = 1.0;
    }
    for (int k = 0; set->rebars && k < set->rebar_count; ++k) {
        RC_Rebar& r = set->rebars[k];
        if (r.index < 0) r.index = 0;
        if (code == 0) {
            if (r.index > 2) r.index = 2;
            continue;
        }
        if (r.index >= 14) r.index = set->oenorm ? 12 : 3;
        if (set->oenorm && r.index == kRebar_Lattice_Girder) r.index = 11;
        // One glass-fibre bar changes the factor for the whole set. This happens before any bar is
        // derived, so all of them use 2.0; a situation already at 2 keeps the user's factor.
        if (r.index == kRebar_Glass_Fibre && set->situation < 2) {
            set->situation = 2;
            set->gamma_s = 2.0;
        }
    }
    return 0;
}

int RC_Set_Derive(RC_Material_Set* set, int refresh_annex) {
    if (!set) return 0;
    int result = 0;
    const int code = RC_Set_Code(set);
    if (set->ec2) {
        if (code == 4) {
            // Without a refresh the annex values stored in the set stay in force, which
            // RC_Set_Restore relies on.
            if (refresh_annex) {
                if (const EC2_Params* active = EC2_Annex_Active())
                    EC2_Annex_Copy(set->ec2, active);
                else
                    EC2_Annex_Defaults_Current(set->ec2);
            }
        } else {
            EC2_Annex_Defaults_By_Type(1, set->ec2);
        }
    }
    RC_Set_Normalise(set);
    const bool have_concrete = set->concretes && set->concrete_count > 0;
    const bool have_rebar = set->rebars && set->rebar_count > 0;
    // Concretes go first, because the rebar limits below read eps_cu2 of the first one.
    for (int k = 0; have_concrete && k < set->concrete_count; ++k)
        Derive_Concrete(set, code, set->concretes[k]);
    for (int k = 0; have_rebar && k < set->rebar_count; ++k) {
        RC_Rebar& r = set->rebars[k];
        Derive_Rebar(set, r);
        if (code == 0) {
            r.eps_lim = 3.0;
            continue;
        }
        const double eps_cu2 = have_concrete ? set->concretes[0].eps_cu2 : -3.5;
        // The limit follows from plane sections: xi 0.45 with eps_cu2 -3.5 gives (1 - 1 / 0.45) *
        // -3.5 = 4.28 per mille. Without xi it is the yield strain, such as 2.175 for f_yd 435 and
        // E_s 200000.
        if (set->xi > 0.999)
            r.eps_lim = 0.0;
        else if (set->xi > 0.0)
            r.eps_lim = (1.0 - 1.0 / set->xi) * eps_cu2;
        else
            r.eps_lim = Divide(r.f_yd * 1000.0, r.E_s);
        // A free bar gets its ultimate strain raised to the limit; a catalogue bar gets its limit
        // cut instead. For xi 0.1 the limit would be 31.5, so a bar with eps_uk 25 is held at 25
        // and the result is 1.
        if (r.index >= kRebar_Free_Grade && r.eps_uk < r.eps_lim) r.eps_uk = r.eps_lim;
        if (r.eps_lim > r.eps_uk) {
            if (r.eps_lim - r.eps_uk > kSmall) result = 1;
            r.eps_lim = r.eps_uk;
        }
    }
    if (code == 0) {
        set->xi = 0.0;
    } else if (have_concrete && have_rebar) {
        const RC_Rebar& r = set->rebars[0];
        const double eps_cu2 = set->concretes[0].eps_cu2;
        // Recomputed also when the limit was cut, as the given xi no longer fits: 25 per mille
        // gives 3.5 / 28.5 = 0.123. The value stays in the set and counts as given next time, so
        // clear it to get the yield-strain limit again.
        if (set->xi <= 0.0 || r.eps_uk == r.eps_lim) {
            set->xi = Divide(eps_cu2, eps_cu2 - r.eps_lim);
            if (set->xi > 0.999) set->xi = 1.0;
        }
    }
    if (set->nonlinear && set->gamma_c > 1.01) {
        // Nonlinear analysis (DIN 1045-1 8.5.1): one factor gamma_R for both
        // materials.
        const double gamma_r = set->situation == 0 ? 1.3 : 1.1;
        // Both ratios need the old factors, so they are formed before gamma_R replaces them. f_ck
        // 30 with gamma_c 1.5 becomes 26 at 1.3, and with alpha_cc 0.85 f_cd is 17.0 either way.
        const double r_c = gamma_r / set->gamma_c;
        const double r_s = Divide(gamma_r, set->gamma_s);
        set->gamma_c = set->gamma_s = gamma_r;
        for (int k = 0; have_concrete && k < set->concrete_count; ++k) {
            RC_Concrete& c = set->concretes[k];
            c.f_ck *= r_c;
            c.E *= r_c;
            c.f_ctm *= r_c;
            c.f_cm *= r_c;
            // Follows the scaling of f_ck, because the strains are computed from the reduced
            // strength.
            c.eps_c2 = Concrete_Strains_Nonlinear(code, c.index, c.f_ck, c.rho, &c.eps_cu2);
            c.f_cd = c.f_ck * c.alpha_cc / set->gamma_c;
        }
        for (int k = 0; have_rebar && k < set->rebar_count; ++k) {
            RC_Rebar& r = set->rebars[k];
            // f_yk 500 with gamma_s 1.15 becomes 565 at 1.3, which leaves f_yd at 435.
            r.f_yk *= r_s;
            r.f_tk *= r_s;
            r.f_yd = r.f_yk / set->gamma_s;
            r.f_td = r.f_tk / set->gamma_s;
        }
    }
    return result;
}

void RC_Set_Put_Values(RC_Material_Set* set, int mode, int index, double w1, double w2, double w3,
                       double w4, double w5, double w6, double w7) {
    if (!set) return;
    if (mode == 0) {
        if (!set->concretes || set->concrete_count < 1) return;
        RC_Concrete& c = set->concretes[0];
        c.f_ck = w1;
        // w1 = 0 gives alpha_cc 0, which the next normalisation replaces by
        // its default.
        c.alpha_cc = Divide(w2, w1);
        c.eps_c2 = w3;
        c.eps_cu2 = w4;
        c.n = w5;
        c.E = w6;
        c.f_ctm = w7;
        // Cleared so that the next derivation of a free grade computes them from the new values.
        c.f_cd = c.f_cm = 0.0;
    } else if (mode == 1) {
        // The index is checked: a rebar outside the set is not written.
        if (!set->rebars || index < 0 || index >= set->rebar_count) return;
        RC_Rebar& r = set->rebars[index];
        r.f_y = r.f_yk = w1;
        r.f_tk = w2;
        r.eps_uk = w4;
        r.E_s = w5;
        r.spare_a = r.f_yd = r.f_td = 0.0;
    }
}

double RC_Limit_Relative_Depth(const RC_Material_Set* set, double x) {
    if (!set || RC_Set_Code(set) == 0 || !set->concretes || set->concrete_count < 1) return x;
    const RC_Concrete& c = set->concretes[0];
    double limit;
    if (set->en1992_2)
        limit = c.f_ck >= 54.9 ? 0.23 : (c.lightweight ? 0.23 : 0.3);
    else
        limit = c.f_ck >= 54.9 ? 0.35 : (c.lightweight ? 0.35 : 0.45);
    // Too small an x means not given and yields the limit. For normal concrete of strength 30
    // outside EN 1992-2, 0.6 becomes 0.45 and 0.3 stays.
    return x < kSmall || x > limit ? limit : x;
}

int RC_Set_To_Service(RC_Material_Set* set, double gamma_c, double gamma_s, int mode) {
    if (!set) return 0;
    const int code = RC_Set_Code(set);
    const bool have_concrete = set->concretes && set->concrete_count > 0;
    const int rebar_count = set->rebars ? std::max(set->rebar_count, 0) : 0;
    // Backup.
    Service_Backup& b = g_backup;
    if (have_concrete) {
        const RC_Concrete& c = set->concretes[0];
        b.index = c.index;
        b.law_set = c.law_set;
        b.f_ck = c.f_ck;
        b.alpha_cc = c.alpha_cc;
        b.eps_c2 = c.eps_c2;
        b.eps_cu2 = c.eps_cu2;
        b.n = c.n;
        b.E = c.E;
        b.rho = c.rho;
        b.f_ctm = c.f_ctm;
        b.f_cm = c.f_cm;
    }
    b.gamma_c = set->gamma_c;
    b.gamma_s = set->gamma_s;
    // Sized to this set; RC_Set_Restore uses that size to bound its loop.
    b.rebars.resize(static_cast<std::size_t>(rebar_count));
    for (int k = 0; k < rebar_count; ++k) {
        const RC_Rebar& r = set->rebars[k];
        b.rebars[k] = {r.index, r.f_yk, r.f_y, r.f_tk, r.eps_lim, r.eps_uk, r.E_s, r.spare_a};
    }
    b.present = true;
    // The factors passed in are ignored in this mode. alpha_cc is changed only after the backup,
    // so the original comes back.
    if (mode == 1) {
        if (code == 4 && set->ec2) {
            gamma_c = set->ec2->gamma_c_sls;
            gamma_s = set->ec2->gamma_s_sls;
        } else {
            gamma_c = gamma_s = 1.0;
        }
        if (have_concrete) set->concretes[0].alpha_cc = 1.0;
    }
    // Without a law the strengths stay as they are, and only the factors and, in mode 1, alpha_cc
    // change.
    if (set->law_type != kRC_Law_None) {
        for (int k = 0; k < rebar_count; ++k) {
            RC_Rebar& r = set->rebars[k];
            r.f_yd = Divide(r.f_yk, gamma_s);
            if (r.index == 4) {
                // B500B, DIN 488: high ductility with its own values.
                r.eps_uk = 50.0;
                r.f_tk = 1.08 * r.f_yk;
            }
            r.f_td = Divide(r.f_tk, gamma_s);
            // The limit becomes the yield strain at service strength: 500 / 200000 gives 2.5 per
            // mille.
            r.eps_lim = Divide(r.f_yd * 1000.0, r.E_s);
        }
        if (have_concrete) Concrete_To_Service(set, code, gamma_c, gamma_s);
    }
    set->gamma_c = gamma_c;
    set->gamma_s = gamma_s;
    return 1;
}

int RC_Set_Restore(RC_Material_Set* set) {
    // The backup does not record which set it came from, so the caller must pass the one that was
    // switched.
    if (!set || !g_backup.present) return 0;
    const Service_Backup& b = g_backup;
    if (set->concretes && set->concrete_count > 0) {
        RC_Concrete& c = set->concretes[0];
        c.index = b.index;
        c.law_set = b.law_set;
        c.f_ck = b.f_ck;
        c.alpha_cc = b.alpha_cc;
        c.eps_c2 = b.eps_c2;
        c.eps_cu2 = b.eps_cu2;
        c.n = b.n;
        c.E = b.E;
        c.rho = b.rho;
        c.f_ctm = b.f_ctm;
        c.f_cm = b.f_cm;
    }
    // The smaller count protects both arrays if the set was allocated anew in the meantime.
    const int count = set->rebars ? std::min<int>(set->rebar_count, int(b.rebars.size())) : 0;
    for (int k = 0; k < count; ++k) {
        RC_Rebar& r = set->rebars[k];
        const Rebar_Backup& s = b.rebars[k];
        r.index = s.index;
        r.f_yk = s.f_yk;
        r.f_y = s.f_y;
        r.f_tk = s.f_tk;
        r.eps_lim = s.eps_lim;
        r.eps_uk = s.eps_uk;
        r.E_s = s.E_s;
        r.spare_a = s.spare_a;
    }
    set->gamma_c = b.gamma_c;
    set->gamma_s = b.gamma_s;
    // Runs after the factors are back, since the design strengths of catalogue grades are
    // recomputed from them. Passing 0 keeps the set's annex values.
    RC_Set_Derive(set, 0);
    // Emptying the record makes a second restore return 0. The reference b shows the emptied
    // record from here on.
    g_backup = Service_Backup{};
    return 1;
}
