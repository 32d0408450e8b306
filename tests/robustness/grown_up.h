#pragma once

#include "robustness/hands.h"
#include "robustness/sight.h"

namespace tavin::test {

/// Takes over from a child in whatever state, and works patiently with what is on the screen.
/// Throws std::runtime_error where that is not enough.
class GrownUp {
public:
    GrownUp(Program& program, Hands& hands) : program_(program), hands_(hands) {}

    /// Ends on a start page whose icons take clicks, and which comes to rest.
    void leadToStartPage();
    /// An exercise in progress must answer its keys, without a click to wake it. False if there is none.
    bool tryExercise();

private:
    void takeOver();
    /// False if the object cannot be reached.
    bool use(std::string_view path);
    bool isStartPageUsable() const;
    void stepBack();
    void leaveTeacherTools();

    bool readingAnswers();
    bool checkAnswers();
    bool writingAnswers();

    Program& program_;
    Hands& hands_;
    Sight sight_{program_};
};

} // namespace tavin::test
