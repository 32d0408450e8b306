/*
 * Stores reading progress as 0 or 100 under a parameter whose name is built once from edition and
 * chapter.
 */
#include "exercise/fibelseiten/lesen/lesefortschritt.h"

#include "session/tavin_session.h"

namespace tavin {

Lesefortschritt::Lesefortschritt(int version, bool foerder, int kapitel)
    : parameter_(u"prozentfortschritt_UE_lesetexte_"_s)
{
    if (version == 2015)
        parameter_ += u"2015_"_s;
    else if (foerder)
        parameter_ += u"foerderfibel_"_s;
    parameter_ += QString::number(kapitel);
}

void Lesefortschritt::begonnen() const
{
    // A missing value reads as 0; one above 0 is left alone, so starting again does not undo a
    // finished chapter.
    if (TavinSession::variablen()->getParam(parameter_, u"0"_s).toInt() <= 0)
        schreiben(0);
}

void Lesefortschritt::gelesen() const
{
    schreiben(100);
}

void Lesefortschritt::schreiben(int prozent) const
{
    const StorageConnector::Parameters parameters{{.name = parameter_, .value = QString::number(prozent)}};
    TavinSession::storage()->setdynamicdataresult(parameters);
}

} // namespace tavin
