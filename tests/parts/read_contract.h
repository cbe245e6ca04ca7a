// The contract of every reader of a record's file section, as one table of
// damaged texts: each gives the failure code, says what is wrong and leaves
// the caller's record byte for byte as it was.
#pragma once

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "parts_test.h"
#include "platform/cp850.h"

namespace read_contract {

constexpr size_t kTen_MB = 10 * 1024 * 1024;

struct Reader {
    const char* name;
    std::string sound;  // what the writer makes of a sound record
    // Reads the text into a record unlike the written one; the result code,
    // and whether the record kept every byte.
    std::function<int(const std::string& text, bool* unchanged)> read;
    // What is said of damage right after the version: a section that starts
    // with the section of a part (or a second version) misses that version.
    bool nested_first = false;
};

// A reader of records R; read is any callable (FILE*, R*) -> int.
template <class R, class Read>
Reader Make_Reader(const char* name, const R& written, const R& target,
                   int (*write)(FILE*, const R*), Read read) {
    static_assert(std::is_trivially_copyable_v<R>);
    Reader r{name, Written_By([&](FILE* f) { EXPECT_EQ(write(f, &written), 0); }), {}};
    r.read = [target, read](const std::string& text, bool* unchanged) {
        R record, before;
        std::memcpy(&record, &target, sizeof record);
        std::memcpy(&before, &target, sizeof before);
        Read_Stream in(text);
        const int code = read(in.f, &record);
        *unchanged = std::memcmp(&record, &before, sizeof record) == 0;
        return code;
    };
    return r;
}

struct Damage {
    std::string name;
    std::string text;
    const char* message;               // part of what the message window shows
    const char* or_message = nullptr;  // another message that is as right
    const char* or_third = nullptr;    // and a third
};

inline const char* Short_Read() {
    return "unvollständig oder fehlerhaft"_cp;
}

// The damages of a section that starts with its version line.  With
// nested_parts (a record holding part sections, counts and indexes), a cut
// or a run of digits may end in a nested section or an out-of-range count,
// each of which says its own read fault.
inline std::vector<Damage> Damages_Of(const std::string& sound, bool nested_first,
                                      bool nested_parts = false) {
    const size_t line_end = sound.find('\n') + 1;
    const std::string head = sound.substr(0, line_end), body = sound.substr(line_end);
    const int version = std::stoi(head);
    const std::string trimmed = sound.substr(0, sound.find_last_not_of(" \n") + 1);
    const char* short_read = Short_Read();
    const char* bad_version = "Versionsnummer ungültig"_cp;
    const char* no_version = "Versionsnummer fehlt";
    const char* after_head = nested_first ? no_version : short_read;
    const char* read_fault = "Lesefehler: ";
    return {
        {"empty", "", no_version},
        {"cut at half", sound.substr(0, sound.size() / 2), short_read,
         nested_parts ? read_fault : nullptr},
        {"last item missing", trimmed.substr(0, trimmed.find_last_of(" \n")), short_read},
        {"newer version", " " + std::to_string(version + 1) + "\n" + body,
         "Die Eingabedatei ist aktueller als die Programmversion"},
        {"negative version", " -1\n" + body, bad_version},
        {"version beyond int", " 4294967297\n" + body, bad_version},  // 2^32 + 1 reads as 1
        {"version of 10 MB digits", std::string(kTen_MB, '9') + "\n" + body, bad_version},
        {"10 MB line", head + std::string(kTen_MB, 'x') + "\n" + body, after_head},
        // A reader that reads its numbers wide names the field the run lands
        // in: an integer beyond its range, or a real beyond double.
        {"10 MB run of digits", head + std::string(kTen_MB, '7'),
         nested_first ? bad_version : short_read,
         nested_parts ? read_fault : "liegt nicht zwischen", "keine endliche Zahl"},
        {"UTF-8 bytes", head + "\xC3\xA4\xE2\x82\xAC " + body, after_head},
        {"NUL and 0xFF", head + std::string("\0\xFF", 2) + body, after_head},
    };
}

// Numbers that are no finite numbers, in place of the first and of the
// last real value of the sound text (the writers put out every real with a
// decimal point): each is refused with its field named.
inline std::vector<Damage> Non_Finite_Damages(const std::string& sound) {
    const size_t body = sound.find('\n') + 1;
    auto real_at = [&](size_t dot, const char* value) {
        const size_t start = sound.find_last_of(" \n", dot) + 1;
        const size_t end = std::min(sound.find_first_of(" \n", dot), sound.size());
        return sound.substr(0, start) + value + sound.substr(end);
    };
    const char* said = "keine endliche Zahl";
    return {
        {"first real nan", real_at(sound.find('.', body), "nan"), said},
        {"first real -inf", real_at(sound.find('.', body), "-inf"), said},
        {"last real inf", real_at(sound.rfind('.'), "inf"), said},
        {"last real NaN", real_at(sound.rfind('.'), "NaN"), said},
    };
}

// Every number of the sound text after its version in turn damaged: a
// real (written with a decimal point) made nan or -inf, an integer 2^31 or
// -10^20 (which "%d" wraps to 0), alternately.  Each is refused with the
// field named: a real as no finite number, an integer as out of its range,
// a count or a nested section's version as such.
inline std::vector<Damage> Every_Value_Damages(const std::string& sound) {
    std::vector<Damage> damages;
    int reals = 0, integers = 0;
    size_t pos = sound.find_first_not_of(" \n", sound.find('\n'));
    while (pos != std::string::npos) {
        const size_t end = std::min(sound.find_first_of(" \n", pos), sound.size());
        const std::string token = sound.substr(pos, end - pos);
        const bool real = token.find('.') != std::string::npos &&
                          token.find_first_not_of("-0123456789.") == std::string::npos;
        const bool integer =
            !token.empty() && token.find_first_not_of("-0123456789") == std::string::npos;
        if (real || integer) {
            const int k = real ? reals++ : integers++;
            const char* bad =
                real ? (k % 2 ? "-inf" : "nan") : (k % 2 ? "-99999999999999999999" : "2147483648");
            damages.push_back({"value at " + std::to_string(pos) + " " + token + " -> " + bad,
                               sound.substr(0, pos) + bad + sound.substr(end),
                               real ? "keine endliche Zahl" : "liegt nicht zwischen",
                               real ? nullptr : "Anzahl", real ? nullptr : "Versionsnummer"});
        }
        pos = sound.find_first_not_of(" \n", end);
    }
    return damages;
}

// The sound text reads, changes the record and says nothing; every damage
// fails with code 1, keeps the record and says its message.
inline void Expect_Contract(const Reader& reader, const std::vector<Damage>& damages) {
    bool unchanged = false;
    {
        Message_Capture window;
        EXPECT_EQ(reader.read(reader.sound, &unchanged), 0) << reader.name;
        EXPECT_FALSE(unchanged) << reader.name;
        EXPECT_EQ(window.Text(), "") << reader.name;
    }
    for (const Damage& d : damages) {
        Message_Capture window;
        EXPECT_EQ(reader.read(d.text, &unchanged), 1) << reader.name << ": " << d.name;
        EXPECT_TRUE(unchanged) << reader.name << ": " << d.name;
        const std::string said = window.Text();
        EXPECT_TRUE(Contains(said, cp850::To_Utf8(d.message)) ||
                    (d.or_message && Contains(said, cp850::To_Utf8(d.or_message))) ||
                    (d.or_third && Contains(said, cp850::To_Utf8(d.or_third))))
            << reader.name << ": " << d.name << "\n"
            << said;
    }
}

// The sound text with the first token that differs between two writes
// (the same record, one count apart) replaced by `value`: the count as the
// file holds it, damaged.
inline std::string With_Count(const std::string& one, const std::string& other,
                              const std::string& value) {
    size_t i = 0;
    while (i < one.size() && i < other.size() && one[i] == other[i]) ++i;
    size_t start = i;
    while (start > 0 && one[start - 1] != ' ' && one[start - 1] != '\n') --start;
    size_t end = one.find_first_of(" \n", start);
    if (end == std::string::npos) end = one.size();
    return one.substr(0, start) + value + one.substr(end);
}

}  // namespace read_contract
