// Design-code names, the list of standards ("Vorschriften") and the version
// file of a program module.
#include "annex/design_code.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "annex/nad.h"
#include "annex/nad_internal.h"
#include "platform/cp850.h"

namespace {

// Turns the number of a design code into the texts a print list needs, its name and its lines in
// the list of standards, and reads the version text of a program module from disk. Both lookups
// walk a constant table for the type, and copy what they find into static buffers whose addresses
// the caller receives. Two settings held here steer the choice between editions and must be set
// before the lookup they are meant to affect. The version reader uses neither the tables nor the
// settings, but also answers from a static buffer of its own.
intptr_t g_context = 1;
// Only zero and nonzero are told apart, and only the type 10 rows of the bibliography depend on
// it; names never do.
int g_bibliography_variant = 0;

// ------------------------------------------------------------ names

struct Code_Name {
    // Lookup key, compared for equality, so the rows need no order and may leave gaps. Types 14,
    // 15, 17 to 20, 28 and 30 have no row here although they do have a bibliography.
    Design_Code_Type type;
    const char* full;
    // Must be set in every row: it is also the fallback at context 0 when the newer edition is
    // none, and it is printed without a null check.
    const char* full_edition;   // edition context 1 (older editions)
    const char* full_edition0;  // edition context 0, none when the same
    const char* short_name;
    const char* short_edition;
    // Long and short forms fall back separately, so a row with a newer edition needs both newer
    // texts, or the two forms would name different editions.
    const char* short_edition0;
};

// The first row of a type wins. Types 16 and 25 carry the same names on purpose of the lookup by
// number; they differ only in the bibliography, where 16 lists three parts of DIN 18800 and 25
// only the first.
const Code_Name kNames[] = {
    {0, "DIN 1045", "DIN 1045 (7.88)", nullptr, "DIN 1045", "DIN 1045 (7.88)", nullptr},
    {1, "DIN 1045-1", "DIN 1045-1 (7.01) mit Ber.2 (6.05)", "DIN 1045-1 (8.08)", "DIN 1045-1",
     "DIN 1045-1 (7.01)", "DIN 1045-1 (8.08)"},
    {2, "DIN-Fachbericht 102", "DIN-Fachbericht 102 (3.03)", "DIN-Fachbericht 102 (3.09)",
     "DIN-Fb 102", "DIN-Fb 102 (3.03)", "DIN-Fb 102 (3.09)"},
    {3, "ÖNORM B 4700"_cp, "ÖNORM B 4700 (6.01)"_cp, nullptr, "ÖN B 4700"_cp, "ÖN B 4700 (6.01)"_cp,
     nullptr},
    {4, "EN 1992-1-1 (EC 2, Hochbau)", "EN 1992-1-1 (EC 2, Hochbau, 1.11)", nullptr, "EC 2",
     "EC 2 (1.11)", nullptr},
    {5, "DIN-Fachbericht 101", "DIN-Fachbericht 101 (3.03)", "DIN-Fachbericht 101 (3.09)",
     "DIN-Fb 101", "DIN-Fb 101 (3.03)", "DIN-Fb 101 (3.09)"},
    {6, "DIN-Fachbericht 103", "DIN-Fachbericht 103 (3.03)", "DIN-Fachbericht 103 (3.09)",
     "DIN-Fb 103", "DIN-Fb 103 (3.03)", "DIN-Fb 103 (3.09)"},
    {7, "DIN-Fachbericht 104", "DIN-Fachbericht 104 (3.03)", "DIN-Fachbericht 104 (3.09)",
     "DIN-Fb 104", "DIN-Fb 104 (3.03)", "DIN-Fb 104 (3.09)"},
    {8, "DIN 1055-100", "DIN 1055-100 (3.01)", nullptr, "DIN 1055-100", "DIN 1055-100 (3.01)",
     nullptr},
    {9, "DIN 1053-100", "DIN 1053-100 (9.07)", nullptr, "DIN 1053-100", "DIN 1053-100 (9.07)",
     nullptr},
    {10, "EN 1992-1-2 (EC 2, Brandfall)", "EN 1992-1-2 (EC 2, Brandfall, 12.10)", nullptr,
     "EC 2-1-2", "EC 2-1-2 (12.10)", nullptr},
    {11, "EN 1990 (EC 0)", "EN 1990 (EC 0, 12.10)", nullptr, "EC 0", "EC 0 (12.10)", nullptr},
    {12, "EN 1993-1-1 (EC 3, Hochbau)", "EN 1993-1-1 (EC 3, Hochbau, 12.10)", nullptr, "EC 3-1-1",
     "EC 3-1-1 (12.10)", nullptr},
    {13, "EN 1993-1-8 (EC 3, Anschlüsse)"_cp, "EN 1993-1-8 (EC 3, Anschlüsse, 12.10)"_cp, nullptr,
     "EC 3-1-8", "EC 3-1-8 (12.10)", nullptr},
    {16, "DIN 18800", "DIN 18800 (11.08)", nullptr, "DIN 18800", "DIN 18800 (11.08)", nullptr},
    {21, "EN 1992-2 (EC 2, Betonbrücken)"_cp, "EN 1992-2 (EC 2, Betonbrücken, 12.10)"_cp, nullptr,
     "EC 2-2", "EC 2-2 (12.10)", nullptr},
    {22, "EN 1996-1-1 (EC 6)", "EN 1996-1-1 (EC 6, 2.13)", nullptr, "EC 6", "EC 6 (2.13)", nullptr},
    {23, "EN 1991 (EC 1)", "EN 1991 (EC 1, 12.10)", nullptr, "EC 1", "EC 1 (12.10)", nullptr},
    {24, "EN 1993-1-5 (EC 3, Plattenbeulen)", "EN 1993-1-5 (EC 3, Plattenbeulen, 10.19)", nullptr,
     "EC 3-1-5", "EC 3-1-5 (10.19)", nullptr},
    {25, "DIN 18800", "DIN 18800 (11.08)", nullptr, "DIN 18800", "DIN 18800 (11.08)", nullptr},
    {26, "EN 1993-1-9 (EC 3, Ermüdung)"_cp, "EN 1993-1-9 (EC 3, Ermüdung, 12.10)"_cp, nullptr,
     "EC 3-1-9", "EC 3-1-9 (12.10)", nullptr},
    {27, "EN 1993-6 (EC 3, Kranbahnen)", "EN 1993-6 (EC 3, Kranbahnen, 12.10)", nullptr, "EC 3-6",
     "EC 3-6 (12.10)", nullptr},
    {29, "EN 1999-1-1 (EC 9)", "EN 1999-1-1 (EC 9, 3.14)", nullptr, "EC 9-1-1", "EC 9-1-1 (3.14)",
     nullptr},
    {31, "EN 1993-1-2 (EC 3, Brandfall)", "EN 1993-1-2 (EC 3, Brandfall, 12.10)", nullptr,
     "EC 3-1-2", "EC 3-1-2 (12.10)", nullptr},
    {32, "EN 1991-1-2 (EC 1, Brandfall)", "EN 1991-1-2 (EC 1, Brandfall, 12.10)", nullptr,
     "EC 1-1-2", "EC 1-1-2 (12.10)", nullptr},
};

// Result of Design_Code_Name, one buffer for all types: two names wanted in the same printf call
// must be copied in between, or both show the later one. Holds 63 characters, longer names are
// cut.
char g_name[64];

// ------------------------------------------------------------ bibliography

// The standards listed for a type; selector -1 applies always, 0 or 1 only
// at that edition context (type 1) or bibliography variant (type 10, where
// 1 stands for any nonzero variant).  The lines of the German national annex
// are listed while the active annex is "Deutschland".
struct Code_Bibliography {
    Design_Code_Type type;
    // Compared with a value already reduced to 0 or 1, so a selector of 2 or more would never
    // match.
    int selector;
    const char* lines[4];  // unused slots none
    // Appended after the general lines, so these are the first to be dropped if both together
    // exceed the limit of six.
    const char* german_lines[3];
};

// A type may have several rows if their selectors exclude each other, as for types 1 and 10. The
// first row that applies ends the search, so a row with -1 placed before a more specific one would
// hide it. Types 6 and 7 have no row and give no lines.
const Code_Bibliography kBibliography[] = {
    {0,
     -1,
     {"DIN 1045 Beton und Stahlbeton: Bemessung und Ausführung, Ausgabe Juli 1988"_cp,
      "Bertram, D.; Bunke, N.: Erläuterungen zu DIN 1045 Beton und Stahlbeton, Ausgabe 07.88,"_cp,
      "  Deutscher Ausschuss für Stahlbeton, Heft 400, Beuth Verlag, Berlin 1989"_cp},
     {}},
    {1,
     1,
     {"DIN 1045-1 Tragwerke aus Beton, Stahlbeton und Spannbeton, Teil 1: Bemessung und "
      "Konstruktion,",
      "  Ausgabe Juli 2001.  Berichtigung 2 zur DIN 1045-1 (7.01), Juni 2005",
      "Erläuterungen zu DIN 1045-1, Deutscher Ausschuss für Stahlbeton, Heft 525, Beuth Verlag, Berlin 2003"_cp,
      "Berichtigung 1 zum DAfStb-Heft 525, Mai 2005"},
     {}},
    {1,
     0,
     {"DIN 1045-1 Tragwerke aus Beton, Stahlbeton und Spannbeton, Teil 1: Bemessung und "
      "Konstruktion,",
      "  Ausgabe August 2008",
      "Erläuterungen zu DIN 1045-1, Deutscher Ausschuss für Stahlbeton, Heft 525, Beuth Verlag, Berlin 2010"_cp},
     {}},
    {2, -1, {"DIN-Fachbericht 102: Betonbrücken, März 2009"_cp}, {}},
    {3,
     -1,
     {"ÖNORM B 4700 Stahlbetontragwerke: EUROCODE-nahe Berechnung, Bemessung und konstruktive Durchbildung."_cp,
      "  Herausgeber: Österreichisches Normungsinstitut, Wien, Ausgabe: 2001-06-01"_cp},
     {}},
    {4,
     -1,
     {"EN 1992-1-1, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetonbauteilen "
      "-",
      "  Teil 1-1: Allgemeine Bemessungsregeln und Regeln für den Hochbau;"_cp,
      "  Deutsche Fassung EN 1992-1-1:2004 + AC:2010, Ausgabe Januar 2011"},
     {"EN 1992-1-1/NA, Nationaler Anhang zur EN 1992-1-1, Ausgabe April 2013"}},
    {5, -1, {"DIN-Fachbericht 101: Einwirkungen auf Brücken, März 2009"_cp}, {}},
    {8,
     -1,
     {"DIN 1055-100 Einwirkungen auf Tragwerke - Teil 100:",
      "  Grundlagen der Tragwerksplanung, Sicherheitskonzept und Bemessungsregeln, Ausgabe März 2001"_cp},
     {}},
    {9,
     -1,
     {"DIN 1053-100 Mauerwerk - Berechnung auf Grundlage des semiprobabilistischen "
      "Sicherheitskonzepts,",
      "  Ausgabe September 2007"},
     {}},
    {10,
     0,
     {"EN 1992-1-2, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und "
      "Spannbetontragwerken -",
      "  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;"_cp,
      "  Deutsche Fassung EN 1992-1-2:2004 + AC:2008, Ausgabe Dezember 2010"},
     {"EN 1992-1-2/NA, Nationaler Anhang zur EN 1992-1-2, Ausgabe Dezember 2010"}},
    {10,
     1,
     {"ENV 1992-1-2, Eurocode 2 (Vornorm): Planung von Stahlbeton- und Spannbetontragwerken -",
      "  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;"_cp,
      "  Deutsche Fassung ENV 1992-1-2:1995, Ausgabe Mai 1997"},
     {"ENV 1992-1-2/NA, Nationaler Anhang zur DIN V ENV 1992-1-2, DIN-Fachbericht 92, 2000"}},
    {11,
     -1,
     {"EN 1990, Eurocode 0: Grundlagen der Tragwerksplanung;",
      "  Deutsche Fassung EN 1990:2002 + A1:2005 + A1:2005/AC:2010, Ausgabe Dezember 2010"},
     {"EN 1990/NA, Nationaler Anhang zur EN 1990, Ausgabe Dezember 2010"}},
    {12,
     -1,
     {"EN 1993-1-1, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -",
      "  Teil 1-1: Allgemeine Bemessungsregeln und Regeln für den Hochbau;"_cp,
      "  Deutsche Fassung EN 1993-1-1:2005 + AC:2009, Ausgabe Dezember 2010",
      "  EN 1993-1-1/A1, Ergänzungen zur EN 1993-1-1, Ausgabe Juli 2014"_cp},
     {"EN 1993-1-1/NA, Nationaler Anhang zur EN 1993-1-1, Ausgabe Dezember 2018"}},
    {13,
     -1,
     {"EN 1993-1-8, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -",
      "  Teil 1-8: Bemessung von Anschlüssen;"_cp,
      "  Deutsche Fassung EN 1993-1-8:2005 + AC:2009, Ausgabe Dezember 2010"},
     {"EN 1993-1-8/NA, Nationaler Anhang zur EN 1993-1-8, Ausgabe Dezember 2010"}},
    {14, -1, {"DIN 4085, Baugrund - Berechnung des Erddrucks, August 2017"}, {}},
    {15, -1, {"DIN 1054, Baugrund - Sicherheitsnachweise im Erd- und Grundbau, April 2021"}, {}},
    {16,
     -1,
     {"DIN 18800-1: Stahlbauten - Teil 1: Bemessung und Konstruktion, Ausgabe November 2008",
      "DIN 18800-2: Stahlbauten - Teil 2: Stabilitätsfälle - Knicken von Stäben und Stabwerken,"_cp,
      "  Ausgabe November 2008",
      "DIN 18800-3: Stahlbauten - Teil 3: Stabilitätsfälle - Plattenbeulen, Ausgabe November 2008"_cp},
     {}},
    {17,
     -1,
     {"DIN 1052 Teil 1: Holzbauwerke - Berechnung und Ausführung, Ausgabe April 1988"_cp,
      "DIN 1052-1/A 1 Holzbauwerke - Teil 1: Berechnung und Ausführung - Änderung 1, Ausgabe Oktober 1996"_cp},
     {}},
    {18,
     -1,
     {"DIN 1052: Entwurf, Berechnung und Bemessung von Holzbauwerken - Allgemeine Bemessungsregeln",
      "  und Bemessungsregeln für den Hochbau, Ausgabe Dezember 2008"_cp},
     {}},
    {19,
     -1,
     {"EN 1995-1-1, Eurocode 5: Bemessung und Konstruktion von Holzbauten -",
      "  Teil 1-1: Allgemeines - Allgemeine Regeln und Regeln für den Hochbau;"_cp,
      "  Deutsche Fassung EN 1995-1-1:2004 + AC:2006 + A1:2008, Ausgabe Dezember 2010"},
     {"EN 1995-1-1/NA, Nationaler Anhang zur EN 1995-1-1, Ausgabe Dezember 2010",
      "DIN 1052-10: Herstellung und Ausführung von Holzbauwerken -"_cp,
      "  Teil 10: Ergänzende Bestimmungen, Ausgabe Mai 2012"_cp}},
    {20,
     -1,
     {"EN 1995-1-2, Eurocode 5: Bemessung und Konstruktion von Holzbauten -",
      "  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;"_cp,
      "  Deutsche Fassung EN 1995-1-2:2004 + AC:2009, Ausgabe Dezember 2010"},
     {"EN 1995-1-2/NA, Nationaler Anhang zur EN 1995-1-2, Ausgabe Dezember 2010"}},
    {21,
     -1,
     {"EN 1992-2, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken "
      "-",
      "  Teil 2: Betonbrücken - Bemessungs- und Konstruktionsregeln;"_cp,
      "  Deutsche Fassung EN 1992-2:2005 + AC:2008, Ausgabe Dezember 2010"},
     {"EN 1992-2/NA, Nationaler Anhang zur EN 1992-2, Ausgabe April 2013"}},
    {22,
     -1,
     {"EN 1996-1-1, Eurocode 6: Bemessung und Konstruktion von Mauerwerksbauten -",
      "  Teil 1-1: Allgemeine Regeln für bewehrtes und unbewehrtes Mauerwerk;"_cp,
      "  Deutsche Fassung EN 1996-1-1:2005 + A1:2012, Ausgabe Februar 2013"},
     {"EN 1996-1-1/NA, Nationaler Anhang zur EN 1996-1-1, Ausgabe Dezember 2019"}},
    {23,
     -1,
     {"EN 1991, Eurocode 1: Einwirkungen auf Tragwerke;",
      "  Deutsche Fassung EN 1991:2010, Ausgabe Dezember 2010"},
     {"EN 1991/NA, Nationaler Anhang zur EN 1991, Ausgabe Dezember 2010"}},
    {24,
     -1,
     {"EN 1993-1-5, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-5: Plattenförmige Bauteile;"_cp,
      "  Deutsche Fassung EN 1993-1-5:2006 + AC:2009 + A1:2017 + A2:2019, Ausgabe Oktober 2019"},
     {"EN 1993-1-5/NA, Nationaler Anhang zur EN 1993-1-5, Ausgabe Dezember 2010"}},
    {25,
     -1,
     {"DIN 18800-1: Stahlbauten - Teil 1: Bemessung und Konstruktion, Ausgabe November 2008"},
     {}},
    {26,
     -1,
     {"EN 1993-1-9, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-9: Ermüdung;"_cp,
      "  Deutsche Fassung EN 1993-1-9:2006 + AC:2009, Ausgabe Dezember 2010"},
     {"EN 1993-1-9/NA, Nationaler Anhang zur EN 1993-1-9, Ausgabe Dezember 2010"}},
    {27,
     -1,
     {"EN 1993-6, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 6: Kranbahnen;",
      "  Deutsche Fassung EN 1993-6:2007 + AC:2009, Ausgabe Dezember 2010"},
     {"EN 1993-6/NA, Nationaler Anhang zur EN 1993-6, Ausgabe Dezember 2010"}},
    {28,
     -1,
     {"EN 1991-3, Eurocode 1: Einwirkungen auf Tragwerke -",
      "  Teil 3: Einwirkungen infolge von Kranen und Maschinen;",
      "  Deutsche Fassung EN 1991-3:2006, Ausgabe Dezember 2010"},
     {"EN 1991-3/NA, Nationaler Anhang zur EN 1991-3, Ausgabe Dezember 2010"}},
    {29,
     -1,
     {"EN 1999-1-1, Eurocode 9: Bemessung und Konstruktion von Aluminiumtragwerken -",
      "  Teil 1-1: Allgemeine Bemessungsregeln;",
      "  Deutsche Fassung EN 1999-1-1:2007 + A1:2009 + A2:2013, Ausgabe März 2014"_cp},
     {"EN 1999-1-1/NA, Nationaler Anhang zur EN 1999-1-1, Ausgabe Mai 2013",
      "EN 1999-1-1/NA - A1:2014 + A2:2015 + A3:2015, Änderungen"_cp}},
    {30,
     -1,
     {"DAfStb-Richtlinie: Betonbau beim Umgang mit wassergefährdenden Stoffen (WU-Richtlinie)"_cp,
      "  Ausgabe Dezember 2017"},
     {}},
    {31,
     -1,
     {"EN 1993-1-2, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-2: Allgemeine "
      "Regeln -",
      "  Tragwerksbemessung für den Brandfall; Deutsche Fassung EN 1993-1-2, Ausgabe Dezember 2010"_cp},
     {"EN 1993-1-2/NA, Nationaler Anhang zur EN 1993-1-2, Ausgabe Dezember 2010"}},
    {32,
     -1,
     {"EN 1991-1-2, Eurocode 1: Einwirkungen auf Tragwerke - Teil 1-2: Allgemeine Einwirkungen -",
      "  Brandeinwirkungen auf Tragwerke; Deutsche Fassung EN 1991-1-2, Ausgabe Dezember 2010"},
     {"EN 1991-1-2/NA, Nationaler Anhang zur EN 1991-1-2, Ausgabe September 2015"}},
};

constexpr int kLineSlots = 10;
// Includes the terminating zero, so a line keeps at most 109 characters and the rest is cut.
constexpr int kLineSize = 110;
// Equals the length of the array the caller passes to Design_Code_Bibliography, so the two must
// change together. Type 19 uses it up with the German annex: three general lines and three German
// ones.
constexpr int kMaxLines = 6;
char g_lines[kLineSlots][kLineSize];

// Result of Read_Version_File. It is written only after a successful read, so a failed call leaves
// the previous text, including changes made by the caller, as it was.
char g_version[256];

// Cuts a line end ("\n", "\r\n") from a text.
void Chop_Line_End(char* text) {
    // The length is counted down along with the cuts, so "1.00\r\n" shrinks from 6 to 4
    // characters. The test for n > 0 comes first, which lets an empty text or one of line ends
    // alone stop at the start of the buffer.
    size_t n = std::strlen(text);
    while (n > 0 && (text[n - 1] == '\n' || text[n - 1] == '\r')) text[--n] = '\0';
}

}  // namespace

// Finds the row of the type, picks one of its six texts and copies it to g_name. The edition
// context matters only when the edition is asked for; the plain name is the same in both contexts.
const char* Design_Code_Name(Design_Code_Type type, int with_edition, int short_form) {
    // Cleared first, so a type without a row returns "" and not the name from the previous call.
    g_name[0] = '\0';
    for (const Code_Name& entry : kNames) {
        if (entry.type != type) continue;
        // Any nonzero context counts as the older one, not just 1.
        const bool newer = g_context == 0;
        const char* text = short_form ? entry.short_name : entry.full;
        if (with_edition) {
            const char* older = short_form ? entry.short_edition : entry.full_edition;
            const char* newer_text = short_form ? entry.short_edition0 : entry.full_edition0;
            // Type 1, short, gives "DIN 1045-1 (8.08)" at context 0 and "DIN 1045-1 (7.01)"
            // otherwise. Type 13 has no newer text, so it stays "EC 3-1-8 (12.10)" in both.
            text = newer && newer_text ? newer_text : older;
        }
        std::snprintf(g_name, sizeof g_name, "%s", text);
        break;
    }
    return g_name;
}

// Copies the lines of the first applicable row into g_lines and hands out their addresses. The
// array may be null, in which case the lines are only counted. Entries from the returned count
// onwards are not written, so the caller must not read them.
int Design_Code_Bibliography(Design_Code_Type type, const char* lines[6]) {
    // Asked anew at each call, so a change of the active annex takes effect with the next list.
    const bool germany = std::strcmp(NAD_Get_Name(), kNAD_Name_Germany) == 0;
    // Pointers kept from an earlier call lose their text here, whatever the new type is.
    for (auto& slot : g_lines) slot[0] = '\0';
    int n = 0;
    // A number outside 0 to 32 yields one empty line and the count 1, unlike a number inside the
    // range without a row, which yields 0. A caller cannot take a nonzero count as proof that a
    // standard was found.
    if (type < 0 || type > 32) {
        if (lines) lines[n] = g_lines[0];
        return 1;
    }
    for (const Code_Bibliography& entry : kBibliography) {
        if (entry.type != type) continue;
        // Type 1 follows the edition context, the other types the bibliography variant, both
        // reduced to 0 or 1. A context of 5 therefore selects the 2001 edition of DIN 1045-1 just
        // as 1 does.
        const int selector_value =
            type == 1 ? (g_context == 0 ? 0 : 1) : (g_bibliography_variant == 0 ? 0 : 1);
        // A negative selector skips the comparison. A mismatch goes on to the next row, which is
        // how type 10 with a nonzero variant passes its row for 0 and reaches the ENV row.
        if (entry.selector >= 0 && entry.selector != selector_value) continue;
        auto add = [&](const char* text) {
            // Lines beyond the sixth are dropped without notice; this keeps the writes inside the
            // caller's array.
            if (n >= kMaxLines) return;
            std::snprintf(g_lines[n], kLineSize, "%s", text);
            // The caller gets the address of the slot and not of the table text, so what it holds
            // changes with the next call.
            if (lines) lines[n] = g_lines[n];
            ++n;
        };
        // Empty slots are skipped rather than ending the loop, and the order of the table is the
        // printed order, which matters because indented lines continue the one above.
        for (const char* text : entry.lines)
            if (text) add(text);
        if (germany)
            for (const char* text : entry.german_lines)
                if (text) add(text);
        break;
    }
    return n;
}

// The first line of the file is the base text; the rest is scanned only for suffixes that replace
// its last two characters. All work is done in a local buffer and copied out at the end.
char* Read_Version_File(const char* module_dir) {
    const auto path = Program_File_Path(module_dir, "VERSION");
    if (!path) return nullptr;
    FILE* f = std::fopen(path->c_str(), "r");
    if (!f) return nullptr;
    char text[256];
    // An empty file counts as unreadable and gives none, while a first line that is blank gives an
    // empty text. Of a longer line only 255 characters are taken, and its remainder is then
    // scanned like the lines that follow.
    if (!std::fgets(text, sizeof text, f)) {
        std::fclose(f);
        return nullptr;
    }
    Chop_Line_End(text);
    // Every "<" of the change log carries a two-character version suffix;
    // the last one in the file ends the version text.
    const size_t length = std::strlen(text);
    // Longer lines arrive in pieces of 255 characters, and a "<" whose two characters fall into
    // the next piece is not recognised.
    char line[256];
    while (std::fgets(line, sizeof line, f)) {
        // Starting again one character after each hit finds several marks in one line, the later
        // one winning.
        for (const char* mark = std::strchr(line, '<'); mark; mark = std::strchr(mark + 1, '<')) {
            // The tests run from left to right, so mark[2] is read only when mark[1] is not the
            // terminating zero. A "<" with fewer than two characters before the line end is
            // ignored.
            const bool two_characters = mark[1] && mark[1] != '\n' && mark[1] != '\r' && mark[2] &&
                                        mark[2] != '\n' && mark[2] != '\r';
            // With a base text shorter than two characters the index length - 2 would wrap around,
            // so such a text stays unchanged.
            if (two_characters && length >= 2) {
                // Overwrites and never appends, so the length found before the loop stays valid.
                // From "V 1.00", a "<07" and later a "<12" give first "V 1.07" and then "V 1.12".
                text[length - 2] = mark[1];
                text[length - 1] = mark[2];
            }
        }
    }
    std::fclose(f);
    // Copies the whole buffer, not just the text, so text and g_version must keep the same size.
    std::memcpy(g_version, text, sizeof g_version);
    return g_version;
}

intptr_t Set_Design_Code_Context(intptr_t value) {
    // Returns the value just set, not the earlier one; a caller that wants to restore the context
    // must fetch it beforehand.
    return g_context = value;
}
intptr_t Get_Design_Code_Context() {
    return g_context;
}
int Set_Bibliography_Variant(int value) {
    // Hands back the new value as well. The number is stored as given and reduced to zero or
    // nonzero only at the lookup.
    return g_bibliography_variant = value;
}
int Get_Bibliography_Variant() {
    return g_bibliography_variant;
}
