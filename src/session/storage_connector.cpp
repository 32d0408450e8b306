/*
 * Stores each freshly loaded record in TavinSession before announcing it, and follows with
 * allLoaded once both kinds have arrived.
 */
#include "session/storage_connector.h"

#include "session/tavin_session.h"

namespace tavin {

StorageConnector::StorageConnector()
{
    // Registered during construction, ahead of any outside listener.
    on(konstantenLoaded, this, &StorageConnector::loadwatcher);
    on(variablenLoaded, this, &StorageConnector::loadwatcher);
}

void StorageConnector::publish(DatenbankKonstanten konstanten)
{
    TavinSession::konstantenInstance(std::move(konstanten));
    dispatch(konstantenLoaded);
}

void StorageConnector::publish(DatenbankVariablen variablen)
{
    TavinSession::variablenInstance(std::move(variablen));
    dispatch(variablenLoaded);
}

void StorageConnector::loadwatcher(const Event& loaded)
{
    (loaded.type() == konstantenLoaded ? konstantenLoaded_ : variablenLoaded_) = true;
    // The flags are never reset, so a later reload of either record sends allLoaded again.
    if (konstantenLoaded_ && variablenLoaded_)
        dispatch(allLoaded);
}

} // namespace tavin
