/*
 * Builds the starter's own screen: a background, the intro video with its close button, and a
 * hidden error panel above them. removeIntro() takes the video and its button away,
 * showLoadingGround() adds a plate behind the place of the loading bar, and showError() replaces
 * that plate with the panel. Children stack in the order in which they are added, so the order in
 * the constructor matters.
 */
#include "starter/main_starter.h"

#include "runtime/display/artwork.h"
#include "runtime/display/shape.h"
#include "runtime/display/stage.h"
#include "runtime/text/text_field.h"

namespace tavin {
namespace {

constexpr std::uint32_t ink = 0x3B3A4A;
constexpr std::uint32_t deepTeal = 0x1B9C92;

/// Looks like the engine's buttons, which the starter cannot use: they come with the UI module.
std::shared_ptr<Button> makeButton(std::string_view name, const QString& sign, QPointF position, double scale)
{
    // Builds a separate picture for each state. When pressed, the sign sits 2 units lower on its
    // plate, so that the button seems to give way.
    const auto state = [&sign](const QString& plate, double pressed) {
        auto picture = std::make_shared<Container>();
        picture->add<Artwork>("platte", u"engine/buttons/rund_"_s + plate);
        picture->add<Artwork>("zeichen", u"engine/buttons/"_s + sign)->setY(pressed);
        return picture;
    };
    auto button = std::make_shared<Button>(
        Button::States{.up = state(u"up"_s, 0), .over = state(u"over"_s, 0), .down = state(u"down"_s, 2)});
    button->setName(name);
    button->setPosition(position);
    button->setScale(scale);
    return button;
}

std::shared_ptr<TextField> addText(Container& panel, std::string_view name, const QRectF& box,
                                   TextFormat format)
{
    // The box is in the panel's coordinates; its size goes to the field and its corner becomes the
    // position.
    auto field = panel.add<TextField>(name, box.size(), std::move(format));
    field->setPosition(box.topLeft());
    field->setWordWrap(true);
    return field;
}

} // namespace

MainStarter::MainStarter()
    : video(std::make_shared<VideoPlayer>(stageArea.size())),
      drucktasterSchliessen(makeButton("drucktasterSchliessen", u"schliessen"_s, {728, 16}, 1.15)),
      drucktasterOk(makeButton("drucktasterOk", u"ok"_s, {364, 432}, 1.5))
{
    add<Artwork>("hintergrund", u"starter/hintergrund"_s);
    video->setName("video");
    addChild(video);
    addChild(drucktasterSchliessen);

    fehler_ = add<Container>("fehler");
    fehler_->setVisible(false);
    fehler_->add<Artwork>("weiss", u"starter/fehlertafel"_s);
    titel_ = addText(*fehler_, "titel", {176, 107, 510, 44}, {.size = 28, .color = ink, .bold = true});
    textfield_ = addText(*fehler_, "textfield", {112, 178, 576, 250}, {.size = 18, .color = ink});
    // As a child of the panel, the button appears and disappears with it.
    fehler_->addChild(drucktasterOk);
}

void MainStarter::removeIntro()
{
    // This only takes the two off the screen; the members still hold them.
    removeChild(*video);
    removeChild(*drucktasterSchliessen);
}

void MainStarter::showLoadingGround(const QRectF& bar)
{
    auto ground = add<Shape>("ladegrund");
    // The plate reaches 8 units beyond the bar on every side: a bar of 600 x 40 gets one of 616 x
    // 56.
    ground->graphics().drawRoundedRect(bar.adjusted(-8, -8, 8, 8), 10, rgb(deepTeal));
    ladegrund_ = std::move(ground);
}

void MainStarter::showError(const QString& title, const QString& text)
{
    // The plate was added after the panel and so lies above it; left there, it could cover the
    // message. It is null if showLoadingGround() was not called, as when the start fails earlier.
    if (ladegrund_)
        removeChild(*ladegrund_);
    titel_->setText(title);
    textfield_->setText(text);
    fehler_->setVisible(true);
}

} // namespace tavin
