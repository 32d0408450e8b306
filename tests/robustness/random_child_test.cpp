// Each seed is one child with an installation and a database of its own.
//   TAVIN_CHILD_SEED     the first child's seed; the next ones follow
//   TAVIN_CHILD_ACTIONS  how many actions in all, a thousand to a child

#include "exercise/leinwand/zyra_leinwand.h"
#include "robustness/grown_up.h"
#include "robustness/random_child.h"
#include "runtime/core/errors.h"
#include "runtime/core/random.h"
#include "runtime/window/stage_window.h"
#include "support/database.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <iostream>

namespace tavin::test {
namespace {

/// How often the children got to each place, and what came of it.
using Tally = std::map<std::string, int, std::less<>>;

/// The system's print dialog would wait for a real user.
class DialogCanceller : public QObject {
public:
    DialogCanceller() { qApp->installEventFilter(this); }

    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (auto* dialog = event->type() == QEvent::Show ? qobject_cast<QDialog*>(object) : nullptr)
            QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
        return false;
    }
};

/// One run of the program, from its start until the child quits it or the power goes.
class Sitting : public Program {
public:
    Sitting(const Installation& installation, const QString& dataFolder, std::mt19937& random, Tally& tally)
        : random_(random), tally_(tally), hands_(*this, installation.tablet)
    {
        files::setStorageDirectory(dataFolder);
        randomEngine().seed(random());
        const QDir example(QStringLiteral(TAVIN_EXAMPLE_DIR));
        installCanvas(u"UE_woerterschreiben"_s, example.filePath(u"modul/leinwand/UE_woerterschreiben.so"_s));
        QFile::link(example.filePath(u"assets/UE_woerterschreiben"_s),
                    installed(u"assets/UE_woerterschreiben"_s));
        if (installation.tablet)
            stage().enableSwipes();
        stage().on(event::quit, this, [this] { over_ = true; });
        window().setUpdatesEnabled(false);
        startIntro(installation);
        // Decoding the film takes as long as a hundred actions.
        if (!oneIn(5))
            pressKey(Qt::Key_Space);
    }

    bool isOver() const { return over_; }

    void step()
    {
        // Painting takes many times as long as all the rest.
        window().setUpdatesEnabled(oneIn(100));
        child_.act();
        if (const Place place = sight_.place(); std::exchange(place_, place) != place)
            ++tally_[std::string(nameOf(place))];
        over_ = over_ || oneIn(2000);
        if (!over_)
            callGrownUpSometimes();
        checkForErrors();
        checkThatAnEndLeavesAResult();
    }

    void checkDatabase() const
    {
        if (!QFile::exists(databaseFile()))
            return;
        const QStringList faults =
            askDatabase("SELECT * FROM pragma_integrity_check WHERE integrity_check <> 'ok' "
                        "UNION SELECT 'an orphan in ' || \"table\" FROM pragma_foreign_key_check "
                        "UNION SELECT 'a result of no game' FROM gameresult "
                        "WHERE gameconfiguration_id NOT IN (SELECT id FROM gameconfiguration) "
                        "UNION SELECT 'a time below zero' FROM gameresult WHERE duration_sec < 0");
        if (!faults.isEmpty())
            throw std::runtime_error("the database has " + faults.join(u", ").toStdString());
    }

    int storedResults() const
    {
        return QFile::exists(databaseFile()) ? askDatabase("SELECT count(*) FROM gameresult")[0].toInt() : 0;
    }

private:
    bool oneIn(unsigned count) { return random_() % count == 0; }

    void checkThatAnEndLeavesAResult()
    {
        const bool ended = sight_.exercise() && sight_.exercise()->abschlussDialogStarted();
        if (std::exchange(ended_, ended) || !ended)
            return;
        if (const int stored = storedResults(); std::exchange(resultsAtLastEnd_, stored) == stored)
            throw std::runtime_error("an exercise has ended without a result");
    }

    void callGrownUpSometimes()
    {
        window().setUpdatesEnabled(false);
        if (oneIn(40) && grownUp_.tryExercise())
            ++tally_["exercises tried"];
        if (oneIn(150)) {
            grownUp_.leadToStartPage();
            ++tally_["ways to the start page"];
        }
    }

    /// Also those that the program survives with an apology or a line in the trace.
    void checkForErrors()
    {
        const QStringList news = traceEntries.sliced(std::exchange(entriesChecked_, traceEntries.size()));
        for (const auto* sign :
             {u"Uncaught error", u"Cannot show canvas", u"Cannot load picture", u"ERROR"}) {
            if (const QStringList found = news.filter(QStringView(sign)); !found.isEmpty())
                throw std::runtime_error(found.first().toStdString());
        }
    }

    std::mt19937& random_;
    Tally& tally_;
    Hands hands_;
    Sight sight_{*this};
    RandomChild child_{*this, hands_, random_};
    GrownUp grownUp_{*this, hands_};
    Place place_ = Place::Intro;
    qsizetype entriesChecked_ = 0;
    bool ended_ = false;
    int resultsAtLastEnd_ = 0;
    bool over_ = false;
};

/// Any six seeds in a row have each program type on each device.
Installation installationFor(unsigned seed)
{
    return {.tablet = seed % 2 == 1,
            .programtype = static_cast<int>(1 + seed % 3),
            .edition = seed % 5 == 0 ? u"foerder"_s : u"standard"_s,
            .lehrertool = seed % 7 == 0};
}

void letChildPlay(unsigned seed, int actions, Tally& tally)
{
    // Beforehand, because a crash leaves no time for it.
    std::cout << "TAVIN_CHILD_SEED=" << seed << " TAVIN_CHILD_ACTIONS=" << actions << std::endl;
    const QTemporaryDir data;
    std::mt19937 random(seed);
    for (int done = 0; done < actions;) {
        Sitting sitting(installationFor(seed), data.path(), random, tally);
        try {
            for (; done < actions && !sitting.isOver(); ++done, ++tally["actions"])
                sitting.step();
            sitting.checkDatabase();
        } catch (const std::exception& fault) {
            sitting.window().setUpdatesEnabled(true);
            sitting.savePicture(u"child_%1"_s.arg(seed));
            const QStringList entries = sitting.traceEntries.filter(QRegularExpression(u"^(?!QUERY)"_s));
            FAIL() << fault.what() << "\nReplay it with TAVIN_TRACE=1 TAVIN_CHILD_SEED=" << seed
                   << " TAVIN_CHILD_ACTIONS=" << done + 1 << "\nThe trace ends:\n"
                   << entries.last(std::min<qsizetype>(entries.size(), 30)).join(u'\n').toStdString();
        }
        if (done == actions)
            tally["stored results"] += sitting.storedResults();
    }
}

int setting(const char* name, int otherwise)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : otherwise;
}

TEST(RandomChild, BreaksNothingAndGetsEverywhere)
{
    constexpr int usualActions = 3600;
    const int actionsPerChild = qEnvironmentVariableIsSet("TAVIN_CHILD_ACTIONS") ? 1000 : usualActions / 6;
    const int actions = setting("TAVIN_CHILD_ACTIONS", usualActions);
    const DialogCanceller canceller;
    Tally tally;
    for (int seed = setting("TAVIN_CHILD_SEED", 1), left = actions; left > 0; left -= actionsPerChild)
        letChildPlay(seed++, std::min(left, actionsPerChild), tally);
    for (const auto& [what, count] : tally)
        std::cout << count << '\t' << what << '\n';

    // Children who are stuck somewhere would break nothing either.
    if (actions < usualActions)
        return;
    for (int place = static_cast<int>(Place::StartPage); place <= static_cast<int>(Place::PupilResults);
         ++place)
        EXPECT_TRUE(tally.contains(nameOf(static_cast<Place>(place)))) << nameOf(static_cast<Place>(place));
    for (const char* outcome : {"exercises tried", "ways to the start page", "stored results"})
        EXPECT_GT(tally[outcome], 0) << outcome;
}

} // namespace
} // namespace tavin::test
