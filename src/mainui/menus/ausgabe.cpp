#include "mainui/menus/ausgabe.h"

#include <QString>

#include <stdexcept>

namespace tavin {

QStringView ausgabeName(Ausgabe ausgabe)
{
    switch (ausgabe) {
    case Ausgabe::foerder:
        return u"foerder";
    case Ausgabe::standard2015:
        return u"standard_2015";
    case Ausgabe::standard:
        break;
    }
    return u"standard";
}

Ausgabe ausgabeNamens(QStringView name)
{
    for (const Ausgabe ausgabe : alleAusgaben) {
        if (ausgabeName(ausgabe) == name)
            return ausgabe;
    }
    throw std::invalid_argument("unknown edition: " + name.toString().toStdString());
}

} // namespace tavin
