/*
 * Turns the records of a layout into rows of keys on a black band, and clicks on them into layout
 * changes or events. build() replaces all keys and stores the layout in currentType_, which
 * changeLayout() consults to interpret the next key. changeLayout() may in turn call build(), so
 * the keys on screen and currentType_ change together.
 */
#include "keyboard/keyboard_ui.h"

#include "keyboard/keyboard_event.h"
#include "keyboard/keys.h"
#include "runtime/core/trace.h"
#include "runtime/display/stage.h"
#include "runtime/events/input_events.h"
#include "runtime/time/timer.h"
#include "text/literals.h"

namespace tavin {

namespace {
constexpr int margin = 20;
constexpr int rowGap = 10;
} // namespace

void KeyBoardUI::build(std::optional<KeyBoardType> type)
{
    currentType_ = type.value_or(currentType_);
    const double stageWidth = stage().stageSize().width();

    removeAllChildren();
    const auto keyholder = add<Container>("keyholder");
    keyholder->setY(margin);
    int y = 0;
    for (const KeyRow& records : keyboardLayout(currentType_)) {
        const auto row = makeRow(records, stageWidth);
        row->setY(y);
        keyholder->addChild(row);
        y += records.back().height + rowGap;
    }

    graphics().clear();
    // Each row has added a gap below itself, and the last one is taken off again. Four rows of
    // height 50 give y = 240 and a band of 240 - 10 + 40 = 270.
    graphics().drawRect(QRectF(0, 0, stageWidth, y - rowGap + 2 * margin), Qt::black);
}

std::shared_ptr<Container> KeyBoardUI::makeRow(const KeyRow& records, double stageWidth)
{
    const double factor = (stageWidth - 2 * margin) / keyboardWidth;
    auto row = std::make_shared<Container>();
    double x = 0;
    for (const KeyRecord& record : records) {
        const auto key = KeyFactory::getKey(record, factor);
        x += record.leftMargin;
        key->setX(x);
        // The width is read from the drawn key, so that the cut to whole points in getKey() is
        // counted and the row is centred exactly.
        x += key->graphics().bounds().width() + record.rightMargin;
        // The key acts once its click is over: a change of layout throws the key away.
        key->on(event::click, this, [this, record] {
            after(1ms, this, [this, record] { changeLayout(record.text, record.customEvent); });
        });
        row->addChild(key);
    }
    row->setX((stageWidth - x) / 2);
    return row;
}

void KeyBoardUI::changeLayout(const QString& kid, const QVariantMap& customEvent)
{
    // Switching keys end here and are not announced. This also keeps shift itself from reaching
    // the fallback to small letters below.
    if (const auto layout = layoutBehindKey(kid, currentType_)) {
        build(layout);
    } else if (kid == keytext::custom) {
        trace(kid);
        dispatch(KeyBoardEvent(KeyBoardEvent::CUSTOM, customEvent));
    } else {
        dispatch(KeyBoardEvent(KeyBoardEvent::UPDATE, kid));
        if (currentType_ == KeyBoardType::AlphabetsUpper)
            build(KeyBoardType::AlphabetsLower);
    }
}

} // namespace tavin
