/*
 * Builds a file name character by character: "Süße Äpfel" becomes "suesse_aepfel".
 */
#include "text/tavin_string.h"

namespace tavin::TavinString {

QString konvertiereZuDateiname(QStringView input)
{
    QString name;
    name.reserve(input.size());
    for (const QChar c : input) {
        // The ASCII test in the last branch would drop these letters. Capitals are listed too,
        // because only that branch lowers the case.
        if (c == u'ä' || c == u'Ä')
            name += u"ae";
        else if (c == u'ö' || c == u'Ö')
            name += u"oe";
        else if (c == u'ü' || c == u'Ü')
            name += u"ue";
        else if (c == u'ß')
            name += u"ss";
        else if (c == u' ' || c == u'_')
            name += u'_';
        else if (c.unicode() < 0x80 && c.isLetterOrNumber())
            name += c.toLower();
    }
    return name;
}

} // namespace tavin::TavinString
