/*
 * Exercises event dispatch, timers and tweens without looking at pixels. Handlers made by note()
 * append a word to a shared log, so the log shows which of them ran and in what order. The timer
 * and tween tests move the clock with wait() and finish by checking that no job is left on it.
 */
#include "runtime/time/tween.h"
#include "support/stage_test.h"

namespace tavin {
namespace {

using testing::ElementsAre;

struct Counter : Object {
    void count() { ++calls; }
    int calls = 0;
};

class EventsTest : public test::StageTest {
protected:
    auto note(const char* entry)
    {
        // The pointer is kept, not the text, so the entry must outlive the handler, as a string
        // literal does.
        return [this, entry] { log.emplace_back(entry); };
    }

    std::vector<std::string> log;
};

TEST_F(EventsTest, GoDownTheTreeAndBubbleBackUp)
{
    const auto outer = stage().add<Container>("outer");
    const auto inner = outer->add<Container>("inner");
    stage().on("ping", this, note("stage down"), Phase::Capture);
    stage().on("ping", this, note("stage up"));
    outer->on("ping", this, note("outer down"), Phase::Capture);
    // Stops the way up to the stage, but not the other listeners on the same object: "outer up" is
    // still heard, "stage up" is not.
    outer->on("ping", this, [](Event& event) { event.stopPropagation(); });
    outer->on("ping", this, note("outer up"));
    inner->on("ping", this, note("inner"));

    inner->dispatch(Event("ping", Bubbles::Yes));
    EXPECT_THAT(log, ElementsAre("stage down", "outer down", "inner", "outer up"));
    log.clear();
    // Without bubbling the event still goes down through the capture listeners and ends at its
    // target.
    inner->dispatch("ping");
    EXPECT_THAT(log, ElementsAre("stage down", "outer down", "inner"));
}

TEST_F(EventsTest, ListenersAreNotDoubledAndEndWithTheirOwner)
{
    EventDispatcher source;
    Counter staying;
    source.on("ping", &staying, &Counter::count);
    // The same owner and method again make no second listener, so one dispatch counts 1 and a
    // single off() ends it.
    source.on("ping", &staying, &Counter::count);
    {
        Object leaving;
        source.on("ping", &leaving, note("gone"));
    }
    source.once("ping", this, note("once"));
    source.dispatch("ping");
    source.off("ping", &staying, &Counter::count);
    source.dispatch("ping");

    EXPECT_EQ(staying.calls, 1);
    EXPECT_THAT(log, ElementsAre("once"));
}

TEST_F(EventsTest, ChangesToTheListenersDuringADispatch)
{
    EventDispatcher source;
    Object removed;
    // A listener added during a dispatch waits for the next one, while a removed one is skipped at
    // once. So the first dispatch logs nothing.
    source.once("ping", this, [&] {
        source.on("ping", this, note("added"));
        source.off(&removed);
    });
    source.on("ping", &removed, note("removed"));

    source.dispatch("ping");
    EXPECT_THAT(log, ElementsAre());
    source.dispatch("ping");
    EXPECT_THAT(log, ElementsAre("added"));
}

TEST_F(EventsTest, AnObjectOutlivesTheHandlerThatDropsIt)
{
    // Watch does not keep the object alive. The tree is its sole owner, so removal would destroy
    // it in the middle of its handler if the dispatch did not hold on to it.
    const Watch<Container> object = stage().add<Container>("doomed").get();
    object->on("ping", object.get(), [&] {
        object->removeFromParent();
        log.push_back(object ? object->name() : "dead");
    });
    object->dispatch("ping");

    EXPECT_THAT(log, ElementsAre("doomed"));
    EXPECT_FALSE(object);
}

TEST_F(EventsTest, TimersFireInOrderAndSurviveAnError)
{
    Timer repeating;
    Timer replaced;
    repeating.startRepeating(50ms, note("tick"));
    // The error ends up in uncaughtErrors(), and the other jobs due at 100 ms still run.
    after(100ms, this, [] { throw ContractError(u"broken"_s); });
    replaced.start(10ms, note("never"));
    // Starting a running timer again drops its old job, so the one due at 10 ms does not fire.
    replaced.start(100ms, note("replacement"));
    {
        Object gone;
        after(20ms, &gone, note("never"));
    }

    wait(99ms);
    EXPECT_THAT(log, ElementsAre("tick"));
    wait(1ms);
    EXPECT_THAT(log, ElementsAre("tick", "tick", "replacement"));
    EXPECT_THAT(std::exchange(uncaughtErrors(), {}), ElementsAre(u"broken"_s));
    repeating.stop();
    EXPECT_EQ(theClock().timeUntilNextJob(), std::nullopt);
}

TEST_F(EventsTest, ATweenFollowsItsCurveAndEndsOnTime)
{
    double value = 0;
    Tween tween;
    tween.start(
        {0, 100, 640ms, Easing::QuartInOut}, [&](double now) { value = now; }, note("done"));

    // A quarter of 640 ms. The first half of the curve is 8t^4, so the value is 100 * 8 * 0.25^4 =
    // 3.125.
    wait(160ms);
    EXPECT_DOUBLE_EQ(value, 100 * 8 * std::pow(0.25, 4));
    // At 639 ms the tween is still running. The next millisecond must bring exactly 100 and
    // "done".
    wait(479ms);
    EXPECT_THAT(log, ElementsAre());
    wait(1ms);
    EXPECT_EQ(value, 100);
    EXPECT_THAT(log, ElementsAre("done"));
    EXPECT_EQ(theClock().timeUntilNextJob(), std::nullopt);
}

} // namespace
} // namespace tavin
