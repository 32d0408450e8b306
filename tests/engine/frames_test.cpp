/*
 * Drives the sidebar, the menu bar and the dialog with simulated pointer, touch and key input, and
 * checks what they announce, where their parts lie and which parts show. A test puts a frame under
 * the starter with show(), which ties the frame's events to the log, and then acts and compares
 * the log. Each log.take() covers just what came since the take before it, so acting and taking
 * must keep their order. Dialog tests also go through fill(), which sets speaker, size and text.
 */
#include "engine/frames/design_symbols.h"
#include "engine/frames/hauptmenue.h"
#include "engine/frames/menue.h"
#include "engine/frames/sprechblasen_dialog.h"
#include "runtime/modules/class_registry.h"
#include "session/starter_basis.h"
#include "support/stage_test.h"

namespace tavin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Frames : public test::StageTest {
protected:
    Frames()
    {
        // Comes before any test body, because fill() creates the speaker pictures by name through
        // the class registry.
        registerDesignSymbols();
        starter->graphics().drawRect(stageArea, rgb(0xDDF0FC));
    }

    /// Shows a frame and logs what it announces, as its layer would hear it.
    template <class Frame>
    Frame& show()
    {
        Frame& frame = *starter->add<Frame>("frame");
        // Listens to every name the frame lists, so an event that a test does not expect makes its
        // ElementsAre fail too.
        for (const std::string& name : frame.ereignisse())
            log.listen(frame, {name});
        return frame;
    }

    static void fill(StandardDialog& dialog, std::string_view speaker, int code, const QString& text)
    {
        dialog.setSprecher(classRegistry().create<Sprecherbild>(speaker));
        dialog.setGroesse(code);
        dialog.textfeld().setKlatschsilbierung(true);
        dialog.textfeld().setSilbentext(Silbentext(text));
    }

    // Lies on the strip that a closed sidebar leaves on the stage: the strip ends at 20 or less,
    // and the handle is at x = 10.
    static constexpr QPointF handle{10, 214};
    static constexpr QPointF elsewhere{400, 300};
    static constexpr Duration slide = 400ms;

    std::shared_ptr<StarterBasis> starter = stage().add<StarterBasis>("starter");
    test::EventLog log;
};

TEST_F(Frames, SidebarOpensUnderARestingPointerAndClosesWhenItLeaves)
{
    auto& menu = show<Tavin2ModulHauptmenueStandardPomuKorvel>();
    EXPECT_LE(menu.sidebar().stageBounds().right(), 20);

    moveTo(handle);
    // A visit that is cut short must not count towards the next one. If the two added up, 400 +
    // 499 = 899 ms of rest would have opened the sidebar before the log is found empty.
    wait(400ms);
    moveTo(elsewhere);
    wait(2s);
    moveTo(handle);
    wait(499ms);
    EXPECT_THAT(log.take(), IsEmpty());
    wait(10s);
    EXPECT_THAT(log.take(), ElementsAre("wiAgf", "istAgf"));
    // An open sidebar leaves no job on the clock, so it does not keep asking where the pointer is.
    EXPECT_FALSE(theClock().timeUntilNextJob());

    for (const auto name : {"drucktasterLautstaerke", "drucktasterOptionen", "drucktasterSchuelerauswertung",
                            "drucktasterBenutzerwechsel", "drucktasterBeenden"})
        click(name);
    // A button sends the general "dt" and then its own name. The volume button adds "dt.ls.2",
    // which makes 11 entries for five clicks.
    EXPECT_THAT(log.take(), ElementsAre("dt", "dt.ls", "dt.ls.2", "dt", "dt.ot", "dt",
                                        "dt.schuelerauswertung", "dt", "dt.bw", "dt", "dt.bn"));
    menu.sidebar().drucktasterOptionen->deaktivieren();
    savePicture(u"sidebar"_s);

    moveTo(elsewhere);
    wait(slide);
    EXPECT_THAT(log.take(), ElementsAre("wiEgf", "istEgf"));
    EXPECT_LE(menu.sidebar().stageBounds().right(), 20);
    EXPECT_FALSE(theClock().timeUntilNextJob());
}

TEST_F(Frames, SidebarCalledOutClosesAfterASecondUnlessThePointerIsOnIt)
{
    show<Tavin2ModulHauptmenueStandardPomuKorvel>();
    starter->dispatch("showsidebar");
    // The sidebar is out at 400 ms and stays for a second, so at 1200 ms nothing has closed. It
    // starts back at 1400 ms and is in at 1800 ms, which is where the second wait ends.
    wait(slide + 800ms);
    EXPECT_THAT(log.take(), ElementsAre("wiAgf", "istAgf"));
    wait(200ms + slide);
    EXPECT_THAT(log.take(), ElementsAre("wiEgf", "istEgf"));

    // The pointer's own wait ends when the sidebar is out already.
    moveTo(handle);
    starter->dispatch("showsidebar");
    wait(5s);
    EXPECT_THAT(log.take(), ElementsAre("wiAgf", "istAgf"));
}

TEST_F(Frames, SidebarOnATouchDeviceObeysOnlyTheStarterAndWaitsFourSeconds)
{
    // These values are shared and static. They are set before the frame exists, so that the frame
    // finds them however early it reads them.
    StarterBasis::values().useSoftKeyboard = true;
    show<Tavin2ModulHauptmenueStandardPomuKorvel>();
    // A touch of a whole second opens nothing, though a pointer would have opened the sidebar by
    // then. Hiding a closed sidebar announces nothing either.
    touch(handle);
    wait(1s);
    lift(handle);
    starter->dispatch("hidesidebar");
    EXPECT_THAT(log.take(), IsEmpty());

    starter->dispatch("showsidebar");
    wait(2s);
    starter->dispatch("hidesidebar");
    wait(slide);
    EXPECT_THAT(log.take(), ElementsAre("wiAgf", "istAgf", "wiEgf", "istEgf"));

    starter->dispatch("showsidebar");
    // 400 + 3800 = 4200 ms is still within the slide and the four seconds of rest. The next 600 ms
    // reach 4800 ms, the end of the slide back.
    wait(slide + 3800ms);
    EXPECT_THAT(log.take(), ElementsAre("wiAgf", "istAgf"));
    wait(200ms + slide);
    EXPECT_THAT(log.take(), ElementsAre("wiEgf", "istEgf"));
}

TEST_F(Frames, MenuBarReportsItsButtonsAndPacksTheVisibleOnes)
{
    auto& menu = show<Tavin2ModulMenueStandardKorvel>();
    menu.seitenzaehler().einblenden(10, 12);
    savePicture(u"menu_bar"_s);
    for (const auto name :
         {"drucktasterOk", "drucktasterReload", "drucktasterNochmalSprechen", "drucktasterTon",
          "drucktasterSchliessen", "schaltflaecheHilfe", "schaltflaecheLogo"})
        click(name);
    EXPECT_THAT(log.take(), ElementsAre("dt", "dt.ok", "dt", "dt.rl", "dt", "dt.ns", "dt", "dt.tn",
                                        "dt.tn.au", "dt", "dt.sl", "sf", "sf.hi", "sf", "sf.lg"));

    // Measured while all the buttons show, as the places that the others must move into later.
    const QPointF first = centreOf("drucktasterOk");
    const QPointF second = centreOf("drucktasterReload");
    const QPointF close = centreOf("drucktasterSchliessen");
    // With Ok and NochmalSprechen gone, Reload moves to the first place and Ton to the second,
    // while Schliessen keeps its own. The unknown name is passed over.
    for (const auto name : {"Ok", "NochmalSprechen", "Unbekannt"})
        menu.drucktasterAusblenden(name);
    EXPECT_EQ(centreOf("drucktasterReload"), first);
    EXPECT_EQ(centreOf("drucktasterTon"), second);
    EXPECT_EQ(centreOf("drucktasterSchliessen"), close);

    // The extra argument keeps Ok hidden. The call without it brings Ok back, and Reload returns
    // to the second place.
    menu.drucktasterEinblenden("Ok", "unbekannt");
    EXPECT_FALSE(isShown("drucktasterOk"));
    menu.drucktasterEinblenden("Ok");
    EXPECT_EQ(centreOf("drucktasterReload"), second);
}

TEST_F(Frames, DialogFollowsTheSizeCode)
{
    auto& dialog = show<Tavin2ModulDialogStandardPomu>();
    // Codes 1 to 6 go in pairs: each pair shares a bubble, the odd code has type of 16 and the
    // even one of 24. Codes 7 and 10 show no bubble. 11 and 141 carry the type size in front and
    // the bubble in the last digit, so 141 means 14 in bubble 1.
    const struct {
        int code;
        int bubble;
        double size;
        QPointF close;
    } cases[] = {
        {1, 1, 16, {640, 380}}, {2, 1, 24, {640, 380}},   {3, 2, 16, {590, 350}}, {4, 2, 24, {590, 350}},
        {5, 3, 16, {546, 330}}, {6, 3, 24, {546, 330}},   {7, 0, 24, {546, 330}}, {10, 0, 24, {546, 330}},
        {11, 1, 1, {640, 380}}, {141, 1, 14, {640, 380}},
    };
    // One dialog goes through all the cases, so a bubble left over from the case before would be
    // noticed.
    for (const auto& [code, bubble, size, close] : cases) {
        SCOPED_TRACE(code);
        fill(dialog, symbol::sprecherSil, code, u"Hal|lo"_s);
        for (const int number : {1, 2, 3})
            EXPECT_EQ(isShown("sprechblase" + std::to_string(number)), number == bubble);
        EXPECT_EQ(dialog.textfeld().anzeige().formatAt(0).size, size);
        EXPECT_EQ(find("drucktasterSchliessen").position(), close);
    }
}

TEST_F(Frames, DialogPointsAtItsSpeakerWhoHidesNoButton)
{
    show<Tavin2ModulMenueStandardKorvel>();
    auto& dialog = show<Tavin2ModulDialogStandardPomu>();
    // The even codes cover each of the three bubbles once, in the larger type.
    for (const int code : {2, 4, 6}) {
        for (const auto speaker : {symbol::sprecherSil, symbol::sprecherBen}) {
            const bool ben = speaker == symbol::sprecherBen;
            fill(
                dialog, speaker, code,
                u"Zie|he| die Wör|ter| in die rich|ti|ge Lü|cke| im Text.\nKli|cke| dann auf den Dau|men|."_s);
            savePicture(u"dialog_%1_%2"_s.arg(code).arg(ben ? u"ben" : u"sil"));
            // The speaker changes on the same dialog, so one hook has to go when the other comes.
            EXPECT_EQ(isShown("hakenRechts"), ben);
            EXPECT_EQ(isShown("hakenLinks"), !ben);

            for (const auto name : {"drucktasterOk", "drucktasterHilfe", "drucktasterSchliessen"})
                tap(name);
            tap("schaltflaecheHilfe");
            EXPECT_THAT(log.take(), ElementsAre("dt", "dt.ok", "dt", "dt.hi", "dt", "dt.sl", "sf", "sf.hi"));
        }
    }
}

TEST_F(Frames, DialogSetsALongTextSmallerAndTheNextOneFullSize)
{
    auto& dialog = show<Tavin2ModulDialogStandardPomu>();
    const TextField& field = dialog.textfeld().anzeige();
    fill(dialog, symbol::sprecherBen, 6, u"Wir le|sen| zu|sam|men ei|ne| Ge|schich|te. "_s.repeated(12));
    savePicture(u"dialog_long"_s);
    EXPECT_TRUE(field.textFits());
    EXPECT_THAT(field.formatAt(0).size, testing::AllOf(testing::Gt(12), testing::Lt(24)));

    // Sets only the text and not the size code. The 24 of code 6 must therefore outlast the
    // shrinking of the long text.
    dialog.textfeld().setSilbentext(Silbentext(u"Pri|ma"_s));
    EXPECT_EQ(field.formatAt(0).size, 24);
}

TEST_F(Frames, DialogReportsEnterOnReleaseWhileItHasTheFocus)
{
    auto& dialog = show<Tavin2ModulDialogStandardPomu>();
    // Return without the focus, Space with it and Return merely held down must all stay silent.
    // Only letting go of Return reports.
    pressKey(Qt::Key_Return);
    stage().setFocus(&dialog);
    pressKey(Qt::Key_Space);
    holdKey(Qt::Key_Return);
    EXPECT_THAT(log.take(), IsEmpty());
    releaseKey(Qt::Key_Return);
    EXPECT_THAT(log.take(), ElementsAre("tt.etr"));
}

} // namespace
} // namespace tavin
