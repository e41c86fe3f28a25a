#include "model/reference.h"

namespace teklor {

namespace {

constexpr float kStdA[] = {40,  45,  50,  56,  63,  71,  80,  90,  100, 112, 125, 140,
                           160, 180, 200, 224, 250, 280, 315, 355, 400, 450, 500};
constexpr float kStdM[] = {1.00f, 1.25f, 1.50f, 1.60f, 2.00f, 2.50f, 3.00f,
                           3.15f, 3.50f, 4.00f, 5.00f, 6.00f, 6.30f, 7.00f,
                           8.00f, 10.0f, 12.0f, 12.5f, 16.0f, 20.0f, 25.0f};
constexpr float kStdQ[] = {6.3f, 7.1f, 8, 9, 10, 11.2f, 12.5f, 14, 16, 18, 20, 22.4f, 25};

// Pairs (friction factor, permitted pressure in kp/mm²) for worm w, wheel k.
constexpr float kMaterialPairs[] = {1,     0.8f, 1,    0.425f, 1.1f, 1.2f,  1.5f, 0.47f, 1.5f,
                                    0.25f, 1.8f, 0.4f, 1.2f,   0.4f, 1.16f, 0.2f, 1.3f,  0.35f};
// Permitted root stress in kp/mm², flank form f, wheel k.
constexpr float kRootStress[] = {2.4f, 1.15f, 1.2f, 3, 1.43f, 1.5f, 3, 1.43f, 1.5f};

constexpr float kKpToMpa = 9.80665f;

}  // namespace

ReferenceData load_reference_data() {
    ReferenceData r;
    for (std::size_t i = 0; i < kStdCentreDistances; ++i) r.std_a[i + 1] = kStdA[i];
    r.std_a_n = kStdCentreDistances;
    for (int i = 0; i < 21; ++i) r.std_m[i + 1] = kStdM[i];
    r.std_m_n = 21;
    for (int i = 0; i < 13; ++i) r.std_q[i + 1] = kStdQ[i];
    r.std_q_n = 13;
    int p = 0;
    for (int w = 1; w <= 3; ++w) {
        for (int k = 1; k <= 3; ++k) {
            r.mat_a[w][k] = kMaterialPairs[p++];
            r.mat_b[w][k] = static_cast<float>(static_cast<long double>(kMaterialPairs[p++]) *
                                               static_cast<long double>(kKpToMpa));
        }
    }
    p = 0;
    for (int f = 1; f <= 3; ++f) {
        for (int k = 1; k <= 3; ++k) {
            r.mat_c[f][k] = static_cast<float>(static_cast<long double>(kRootStress[p++]) *
                                               static_cast<long double>(kKpToMpa));
        }
    }
    return r;
}

const ReferenceData& reference_data() {
    static const ReferenceData data = load_reference_data();
    return data;
}

}  // namespace teklor
