/*
 * Draws a push-button from a plate picture, a sign and a label, and plays a sound before it runs
 * the action of a click. Whether there is a label decides the plate, the preferred size and the
 * indent. An enabled button is painted straight onto the widget, a disabled one by way of an
 * image.
 */
#include "teacher/look/image_button.h"

#include "runtime/core/errors.h"
#include "runtime/media/sound.h"
#include "runtime/text/font.h"
#include "teacher/look/theme.h"

#include <QPainter>

namespace tavin {

namespace {

constexpr QStringView drucktasterSnd = u"app:/mp3/effekte/Tavin2Drucktaster_snd.mp3";

} // namespace

ImageButton::ImageButton(QWidget& parent, const QString& name, DrucktasterSkin skin, const QString& label)
    : QAbstractButton(&parent), skin_(skin)
{
    setObjectName(name);
    setText(label);
    setCursor(Qt::PointingHandCursor);
    // A press takes the focus from a name field, which has the name tested.
    setFocusPolicy(Qt::ClickFocus);
    // Needs the label set above, since sizeHint() chooses the round or the long size by it.
    resize(sizeHint());
}

void ImageButton::setSkin(DrucktasterSkin skin)
{
    skin_ = skin;
    update();
}

// Each call adds a connection, so a second action would run besides the first and not replace it.
void ImageButton::onClick(std::function<void()> action)
{
    connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] {
        Sound(drucktasterSnd.toString()).play();
        // No exception may pass through Qt.
        guarded(action);
    });
}

void ImageButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (isEnabled())
        return paintFace(painter, isDown());

    // Dimmed as one picture, or its layers would show through each other.
    const double scale = painter.deviceTransform().m11();
    // Sized in device pixels to stay sharp: at a scale of 1.5, a button of 48 by 48 gets an image
    // of 72 by 72.
    QImage face(size() * scale, QImage::Format_ARGB32_Premultiplied);
    face.fill(Qt::transparent);
    {
        QPainter facePainter(&face);
        facePainter.scale(scale, scale);
        paintFace(facePainter, false);
    }
    painter.setOpacity(0.5);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), face);
}

void ImageButton::paintFace(QPainter& painter, bool down) const
{
    const QString plate = text().isEmpty() ? u"engine/buttons/rund"_s : u"teacher/taster"_s;
    theme::paintPicture(painter, plate + (down ? u"_down"_s : u"_up"_s), rect());

    // The plate is already drawn and stays put; only the sign and the label sink by 2 while
    // pressed.
    painter.translate(text().isEmpty() ? 0 : 6, down ? 2 : 0);
    theme::paintPicture(painter, skin_.sign.toString(), QRect({}, roundSize));
    // Starts behind the sign. On a button 200 wide the text gets 136 and, with the indent of 6,
    // ends 10 before the right edge.
    theme::paintLine(painter, QRectF(48, 0, width() - 64, 44), text(), schoolFont(16, true));
}

} // namespace tavin
