/*
 * Slides a sidebar out and in along a frame timeline. Frame 1 is closed; play() runs to rausStop,
 * one step leads on to the open rest at reinStart, and a second play() runs to reinStop and back
 * to frame 1. ausfahren() and einfahren() only start a run, each from its own rest, while
 * frameErreicht() ends it and sets the closing timer. showFrame() turns the frame number into a
 * position.
 */
#include "engine/frames/hauptmenue.h"

#include "engine/controls/ereignisse.h"
#include "runtime/time/tween.h"
#include "session/starter_basis.h"

namespace tavin {

namespace {

/// A pointer that only brushes the handle does not open the sidebar.
constexpr Duration verweildauer = 500ms;

constexpr int framesJeFahrt = 20;
// With 20 frames a run this is 22: rausStop falls on 21, reinStart on 22 and reinStop on 42.
constexpr int offenFrame = framesJeFahrt + 2;
constexpr QPointF offen{0, 44};
constexpr QPointF geschlossen{-84, 44};

} // namespace

void StandardHauptmenue::init(std::shared_ptr<Sidebar> sidebar, Duration wartezeit)
{
    sidebar_ = std::move(sidebar);
    wartezeit_ = wartezeit;

    on(event::enterFrame, this, &StandardHauptmenue::frameErreicht);
    if (!StarterBasis::useSoftKeyboard())
        zeigerVerfolgen();
    if (StarterBasis* starter = StarterBasis::instance()) {
        starter->on(StarterBasis::showsidebar, this, &StandardHauptmenue::ausfahren);
        starter->on(StarterBasis::hidesidebar, this, &StandardHauptmenue::einfahren);
    }

    for (const std::string& ereignis : sidebar_->ereignisse()) {
        ankuendigen({ereignis});
        sidebar_->on(ereignis, this, [this, ereignis] { dispatch(ereignis); });
    }
    ankuendigen({kurz::istAusgefahren, kurz::istEingefahren, kurz::wirdAusgefahren, kurz::wirdEingefahren});
}

void StandardHauptmenue::zeigerVerfolgen()
{
    sidebar_->on(event::pointerEnter, this, [this] {
        zeigerDarueber_ = true;
        // While the sidebar is out or moving, the pointer starts no timer.
        if (currentFrame() == 1)
            oeffnen_.start(verweildauer, [this] { ausfahren(); });
    });
    sidebar_->on(event::pointerLeave, this, [this] {
        zeigerDarueber_ = false;
        oeffnen_.stop();
        // If the sidebar is still on its way out this does nothing; the wait started in
        // frameErreicht() then closes it.
        einfahren();
    });
}

void StandardHauptmenue::ausfahren()
{
    if (currentFrame() != 1)
        return;
    play();
    dispatch(kurz::wirdAusgefahren);
}

void StandardHauptmenue::einfahren()
{
    if (currentLabel() != reinStart)
        return;
    play();
    dispatch(kurz::wirdEingefahren);
}

void StandardHauptmenue::frameErreicht()
{
    if (currentLabel() == rausStop) {
        nextFrame();
        dispatch(kurz::istAusgefahren);
        // One wait is enough: a pointer that is still there closes the sidebar when it leaves.
        schliessen_.start(StarterBasis::useSoftKeyboard() ? 4 * wartezeit_ : wartezeit_, [this] {
            if (!zeigerDarueber_)
                einfahren();
        });
    } else if (currentLabel() == reinStop) {
        gotoAndStop(1);
        // After an early closing the wait may still be running and would cut the next opening
        // short.
        schliessen_.stop();
        dispatch(kurz::istEingefahren);
    }
}

Tavin2ModulHauptmenueStandardPomuKorvel::Tavin2ModulHauptmenueStandardPomuKorvel()
{
    setTotalFrames(offenFrame + framesJeFahrt);
    setLabel(offenFrame - 1, rausStop);
    setLabel(offenFrame, reinStart);
    setLabel(totalFrames(), reinStop);

    const auto leiste = add<Tavin2SidebarKorvel>("sidebar");
    leiste->setPosition(geschlossen);
    init(leiste);
}

Tavin2SidebarKorvel& Tavin2ModulHauptmenueStandardPomuKorvel::sidebar() const
{
    // The cast holds because the constructor passes a Tavin2SidebarKorvel to init().
    return static_cast<Tavin2SidebarKorvel&>(StandardHauptmenue::sidebar());
}

void Tavin2ModulHauptmenueStandardPomuKorvel::showFrame(int frame)
{
    // Frames 21 and 22 both give 20 steps, so the step between the two runs moves nothing. Frame
    // 11 gives 10 steps, half the way, and x is -42.
    const int schritte = frame < offenFrame ? frame - 1 : totalFrames() - frame;
    const double anteil = ease(Easing::QuadInOut, static_cast<double>(schritte) / framesJeFahrt);
    StandardHauptmenue::sidebar().setPosition(geschlossen + anteil * (offen - geschlossen));
}

} // namespace tavin
