#include "same_text.h"

#include <gtest/gtest.h>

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

TEST(SameText, NamesTheLineAndColumnOfTheFirstDifference)
{
    const testing::AssertionResult result =
        same_text("expected", "got", "one\ntwo three\n", "one\ntwo thr3e\n");
    ASSERT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("first at line 2, column 8"), std::string::npos)
        << result.message();
}

// The caret stands under the first differing character as the line is shown,
// also after a byte-order mark, which is shown twelve characters wide.
TEST(SameText, PointsTheCaretAtTheDifferenceAsShown)
{
    const testing::AssertionResult result =
        same_text("expected", "got", "\xEF\xBB\xBFpq\n", "\xEF\xBB\xBFpr\n");
    ASSERT_FALSE(result);
    const std::string message = result.message();
    const std::string expected_line = R"(  expected: \xEF\xBB\xBFpq)";
    EXPECT_NE(message.find(expected_line), std::string::npos) << message;
    EXPECT_EQ(message.substr(message.rfind('\n') + 1),
              std::string(expected_line.size() - 1, ' ') + "^")
        << message;
}
} // namespace
