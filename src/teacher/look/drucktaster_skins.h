#pragma once

#include <QSize>
#include <QStringView>

namespace tavin {

/// The look of an ImageButton. Its up and down pictures are this sign on the up and the down plate.
struct DrucktasterSkin {
    /// A picture below art/, 48 points square.
    QStringView sign;
    QSize minimumSize{21, 21};
};

inline constexpr DrucktasterSkin DrucktasterWeiterSkin{u"engine/buttons/seite_weiter"};
inline constexpr DrucktasterSkin DrucktasterZurueckSkin{u"engine/buttons/seite_zurueck"};
inline constexpr DrucktasterSkin DrucktasterSchliessenSkin{u"engine/buttons/schliessen"};
inline constexpr DrucktasterSkin DrucktasterOKSkin{u"engine/buttons/ok", {74, 21}};
inline constexpr DrucktasterSkin DrucktasterBearbeitenSkin{u"engine/buttons/benutzerwechsel", {74, 21}};
inline constexpr DrucktasterSkin DrucktasterAbbrechenSkin{u"engine/buttons/schliessen", {74, 21}};

} // namespace tavin
