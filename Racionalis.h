#ifndef RACIONALIS_H
#define RACIONALIS_H

#include <cstdint>

// A fraction kept exactly as computed: never reduced, the sign never moved.
class Racionalis
{
public:
    enum Kivetel { Zerooszto = 0 };

    Racionalis() = default;

    // Cross-multiplication in 32 bits, wrapping modulo 2^32 on overflow.
    Racionalis operator+(Racionalis a) const;
    Racionalis operator-(Racionalis a) const;
    Racionalis operator*(Racionalis a) const;
    Racionalis operator/(Racionalis a) const;

    friend Racionalis osszead(Racionalis a, Racionalis b);

    // Throws Zerooszto for a typed 0 denominator; any other exception
    // leaving it ends the program.
    void Beolvas();
    void Kiir() const;

private:
    std::int32_t x1 = 0;
    std::int32_t x2 = 1;
};

Racionalis osszead(Racionalis a, Racionalis b);

#endif
