// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// pH of textbook acids, bases and buffers, solved from the charge balance, with the
// textbook's 5 % test for its shortcut.
#include "tools/acid_base.h"

#include "numbers/qx_exception.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

namespace ab = acid_base;

struct PHCase {
    const char* name;
    std::function<ab::Answer()> answer;
    double pH;               // to the textbook's two decimals
    bool approximationHolds;
};

class PH : public ::testing::TestWithParam<PHCase> {};

TEST_P(PH, MatchesTheTextbook)
{
    const PHCase& c = GetParam();
    const ab::Answer answer = c.answer();
    EXPECT_NEAR(answer.scale.pH, c.pH, 0.005);
    EXPECT_NEAR(answer.scale.pH + answer.scale.pOH, ab::kDefaultPKw, 1e-12);
    EXPECT_NEAR(answer.scale.hydronium * answer.scale.hydroxide, 1e-14, 1e-25);
    EXPECT_EQ(answer.approximationHolds, c.approximationHolds);
}

// Buffers of OpenStax Chemistry 2e, 14.6: 0.10 M acetic acid and 0.10 M sodium acetate, and
// 1.0 mL of 0.10 M NaOH added to 100 mL of it or of water.
ab::Buffer acetate(double addedConcentration, double addedVolume)
{
    return {ab::pOf(1.8e-5), 0.10, 0.10, 0.100, addedConcentration, addedVolume};
}

INSTANTIATE_TEST_SUITE_P(
    Textbook, PH,
    ::testing::Values(
        PHCase{"StrongAcid", [] { return ab::strongAcid(0.025); }, 1.60, true},
        // Water's own ions matter: 1e-8 M HCl is slightly acidic, not pH 8 (the systematic
        // treatment of Harris, Quantitative Chemical Analysis, for 1e-8 M KOH, mirrored).
        PHCase{"VeryDiluteStrongAcid", [] { return ab::strongAcid(1e-8); }, 6.98, false},
        PHCase{"StrongBase", [] { return ab::strongBase(0.0010); }, 11.00, true},
        // OpenStax Chemistry 2e, 14.3.
        PHCase{"FormicAcid", [] { return ab::weakAcid(0.534, {1.8e-4}); }, 2.01, true},
        PHCase{"HydrogenSulfateFailsTheFivePercentTest", [] { return ab::weakAcid(0.50, {1.2e-2}); }, 1.14, false},
        PHCase{"Trimethylamine", [] { return ab::weakBase(0.25, 6.3e-5); }, 11.60, true},
        // Carbonic acid in soda water (OpenStax Chemistry 2e, 14.5): [H3O+] = 1.2e-4 M.
        PHCase{"CarbonicAcid", [] { return ab::weakAcid(0.033, {4.3e-7, 4.7e-11}); }, 3.92, true},
        // Phosphoric acid: its second and third protons leave Ka1's quadratic unchanged,
        // pH = -log((-Ka1 + sqrt(Ka1² + 4 Ka1 C)) / 2) = 1.62.
        PHCase{"PhosphoricAcid", [] { return ab::weakAcid(0.10, {7.5e-3, 6.2e-8, 4.2e-13}); }, 1.62, false},
        PHCase{"AcetateBuffer", [] { return ab::buffer(acetate(0, 0)); }, 4.74, true},
        PHCase{"AcetateBufferWithBase", [] { return ab::buffer(acetate(0.10, 0.0010)); }, 4.75, true},
        PHCase{"AcetateBufferWithAcid", [] { return ab::buffer(acetate(-0.10, 0.0010)); }, 4.74, true},
        PHCase{"BaseIntoWater", [] { return ab::buffer({ab::pOf(1.8e-5), 0, 0, 0.100, 0.10, 0.0010}); }, 11.00, false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(PH, DiluteStrongAcidSolvesTheQuadraticExactly)
{
    const double c = 1e-8;
    const double exact = (c + std::sqrt(c * c + 4e-14)) / 2;
    EXPECT_NEAR(ab::strongAcid(c).scale.hydronium, exact, 1e-12 * exact);
}

TEST(PH, PastItsCapacityTheExcessStrongSpeciesSetsThePH)
{
    // 0.015 mol of NaOH into 0.010 mol of acetic acid and 0.010 mol of acetate in 0.100 L.
    const ab::Answer answer = ab::buffer(acetate(1.0, 0.015));
    EXPECT_TRUE(answer.pastCapacity);
    EXPECT_NEAR(answer.excessStrong, 0.0050, 1e-15);
    EXPECT_FALSE(answer.approximationHolds);
    // [OH-] = 0.0050 mol / 0.115 L; the acetate adds a trace.
    EXPECT_NEAR(answer.scale.pH, 14 + std::log10(0.0050 / 0.115), 0.001);
    EXPECT_FALSE(ab::buffer(acetate(0.10, 0.0010)).pastCapacity);
}

TEST(PH, ScalesFollowFromAnyOne)
{
    const ab::Scale fromPH = ab::fromPH(4.25);
    EXPECT_NEAR(fromPH.hydronium, 5.6234e-5, 1e-8);
    EXPECT_NEAR(fromPH.pOH, 9.75, 1e-12);
    EXPECT_NEAR(ab::fromHydroxide(fromPH.hydroxide).pH, 4.25, 1e-12);
    EXPECT_NEAR(ab::fromPOH(9.75).pH, 4.25, 1e-12);
    // pKw 13.26 at 50 °C: neutral water has pH 6.63.
    EXPECT_NEAR(ab::fromHydronium(ab::kOf(6.63), 13.26).pOH, 6.63, 1e-12);
}

TEST(PH, RefusesWhatHasNoPH)
{
    EXPECT_THROW(ab::weakAcid(0, {1e-5}), QXException);
    EXPECT_THROW(ab::weakAcid(0.1, {}), QXException);
    EXPECT_THROW(ab::weakBase(0.1, -1), QXException);
    EXPECT_THROW(ab::fromHydronium(0), QXException);
    EXPECT_THROW(ab::buffer({4.74, 0.1, 0.1, 0, 0, 0}), QXException);
}

}  // namespace
