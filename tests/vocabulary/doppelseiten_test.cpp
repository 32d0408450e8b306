/*
 * Checks that a word row and a syllable row answer with the page of the edition chosen in shared
 * state, and with their base page where they hold no entry for it. The helper switches that state
 * three times and leaves 2015 chosen, so the fixture calls the reset after each test.
 */
#include "runtime/core/class_wide.h"
#include "session/starter_basis.h"
#include "text/literals.h"
#include "vocabulary/silbe_korvel.h"
#include "vocabulary/wort_korvel.h"

#include <gtest/gtest.h>

#include <array>

namespace tavin {
namespace {

class EditionRule : public testing::Test {
protected:
    void TearDown() override { resetClassWideState(); }

    /// What one and the same row answers before an edition is chosen, in 2010 and in 2015.
    static std::array<int, 3> answers(const auto& row)
    {
        const auto in = [&](int edition) {
            StarterBasis::values().currentList_version = edition;
            return row.doppelseite();
        };
        // Braces evaluate from left to right, so each call sees the edition it has just set.
        return {in(0), in(2010), in(2015)};
    }
};

TEST_F(EditionRule, ARowFollowsTheEditionInView)
{
    const WortKorvel haxe(u"Haxe"_s, Wortart::Keine, {}, {2}, keineDoppelseite, true, true, {}, false, false,
                          0, {{2010, -1}, {2015, 38}});
    EXPECT_EQ(answers(haxe), (std::array{keineDoppelseite, -1, 38}));
    // With no entry for 2010 the base page 19 answers, as it does for edition 0.
    EXPECT_EQ(answers(SilbeKorvel(u"kan#"_s, 19, false, true, false, {{2015, 17}})),
              (std::array{19, 19, 17}));
}

TEST_F(EditionRule, ARowWithoutEditionsKeepsItsPage)
{
    EXPECT_EQ(answers(WortKorvel(u"Oma"_s, Wortart::DieEine, {}, {1}, 4, true, true)), (std::array{4, 4, 4}));
    EXPECT_EQ(answers(SilbeKorvel(u"xu"_s, 666, false, false)), (std::array{666, 666, 666}));
}

} // namespace
} // namespace tavin
