#pragma once

#include "mainui/menus/doppelseite.h"
#include "runtime/display/container.h"
#include "runtime/text/text_field.h"

/// What the start page, the page menus and the options window have in common in their look.
namespace tavin::gestaltung {

inline constexpr std::uint32_t papier = 0xFFFDF6;
inline constexpr std::uint32_t tinte = 0x3B3A4A;
inline constexpr std::uint32_t blasseTinte = 0x77748C;

/// The middle of what the closed sidebar leaves of the stage.
inline constexpr double mitteX = 410;

/// Each tab of the start page has a landscape, which the menus of its pages share.
inline constexpr int reiterzahl = 5;
inline constexpr int seitenProReiter = 9;

constexpr int reiterVon(int doppelseite)
{
    return (doppelseite + seitenProReiter - 1) / seitenProReiter;
}

/// The new letters of a page, or a word for a page that has none.
QStringList ueberschrift(const Doppelseite& seite);

std::uint32_t reiterfarbe(int reiter);
void addLandschaft(Container& eltern, int reiter);

/// A rounded card with a border and a soft shadow below it.
void drawKarte(Graphics& graphics, const QRectF& flaeche, double radius, const QColor& rand,
               const QColor& grund = rgb(papier));

/// Wrapped to the box's width and centred in its height. The pointer passes through it.
std::shared_ptr<TextField> addText(Container& eltern, std::string_view name, const QString& text,
                                   const TextFormat& format, const QRectF& box);
void addBild(Container& eltern, const QString& artwork, const QRectF& box);
void addEmoji(Container& eltern, const QString& emoji, double groesse, QPointF mitte);

} // namespace tavin::gestaltung
