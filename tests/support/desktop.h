#pragma once

#include "support/process.h"

#include <QFile>
#include <QImage>

namespace tavin::test {

/// An X display of its own with a window manager, an empty home folder and no sound card.
class Desktop {
public:
    explicit Desktop(QSize screenSize);

    /// What a program needs in order to run here.
    const QProcessEnvironment& environment() const { return environment_; }
    QString home() const { return home_.path(); }

    /// The screen itself and no copy: it changes as the programs paint.
    const QImage& screen() const { return screen_; }

    void click(QPoint position) const;
    /// A key or a chord by its X name: "space", "alt+F4".
    void pressKey(const QString& key) const;

private:
    void xdotool(const QStringList& arguments) const;

    QTemporaryDir home_;
    QProcessEnvironment environment_;
    Process server_;
    std::optional<Process> windowManager_;
    QFile frameBuffer_;
    QImage screen_;
};

} // namespace tavin::test
