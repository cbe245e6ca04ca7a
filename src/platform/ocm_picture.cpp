/*
 * Turns the bytes of a line picture into an Ocm_Picture and back, and finds the path of a picture
 * from its name. Ocm_Read_File loads a bounded number of bytes and hands them to Ocm_Read, which
 * checks the header and then each element through a Cursor. The result is built in a local picture
 * and moved to the caller only when everything has passed, so a fault leaves the caller's picture
 * empty. Ocm_Write puts out the same layout and tests it by reading it back, so a change of format
 * must be made in both directions.
 */
#include "platform/ocm_picture.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/wrx_env.h"

namespace {

// A cursor over the bytes: every read checks the room left first.
struct Cursor {
    // The bytes are borrowed and must outlive the cursor.
    const unsigned char* data;
    std::size_t size;
    std::size_t at = 0;
    // Stays set once a read has run short. Such a read returns 0 or empty text and does not move,
    // so a caller may do several reads and test once.
    bool cut = false;

    int U8() {
        if (at + 1 > size) {
            cut = true;
            return 0;
        }
        return data[at++];
    }
    int U16() {
        if (at + 2 > size) {
            cut = true;
            return 0;
        }
        // Low byte first: E8 03 gives 1000.
        const int v = data[at] | (data[at + 1] << 8);
        at += 2;
        return v;
    }
    int I16() {
        const int v = U16();
        // Two's complement in 16 bits: 65535 becomes -1.
        return v >= 0x8000 ? v - 0x10000 : v;
    }
    // n bytes of text; empty when cut.
    std::string Bytes(int n) {
        if (n < 0 || at + std::size_t(n) > size) {
            cut = true;
            return {};
        }
        std::string s(reinterpret_cast<const char*>(data + at), std::size_t(n));
        at += std::size_t(n);
        return s;
    }
};

// The far edges count as inside, so x equal to the width is accepted.
bool Inside(const Ocm_Picture& p, int x, int y) {
    return x >= 0 && x <= p.width && y >= 0 && y <= p.height;
}

// The cast matters where char is signed: bytes from 0x80 up would be negative there and be refused
// as control bytes.
bool Text_Bytes(const std::string& s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

// One element after its kind and colour; a reason of Ocm_Read.
int Read_Element(Cursor& in, const Ocm_Picture& p, Ocm_Element& e) {
    // In each case `cut` is tested before the values, since the zeros of a short read would
    // otherwise be reported as a bad element.
    switch (e.kind) {
        case kOcm_Line:
        case kOcm_Arc: {
            e.style = in.U8();
            const int n = e.kind == kOcm_Line ? 4 : 2;
            for (int i = 0; i < n; ++i) e.xy.push_back(in.I16());
            if (e.kind == kOcm_Arc) {
                e.r = in.U16();
                e.a0 = in.I16();
                e.a1 = in.I16();
            }
            if (in.cut) return kOcm_Cut;
            if (e.style < 1 || e.style > 4) return kOcm_Bad_Element;
            // Only the centre is held within the picture by the check at the end; the curve itself
            // may reach beyond it.
            if (e.kind == kOcm_Arc && (e.r < 1 || e.r > 2 * kOcm_Max_Size || e.a0 < -720 ||
                                       e.a0 > 720 || e.a1 < -720 || e.a1 > 720))
                return kOcm_Bad_Element;
            break;
        }
        case kOcm_Polygon: {
            const int n = in.U8();
            if (in.cut) return kOcm_Cut;
            // The number of points must be known to be in range before the coordinates are read by
            // it.
            if (n < 3 || n > kOcm_Max_Points) return kOcm_Bad_Element;
            for (int i = 0; i < 2 * n; ++i) e.xy.push_back(in.I16());
            if (in.cut) return kOcm_Cut;
            break;
        }
        case kOcm_Text: {
            e.xy.push_back(in.I16());
            e.xy.push_back(in.I16());
            e.height = in.U8();
            e.align = in.U8();
            const int n = in.U8();
            if (in.cut) return kOcm_Cut;
            if (e.height < 10 || e.height > 100 || e.align > 8 || n < 1 || n > kOcm_Max_Text)
                return kOcm_Bad_Element;
            e.text = in.Bytes(n);
            const int m = in.U8();
            if (in.cut) return kOcm_Cut;
            if (m > kOcm_Max_Text) return kOcm_Bad_Element;
            e.subscript = in.Bytes(m);
            if (in.cut) return kOcm_Cut;
            // Looked at only when both texts are complete, so truncated data is reported as cut
            // and not as bad text.
            if (!Text_Bytes(e.text) || !Text_Bytes(e.subscript)) return kOcm_Bad_Text;
            break;
        }
        default:
            return kOcm_Bad_Element;
    }
    // xy holds x and y in turn for every kind, so one check serves them all.
    for (std::size_t i = 0; i + 1 < e.xy.size(); i += 2)
        if (!Inside(p, e.xy[i], e.xy[i + 1])) return kOcm_Outside;
    return kOcm_Ok;
}

// Negative numbers go out as their low 16 bits, which I16 turns back: -1 is written FF FF.
void Put_U16(std::string* b, int v) {
    b->push_back(char(v & 0xFF));
    b->push_back(char((v >> 8) & 0xFF));
}

}  // namespace

int Ocm_Read(const unsigned char* data, std::size_t size, Ocm_Picture* picture) {
    if (!picture) return kOcm_Unreadable;
    *picture = Ocm_Picture{};
    if (!data) return kOcm_Unreadable;
    if (size < 4 || std::memcmp(data, "OCM1", 4) != 0) return kOcm_Bad_Magic;
    // Reading begins behind the four bytes of the magic.
    Cursor in{data, size, 4};
    Ocm_Picture p;
    p.width = in.U16();
    p.height = in.U16();
    const int count = in.U16();
    if (in.cut) return kOcm_Cut;
    if (p.width < 10 || p.width > kOcm_Max_Size || p.height < 10 || p.height > kOcm_Max_Size ||
        count > kOcm_Max_Elements)
        return kOcm_Bad_Size;
    // Reserved only after the count has passed its limit, so a damaged header cannot ask for a
    // huge allocation.
    p.elements.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        Ocm_Element e;
        e.kind = in.U8();
        e.colour = in.U8();
        if (in.cut) return kOcm_Cut;
        if (e.colour > 3) return kOcm_Bad_Element;
        // Any fault ends the reading, and the elements gathered so far go with the local picture.
        if (const int fault = Read_Element(in, p, e)) return fault;
        p.elements.push_back(std::move(e));
    }
    if (in.at != size) return kOcm_Trailing;
    *picture = std::move(p);
    return kOcm_Ok;
}

int Ocm_Read_File(const char* path, Ocm_Picture* picture) {
    // Cleared before the path is looked at, so a missing file too leaves no old picture behind.
    if (picture) *picture = Ocm_Picture{};
    if (!path || !*path || !picture) return kOcm_Unreadable;
    FILE* f = std::fopen(path, "rb");
    if (!f) return kOcm_Unreadable;
    // One byte more than the limit tells a file that is too large from one that just fits: 65536
    // bytes pass, a read of 65537 is refused.
    std::string bytes(std::size_t(kOcm_Max_File) + 1, '\0');
    const std::size_t n = std::fread(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    if (n > std::size_t(kOcm_Max_File)) return kOcm_Unreadable;
    return Ocm_Read(reinterpret_cast<const unsigned char*>(bytes.data()), n, picture);
}

bool Ocm_Write(const Ocm_Picture& p, std::string* bytes) {
    if (!bytes) return false;
    // Replaces whatever the string held before.
    bytes->assign("OCM1");
    Put_U16(bytes, p.width);
    Put_U16(bytes, p.height);
    Put_U16(bytes, int(p.elements.size()));
    for (const Ocm_Element& e : p.elements) {
        bytes->push_back(char(e.kind));
        bytes->push_back(char(e.colour));
        if (e.kind == kOcm_Line || e.kind == kOcm_Arc) bytes->push_back(char(e.style));
        // The count is in points, half the numbers in xy: 8 numbers are 4 points.
        if (e.kind == kOcm_Polygon) bytes->push_back(char(e.xy.size() / 2));
        for (int v : e.xy) Put_U16(bytes, v & 0xFFFF);
        // The radius and angles follow the centre, in the order Read_Element takes them.
        if (e.kind == kOcm_Arc) {
            Put_U16(bytes, e.r);
            Put_U16(bytes, e.a0 & 0xFFFF);
            Put_U16(bytes, e.a1 & 0xFFFF);
        }
        if (e.kind == kOcm_Text) {
            bytes->push_back(char(e.height));
            bytes->push_back(char(e.align));
            bytes->push_back(char(e.text.size()));
            *bytes += e.text;
            bytes->push_back(char(e.subscript.size()));
            *bytes += e.subscript;
        }
    }
    // The reader holds all the range checks, so the writer has none of its own and lets Ocm_Read
    // judge the result.
    Ocm_Picture back;
    return Ocm_Read(reinterpret_cast<const unsigned char*>(bytes->data()), bytes->size(), &back) ==
               kOcm_Ok &&
           back.elements.size() == p.elements.size();
}

std::string Ocm_Font_Path(const char* name) {
    const char* data = WRXGetEnv("DATA");
    if (!name || !data || !*data) return {};
    std::string s = name;
    // Either slash ends a folder part, so "%FONT%\DURCHM.OCM" leaves "DURCHM.OCM". A name that
    // ends in a slash leaves nothing and is refused below.
    const std::size_t slash = s.find_last_of("\\/");
    if (slash != std::string::npos) s.erase(0, slash + 1);
    if (s.empty() || s.size() > 80) return {};
    int dots = 0;
    for (char c : s) {
        if (c == '.') {
            ++dots;
            continue;
        }
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return {};
    }
    // With one dot at most and none in front, "." and ".." cannot pass as names.
    if (dots > 1 || s.front() == '.') return {};
    // The print lists name the files as on a file system that ignores case
    // ("DURCHM.OCM"); the folder holds them with the extension ".ocm".
    const std::size_t dot = s.find('.');
    // Only the extension is lowered; the case of the name before the dot must match the file.
    if (dot != std::string::npos)
        for (std::size_t i = dot + 1; i < s.size(); ++i)
            s[i] = char(std::tolower(static_cast<unsigned char>(s[i])));
    // Trailing separators go, so that DATA as "/jd/" and as "/jd" give the same path.
    std::string dir = data;
    while (!dir.empty() && (dir.back() == '/' || dir.back() == '\\')) dir.pop_back();
    return dir + "/fonts/" + s;
}
