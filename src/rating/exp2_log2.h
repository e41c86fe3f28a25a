// log2l and exp2l of long doubles as the C library computes them on x86-64,
// written inline: the library's own x87 instruction sequences, without the
// call and the checks for arguments the ratings never pass.  Each gives the
// very long double the library function gives (the suite compares them, and
// the error bound of powers.cpp is stated for these sequences); elsewhere,
// and for a base that is not positive and finite or an exponent beyond
// 16000 in magnitude (the power leaves the normal range), they are the
// library functions themselves.
#pragma once

#include <cmath>

namespace teklor::rating_terms {

#if defined(__x86_64__) && __LDBL_MANT_DIG__ == 64 && (defined(__GNUC__) || defined(__clang__))

// log2(x): fyl2x of x, or fyl2xp1 of the exact x - 1 where |x - 1| is at
// most 0.29 (the double the library compares with), each times 1.
inline long double inline_log2(long double x) {
    if (!(x > 0 && std::isfinite(x))) return std::log2(x);
    const long double one = 1;
    const long double less_one = x - one;
    long double r;
    if (std::fabs(less_one) > static_cast<long double>(0.29)) {
        asm("fyl2x" : "=t"(r) : "0"(x), "u"(one) : "st(1)");
    } else {
        asm("fyl2xp1" : "=t"(r) : "0"(less_one), "u"(one) : "st(1)");
    }
    return r;
}

// 2^y: below 2^-65 in magnitude 1 + y; else y = n + f with n = frndint(y)
// (to nearest) and f exact, 2^f - 1 by f2xm1, plus 1, scaled by 2^n with
// fscale.
inline long double inline_exp2(long double y) {
    if (!(std::fabs(y) <= 16000)) return std::exp2(y);
    if (std::fabs(y) < 0x1p-65L) return 1 + y;
    long double n;
    asm("frndint" : "=t"(n) : "0"(y));
    const long double f = y - n;
    long double e;
    asm("f2xm1" : "=t"(e) : "0"(f));
    const long double s = e + 1;
    long double r;
    asm("fscale" : "=t"(r) : "0"(s), "u"(n));
    return r;
}

#else

inline long double inline_log2(long double x) {
    return std::log2(x);
}
inline long double inline_exp2(long double y) {
    return std::exp2(y);
}

#endif

}  // namespace teklor::rating_terms
