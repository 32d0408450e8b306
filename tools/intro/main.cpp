// Films the intro: make_intro <file>

#include "intro/flv_writer.h"
#include "intro/scene.h"
#include "intro/soundtrack.h"
#include "intro/storyboard.h"

#include <QGuiApplication>

#include <iostream>

int main(int argc, char* argv[])
{
    using namespace tavin::intro;
    // The size of the stage's area on a full-HD screen.
    constexpr QSize pixels(1440, 1080);
    constexpr int picturesPerSecond = 30;

    // Fonts and their metrics, which the scene uses, need a QGuiApplication that outlives them.
    const QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: make_intro <file>\n";
        return 2;
    }
    try {
        Scene scene(pixels);
        FlvWriter film(argv[1], pixels, picturesPerSecond, soundtrack());
        // 4.2 seconds give 126 pictures, the last at 125 / 30 = 4.17 s. Rounding guards against a
        // product just below 126, and computing each time from the picture's number keeps errors
        // from adding up.
        for (int picture = 0; picture < qRound(length * picturesPerSecond); ++picture)
            film.add(scene.pictureAt(static_cast<double>(picture) / picturesPerSecond));
        film.finish();
    } catch (const std::exception& error) {
        std::cerr << "make_intro: " << error.what() << '\n';
        return 1;
    }
}
