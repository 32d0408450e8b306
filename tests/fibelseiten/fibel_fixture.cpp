/*
 * Builds chapters out of plain coloured rectangles and plays them in a real engine. The
 * constructor sets up storage, constants and variables; show() then makes a canvas from page
 * descriptions and launches it. The canvas answers for its pages by letter in erzeugeSeite() and
 * for the words behind its marks in wortDefinitions(). The dialog helpers wait for the engine
 * instead of assuming that a dialog is already there.
 */
#include "fibelseiten/fibel_fixture.h"

#include "runtime/display/shape.h"
#include "session/tavin_session.h"
#include "storage/storage_sqlite.h"

namespace tavin::test {
namespace {

std::shared_ptr<Shape> sheet(Qt::GlobalColor colour)
{
    // Half the size at which it is shown.
    return std::make_shared<Shape>(QRectF(0, 0, 260, 300), colour);
}

} // namespace

// Three marks share a row: mark 2 lies at x 520, and mark 3 starts the next row at x 220, y
// 160.25. Each is one wider than the one before.
QRectF TestKapitel::marke(int nummer)
{
    // The quarter point puts the outline of the card and the underline on whole pixels.
    return {220.0 + 150 * (nummer % 3), 100.25 + 60 * (nummer / 3), 60.5 + nummer, 30};
}

std::optional<Seitenvorlage> TestKapitel::erzeugeSeite(char buchstabe) const
{
    if (buchstabe - 'A' >= std::ssize(seiten))
        return std::nullopt;
    const Seite& seite = seiten[buchstabe - 'A'];
    const auto clip = std::make_shared<Clip>();
    for (int nummer = 1; nummer <= seite.abdeckungen; ++nummer)
        clip->add<Shape>("a" + std::to_string(nummer), abdeckung(nummer), Qt::green);
    for (int nummer = 1; nummer <= seite.marken; ++nummer) {
        // The shape is drawn upwards from its own origin, so its position is the lower left corner
        // of the mark.
        const QPointF origin = marke(nummer).bottomLeft();
        clip->add<Shape>("l" + std::to_string(nummer), marke(nummer).translated(-origin), Qt::green)
            ->setPosition(origin);
    }
    if (seite.lf1)
        clip->add<Shape>("lf1");
    return Seitenvorlage{clip, sheet(Qt::white), seite.mitBild ? sheet(Qt::black) : nullptr};
}

UE_fibelseitenBase::WortDefinitions TestKapitel::wortDefinitions() const
{
    WortDefinitions woerter;
    for (int seite = 0; seite < 6; ++seite) {
        // Keys count marks from 0 and words from 1: foerderfalse_25_1_0 holds w1.1.
        for (int marke = 0; marke < 12; ++marke)
            woerter[u"foerderfalse_25_%1_%2"_s.arg(seite).arg(marke)] = u"w%1.%2"_s.arg(seite).arg(marke + 1);
    }
    return woerter;
}

FibelTest::FibelTest()
{
    TavinSession::storageInstance(std::make_shared<StorageSQLite>());
    TavinSession::refreshKonstanten();
    TavinSession::refreshVariablen();
}

void FibelTest::show(std::vector<TestKapitel::Seite> seiten, const LaunchParameters& parameter)
{
    kapitel = std::make_shared<TestKapitel>(std::move(seiten));
    showAgain(parameter);
}

void FibelTest::leave()
{
    click("mn/drucktasterSchliessen");
    engine.show(std::make_shared<Leinwand>());
}

QString FibelTest::awaitDialog()
{
    if (!engine.waitForDialog())
        return u"no dialog"_s;
    return engine.ui().dialogManager().instanz->textfeld().silbentext().toString().trimmed();
}

void FibelTest::closeDialog()
{
    ASSERT_TRUE(engine.waitForDialog());
    click("dl/drucktasterOk");
    ASSERT_TRUE(waitUntil([this] { return !engine.ui().dialogManager().istOffen(); }));
}

} // namespace tavin::test
