/* The same dialogue with C stdio, as the benchmark's yardstick. */
#include <stdio.h>

/* A failed conversion leaves the field as it was and the offending character unread, so later
   calls fail too: "3/4" stores 3, then stops at the slash. */
static void ask(const char* prompt, int* field)
{
    int v;
    fputs(prompt, stdout);
    fflush(stdout);
    if (scanf("%d", &v) == 1)
        *field = v;
}

/* Every end of line is flushed, as in the program. */
static void heading(const char* text)
{
    puts(text);
    fflush(stdout);
}

static void show(int p, int q)
{
    double v = (double)p / (double)q;
    printf(
        "A Racionalis sz\xC3\xA1m szamlalaja: %dA Racionalis szam nevezoje: %dA Racionalis szam: ",
        p, q);
    /* Only NaN (0/0) differs from itself, and infinity minus itself is NaN, hence nonzero. The
       sign of an infinity is dropped, and the zero case keeps 0/-5 from printing as "-0". */
    if (v != v)
        fputs("NaN", stdout);
    else if (v - v != 0)
        fputs("Infinity", stdout);
    else if (v == 0)
        putchar('0');
    else
        printf("%g", v);
    putchar('\n');
    fflush(stdout);
}

int main(void)
{
    int a1 = 0, a2 = 1, b1 = 0, b2 = 1;
    ask("Adja meg a Racionalis szam szamlalajat ", &a1);
    ask("Adja meg a Racionalis szam nevezojet (Ne legyen 0) ", &a2);
    if (a2 == 0) {
        fputs(" Nevezonek 0-t adott meg!", stdout);
        return 0;
    }
    ask("Adja meg a Racionalis szam szamlalajat ", &b1);
    ask("Adja meg a Racionalis szam nevezojet (Ne legyen 0) ", &b2);
    if (b2 == 0) {
        fputs(" Nevezonek 0-t adott meg!", stdout);
        return 0;
    }
    /* Unsigned products wrap where signed overflow would be undefined; the casts to int restore
       the sign: 1/2 - 3/4 gives 4 - 6, shown as -2. */
    unsigned p = (unsigned)a1, q = (unsigned)a2, r = (unsigned)b1, s = (unsigned)b2;
    heading("A ket szam osszege: ");
    show((int)(p * s + q * r), (int)(q * s));
    heading("A ket szam kulonbsege: ");
    show((int)(p * s - q * r), (int)(q * s));
    heading("A ket szam szorzata: ");
    show((int)(p * r), (int)(q * s));
    heading("A ket szam hanyadosa: ");
    show((int)(p * s), (int)(q * r));
    heading("A ket szam osszege: ");
    /* The sum is shown again because the program prints it twice, through operator+ and osszead. */
    show((int)(p * s + q * r), (int)(q * s));
    return 0;
}
