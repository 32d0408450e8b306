#pragma once

#include "runtime/display/stage.h"
#include "runtime/media/sound.h"

#include <QEvent>
#include <QImage>
#include <QStringList>

class QTemporaryDir;

namespace tavin {
class StageWindow;
}

namespace tavin::test {

/// The installation that the build assembled.
QString installationFolder();
/// The folder of the modules made with tavin_test_module().
QString modulesFolder();

/// Starts Qt without a display or a sound card. It runs for as long as the result is held.
[[nodiscard]] std::shared_ptr<void> startQt(int& argc, char** argv);

/// The stage in a real window, on a clock that is moved by hand and with fresh class-wide state.
/// All input goes through Qt's own events. The storage directory is a new temporary folder.
///
/// Positions are in stage coordinates. A path such as "dl/drucktasterOk" names the topmost shown
/// object "drucktasterOk" anywhere below an object "dl"; the helpers throw if there is none.
class TestStage : public Object {
public:
    explicit TestStage(QSize windowSize = {800, 600});
    ~TestStage() override;

    /// Moves the clock, and lets Qt deliver and paint what is pending.
    void wait(Duration time);
    /// Moves the clock until the condition holds. False if it does not within the limit.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, Duration limit = 30s);

    /// Null if no such object is shown.
    DisplayObject* findShown(std::string_view path) const;
    bool isShown(std::string_view path) const { return findShown(path) != nullptr; }
    template <class T = DisplayObject>
    T& find(std::string_view path) const
    {
        return dynamic_cast<T&>(require(path));
    }
    QPointF centreOf(std::string_view path) const { return require(path).stageBounds().center(); }

    void moveTo(QPointF position);
    void press(QPointF position);
    void release(QPointF position);
    void click(QPointF position);
    void click(const DisplayObject& object) { click(object.stageBounds().center()); }
    void click(std::string_view path) { click(centreOf(path)); }
    void drag(QPointF from, QPointF to);
    void turnWheel(QPointF position, int notches);

    void touch(QPointF position);
    void slide(QPointF position);
    void lift(QPointF position);
    void tap(QPointF position);
    void tap(std::string_view path) { tap(centreOf(path)); }
    void swipe(QPointF from, QPointF to);

    void holdKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void releaseKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void type(const QString& text);

    /// The user turns to another program, and back.
    void deactivate();
    void activate();
    void resizeWindow(QSize size);

    /// What the window shows, exactly as its paint events left it.
    QImage picture();
    /// The colour at a point, as 0xRRGGBB.
    std::uint32_t pixel(QPointF position);
    /// Writes <name>.png into the folder that TAVIN_PICTURES names, if it names one.
    void savePicture(const QString& name);

    StageWindow& window() const { return *window_; }
    /// A folder for this test's own files.
    QString temporaryPath(const QString& name = {}) const;

    struct PlayedSound {
        QString url;
        SoundTransform transform;
    };
    /// Every sound that has been started, oldest first. A test may clear it.
    std::vector<PlayedSound> playedSounds;
    /// The same as file names without folder and extension.
    QStringList playedNames() const;

    /// Every entry of the trace. A test may clear it.
    QStringList traceEntries;
    bool traced(const QString& part) const { return !traceEntries.filter(part).isEmpty(); }

private:
    DisplayObject& require(std::string_view path) const;
    QPointF toWindow(QPointF position) const;
    void sendMouse(QEvent::Type type, QPointF position);
    void send(QEvent&& event);

    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<StageWindow> window_;
    bool buttonDown_ = false;
};

} // namespace tavin::test
