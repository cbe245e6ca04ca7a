// The drawing of a single bolted connection through the registered check:
// a valid connection is drawn, a faulty one opens no graphic block.
#include <gtest/gtest.h>

#include <string>

#include "checks/bolted_connection_drawing.h"
#include "connection_fixture.h"
#include "printlist/grafic_fixture.h"
#include "sketches/connection_drawing.h"

namespace {

class Bolted_Drawing_Test : public Connection_Test {
  protected:
    Print_File print;
    std::string Written() { return Read_From(print.f, 0); }
};

TEST_F(Bolted_Drawing_Test, OnlyACheckedConnectionIsDrawn) {
    Register_Bolted_Connection_Drawing();
    c_.plate1.t = 0.0;
    Plot_Bolted_Connection(&c_, print.f, 10.0);
    EXPECT_EQ(Written(), "");
    c_.plate1 = S235_Plate(10);
    c_.e1_1 = c_.e1_2 = 50.0, c_.e2 = 40.0, c_.p1 = 70.0, c_.p2 = 70.0;
    const Bolted_Connection before = c_;
    Plot_Bolted_Connection(&c_, print.f, 10.0);
    EXPECT_EQ(Written().rfind("#SHOWGRAFIC", 0), 0u);
    EXPECT_EQ(c_.plate1.t, before.plate1.t);
    EXPECT_EQ(c_.e1_1, before.e1_1);
}

}  // namespace
