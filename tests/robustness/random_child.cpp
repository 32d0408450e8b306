/*
 * Picks one gesture by weight, writes it to the trace, carries it out and pauses. The gestures
 * either go for targets that sight_ reports or, through play, do something that fits the current
 * place. The choices draw on random_, so the same seed and the same screens lead to the same
 * gestures. Presses and held keys go through hands_, which keeps them across calls, so one gesture
 * may leave down what a later one lets go.
 */
#include "robustness/random_child.h"

#include "exercise/fibelseiten/luecken/luecken_wort.h"
#include "exercise/leinwand/zyra_leinwand_mit_auswertung.h"
#include "runtime/core/trace.h"
#include "runtime/text/text_field.h"

#include <QKeySequence>

#include <numeric>

namespace tavin::test {
namespace {

void note(std::string_view what)
{
    trace(u"Child at %1 ms: %2"_s.arg(theClock().now().count()).arg(QString::fromUtf8(what)));
}

} // namespace

void RandomChild::act()
{
    struct Habit {
        int weight;
        const char* name;
        void (RandomChild::*gesture)();
    };
    static constexpr Habit habits[] = {
        {80, "plays", &RandomChild::play},
        {40, "clicks", &RandomChild::click},
        {12, "double-clicks", &RandomChild::doubleClick},
        {10, "drags", &RandomChild::drag},
        {6, "presses and holds on", &RandomChild::keepPressed},
        {6, "moves", &RandomChild::hover},
        {2, "turns the wheel", &RandomChild::turnWheel},
        {7, "goes for the sidebar", &RandomChild::openSidebar},
        {14, "presses a key", &RandomChild::pressKey},
        {6, "holds a key", &RandomChild::holdKey},
        {4, "types", &RandomChild::type},
        {7, "lets go", &RandomChild::letGo},
        {1, "zooms", &RandomChild::zoom},
        {1, "resizes the window", &RandomChild::resize},
        {1, "toggles full screen", &RandomChild::toggleFullScreen},
        {3, "turns to another program", &RandomChild::turnAway},
    };
    // The weights add up to 200, so "plays" comes up in 80 of 200 cases. A lot of 125 falls to 45,
    // to 5 and then to -7, which picks "double-clicks"; as a lot is below the sum, it is sure to
    // drop below zero, and the search finds a habit.
    int lot = below(std::transform_reduce(std::begin(habits), std::end(habits), 0, std::plus(),
                                          std::mem_fn(&Habit::weight)));
    const Habit& habit =
        *std::ranges::find_if(habits, [&lot](const Habit& h) { return (lot -= h.weight) < 0; });

    note(std::string(nameOf(sight_.place())) + ", " + habit.name);
    (this->*habit.gesture)();
    pause();
}

/// Not by a distribution, whose numbers differ from one standard library to the next.
int RandomChild::below(std::size_t count)
{
    return static_cast<int>(random_() % count);
}

QPointF RandomChild::somewhereIn(const QRectF& area)
{
    // Two statements, because the order in which a call's arguments are evaluated is not fixed,
    // and a seed must give the same point everywhere. In an area 200 wide, the offset ends at
    // 199.8.
    const double right = below(1000) / 1000.0;
    const double down = below(1000) / 1000.0;
    return area.topLeft() + QPointF(area.width() * right, area.height() * down);
}

QPointF RandomChild::aim()
{
    std::vector<Sight::Target> targets = sight_.targets();
    // Whether covered targets count is drawn once for the whole list, not for each target, so in
    // 15 of 100 cases all the covered ones in view stay in.
    std::erase_if(targets, [view = sight_.view(), evenCovered = chance(15)](const Sight::Target& target) {
        return !view.intersects(target.area) || (target.covered && !evenCovered);
    });
    if (targets.empty() || chance(8))
        return somewhereIn(sight_.view());
    const Sight::Target target = oneOf(targets);
    note("aims at " + target.name);
    return somewhereIn(target.area & sight_.view());
}

/// Most pauses are shorter than a fade.
void RandomChild::pause()
{
    // Each number is a bound that is not reached: 1 means no pause at all, and 2500 at most 2499.
    constexpr int longest[] = {1, 1, 40, 40, 300, 300, 300, 1000, 1000, 2500};
    program_.wait(Duration(below(oneOf(longest))));
}

void RandomChild::click()
{
    hands_.click(aim());
}

void RandomChild::doubleClick()
{
    const QPointF position = aim();
    hands_.click(position);
    program_.wait(Duration(below(250)));
    hands_.click(position);
}

void RandomChild::drag()
{
    hands_.press(aim());
    for (int turns = below(3); turns >= 0; --turns) {
        program_.wait(Duration(below(200)));
        // A pointer that is pressed is followed beyond the window.
        hands_.moveTo(chance(70) ? aim() : somewhereIn(sight_.view().adjusted(-200, -200, 200, 200)));
    }
    // Otherwise the pointer stays pressed, and Hands releases it before the next press.
    if (chance(85))
        hands_.release();
}

void RandomChild::keepPressed()
{
    hands_.press(aim());
}

void RandomChild::hover()
{
    hands_.moveTo(aim());
}

void RandomChild::turnWheel()
{
    const int notches = below(11) - 5;
    if (!hands_.isFinger())
        program_.turnWheel(aim(), notches);
}

void RandomChild::openSidebar()
{
    const DisplayObject* sidebar = program_.findShown("hm/sidebar");
    if (!sidebar)
        return;
    // Measured in the parent's coordinates, so the point does not travel with the sidebar as it
    // slides.
    const QPointF handle = sidebar->parent()->localToStage({8, 300});
    hands_.release();
    hands_.isFinger() ? hands_.click(handle) : hands_.moveTo(handle);
    program_.wait(Duration(400 + below(1000)));

    constexpr std::string_view buttons[] = {"hm/drucktasterOptionen", "hm/drucktasterBenutzerwechsel",
                                            "hm/drucktasterSchuelerauswertung"};
    if (chance(70))
        use(oneOf(buttons));
}

void RandomChild::pressKey()
{
    constexpr Qt::Key keys[] = {
        Qt::Key_Space,  Qt::Key_Space, Qt::Key_Return,   Qt::Key_Return, Qt::Key_Escape, Qt::Key_Backspace,
        Qt::Key_Delete, Qt::Key_Tab,   Qt::Key_Left,     Qt::Key_Right,  Qt::Key_Up,     Qt::Key_Down,
        Qt::Key_Home,   Qt::Key_End,   Qt::Key_PageDown, Qt::Key_A,      Qt::Key_J,      Qt::Key_N,
        Qt::Key_W,      Qt::Key_V,     Qt::Key_X,        Qt::Key_Z};
    constexpr Qt::KeyboardModifiers modifiers[] = {Qt::ShiftModifier, Qt::ControlModifier,
                                                   Qt::ControlModifier | Qt::AltModifier};
    const Qt::Key key = oneOf(keys);
    note("key " + QKeySequence(key).toString().toStdString());
    hands_.pressKey(key, chance(20) ? oneOf(modifiers) : Qt::NoModifier);
}

void RandomChild::holdKey()
{
    constexpr Qt::Key keys[] = {Qt::Key_Space, Qt::Key_Space, Qt::Key_Return, Qt::Key_Backspace, Qt::Key_M};
    const Qt::Key key = oneOf(keys);
    // Calls after the first are repeats of a held key, which is still down when the loop ends.
    for (int repeats = below(6); repeats >= 0; --repeats) {
        hands_.holdKey(key);
        program_.wait(30ms);
    }
}

void RandomChild::type()
{
    const QString texts[] = {u"a"_s,  u"Mia"_s,    u"Öß"_s, u"  "_s,       u"|·#"_s,
                             u"%1"_s, u"'); --"_s, u"😀"_s,  u"<b>&amp;"_s, QString(40, u'W')};
    hands_.type(oneOf(texts));
}

void RandomChild::letGo()
{
    hands_.letGo();
}

void RandomChild::zoom()
{
    constexpr Qt::Key keys[] = {Qt::Key_Plus, Qt::Key_Minus, Qt::Key_0};
    hands_.pressKey(oneOf(keys), Qt::ControlModifier);
}

void RandomChild::resize()
{
    const int width = 400 + below(1000);
    program_.resizeWindow({width, 300 + below(700)});
}

void RandomChild::toggleFullScreen()
{
    stage().setFullScreen(!stage().isFullScreen());
}

void RandomChild::turnAway()
{
    hands_.turnAway();
    pause();
    // In the other half the window stays inactive until the next press or key, for which Hands
    // turns back by itself.
    if (chance(50))
        hands_.turnBack();
}

void RandomChild::play()
{
    if (program_.hasDialog())
        return chance(70) ? use("dl/drucktasterOk") : hands_.pressKey(Qt::Key_Return);
    switch (sight_.place()) {
    case Place::PageMenu:
        return chooseExercise();
    case Place::Reading:
        return readOn();
    case Place::GapText:
        return placeCard();
    case Place::ExampleGame:
        return writeWord();
    default:
        return click();
    }
}

void RandomChild::use(std::string_view path)
{
    note("aims at " + std::string(path));
    if (program_.isShown(path))
        hands_.click(program_.centreOf(path));
}

/// Most icons of a page are those of games that are not installed.
void RandomChild::chooseExercise()
{
    std::vector<Sight::Target> icons = sight_.targets();
    std::erase_if(icons, [](const Sight::Target& icon) {
        return !icon.name.starts_with("icUeFibelseiten") && !icon.name.starts_with("icUeWoerterschreiben");
    });
    if (!icons.empty())
        hands_.click(oneOf(icons).area.center());
}

void RandomChild::readOn()
{
    hands_.isFinger() ? hands_.press(stageArea.center()) : hands_.holdKey(Qt::Key_Space);
    program_.wait(Duration(below(12'000)));
    if (chance(70))
        hands_.letGo();
}

void RandomChild::placeCard()
{
    std::vector<std::shared_ptr<LueckenWort>> cards;
    for (const auto& task : program_.canvas<ZyraLeinwandMitAuswertung>().aktuelleAufgaben)
        cards.push_back(std::dynamic_pointer_cast<LueckenWort>(task));
    // Each LueckenWort is a card and a gap in one. With three of them and card 1 on gap 2, gaps 1
    // and 3 are free, and cards 2 and 3 are still to be placed. The gaps come first, since they
    // need the full list, from which the placed cards are then removed.
    std::vector free = cards;
    std::erase_if(free, [&cards](const auto& gap) {
        return std::ranges::any_of(cards,
                                   [&gap](const auto& card) { return card->hitPlatzhalter() == gap.get(); });
    });
    std::erase_if(cards, std::mem_fn(&LueckenWort::hitPlatzhalter));
    if (cards.empty() || free.empty())
        return chance(50) ? use("mn/drucktasterOk") : hands_.pressKey(Qt::Key_Return);

    const auto card = oneOf(cards);
    // Its own gap, if free, is taken in three of four cases and may still come up in the other
    // draw: with two free gaps that makes 87.5 percent. A card whose own gap is occupied goes to
    // another free one.
    const auto gap = std::ranges::count(free, card) > 0 && chance(75) ? card : oneOf(free);
    const QPointF from = card->stageBounds().center();
    const QPointF to = gap->parent()->localToStage(gap->luecke().center());
    hands_.press(from);
    // Either a drag, or a click on the card and one on the gap, as Hands::press first releases at
    // the old position.
    chance(50) ? hands_.moveTo(to) : hands_.press(to);
    hands_.release();
}

void RandomChild::writeWord()
{
    if (program_.find<TextField>("aufgabe/zeile").length() > 0 && chance(60))
        return chance(50) ? use("mn/drucktasterOk") : hands_.pressKey(Qt::Key_Return);
    // A finger makes one tap at a time: on the line while key_a is not shown, later on a key.
    if (hands_.isFinger())
        return use(program_.isShown("key_a") ? (chance(80) ? "key_a" : "key_enter") : "aufgabe/zeile");

    const QString word =
        program_.canvas<ZyraLeinwandMitAuswertung>().aktuelleAufgaben.at(0)->getSolutionText();
    // The exchange gives the old value, so blue comes first and the colours alternate: Ma|ma is
    // typed as Ma after a click on blue and ma after one on red.
    for (bool red = false; const QString& syllable : word.split(u'|')) {
        use(std::exchange(red, !red) ? "aufgabe/rot" : "aufgabe/blau");
        hands_.type(syllable);
    }
}

} // namespace tavin::test
