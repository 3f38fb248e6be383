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
        {"ab\n", "ab", false}, // a dropped end of line
        {"ab", "ab\n", false}, // an extra end of line
        {"ab c", "ab", false}, // expected longer
        {"ab", "ab c", false}, // got longer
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

TEST(SameText, NamesTheLineAndColumnOfTheFirstDifference)
{
    const testing::AssertionResult result =
        same_text("expected", "got", "one\ntwo three\n", "one\ntwo thr3e\n");
    ASSERT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("first at line 2, column 8"), std::string::npos)
        << result.message();
}
} // namespace
