#ifndef RACIONALIS_TESTS_TEXTS_H
#define RACIONALIS_TESTS_TEXTS_H

#include <cstdint>
#include <string>

// The program's console texts, spelled out here independently of its
// sources so that a changed byte there fails the tests.
namespace texts
{
inline std::string numerator_prompt() { return "Adja meg a Racionalis szam szamlalajat "; }
inline std::string denominator_prompt()
{
    return "Adja meg a Racionalis szam nevezojet (Ne legyen 0) ";
}
// The two prompts of one number.
inline std::string prompts() { return numerator_prompt() + denominator_prompt(); }

inline std::string zero_message() { return " Nevezonek 0-t adott meg!"; }

// The one line on stderr when stdout cannot be written.
inline std::string write_error() { return "racionalis: irasi hiba, a kimenet nem irhato\n"; }

// The start of a line as Kiir writes it, up to the decimal value: the two
// fields. \xC3\xA1 is the UTF-8 a-acute.
inline std::string fields(std::int64_t x1, std::int64_t x2)
{
    return "A Racionalis sz\xC3\xA1m szamlalaja: " + std::to_string(x1) +
           "A Racionalis szam nevezoje: " + std::to_string(x2);
}

// The label before the decimal value.
inline std::string value_label() { return "A Racionalis szam: "; }

// One whole line as Kiir writes it.
inline std::string record(std::int64_t x1, std::int64_t x2, const std::string& value)
{
    return fields(x1, x2) + value_label() + value + "\n";
}

// A whole run that got past both reads, given the five records in order.
inline std::string dialogue(const std::string& sum, const std::string& difference,
                            const std::string& product, const std::string& quotient,
                            const std::string& sum_again)
{
    return prompts() + prompts() + "A ket szam osszege: \n" + sum + "A ket szam kulonbsege: \n" +
           difference + "A ket szam szorzata: \n" + product + "A ket szam hanyadosa: \n" +
           quotient + "A ket szam osszege: \n" + sum_again;
}
} // namespace texts

#endif
