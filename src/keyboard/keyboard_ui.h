#pragma once

#include "keyboard/keyboard_layouts.h"
#include "runtime/display/container.h"

namespace tavin {

/// The visible keyboard: a black band with the keys of one layout.
///
/// It switches layouts by itself, and announces every other key as a KeyBoardEvent, UPDATE or CUSTOM.
/// Shift holds for one key.
class KeyBoardUI final : public Container {
public:
    KeyBoardType currentType() const { return currentType_; }

    /// Makes all keys anew, to fill the width of the stage. Without a type the layout stays.
    void build(std::optional<KeyBoardType> type = {});
    /// Does what the key with this text does.
    void changeLayout(const QString& kid, const QVariantMap& customEvent = {});

private:
    std::shared_ptr<Container> makeRow(const KeyRow& records, double stageWidth);

    KeyBoardType currentType_ = KeyBoardType::AlphabetsLower;
};

} // namespace tavin
