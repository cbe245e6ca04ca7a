// The fastener symbol: bands with and without filling, the window's y
// direction, the empty frame of an unknown kind.
#include <gtest/gtest.h>

#include <string>

#include "printlist/grafic_fixture.h"
#include "printlist/oli_fastener_symbol.h"
#include "printlist/oli_graphic.h"
#include "symbol_codes.h"

namespace {

class Fastener_Symbol_Test : public Grafic_Test {};

TEST_F(Fastener_Symbol_Test, UnknownKindWritesTheFrameOnly) {
    Begin(-100.0, -100.0, 100.0, 100.0);
    // Kinds 8 and -1 lie on either side of the known range. Each call still has to open and close
    // its scope (30, 52 ... 31, 53), so the codes that follow are not left inside an open one.
    Oli_Fastener_Symbol(8, 20.0, 0.0, 0.0, 0.0);
    Oli_Fastener_Symbol(-1, 20.0, 0.0, 0.0, 0.0);
    EXPECT_EQ(Codes(), " 30\n 52\n 6 0.020000\n 31\n 53\n 30\n 52\n 6 0.020000\n 31\n 53\n");
}

TEST_F(Fastener_Symbol_Test, SideViewBandsFollowTheFillingAndYDirection) {
    Begin(-100.0, -100.0, 100.0, 100.0);
    Oli_Fastener_Symbol(1, 20.0, 0.0, 0.0, 0.0);
    std::string c = Codes();
    // One fill code for each of the five bands, in drawing order. The 19 sits on the second band
    // here and moves to the fourth when y runs downwards.
    EXPECT_EQ(Lines_Of(c, " 20 "),
              (std::vector<std::string>{" 20  1", " 20  19", " 20  11", " 20  1", " 20  20"}));
    const auto polys = Lines_Of(c, " 18 ");
    // ASSERT rather than EXPECT, since polys[0] is read next.
    ASSERT_EQ(polys.size(), 5u);
    // Washer from the plate face x = 0 to 4, 4 beyond the shank each side.
    EXPECT_EQ(Numbers_Of(polys[0]), (std::vector<double>{4, 0, -14, 4, -14, 4, 14, 0, 14}));

    Begin(-100.0, 100.0, 100.0, -100.0);  // y runs downwards
    Oli_Fastener_Symbol(1, 20.0, 0.0, 0.0, 0.0);
    EXPECT_EQ(Lines_Of(Codes(), " 20 "),
              (std::vector<std::string>{" 20  1", " 20  1", " 20  11", " 20  19", " 20  20"}));

    Oli_Set_Filling(0);
    Begin(-100.0, -100.0, 100.0, 100.0);
    Oli_Fastener_Symbol(3, 20.0, 0.0, 0.0, 0.0);
    c = Codes();
    // With filling off no polygon may appear, though the fill code 0 is still written twice.
    EXPECT_EQ(Lines_Of(c, " 18 ").size(), 0u);
    EXPECT_EQ(Lines_Of(c, " 20 "), (std::vector<std::string>{" 20  0", " 20  0"}));
    EXPECT_EQ(Lines_Of(c, " 1 ").size(), 2u);  // the axis cross
}

TEST_F(Fastener_Symbol_Test, LineSymbolOfZeroLength) {
    Begin(-100.0, -100.0, 100.0, 100.0);
    Oli_Fastener_Symbol(5, 20.0, 0.0, 0.0, 0.0);
    const auto lines = Lines_Of(Codes(), " 1 ");
    ASSERT_EQ(lines.size(), 3u);
    // The first line reaches half the size, 20 / 2 = 10, to both sides of the origin. The last is
    // a cross stroke at x = 5, a quarter of the size, and 5 up and down.
    EXPECT_EQ(Numbers_Of(lines[0]), (std::vector<double>{-10, 0, 10, 0}));
    EXPECT_EQ(Numbers_Of(lines[2]), (std::vector<double>{5, -5, 5, 5}));
}

}  // namespace
