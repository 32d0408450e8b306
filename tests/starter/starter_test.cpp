/*
 * Runs the starter from launch to the point where the UI takes over or an error panel ends it. The
 * fixture builds a small installation of its own, and launch() puts a new starter on the stage.
 * From there the way leads through the intro to the UI module, whose layer "ebene" is the sign
 * uiStartsWithin() waits for. Faults are made by changing files before a launch, and expectPanel()
 * then checks the message and quits by its button.
 */
#include "runtime/core/files.h"
#include "runtime/text/text_field.h"
#include "session/tavin_session.h"
#include "starter/tavin2_starter_korvel_app.h"
#include "support/stage_test.h"

#include <QDir>

namespace tavin {
namespace {

using testing::ElementsAre;

const QString uiModule = u"modul/aui/korvel.so"_s;

/// The real installation, with a small UI module in place of the main UI.
class Starter : public test::StageTest {
protected:
    Starter()
    {
        const QDir built(test::installationFolder());
        // QFile::copy makes no folders, so they have to exist before the files are copied.
        for (const QString& folder : {u"DB"_s, u"flv"_s, u"modul/aui"_s})
            app.mkpath(app.filePath(folder));
        for (const QString& file : {u"config.ini"_s, u"DB/tavinApp.sqlite"_s, u"flv/silben.flv"_s})
            QFile::copy(built.filePath(file), app.filePath(file));
        // The art is linked, not copied: a test that wrote below it would change the built
        // installation.
        QFile::link(built.filePath(u"art"_s), app.filePath(u"art"_s));
        QFile::copy(test::modulesFolder() + u"/small_ui.so"_s, app.filePath(uiModule));
        files::setApplicationDirectory(app.path());
    }

    template <class T = Tavin2StarterKorvel>
    T& launch()
    {
        // Takes the starter of an earlier launch away, so that a test can launch several times and
        // its searches find just the new one.
        stage().removeAllChildren();
        return *stage().add<T>("stt");
    }

    void overwrite(const QString& path, const QByteArray& content) const
    {
        // QDir::filePath returns an absolute path unchanged, so this also reaches files outside
        // the installation, such as the database in the storage directory. WriteOnly empties the
        // file first.
        QFile file(app.filePath(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    bool uiStartsWithin(Duration limit)
    {
        return waitUntil([this] { return isShown("ebene"); }, limit);
    }

    void expectPanel(const QString& title, const QString& part)
    {
        // A key ends the intro, so the panel need not wait for the video to run out.
        pressKey(Qt::Key_A);
        ASSERT_TRUE(waitUntil([this] { return isShown("weiss"); }, 1s));
        savePicture(title);
        EXPECT_EQ(find<TextField>("titel").text(), title);
        EXPECT_THAT(find<TextField>("textfield").text().toStdString(),
                    testing::HasSubstr(part.toStdString()));
        EXPECT_TRUE(find<TextField>("titel").textFits() && find<TextField>("textfield").textFits());
        EXPECT_FALSE(isShown("ladezustand") || isShown("ebene") || isShown("drucktasterSchliessen"));

        test::EventLog log;
        log.listen(stage(), {event::quit});
        click("drucktasterOk");
        EXPECT_THAT(log.take(), ElementsAre("quit"));
    }

    const QDir app{temporaryPath(u"app"_s)};
};

TEST_F(Starter, PlaysTheIntroWithSoundAndThenLeavesTheScreenToTheUiUnderItsFrame)
{
    resizeWindow({1000, 600});
    auto& starter = launch();
    wait(3300ms);
    savePicture(u"intro"_s);
    EXPECT_TRUE(find<VideoPlayer>("video").isPlaying());
    EXPECT_EQ(playedSounds.size(), 1U);

    bool showedLoading = false;
    // Looks at the very moment the video ends, as the loading display may be covered again once
    // the UI is there.
    find("video").on(event::complete, this, [&] { showedLoading = isShown("ladezustand"); });
    ASSERT_TRUE(uiStartsWithin(1500ms));
    EXPECT_TRUE(showedLoading);
    EXPECT_EQ(starter.ladezustand->currentFrame(), 101);
    EXPECT_EQ(starter.childCount(), 2);
    // The window is 200 pixels wider than the stage, which leaves 100 at each side. The green
    // layer reaches from x = -50 to 850, so the other colour at -3 and 803 shows that the frame
    // lies over it.
    EXPECT_EQ(pixel({2, 300}), 0x00FF00U);
    EXPECT_EQ(pixel({-3, 300}), 0xBCDCF5U);
    EXPECT_EQ(pixel({803, 300}), 0xBCDCF5U);
    EXPECT_EQ(TavinSession::konstanten()->screenname, u"Spieler Standard"_s);
    wait(1s);
    EXPECT_FALSE(theClock().timeUntilNextJob());
}

TEST_F(Starter, TheButtonOrAKeyEndsTheIntroForGood)
{
    launch();
    click("drucktasterSchliessen");
    EXPECT_TRUE(uiStartsWithin(200ms));
    // Longer than the 4.8 s in which the test above has the whole intro over, so a sound that was
    // still to come would be heard.
    wait(5s);
    EXPECT_TRUE(playedSounds.empty());

    auto& starter = launch();
    wait(500ms);
    // The key has to work with no object in focus. The second press must not start the UI again,
    // which the count of children shows.
    stage().setFocus(nullptr);
    pressKey(Qt::Key_Space);
    pressKey(Qt::Key_Space);
    EXPECT_TRUE(uiStartsWithin(200ms));
    wait(5s);
    EXPECT_EQ(starter.childCount(), 2);
}

TEST_F(Starter, SkipsADamagedOrMissingIntro)
{
    overwrite(u"flv/silben.flv"_s, "FLV and no more");
    launch();
    EXPECT_TRUE(uiStartsWithin(200ms));

    QFile::remove(app.filePath(u"flv/silben.flv"_s));
    launch();
    EXPECT_TRUE(uiStartsWithin(200ms));
}

TEST_F(Starter, StartsOnlyWithASoundConfigurationOfProgramType1To3)
{
    const auto configure = [this](const QByteArray& type) {
        // The line break at the front is the empty heading. In "1\n" the type is valid, but the
        // extra break puts an empty line before edition and makes the file faulty.
        overwrite(u"config.ini"_s, "\nprogramtype=" + type + "\nedition=standard\nuseSharedObject=0");
        launch();
    };
    configure("3");
    pressKey(Qt::Key_A);
    EXPECT_TRUE(uiStartsWithin(200ms));

    for (const char* type : {"0", "4", "1\n"}) {
        configure(type);
        expectPanel(u"Konfigurationsdatei fehlerhaft"_s,
                    u"Die Konfigurationsdatei ist fehlerhaft. Deshalb"_s);
    }
    QFile::remove(app.filePath(u"config.ini"_s));
    launch();
    expectPanel(u"Konfigurationsdatei fehlt"_s, u"gestartet werden.\n\nKlicken Sie jetzt auf den Daumen"_s);
}

TEST_F(Starter, NamesAUiModuleThatCannotBeLoaded)
{
    overwrite(uiModule, "no library");
    launch();
    expectPanel(u"Programmdatei fehlerhaft"_s, app.filePath(uiModule));
    EXPECT_TRUE(traced(u"E R R O R : "_s));
}

TEST_F(Starter, NamesADatabaseThatCannotBeRead)
{
    const QString database = files::storageDirectory() + u"/tavinApp.sqlite"_s;
    // This first launch shows that the database can be read. It is then spoilt in the storage
    // directory, so the panel has to name that file and not the one in the installation.
    launch<Tavin2StarterKorvel_App>();
    pressKey(Qt::Key_A);
    ASSERT_TRUE(uiStartsWithin(200ms));
    EXPECT_EQ(TavinSession::konstanten()->screenname, u"Kind 1"_s);

    overwrite(database, QByteArray(5000, 'x'));
    launch<Tavin2StarterKorvel_App>();
    expectPanel(u"Datenbank nicht lesbar"_s, database);
}

} // namespace
} // namespace tavin
