#include "same_text.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace
{
// Every end-to-end and Kiir test stands on same_text: a comparison that let
// a difference through would let every one of them pass on a wrong program.
TEST(SameText, PassesOnlyOnTheSameBytes)
{
    struct Case {
        std::string expected;
        std::string got;
        bool same;
    };
    const std::vector<Case> cases = {
        {"", "", true},
        {"A ket szam osszege: \n", "A ket szam osszege: \n", true},
        {"ab\n", "ab", false},                // a dropped end of line
        {"ab", "ab\n", false},                // an extra end of line
        {"ab c", "ab", false},                // expected longer
        {"ab", "ab c", false},                // got longer
        {"osszege: \n", "osszege:\n", false}, // a heading's blank before its line end
        {"1.25\n", "1.24\n", false},
        {"a\n", "a\r\n", false}, // CR LF against LF
        {"", "x", false},
        {"x", "", false},
        {"sz\xC3\xA1m", "szam", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("expected \"" + visible(c.expected) + "\", got \"" + visible(c.got) + '"');
        EXPECT_EQ(c.same, static_cast<bool>(same_text("e", "g", c.expected, c.got)));
    }
}

// A failure is read in a terminal: whatever shows as nothing there, or as
// the same thing as something else, has to be told apart.
TEST(SameText, VisibleShowsWhatATerminalHides)
{
    struct Case {
        std::string text;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"x y", "x\xC2\xB7y"},
        {"p\tq", "p\xE2\x86\x92q"},
        {"x\r\n", "x\xE2\x90\x8D\xE2\x8F\x8E"},
        {"\xEF\xBB\xBFx y", "\\xEF\\xBB\\xBFx\xC2\xB7y"},
        {"\x1B[0m\x7F", "\\x1B[0m\\x7F"},
        {"sz\xC3\xA1m", "sz\xC3\xA1m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("shown as \"" + c.shown + '"');
        EXPECT_EQ(c.shown, visible(c.text));
    }
}

// A column counts characters: a two- or three-byte letter is one, and a
// difference inside it is at the letter, not at a later byte of it.
TEST(SameText, NamesTheLineAndColumnOfTheFirstDifference)
{
    struct Case {
        std::string expected;
        std::string got;
        std::string where;
    };
    const std::vector<Case> cases = {
        {"one\ntwo three\n", "one\ntwo thr3e\n", "first at line 2, column 8"},
        {"sz\xC3\xA1m", "sz\xC3\xA9m", "first at line 1, column 3"}, // szám, szém
        {"\xC3\xA1x\n", "\xC3\xA1y\n", "first at line 1, column 2"},
        {"a\n\xC3\xA1", "a\n\xC3", "first at line 2, column 1"},
        // A three-byte letter differing in its last byte: stepped back twice.
        {"x\xE2\x82\xAC\n", "x\xE2\x82\xAD\n", "first at line 1, column 2"}, // x€, x₭
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("expected \"" + visible(c.expected) + "\", got \"" + visible(c.got) + '"');
        const testing::AssertionResult result = same_text("expected", "got", c.expected, c.got);
        ASSERT_FALSE(result);
        EXPECT_NE(std::string(result.message()).find(c.where), std::string::npos)
            << result.message();
    }
}

// The caret stands under the first differing character as the line is shown:
// after a byte-order mark, which is shown twelve characters wide, after a
// two-byte letter, which is one, and under a differing two- or three-byte
// letter, not a column past it.
TEST(SameText, PointsTheCaretAtTheDifferenceAsShown)
{
    struct Case {
        std::string expected;
        std::string got;
        std::string shown;  // the expected line as the message shows it
        std::size_t before; // how many characters of it stand before the caret
    };
    const std::vector<Case> cases = {
        {"\xEF\xBB\xBFpq\n", "\xEF\xBB\xBFpr\n", R"(\xEF\xBB\xBFpq)", 13},
        {"sz\xC3\xA1m\n", "sz\xC3\xA9m\n", "sz\xC3\xA1m", 2},
        {"\xC3\xA1pq\n", "\xC3\xA1pr\n", "\xC3\xA1pq", 2},          // after á
        {"x\xE2\x82\xAC\n", "x\xE2\x82\xAD\n", "x\xE2\x82\xAC", 1}, // x€, x₭
    };
    const std::string label = "  expected: ";
    for (const Case& c : cases) {
        SCOPED_TRACE("expected \"" + visible(c.expected) + "\", got \"" + visible(c.got) + '"');
        const testing::AssertionResult result = same_text("expected", "got", c.expected, c.got);
        ASSERT_FALSE(result);
        const std::string message = result.message();
        EXPECT_NE(message.find(label + c.shown), std::string::npos) << message;
        EXPECT_EQ(message.substr(message.rfind('\n') + 1),
                  std::string(label.size() + c.before, ' ') + "^")
            << message;
    }
}
} // namespace
