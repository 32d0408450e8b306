/*
 * Publishes a fixed screen name and otherwise default records, so that readers find both without a
 * database.
 */
#include "session/storage_dummy.h"

#include "runtime/core/trace.h"

namespace tavin {

StorageDummy::StorageDummy()
{
    trace(u"StorageDummy instanciated"_s);
}

void StorageDummy::getstaticdata()
{
    publish(DatenbankKonstanten{.screenname = u"Spieler Standard"_s});
}

void StorageDummy::getdynamicdata()
{
    publish(DatenbankVariablen{});
}

} // namespace tavin
