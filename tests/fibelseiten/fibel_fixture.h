#pragma once

#include "exercise/fibelseiten/ue_fibelseiten_base.h"
#include "support/database.h"
#include "support/engine_stage.h"
#include "support/stage_test.h"

namespace tavin::test {

/// A chapter canvas as an outsider would write it. Its print is a black sheet and its paper a white one, so
/// a pixel tells whether a place is covered. The word of mark m on gap page p is "w<p>.<m>", m from 1.
class TestKapitel : public UE_fibelseitenBase {
public:
    struct Seite {
        int abdeckungen = 0;
        int marken = 0;
        bool lf1 = false;
        bool mitBild = true;
    };

    /// It borrows the recordings of a real chapter.
    explicit TestKapitel(std::vector<Seite> inhalt, Kapitel kapitel = {.doppelseite = u"25"_s})
        : UE_fibelseitenBase(std::move(kapitel)), seiten(std::move(inhalt))
    {
    }

    // In the page's coordinates, counted from 1.
    static QRectF abdeckung(int nummer) { return {150.0 + 50 * nummer, 20, 40, 30}; }
    static QRectF marke(int nummer);

    std::optional<Seitenvorlage> erzeugeSeite(char buchstabe) const override;
    WortDefinitions wortDefinitions() const override;

    std::vector<Seite> seiten;
};

/// The engine, the real database and one chapter canvas.
class FibelTest : public StageTest {
protected:
    static constexpr std::uint32_t print = 0x000000;
    static constexpr std::uint32_t paper = 0xFFFFFF;

    FibelTest();

    void show(std::vector<TestKapitel::Seite> seiten, const LaunchParameters& parameter = {});
    /// Launches the same canvas once more.
    void showAgain(const LaunchParameters& parameter = {}) { engine.show(kapitel, parameter); }
    /// Presses the menu bar's close button and shows another canvas, as the main UI would.
    void leave();

    /// Waits for a dialog, and gives its text with the colour marks.
    QString awaitDialog();
    void closeDialog();

    EngineOnStage engine{*this};
    std::shared_ptr<TestKapitel> kapitel;
};

} // namespace tavin::test
