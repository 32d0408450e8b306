/*
 * Draws the dialog's speech bubble in three sizes and fits the buttons and the text to the chosen
 * one. The constructor builds all three bubbles from a table of stage coordinates; setGroesse()
 * then shows one at most and moves the shared buttons and text field into it, so a change of size
 * needs no new bubble.
 */
#include "engine/frames/sprechblasen_dialog.h"

#include "engine/controls/button_symbols.h"
#include "runtime/display/artwork.h"

namespace tavin {

namespace {

/// All in stage coordinates.
struct Layout {
    std::string_view sprechblase;
    QPointF ecke;
    QPointF hakenLinks;
    QPointF hakenRechts;
    QPointF ok;
    QPointF hilfe;
    QPointF schliessen;
    QRectF textfeld;
};

// clang-format off
constexpr Layout layouts[] = {
    // bubble        corner     left tail   right tail  thumb       eye         red figure  text
    {"sprechblase1", {114, 46}, {160, 444}, {590, 444}, {390, 380}, {515, 380}, {640, 380}, {140, 70, 580, 306}},
    {"sprechblase2", {168, 75}, {160, 414}, {546, 414}, {390, 350}, {490, 350}, {590, 350}, {194, 99, 470, 245}},
    {"sprechblase3", {208, 96}, {156, 394}, {524, 394}, {390, 330}, {468, 330}, {546, 330}, {234, 120, 380, 204}},
};
// clang-format on

std::shared_ptr<Clip> makeSprechblase(const Layout& layout, int nummer)
{
    // The number fills the %1 of the picture names: 2 gives "sprechblase2", "haken2_links" and
    // "haken2_rechts".
    auto blase = std::make_shared<Clip>();
    blase->setName(layout.sprechblase);
    const auto teil = [&](std::string_view name, const QString& datei, QPointF position) {
        blase->add<Artwork>(name, u"engine/dialog/"_s + datei.arg(nummer))->setPosition(position);
    };
    teil("blase", u"sprechblase%1"_s, layout.ecke);
    teil("hakenLinks", u"haken%1_links"_s, layout.hakenLinks);
    teil("hakenRechts", u"haken%1_rechts"_s, layout.hakenRechts);
    return blase;
}

} // namespace

Tavin2ModulDialogStandardPomu::Tavin2ModulDialogStandardPomu()
{
    // Index 0 puts each bubble beneath all the children there so far, including those of the base
    // class.
    for (int nummer = 1; const Layout& layout : layouts)
        addChildAt(makeSprechblase(layout, nummer++), 0);
    // Above the speaker, whose picture would take the clicks with its empty corners.
    for (const auto& taster : {addDrucktaster(*this, "drucktasterHilfe", symbol::hilfe),
                               addDrucktaster(*this, "drucktasterOk", symbol::ok),
                               addDrucktaster(*this, "drucktasterSchliessen", symbol::schliessen)})
        taster->setScale(58 / buttonSize);

    setCached(true);
    // Comes last, because it looks up the bubbles and the buttons by name.
    setGroesse(1);
}

void Tavin2ModulDialogStandardPomu::setGroesse(int code)
{
    const int ziffer = code % 10;
    // Digits pair up by integer division: 3 gives (3 - 1) / 2 = 1 and 4 gives (4 - 1) / 2 = 1, the
    // middle bubble. 0 and 7 to 9 give null, which hides every bubble below.
    const Layout* const gewaehlt = ziffer >= 1 && ziffer <= 6 ? &layouts[(ziffer - 1) / 2] : nullptr;

    for (const Layout& layout : layouts) {
        const auto blase = child<Clip>(layout.sprechblase);
        blase->setVisible(&layout == gewaehlt);
        blase->child("hakenLinks")->setVisible(!sprecher()->hakenRechts);
        blase->child("hakenRechts")->setVisible(sprecher()->hakenRechts);
    }
    // Without a bubble, the buttons and the text field keep their last places.
    if (gewaehlt) {
        drucktaster("Hilfe")->setPosition(gewaehlt->hilfe);
        drucktaster("Ok")->setPosition(gewaehlt->ok);
        drucktaster("Schliessen")->setPosition(gewaehlt->schliessen);
        textfeld().anzeige().setPosition(gewaehlt->textfeld.topLeft());
        textfeld().anzeige().setSize(gewaehlt->textfeld.size());
    }

    // 141 gives 141 / 10 = 14, whereas 10 is not above 10 and so gets the default of 24.
    const int standard = gewaehlt && ziffer % 2 == 1 ? 16 : 24;
    textfeld().setTextGroesse(code > 10 ? code / 10 : standard);
}

} // namespace tavin
