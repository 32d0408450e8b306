#pragma once

#include "keyboard/keyboard_layouts.h"
#include "runtime/display/container.h"
#include "runtime/time/tween.h"

namespace tavin {

/// One key on the screen. It is named "key_" and its text without braces: "key_q", "key_del".
class BaseKey : public Container {
protected:
    /// The body runs from `color1` at the top to `color2` at the bottom.
    BaseKey(std::uint32_t color1, std::uint32_t color2, const QString& text, QSizeF size);

private:
    void addLabel(const QString& text, const QRectF& body);
    /// 1 is the look of a pressed key, 0 the plain one.
    void tintTo(double amount);

    double tint_ = 0;
    Tween tinting_;
};

class DarkKey final : public BaseKey {
public:
    DarkKey(const QString& text, QSizeF size) : BaseKey(0x4B4D4C, 0x333534, text, size) {}
};

class LightKey final : public BaseKey {
public:
    LightKey(const QString& text, QSizeF size) : BaseKey(0x898989, 0x414141, text, size) {}
};

namespace KeyFactory {
/// The key of a record, its width scaled by `factor` and cut to whole points.
std::shared_ptr<BaseKey> getKey(const KeyRecord& record, double factor);
} // namespace KeyFactory

} // namespace tavin
