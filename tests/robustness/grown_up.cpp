/*
 * Brings the program back under control after a child's gestures, and finds out whether an
 * exercise still responds. Both public calls go through takeOver before they touch anything; from
 * then on sight_ tells what is on the screen and hands_ acts on it. The way back is taken in
 * single steps, with a fresh look after each, while an exercise gets the check that fits its
 * place.
 */
#include "robustness/grown_up.h"

#include "runtime/core/trace.h"
#include "runtime/text/text_field.h"
#include "teacher/teacher_hands.h"

namespace tavin::test {
namespace {

/// The marks and the correction of a page, and the final dialog's delay and fade.
constexpr Duration longestWait = 8s;

} // namespace

void GrownUp::takeOver()
{
    trace(u"A grown-up takes over"_s);
    hands_.turnBack();
    hands_.letGo();
    const DisplayObject& starter = program_.find("stt");
    for (int steps = 0; steps < 10 && starter.scaleX() > 1.01; ++steps)
        hands_.pressKey(Qt::Key_Minus, Qt::ControlModifier);
    // Off the sidebar, which then slides out of the way.
    hands_.moveTo(sight_.view().topRight() + QPointF(-1, 1));
    // What the child has just asked for may yet come.
    program_.wait(100ms);
}

bool GrownUp::use(std::string_view path)
{
    if (!sight_.canReach(path))
        return false;
    trace(u"The grown-up uses "_s + QString::fromUtf8(path));
    hands_.click(program_.centreOf(path));
    return true;
}

void GrownUp::leadToStartPage()
{
    takeOver();
    for (int steps = 0; !isStartPageUsable(); ++steps) {
        if (steps == 30)
            throw std::runtime_error("no way back to the start page from: " +
                                     std::string(nameOf(sight_.place())));
        stepBack();
        program_.wait(1s);
    }
    // Jobs that end by themselves get 30 seconds to do so; one still scheduled afterwards is taken
    // for something left running.
    program_.wait(30s);
    if (theClock().timeUntilNextJob())
        throw std::runtime_error("something keeps running behind the start page");
}

bool GrownUp::isStartPageUsable() const
{
    // The place alone is not enough: while something lies over the icons, no click would reach
    // them.
    return sight_.place() == Place::StartPage &&
           std::ranges::any_of(sight_.targets(), [](const auto& target) {
               return target.name.starts_with("ds") && !target.covered;
           });
}

void GrownUp::stepBack()
{
    // The order decides, since only the first button within reach is clicked: a dialog's close
    // button goes before its OK. leadToStartPage then waits and calls again for whatever came up
    // behind.
    for (const std::string_view button :
         {"key_close", "dl/drucktasterSchliessen", "dl/drucktasterOk", "optionsfenster/drucktasterOk",
          "mn/drucktasterSchliessen", "starter/drucktasterSchliessen"}) {
        if (use(button))
            return;
    }
    if (sight_.canReach("application/widgets"))
        leaveTeacherTools();
}

void GrownUp::leaveTeacherTools()
{
    const TeacherHands teacher(program_);
    for (const QString& button : {u"alertOk"_s, u"cancel"_s, u"closeButton"_s, u"back"_s}) {
        if (teacher.sees(button))
            return hands_.click(teacher.centreOf(button));
    }
}

bool GrownUp::tryExercise()
{
    if (!sight_.exercise())
        return false;
    takeOver();
    program_.wait(longestWait);
    // OK is tried before key_close, and a wait follows only if one of them was clicked. Five
    // rounds add at most 40 seconds to the first 8.
    for (int closed = 0; closed < 5 && (use("dl/drucktasterOk") || use("key_close")); ++closed)
        program_.wait(longestWait);

    const Place place = sight_.place();
    // The exercise may have ended in the meantime, which is no failure, so it is looked for again.
    if (!sight_.exercise())
        return false;
    if (place != Place::Reading && place != Place::GapText && place != Place::ExampleGame)
        throw std::runtime_error("in front of an exercise: " + std::string(nameOf(place)));
    if (!(place == Place::Reading   ? readingAnswers()
          : place == Place::GapText ? checkAnswers()
                                    : writingAnswers()))
        throw std::runtime_error("no answer to the keys in: " + std::string(nameOf(place)));
    return true;
}

bool GrownUp::readingAnswers()
{
    if (program_.isShown("btn_volltextDrucktaster/haken"))
        use("btn_volltextDrucktaster");
    // Earlier sounds would otherwise count as an answer to the keys.
    program_.playedSounds.clear();
    // The first step may only turn the page, or end the text.
    for (int step = 0; step < 2 && !program_.hasDialog(); ++step) {
        hands_.isFinger() ? hands_.click(stageArea.center()) : hands_.pressKey(Qt::Key_Space);
        program_.wait(3s);
    }
    return !program_.playedSounds.empty() || program_.hasDialog();
}

/// A check shows a dialog or its marks, and either covers the menu bar.
bool GrownUp::checkAnswers()
{
    // Without this first look, a menu bar that was covered already would pass for an answer.
    if (!sight_.canReach("mn/drucktasterOk"))
        return false;
    if (hands_.isFinger())
        use("mn/drucktasterOk");
    else
        hands_.pressKey(Qt::Key_Return);
    return !sight_.canReach("mn/drucktasterOk");
}

bool GrownUp::writingAnswers()
{
    const auto& line = program_.find<TextField>("aufgabe/zeile");
    const QString before = line.text();
    if (hands_.isFinger()) {
        use("aufgabe/zeile");
        program_.wait(1s);
        use(!before.isEmpty() ? "key_del" : program_.isShown("key_a") ? "key_a" : "key_A");
        program_.wait(100ms);
    } else {
        // Backspace needs text before the cursor, so End comes first: Mia turns into Mi, while an
        // empty line gets a letter instead.
        hands_.pressKey(Qt::Key_End);
        hands_.pressKey(before.isEmpty() ? Qt::Key_A : Qt::Key_Backspace);
    }
    return line.text() != before;
}

} // namespace tavin::test
