#ifndef RACIONALIS_H
#define RACIONALIS_H

#include <cstdint>

// A fraction kept exactly as computed: never reduced, the sign never moved.
class Racionalis
{
public:
    enum Kivetel { Zerooszto = 0 };

    Racionalis() = default;

    // The schoolbook formulas on the two fields, in 32 bits, wrapping modulo
    // 2^32 on overflow: p/q + r/s = (ps + qr)/qs, and - alike; p/q * r/s =
    // pr/qs; p/q / r/s = ps/qr.
    // *this is the left operand and a the right one: in main's a / b, the
    // body's x1 is main's a.x1 and its a.x1 is main's b.x1.
    Racionalis operator+(Racionalis a) const;
    Racionalis operator-(Racionalis a) const;
    Racionalis operator*(Racionalis a) const;
    Racionalis operator/(Racionalis a) const;

    friend Racionalis osszead(Racionalis a, Racionalis b);

    // Throws Zerooszto when the denominator is 0 after both reads: a typed 0,
    // or a 0 it already held (from a division) when its read fails. Any other
    // exception leaving it ends the program.
    void Beolvas();
    void Kiir() const;

private:
    std::int32_t x1 = 0; // numerator (szamlalo)
    // Denominator (nevezo): may be negative, and 0 after a division by a zero
    // numerator or a product that wraps (1/65536 + 1/65536 is 131072/0).
    std::int32_t x2 = 1;
};

Racionalis osszead(Racionalis a, Racionalis b);

#endif
