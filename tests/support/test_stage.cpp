/*
 * Puts the stage into an offscreen window and plays the user. Each input helper turns stage
 * coordinates into window coordinates, hands Qt an event and then delivers what is pending, so
 * that a test sees the effect as soon as the helper returns. Time stands still between calls, as
 * wait() and waitUntil() move the clock. Objects are looked up by path in the tree of shown
 * children. startQt() must have run first, and since the message handler knows a single running
 * stage, there may be one TestStage at a time.
 */
#include "support/test_stage.h"

#include "runtime/core/class_wide.h"
#include "runtime/core/files.h"
#include "runtime/core/random.h"
#include "runtime/window/stage_window.h"

#include <QApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest/qtesttouch.h>

#include <cstdio>

namespace tavin::test {
namespace {

// The message handler is a plain function without a context of its own, so it finds the stage
// here. Null between tests, when trace entries are not collected.
TestStage* running = nullptr;

void collectTrace(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool isTrace = qstrcmp(context.category, "tavin") == 0;
    if (isTrace && running)
        running->traceEntries.append(message);
    const bool isNoise = type == QtDebugMsg || message.startsWith(u"This plugin does not support") ||
                         message.startsWith(u"QStandardPaths: XDG_RUNTIME_DIR");
    // The trace is printed on request, when TAVIN_TRACE is set. Other messages are printed unless
    // they are noise.
    if (isTrace ? qEnvironmentVariableIsSet("TAVIN_TRACE") : !isNoise)
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
}

/// Twice, because what one round delivers, such as a new layout, often asks for a painting.
void deliverPendingEvents()
{
    for (int round = 0; round < 2; ++round) {
        QCoreApplication::processEvents();
        // processEvents() leaves objects given to deleteLater() alone while no event loop runs, so
        // their deletion is asked for explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Goes depth first. For "startseite/ds3", a child named "startseite" is searched for the rest,
// "ds3", at any depth; any other child is searched for the whole path. If a matching child does
// not hold the rest, the search goes on with its siblings.
DisplayObject* search(const Container& container, std::string_view path)
{
    const std::string_view first = path.substr(0, path.find('/'));
    const Container::Children& children = container.children();
    // Later children lie on top, so going backwards finds the topmost object first.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        // Leaves out everything below a hidden container too.
        if (!(*child)->isVisible())
            continue;
        const bool matches = (*child)->name() == first;
        if (matches && first.size() == path.size())
            return child->get();
        if (const auto* inner = dynamic_cast<const Container*>(child->get())) {
            if (DisplayObject* found = search(*inner, matches ? path.substr(first.size() + 1) : path))
                return found;
        }
    }
    return nullptr;
}

QPointingDevice* touchScreen()
{
    // Created at the first touch, when the application exists, and shared by all later tests.
    static auto* const device = QTest::createTouchDevice();
    return device;
}

QString textOf(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return u"\r"_s;
    // Keys such as the arrows have codes above Latin-1 and yield no text. Below that the code is
    // the character itself: Key_A is 0x41, "A", and becomes "a" without Shift.
    if (key > 0xFF)
        return {};
    const QChar character(key);
    return modifiers.testFlag(Qt::ShiftModifier) ? character : character.toLower();
}

} // namespace

QString installationFolder()
{
    return QStringLiteral(TAVIN_BUILD_DIR "/app");
}

QString modulesFolder()
{
    return QStringLiteral(TAVIN_BUILD_DIR "/tests/modul/leinwand");
}

std::shared_ptr<void> startQt(int& argc, char** argv)
{
    // The platform is chosen while QApplication is constructed, so the environment must be set
    // before. The application keeps referring to argc and argv, which have to outlive it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SDL_AUDIODRIVER", "dummy");
    qInstallMessageHandler(collectTrace);
    QLoggingCategory::setFilterRules(u"tavin.info=true"_s);
    return std::make_shared<QApplication>(argc, argv);
}

TestStage::TestStage(QSize windowSize) : folder_(std::make_unique<QTemporaryDir>())
{
    // Clears what an earlier test left before anything here sets up its own.
    resetClassWideState();
    running = this;
    // A fixed seed gives each test the same random numbers at every run.
    randomEngine().seed(1);
    files::setApplicationDirectory(installationFolder());
    files::setStorageDirectory(temporaryPath(u"data"_s));
    soundOutput().on(event::soundStarted, this, [this](const SoundStartedEvent& sound) {
        playedSounds.push_back({sound.url, sound.transform});
    });

    window_ = std::make_unique<StageWindow>(stage());
    window_->setWindowFlag(Qt::FramelessWindowHint);
    window_->setGeometry({{0, 0}, windowSize});
    window_->show();
    deliverPendingEvents();
}

TestStage::~TestStage()
{
    // The window was built on the stage, so it goes before the state is reset.
    window_.reset();
    resetClassWideState();
    // Comes last, so that messages of the teardown still find the trace. The handler stays
    // installed and must not reach a destroyed object.
    running = nullptr;
}

void TestStage::wait(Duration time)
{
    theClock().advance(time);
    deliverPendingEvents();
}

bool TestStage::waitUntil(const std::function<bool()>& condition, Duration limit)
{
    // Painting every step of a fade would only make the tests slow.
    constexpr Duration step = 10ms;
    constexpr Duration betweenPaintings = 500ms;
    // The condition is checked before the first step, so one that already holds leaves the clock
    // alone. With the default limit there are at most 3000 steps, and events are delivered at
    // every fiftieth.
    for (Duration waited = 0ms; waited < limit && !condition(); waited += step) {
        theClock().advance(step);
        if (waited % betweenPaintings == 0ms)
            deliverPendingEvents();
    }
    deliverPendingEvents();
    // Asked again, because the delivery just before may have changed the answer.
    return condition();
}

DisplayObject* TestStage::findShown(std::string_view path) const
{
    return search(stage(), path);
}

DisplayObject& TestStage::require(std::string_view path) const
{
    if (DisplayObject* object = findShown(path))
        return *object;
    throw std::runtime_error("The stage does not show \"" + std::string(path) + '"');
}

QPointF TestStage::toWindow(QPointF position) const
{
    return stage().viewTransform().map(position);
}

void TestStage::send(QEvent&& event)
{
    QCoreApplication::sendEvent(window_.get(), &event);
    deliverPendingEvents();
}

void TestStage::sendMouse(QEvent::Type type, QPointF position)
{
    const bool moves = type == QEvent::MouseMove;
    // A press sets this, a release clears it and a move keeps it. A move during a drag thus
    // reports the left button as held, while a release already reports none.
    buttonDown_ = moves ? buttonDown_ : type == QEvent::MouseButtonPress;
    const QPointF point = toWindow(position);
    send(QMouseEvent(type, point, window_->mapToGlobal(point), moves ? Qt::NoButton : Qt::LeftButton,
                     buttonDown_ ? Qt::LeftButton : Qt::NoButton, {}));
}

void TestStage::moveTo(QPointF position)
{
    sendMouse(QEvent::MouseMove, position);
}

void TestStage::press(QPointF position)
{
    // The pointer arrives before it presses, as a real mouse does.
    moveTo(position);
    sendMouse(QEvent::MouseButtonPress, position);
}

void TestStage::release(QPointF position)
{
    sendMouse(QEvent::MouseButtonRelease, position);
}

void TestStage::click(QPointF position)
{
    press(position);
    release(position);
}

void TestStage::drag(QPointF from, QPointF to)
{
    constexpr int steps = 4;
    press(from);
    // From 0 to 100 the moves go to 25, 50, 75 and 100, so the last one is already at the target
    // when the button is released.
    for (int step = 1; step <= steps; ++step)
        moveTo(from + (to - from) * step / steps);
    release(to);
}

void TestStage::turnWheel(QPointF position, int notches)
{
    const QPointF point = toWindow(position);
    // A notch is 120 units in Qt, so two notches give 240. Positive values turn the wheel away
    // from the user.
    send(QWheelEvent(point, window_->mapToGlobal(point), {}, {0, notches * QWheelEvent::DefaultDeltasPerStep},
                     {}, {}, Qt::NoScrollPhase, false));
}

void TestStage::touch(QPointF position)
{
    // The temporary sequence sends its event when it is destroyed at the end of the statement.
    // slide() and lift() use the same point number, 0, which makes the three one finger.
    QTest::touchEvent(window_->windowHandle(), touchScreen()).press(0, toWindow(position).toPoint());
    deliverPendingEvents();
}

void TestStage::slide(QPointF position)
{
    QTest::touchEvent(window_->windowHandle(), touchScreen()).move(0, toWindow(position).toPoint());
    deliverPendingEvents();
}

void TestStage::lift(QPointF position)
{
    QTest::touchEvent(window_->windowHandle(), touchScreen()).release(0, toWindow(position).toPoint());
    deliverPendingEvents();
}

void TestStage::tap(QPointF position)
{
    touch(position);
    lift(position);
}

void TestStage::swipe(QPointF from, QPointF to)
{
    touch(from);
    slide((from + to) / 2);
    slide(to);
    lift(to);
}

void TestStage::holdKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    send(QKeyEvent(QEvent::KeyPress, key, modifiers, textOf(key, modifiers)));
}

void TestStage::releaseKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    send(QKeyEvent(QEvent::KeyRelease, key, modifiers, textOf(key, modifiers)));
}

void TestStage::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    holdKey(key, modifiers);
    releaseKey(key, modifiers);
}

void TestStage::type(const QString& text)
{
    for (const QChar character : text) {
        // Qt's key codes for letters are those of the capitals. "a" is sent as key 0x41 with the
        // text "a", and "A" as the same key with Shift.
        const Qt::KeyboardModifiers modifiers = character.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        for (const auto kind : {QEvent::KeyPress, QEvent::KeyRelease})
            send(QKeyEvent(kind, character.toUpper().unicode(), modifiers, character));
    }
}

void TestStage::deactivate()
{
    send(QEvent(QEvent::WindowDeactivate));
}

void TestStage::activate()
{
    send(QEvent(QEvent::WindowActivate));
}

void TestStage::resizeWindow(QSize size)
{
    window_->resize(size);
    deliverPendingEvents();
}

QImage TestStage::picture()
{
    // Pending paintings must be done first, or the picture would show an older state.
    deliverPendingEvents();
    return window_->screen()->grabWindow(window_->winId()).toImage();
}

std::uint32_t TestStage::pixel(QPointF position)
{
    // Drops the alpha byte: opaque red, 0xFFFF0000, becomes 0xFF0000. Each call takes a whole new
    // picture, so many points are better read from one picture().
    return picture().pixel(toWindow(position).toPoint()) & RGB_MASK;
}

void TestStage::savePicture(const QString& name)
{
    const QString folder = qEnvironmentVariable("TAVIN_PICTURES");
    if (!folder.isEmpty() && QDir().mkpath(folder))
        picture().save(folder + u'/' + name + u".png"_s);
}

QString TestStage::temporaryPath(const QString& name) const
{
    // Puts the path together without creating anything there.
    return name.isEmpty() ? folder_->path() : folder_->filePath(name);
}

QStringList TestStage::playedNames() const
{
    QStringList names;
    for (const PlayedSound& sound : playedSounds)
        names.append(QFileInfo(sound.url).completeBaseName());
    return names;
}

} // namespace tavin::test
