/*
 * Checks the binary picture format by writing one sample with Ocm_Write, reading it back with
 * Ocm_Read and then damaging its bytes one field at a time. A refused read has to name its reason
 * and leave an empty picture, and the writer has to refuse what the reader would not take. The
 * remaining cases cover the size limit for files on disk and the mapping of a font name to a path
 * below DATA. The helpers share one sample, whose layout the damage table relies on.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/ocm_picture.h"
#include "temp_dir.h"

namespace {

// One element of each kind in a picture of 35 x 35 mm.
Ocm_Picture Sample() {
    Ocm_Picture p;
    // Lengths are in tenths of a millimetre, so 350 stands for 35 mm.
    p.width = 350, p.height = 350;
    Ocm_Element line;
    line.kind = kOcm_Line, line.colour = 0, line.style = 3;
    // Coordinates are stored flat as x, y pairs: this line runs from (0, 0) to (350, 350), the
    // outermost points still accepted.
    line.xy = {0, 0, 350, 350};
    Ocm_Element arc;
    arc.kind = kOcm_Arc, arc.colour = 1, arc.style = 2;
    arc.xy = {170, 255};
    // The negative start angle makes the round trip cover the sign of a 16-bit value.
    arc.r = 26, arc.a0 = -70, arc.a1 = 70;
    Ocm_Element fill;
    fill.kind = kOcm_Polygon, fill.colour = 1;
    // Three points, the fewest a polygon may have; the damage table shows that two are refused.
    fill.xy = {100, 100, 116, 105, 116, 95};
    Ocm_Element label;
    label.kind = kOcm_Text, label.colour = 2, label.height = 22, label.align = 4;
    label.xy = {125, 326};
    label.text = "z";
    label.subscript = "bo";
    // The order of the elements and the lengths of the texts fix the byte offsets used in
    // MalformedFilesAreRefused. A change here moves them.
    p.elements = {line, arc, fill, label};
    return p;
}

std::string Bytes_Of(const Ocm_Picture& p) {
    std::string bytes;
    EXPECT_TRUE(Ocm_Write(p, &bytes));
    return bytes;
}

int Read(const std::string& bytes, Ocm_Picture* p) {
    return Ocm_Read(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), p);
}

// Stores the low byte first: 3001 is 0x0BB9 and becomes B9 0B. The caller has to keep both at and
// at + 1 inside the string. 0xFFFF reads back as -1 where the field is signed.
void Put_U16(std::string& b, std::size_t at, int v) {
    b[at] = char(v & 0xFF);
    b[at + 1] = char((v >> 8) & 0xFF);
}

}  // namespace

TEST(Ocm_Picture, WrittenPictureReadsBackField_By_Field) {
    const Ocm_Picture sample = Sample();
    Ocm_Picture back;
    ASSERT_EQ(Read(Bytes_Of(sample), &back), kOcm_Ok);
    EXPECT_EQ(back.width, 350);
    EXPECT_EQ(back.height, 350);
    // Stops the test on a wrong count, since the loop and the checks below index four elements.
    ASSERT_EQ(back.elements.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const Ocm_Element &a = sample.elements[i], &b = back.elements[i];
        EXPECT_EQ(b.kind, a.kind) << i;
        EXPECT_EQ(b.colour, a.colour) << i;
        EXPECT_EQ(b.xy, a.xy) << i;
    }
    EXPECT_EQ(back.elements[0].style, 3);
    EXPECT_EQ(back.elements[1].r, 26);
    EXPECT_EQ(back.elements[1].a0, -70);  // negative angles survive
    EXPECT_EQ(back.elements[1].a1, 70);
    EXPECT_EQ(back.elements[3].text, "z");
    EXPECT_EQ(back.elements[3].subscript, "bo");
    EXPECT_EQ(back.elements[3].align, 4);
}

// Every damage of a sound file gives its reason and an empty picture; no
// prefix of the file reads.
TEST(Ocm_Picture, MalformedFilesAreRefused) {
    const std::string sound = Bytes_Of(Sample());
    // Offsets: the header is 10 bytes; the line (kind, colour, style, four
    // i16) 10..20; the arc 21..33 (r at 28, a0 at 30); the polygon 34..48
    // (its count at 36); the text from 49 (height 55, alignment 56, length
    // 57, the text 58, the subscript's length 59).
    struct Case {
        // Names the case in a failure message. The sample takes 62 bytes, so a text length of 40
        // from offset 58 would end at 98 and counts as cut, while a length of 0 is refused as a
        // bad element.
        const char* what;
        std::size_t at;
        int value;  // written at `at` as a byte or as a u16
        bool byte;
        int reason;
    } cases[] = {
        {"magic", 0, 'X', true, kOcm_Bad_Magic},
        {"width 0", 4, 0, false, kOcm_Bad_Size},
        {"height above 30 cm", 6, 3001, false, kOcm_Bad_Size},
        {"count above the limit", 8, kOcm_Max_Elements + 1, false, kOcm_Bad_Size},
        {"count beyond the data", 8, 5, false, kOcm_Cut},
        {"unknown kind", 10, 9, true, kOcm_Bad_Element},
        {"colour 4", 11, 4, true, kOcm_Bad_Element},
        {"style 0", 12, 0, true, kOcm_Bad_Element},
        {"style 5", 12, 5, true, kOcm_Bad_Element},
        {"x beyond the width", 13, 351, false, kOcm_Outside},
        {"negative y", 15, 0xFFFF, false, kOcm_Outside},
        {"arc radius 0", 28, 0, false, kOcm_Bad_Element},
        {"arc angle 721", 30, 721, false, kOcm_Bad_Element},
        {"polygon of 2 points", 36, 2, true, kOcm_Bad_Element},
        {"polygon of 65 points", 36, 65, true, kOcm_Bad_Element},
        {"text height 0", 55, 0, true, kOcm_Bad_Element},
        {"alignment 9", 56, 9, true, kOcm_Bad_Element},
        {"empty text", 57, 0, true, kOcm_Bad_Element},
        {"text longer than the data", 57, 40, true, kOcm_Cut},
        {"control byte in the text", 58, '\n', true, kOcm_Bad_Text},
        {"subscript above the limit", 59, kOcm_Max_Text + 1, true, kOcm_Bad_Element},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so that one damage does not hide the next.
        std::string bad = sound;
        if (c.byte)
            bad[c.at] = char(c.value);
        else
            Put_U16(bad, c.at, c.value);
        Ocm_Picture p;
        EXPECT_EQ(Read(bad, &p), c.reason) << c.what;
        EXPECT_TRUE(p.elements.empty()) << c.what;
        EXPECT_EQ(p.width, 0) << c.what;
    }
    Ocm_Picture p;
    // One byte more than the elements need is refused as well, so the length of the file has to
    // match exactly.
    EXPECT_EQ(Read(sound + "x", &p), kOcm_Trailing);
    // Runs from the empty string to one byte short of the full file, which cuts inside the header
    // and inside each kind of element.
    for (std::size_t n = 0; n < sound.size(); ++n)
        EXPECT_NE(Read(sound.substr(0, n), &p), kOcm_Ok) << "prefix of " << n << " bytes";
    EXPECT_EQ(Ocm_Read(nullptr, 10, &p), kOcm_Unreadable);
}

TEST(Ocm_Picture, WriterRefusesWhatWouldNotReadBack) {
    Ocm_Picture p = Sample();
    // Index 2 is the x of the line's second point, one unit beyond the width of 350.
    p.elements[0].xy[2] = 351;  // outside the picture
    std::string bytes;
    EXPECT_FALSE(Ocm_Write(p, &bytes));
    p = Sample();
    p.elements[3].text.assign(kOcm_Max_Text + 1, 'N');
    EXPECT_FALSE(Ocm_Write(p, &bytes));
}

TEST(Ocm_Picture, FilesAreReadWithinTheirLimit) {
    Temp_Dir dir;
    const std::string bytes = Bytes_Of(Sample());
    const std::string sound = dir.Write("sound.ocm", bytes);
    // A file above the limit is not read, whatever it holds.
    const std::string big =
        dir.Write("big.ocm", bytes + std::string(std::size_t(kOcm_Max_File), 'x'));
    Ocm_Picture p;
    EXPECT_EQ(Ocm_Read_File(sound.c_str(), &p), kOcm_Ok);
    EXPECT_EQ(p.elements.size(), 4u);
    EXPECT_EQ(Ocm_Read_File(big.c_str(), &p), kOcm_Unreadable);
    // The same object held four elements from the read before, so a refused file has to clear it
    // and not just return the reason.
    EXPECT_TRUE(p.elements.empty());
    EXPECT_EQ(Ocm_Read_File((dir / "missing.ocm").c_str(), &p), kOcm_Unreadable);
}

TEST(Ocm_Picture, FontPathTakesTheLastComponentUnderData) {
    const char* old = std::getenv("DATA");
    // Copied because the pointer from getenv may no longer hold the old value once setenv has run.
    const std::string kept = old ? old : "";
    setenv("DATA", "/opt/data/", 1);
    // Both kinds of slash separate components, and what stands before the last one is dropped, the
    // literal %FONT% included.
    EXPECT_EQ(Ocm_Font_Path("%FONT%\\schnittgroessen_1r.ocm"),
              "/opt/data/fonts/schnittgroessen_1r.ocm");
    EXPECT_EQ(Ocm_Font_Path("a/b/Logo-2.ocm"), "/opt/data/fonts/Logo-2.ocm");
    // The name keeps its case, the extension is the compiler's ".ocm".
    EXPECT_EQ(Ocm_Font_Path("%FONT%\\DURCHM.OCM"), "/opt/data/fonts/DURCHM.ocm");
    // Refused names give an empty path: no last component, a second dot, nothing before the
    // extension, a blank, or the bare %FONT%.
    for (const char* refused : {"", "%FONT%\\", "..", "a.b.ocm", ".ocm", "x y.ocm", "%FONT%"})
        EXPECT_EQ(Ocm_Font_Path(refused), "") << refused;
    unsetenv("DATA");
    EXPECT_EQ(Ocm_Font_Path("schnittgroessen_1r.ocm"), "");
    // Nothing to do when DATA was not set before, since it has just been removed.
    if (old) setenv("DATA", kept.c_str(), 1);
}
