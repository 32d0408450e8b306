/*
 * Runs the whole application on a test stage and drives it as a pupil would, by keys, clicks or
 * taps. The constructor builds an installation out of links, startIntro() writes its configuration
 * and puts a starter on the stage, and start() goes on to the start page. The helpers for pages,
 * canvases, dialogs and options then act through use() and mostly finish with settle(), so that
 * the next step meets a screen at rest. A wait in vain throws.
 */
#include "support/program.h"

#include "engine/frames/hauptmenue.h"
#include "engine/layers/ebene.h"
#include "runtime/core/files.h"
#include "runtime/display/stage.h"
#include "runtime/media/sound.h"
#include "runtime/text/text_field.h"
#include "runtime/window/stage_window.h"
#include "session/tavin_session.h"
#include "starter/tavin2_starter_korvel_app.h"

#include <QDateTime>
#include <QDir>

namespace tavin::test {
namespace {

/// Links each entry of one folder of the build's installation into `target`.
void linkEntries(const QString& folder, const QString& target, const QStringList& except = {})
{
    QDir().mkpath(target);
    const QDir source(installationFolder() + u'/' + folder);
    for (const QString& name : source.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (!except.contains(name))
            QFile::link(source.filePath(name), target + u'/' + name);
    }
}

} // namespace

Program::Program(QSize windowSize) : TestStage(windowSize)
{
    // These four are left out because they must not be links to the build: config.ini is written
    // for each start, and the folders are made here and filled with single links, so that one
    // entry can be exchanged.
    linkEntries({}, installed({}), {u"assets"_s, u"config.ini"_s, u"modul"_s, u"mp3"_s});
    for (const QString& folder : {u"assets"_s, u"modul/aui"_s, u"modul/leinwand"_s, u"mp3"_s})
        linkEntries(folder, installed(folder));
    files::setApplicationDirectory(temporaryPath(u"app"_s));
}

QString Program::installed(const QString& path) const
{
    return temporaryPath(u"app/"_s + path);
}

void Program::installCanvas(const QString& name, const QString& file)
{
    const QString link = installed(u"modul/leinwand/%1.so"_s.arg(name));
    // QFile::link() does not replace an existing name. Removing the link leaves the build's own
    // module in place.
    QFile::remove(link);
    QFile::link(file, link);
}

QString Program::databaseFile() const
{
    return files::localPath(u"app-storage:/tavinApp.sqlite"_s);
}

void Program::writeConfiguration(const Installation& installation) const
{
    QFile file(installed(u"config.ini"_s));
    // Unbuffered, the text is in the file before its time is set; a later flush would make the
    // file new again.
    if (!file.open(QFile::WriteOnly | QFile::Unbuffered))
        throw std::runtime_error("cannot write config.ini");
    file.write(u"[Tavin]\nprogramtype = %1\nedition = %2\nuseSharedObject = 0\nlehrertool = %3\n"_s
                   .arg(installation.programtype)
                   .arg(installation.edition)
                   .arg(installation.lehrertool ? 1 : 0)
                   .toUtf8());
    // A newer file would replace the database at the next start.
    file.setFileTime(QDate(2020, 1, 1).startOfDay(), QFile::FileModificationTime);
}

void Program::startIntro(const Installation& installation)
{
    end();
    // beforeStart runs with the configuration written and no starter yet, so it can still prepare
    // files for this start.
    writeConfiguration(installation);
    if (installation.beforeStart)
        installation.beforeStart();
    tablet_ = installation.tablet;

    const auto starter = std::make_shared<Tavin2StarterKorvel_App>();
    starter->setName("stt");
    starter->setUseSoftKeyboard(installation.tablet);
    if (installation.editions) {
        auto& values = StarterBasis::values();
        std::tie(values.standard_version, values.foerder_version) = *installation.editions;
    }
    stage().addChild(starter);
    starter_ = starter.get();

    // Full screen would take the window's size, and with it the stage's scale, out of the test's hands.
    const QSize size = window().size();
    wait(1ms);
    stage().setFullScreen(false);
    resizeWindow(size);
}

void Program::start(const Installation& installation)
{
    startIntro(installation);
    pressKey(Qt::Key_Space);
    await([this] { return onStartPage(); }, "the start page");
    settle();
}

void Program::startAtStartPage(const Installation& installation)
{
    start(installation);
    closeDialogs();
    // The options window can come up once the dialogs are gone, and confirming it can bring
    // further dialogs.
    if (isShown("optionsfenster")) {
        use("optionsfenster/drucktasterOk");
        settle();
        closeDialogs();
    }
}

// Takes over a starter that startIntro() did not make. From here on use() taps instead of
// clicking.
void Program::adoptTabletStarter()
{
    starter_ = StarterBasis::instance();
    tablet_ = true;
}

void Program::end()
{
    // startIntro() calls end() before the first start too, when there is no starter to remove.
    if (starter_)
        starter_->removeFromParent();
    stopAllSounds();
    TavinSession::storageInstance(nullptr);
}

void Program::use(std::string_view path)
{
    if (tablet_)
        tap(path);
    else
        click(path);
}

void Program::settle()
{
    await(
        [this] {
            // A dialog on its way in is already shown but not yet active, so the layers beneath it
            // must not count as settled.
            if (layer("dl")->istEingeblendet())
                return hasDialog();
            return layer("mn")->istAktiv() || isShown("optionsfenster");
        },
        "the end of the fades");
}

bool Program::hasDialog() const
{
    const Ebene* dialog = layer("dl");
    return dialog && dialog->istEingeblendet() && dialog->istAktiv();
}

QString Program::dialogText() const
{
    // Without an open dialog the text is empty, and the field is not looked up.
    return hasDialog() ? find<TextField>("dl/textfeld").text() : QString();
}

void Program::closeDialog(std::string_view button)
{
    use("dl/" + std::string(button));
    settle();
}

void Program::closeDialogs()
{
    // A closed dialog may be followed by another, which settle() has waited for. After ten closed
    // ones, an eleventh throws, so a dialog that keeps returning cannot hang the test.
    for (int closed = 0; hasDialog(); ++closed) {
        if (closed == 10)
            throw std::runtime_error("the dialogs do not end");
        closeDialog();
    }
}

void Program::openPage(int page)
{
    const std::string icon = "startseite/ds" + std::to_string(page);
    // Each tab holds nine pages, counted from 1: page 9 gives (9 + 8) / 9 = 1, and page 10 gives
    // 18 / 9 = 2. The tab is used only if the icon is not in view.
    if (!isShown(icon))
        use("schaltflaecheReiter" + std::to_string((page + 8) / 9));
    use(icon);
    settle();
}

void Program::launch(std::string_view icon)
{
    use("doppelseitenmenue/" + std::string(icon));
    settle();
}

void Program::closeCanvas()
{
    use("mn/drucktasterSchliessen");
    settle();
}

void Program::useSidebar(std::string_view button)
{
    const auto& menu = *layer("hm")->aktuellAls<StandardHauptmenue>();
    // At rest, frame 1 is the closed sidebar and a later frame the open one.
    const auto isOpen = [&] { return !menu.isPlaying() && menu.currentFrame() > 1; };
    // The handle is used only after an earlier movement has ended, so that this one starts from a
    // resting sidebar.
    await([&] { return !menu.isPlaying(); }, "the sidebar to rest");
    const QPointF handle(8, 300);
    if (tablet_)
        tap(handle);
    else
        moveTo(handle);
    await(isOpen, "the sidebar to open");
    use("hm/" + std::string(button));
}

void Program::chooseOptions(std::initializer_list<std::string_view> buttons)
{
    useSidebar("drucktasterOptionen");
    for (const std::string_view button : buttons)
        use(button);
    use("optionsfenster/drucktasterOk");
    settle();
}

// Gives null without a starter or without such a layer. The pointer does not own the layer, so it
// must not be kept beyond an end().
Ebene* Program::layer(std::string_view name) const
{
    const auto* starter = dynamic_cast<const Container*>(starter_.get());
    return starter ? starter->child<Ebene>(name).get() : nullptr;
}

// Needs a started program with a canvas on its layer, as neither pointer is checked.
DisplayObject& Program::currentCanvas() const
{
    return *layer("lw")->aktuell();
}

// Turns a wait that ran out into an exception naming what was missing, so that a test stops there
// and does not go on with the wrong screen.
void Program::await(const std::function<bool()>& condition, const char* what)
{
    if (!waitUntil(condition))
        throw std::runtime_error(std::string("waited in vain for ") + what);
}

} // namespace tavin::test
