#include "Racionalis.h"

#include <cmath>
#include <iostream>

namespace
{
// The arithmetic runs in uint32_t, where overflow wraps by definition; signed
// overflow would be undefined. Converting back keeps the low 32 bits as a
// signed value (modular in GCC and Clang, and required so since C++20).
std::uint32_t u(std::int32_t v) { return static_cast<std::uint32_t>(v); }
std::int32_t s(std::uint32_t v) { return static_cast<std::int32_t>(v); }

// noexcept turns any exception from the streams (an exception mask set by
// someone else) into std::terminate, so Beolvas can only ever throw Kivetel.
void kerdez(const char* prompt, std::int32_t& field) noexcept
{
    std::cout << prompt;
    // Since C++11 a failed extraction stores 0 or a limit; reading into a
    // temporary keeps the field as it was, so a failed denominator read is
    // never mistaken for a typed 0.
    std::int32_t v = 0;
    if (std::cin >> v) {
        field = v;
    }
}
} // namespace

Racionalis Racionalis::operator+(Racionalis a) const
{
    Racionalis c;
    c.x1 = s(u(x1) * u(a.x2) + u(x2) * u(a.x1));
    c.x2 = s(u(x2) * u(a.x2));
    return c;
}

Racionalis Racionalis::operator-(Racionalis a) const
{
    Racionalis c;
    c.x1 = s(u(x1) * u(a.x2) - u(x2) * u(a.x1));
    c.x2 = s(u(x2) * u(a.x2));
    return c;
}

Racionalis Racionalis::operator*(Racionalis a) const
{
    Racionalis c;
    c.x1 = s(u(x1) * u(a.x1));
    c.x2 = s(u(x2) * u(a.x2));
    return c;
}

Racionalis Racionalis::operator/(Racionalis a) const
{
    Racionalis c;
    c.x1 = s(u(x1) * u(a.x2));
    c.x2 = s(u(x2) * u(a.x1));
    return c;
}

Racionalis osszead(Racionalis a, Racionalis b)
{
    Racionalis c;
    c.x1 = s(u(a.x1) * u(b.x2) + u(a.x2) * u(b.x1));
    c.x2 = s(u(a.x2) * u(b.x2));
    return c;
}

void Racionalis::Beolvas()
{
    kerdez("Adja meg a Racionalis szam szamlalajat ", x1);
    kerdez("Adja meg a Racionalis szam nevezojet (Ne legyen 0) ", x2);
    if (x2 == 0) {
        throw Zerooszto;
    }
}

void Racionalis::Kiir() const
{
    // \xC3\xA1 is a-acute in UTF-8, spelled as bytes so that the output does
    // not depend on how the source file is encoded or read.
    std::cout << "A Racionalis sz\xC3\xA1m szamlalaja: " << x1
              << "A Racionalis szam nevezoje: " << x2 << "A Racionalis szam: ";
    // Both fields fit a double exactly and |x2| >= 1 when non-zero, so the
    // quotient is infinite only for x2 == 0 and never underflows to 0.
    const double v = static_cast<double>(x1) / static_cast<double>(x2);
    if (std::isnan(v)) {
        std::cout << "NaN";
    } else if (std::isinf(v)) {
        std::cout << "Infinity";
    } else if (v == 0.0) {
        std::cout << '0'; // never "-0" from a negative denominator
    } else {
        std::cout << v; // default stream format: %g with precision 6
    }
    std::cout << std::endl;
}

#ifdef _WIN32
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace
{
// A Windows console shows each byte in its own code page, rarely UTF-8, so
// the a-acute above would show as two wrong letters. For the run the console
// is switched to UTF-8, and the user gets the old code page back however the
// run ends. Files and pipes are not consoles and get the bytes untouched.
UINT found_code_page = 0;

BOOL WINAPI restore_code_page(DWORD /*event*/)
{
    if (found_code_page != 0) {
        SetConsoleOutputCP(found_code_page);
    }
    return FALSE; // Ctrl-C and friends still end the program as usual
}

struct Utf8Console {
    Utf8Console()
    {
        DWORD mode = 0;
        if (GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0) {
            found_code_page = GetConsoleOutputCP();
            SetConsoleOutputCP(CP_UTF8);
            SetConsoleCtrlHandler(restore_code_page, TRUE);
            // Some C runtimes re-encode text-mode console output from the
            // ANSI code page; binary mode hands the console our bytes as
            // they are, and the console itself moves to a new line on \n.
            _setmode(_fileno(stdout), _O_BINARY);
        }
    }
    ~Utf8Console() { restore_code_page(0); }
    Utf8Console(const Utf8Console&) = delete;
    Utf8Console& operator=(const Utf8Console&) = delete;
    Utf8Console(Utf8Console&&) = delete;
    Utf8Console& operator=(Utf8Console&&) = delete;
};
const Utf8Console utf8_console;
} // namespace
#endif
