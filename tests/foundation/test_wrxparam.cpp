/*
 * Pins down the text format of parameter objects, text blocks, parameter lists, export objects and
 * result keys by writing to temporary files, comparing the exact bytes and reading them back.
 * Hand-written inputs cover what the writers do not produce, such as impossible counts, short keys
 * and blocks to be skipped. Several tests read more than one object from the same stream, so a
 * reader must also stop at the right place. Lists and results are reused after being freed, which
 * relies on freeing to leave them empty and valid.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/file_fixture.h"
#include "foundation/wrxexport.h"
#include "foundation/wrxparam.h"

using test::Content_Of;
using test::File_With;

namespace {

std::string Written(const WRXParam_Object& o) {
    test::File f(std::tmpfile());
    EXPECT_EQ(Write_WRXParam_Object(f.get(), &o), 1);
    return Content_Of(f.get());
}

TEST(ParamObject, RoundTripWithAndWithoutText) {
    WRXParam_Object o;
    ASSERT_EQ(WRXParam_Set(3, 1, 17, "Schnitt", &o), 1);
    const std::string plain = Written(o);
    EXPECT_EQ(plain, "0x3 1 \xAESchnitt\xAF 17 0\n");

    WRXParam_Set_Text(New_Text_Buffer("abc\nde", 6), &o);
    // The last header field turns from 0 to 1 when a text follows. The line break inside the text
    // is stored as the byte 1 and still counts as one of the six bytes in TXB6.
    const std::string with_text = Written(o);
    EXPECT_EQ(with_text,
              "0x3 1 \xAESchnitt\xAF 17 1\nTXB6\n\xAE"
              "abc\x01"
              "de\xAF\n#EOC\n");

    for (const std::string& s : {plain, with_text}) {
        auto f = File_With(s + "0x5 0 \xAE\xAF 0 0\n");
        WRXParam_Object r;
        ASSERT_EQ(Read_WRXParam_Object(f.get(), &r), 1);
        EXPECT_EQ(r.type, 3);
        EXPECT_EQ(r.value, 1);
        EXPECT_EQ(r.ID, 17);
        EXPECT_STREQ(r.name, "Schnitt");
        if (s == plain)
            EXPECT_EQ(r.text, nullptr);
        else
            EXPECT_STREQ(r.text, "abc\nde");
        WRXParam_Free(&r);
        // The reader stands at the next object.
        ASSERT_EQ(Read_WRXParam_Object(f.get(), &r), 1);
        EXPECT_EQ(r.type, 5);
        WRXParam_Free(&r);
    }
    WRXParam_Free(&o);
}

TEST(TextBlock, LongTextInChunksOf100AndLengthBoundByFile) {
    std::string text(250, 'x');
    text[120] = '\n';
    test::File f(std::tmpfile());
    Write_Text_Block(f.get(), text.c_str());
    const std::string s = Content_Of(f.get());
    EXPECT_EQ(s.substr(0, 7), "TXB250\n");
    // Three chunk lines of 100, 100 and 50 bytes between the guillemets.
    EXPECT_EQ(s.size(), 7 + 3 * 3 + 250u);
    // A full chunk line takes 103 bytes: opening mark, 100 bytes of text, closing mark, line
    // break. After the 7 header bytes the first line therefore breaks at 7 + 102, and text[120],
    // the byte at offset 20 of the second chunk, stands at 7 + 103 + 1 + 20.
    EXPECT_EQ(s[7 + 102], '\n');
    EXPECT_EQ(s[7 + 103 + 102], '\n');
    EXPECT_EQ(s[7 + 103 + 1 + 20], '\x01');
    std::rewind(f.get());
    char* back = Read_Text_Block(f.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(std::string(back), text);
    Free_String(back);

    // Announced lengths beyond the file, and zero, give no text.
    for (const char* bad : {"TXB1000000000\n\xAE"
                            "ab\xAF\n",
                            "TXB0\n", "TXB-5\n", "XB3\n"}) {
        // A negative length and a header that does not start with TXB are refused in the same way.
        auto g = File_With(bad);
        EXPECT_EQ(Read_Text_Block(g.get()), nullptr) << bad;
    }
    // Chunks beyond the announced length are not taken in.
    auto g = File_With(
        "TXB3\n\xAE"
        "abcdef\xAF\n");
    char* cut = Read_Text_Block(g.get());
    EXPECT_STREQ(cut, "abc");
    Free_String(cut);
}

TEST(ParamList, WriteAndReadWithGivenAndFileCounts) {
    WRXParam_List l;
    ASSERT_EQ(WRXParam_List_Resize(&l, 2, 0, 1), 1);
    l.ints[0] = 4;
    l.ints[1] = -7;
    test::File f(std::tmpfile());
    ASSERT_EQ(Write_WRXParam_List(f.get(), &l), 1);
    EXPECT_EQ(Content_Of(f.get()), "2 0 1\n 4 -7\n\xAE\xAF\n");
    // An index out of range gives an empty string, but a slot that exists and was never set gives
    // null, so callers must be ready for both.
    EXPECT_STREQ(WRXParam_Get_String(&l, 5), "");
    EXPECT_EQ(WRXParam_Get_String(&l, 0), nullptr);
    EXPECT_EQ(WRXParam_Get_Int(&l, -1), 0);
    WRXParam_List_Free(&l);

    // Real group absent: the 0 is the string count; the 6 is dropped.
    auto g = File_With("3 0\n4 5 6\n");
    // With the last argument 0 the counts passed in decide: two integers are kept although the
    // file announces three. The -1 says that the file has no real group, and so its header has
    // only two counts.
    ASSERT_EQ(Read_WRXParam_List(g.get(), 2, -1, 0, &l, 0), 1);
    EXPECT_EQ(l.int_count, 2);
    EXPECT_EQ(l.ints[1], 5);
    EXPECT_EQ(l.real_count + l.string_count, 0);
    WRXParam_List_Free(&l);

    auto h = File_With("1 2 1\n 9\n 1.5e+00 -2.0\n\xAEName\xAF\n");
    // With the last argument 1 the three counts in the file apply and the zeros passed here do not
    // limit them.
    ASSERT_EQ(Read_WRXParam_List(h.get(), 0, 0, 0, &l, 1), 1);
    EXPECT_DOUBLE_EQ(l.reals[1], -2.0);
    EXPECT_STREQ(l.strings[0], "Name");
    WRXParam_List copy;
    ASSERT_EQ(WRXParam_List_Copy(&copy, &l), 1);
    // The copy has strings of its own, so both lists can be freed.
    EXPECT_NE(copy.strings[0], l.strings[0]);
    EXPECT_STREQ(copy.strings[0], "Name");
    WRXParam_List_Free(&copy);
    WRXParam_List_Free(&l);
}

TEST(ParamList, CountsFromTheFileAreCheckedBeforeAllocating) {
    WRXParam_List l;
    // A huge count, a negative one, more strings than the file can hold, and a list that ends
    // before its second integer. Each must fail and still leave a list that can be freed.
    for (const char* bad :
         {"1000000000 0 0\n 1 2 3\n", "0 -3 0\n", "0 0 999999\n\xAE\xAF\n", "2 0 0\n 1\n"}) {
        auto f = File_With(bad);
        EXPECT_EQ(Read_WRXParam_List(f.get(), 0, 0, 0, &l, 1), 0) << bad;
        WRXParam_List_Free(&l);
        EXPECT_EQ(l.ints, nullptr);
    }
}

TEST(ParamList, SetMappedGrowsAndEmptiesTargetSlots) {
    WRXParam_List l;
    const int ints[3] = {10, 20, 30};
    // Pairs of source and target index: ints[2] = 30 goes to slot 4, which makes the list grow to
    // five slots, and the source -1 empties slot 1. The strings have no source indices, so they
    // are taken in order and "a" goes to slot 1.
    const int from[2] = {2, -1};
    const int to[2] = {4, 1};
    const char* strings[2] = {"a", nullptr};
    const int sto[2] = {1, 0};
    ASSERT_EQ(WRXParam_List_Set_Mapped(&l, ints, from, 2, to, nullptr, nullptr, 0, nullptr, strings,
                                       nullptr, 2, sto),
              1);
    EXPECT_EQ(l.int_count, 5);
    EXPECT_EQ(l.ints[4], 30);
    EXPECT_EQ(l.ints[1], 0);
    EXPECT_STREQ(l.strings[1], "a");
    EXPECT_EQ(l.strings[0], nullptr);
    EXPECT_EQ(WRXParam_List_Has_Values(&l), 1);
    WRXParam_List_Clear(&l);
    EXPECT_EQ(WRXParam_List_Has_Values(&l), 0);
    // Clearing empties the values but keeps the slots.
    EXPECT_EQ(l.int_count, 5);
    WRXParam_List_Free(&l);
}

// ---- Export objects -------------------------------------------------------------

TEST(ExportObject, CutWithTextAndDataRoundTrip) {
    WRXExport_Object* o = New_WRXExport_Object(3, 1, 7, "S1", 1, nullptr);
    ASSERT_NE(o, nullptr);
    // Both values are exact in binary and survive the six decimals of the file, so they can be
    // compared exactly after reading.
    const double reals[2] = {1.5, -2.25};
    WRXParam_List_Set_Mapped(&o->parameters, nullptr, nullptr, 0, nullptr, reals, nullptr, 2,
                             nullptr, nullptr, nullptr, 0, nullptr);
    ASSERT_EQ(Set_WRXExport_Object_Text(o, "Knoten 4"), 1);
    test::File f(std::tmpfile());
    ASSERT_EQ(Write_WRXExport_Object(f.get(), o), 1);
    // Unlike in a plain parameter object, the last header field stays 0 although a text is
    // present; the text block follows the lists.
    const std::string s = Content_Of(f.get());
    EXPECT_EQ(s,
              "\n0x3 1 \xAES1\xAF 7 0\n268435457\n0 2 0\n 1.500000e+00 -2.250000e+00\n"
              "TXB8\n\xAEKnoten 4\xAF\n#WXP_OBJECT_EOC\n0\n\n#WXP_OBJECT_EOD\n");
    Free_WRXExport_Object(o);

    // A kind-5 object follows: its block is skipped unread.
    auto g = File_With(s + "\n0x4 0 \xAEX\xAF 2 0\n5\n0 0 0\nanything\n#WXP_OBJECT_EOD\n" +
                       "\n0x1 3 \xAE\xAF -1 0\n0\n0 0 0\n");
    WRXExport_Object* r = Read_WRXExport_Object(g.get());
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r->header.name, "S1");
    EXPECT_EQ(r->header.ID, 7);
    // The second argument is the expected object type: asking this type 3 object as type 4 gives
    // 0.0 instead of the stored value.
    EXPECT_DOUBLE_EQ(WRXExport_Object_Real(r, 3, 1), -2.25);
    EXPECT_DOUBLE_EQ(WRXExport_Object_Real(r, 4, 1), 0.0);
    EXPECT_STREQ(Get_WRXExport_Object_Text(r), "Knoten 4");
    ASSERT_NE(r->data, nullptr);
    EXPECT_EQ(static_cast<WRXExport_Data*>(r->data)->flags, 0);
    Free_WRXExport_Object(r);

    // The header of the skipped object is still delivered, only its type information and data stay
    // null. The end object can be met next only if skipping stopped right behind the
    // #WXP_OBJECT_EOD line.
    r = Read_WRXExport_Object(g.get());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->header.type, 4);
    EXPECT_EQ(r->object_type, nullptr);
    EXPECT_EQ(r->data, nullptr);
    Free_WRXExport_Object(r);
    // The end object is no header.
    EXPECT_EQ(Read_WRXExport_Header(g.get()), nullptr);
}

TEST(ExportObject, CutDataViewStoresItsSecondList) {
    WRXExport_Object* o = New_WRXExport_Object(3, 0, 1, nullptr, 1, nullptr);
    WRXExport_Cut_Data d{{1, 2, 3, 4, 5}, {0.5, 0, 0, 0, 0, 0, 0, 8.5}, "Stiel"};
    ASSERT_EQ(WRXExport_Cut_Data_Set(o, &d), 1);
    test::File f(std::tmpfile());
    Write_WRXExport_Object(f.get(), o);
    std::rewind(f.get());
    WRXExport_Object* r = Read_WRXExport_Object(f.get());
    WRXExport_Cut_Data back;
    ASSERT_EQ(WRXExport_Cut_Data_Get(r, &back), 1);
    // The last element of each array is checked, so a list stored too short would show.
    EXPECT_EQ(back.ints[4], 5);
    EXPECT_DOUBLE_EQ(back.reals[7], 8.5);
    EXPECT_STREQ(back.text, "Stiel");
    Free_WRXExport_Object(r);
    Free_WRXExport_Object(o);
}

TEST(ExportKey, ShortKeyMatchesWildcardsAndMalformedKeyStops) {
    auto f = File_With("\n<WXP\n9|9|9|9|9|9|9\n0 0 0\n\n<WXP\n1|2|3\n0 1 0\n 4.5\n");
    // -1 matches any value, so only the second position decides: the first key has 9 there and is
    // passed over. The key 1|2|3 matches, and its four missing positions are filled with -1.
    const WRXExport_Key pattern{{-1, 2, -1, -1, -1, -1, -1}};
    WRXExport_Result r;
    WRXExport_Result_Init(&r);
    ASSERT_EQ(Find_WRXExport_Key(f.get(), &pattern, &r), 1);
    const WRXExport_Key expected{{1, 2, 3, -1, -1, -1, -1}};
    EXPECT_EQ(std::memcmp(r.key.value, expected.value, sizeof expected.value), 0);
    EXPECT_DOUBLE_EQ(WRXExport_Result_Real(&r, 0), 4.5);
    WRXExport_Result_Free_Values(&r);

    // The wrong separator ends the search with 0, even though no pattern is given.
    auto g = File_With("\n<WXP\n1;2\n0 0 0\n");
    EXPECT_EQ(Find_WRXExport_Key(g.get(), nullptr, &r), 0);
}

TEST(ExportResult, ComponentsByKeyOfTheMemberDescriptor) {
    WRXExport_Result* r = New_WRXExport_Result();
    r->key.value[6] = 0;
    WRXExport_Result_Resize(r, 0, 13, 0);
    // Each value is 100 plus its index, so a result tells which slot was read.
    for (int i = 0; i < 13; ++i) r->values.reals[i] = 100 + i;
    // Keys are not plain indices: for kind 0 in key.value[6], key 6 reads slot 6, key 24 reads
    // slot 12, and key 13 has no component and gives 0.
    const int keys[3] = {6, 24, 13};
    double out[3];
    ASSERT_EQ(WRXExport_Result_Get_Components(r, keys, 3, out), 1);
    EXPECT_DOUBLE_EQ(out[0], 106);
    EXPECT_DOUBLE_EQ(out[1], 112);
    EXPECT_DOUBLE_EQ(out[2], 0.0);
    EXPECT_DOUBLE_EQ(WRXExport_Result_Kmod(r), 0.0);  // kind 0 carries none
    // The same 13 values now belong to kind 2, for which slot 12 is returned.
    r->key.value[6] = 2;
    EXPECT_DOUBLE_EQ(WRXExport_Result_Kmod(r), 112);
    Free_WRXExport_Result(r);
}

}  // namespace
