/*
 * Checks how SoundArray plays a list of recordings: repeats, loading, missing files, silent mode,
 * interruption and volume. The fixture shows a canvas first and hands its sound control to the
 * class, then loaded creates a list and playOut lets the clock run until it is quiet. Started
 * sounds and events are collected separately, and reading them through playOut or take empties the
 * record, so each expectation covers only what came since the last one.
 */
#include "exercise/ton/sound_array.h"

#include "engine/sound/sprechtexte.h"
#include "support/engine_stage.h"
#include "support/stage_test.h"

namespace tavin {
namespace {

using namespace testing;

class SoundArrayTest : public test::StageTest {
protected:
    SoundArrayTest()
    {
        engine.show(leinwand);
        SoundArray::setTon(leinwand->ton());
    }

    /// A list that has finished loading.
    SoundArray& loaded(const QStringList& urls)
    {
        // Replaces the list of an earlier call. Sounds recorded up to the end of loading are
        // dropped, so a test starts with an empty record.
        list.emplace(urls);
        log.listen(*list, {event::soundComplete});
        wait(1ms);
        playedSounds.clear();
        return *list;
    }

    /// The files that have been started by the time all is quiet.
    QStringList playOut()
    {
        wait(20s);
        QStringList urls;
        for (const PlayedSound& sound : std::exchange(playedSounds, {}))
            urls << sound.url;
        return urls;
    }

    test::EngineOnStage engine{*this};
    std::shared_ptr<Leinwand> leinwand = std::make_shared<Leinwand>();
    const QString a = sprechtext("ZyraLeinwand_sound1001_primaClass").ton().at(0)->url();
    const QString b = sprechtext("ZyraLeinwand_sound1001_tollClass").ton().at(0)->url();
    std::optional<SoundArray> list;
    test::EventLog log;
};

TEST_F(SoundArrayTest, PlaysItsSoundsInTurnAndEndsOnce)
{
    // The argument counts repeats after the first pass: 2 gives three passes and six sounds. The
    // list still plays one millisecond before three times its length.
    loaded({a, b}).play(2);
    wait(3 * list->length() - 1ms);
    EXPECT_TRUE(list->isplaying());
    EXPECT_THAT(playOut(), ElementsAre(a, b, a, b, a, b));
    EXPECT_THAT(log.take(), ElementsAre("soundComplete"));
    EXPECT_FALSE(list->isplaying());

    // The sound starts only once, but its end is not reported within twice its length.
    list->playSingle(0, false, {}, 2);
    wait(2 * list->sounds()[0]->length());
    EXPECT_THAT(log.take(), IsEmpty());
    EXPECT_THAT(playOut(), ElementsAre(a));
    EXPECT_THAT(log.take(), ElementsAre("soundComplete"));

    // A play that follows at once does not cut off the single sound. Both calls together report
    // their end once.
    list->playSingle(1);
    list->play();
    EXPECT_THAT(playOut(), ElementsAre(b, a, b));
    EXPECT_THAT(log.take(), ElementsAre("soundComplete"));
    EXPECT_THROW(list->playSingle(2), ContractError);
}

TEST_F(SoundArrayTest, WaitsForLoadingAndSkipsWhatIsMissing)
{
    // Created without loaded, because the order to play has to arrive before loading is finished.
    // It is kept until then, and each of the two passes skips the missing files.
    SoundArray& liste = list.emplace(QStringList{u"fehlt.mp3"_s, a, u"fehlt.mp3"_s});
    log.listen(liste, {event::complete, event::soundComplete});
    liste.play(1);
    EXPECT_THAT(playedSounds, IsEmpty());

    EXPECT_THAT(playOut(), ElementsAre(a, a));
    EXPECT_THAT(log.take(), ElementsAre("complete", "soundComplete"));
    EXPECT_TRUE(traced(u"Sound konnte nicht geladen werden. "_s));
}

// In both cases the end is reported during the call to play, so code that waits for it goes on.
TEST_F(SoundArrayTest, EndsAtOnceWhenEmptyOrInSilentMode)
{
    loaded({}).play();
    EXPECT_THAT(log.take(), ElementsAre("soundComplete"));

    StarterBasis::values().noTon = true;
    loaded({a}).play();
    EXPECT_THAT(log.take(), ElementsAre("soundComplete"));
    EXPECT_THAT(playOut(), IsEmpty());
}

TEST_F(SoundArrayTest, DeactivationCutsItOffButClosingLetsTheSoundEnd)
{
    // Deactivation lets nothing follow the first sound. The end is not reported, and the list
    // still counts as playing.
    loaded({a, b}).play();
    deactivate();
    EXPECT_THAT(playOut(), ElementsAre(a));
    EXPECT_THAT(log.take(), IsEmpty());
    EXPECT_TRUE(list->isplaying());

    activate();
    // Closing lets the running sound finish and reports the end once, but drops the second sound
    // and the three repeats.
    list->play(3);
    list->close();
    EXPECT_THAT(playOut(), ElementsAre(a));
    EXPECT_THAT(log.take(), ElementsAre("soundComplete"));
}

// The overall volume of 0.5 times the list's own 0.5 gives 0.25. Muting during the first sound
// silences the second, and the third is heard again. The fourth has volume 0 because another
// canvas is on show by then.
TEST_F(SoundArrayTest, TakesItsVolumeAnewForEachSound)
{
    engine.ui().ton().summe.setLautstaerke(0.5);
    loaded({a, a, a}).play(0, SoundTransform{.volume = 0.5});
    list->setMute(true);
    wait(list->sounds()[0]->length());
    list->setMute(false);
    wait(20s);
    engine.show(std::make_shared<Leinwand>());
    list->playSingle(0);

    std::vector<double> volumes;
    for (const PlayedSound& sound : playedSounds)
        volumes.push_back(sound.transform.volume);
    EXPECT_THAT(volumes, ElementsAre(0.25, 0, 0.25, 0));
}

} // namespace
} // namespace tavin
