/*
 * Derives local coordinate frames from cut objects and the matrices that carry forces and moments
 * between them. A frame is twelve doubles: the origin, then axes 1, 2 and 3 with three components
 * each. WRXExport_Object_Frame reads a cut's frame, Cuts_Local_Frame builds a common frame for
 * several members, and Forces_Select turns such a frame into one Force_Set entry per cut, which
 * Forces_Transform then applies. The pair and view functions work on the same layout. Most vector
 * steps assume axes of unit length.
 */
#include "foundation/wrxexputil.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <vector>

#include "foundation/memory.h"

namespace {

struct Vec {
    double x = 0, y = 0, z = 0;
};
Vec operator+(Vec a, Vec b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Vec operator-(Vec a, Vec b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
Vec operator*(double s, Vec a) {
    return {s * a.x, s * a.y, s * a.z};
}
double Dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vec Cross(Vec a, Vec b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Length(Vec a) {
    return std::sqrt(Dot(a, a));
}
Vec At(const double* p) {
    return {p[0], p[1], p[2]};
}
void Put(double* p, Vec v) {
    p[0] = v.x;
    p[1] = v.y;
    p[2] = v.z;
}
// Origin and axes of a frame.
Vec Origin(const double* f) {
    return At(f);
}
// k runs from 1 to 3; axis 2 starts at index 6.
Vec Axis(const double* f, int k) {
    return At(f + 3 * k);
}

// Reads as 0.0 for a cut that has no data block, because the typed getter insists on one; Is_Cut
// does not test for that.
double Cut_Real(const WRXExport_Object* cut, int index) {
    return WRXExport_Object_Real(cut, kWRXCutObject, index);
}

bool Is_Cut(const WRXExport_Object* object) {
    return object && object->header.type == kWRXCutObject;
}

struct Cut_Member {
    double frame[12];
    Vec start, end;
    double length;
    double position;
};

// Asks for the transposed form, which puts each axis into three consecutive doubles as Axis
// expects. Real 15 is the length, real 14 the cut's place along it as a fraction.
Cut_Member Member_Of(const WRXExport_Object* cut, int mode) {
    Cut_Member m;
    WRXExport_Object_Frame(cut, m.frame, mode, 1);
    m.length = Cut_Real(cut, 15);
    m.position = Cut_Real(cut, 14);
    double s[3], e[3];
    Member_End_Points(m.frame, m.length, m.position, s, e);
    m.start = At(s);
    m.end = At(e);
    return m;
}

// The default is a pair of unit matrices with zero angles, so an entry without a usable cut passes
// forces through unchanged.
void New_Entry(Force_Set_Entry* entry) {
    std::memset(entry, 0, sizeof *entry);
    for (int k = 0; k < 3; ++k) entry->force[k][k] = entry->moment[k][k] = 1.0;
}

}  // namespace

void Local_Frame_Identity(double* frame) {
    if (!frame) return;
    static constexpr double kIdentity[12] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
    std::copy_n(kIdentity, 12, frame);
}

int WRXExport_Object_Frame(const WRXExport_Object* object, double* frame, int mode, int transpose) {
    // Set before the checks, so a non-null frame is usable even when the call returns 0. An object
    // that is neither a cut nor a frame keeps the identity and returns 1.
    Local_Frame_Identity(frame);
    if (!frame || !object) return 0;
    const int type = object->header.type;
    if (type == kWRXCutObject) {
        for (int i = 0; i < 3; ++i) frame[i] = Cut_Real(object, 1 + i);
        const double a = Cut_Real(object, 13);
        const double c = std::cos(a), s = std::sin(a);
        // Mode 2 ignores the stored axes and turns the identity by the angle in real 13. Mode 1
        // turns the stored axes by it, and other modes leave them as stored.
        if (mode == 2) {
            if (std::fabs(a) > 1e-10) {
                Put(frame + 6, {0, c, s});
                Put(frame + 9, {0, -s, c});
            }
        } else {
            for (int i = 0; i < 9; ++i) frame[3 + i] = Cut_Real(object, 4 + i);
            if (mode == 1 && std::fabs(a) > 1e-10) {
                // The stored matrix has the axes as columns, so mixing the second and third number
                // of each row turns axes 2 and 3 about axis 1. The old pair is saved first, as
                // both results need it.
                for (int k = 1; k <= 3; ++k) {
                    const double y = frame[3 * k + 1], z = frame[3 * k + 2];
                    frame[3 * k + 1] = y * c - z * s;
                    frame[3 * k + 2] = y * s + z * c;
                }
            }
        }
    } else if (type == kWRXFrameObject) {
        for (int i = 0; i < 12; ++i) frame[i] = WRXExport_Object_Real(object, kWRXFrameObject, i);
    }
    if (transpose == 1) {
        // Swaps indices 4 and 6, 5 and 9, 8 and 10, which makes columns into rows; the origin in 0
        // to 2 stays.
        for (int i = 0; i < 3; ++i)
            for (int j = i + 1; j < 3; ++j) std::swap(frame[3 + 3 * i + j], frame[3 + 3 * j + i]);
    }
    return 1;
}

void Member_End_Points(const double* cut_frame, double length, double position, double* start,
                       double* end) {
    // position is the cut's fraction of the length from the start. With length 4 and position 0.25
    // the start lies 1 behind the cut and the end 3 ahead of it, along axis 1.
    const Vec s = Origin(cut_frame) - (position * length) * Axis(cut_frame, 1);
    if (start) Put(start, s);
    if (end) Put(end, s + length * Axis(cut_frame, 1));
}

int Cuts_Local_Frame(WRXExport_Object* const* cuts, int count, int mode, double* frame,
                     double* offset) {
    if (offset) *offset = 0.0;
    if (!frame) return 0;
    Local_Frame_Identity(frame);
    if (!cuts) return 1;
    std::vector<Cut_Member> members;
    // Null and non-cut entries are dropped, so indices into members can differ from those into
    // cuts. With none left the identity is returned as success.
    for (int i = 0; i < count; ++i)
        if (Is_Cut(cuts[i])) members.push_back(Member_Of(cuts[i], mode));
    if (members.empty()) return 1;

    // Reference point: the end of the first member nearer to the second one.
    Vec P;
    if (members.size() >= 2) {
        const Cut_Member &a = members[0], &b = members[1];
        auto to_b = [&](Vec p) { return std::min(Length(p - b.start), Length(p - b.end)); };
        P = to_b(a.end) < to_b(a.start) ? a.end : a.start;
    } else {
        // A single member has no partner to measure against, so the cut's place decides: beyond
        // the middle the end is taken, otherwise the start.
        P = members[0].position > 0.5 ? members[0].end : members[0].start;
    }

    Vec near_sum, N;
    double length_sum = 0.0;
    std::vector<Vec> far;
    bool first_near_is_start = false;
    for (std::size_t i = 0; i < members.size(); ++i) {
        const Cut_Member& m = members[i];
        // Sorts the two ends of each member into a near one, averaged into the origin, and a far
        // one, used for the plane. On a tie the end counts as near.
        const bool start_nearer = Length(m.start - P) < Length(m.end - P);
        if (i == 0) first_near_is_start = start_nearer;
        near_sum = near_sum + (start_nearer ? m.start : m.end);
        far.push_back(start_nearer ? m.end : m.start);
        // Sums squared lengths, despite the name; it scales the test for a usable normal below.
        length_sum += m.length * m.length;
    }
    Vec a1 = Axis(members[0].frame, 1), a2 = Axis(members[0].frame, 2);
    // Makes axis 1 run along the first member towards the joint. Turning axis 2 with it leaves
    // their cross product unchanged.
    if (first_near_is_start) {
        a1 = -1.0 * a1;
        a2 = -1.0 * a2;
    }
    const Vec O = (1.0 / double(members.size())) * near_sum;
    // Newell's normal of the far ends followed by the origin.
    std::vector<Vec> polygon = far;
    polygon.push_back(O);
    // For one member the polygon has two points, whose terms cancel to zero, so that member's own
    // axes are kept. Members in one straight line also give no normal beyond rounding.
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec p = polygon[i], q = polygon[(i + 1) % polygon.size()];
        N.x += (p.y - q.y) * (p.z + q.z);
        N.y += (p.z - q.z) * (p.x + q.x);
        N.z += (p.x - q.x) * (p.y + q.y);
    }
    if (Dot(N, N) > 1e-6 * length_sum) {
        const Vec n = (1.0 / Length(N)) * N;
        a2 = n;
        // Axis 1 is the first member's direction laid into the plane. If nothing remains of it, a
        // direction square to n is built: n = (0, 0, 1) gives (0, 1, 0).
        const Vec projected = a1 - Dot(a1, a2) * a2;
        if (Length(projected) > 0.0)
            a1 = (1.0 / Length(projected)) * projected;
        else if (n.x == 0.0)
            a1 = {0, n.z, -n.y};
        else
            a1 = (1.0 / std::sqrt(n.x * n.x + n.y * n.y)) * Vec{n.y, -n.x, 0};
    }
    Vec a3 = Cross(a1, a2);
    // Keeps axis 3 from pointing down in z. Axis 2 turns with it, so the frame stays right-handed:
    // axes (1,0,0), (0,-1,0), (0,0,-1) become (1,0,0), (0,1,0), (0,0,1).
    if (a3.z < 0) {
        a2 = -1.0 * a2;
        a3 = -1.0 * a3;
    }
    Put(frame, O);
    Put(frame + 3, a1);
    Put(frame + 6, a2);
    Put(frame + 9, a3);
    // The offset is the largest distance of a member's start or end from the plane through the
    // origin square to axis 2, a measure of how far the members are from lying in one plane.
    if (offset) {
        double largest = 0.0;
        for (const Cut_Member& m : members)
            largest =
                std::max({largest, std::fabs(Dot(m.start - O, a2)), std::fabs(Dot(m.end - O, a2))});
        *offset = largest;
    }
    return 1;
}

double* Local_Frame_Flip(double* frame) {
    if (!frame) return nullptr;
    // Negating axes 2 and 3 together is a half turn about axis 1, so the frame stays right-handed.
    for (int i = 6; i < 12; ++i) frame[i] = -frame[i];
    return frame;
}

int Force_Set_Resize(Force_Set** set, int count) {
    if (!set) return 0;
    if (!*set) {
        void* p = Mem_Calloc("wrxexputil", __LINE__, "Force_Set", 1, sizeof(Force_Set));
        if (!p) return 0;
        *set = new (p) Force_Set{};
    }
    Force_Set* s = *set;
    // A negative count is taken as 0. Shrinking keeps the capacity, so growing again within it
    // needs no allocation.
    count = std::max(count, 0);
    if (count > s->capacity) {
        void* p = Mem_Realloc("wrxexputil", __LINE__, "Force_Set_Entry", s->entries,
                              sizeof(Force_Set_Entry) * std::size_t(count));
        if (!p) return 0;
        // Stored only after the check, so a failed request leaves the set's entries, count and
        // capacity as they were.
        s->entries = static_cast<Force_Set_Entry*>(p);
        s->capacity = count;
    }
    // Entries below the old count keep their contents; those added, including ones dropped
    // earlier, start from the default.
    for (int i = s->count; i < count; ++i) New_Entry(&s->entries[i]);
    s->count = count;
    return 1;
}

void Force_Set_Free(Force_Set** set) {
    if (!set || !*set) return;
    // The entries go first because their pointer is held in the set. Clearing the caller's pointer
    // makes a second call do nothing.
    Mem_Free("wrxexputil", __LINE__, "Force_Set_Entry", (*set)->entries);
    Mem_Free("wrxexputil", __LINE__, "Force_Set", *set);
    *set = nullptr;
}

int Make_Force_Entry(const double* frame, const WRXExport_Object* cut, Force_Set_Entry* entry) {
    if (!entry) return 0;
    New_Entry(entry);
    if (!frame || !Is_Cut(cut)) return 0;
    double c[12];
    // Mode 0 leaves the angle in real 13 out, whatever mode the caller used for its own frames.
    WRXExport_Object_Frame(cut, c, 0, 1);
    // If the two first axes oppose each other, the whole matrix is negated, so its [0][0] element
    // is not negative. The angles below ignore this sign: for opposed axes angles[0] is still pi.
    const double s = Dot(Axis(c, 1), Axis(frame, 1)) < 0 ? -1.0 : 1.0;
    for (int k = 0; k < 3; ++k) {
        for (int j = 0; j < 3; ++j)
            entry->force[k][j] = entry->moment[k][j] = s * Dot(Axis(c, k + 1), Axis(frame, j + 1));
        // Rounding can push the product of two unit vectors slightly past 1, where acos has no
        // result; the clamp prevents that.
        entry->angles[k] =
            std::acos(std::clamp(Dot(Axis(c, k + 1), Axis(frame, k + 1)), -1.0, 1.0));
    }
    return 1;
}

int Make_Force_Entry_Of_Pair(const double* frames, const WRXExport_Object* cut,
                             Force_Set_Entry* entry, int choice) {
    if (!entry) return 0;
    if (!frames) {
        New_Entry(entry);
        return 0;
    }
    // frames holds two frames back to back; choice 1 takes the second, other values the first.
    return Make_Force_Entry(choice == 1 ? frames + 12 : frames, cut, entry);
}

int Forces_Select(const double* frame, WRXExport_Object* const* cuts, const int* flags, int count,
                  int mode, Force_Set** set, double* cut_frames, double* member_frames) {
    if (!Force_Set_Resize(set, count)) return 0;
    double joint[12];
    Local_Frame_Identity(joint);
    if (frame) std::copy_n(frame, 12, joint);
    for (int i = 0; i < count; ++i) {
        Force_Set_Entry* entry = &(*set)->entries[i];
        New_Entry(entry);
        // A skipped item keeps its default entry, and its slots in cut_frames and member_frames
        // are not written.
        if (!cuts || !Is_Cut(cuts[i])) continue;
        const Cut_Member m = Member_Of(cuts[i], mode);
        if (cut_frames) std::copy_n(m.frame, 12, cut_frames + 12 * i);
        const Vec r2 = Axis(joint, 2), c1 = Axis(m.frame, 1);
        // Takes from the member's axis its part along the joint's axis 2, so the member frame
        // shares that axis 2 and stays square.
        Vec r1 = c1 - Dot(c1, r2) * r2;
        if (Length(r1) > 0.0) {
            r1 = (1.0 / Length(r1)) * r1;
            // Axis 1 of the member points along it towards the joint.
            if (Length(Origin(joint) - m.end) > Length(Origin(joint) - m.start)) r1 = -1.0 * r1;
        } else {
            // A member parallel to the joint's axis 2 leaves no direction in the plane, so the
            // joint's own axis 1 stands in.
            r1 = Axis(joint, 1);
        }
        // A zero flag, or no flags, turns axis 1 round, away from the joint for a member that has
        // a direction in the plane; a non-zero flag keeps it.
        if (!flags || flags[i] == 0) r1 = -1.0 * r1;
        double member[12];
        Put(member, Origin(m.frame));
        Put(member + 3, r1);
        Put(member + 6, r2);
        Put(member + 9, Cross(r1, r2));
        if (member_frames) std::copy_n(member, 12, member_frames + 12 * i);
        Make_Force_Entry(member, cuts[i], entry);
    }
    return 1;
}

int Forces_Select_Unflagged(const double* frame, WRXExport_Object* const* cuts, int count, int mode,
                            Force_Set** set, double* cut_frames, double* member_frames) {
    return Forces_Select(frame, cuts, nullptr, count, mode, set, cut_frames, member_frames);
}

int Forces_Select_Pair(const double* frames, WRXExport_Object* const* cuts, const int* choices,
                       int count, Force_Set** set) {
    if (!Force_Set_Resize(set, count)) return 0;
    for (int i = 0; i < count; ++i) {
        Force_Set_Entry* entry = &(*set)->entries[i];
        New_Entry(entry);
        // Without frames or for a non-cut the entry stays at its default, and the call still
        // returns 1. Missing choices mean the first frame.
        if (cuts && Is_Cut(cuts[i]))
            Make_Force_Entry_Of_Pair(frames, cuts[i], entry, choices ? choices[i] : 0);
    }
    return 1;
}

void Force_Entry_Transform(const Force_Set_Entry* entry, const double* forces_in,
                           const double* moments_in, double* forces_out, double* moments_out) {
    auto rotate = [](const double(*M)[3], const double* in, double* out) {
        if (!out) return;
        double v[3] = {0, 0, 0};
        // Rows belong to the cut's axes and columns to the target's, so summing down a column
        // gives one target component. Collecting in v first lets in and out be the same array;
        // missing input gives zeros.
        if (in)
            for (int j = 0; j < 3; ++j) v[j] = in[0] * M[0][j] + in[1] * M[1][j] + in[2] * M[2][j];
        std::copy_n(v, 3, out);
    };
    if (!entry) return;
    rotate(entry->force, forces_in, forces_out);
    rotate(entry->moment, moments_in, moments_out);
}

int Forces_Transform(const Force_Set* set, const double* in, double* out) {
    if (!set) return 0;
    // Six doubles per entry, force before moment: entry 2 has its force at 12 and its moment at
    // 15.
    for (int i = 0; i < set->count; ++i)
        Force_Entry_Transform(&set->entries[i], in ? in + 6 * i : nullptr,
                              in ? in + 6 * i + 3 : nullptr, out ? out + 6 * i : nullptr,
                              out ? out + 6 * i + 3 : nullptr);
    return 1;
}

int Cuts_Pair_Frames(const WRXExport_Object* cut_a, const WRXExport_Object* cut_b,
                     Cut_Pair_Geometry* g, int mode) {
    if (!g) return 0;
    // Defaults are written before the cuts are checked, so a failed call still leaves defined
    // frames and zeros.
    Local_Frame_Identity(g->frame_a);
    Local_Frame_Identity(g->frame_b);
    std::fill_n(g->meet, 3, 0.0);
    std::fill_n(g->values, 6, 0.0);
    if (!Is_Cut(cut_a) || !Is_Cut(cut_b)) return 0;
    double fa[12], fb[12];
    WRXExport_Object_Frame(cut_a, fa, 0, 1);
    WRXExport_Object_Frame(cut_b, fb, 0, 1);
    const double rA = Cut_Real(cut_a, 14), LA = Cut_Real(cut_a, 15);
    const double rB = Cut_Real(cut_b, 14), LB = Cut_Real(cut_b, 15);
    const Vec a1 = Axis(fa, 1), OA = Origin(fa), OB = Origin(fb);
    Vec b1 = Axis(fb, 1);
    const Vec n = Cross(a1, b1);
    // Axis 2 is the common normal of both members. For nearly parallel ones it would be
    // ill-defined, so cut B's own axis 2 is used.
    Vec axis2 = Dot(n, n) < 1e-10 ? Axis(fb, 2) : (1.0 / Length(n)) * n;
    Vec axis3 = Cross(b1, axis2);
    const double a3 = Dot(a1, axis3);
    // t is the way along B from the foot of A's origin to where A's line crosses B's, seen along
    // axis 2. It is 0 for near-parallel lines, which leaves that foot as the meeting point.
    const double t =
        std::fabs(a3) < 1e-5 ? 0.0 : Dot(b1, a1) * (Dot(OB, axis3) - Dot(OA, axis3)) / a3;
    const Vec meet = OB + (Dot(b1, OA) + t - Dot(b1, OB)) * b1;
    // d is B's origin measured from the meeting point along b1. With B at (0,0,0) along x, and A
    // at (2,0,3) along z, the meeting point is (2,0,0) and d is -2.
    const double d = Dot(b1, OB) - (Dot(b1, OA) + t);
    double first, third, y_sign = 1.0;
    // Turns B's axis 1 so that it points from B's origin to the meeting point. If the two nearly
    // coincide, the axis is turned only for a cut at the member's start. The tolerance scales with
    // the length.
    if (d > -1e-5 * LB && (rB < 1e-5 || d > 1e-5 * LB)) {
        b1 = -1.0 * b1;
        axis2 = -1.0 * axis2;
        first = -d;
        third = t;
        y_sign = -1.0;
    } else {
        first = d;
        third = -t;
    }
    axis3 = Cross(b1, axis2);
    double e = Dot(OA, axis3) - Dot(OB, axis3);
    // Turns axes 2 and 3 so that A's origin lies on the positive side of axis 3. When it lies
    // practically on B's line, a cut at A's far end decides for the turn.
    if (e < 1e-5 * LA && (e < -1e-5 * LA || rA > 0.99999)) {
        axis2 = -1.0 * axis2;
        axis3 = -1.0 * axis3;
        e = -e;
    }
    Vec A1 = Dot(a1, axis3) < 0 ? -1.0 * a1 : a1;
    Put(g->frame_b, OB);
    Put(g->frame_b + 3, b1);
    Put(g->frame_b + 6, axis2);
    Put(g->frame_b + 9, axis3);
    Put(g->frame_a, OA);
    Put(g->frame_a + 3, A1);
    Put(g->frame_a + 6, axis2);
    Put(g->frame_a + 9, Cross(A1, axis2));
    Put(g->meet, meet);
    double y = y_sign * Dot(Axis(fb, 1), a1), x = Dot(a1, axis3);
    // Reversing both parts matches the reversal of A1 above and keeps the angle within a quarter
    // turn either way; 0 means A stands square to B.
    if (x < 0) {
        x = -x;
        y = -y;
    }
    g->values[0] = first;
    g->values[1] = 0.0;
    g->values[2] = third;
    g->values[3] = e;
    g->values[4] = Dot(OA - meet, axis2);
    g->values[5] = std::atan2(y, x);
    // Gives B a half turn about its axis 1 and A one about its axis 3. Values 3 and 4 are measured
    // along the reversed axes 3 and 2, so they change sign.
    if (mode == 1) {
        for (int i = 6; i < 12; ++i) g->frame_b[i] = -g->frame_b[i];
        for (int i = 3; i < 9; ++i) g->frame_a[i] = -g->frame_a[i];
        g->values[3] = -g->values[3];
        g->values[4] = -g->values[4];
    }
    return 1;
}

int Cuts_Pair_Frames_Default(const WRXExport_Object* cut_a, const WRXExport_Object* cut_b,
                             Cut_Pair_Geometry* geometry) {
    return Cuts_Pair_Frames(cut_a, cut_b, geometry, 0);
}

double Vector_Angle(const double* a, const double* b) {
    static constexpr double kX[3] = {1, 0, 0};
    const Vec va = At(a ? a : kX), vb = At(b ? b : kX);
    const double dot = Dot(va, vb);
    // Expects unit vectors, for which this is the squared sine: a product of 0.5 gives 0.75, and
    // atan2 yields 60 degrees. The absolute value keeps a small negative rounding error out of the
    // square root.
    const double r = std::fabs(Length(va) * Length(vb) - dot * dot);
    if (dot == 0.0 && r == 0.0) return 0.0;
    return std::atan2(std::sqrt(r), dot);
}

double Local_Frame_Plane_Angle(const double* frame, const double* vector) {
    double f[12];
    Local_Frame_Identity(f);
    if (frame) std::copy_n(frame, 12, f);
    static constexpr double kX[3] = {1, 0, 0};
    const Vec v = At(vector ? vector : kX);
    // The angle lies in the plane of axes 1 and 3 and counts from axis 1 towards negative axis 3,
    // so a vector along negative axis 3 gives a quarter turn. One square to the plane gives 0.
    const double x = Dot(v, Axis(f, 1)), y = -Dot(v, Axis(f, 3));
    return x == 0.0 && y == 0.0 ? 0.0 : std::atan2(y, x);
}

int Project_Frames_To_View(const double* frame, const double* view, const double* member_frames,
                           int count, double* points, double* rotated) {
    double f[12];
    Local_Frame_Identity(f);
    if (frame) std::copy_n(frame, 12, f);
    const double x0 = view ? view[0] : 0.0, y0 = view ? view[1] : 0.0;
    const double a = view ? view[2] : 0.0;
    double r[12];
    std::copy_n(f, 12, r);
    // Turns axes 1 and 3 about axis 2 by view[2]. In the sense used by Local_Frame_Plane_Angle,
    // the new axis 1 stands at angle a in the old frame, so projected angles come out smaller by
    // a.
    Put(r + 3, std::cos(a) * Axis(f, 1) - std::sin(a) * Axis(f, 3));
    Put(r + 9, std::sin(a) * Axis(f, 1) + std::cos(a) * Axis(f, 3));
    // Filled before member_frames is checked, so it is valid even when the call returns 0.
    if (rotated) {
        if (count > 0)
            std::copy_n(r, 12, rotated);
        else
            Local_Frame_Identity(rotated);
    }
    if (!member_frames) return 0;
    // Each member fills three doubles, two shifted plane coordinates and an angle, so member 2
    // uses 6 to 8. Null points skip the loop and still count as success.
    for (int i = 0; points && i < count; ++i) {
        const double* m = member_frames + 12 * i;
        const Vec d = Origin(m) - Origin(r);
        points[3 * i] = Dot(Axis(r, 1), d) + x0;
        points[3 * i + 1] = Dot(Axis(r, 3), d) + y0;
        double v[3];
        Put(v, Axis(m, 1));
        points[3 * i + 2] = Local_Frame_Plane_Angle(r, v);
    }
    return 1;
}
