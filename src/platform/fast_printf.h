// printf-style formatting with the same bytes as the C library, fast for
// the conversions the print list and the plot file use.
//
// The numbers of a drawing are written by the ten thousand: the C
// library's printf turns every %f through its multi-precision path, which
// dominated a refresh run.  These functions format %d, %i, %u, %x (with
// the lengths l, ll, z, h, hh), %c, %s, %%, %f/%F/%lf and %g/%lg (flags '-',
// '+', ' ', '0', width and precision, '*' included) themselves; a floating
// value is rounded from its exact binary value, ties to even, as glibc
// does, so the text is the same to the byte.  Any other conversion, flag
// or length (%e, %G, %X, '#', non-finite values ...) hands the whole call
// to the C library.
//
// Fast_Vfprintf formats into one buffer and writes it with one fwrite.
#pragma once

#include <bit>
#include <cmath>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

// As vsnprintf: the length of the whole text, at most size - 1 bytes and a
// terminating zero written to buffer (when size > 0); negative on error.
int Fast_Vsnprintf(char* buffer, std::size_t size, const char* format, va_list args);
int Fast_Snprintf(char* buffer, std::size_t size, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// The same for a checked format with its plan (printf_format::Plan_Of):
// the literal pieces and the conversions where the plan puts them, the
// same bytes without searching the format; a plan of 0 reads the format.
int Fast_Vsnprintf_Planned(char* buffer, std::size_t size, const char* format, std::uint64_t plan,
                           va_list args);

// n bytes from s to d (as memcpy): the short pieces of a line (mostly a
// few bytes) by two overlapping moves, longer ones by memcpy.
[[gnu::always_inline]] inline void Fast_Copy(char* d, const char* s, std::size_t n) {
    if (n > 16) {
        std::memcpy(d, s, n);
    } else if (n >= 8) {
        std::uint64_t a, b;
        std::memcpy(&a, s, 8);
        std::memcpy(&b, s + n - 8, 8);
        std::memcpy(d, &a, 8);
        std::memcpy(d + n - 8, &b, 8);
    } else if (n >= 4) {
        std::uint32_t a, b;
        std::memcpy(&a, s, 4);
        std::memcpy(&b, s + n - 4, 4);
        std::memcpy(d, &a, 4);
        std::memcpy(d + n - 4, &b, 4);
    } else if (n > 0) {
        const char a = s[0], b = s[n / 2], c = s[n - 1];
        d[0] = a;
        d[n / 2] = b;
        d[n - 1] = c;
    }
}

// A text of length bytes at the start of its buffer of N bytes, copied
// to o (which has room for N bytes) as one block: its first 32 bytes
// where the text fits them (a number's or a point's text mostly does),
// else the whole buffer.  The end of the text at o.
template <std::size_t N>
[[gnu::always_inline]] inline char* Fast_Put_Block(char* o, const char (&block)[N],
                                                   std::size_t length) {
    if constexpr (N > 32) {
        if (length <= 32) {
            std::memcpy(o, block, 32);
            return o + length;
        }
    }
    std::memcpy(o, block, N);
    return o + length;
}

// As fwrite_unlocked(data, 1, size, file) == size.  Bytes that fit in the
// room left in the stream's buffer are copied there as putc_unlocked puts
// a byte (the stream's state stays the C library's own: ftell, fseek,
// fflush and a reader see what fwrite would have left); anything else,
// a line-buffered or unbuffered stream or one not yet in writing, goes to
// fwrite_unlocked.
inline bool Fast_Write(std::FILE* file, const char* data, std::size_t size) {
#if defined(__GLIBC__)
    if (file->_IO_write_ptr < file->_IO_write_end &&
        std::size_t(file->_IO_write_end - file->_IO_write_ptr) >= size) {
        Fast_Copy(file->_IO_write_ptr, data, size);
        file->_IO_write_ptr += size;
        return true;
    }
#endif
    return fwrite_unlocked(data, 1, size, file) == size;
}

// True for the format "%s": a finished text handed on, which the writers
// below write as it is.
inline bool Fast_Is_Text_Format(const char* format) {
    return format && format[0] == '%' && format[1] == 's' && format[2] == '\0';
}

// As vfprintf: the number of bytes written, negative on error.
int Fast_Vfprintf(std::FILE* file, const char* format, va_list args);
int Fast_Fprintf(std::FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Appends what "%<width>.<decimals>f" writes (blanks in front up to the
// width) to text: the number of a table cell built in memory.
void Fast_Append_Fixed(std::string& text, double value, int decimals, int width = 0);

// What "%.<precision>g" writes for value (precision 0 to 17), at o with
// room for Fast_General_Room bytes; the end of the text.  The text of a
// value met again (the tab positions and indents of the print list's
// blocks) is taken from the numbers formatted last.
inline constexpr std::size_t Fast_General_Room = 32;
char* Fast_Put_General(char* o, double value, int precision = 6);

// Room for the text of a short fixed number (Fast_Put_Short_Fixed): its
// at most 21 bytes and the block of Fast_Short_Number copied there.
inline constexpr std::size_t Fast_Fixed_Room = 24;

// The texts of the numbers written last, keyed on the value's bits and
// the digits asked for (precision or decimals), direct-mapped in 2^Bits
// slots. All zero (no number: no text) at the start, so that a table needs
// neither an image in the program nor an initialisation at run time.  A
// slot holds the text at the start of its block of Room bytes and, in the
// block's last two bytes, one more than the digits asked for (0: none, so
// that an empty slot is told from a key by one comparison where the digits
// are a constant) and the text's length, so that a text of up to Room - 2
// bytes is told and copied from one block.
template <std::size_t Room, int Bits>
struct Fast_Recent_Texts {
    struct Slot {
        std::uint64_t bits = 0;
        char text[Room] = {};

        unsigned Length() const { return static_cast<unsigned char>(text[Room - 1]); }
        // Digits from 0 to 254 are kept, any others never held.
        bool Holds(std::uint64_t b, int d) const {
            return bits == b && static_cast<unsigned char>(text[Room - 2]) == d + 1 &&
                   static_cast<unsigned>(d) < 255u;
        }
        // After the text is in place: the key and the length (at most Room - 2).
        void Set(std::uint64_t b, int d, std::size_t length) {
            bits = b;
            text[Room - 2] = static_cast<char>(d + 1);
            text[Room - 1] = static_cast<char>(length);
        }
    };
    Slot slots[std::size_t(1) << Bits];

    Slot& Of(std::uint64_t bits, int digits) {
        const std::uint64_t h = (bits ^ std::uint64_t(digits)) * 0x9e3779b97f4a7c15ull;
        return slots[h >> (64 - Bits)];
    }
};

// The fixed numbers written last: a drawing writes the end of one line
// again as the start of the next, the corners of an outline twice.  A
// number met again is copied from here at the place of the call.  A short
// text has at most 21 bytes: a sign, the point and 19 digits (the rounded
// quotient below 2^63); 24 with the digits and the length, three copies
// of eight bytes.
inline constexpr std::size_t Fast_Short_Number = 24;
using Fast_Recent_Fixed = Fast_Recent_Texts<Fast_Short_Number, 8>;
extern thread_local constinit Fast_Recent_Fixed fast_recent_fixed;

// Fast_Put_Short_Fixed of a number not among those written last, kept in
// its slot of fast_recent_fixed.
char* Fast_Put_New_Short_Fixed(char* o, double value, int decimals, Fast_Recent_Fixed::Slot& slot);

// What "%.<decimals>f" writes for value at o, with room for
// Fast_Fixed_Room bytes, and the end of the text, for the values of a
// drawing (below 2^52, no more than 15 decimals); null for any other value
// (huge, tiny, not finite), which the caller writes through
// Fast_Line::Fixed.  A text formatted once and written twice (the end of
// one line of a chain is the start of the next) is built here.
inline char* Fast_Put_Short_Fixed(char* o, double value, int decimals = 6) {
    static_assert(Fast_Fixed_Room >= Fast_Short_Number);
    const auto bits = std::bit_cast<std::uint64_t>(value);
    Fast_Recent_Fixed::Slot& slot = fast_recent_fixed.Of(bits, decimals);
    if (slot.Holds(bits, decimals)) [[likely]] {
        std::memcpy(o, slot.text, Fast_Short_Number);
        return o + slot.Length();
    }
    return Fast_Put_New_Short_Fixed(o, value, decimals, slot);
}

// The two digits of every number below 100, "00" to "99".
inline constexpr char Fast_Digit_Pairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The digits of v below 10 000 at o, by pairs; the end.
[[gnu::always_inline]] inline char* Fast_Put_Below_10000(char* o, unsigned v) {
    if (v < 10) {
        *o = char('0' + v);
        return o + 1;
    }
    if (v >= 100) {
        const unsigned high = v / 100;
        if (high < 10) {
            *o++ = char('0' + high);
        } else {
            std::memcpy(o, Fast_Digit_Pairs + 2 * high, 2);
            o += 2;
        }
        v -= 100 * high;
    }
    std::memcpy(o, Fast_Digit_Pairs + 2 * v, 2);
    return o + 2;
}

// What "%d" (%lld) writes for value at o, with room for Fast_Int_Room
// bytes, and the end of the text: the entity and point numbers of a plot
// file's lines, those below 10 000 in line.
inline constexpr std::size_t Fast_Int_Room = 24;
char* Fast_Put_Int_Any(char* o, long long value);
inline char* Fast_Put_Int(char* o, long long value) {
    if (value >= 0 && value < 10000) return Fast_Put_Below_10000(o, unsigned(value));
    return Fast_Put_Int_Any(o, value);
}

// " x y" of a point as " %.<decimals>f %.<decimals>f" writes it, each
// number formatted once for the two lines of a chain that share the point.
// Set is false where a number has no short text (see Fast_Put_Short_Fixed).
struct Fast_Point_Text {
    char text[2 + 2 * Fast_Fixed_Room];
    std::size_t length = 0;

    bool Set(double x, double y, int decimals = 6) {
        char* o = text;
        *o++ = ' ';
        if (!(o = Fast_Put_Short_Fixed(o, x, decimals))) return false;
        *o++ = ' ';
        if (!(o = Fast_Put_Short_Fixed(o, y, decimals))) return false;
        length = std::size_t(o - text);
        return true;
    }
    std::string_view View() const { return {text, length}; }
};

// The rounded quotient of |value| 10^6 that "%lf" writes for value, or -1
// where the product by 10^6 in double does not tell it (see
// Short_Fixed_Kept in fast_printf.cpp): the product 10^10 or more (or not
// a number) or a half.  Below 2^34 the product's fraction is exact, and a
// product above or below a half rounds as the exact product does.
[[gnu::always_inline]] inline std::int64_t Fast_Lf_Quotient(double value) {
    const double a = std::fabs(value) * 1e6;
    if (!(a < 9999999999.0)) return -1;
    const auto t = static_cast<std::int64_t>(a);
    const double f = a - static_cast<double>(t);
    if (f == 0.5) return -1;
    return t + (f > 0.5 ? 1 : 0);
}

// True where "%lf" writes the same text for a and b, numbers at most 64
// units in the last place apart (so of one sign: the arc round a dot,
// its angles summed step by step, beside the dot's circle), told without
// formatting either: the same rounded quotient.  False for numbers
// farther apart and where the quotients differ or are not told.
[[gnu::always_inline]] inline bool Fast_Same_Lf_Text(double a, double b) {
    const auto d = std::bit_cast<std::uint64_t>(a) - std::bit_cast<std::uint64_t>(b);
    if (d + 64 > 128) return false;
    const std::int64_t q = Fast_Lf_Quotient(a);
    return q >= 0 && q == Fast_Lf_Quotient(b);
}

// The texts of the x or the y values of the points of the round shapes
// and chains drawn last, Count columns of up to Most numbers, each kept
// with its numbers' bits.  The dots of a dimension chain lie on one line:
// one coordinate of every dot's points is that of the dot before it, and
// the arc drawn round a dot runs through the dot's own points.
template <int Most, int Count>
class Fast_Column_Texts {
  public:
    struct Column {
        int n = 0;
        std::uint64_t used = 0;  // when last asked for: the column asked for longest ago is reused
        double values[Most] = {};
        unsigned char lengths[Most] = {};
        char texts[Most][Fast_Fixed_Room] = {};  // "%lf" of each number at the start of its block

        // The text of number i at o (room for Fast_Fixed_Room bytes) and its end.
        char* Put(char* o, int i) const { return Fast_Put_Block(o, texts[i], lengths[i]); }
        // The text of v as number i; false where it has no short text.
        bool Set(int i, double v) {
            char* e = Fast_Put_Short_Fixed(texts[i], v);
            if (!e) return false;
            lengths[i] = static_cast<unsigned char>(e - texts[i]);
            return true;
        }
    };

    // " x y" of point i of the columns xs and ys at o (room for 2 + 2
    // Fast_Fixed_Room bytes) and its end.
    static char* Put_Point(char* o, const Column& xs, const Column& ys, int i) {
        *o = ' ';
        o = xs.Put(o + 1, i);
        *o = ' ';
        return ys.Put(o + 1, i);
    }

    // The texts of values[0, n), n from 1 to Most: a kept column of the
    // same bits as it is; else the column asked for longest ago (never the
    // one asked for last, which the caller may still hold) filled, the
    // text of each number taken from the first kept column whose first
    // number has the same bits where the number at the same place has the
    // same bits or a few ulps off them and the same text (an arc round a
    // dot, see Fast_Same_Lf_Text), else formatted.  Null where a number has
    // no short text.
    const Column* Texts(const double* values, int n) {
        const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
        Column* like = nullptr;
        Column* fill = &columns_[0];
        for (Column& c : columns_) {
            if (c.n > 0 && bits(c.values[0]) == bits(values[0])) {
                if (c.n == n && std::memcmp(c.values, values, std::size_t(n) * sizeof(double)) == 0)
                    return Used(c);
                if (!like) like = &c;
            }
            if (c.used < fill->used) fill = &c;
        }
        const int same = !like ? 0 : like->n < n ? like->n : n;
        fill->n = 0;  // none kept while it is filled
        // The texts taken as a block, those of the numbers that differ below.
        if (like != fill && same > 0) {
            std::memcpy(fill->texts, like->texts, std::size_t(same) * Fast_Fixed_Room);
            std::memcpy(fill->lengths, like->lengths, std::size_t(same));
            std::memcpy(fill->values, like->values, std::size_t(same) * sizeof(double));
        }
        int i = 0;
        for (; i < same; ++i) {
            const double v = values[i], kept = fill->values[i];
            if (bits(kept) == bits(v)) continue;
            fill->values[i] = v;
            if (!Fast_Same_Lf_Text(kept, v) && !fill->Set(i, v)) return nullptr;
        }
        for (; i < n; ++i) {
            fill->values[i] = values[i];
            if (!fill->Set(i, values[i])) return nullptr;
        }
        fill->n = n;
        return Used(*fill);
    }

  private:
    Column* Used(Column& c) {
        c.used = ++clock_;
        return &c;
    }
    Column columns_[Count];
    std::uint64_t clock_ = 0;
};

// A line of a hot fixed format built piece by piece without a format to
// read: Fixed(v, n) writes what "%.nf" writes (n = 6: "%lf"), Int(i) what
// "%d" writes.  Write() hands the bytes to the file in one fwrite (a line
// longer than the buffer in several) and gives the number of bytes or -1.
// A null file takes nothing and gives 0, as Fprintf_If_Open (the pieces
// are still formatted: a writer that can skip them checks the file first).
class Fast_Line {
  public:
    explicit Fast_Line(std::FILE* file) : file_(file) {}
    Fast_Line(const Fast_Line&) = delete;
    Fast_Line& operator=(const Fast_Line&) = delete;

    Fast_Line& Text(std::string_view text) {
        if (text.size() <= kSize && length_ <= kSize - text.size()) {
            std::memcpy(buffer_ + length_, text.data(), text.size());
            length_ += text.size();
        } else {
            Text_Long(text);
        }
        return *this;
    }
    // A text of at most N bytes at the start of a buffer of N bytes (a
    // number's or a point's text built before): copied as one block of N
    // bytes where the line has room, not by a length known only now.
    template <std::size_t N>
    Fast_Line& Text_Block(const char (&block)[N], std::size_t length) {
        if (kSize - length_ >= N) {
            length_ = std::size_t(Fast_Put_Block(buffer_ + length_, block, length) - buffer_);
            return *this;
        }
        return Text({block, length});
    }
    Fast_Line& Point(const Fast_Point_Text& point) { return Text_Block(point.text, point.length); }
    Fast_Line& Fixed(double value, int decimals = 6) {
        static_assert(kNumber >= Fast_Short_Number);
        const auto bits = std::bit_cast<std::uint64_t>(value);
        const Fast_Recent_Fixed::Slot& slot = fast_recent_fixed.Of(bits, decimals);
        if (slot.Holds(bits, decimals) && kSize - length_ >= kNumber) {
            std::memcpy(buffer_ + length_, slot.text, Fast_Short_Number);
            length_ += slot.Length();
            return *this;
        }
        return Fixed_Formatted(value, decimals);
    }
    Fast_Line& Int(long long value) {
        if (value >= 0 && value < 10000 && kSize - length_ >= kNumber) {
            length_ =
                std::size_t(Fast_Put_Below_10000(buffer_ + length_, unsigned(value)) - buffer_);
            return *this;
        }
        return Int_Any(value);
    }
    int Write();

  private:
    static constexpr std::size_t kSize = 1024;
    static constexpr std::size_t kNumber = Fast_Fixed_Room;  // room a short number needs
    void Flush();
    void Text_Long(std::string_view text);
    [[gnu::noinline]] Fast_Line& Fixed_Formatted(double value, int decimals);
    [[gnu::noinline]] Fast_Line& Fixed_By_The_C_Library(double value, int decimals);
    Fast_Line& Int_Any(long long value);

    std::FILE* file_;
    std::size_t length_ = 0;
    std::size_t flushed_ = 0;
    bool failed_ = false;
    char buffer_[kSize];
};
