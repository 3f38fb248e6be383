#include "Racionalis.h"
#include "same_text.h"
#include "texts.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

// Zerooszto is the value 0 of Kivetel. No run of the program shows the value,
// so only this line holds it there.
static_assert(Racionalis::Zerooszto == 0, "Zerooszto is 0");

namespace
{
// Points std::cin at the given bytes and collects std::cout, for its lifetime.
class Console
{
public:
    explicit Console(const std::string& input)
        : in_(input, std::ios::in), old_in_(std::cin.rdbuf(&in_)), old_out_(std::cout.rdbuf(&out_))
    {
        // rdbuf() also cleared whatever state an earlier test left in cin.
    }
    ~Console()
    {
        std::cin.rdbuf(old_in_);
        std::cout.rdbuf(old_out_);
    }
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;
    Console(Console&&) = delete;
    Console& operator=(Console&&) = delete;

    [[nodiscard]] std::string output() const { return out_.str(); }

private:
    std::stringbuf in_;
    std::stringbuf out_;
    std::streambuf* old_in_;
    std::streambuf* old_out_;
};

// Reading is the only way to set a value from outside, so operands are made
// through Beolvas; a 0 denominator is kept as read. What a test expects is
// never made this way: it is spelled out, so that a misread cannot agree
// with itself.
Racionalis make(std::int64_t p, std::int64_t q)
{
    const Console console(std::to_string(p) + ' ' + std::to_string(q));
    Racionalis r;
    try {
        r.Beolvas();
    } catch (Racionalis::Kivetel) {
    }
    return r;
}

std::string show(const Racionalis& r)
{
    const Console console("");
    r.Kiir();
    return console.output();
}

// The value's two fields as Kiir writes them, to compare with texts::fields.
std::string fields_of(const Racionalis& r)
{
    const std::string line = show(r);
    return line.substr(0, line.find(texts::value_label()));
}

struct Fraction {
    std::int64_t x1;
    std::int64_t x2;
};

constexpr std::int64_t kMin = -2147483648LL;
constexpr std::int64_t kMax = 2147483647LL;

TEST(Racionalis, DefaultIsZeroOverOne)
{
    EXPECT_PRED_FORMAT2(same_text, texts::record(0, 1, "0"), show(Racionalis{}));
}

TEST(Racionalis, ArithmeticKeepsFieldsAsComputedAndWraps)
{
    struct Case {
        Fraction left;
        char op;
        Fraction right;
        Fraction result;
    };
    const std::vector<Case> cases = {
        {{1, 2}, '+', {3, 4}, {10, 8}},
        {{1, 2}, '-', {3, 4}, {-2, 8}},
        {{1, 2}, '*', {3, 4}, {3, 8}},
        {{1, 2}, '/', {3, 4}, {4, 6}},
        {{2, 4}, '+', {2, 4}, {16, 16}},
        {{3, 5}, '-', {3, 5}, {0, 25}},
        // Signs stay where the arithmetic puts them.
        {{1, -2}, '*', {1, -2}, {1, 4}},
        {{1, -2}, '+', {1, 3}, {1, -6}},
        {{-1, 2}, '/', {-3, 4}, {-4, -6}},
        // Division by a zero numerator gives a zero denominator, silently.
        {{1, 2}, '/', {0, 3}, {3, 0}},
        {{0, 1}, '/', {0, 1}, {0, 0}},
        {{5, 0}, '+', {1, 2}, {10, 0}},
        // Wrap-around modulo 2^32.
        {{65536, 1}, '*', {65536, 1}, {0, 1}},
        {{kMax, 1}, '+', {1, 1}, {kMin, 1}},
        {{kMin, 1}, '-', {1, 1}, {kMax, 1}},
        {{kMin, 1}, '*', {-1, 1}, {kMin, 1}},
        {{100000, 1}, '*', {100000, 1}, {1410065408, 1}},
        {{1, 65536}, '+', {1, 65536}, {131072, 0}},
        {{1, kMin}, '/', {-1, 1}, {1, kMin}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.left.x1) + '/' + std::to_string(c.left.x2) + ' ' + c.op +
                     ' ' + std::to_string(c.right.x1) + '/' + std::to_string(c.right.x2));
        const Racionalis a = make(c.left.x1, c.left.x2);
        const Racionalis b = make(c.right.x1, c.right.x2);
        const std::string expected = texts::fields(c.result.x1, c.result.x2);
        switch (c.op) {
        case '+':
            EXPECT_PRED_FORMAT2(same_text, expected, fields_of(a + b));
            EXPECT_PRED_FORMAT2(same_text, expected, fields_of(osszead(a, b)));
            break;
        case '-':
            EXPECT_PRED_FORMAT2(same_text, expected, fields_of(a - b));
            break;
        case '*':
            EXPECT_PRED_FORMAT2(same_text, expected, fields_of(a * b));
            break;
        case '/':
            EXPECT_PRED_FORMAT2(same_text, expected, fields_of(a / b));
            break;
        default:
            ADD_FAILURE() << "the table has no operator '" << c.op << "'";
        }
    }
}

// The low 32 bits of an exact result, read as signed: the wrap-around worked
// out in 64 bits, by another route than the type's own 32-bit arithmetic.
std::int64_t low32(std::uint64_t exact)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(exact));
}

TEST(Racionalis, PlusAndOsszeadGiveTheWrappedSumOfEveryPair)
{
    const std::vector<Fraction> values = {{1, 2},     {3, 4},     {1, -2},     {0, 1},
                                          {5, 0},     {kMax, 1},  {kMin, 1},   {65536, 3},
                                          {1, 65536}, {-7, kMax}, {kMin, kMin}};
    for (const Fraction& left : values) {
        for (const Fraction& right : values) {
            SCOPED_TRACE(std::to_string(left.x1) + '/' + std::to_string(left.x2) + " and " +
                         std::to_string(right.x1) + '/' + std::to_string(right.x2));
            // p/q + r/s, unsigned so that p*s + q*r is exact modulo 2^64 and so modulo 2^32.
            const auto [p, q, r, s] = std::array<std::uint64_t, 4>{
                static_cast<std::uint64_t>(left.x1), static_cast<std::uint64_t>(left.x2),
                static_cast<std::uint64_t>(right.x1), static_cast<std::uint64_t>(right.x2)};
            const std::string expected = texts::fields(low32(p * s + q * r), low32(q * s));
            const Racionalis a = make(left.x1, left.x2);
            const Racionalis b = make(right.x1, right.x2);
            EXPECT_PRED_FORMAT2(same_text, expected, fields_of(a + b));
            EXPECT_PRED_FORMAT2(same_text, expected, fields_of(osszead(a, b)));
        }
    }
}

TEST(Racionalis, BeolvasReadsIntegersAndKeepsFieldsOnFailedReads)
{
    struct Case {
        std::string input;
        Fraction result; // starting from 7/3
    };
    const std::vector<Case> cases = {
        {"1 2", {1, 2}},
        {"0 5", {0, 5}},
        {"-3 -4", {-3, -4}},
        {"  +7\n\n 2", {7, 2}},
        {"\t007\r\n-0009", {7, -9}},
        {"-2147483648 2147483647", {kMin, kMax}},
        // The failing read stops there and the field keeps what it held.
        {"", {7, 3}},
        {"x 5", {7, 3}},
        {"- 5", {7, 3}},
        {"+-5 6", {7, 3}},
        {"2147483648 5", {7, 3}},
        {"-2147483649 5", {7, 3}},
        {"99999999999999999999999 5", {7, 3}},
        {"3/4", {3, 3}},
        {"3.5 2", {3, 3}},
        {"5", {5, 3}},
        {"5 x", {5, 3}},
        {"5 -", {5, 3}},
        {"5 4294967296", {5, 3}},
        {"0x10 2", {0, 3}},
        // A UTF-8 byte-order mark, as some editors save a file, is no number.
        // Split, since "\xBF1" would take the digit into the escape.
        {"\xEF\xBB\xBF"
         "1 2",
         {7, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("input \"" + visible(c.input) + '"');
        Racionalis r = make(7, 3);
        const Console console(c.input);
        EXPECT_NO_THROW(r.Beolvas());
        EXPECT_PRED_FORMAT2(same_text, texts::prompts(), console.output());
        EXPECT_PRED_FORMAT2(same_text, texts::fields(c.result.x1, c.result.x2), fields_of(r));
    }
}

TEST(Racionalis, BeolvasThrowsZeroosztoForATypedZeroDenominator)
{
    struct Case {
        std::string input;
        std::int64_t numerator;
    };
    const std::vector<Case> cases = {{"1 0", 1}, {"-4 -0", -4}, {"0 000", 0}, {"+9 +0 5", 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE("input \"" + visible(c.input) + '"');
        Racionalis r;
        const Console console(c.input);
        EXPECT_THROW(r.Beolvas(), Racionalis::Kivetel);
        EXPECT_PRED_FORMAT2(same_text, texts::prompts(), console.output());
        // Nothing is rolled back: the numerator read and the 0 stay.
        EXPECT_PRED_FORMAT2(same_text, texts::fields(c.numerator, 0), fields_of(r));
    }
}

// The test comes after both reads and looks at the field, not at what was
// typed: a denominator already 0 (from a division) stays 0 when its read
// fails, and that throws too.
TEST(Racionalis, BeolvasThrowsForADenominatorThatIsStill0AfterAFailedRead)
{
    Racionalis r = make(1, 2) / make(0, 3);
    ASSERT_PRED_FORMAT2(same_text, texts::fields(3, 0), fields_of(r));
    const Console console("5 x");
    EXPECT_THROW(r.Beolvas(), Racionalis::Kivetel);
    EXPECT_PRED_FORMAT2(same_text, texts::fields(5, 0), fields_of(r));
}

TEST(Racionalis, AfterAFailedReadEveryLaterReadFails)
{
    const Console console("3/4 5 6");
    Racionalis a;
    Racionalis b;
    a.Beolvas();
    b.Beolvas();
    EXPECT_PRED_FORMAT2(same_text, texts::prompts() + texts::prompts(), console.output());
    EXPECT_PRED_FORMAT2(same_text, texts::fields(3, 1), fields_of(a));
    EXPECT_PRED_FORMAT2(same_text, texts::fields(0, 1), fields_of(b));
}

TEST(RacionalisDeathTest, BeolvasEndsTheProgramOnAnyOtherException)
{
    EXPECT_DEATH(
        {
            const Console console("x");
            std::cin.exceptions(std::ios::failbit);
            Racionalis r;
            r.Beolvas();
        },
        "");
}

TEST(Racionalis, KiirWritesOneRecordLine)
{
    struct Case {
        Fraction value;
        std::string decimal;
    };
    const std::vector<Case> cases = {
        {{10, 8}, "1.25"},
        {{-2, 8}, "-0.25"},
        {{1, -3}, "-0.333333"},
        {{2, 3}, "0.666667"},
        {{109, 13}, "8.38462"}, // 8.38461 if the quotient were a float
        {{6, 3}, "2"},
        {{1, 10000}, "0.0001"},
        {{1, 100000}, "1e-05"},
        {{999999, 1}, "999999"},
        {{1000000, 1}, "1e+06"},
        {{9999995, 10}, "1e+06"}, // rounds up into the next decade
        {{123456789, 1}, "1.23457e+08"},
        {{-123456789, 1}, "-1.23457e+08"},
        {{kMin, -1}, "2.14748e+09"},
        {{1, kMin}, "-4.65661e-10"},
        // Exact ties round to the even digit.
        {{1, 512}, "0.00195312"},
        {{3, 512}, "0.00585938"},
        // Decimal halfway values, not exact in binary: the quotient rounded once
        // to double, as Python's '%g' % (p / q) gives it. Rounded first to x87's
        // 64-bit mantissa, they would print 0.82245 and 2.23162e-05.
        {{8224495, 10000000}, "0.822449"},
        {{-8224495, 10000000}, "-0.822449"},
        {{17853, 800000000}, "2.23163e-05"},
        {{0, 5}, "0"},
        {{0, -5}, "0"},
        {{3, 0}, "Infinity"},
        {{-3, 0}, "Infinity"},
        {{0, 0}, "NaN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value.x1) + '/' + std::to_string(c.value.x2));
        EXPECT_PRED_FORMAT2(same_text, texts::record(c.value.x1, c.value.x2, c.decimal),
                            show(make(c.value.x1, c.value.x2)));
    }
}
} // namespace
