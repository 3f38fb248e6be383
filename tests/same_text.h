#ifndef RACIONALIS_TESTS_SAME_TEXT_H
#define RACIONALIS_TESTS_SAME_TEXT_H

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

// The text with a glyph for each blank, tab, CR and line end, \xNN for any
// other control byte, and \xEF\xBB\xBF for a byte-order mark, which a
// terminal shows as nothing at all. The glyphs are spelled as UTF-8 bytes so
// that no compiler has to guess the source's encoding.
inline std::string visible(const std::string& text)
{
    constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
    std::string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (std::string_view(text).substr(i, byte_order_mark.size()) == byte_order_mark) {
            shown += R"(\xEF\xBB\xBF)";
            i += byte_order_mark.size() - 1;
        } else if (c == ' ') {
            shown += "\xC2\xB7"; // middle dot
        } else if (c == '\t') {
            shown += "\xE2\x86\x92"; // rightwards arrow
        } else if (c == '\r') {
            shown += "\xE2\x90\x8D"; // symbol for carriage return
        } else if (c == '\n') {
            shown += "\xE2\x8F\x8E"; // return symbol
        } else if (static_cast<unsigned char>(c) < 0x20 || c == '\x7F') {
            constexpr std::string_view hex = "0123456789ABCDEF";
            const auto byte = static_cast<unsigned char>(c);
            shown += "\\x";
            shown += hex[byte / 16];
            shown += hex[byte % 16];
        } else {
            shown += c;
        }
    }
    return shown;
}

namespace same_text_detail
{
// The line that starts at `start`, its line end included, or a note that the
// text has ended there.
inline std::string line_at(const std::string& text, std::size_t start)
{
    if (start >= text.size()) {
        return "(the text ends before this line)";
    }
    const std::size_t end = text.find('\n', start);
    return visible(
        text.substr(start, end == std::string::npos ? std::string::npos : end - start + 1));
}

// Characters, not bytes: a UTF-8 continuation byte adds no column.
inline std::size_t columns(const std::string& text, std::size_t from, std::size_t to)
{
    return static_cast<std::size_t>(std::count_if(text.begin() + static_cast<std::ptrdiff_t>(from),
                                                  text.begin() + static_cast<std::ptrdiff_t>(to),
                                                  [](char c) { return (c & 0xC0) != 0x80; }));
}
} // namespace same_text_detail

// EXPECT_PRED_FORMAT2(same_text, expected, got) compares two outputs byte for
// byte. On a difference it shows only the first line that differs, as
// expected and as got, made visible: a whole dialogue printed twice would
// hide a dropped trailing blank.
inline testing::AssertionResult same_text(const char* expected_expression,
                                          const char* got_expression, const std::string& expected,
                                          const std::string& got)
{
    using namespace same_text_detail;
    if (expected == got) {
        return testing::AssertionSuccess();
    }
    auto at = static_cast<std::size_t>(
        std::mismatch(expected.begin(), expected.end(), got.begin(), got.end()).first -
        expected.begin());
    // Inside a UTF-8 letter, the difference is the letter: back to its first byte.
    while (at > 0 && at < expected.size() && (expected[at] & 0xC0) == 0x80) {
        --at;
    }
    const std::size_t start = at == 0 ? 0 : expected.rfind('\n', at - 1) + 1; // npos + 1 is 0
    const auto line = 1 + std::count(expected.begin(),
                                     expected.begin() + static_cast<std::ptrdiff_t>(start), '\n');
    const std::size_t column = columns(expected, start, at) + 1;
    // The caret goes under the difference as shown, where a mark or a control
    // byte before it takes more than one column.
    const std::string shown_before = visible(expected.substr(start, at - start));
    const std::string expected_label = "  expected: ";
    return testing::AssertionFailure()
           << got_expression << " differs from " << expected_expression << " first at line " << line
           << ", column " << column << ":\n"
           << expected_label << line_at(expected, start) << "\n"
           << "  got:      " << line_at(got, start) << "\n"
           << std::string(expected_label.size() + columns(shown_before, 0, shown_before.size()),
                          ' ')
           << "^";
}

#endif
