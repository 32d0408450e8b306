/*
 * Shows loading progress as one turn of a picture above two centered status lines. The frame
 * number of the clip sets the angle.
 */
#include "session/loading_clip.h"

#include "runtime/display/artwork.h"
#include "runtime/text/text_field.h"

namespace tavin {
namespace {

constexpr std::uint32_t ink = 0x3B3A4A;
constexpr int steps = 100;

std::shared_ptr<TextField> addLine(Container& clip, std::string_view name, double y, double size, bool bold)
{
    auto line = clip.add<TextField>(
        name, QSizeF(740, 36), TextFormat{.size = size, .color = ink, .bold = bold, .align = Align::Center});
    // With a width of 740, this centers the line at x = 400, where the picture is placed too.
    line->setPosition(30, y);
    return line;
}

} // namespace

Tavin2ModulLadezustand_swc::Tavin2ModulLadezustand_swc()
    : tf1(addLine(*this, "tf1", 316, 24, true)), tf2(addLine(*this, "tf2", 354, 20, false)),
      rotation_(add<Artwork>("LadezustandRotation", u"starter/ladezustand"_s))
{
    rotation_->setPosition(400, 176);
    // 0 to 100 % are 101 states, hence one frame more than steps.
    setTotalFrames(steps + 1);
}

void Tavin2ModulLadezustand_swc::showFrame(int frame)
{
    // Frame 1 gives 0 degrees, frame 26 gives 90, and frame 101 completes the turn.
    rotation_->setRotation(360.0 * (frame - 1) / steps);
}

} // namespace tavin
