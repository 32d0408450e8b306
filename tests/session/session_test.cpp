/*
 * Exercises the functions that the session and the starter share, and the records they hand out.
 * The session keeps one storage and the starter one chosen configuration, and later calls read
 * both, so a test sets them before it asks. Records are read through the session only after a
 * refresh has loaded them. The timing and fallback tests need none of this and work on records of
 * their own.
 */
#include "runtime/core/files.h"
#include "session/game_result.h"
#include "session/starter_basis.h"
#include "session/storage_dummy.h"
#include "session/tavin_session.h"
#include "support/stage_test.h"

namespace tavin {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;
using Session = test::StageTest;

TEST_F(Session, AnnouncesAllLoadedOnceBothRecordsAreThereAndBeforeTheLoadItself)
{
    TavinSession::storageInstance(std::make_shared<StorageDummy>());
    test::EventLog log;
    log.listen(*TavinSession::storage(), {"konstantenLoaded", "variablenLoaded", "allLoaded"});
    // The function itself is passed, not its result, because the matcher has to make the call to
    // catch the exception.
    EXPECT_THAT(TavinSession::variablen, ThrowsMessage<ContractError>(StrEq("storage.variablen not loaded")));

    TavinSession::refreshVariablen();
    EXPECT_THAT(log.take(), ElementsAre("variablenLoaded"));
    EXPECT_THAT(TavinSession::konstanten,
                ThrowsMessage<ContractError>(StrEq("storage.konstanten not loaded")));

    // With this call both records are there, so allLoaded is heard, and ahead of the record's own
    // event. A listener of konstantenLoaded can therefore rely on allLoaded having gone out.
    TavinSession::refreshKonstanten();
    EXPECT_THAT(log.take(), ElementsAre("allLoaded", "konstantenLoaded"));
    EXPECT_EQ(TavinSession::konstanten()->screenname, u"Spieler Standard"_s);

    // Both records stay loaded, so every further refresh of one announces allLoaded again.
    TavinSession::refreshVariablen();
    EXPECT_THAT(log.take(), ElementsAre("allLoaded", "variablenLoaded"));

    EXPECT_FALSE(TavinSession::storage()->setdynamicdataresult({{u"a"_s, u"1"_s}}).refused);
    EXPECT_THAT(log.take(), ElementsAre());
}

TEST_F(Session, ResolvesMediaThroughTheLoadersFunctionIfThereIsOne)
{
    const auto starter = std::make_shared<StarterBasis>();
    EXPECT_EQ(TavinSession::getAppRootObb(u"flv/silben.flv"_s), u"app:/flv/silben.flv"_s);

    files::setInstalledApplication(false);
    EXPECT_EQ(TavinSession::getAppRootObb(u"flv/silben.flv"_s), u"flv/silben.flv"_s);
    EXPECT_EQ(TavinSession::env(), "web");

    // Once set, this function decides the path even though the application does not count as
    // installed. It is given "main" as its second argument here, which yields
    // /main/flv/silben.flv.
    starter->getFileUrl = [](const QString& path, std::string_view obb) {
        return u"/%1/%2"_s.arg(QString::fromUtf8(obb), path);
    };
    EXPECT_EQ(TavinSession::getAppRootObb(u"flv/silben.flv"_s), u"/main/flv/silben.flv"_s);
}

TEST_F(Session, StopsAClipAtTheFrameOfTheEditionsOnOffer)
{
    Clip clip;
    clip.setTotalFrames(3);
    clip.setLabel(2, "standard_2015");
    clip.setLabel(3, "standard_2015_standard");
    // Starting on frame 3 makes the fall back to frame 1 visible when no label fits.
    clip.gotoAndStop(3);

    StarterBasis::configsetup("unknown");
    StarterBasis::gotoAltFramenameVersionIfExists(clip);
    EXPECT_EQ(clip.currentFrame(), 1);

    StarterBasis::configsetup("tabletapp");
    StarterBasis::gotoAltFramenameVersionIfExists(clip);
    EXPECT_EQ(clip.currentFrame(), 2);
    StarterBasis::gotoOptmenueFramenameVersionIfExists(clip);
    EXPECT_EQ(clip.currentFrame(), 3);
}

TEST_F(Session, CountsOnlyWholeSecondsOfPlay)
{
    // Play lasts 2.5 s before the pause and 0.7 + 2.8 = 3.5 s after it, 6 s together. The expected
    // 5 fits cutting each stretch by itself, 2 + 3. The 10 s of pause and the 5 s after the stop
    // must not count.
    DatenbankVariablenSaveGameresult result;
    result.startTime();
    wait(2500ms);
    result.pauseTime();
    wait(10s);
    result.resumeTime();
    wait(700ms);
    result.resumeTime();
    wait(2800ms);
    result.stopTime();
    wait(5s);
    EXPECT_EQ(result.durationSec, 5);

    const QString firstStart = result.startedAt;
    result.startTime();
    EXPECT_EQ(result.durationSec, 0);
    EXPECT_GT(result.startedAt, firstStart);
    // Month, day and time are padded with zeros, which keeps such dates in order of time when they
    // are compared as text.
    EXPECT_EQ(result.toSqlDate({{2016, 3, 5}, {7, 4, 9}}), u"2016-03-05 07:04:09"_s);
}

TEST(Records, FallBackForWhatIsMissing)
{
    // Two entries share a name and the first one wins. Case matters, and a name without a match
    // gives a record with the id 0 instead of an error.
    const DatenbankKonstanten konstanten{.gameconfigurations = {{4, {}, 0, u"a"_s}, {5, {}, 0, u"a"_s}}};
    EXPECT_EQ(konstanten.getGameconfigurationByFlashname(u"a"_s).gameconfigurationId, 4);
    EXPECT_EQ(konstanten.getGameconfigurationByFlashname(u"A"_s).gameconfigurationId, 0);

    // An empty value counts as missing and gives way to the default, while "0" is a value and
    // stays.
    const DatenbankVariablen variablen{.paramArray = {{u"leer"_s, u""_s}, {u"null"_s, u"0"_s}}};
    EXPECT_EQ(variablen.getParam(u"fehlt"_s, u"x"_s), u"x"_s);
    EXPECT_EQ(variablen.getParam(u"leer"_s, u"x"_s), u"x"_s);
    EXPECT_EQ(variablen.getParam(u"null"_s, u"x"_s), u"0"_s);
}

} // namespace
} // namespace tavin
