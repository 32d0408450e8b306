// Each kind of installed file is taken away, emptied and cut short, and the program is walked through.

#include "exercise/fibelseiten/luecken/luecken_wort.h"
#include "exercise/leinwand/zyra_leinwand_mit_auswertung.h"
#include "robustness/grown_up.h"
#include "runtime/text/text_field.h"
#include "runtime/window/stage_window.h"
#include "support/database.h"
#include "support/files.h"
#include "support/stage_test.h"

namespace tavin::test {
namespace {

enum class Damage { Missing, Empty, CutShort };

enum class Outcome {
    Unnoticed,  ///< Every screen looks as it does with a whole installation.
    Works,      ///< Something is not seen or heard, and all can be done without it.
    Apology,    ///< Ben says that the chapter cannot be had, and the rest works.
    ErrorPanel, ///< The program says why it cannot start, and can be ended.
};

struct Kind {
    const char* name;
    /// A file, or a folder for all the files below it.
    const char* path;
    Outcome outcome;
    /// Part of the apology, of the panel's title, or else of the trace, which shows that the file was missed.
    const char* message;
};

void PrintTo(const Kind& kind, std::ostream* out)
{
    *out << kind.name;
}

constexpr Kind kinds[] = {
    {"Configuration", "config.ini", Outcome::ErrorPanel, "Konfigurationsdatei"},
    {"SeedDatabase", "DB/tavinApp.sqlite", Outcome::ErrorPanel, "Datenbank"},
    {"MainUiModule", "modul/aui/korvel.so", Outcome::ErrorPanel, "Programmdatei"},
    {"TeacherModule", "modul/aui/BrisolantumToolModule.so", Outcome::Works, "Cannot load module"},
    {"ChapterModule", "modul/leinwand/UE_fibelseiten.so", Outcome::Apology, "nicht installiert"},
    {"Aliases", "modul/leinwand/aliases.tsv", Outcome::Apology, "nicht installiert"},
    {"ChapterFiles", "content/chapters", Outcome::Apology, "geht leider gerade nicht"},
    {"Intro", "flv/silben.flv", Outcome::Unnoticed, "silben.flv"},
    {"SpokenTexts", "mp3/sprache", Outcome::Works, "Cannot load sound"},
    {"Syllables", "assets/korvel/UE_fibelseitenBase/20", Outcome::Works, "Cannot load sound"},
    {"Effects", "mp3/effekte", Outcome::Works, "Cannot load sound"},
    {"Jingles", "mp3/jingle", Outcome::Works, "Cannot load sound"},
    {"ButtonsSpeakersAndFrames", "art/engine", Outcome::Unnoticed, "Cannot load picture"},
    {"StarterPictures", "art/starter", Outcome::Unnoticed, "Cannot load picture"},
    {"Backgrounds", "art/mainui", Outcome::Unnoticed, "Cannot load picture"},
    {"Paper", "art/fibel", Outcome::Unnoticed, "Cannot load picture"},
    {"Icons", "art/games", Outcome::Unnoticed, "Cannot load picture"},
    {"ChapterPictures", "art/chapters", Outcome::Works, "Cannot load picture"},
};

/// The whole program in an installation that may be damaged, and what it showed on one way through.
class Walk : public Program {
public:
    void damage(const QString& path, Damage damage);

    /// Gives the panel's title once its button has ended the program.
    QString toTheErrorPanel();
    /// Reads and fills in one chapter, looks into the teacher tools, and ends on the start page.
    void through();

    std::vector<QImage> screens;
    QStringList dialogs;

private:
    void unlinkFolders(const QString& path) const;
    void look();
    void takePicture();
    void read();
    void fillGaps();
};

/// Turns each link to a folder on the way to `path` into a folder of links, so that the build stays whole.
void Walk::unlinkFolders(const QString& path) const
{
    for (qsizetype end = path.indexOf(u'/'); end > 0; end = path.indexOf(u'/', end + 1)) {
        const QString folder = installed(path.first(end));
        const QString original = QFileInfo(folder).symLinkTarget();
        if (original.isEmpty())
            continue;
        ASSERT_TRUE(QFile::remove(folder) && QDir().mkdir(folder));
        for (const QString& name : QDir(original).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
            QFile::link(original + u'/' + name, folder + u'/' + name);
    }
}

void Walk::damage(const QString& path, Damage damage)
{
    const QDir build(installationFolder());
    if (QFileInfo(build.filePath(path)).isDir()) {
        for (const QString& name :
             QDir(build.filePath(path)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
            this->damage(path + u'/' + name, damage);
        return;
    }
    const QByteArray whole = files::read(installed(path)).value();
    unlinkFolders(path);
    ASSERT_TRUE(QFile::remove(installed(path)));
    if (damage != Damage::Missing)
        writeFile(installed(path), whole.first(damage == Damage::Empty ? 0 : whole.size() / 2));
}

QString Walk::toTheErrorPanel()
{
    EXPECT_TRUE(waitUntil([this] { return isShown("fehler"); }));
    EventLog log;
    log.listen(stage(), {event::quit});
    use("fehler/drucktasterOk");
    EXPECT_THAT(log.take(), testing::SizeIs(1));
    return find<TextField>("fehler/titel").text();
}

void Walk::through()
{
    // Only what is looked at is painted.
    window().setUpdatesEnabled(false);
    ASSERT_TRUE(waitUntil([this] { return onStartPage(); }, 60s));
    settle();
    look();
    openPage(18);
    look();
    if (!onPageMenu())
        read();
    launch("icUeFibelseiten");
    look();
    if (!onPageMenu())
        fillGaps();
    useSidebar("drucktasterBenutzerwechsel");
    wait(1s);
    look();

    Hands hands(*this, /*finger=*/false);
    GrownUp(*this, hands).leadToStartPage();
    EXPECT_EQ(uncaughtErrors(), QStringList());
}

/// Notes the screen and each dialog, and closes those.
void Walk::look()
{
    for (; hasDialog() && dialogs.size() < 20; wait(2s)) {
        takePicture();
        dialogs.append(dialogText());
        closeDialog(isShown("dl/drucktasterSchliessen") ? "drucktasterSchliessen" : "drucktasterOk");
    }
    takePicture();
}

void Walk::takePicture()
{
    window().setUpdatesEnabled(true);
    screens.push_back(picture());
    savePicture(u"damaged_%1"_s.arg(screens.size()));
    window().setUpdatesEnabled(false);
}

void Walk::read()
{
    for (int step = 0; step < 500 && !hasDialog(); ++step) {
        pressKey(Qt::Key_Space);
        wait(1s);
    }
    EXPECT_TRUE(hasDialog());
    look();
}

void Walk::fillGaps()
{
    for (int page = 0; page < 6 && !hasDialog(); ++page) {
        for (const auto& task : canvas<ZyraLeinwandMitAuswertung>().aktuelleAufgaben) {
            const auto& card = dynamic_cast<LueckenWort&>(*task);
            drag(card.stageBounds().center(), card.parent()->localToStage(card.luecke().center()));
        }
        use("mn/drucktasterOk");
        wait(4s);
    }
    look();
    EXPECT_THAT(askDatabase("SELECT count(*) FROM gameresult"), testing::ElementsAre(u"2"_s));
}

class DamagedFiles : public testing::TestWithParam<Kind> {};

TEST_P(DamagedFiles, GiveAMessageOrAQuietFallback)
{
    const Kind& kind = GetParam();
    std::vector<QImage> wholeScreens;
    if (kind.outcome == Outcome::Unnoticed) {
        Walk whole;
        whole.startIntro();
        whole.pressKey(Qt::Key_Space);
        whole.through();
        wholeScreens = whole.screens;
    }

    for (const Damage damage : {Damage::Missing, Damage::Empty, Damage::CutShort}) {
        SCOPED_TRACE(testing::Message() << "damage " << static_cast<int>(damage));
        Walk walk;
        walk.startIntro({.beforeStart = [&] { walk.damage(QString::fromUtf8(kind.path), damage); }});
        // A damaged intro must end by itself.
        if (!QByteArray(kind.path).startsWith("flv/"))
            walk.pressKey(Qt::Key_Space);
        if (kind.outcome == Outcome::ErrorPanel) {
            EXPECT_THAT(walk.toTheErrorPanel().toStdString(), testing::HasSubstr(kind.message));
            continue;
        }
        walk.through();
        const QString message = QString::fromUtf8(kind.message);
        if (kind.outcome == Outcome::Apology)
            EXPECT_THAT(walk.dialogs.filter(message), testing::SizeIs(2));
        else
            EXPECT_TRUE(walk.traced(message) && walk.dialogs.filter(u"Dieses Spiel"_s).isEmpty());
        if (kind.outcome == Outcome::Unnoticed) {
            EXPECT_TRUE(walk.screens == wholeScreens);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, DamagedFiles, testing::ValuesIn(kinds), testing::PrintToStringParamName());

} // namespace
} // namespace tavin::test
