#include "runtime/text/font.h"

#include "text/literals.h"

namespace tavin {

QFont schoolFont(int size, bool bold)
{
    QFont font(u"Andika"_s);
    font.setPixelSize(size);
    font.setBold(bold);
    // Without hinting a text takes the same room at every scale of the stage.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    // Any letter spacing turns the ligatures off; Qt has no other switch for them.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.0 / 32);
    return font;
}

} // namespace tavin
