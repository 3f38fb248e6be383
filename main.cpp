#include "Racionalis.h"
#include "utf8_console.h"

#include <iostream>

int main()
{
    // On a Windows console, shows the one accented letter as written. Only
    // its lifetime matters; the cast tells the compiler it is not forgotten.
    // Not const: C++11 as published lets no const object of a class without a
    // user-provided constructor be default-initialised, and the type is
    // empty off Windows.
    Utf8Console console;
    static_cast<void>(console);
    // Unsynchronised streams read and write in blocks instead of one libc
    // call per character; cin stays tied to cout, so every prompt is
    // flushed before a read waits for input.
    std::ios::sync_with_stdio(false);

    Racionalis a;
    Racionalis b;
    Racionalis c;
    try {
        a.Beolvas();
        b.Beolvas();
        c = a + b;
        std::cout << "A ket szam osszege: " << std::endl;
        c.Kiir();
        c = a - b;
        std::cout << "A ket szam kulonbsege: " << std::endl;
        c.Kiir();
        c = a * b;
        std::cout << "A ket szam szorzata: " << std::endl;
        c.Kiir();
        c = a / b;
        std::cout << "A ket szam hanyadosa: " << std::endl;
        c.Kiir();
        c = osszead(a, b);
        std::cout << "A ket szam osszege: " << std::endl;
        c.Kiir();
    } catch (Racionalis::Kivetel) {
        std::cout << " Nevezonek 0-t adott meg!";
    }
    // Results lost to an unwritable stdout (a full disk, a closed descriptor)
    // must not pass for success; say so, as command-line tools do.
    if (!std::cout.flush()) {
        std::cerr << "racionalis: irasi hiba, a kimenet nem irhato\n";
        return 1;
    }
    return 0;
}
