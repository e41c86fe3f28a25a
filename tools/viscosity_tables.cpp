// Writes src/rating/viscosity_tables.inc: the powers the viscosity's tables
// hold (src/rating/thermal.cpp, viscosity_by_table), each the long double
// powl gives, written exactly as a hexadecimal literal, so that the program
// reads them instead of raising them at start-up.  For each oil's exponent
// e (2.75 and 2.47, the singles): (40 / 2^k)^e for the binades k = -4 .. 11
// and c^-e for the steps c = 1 + j/1024, j = 0 .. 1023.
//
//   cmake --build build --target viscosity_tables
//   ./build/viscosity_tables > src/rating/viscosity_tables.inc

#include <cmath>
#include <cstdio>

namespace {

constexpr int kFirstBinade = -4;
constexpr int kBinades = 16;
constexpr int kSteps = 1024;

void write_array(const char* name, int count, long double (*value)(int, long double),
                 long double e) {
    std::printf("constexpr long double %s[%d] = {\n", name, count);
    for (int k = 0; k < count; ++k) std::printf("    %LaL,\n", value(k, e));
    std::printf("};\n");
}

// The base and exponent pass through volatiles, so that the compiler cannot
// fold a power of constants itself (correctly rounded, not powl's).
long double powl_of(long double x, long double y) {
    volatile long double base = x, exponent = y;
    return std::pow(base, exponent);
}

long double of_binade(int k, long double e) {
    return powl_of(std::ldexp(40.0L, -(k + kFirstBinade)), e);
}

long double of_step(int j, long double e) {
    return powl_of(1 + std::ldexp(static_cast<long double>(j), -10), -e);
}

}  // namespace

int main() {
    std::printf(
        "// Written by tools/viscosity_tables.cpp: powl's powers of the viscosity's\n"
        "// tables, every bit (see there).\n\n");
    write_array("kThickOilBinades", kBinades, of_binade, static_cast<long double>(2.75f));
    write_array("kThickOilSteps", kSteps, of_step, static_cast<long double>(2.75f));
    write_array("kThinOilBinades", kBinades, of_binade, static_cast<long double>(2.47f));
    write_array("kThinOilSteps", kSteps, of_step, static_cast<long double>(2.47f));
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}
