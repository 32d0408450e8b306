/*
 * Fills the class registry with the design's symbols. Under each name goes either a class or a
 * function that builds a new object, for symbols that need a picture, a position or a file.
 * Buttons and the on-screen keyboard are left to their own registering functions.
 */
#include "engine/frames/design_symbols.h"

#include "engine/controls/button_symbols.h"
#include "engine/controls/tooltip.h"
#include "engine/frames/hauptmenue.h"
#include "engine/frames/menue.h"
#include "engine/frames/sprechblasen_dialog.h"
#include "keyboard/virtual_keyboard.h"
#include "runtime/display/artwork.h"
#include "runtime/media/sound.h"
#include "runtime/modules/class_registry.h"

namespace tavin {

namespace {

/// Both figures stand on the menu bar, clear of its buttons and of the largest bubble's.
std::shared_ptr<Sprecherbild> makeSprecher(std::string_view name, QPointF position, bool hakenRechts)
{
    auto sprecher = std::make_shared<Sprecherbild>();
    // The position goes on the artwork, so the origin of the Sprecherbild itself stays clear of
    // it.
    sprecher->add<Artwork>(name, u"engine/dialog/"_s + QString::fromUtf8(name))->setPosition(position);
    sprecher->hakenRechts = hakenRechts;
    return sprecher;
}

std::shared_ptr<Clip> makeAuswertungsbild()
{
    auto clip = std::make_shared<Clip>();
    clip->setPointerEnabled(false);
    // The order makes the frame numbers that symbol::auswertungsbild promises: 1 wrong, 2
    // correction, 3 right.
    for (const QString& name : {u"falsch"_s, u"korrektur"_s, u"richtig"_s}) {
        const auto bild = std::make_shared<Artwork>(u"engine/auswertung/"_s + name);
        // Puts the picture's middle on the clip's origin: bounds of 60 by 40 from (0, 0) give
        // (-30, -20). Pictures of different sizes thus share one centre.
        bild->setPosition(-bild->localBounds().center());
        clip->addFrame(bild);
    }
    return clip;
}

} // namespace

void registerDesignSymbols()
{
    ClassRegistry& registry = classRegistry();
    registerButtonSymbols(registry);
    VirtualKeyBoard::registerClass();

    registry.add<Tooltip>(symbol::tooltip);
    registry.add<Tavin2Seitenzaehler>(symbol::seitenzaehler);
    registry.add<Tavin2SidebarKorvel>(symbol::sidebar);
    registry.add<Tavin2ModulHauptmenueStandardPomuKorvel>(symbol::hauptmenue);
    registry.add<Tavin2ModulMenueStandardKorvel>(symbol::menue);
    registry.add<Tavin2ModulDialogStandardPomu>(symbol::dialog);
    registry.add(symbol::sprecherSil, [] { return makeSprecher("sil", {20, 378}, false); });
    registry.add(symbol::sprecherBen, [] { return makeSprecher("ben", {664, 396}, true); });
    registry.add(symbol::auswertungsbild, makeAuswertungsbild);

    for (const std::string_view name : {symbol::tonKlick, symbol::tonHauptmenue, symbol::tonFalsch,
                                        symbol::tonKorrektur, symbol::tonRichtig}) {
        // The symbol's name is also the file's name, so tonKlick leads to
        // Tavin2Drucktaster_snd.mp3. The lambda holds its own copy of the path, because this
        // variable ends with each round of the loop.
        const QString url = u"app:/mp3/effekte/%1.mp3"_s.arg(QString::fromUtf8(name));
        registry.add(name, [url] { return std::make_shared<Sound>(url); });
    }
}

} // namespace tavin
