/*
 * Takes the program's own process and a Program in this one through the same steps. The
 * constructor copies the data, starts both and waits until they are level. After that, click()
 * clicks on the desktop and then on the understudy, settles the understudy, and has catchUp() hold
 * the process to the same number of finished fades. What is on the screen is asked of the
 * understudy, so the two must not drift apart.
 */
#include "support/real_program.h"

#include "runtime/core/files.h"
#include "text/literals.h"

#include <QDir>

namespace tavin::test {
namespace {

/// The trace says this of a layer at the end of its fades.
const QString takesInput = u"takes input"_s;

QProcessEnvironment withTrace(QProcessEnvironment environment)
{
    // catchUp() and useSidebar() wait for entries of this category in the process's log.
    environment.insert(u"QT_LOGGING_RULES"_s, u"tavin.info=true"_s);
    return environment;
}

/// Equal but for the rounding of blended colours.
bool looksAlike(const QImage& one, const QImage& other)
{
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            // The differences of red, green and blue are added up: 8 + 8 + 8 = 24 still passes, 25
            // does not.
            if (qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b)) > 24)
                return false;
        }
    }
    return true;
}

} // namespace

RealProgram::RealProgram(const Desktop& desktop, const QString& file) : desktop_(desktop)
{
    // Comes before the process starts, as that may change its data. The understudy is already
    // constructed and has set the storage directory.
    copyData();
    process_.emplace(file, QStringList(), withTrace(desktop.environment()));
    understudy_.start({.tablet = file.endsWith(u"-tablet")});
    catchUp();
}

void RealProgram::click(QPointF onStage)
{
    const QRectF screen = desktop_.screen().rect();
    // The smaller ratio keeps the whole stage on the screen: one twice as wide and three times as
    // high gives 2, with equal margins above and below.
    const double scale = std::min(screen.width() / stageArea.width(), screen.height() / stageArea.height());
    const QPoint position = onStage.toPoint();
    desktop_.click((screen.center() + (position - stageArea.center()) * scale).toPoint());
    understudy_.click(position);
    understudy_.settle();
    catchUp();
}

void RealProgram::closeDialogs()
{
    while (understudy_.hasDialog())
        click("dl/drucktasterOk");
}

void RealProgram::passWelcome()
{
    closeDialogs();
    if (understudy_.isShown("optionsfenster"))
        click("optionsfenster/drucktasterOk");
    closeDialogs();
}

void RealProgram::openPage(int page)
{
    const std::string icon = "startseite/ds" + std::to_string(page);
    // Nine pages share a tab: page 9 gives 17 / 9 = 1, page 10 gives 18 / 9 = 2.
    if (!understudy_.isShown(icon))
        click("schaltflaecheReiter" + std::to_string((page + 8) / 9));
    click(icon);
}

void RealProgram::closeCanvas()
{
    click("mn/drucktasterSchliessen");
}

void RealProgram::useSidebar(std::string_view button, const QString& entry)
{
    const QPoint handle(8, 300);
    understudy_.click(handle);
    understudy_.wait(2s);
    const QImage open = understudy_.picture();
    const QPoint place = understudy_.centreOf("hm/" + std::string(button)).toPoint();
    understudy_.click(place);

    // A tablet's sidebar closes by itself, and on a busy machine may do so before the click arrives.
    process_->await(
        [&] {
            // `entry` must be new to the log, as one from an earlier step would end the wait
            // before any click.
            if (process_->log().contains(entry))
                return true;
            desktop_.click(looksAlike(open, desktop_.screen()) ? place : handle);
            return false;
        },
        entry);
    click(QPointF(400, 580));
    awaitSamePicture();
}

void RealProgram::quit()
{
    desktop_.pressKey(u"alt+F4"_s);
    process_->awaitSuccess();
}

void RealProgram::awaitSamePicture()
{
    // These seconds pass on the clock moved by hand, so they cost no real waiting.
    understudy_.wait(30s);
    const QImage expected = understudy_.picture();
    understudy_.savePicture(u"understudy"_s);
    process_->await([&] { return looksAlike(expected, desktop_.screen()); }, u"the understudy's picture"_s);
}

void RealProgram::copyData() const
{
    const QDir data(desktop_.home() + u"/.local/share/tavin"_s);
    QDir().mkpath(files::storageDirectory());
    for (const QString& name : data.entryList(QDir::Files))
        QFile::copy(data.filePath(name), files::storageDirectory() + u'/' + name);
}

void RealProgram::catchUp()
{
    // Both sides count from the start, so a test must not clear the understudy's trace.
    const qsizetype expected = understudy_.traceEntries.filter(takesInput).size();
    process_->await([&] { return process_->log().count(takesInput) >= expected; }, u"the end of the fades"_s);
}

} // namespace tavin::test
