/*
 * Builds the design's buttons from picture files. Tables tie each symbol's name to its files;
 * addDrucktaster() and addSchaltflaeche() look a name up in their own table and place the new
 * button, while registerButtonSymbols() hands the same rows to the registry as factories. Both
 * ways meet in makeButton(), which makes one picture for each pointer state. The full-text button
 * is a plain Clip put together separately, and can be had only through the registry.
 */
#include "engine/controls/button_symbols.h"

#include "runtime/core/errors.h"
#include "runtime/display/artwork.h"
#include "runtime/display/clip.h"
#include "runtime/display/shape.h"
#include "runtime/modules/class_registry.h"

#include <span>

namespace tavin {

namespace {

/// A button is a plate, which shows what the pointer does, with a sign on it.
struct ButtonSymbol {
    // Also handed to the button, which derives its short event name from it.
    std::string_view name;
    const char* sign;
    int states = 1; ///< With several, the sign's files are numbered from 1.
    const char* plate = "rund";
};

// The state counts must fit the events: five for the steps in kurz::lautstaerkeStufen, and two for
// the sound button, because Drucktaster sends "an" and "au" only with exactly two.
constexpr ButtonSymbol drucktasterSymbols[] = {
    {symbol::beenden, "beenden"},
    {symbol::benutzerwechsel, "benutzerwechsel"},
    {symbol::hilfe, "hilfe"},
    {symbol::lautstaerke, "lautstaerke", 5},
    {symbol::nochmalSprechen, "nochmal_sprechen"},
    {symbol::ok, "ok"},
    {symbol::optionen, "optionen"},
    {symbol::reload, "reload"},
    {symbol::schliessen, "schliessen"},
    {symbol::schuelerauswertung, "schuelerauswertung"},
    {symbol::seiteWeiter, "seite_weiter"},
    {symbol::seiteZurueck, "seite_zurueck"},
    {symbol::ton, "ton", 2},
};

constexpr ButtonSymbol schaltflaecheSymbols[] = {
    {symbol::logo, "logo", 1, "breit"},
    {symbol::silUndBen, "sil_und_ben", 1, "breit"},
};

constexpr ButtonSymbol volltextSymbol{symbol::volltext, "volltext"};

struct Look {
    const char* name;
    double sink = 0; ///< How far the plate's face lies below its resting height.
};

// The name serves twice, as the end of the plate's file name ("rund_down") and as the name of the
// finished picture.
constexpr Look up{"up"}, over{"over"}, down{"down", 2};

std::shared_ptr<Artwork> artwork(const QString& name)
{
    return std::make_shared<Artwork>(u"engine/buttons/"_s + name);
}

// With one state the sign is a bare Artwork, which Drucktaster does not take for a state clip, so
// such a button has no states.
std::shared_ptr<DisplayObject> makeSign(const ButtonSymbol& symbol)
{
    const QString sign = QString::fromLatin1(symbol.sign);
    if (symbol.states == 1)
        return artwork(sign);
    auto clip = std::make_shared<Clip>();
    // Drucktaster skips frame 1 of a clip with several frames, so it is left blank. The volume
    // sign gets 6 frames for its 5 states, and state 3 lies on frame 4.
    clip->addFrame(std::make_shared<Shape>());
    for (int state = 1; state <= symbol.states; ++state)
        clip->addFrame(artwork(sign + QString::number(state)));
    return clip;
}

std::shared_ptr<Container> makePicture(const ButtonSymbol& symbol, Look look)
{
    auto picture = std::make_shared<Container>();
    picture->setName(look.name);
    // The plate must go in first: it lies under the sign, and Drucktaster looks for the state clip
    // at index 1.
    picture->addChild(artwork(QString::asprintf("%s_%s", symbol.plate, look.name)));
    const auto sign = makeSign(symbol);
    // Moves the sign down with the face of the pressed plate, by 2.
    sign->setY(look.sink);
    picture->addChild(sign);
    return picture;
}

// Each picture gets a sign of its own, so a state clip exists three times and all three have to be
// kept in step.
template <class T>
std::shared_ptr<T> makeButton(const ButtonSymbol& symbol)
{
    return std::make_shared<T>(symbol.name, Button::States{.up = makePicture(symbol, up),
                                                           .over = makePicture(symbol, over),
                                                           .down = makePicture(symbol, down)});
}

template <class T>
std::shared_ptr<T> addButton(std::span<const ButtonSymbol> symbols, Container& parent, std::string_view name,
                             std::string_view symbol, QPointF position)
{
    // Only the caller's own table is searched: symbol::logo is an error for addDrucktaster(),
    // although it is a valid button.
    const auto found = std::ranges::find(symbols, symbol, &ButtonSymbol::name);
    if (found == symbols.end())
        throw ContractError(u"No such button symbol: "_s + QString::fromUtf8(symbol));
    auto button = makeButton<T>(*found);
    button->setName(name);
    button->setPosition(position);
    // Being added makes a Drucktaster count its states. Before this, setZustand() ignores every
    // value.
    parent.addChild(button);
    return button;
}

/// Its canvas switches between "up" and "down" and sets the tick; only the hover is the button's own.
std::shared_ptr<Clip> makeVolltextButton()
{
    auto button = std::make_shared<Clip>();
    button->setPointerChildren(false);
    button->setHandCursor(true);

    // Frame 1 is the resting look and frame 2 the hover; the two listeners rely on this order.
    Clip* const resting = button->add<Clip>("up").get();
    resting->addFrame(makePicture(volltextSymbol, up));
    resting->addFrame(makePicture(volltextSymbol, over));
    button->on(event::pointerEnter, resting, [resting] { resting->gotoAndStop(2); });
    button->on(event::pointerLeave, resting, [resting] { resting->gotoAndStop(1); });

    // Takes the name "down" from its Look, which is how the canvas can find it beside "up".
    const auto pressed = makePicture(volltextSymbol, down);
    pressed->setVisible(false);
    button->addChild(pressed);
    // Added last, so that the tick lies above both pictures.
    button->add<Artwork>("haken", u"engine/buttons/haken"_s)->setVisible(false);
    return button;
}

} // namespace

std::shared_ptr<Tavin2Drucktaster> addDrucktaster(Container& parent, std::string_view name,
                                                  std::string_view symbol, QPointF position)
{
    return addButton<Tavin2Drucktaster>(drucktasterSymbols, parent, name, symbol, position);
}

std::shared_ptr<Schaltflaeche> addSchaltflaeche(Container& parent, std::string_view name,
                                                std::string_view symbol, QPointF position)
{
    return addButton<Schaltflaeche>(schaltflaecheSymbols, parent, name, symbol, position);
}

void registerButtonSymbols(ClassRegistry& registry)
{
    // The factory keeps a copy of the row and builds new pictures on each call, so no two buttons
    // share a sign.
    for (const ButtonSymbol& symbol : drucktasterSymbols)
        registry.add(symbol.name, [symbol] { return makeButton<Tavin2Drucktaster>(symbol); });
    for (const ButtonSymbol& symbol : schaltflaecheSymbols)
        registry.add(symbol.name, [symbol] { return makeButton<Schaltflaeche>(symbol); });
    registry.add(symbol::volltext, makeVolltextButton);
}

} // namespace tavin
