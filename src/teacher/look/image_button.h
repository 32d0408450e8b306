#pragma once

#include "teacher/look/drucktaster_skins.h"

#include <QAbstractButton>

#include <functional>

namespace tavin {

/// A push-button made of pictures: round without a label, long with one.
/// It looks the same under the pointer, and is half transparent while disabled.
class ImageButton : public QAbstractButton {
public:
    static constexpr QSize roundSize{48, 48};
    static constexpr QSize longSize{200, 48};

    ImageButton(QWidget& parent, const QString& name, DrucktasterSkin skin, const QString& label = {});

    const DrucktasterSkin& skin() const { return skin_; }
    void setSkin(DrucktasterSkin skin);

    /// What a click does after it has played the push-button sound.
    void onClick(std::function<void()> action);

    QSize sizeHint() const override { return text().isEmpty() ? roundSize : longSize; }
    QSize minimumSizeHint() const override { return skin_.minimumSize; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void paintFace(QPainter& painter, bool down) const;

    DrucktasterSkin skin_;
};

} // namespace tavin
