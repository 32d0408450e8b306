/*
 * Draws the keys of the keyboard and lights them up while they are pressed. getKey() picks the
 * dark or light class for a record, and the shared constructor draws the body, adds a picture or
 * text as label and connects the pointer events to tintTo(). What a click means is left to whoever
 * listens to the key.
 */
#include "keyboard/keys.h"

#include "runtime/display/artwork.h"
#include "runtime/events/input_events.h"
#include "runtime/text/text_field.h"
#include "text/literals.h"

#include <QLinearGradient>

namespace tavin {

namespace {

QString nameOf(const QString& text)
{
    // The size check keeps the plain character key "{" whole, while "{del}" becomes "del".
    const bool braced = text.size() > 2 && text.startsWith(u'{');
    return braced ? text.mid(1, text.size() - 2) : text;
}

bool hasPicture(const QString& text)
{
    return text == keytext::del || text == keytext::shift || text == keytext::close || text == keytext::tab ||
           text == keytext::enter;
}

} // namespace

BaseKey::BaseKey(std::uint32_t color1, std::uint32_t color2, const QString& text, QSizeF size)
{
    setName("key_" + nameOf(text).toStdString());
    setHandCursor(true);
    // The label takes no pointer events of its own, so a press on it counts as a press on the key.
    setPointerChildren(false);

    const QRectF body({0, 0}, size);
    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    fill.setStops({{0, rgb(color1)}, {1, rgb(color2)}});
    graphics().drawRoundedRect(body, 2.5, fill);
    addLabel(text, body);

    on(event::pointerDown, this, [this] { tintTo(1); });
    on(event::pointerUp, this, [this] { tintTo(0); });
}

void BaseKey::addLabel(const QString& text, const QRectF& body)
{
    if (text == keytext::space)
        return;
    if (hasPicture(text)) {
        add<Artwork>("char", u"keyboard/"_s + nameOf(text))->fitInto(body.adjusted(7, 7, -7, -7));
        return;
    }
    const auto label = add<TextField>(
        "char", text, TextFormat{.size = 30, .color = 0xFFFFFF, .bold = true, .align = Align::Center});
    label->setPosition(body.center() - label->localBounds().center());
}

void BaseKey::tintTo(double amount)
{
    // The tween starts from the current tint, so a key released early, say at 0.4, fades from
    // there without a jump.
    tinting_.start({.from = tint_, .to = amount, .duration = 100ms}, [this](double tint) {
        tint_ = tint;
        setFilters(tint > 0 ? Filters{ColorFilter{.brightness = 1 + 0.3 * tint, .contrast = 1 + 0.1 * tint}}
                            : Filters{});
    });
}

std::shared_ptr<BaseKey> KeyFactory::getKey(const KeyRecord& record, double factor)
{
    // Only the width is scaled: a width of 70 with a factor of 1.09 gives 76.3, cut to 76, and the
    // height stays.
    const QSize size(static_cast<int>(record.width * factor), record.height);
    if (record.shade == KeyRecord::Shade::Dark)
        return std::make_shared<DarkKey>(record.text, size);
    return std::make_shared<LightKey>(record.text, size);
}

} // namespace tavin
