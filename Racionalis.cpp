#include "Racionalis.h"

#include <iostream>

namespace
{
// 32-bit arithmetic that wraps modulo 2^32 on overflow. It runs in uint32_t,
// where wrapping is defined; signed overflow would be undefined. Converting
// back keeps the low 32 bits as a signed value (modular in every compiler we
// build with, and required so since C++20).
std::int32_t wrapping_add(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
std::int32_t wrapping_sub(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
std::int32_t wrapping_mul(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

// noexcept turns any exception from the streams (an exception mask set by
// someone else) into std::terminate, so Beolvas can only ever throw Kivetel.
void kerdez(const char* prompt, std::int32_t& field) noexcept
{
    std::cout << prompt;
    // Since C++11 a failed extraction stores 0 or a limit; reading into a
    // temporary keeps the field as it was, so a failed denominator read
    // leaves a fresh value's 1 and does not turn it into a 0.
    std::int32_t v = 0;
    if (std::cin >> v) {
        field = v;
    }
}
} // namespace

Racionalis Racionalis::operator+(Racionalis a) const
{
    Racionalis c;
    c.x1 = wrapping_add(wrapping_mul(x1, a.x2), wrapping_mul(x2, a.x1));
    c.x2 = wrapping_mul(x2, a.x2);
    return c;
}

Racionalis Racionalis::operator-(Racionalis a) const
{
    Racionalis c;
    c.x1 = wrapping_sub(wrapping_mul(x1, a.x2), wrapping_mul(x2, a.x1));
    c.x2 = wrapping_mul(x2, a.x2);
    return c;
}

Racionalis Racionalis::operator*(Racionalis a) const
{
    Racionalis c;
    c.x1 = wrapping_mul(x1, a.x1);
    c.x2 = wrapping_mul(x2, a.x2);
    return c;
}

Racionalis Racionalis::operator/(Racionalis a) const
{
    Racionalis c;
    c.x1 = wrapping_mul(x1, a.x2);
    c.x2 = wrapping_mul(x2, a.x1);
    return c;
}

Racionalis osszead(Racionalis a, Racionalis b)
{
    Racionalis c;
    c.x1 = wrapping_add(wrapping_mul(a.x1, b.x2), wrapping_mul(a.x2, b.x1));
    c.x2 = wrapping_mul(a.x2, b.x2);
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
    // A zero denominator is tested before dividing: C++ leaves a floating
    // division by zero undefined, however IEEE hardware answers it.
    if (x2 == 0) {
        std::cout << (x1 == 0 ? "NaN" : "Infinity");
    } else if (x1 == 0) {
        std::cout << '0'; // never "-0" from a negative denominator
    } else {
        // Both fields fit a double exactly; the default stream format is %g
        // with precision 6.
        std::cout << static_cast<double>(x1) / static_cast<double>(x2);
    }
    std::cout << std::endl;
}
