#pragma once

#include "robustness/hands.h"
#include "robustness/sight.h"

#include <random>

namespace tavin::test {

/// Uses the program without plan or patience, yet with just enough sense to get to the end of an exercise
/// now and then. What it does goes into the trace.
class RandomChild {
public:
    RandomChild(Program& program, Hands& hands, std::mt19937& random)
        : program_(program), hands_(hands), random_(random)
    {
    }

    /// One gesture, and the pause after it.
    void act();

private:
    int below(std::size_t count);
    bool chance(int percent) { return below(100) < percent; }
    template <class List>
    auto oneOf(const List& list)
    {
        return std::data(list)[below(std::size(list))];
    }
    QPointF somewhereIn(const QRectF& area);
    /// Mostly on something that can be clicked, sometimes on something covered, sometimes anywhere.
    QPointF aim();
    void pause();

    void click();
    void doubleClick();
    void drag();
    void keepPressed();
    void hover();
    void turnWheel();
    void openSidebar();
    void pressKey();
    void holdKey();
    void type();
    void letGo();
    void zoom();
    void resize();
    void toggleFullScreen();
    void turnAway();

    /// Does what the screen asks for, rightly or wrongly.
    void play();
    void use(std::string_view path);
    void chooseExercise();
    void readOn();
    void placeCard();
    void writeWord();

    Program& program_;
    Hands& hands_;
    std::mt19937& random_;
    Sight sight_{program_};
};

} // namespace tavin::test
