// EN 1992 part of a national annex: the three default sets, copy,
// comparison, the "#EC2" section body of every version and validation.
#include "annex/ec2.h"

#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <span>

#include "annex/design_code.h"
#include "annex/nad.h"
#include "annex/nad_internal.h"
#include "platform/cp850.h"
#include "platform/fast_scan.h"
#include "platform/printf_format.h"

namespace {

// Fills, copies, compares, reads, writes and checks one record of EN 1992 factors. EC2_Read begins
// with EC2_Defaults, lays the items of a body over them in the order in which EC2_Write prints
// them, lets Complete_Older_Body supply what an older body lacks and ends with EC2_Validate. The
// version number stands inside the body and decides how far reading goes, so reader and writer
// have to change together. National defaults are laid over the recommended ones, while the German
// set is loaded from its annex once and then kept. Comparison walks the memory of the record and
// therefore depends on the order of its fields.
constexpr double kTolerance = 0.0001;

// The reals from c_min_dur to r_inf and the choice and class integers from
// sel_as_min_beam to sel_nu1_bridge lie one after another in the record;
// comparison walks them as spans.
constexpr std::size_t kRealsBegin = offsetof(EC2_Params, c_min_dur);
// The size of the whole last member is added, so both values of r_inf belong to the range.
constexpr std::size_t kRealsEnd = offsetof(EC2_Params, r_inf) + sizeof(EC2_Params::r_inf);
constexpr std::size_t kIntsBegin = offsetof(EC2_Params, sel_as_min_beam);
constexpr std::size_t kIntsEnd = offsetof(EC2_Params, sel_nu1_bridge) + sizeof(int32_t);
// Holds the layout that Field_Span relies on. A field added inside a range, or padding in it,
// stops the build until the count is adapted; a field placed outside the ranges is not compared by
// the spans.
static_assert(kRealsEnd - kRealsBegin == 135 * sizeof(double));
static_assert(kIntsEnd - kIntsBegin == 19 * sizeof(int32_t));

// Views the bytes from begin to end as elements of T. Both offsets must come from members of that
// type with nothing else between them; the span points into the record and must not outlive it.
template <typename T>
std::span<const T> Field_Span(const EC2_Params* p, std::size_t begin, std::size_t end) {
    const char* base = reinterpret_cast<const char*>(p);
    return {reinterpret_cast<const T*>(base + begin), (end - begin) / sizeof(T)};
}

// N is deduced from the field and from the list alike, so a list with too few or too many values
// does not compile.
template <std::size_t N>
void Set(double (&field)[N], const double (&values)[N]) {
    std::memcpy(field, values, sizeof field);
}

// As snprintf(field, N, "%s", text): at most N - 1 characters, ended; the
// rest of the field as it was.
template <std::size_t N>
void Set_Name(char (&field)[N], const char* text) {
    const std::size_t n = strnlen(text, N - 1);
    std::memcpy(field, text, n);
    field[n] = '\0';
}

void Set_Names(EC2_Params* p) {
    static const char* const kExposure[12] = {"---", "X0 ", "XC1", "XC2", "XC3", "XC4",
                                              "XD1", "XD2", "XD3", "XS1", "XS2", "XS3"};
    static const char* const kSurface[4] = {"verzahnt", "rau", "glatt", "sehr glatt"};
    static const char* const kSituation[4] = {"ständig/veränderlich"_cp, "Ermüdung"_cp, "Erdbeben",
                                              "außergewöhnlich"_cp};
    // The names are no part of a body: a record filled by EC2_Read has them from here, through
    // EC2_Defaults.
    for (int i = 0; i < 12; ++i) Set_Name(p->exposure_class_name[i], kExposure[i]);
    for (int i = 0; i < 4; ++i) {
        Set_Name(p->joint_surface_name[i], kSurface[i]);
        Set_Name(p->design_situation_name[i], kSituation[i]);
    }
}

// The choices and classes of both default sets but sel_k2 and sel_k4.
void Set_Choices(EC2_Params* p) {
    // These are the same sixteen fields that EC2_Validate checks for 1 or 2, so a new choice
    // belongs in both lists.
    for (int32_t* sel :
         {&p->sel_as_min_beam, &p->sel_as_min_column, &p->sel_as_vmin_wall, &p->sel_k2, &p->sel_k4,
          &p->sel_v_min, &p->sel_nu, &p->sel_v_l_min, &p->sel_nu_l, &p->sel_nu1, &p->sel_nu1_l,
          &p->sel_rho_w_min, &p->sel_lambda_lim, &p->sel_as_min_column_bridge, &p->sel_v_min_bridge,
          &p->sel_nu1_bridge})
        *sel = 2;
    p->sel_lambda_c = 1;
    p->steel_class_fire = 0;
    p->hsc_class = 1;
}

// Values of the older national concrete codes where they differ from the
// recommended ones (DIN 1045-1, DIN-Fachbericht 102).
void Set_National_Values(EC2_Params* p) {
    // Expects a record that EC2_Defaults has filled: only differing fields are set, and others
    // such as gamma_s, alpha_ct and k5_redist keep the recommended values.
    Set(p->c_min_dur, {0, 0, 1.0, 2.0, 2.0, 2.5, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0});
    Set(p->delta_c_dur_gamma, {0, 0, 0, 0, 0, 0, 1.0, 0.5, 0, 1.0, 0.5, 0});
    Set(p->gamma_c, {1.5, 1.5, 1.5, 1.3});
    Set(p->gamma_c_bridge, {1.5, 1.5, 1.5, 1.3});
    p->delta_c_dev = 1.5;
    p->alpha_cc = 0.85;
    p->alpha_cc_pl = 0.85;
    p->alpha_ct_pl = 1.0;
    p->alpha_lcc = 0.75;
    p->alpha_lct = 1.0;
    p->gamma_cE = 1.5;
    p->as_min_beam = 1.0;
    p->as_min_column = 0.15;
    p->as_vmin_wall = 0.0015;
    p->as_min_beam_floor = 0;
    p->as_min_column_floor = 0;
    p->k1_redist = 0.64;
    p->k2_redist = 0.8;
    p->k3_redist = 0.72;
    p->k4_redist = 0.8;
    p->k6_redist = 0.85;
    p->spare_factor = 0.8;
    p->c_rd_c = 0.15;
    p->v_min = 0;
    p->k1_shear = 0.12;
    p->nu_shear = 0.75;
    p->nu_torsion = 0.75;
    p->v_l_min = 0;
    p->k_l1 = 0.12;
    p->nu_l_shear = 0.75;
    p->nu_l_torsion = 0.75;
    p->cot_theta_min = 0.5773503;
    p->cot_theta_max = 3.0;
    p->nu1 = 0.75;
    p->nu1_l = 0.75;
    p->k_flange = 0;
    p->rho_w_min = 0.16;
    p->k_p = 1.0;
    p->k3_crack = 0;
    p->k4_crack = 1.0 / 3.6;
    p->k1_fatigue = 1.0;
    Set(p->K_system, {1.0, 0.8, 0.6, 0.7, 2.4});
    p->beta1 = 0.25;
    p->lambda_c_x = 0;
    p->k_hsc = 1.0;
    p->k_m = 1.0;
    p->lambda_lim = 16.0;
    // EC2_Defaults has put both at 2 through Set_Choices; the national set is the one that starts
    // with 1.
    p->sel_k2 = 1;
    p->sel_k4 = 1;
    // 6.2.5(1) by the edition context: DIN 1045-1 (2001) or the newer rules.
    if (Get_Design_Code_Context() == 1) {
        Set(p->joint_c, {2.4, 2.0, 1.4, 0});
        Set(p->joint_mu, {1.0, 0.7, 0.6, 0.5});
        // Needs the nu_shear assigned above: the joints get 0.75 here, where EC2_Defaults had
        // given them 0.6.
        for (double& nu : p->joint_nu) nu = p->nu_shear;
    } else {
        Set(p->joint_c, {0.5, 0.4, 0.2, 0});
        Set(p->joint_mu, {0.9, 0.7, 0.6, 0.5});
        Set(p->joint_nu, {0.7, 0.5, 0.2, 0});
    }
    // EN 1992-2 follows the building values.
    p->alpha_cc_bridge = p->alpha_cc;
    // The copies have to stay behind the building assignments: c_rd_c_bridge becomes 0.15 here,
    // not the recommended 0.18. alpha_ct and alpha_cw are not set in this function, so their
    // copies carry the 1.0 of EC2_Defaults.
    p->alpha_ct_bridge = p->alpha_ct;
    p->c_rd_c_bridge = p->c_rd_c;
    p->v_min_bridge = p->v_min;
    p->k1_shear_bridge = p->k1_shear;
    p->cot_theta_min_bridge = p->cot_theta_min;
    p->cot_theta_max_bridge = p->cot_theta_max;
    p->alpha_cw_bridge = p->alpha_cw;
    p->nu1_bridge = p->nu1;
    p->k1_fatigue_bridge = 1.0;
    p->as_min_column_bridge = p->as_min_column;
    p->as_min_column_floor_bridge = p->as_min_column_floor;
    p->sel_as_min_column_bridge = p->sel_as_min_column;
    p->sel_v_min_bridge = p->sel_v_min;
    p->sel_nu1_bridge = p->sel_nu1;
}

// Scans exactly the items of the format; false when fewer were read.
template <typename... Targets>
bool Scan(FILE* s, Scanf_Format<Targets...> format, Targets... targets) {
    return NAD_Scan(s, format, targets...);
}

// Stops at the first value that fails; the elements before it are already overwritten.
template <std::size_t N>
bool Scan_Array(FILE* s, double (&values)[N]) {
    for (double& v : values)
        if (!Scan(s, "%lf", &v)) return false;
    return true;
}

// A suppressed conversion is not counted, so fscanf returns 0 when it has skipped a word; only EOF
// tells that there was none.
bool Skip_Word(FILE* s) {
    return std::fscanf(s, "%*s") != EOF;
}

// One whitespace-free word of at most 511 characters; a longer word is no
// number and fails the read.
bool Read_Word(FILE* s, char (&word)[512]) {
    if (std::fscanf(s, "%511s", word) != 1) return false;
    // A look at the next character shows whether the width limit cut the word: after a whole word
    // comes white space or the end of the stream. The character is put back for the next read.
    const int next = std::fgetc(s);
    if (next == EOF) return true;
    std::ungetc(next, s);
    return std::isspace(next) != 0;
}

// The word as sscanf(word, "%lf", value) reads it (the word holds no
// blank): a number that is the whole word in the plain decimal form is
// converted here, correctly rounded as strtod, any other text by sscanf.
bool Word_Real(const char (&word)[512], double* value) {
    char text[513];
    const std::size_t n = std::strlen(word);
    std::memcpy(text, word, n);
    text[n] = ' ';  // the blank the fast reader wants after the number
    double read = 0;
    // The fast result counts only if it used up the whole word. For a text such as "1.5abc" sscanf
    // decides, and it takes the leading 1.5.
    if (n > 0 && Fast_Buffered_Double({text, n + 1}, &read) == n) {
        *value = read;
        return true;
    }
    return std::sscanf(word, "%lf", value) == 1;
}

// Items of a body in the order written, up to the body's version; false as
// soon as a conversion fails.  The version read is stored into *v.
bool Read_Body(FILE* s, EC2_Params* p, int* version) {
    // The order and the types here must match EC2_Write item by item, since nothing in the body
    // names its values; one item too many or too few would shift all that follow.
    if (!Scan(s, "%d%d%d%d%d%d%d%d%d", &p->sel_k2, &p->sel_k4, &p->sel_as_min_beam, &p->sel_v_min,
              &p->sel_nu, &p->sel_v_l_min, &p->sel_nu_l, &p->sel_nu1, &p->sel_rho_w_min) ||
        !Scan(s, "%lf%lf%lf%lf%lf", &p->delta_c_dev, &p->delta_c_dur_st, &p->delta_c_dur_add,
              &p->gamma_F_fat, &p->alpha_ct) ||
        !Scan(s, "%lf%lf%lf%lf%lf%lf%lf%lf", &p->as_min_beam, &p->rho_w_min,
              &p->cot_theta_f_tension, &p->cot_theta_f_compression, &p->k1_redist, &p->k2_redist,
              &p->k3_redist, &p->k4_redist) ||
        !Scan(s, "%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf", &p->k5_redist, &p->k6_redist, &p->nu_torsion,
              &p->c_rd_c, &p->v_min, &p->k1_shear, &p->nu_shear, &p->c_lrd_c, &p->v_l_min,
              &p->k_l1) ||
        !Scan(s, "%lf%lf%lf", &p->nu_l_shear, &p->cot_theta_min, &p->cot_theta_max))
        return false;
    char held[512];  // spare_real[1]: converted below unless the body is of version 12
    // The version comes only further down, so at this point it is not known whether the word has
    // to be a number; it is kept as text until then.
    if (!Read_Word(s, held)) return false;
    if (!Scan(s, "%lf%lf%lf%lf%lf%lf", &p->nu1, &p->alpha_cw, &p->k_flange, &p->k1_fatigue,
              &p->k3_crack, &p->k4_crack))
        return false;
    for (int i = 0; i < 4; ++i)
        if (!Scan(s, "%lf%lf", &p->joint_c[i], &p->joint_mu[i])) return false;
    if (!Scan_Array(s, p->c_min_dur) || !Scan_Array(s, p->delta_c_dur_gamma)) return false;
    int& v = *version;
    // The items up to here are common to bodies of every version; the number read now decides
    // which of the following groups exist.
    if (!Scan(s, "%d", &v)) return false;
    if (v != 12 && !Word_Real(held, &p->spare_real[1])) return false;

    // Each of these returns ends an older body with success, and the fields not reached keep what
    // EC2_Defaults gave them. A body of version 5, for example, is read up to alpha_ct_pl, and k_p
    // stays at 1.5.
    if (v < 1) return true;
    if (!Scan(s, "%d%lf", &p->sel_nu1_l, &p->nu1_l)) return false;
    // In version 12 the word is passed over without conversion, so spare_real[0] keeps its
    // default.
    if (v == 12 ? !Skip_Word(s) : !Scan(s, "%lf", &p->spare_real[0])) return false;
    if (v < 2) return true;
    if (!Scan(s, "%d%lf%d%lf", &p->sel_as_min_column, &p->as_min_column, &p->sel_as_vmin_wall,
              &p->as_vmin_wall))
        return false;
    if (v < 3) return true;
    if (!Scan(s, "%d%lf%d", &p->sel_lambda_c, &p->lambda_c_x, &p->steel_class_fire)) return false;
    // Only version 19 has gamma_M_fi at this place; from version 20 on it is the last item, so no
    // body is asked for it twice.
    if (v == 19 && !Scan(s, "%lf", &p->gamma_M_fi)) return false;
    if (v < 4) return true;
    if (!Scan_Array(s, p->K_system)) return false;
    if (v < 5) return true;
    if (!Scan(s, "%lf%lf%lf", &p->alpha_cc, &p->alpha_cc_pl, &p->alpha_ct_pl)) return false;
    if (v < 6) return true;
    if (!Scan(s, "%lf", &p->k_p)) return false;
    if (v < 7) return true;
    if (!Scan(s, "%lf%lf%lf%lf", &p->beta1, &p->nu_l_torsion, &p->k1_spacing, &p->beta2))
        return false;
    // Version 12 again has two words to pass over. For versions up to 13 Complete_Older_Body sets
    // both factors to 1.0 afterwards, whatever was read here.
    if (v == 12 ? !(Skip_Word(s) && Skip_Word(s))
                : !Scan(s, "%lf%lf", &p->gamma_c_sls, &p->gamma_s_sls))
        return false;
    if (!Scan(s, "%lf%lf", &p->as_min_column_floor, &p->as_min_beam_floor)) return false;
    for (int i = 0; i < 4; ++i)
        if (!Scan(s, "%lf%lf", &p->gamma_c[i], &p->gamma_s[i])) return false;
    // The variant is first stored in version 7; a shorter body leaves it at the 0 of EC2_Defaults,
    // which Complete_Older_Body then goes by.
    if (!Scan(s, "%d%d", &p->spare_choice, &p->variant) || !Scan_Array(s, p->joint_nu) ||
        !Scan(s, "%lf%lf", &p->alpha_lcc, &p->alpha_lct))
        return false;
    if (v < 8) return true;
    if (!Scan(s, "%d%lf", &p->hsc_class, &p->k_hsc)) return false;
    if (v < 9) return true;
    if (!Scan(s, "%lf", &p->gamma_cE)) return false;
    if (v < 10) return true;
    if (!Scan(s, "%lf", &p->k_m)) return false;
    if (v < 11) return true;
    if (!Scan(s, "%d%lf", &p->sel_lambda_lim, &p->lambda_lim)) return false;
    if (v < 12) return true;
    if (!Scan(s, "%lf", &p->spare_factor)) return false;
    // Versions 12, 13 and 14 end at the same item; the bridge values begin with version 15.
    if (v <= 14) return true;
    if (!Scan(s, "%lf%lf%lf%lf%lf%lf", &p->alpha_cc_bridge, &p->alpha_ct_bridge, &p->c_rd_c_bridge,
              &p->v_min_bridge, &p->k1_shear_bridge, &p->cot_theta_min_bridge) ||
        !Scan(s, "%lf%lf%lf%lf%lf%lf", &p->cot_theta_max_bridge, &p->alpha_cw_bridge,
              &p->nu1_bridge, &p->k1_fatigue_bridge, &p->as_min_column_bridge,
              &p->as_min_column_floor_bridge) ||
        !Scan(s, "%d%d%d", &p->sel_as_min_column_bridge, &p->sel_v_min_bridge, &p->sel_nu1_bridge))
        return false;
    if (v < 16) return true;
    if (!Scan_Array(s, p->k_stress)) return false;
    if (v < 17) return true;
    // The factors are stored in pairs, gamma_c and gamma_s of one index together, not one array
    // after the other.
    for (int i = 0; i < 4; ++i)
        if (!Scan(s, "%lf%lf", &p->gamma_c_bridge[i], &p->gamma_s_bridge[i])) return false;
    for (int i = 0; i < 2; ++i)
        if (!Scan(s, "%lf%lf", &p->r_sup[i], &p->r_inf[i])) return false;
    // Version 17 ends before this item and keeps the divisor 200 of EC2_Defaults.
    if (v >= 18 && !Scan(s, "%lf", &p->theta0_divisor)) return false;
    if (v >= 20 && !Scan(s, "%lf", &p->gamma_M_fi)) return false;
    return true;
}

// What an older body lacks, from the rules of its time.
void Complete_Older_Body(EC2_Params* p, int v) {
    // A stored v_min of 0.035 becomes 0.0525, the figure that EC2_Defaults uses. The step must run
    // just once per body read. Torsion had no values of its own in these bodies, so it takes those
    // of shear, and the nu_torsion that was read is replaced.
    if (v < 7) {
        p->v_min *= 1.5;  // stored without gamma_c = 1.5 before version 7
        p->nu_torsion = p->nu_shear;
        p->nu_l_torsion = p->nu_l_shear;
    }
    if (v <= 13) {
        p->gamma_c_sls = 1.0;
        p->gamma_s_sls = 1.0;
    }
    // From version 17 on the body brings its own bridge safety factors and its r_sup and r_inf,
    // which must not be overwritten.
    if (v > 16) return;
    // The variant decides which rules fill the gaps. The return keeps the German values below away
    // from variant 0, whose other bridge values stay as read or as EC2_Defaults set them.
    if (p->variant == 0) {
        Set(p->gamma_c_bridge, {1.5, 1.5, 1.5, 1.2});
        Set(p->gamma_s_bridge, {1.15, 1.15, 1.15, 1.0});
        Set(p->r_sup, {1.0, 1.0});
        p->r_inf[0] = 1.0;
        return;
    }
    // German annex to EN 1992-2 (DIN-Fachbericht 102).
    if (v <= 14) {
        // Only bodies without the bridge group get these values. One of version 15 keeps the group
        // it brought and receives just k_stress and the factors further down.
        p->alpha_cc_bridge = 0.85;
        p->alpha_ct_bridge = 1.0;
        p->c_rd_c_bridge = 0.15;
        p->v_min_bridge = 0.0525;
        p->k1_shear_bridge = 0.12;
        p->cot_theta_min_bridge = 1.0;
        p->cot_theta_max_bridge = 1.75;
        p->alpha_cw_bridge = 1.0;
        p->nu1_bridge = 0.75;
        p->k1_fatigue_bridge = 1.0;
        p->as_min_column_bridge = 0.15;
        p->as_min_column_floor_bridge = 0.003;
        p->sel_as_min_column_bridge = 2;
        p->sel_v_min_bridge = 2;
        p->sel_nu1_bridge = 1;
    }
    if (v <= 15) Set(p->k_stress, {0.6, 0.45, 0.8, 1.0, 0.65});
    Set(p->gamma_c_bridge, {1.5, 1.5, 1.5, 1.3});
    Set(p->gamma_s_bridge, {1.15, 1.15, 1.15, 1.0});
    Set(p->r_sup, {1.05, 1.10});
    Set(p->r_inf, {0.95, 0.90});
}

}  // namespace

// ---------------------------------------------------------------- defaults

void EC2_Defaults(EC2_Params* p) {
    if (!p) return;
    *p = {};
    // The clearing just before gives a value to the fields that no line below sets, among them
    // delta_c_dur_gamma and spare_real.
    p->variant = 0;
    // A fresh record counts as current; EC2_Read replaces this with the version it finds, and
    // EC2_Compare does no comparison for a version below 1.
    p->version = kEC2_Body_Version;
    Set_Names(p);
    Set(p->c_min_dur, {0, 1.0, 1.5, 2.5, 2.5, 3.0, 3.5, 4.0, 4.5, 3.5, 4.0, 4.5});
    Set(p->gamma_c, {1.5, 1.5, 1.5, 1.2});
    Set(p->gamma_s, {1.15, 1.15, 1.15, 1.0});
    Set(p->gamma_c_bridge, {1.5, 1.5, 1.5, 1.2});
    Set(p->gamma_s_bridge, {1.15, 1.15, 1.15, 1.0});
    p->gamma_c_sls = 1.0;
    p->gamma_s_sls = 1.0;
    p->delta_c_dev = 1.0;
    p->alpha_cc = 1.0;
    p->alpha_ct = 1.0;
    p->alpha_cc_pl = 0.8;
    p->alpha_ct_pl = 0.8;
    p->alpha_lcc = 0.85;
    p->alpha_lct = 0.85;
    p->gamma_cE = 1.2;
    p->as_min_beam = 0.26;
    p->as_min_column = 0.10;
    p->as_vmin_wall = 0.002;
    p->as_min_beam_floor = 0.0013;
    p->as_min_column_floor = 0.002;
    p->k1_redist = 0.44;
    p->k2_redist = 1.25;
    p->k3_redist = 0.54;
    p->k4_redist = 1.25;
    p->k5_redist = 0.7;
    p->k6_redist = 0.8;
    p->spare_factor = 0.7;
    p->c_rd_c = 0.18;
    // Kept with gamma_c = 1.5 multiplied in, the same form to which Complete_Older_Body brings the
    // v_min of bodies before version 7.
    p->v_min = 0.0525;
    p->k1_shear = 0.15;
    p->nu_shear = 0.6;
    p->nu_torsion = 0.6;
    p->c_lrd_c = 0.15;
    p->v_l_min = 0.042;
    p->k_l1 = 0.15;
    p->nu_l_shear = 0.5;
    p->nu_l_torsion = 0.5;
    p->cot_theta_min = 1.0;
    p->cot_theta_max = 2.5;
    p->nu1 = 0.6;
    p->nu1_l = 0.5;
    p->alpha_cw = 1.0;
    p->k_flange = 0.4;
    Set(p->joint_c, {0.5, 0.4, 0.2, 0.05});
    Set(p->joint_mu, {0.9, 0.7, 0.6, 0.5});
    // Reads nu_shear from the record, so it has to come after that assignment; all four joints get
    // 0.6.
    for (double& nu : p->joint_nu) nu = p->nu_shear;
    p->rho_w_min = 0.08;
    p->cot_theta_f_tension = 1.0;
    p->cot_theta_f_compression = 1.2;
    p->k_p = 1.5;
    p->k3_crack = 3.4;
    p->k4_crack = 0.425;
    p->k1_fatigue = 0.85;
    p->gamma_F_fat = 1.0;
    Set(p->K_system, {1.0, 1.3, 1.5, 1.2, 0.4});
    p->k1_spacing = 1.0;
    p->beta1 = 0.15;
    p->beta2 = 0.25;
    p->theta0_divisor = 200;
    p->gamma_M_fi = 1.0;
    p->lambda_c_x = 0.5;
    p->k_hsc = 1.1;
    p->k_m = 0.95;
    p->lambda_lim = 10.78;
    p->alpha_cc_bridge = 0.85;
    p->alpha_ct_bridge = 1.0;
    p->c_rd_c_bridge = 0.18;
    p->v_min_bridge = 0.0525;
    p->k1_shear_bridge = 0.15;
    p->cot_theta_min_bridge = 1.0;
    p->cot_theta_max_bridge = 2.5;
    p->alpha_cw_bridge = 1.0;
    p->nu1_bridge = 0.6;
    p->k1_fatigue_bridge = 0.85;
    Set(p->k_stress, {0.6, 0.45, 0.8, 1.0, 0.65});
    p->as_min_column_bridge = 0.10;
    p->as_min_column_floor_bridge = 0.002;
    Set(p->r_sup, {1.05, 1.10});
    Set(p->r_inf, {0.90, 0.90});
    Set_Choices(p);
}

// Types 4 and 21 keep the recommended values, any other type gets the national ones on top. For
// those the joint factors depend on the design code context that is set at the time of the call.
void EC2_Defaults_By_Type(int type, EC2_Params* p) {
    if (!p) return;
    EC2_Defaults(p);
    if (type == 4 || type == 21) return;
    Set_National_Values(p);
}

EC2_Params* EC2_Defaults_Deutschland(EC2_Params* p) {
    // Holds the German annex for the rest of the run, so later calls are served without reading a
    // file.
    static NAD_Record germany;
    static bool loaded = false;
    if (!p) return nullptr;
    if (!loaded) {
        // Set before the load, so the load is tried only once, whatever its outcome. The defaults
        // put into germany beforehand are what the copy delivers for fields that the load leaves
        // alone.
        loaded = true;
        EC2_Defaults(p);
        EC2_Defaults(&germany.ec2);
        NAD_Load(0, kNAD_Name_Germany, &germany);
    }
    // EC2_Copy leaves version and spare_real of the target alone. On the first call p has them
    // from EC2_Defaults above; on later calls it keeps those it came with.
    EC2_Copy(p, &germany.ec2);
    return p;
}

// Takes over everything, names and variant included, except version and spare_real. These are
// saved first and put back, because the assignment overwrites the whole record.
void EC2_Copy(EC2_Params* target, const EC2_Params* source) {
    if (!target || !source || target == source) return;
    const int32_t version = target->version;
    double spare_real[2] = {target->spare_real[0], target->spare_real[1]};
    *target = *source;
    target->version = version;
    Set(target->spare_real, spare_real);
}

// Changes the number alone. The factors stay as they are, and k_hsc and k_m follow only at the
// next EC2_Validate.
void EC2_Set_Variant(EC2_Params* p, int variant) {
    if (p) p->variant = variant;
}

int EC2_Compare(const EC2_Params* a, const EC2_Params* b) {
    if (!a || !b) return 1;
    // A record with a version below 1 is not compared at all and gives 0, the same result as
    // equality.
    if (a->version < 1 || b->version < 1) return 0;
    if (a->variant != b->variant || a->spare_choice != b->spare_choice) return 1;
    const auto ints_a = Field_Span<int32_t>(a, kIntsBegin, kIntsEnd);
    const auto ints_b = Field_Span<int32_t>(b, kIntsBegin, kIntsEnd);
    for (std::size_t i = 0; i < ints_a.size(); ++i)
        if (ints_a[i] != ints_b[i]) return 1;
    const auto reals_a = Field_Span<double>(a, kRealsBegin, kRealsEnd);
    const auto reals_b = Field_Span<double>(b, kRealsBegin, kRealsEnd);
    // The tolerance absorbs the rounding of the text form: 1 / 3.6 is written as 0.277778, which
    // differs by less than 0.000001 and counts as equal.
    for (std::size_t i = 0; i < reals_a.size(); ++i)
        if (std::fabs(reals_a[i] - reals_b[i]) > kTolerance) return 1;
    return 0;
}

// ---------------------------------------------------------------- body

void EC2_Write(FILE* s, const EC2_Params* p) {
    if (!s || !p) return;
    Body_Printer print{s};
    // Prints the items in the order of Read_Body for the newest version. The line breaks carry no
    // meaning for the reader, whose conversions skip white space.
    print(" %d %d", p->sel_k2, p->sel_k4);
    print(" %d %d", p->sel_as_min_beam, p->sel_v_min);
    print(" %d %d", p->sel_nu, p->sel_v_l_min);
    print(" %d %d", p->sel_nu_l, p->sel_nu1);
    print(" %d %lf", p->sel_rho_w_min, p->delta_c_dev);
    print(" %lf %lf", p->delta_c_dur_st, p->delta_c_dur_add);
    print(" %lf %lf\n", p->gamma_F_fat, p->alpha_ct);
    print(" %lf %lf", p->as_min_beam, p->rho_w_min);
    print(" %lf %lf", p->cot_theta_f_tension, p->cot_theta_f_compression);
    print(" %lf %lf", p->k1_redist, p->k2_redist);
    print(" %lf %lf\n", p->k3_redist, p->k4_redist);
    print(" %lf %lf", p->k5_redist, p->k6_redist);
    print(" %lf %lf", p->nu_torsion, p->c_rd_c);
    print(" %lf %lf", p->v_min, p->k1_shear);
    print(" %lf %lf", p->nu_shear, p->c_lrd_c);
    print(" %lf %lf\n", p->v_l_min, p->k_l1);
    print(" %lf %lf", p->nu_l_shear, p->cot_theta_min);
    // spare_real[1] stands ahead of the version, and Read_Body first takes it in as a word.
    print(" %lf %lf", p->cot_theta_max, p->spare_real[1]);
    print(" %lf %lf", p->nu1, p->alpha_cw);
    print(" %lf %lf", p->k_flange, p->k1_fatigue);
    print(" %lf %lf\n", p->k3_crack, p->k4_crack);
    for (int i = 0; i < 4; ++i) print(" %lf %lf", p->joint_c[i], p->joint_mu[i]);
    print("%s", "\n");
    for (double v : p->c_min_dur) print(" %lf", v);
    print("%s", "\n");
    for (double v : p->delta_c_dur_gamma) print(" %lf", v);
    print("%s", "\n");
    // Writes the current version, not p->version, because every item is written each time. A
    // record read from a body of version 5 is thus stored as a complete current one.
    print(" %d\n", kEC2_Body_Version);
    print(" %d %lf %lf\n", p->sel_nu1_l, p->nu1_l, p->spare_real[0]);
    print(" %d %lf %d %lf\n", p->sel_as_min_column, p->as_min_column, p->sel_as_vmin_wall,
          p->as_vmin_wall);
    print(" %d %lf %d\n", p->sel_lambda_c, p->lambda_c_x, p->steel_class_fire);
    for (double v : p->K_system) print(" %lf", v);
    print("%s", "\n");
    print(" %lf %lf %lf\n", p->alpha_cc, p->alpha_cc_pl, p->alpha_ct_pl);
    print(" %lf\n", p->k_p);
    // The column floor comes before the beam floor, and Read_Body takes them in the same order;
    // swapping them on one side would exchange the two values unnoticed.
    print(" %lf %lf %lf %lf %lf %lf %lf %lf\n", p->beta1, p->nu_l_torsion, p->k1_spacing, p->beta2,
          p->gamma_c_sls, p->gamma_s_sls, p->as_min_column_floor, p->as_min_beam_floor);
    for (int i = 0; i < 4; ++i) print(" %lf %lf", p->gamma_c[i], p->gamma_s[i]);
    print("%s", "\n");
    print(" %d %d\n", p->spare_choice, p->variant);
    for (double v : p->joint_nu) print(" %lf", v);
    print("%s", "\n");
    print(" %lf %lf\n", p->alpha_lcc, p->alpha_lct);
    print(" %d %lf\n", p->hsc_class, p->k_hsc);
    print(" %lf\n", p->gamma_cE);
    print(" %lf\n", p->k_m);
    print(" %d %lf\n", p->sel_lambda_lim, p->lambda_lim);
    print(" %lf\n", p->spare_factor);
    print(" %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", p->alpha_cc_bridge,
          p->alpha_ct_bridge, p->c_rd_c_bridge, p->v_min_bridge, p->k1_shear_bridge,
          p->cot_theta_min_bridge, p->cot_theta_max_bridge, p->alpha_cw_bridge, p->nu1_bridge,
          p->k1_fatigue_bridge, p->as_min_column_bridge, p->as_min_column_floor_bridge);
    print(" %d %d %d\n", p->sel_as_min_column_bridge, p->sel_v_min_bridge, p->sel_nu1_bridge);
    print(" %lf  %lf  %lf  %lf %lf\n", p->k_stress[0], p->k_stress[1], p->k_stress[2],
          p->k_stress[3], p->k_stress[4]);
    for (int i = 0; i < 4; ++i) print(" %lf %lf", p->gamma_c_bridge[i], p->gamma_s_bridge[i]);
    print("%s", "\n");
    // Each r_sup is followed by the r_inf of the same index, as in Read_Body.
    print(" %lf %lf", p->r_sup[0], p->r_inf[0]);
    print(" %lf %lf", p->r_sup[1], p->r_inf[1]);
    print("%s", "\n");
    print(" %lf", p->theta0_divisor);
    // Stands last because Read_Body expects it here from version 20 on.
    print(" %lf\n", p->gamma_M_fi);
}

int EC2_Read(FILE* s, EC2_Params* p) {
    if (!s || !p) return -1;
    // Comes before reading because a shorter body leaves fields unset. After a failure the record
    // therefore holds defaults mixed with the items read so far.
    EC2_Defaults(p);
    // A body that fails goes back to where it began: the readers of the
    // older list that follow find their keys by whole lines.
    const long start = std::ftell(s);
    int v = 0;
    if (!Read_Body(s, p, &v)) {
        // Skipped when ftell could not tell the position, as on a stream that cannot be
        // positioned.
        if (start >= 0) std::fseek(s, start, SEEK_SET);
        return -1;
    }
    // Needs the variant and the values from the body, and comes before the check so that the
    // choices it sets are checked too.
    Complete_Older_Body(p, v);
    // Keeps the version found in the stream, so the caller can still see how old the body was.
    p->version = v;
    // Only counts here: a result above 0 is the number of invalid choices, which stay in the
    // record, while -1 means that the body could not be read.
    return EC2_Validate(p, 0);
}

int EC2_Validate(EC2_Params* p, int repair) {
    if (!p) return 0;
    // gamma_M,fi keeps the value of the annex (EN 1992-1-2 2.3(2)).
    if (p->variant != 0) {
        // Happens whatever repair says, so even the counting call of EC2_Read changes these two.
        // The 1.1 and 0.95 of EC2_Defaults last only with variant 0.
        p->k_hsc = 1.0;
        p->k_m = 1.0;
    }
    int count = 0;
    // Counts a field that has none of the valid values and replaces it only on repair, so the
    // count is the same either way. The return inside leaves just this check, not the function.
    auto check = [&](int32_t& field, std::initializer_list<int32_t> valid, int32_t repair_value) {
        for (int32_t ok : valid)
            if (field == ok) return;
        ++count;
        if (repair) field = repair_value;
    };
    // A choice of 0, for instance, adds one to the count and becomes 2 on repair, the value that
    // Set_Choices gives.
    for (int32_t* sel :
         {&p->sel_as_min_beam, &p->sel_as_min_column, &p->sel_as_vmin_wall, &p->sel_k2, &p->sel_k4,
          &p->sel_v_min, &p->sel_nu, &p->sel_v_l_min, &p->sel_nu_l, &p->sel_nu1, &p->sel_nu1_l,
          &p->sel_rho_w_min, &p->sel_lambda_lim, &p->sel_as_min_column_bridge, &p->sel_v_min_bridge,
          &p->sel_nu1_bridge})
        check(*sel, {1, 2}, 2);
    check(p->steel_class_fire, {0, 1}, 0);
    check(p->hsc_class, {1, 2, 3}, 1);
    check(p->spare_choice, {0, 1, 2}, 1);
    return count;
}

void Register_EC2_Annex() {
    // Static because only its address is handed over, so it must outlive this call. The entries
    // are matched by position; the lambda drops the pointer that EC2_Defaults_Deutschland returns.
    static const EC2_Annex_Services kServices = {
        NAD_Get_EC2, EC2_Copy, EC2_Defaults_By_Type,
        [](EC2_Params* params) { EC2_Defaults_Deutschland(params); }, Set_Design_Code_Context};
    Register_EC2_Annex_Services(&kServices);
}
