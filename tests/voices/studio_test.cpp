/*
 * Runs the way from content files to finished recordings inside a temporary folder. The fixture
 * writes tables and chapters, readScript turns them into a list of recordings by path, and Studio
 * makes or copies what is missing or changed into the app folder. Further tests measure the
 * synthesised speech itself and what SDL_mixer decodes from an installed MP3.
 */
#include "text/literals.h"
#include "voices/studio.h"

#include <QDir>
#include <QTemporaryDir>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <span>

namespace tavin::voices {
namespace {

using namespace testing;

class StudioTest : public Test {
protected:
    // Each test starts with a pronunciation table that has a header and no entries.
    StudioTest() { write(u"content/pronunciation.tsv"_s, "wort\tlaute\n"); }

    void write(const QString& path, const QByteArray& bytes)
    {
        QFile file(root_.filePath(path));
        QDir().mkpath(QFileInfo(file).path());
        // ASSERT_TRUE leaves only this helper, which must return void for it; the test itself runs
        // on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    void writeTexts(const QByteArray& rows)
    {
        // Replaces the whole file, so a row left out of the next call is a recording withdrawn.
        write(u"content/speech/a.tsv"_s, "name\tsprecher\ttext\tgesprochen\n" + rows);
    }

    QByteArray installed(const QString& path) const
    {
        QFile file(root_.filePath(u"app/"_s + path));
        // A missing file reads as empty bytes, which lets a test check for absence with isEmpty.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    Script script() const { return readScript(root_.filePath(u"content"_s)); }

    int update() const
    {
        // A new Studio for each run: what it knows of earlier runs must come from the files on
        // disk.
        return Studio{root_.filePath(u"app"_s), root_.filePath(u"content/recordings"_s),
                      root_.filePath(u"ledger.tsv"_s)}
            .update(script());
    }

    QTemporaryDir root_;
};

TEST_F(StudioTest, AsksForEveryRecordingThatTheContentPromises)
{
    // The two flags work apart: "Löwe" gets only syllable files, "Wal" only the whole word. "mu"
    // has neither and must not appear.
    write(u"content/vocabulary/woerter.tsv"_s, "inhalt\tton\ttonSilbiert\nLö·we\t0\t1\nWal\t1\t0\n");
    write(u"content/vocabulary/silben.tsv"_s, "inhalt\tton\ttonReduktion\nte\t1\t1\nmu\t0\t0\n");
    // Chapter files count syllables through all lines of a page, so "Jim" is number 3 after "O"
    // and "le". The next page starts again at 1, and the lone dash takes no number.
    write(
        u"content/chapters/07.json"_s,
        R"({"pronunciation": {"Jim": "dZ'Im"}, "pages": [{"lines": ["[O·le] –", "Jim!"]}, {"lines": ["Mu"]}]})");

    std::map<std::string, std::string> texts;
    for (const auto& [path, recording] : script())
        texts[path.toStdString()] = recording.utterance.text.toStdString();
    EXPECT_EQ(texts, (std::map<std::string, std::string>{
                         {"assets/datenbank_korvel/sound/silben/te.mp3", "[[t'e:]]"},
                         {"assets/datenbank_korvel/sound/silben/te_red.mp3", "[[t'@]]"},
                         {"assets/datenbank_korvel/sound/woerterganz/wal.mp3", "[[v'A:l]]"},
                         {"assets/datenbank_korvel/sound/woertersilbiert/loewe_1.mp3", "[[l'Y:]]"},
                         {"assets/datenbank_korvel/sound/woertersilbiert/loewe_2.mp3", "[[v'@]]"},
                         {"assets/korvel/UE_fibelseitenBase/07/0/1.mp3", "[['o:]]"},
                         {"assets/korvel/UE_fibelseitenBase/07/0/2.mp3", "[[l'@]]"},
                         {"assets/korvel/UE_fibelseitenBase/07/0/3.mp3", "[[dZ'Im]]"},
                         {"assets/korvel/UE_fibelseitenBase/07/1/1.mp3", "[[m'u:]]"},
                     }));
}

TEST_F(StudioTest, RemakesOnlyWhatChangedAndYieldsToAHumanRecording)
{
    writeTexts("a\tSil\tToll!\nb\tBen\tToll!\nc\tBen\tPri|ma!\n");
    EXPECT_EQ(update(), 3);
    EXPECT_EQ(update(), 0);

    // The path below recordings matches the one below app, which is how a human recording takes
    // the place of a made one.
    write(u"content/recordings/mp3/sprache/a.mp3"_s, "a person");
    writeTexts("a\tSil\tSu|per!\nb\tBen\tToll!\n");
    // Only a counts, as a copied file. The text of b is unchanged, and c has left the table and
    // must leave the app folder too.
    EXPECT_EQ(update(), 1);
    EXPECT_EQ(installed(u"mp3/sprache/a.mp3"_s), "a person");
    EXPECT_TRUE(installed(u"mp3/sprache/c.mp3"_s).isEmpty());

    QFile::remove(root_.filePath(u"content/recordings/mp3/sprache/a.mp3"_s));
    QFile::remove(root_.filePath(u"app/mp3/sprache/b.mp3"_s));
    // With the human recording gone a is synthesised again, and b is remade because its installed
    // file is missing although its text is the same.
    EXPECT_EQ(update(), 2);
    // Far more than the eight bytes of "a person", so the copy has been replaced.
    EXPECT_GT(installed(u"mp3/sprache/a.mp3"_s).size(), 1000);
}

TEST_F(StudioTest, ATextWithoutARecordingFailsWithItsPlace)
{
    const std::pair<const char*, const char*> cases[] = {
        {"a\tSil\t \n", "a.tsv:2: \"\" gives no sound"},
        {"a\tMax\tToll\n", "a.tsv:2: sprecher is \"Max\""},
        {"a\tSil\tToll\na\tBen\tToll\n", "a.tsv:3: the name a is already used"},
    };
    for (const auto& [rows, message] : cases) {
        writeTexts(rows);
        EXPECT_THAT([&] { update(); }, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
}

TEST(Synthesiser, PausesAfterASentenceButNotInsideOne)
{
    const auto silenceAfter = [](const QString& text) {
        const audio::Samples samples = speak({Voice::Ben, Manner::Sentence, text});
        // Counts the silence at both ends together.
        return samples.duration() - trimmed(samples).duration();
    };
    EXPECT_GT(silenceAfter(u"Klasse!"_s), 250ms);
    EXPECT_LT(silenceAfter(u"Du hast von"_s), 10ms);
}

TEST_F(StudioTest, TheMixerHearsASyllableAtOnceAndToItsEnd)
{
    write(u"content/chapters/01.json"_s, R"({"pages": [{"lines": ["Mu"]}]})");
    update();
    // The single syllable is the only entry in the script, so begin() is the file just made.
    const QByteArray mp3 = installed(script().begin()->first);

    qputenv("SDL_AUDIODRIVER", "dummy");
    // Declared before the chunk, so it runs after the chunk is freed; the mixer must still be open
    // at that point.
    const auto quit = qScopeGuard([] {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    });
    // Mono floats at 44100 Hz, the default rate of Samples. The cast of the decoded bytes below
    // depends on this format.
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_F32SYS, 1, 512), 0);
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(
        Mix_LoadWAV_RW(SDL_RWFromConstMem(mp3.data(), static_cast<int>(mp3.size())), 1), Mix_FreeChunk);
    ASSERT_TRUE(chunk);
    const std::span decoded(reinterpret_cast<const float*>(chunk->abuf), chunk->alen / sizeof(float));
    const audio::Samples heard{.data = {decoded.begin(), decoded.end()}};

    // Encoder delay or padding left in the sound would show up here as silence.
    EXPECT_LT(heard.duration() - trimmed(heard).duration(), 10ms);
    EXPECT_NEAR(heard.duration().count(), speak(script().begin()->second.utterance).duration().count(), 0.01);
    EXPECT_NEAR(loudness(heard), audio::speechLoudness, 0.015);
}

} // namespace
} // namespace tavin::voices
