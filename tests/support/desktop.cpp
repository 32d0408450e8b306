/*
 * Runs a private X server and window manager, and lets a test see the screen and send input. The
 * constructor starts the server, learns its display number, starts the window manager there and
 * maps the server's frame buffer file into an image. Input goes through short runs of xdotool in
 * the same environment.
 */
#include "support/desktop.h"

#include "text/literals.h"

namespace tavin::test {
namespace {

/// Nothing of the user's own session gets through: no display, data folder, theme or sound server.
QProcessEnvironment environmentFor(const QString& home)
{
    const QProcessEnvironment own = QProcessEnvironment::systemEnvironment();
    QProcessEnvironment environment;
    for (const QString& name : own.keys()) {
        // PATH finds the programs, and names such as ASAN_OPTIONS carry the sanitizers' settings
        // into them.
        if (name == u"PATH" || name.endsWith(u"SAN_OPTIONS"))
            environment.insert(name, own.value(name));
    }
    environment.insert(u"HOME"_s, home);
    environment.insert(u"XDG_RUNTIME_DIR"_s, home);
    environment.insert(u"LANG"_s, u"C.UTF-8"_s);
    environment.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, u"disabled:"_s);
    environment.insert(u"SDL_AUDIODRIVER"_s, u"dummy"_s);
    return environment;
}

QStringList serverArguments(QSize size, const QString& folder)
{
    const QString screen = u"-screen 0 %1x%2x24"_s.arg(size.width()).arg(size.height());
    // The folder is added after the split, so that a space in its path does not tear it apart.
    return (screen + u" -dpi 96 -displayfd 1 -nolisten tcp -noreset -nocursor -fbdir"_s).split(u' ')
           << folder;
}

} // namespace

Desktop::Desktop(QSize screenSize)
    : environment_(environmentFor(home())),
      server_(u"Xvfb"_s, serverArguments(screenSize, home()), environment_),
      frameBuffer_(home_.filePath(u"Xvfb_screen0"_s))
{
    // The line break shows that the number is complete; without it, the "1" of "12" could be taken
    // for the whole.
    server_.await([this] { return server_.output().endsWith(u'\n'); }, u"a display number"_s);
    environment_.insert(u"DISPLAY"_s, u':' + server_.output().trimmed());

    windowManager_.emplace(u"openbox"_s, QStringList{u"--startup"_s, u"echo ready"_s}, environment_);
    windowManager_->await([this] { return windowManager_->output().contains(u"ready"); }, u"its start"_s);

    // The pixels are the last thing in the server's file.
    const qint64 bytes = qint64{4} * screenSize.width() * screenSize.height();
    // At 1024 x 768 the pixels take 3,145,728 bytes, and the mapping starts that far before the
    // end of the file.
    const uchar* pixels = frameBuffer_.open(QIODevice::ReadOnly)
                              ? frameBuffer_.map(frameBuffer_.size() - bytes, bytes)
                              : nullptr;
    if (!pixels)
        throw std::runtime_error("cannot read the screen: " + frameBuffer_.errorString().toStdString());
    // The image only refers to the mapped memory, so frameBuffer_ must outlive it, as the order of
    // the members ensures.
    screen_ = QImage(pixels, screenSize.width(), screenSize.height(), QImage::Format_RGB32);
}

void Desktop::click(QPoint position) const
{
    xdotool(
        {u"mousemove"_s, QString::number(position.x()), QString::number(position.y()), u"click"_s, u"1"_s});
}

void Desktop::pressKey(const QString& key) const
{
    xdotool({u"key"_s, key});
}

void Desktop::xdotool(const QStringList& arguments) const
{
    // On return the input has been sent, but the program may not have reacted yet.
    Process(u"xdotool"_s, arguments, environment_).awaitSuccess();
}

} // namespace tavin::test
