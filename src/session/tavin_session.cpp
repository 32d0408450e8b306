/*
 * Keeps the storage and the pupil's two records in one class-wide set of slots, and builds the
 * paths to the installation's files. A refresh asks the storage to load; the storage hands the new
 * record to konstantenInstance() or variablenInstance(), and readers fetch it from its slot.
 * Needing an empty slot raises a ContractError, while storage() simply returns null.
 */
#include "session/tavin_session.h"

#include "runtime/core/class_wide.h"
#include "runtime/core/errors.h"
#include "runtime/core/files.h"
#include "session/starter_basis.h"

namespace tavin {
namespace {

struct SessionSlots {
    std::shared_ptr<StorageConnector> storage;
    std::shared_ptr<const DatenbankKonstanten> konstanten;
    std::shared_ptr<const DatenbankVariablen> variablen;
};

SessionSlots& session()
{
    return classWide<SessionSlots>();
}

// Returns a reference to the slot itself; the record getters copy it into a shared_ptr of the
// caller's own.
template <class T>
const std::shared_ptr<T>& required(const std::shared_ptr<T>& slot, const QString& complaint)
{
    if (!slot)
        throw ContractError(complaint);
    return slot;
}

StorageConnector& installedStorage()
{
    return *required(session().storage, u"no storage installed"_s);
}

} // namespace

void TavinSession::storageInstance(std::shared_ptr<StorageConnector> storage)
{
    session().storage = std::move(storage);
}

StorageConnector* TavinSession::storage()
{
    return session().storage.get();
}

std::shared_ptr<const DatenbankKonstanten> TavinSession::konstanten()
{
    return required(session().konstanten, u"storage.konstanten not loaded"_s);
}

std::shared_ptr<const DatenbankVariablen> TavinSession::variablen()
{
    return required(session().variablen, u"storage.variablen not loaded"_s);
}

void TavinSession::konstantenInstance(DatenbankKonstanten konstanten)
{
    session().konstanten = std::make_shared<DatenbankKonstanten>(std::move(konstanten));
}

void TavinSession::variablenInstance(DatenbankVariablen variablen)
{
    session().variablen = std::make_shared<DatenbankVariablen>(std::move(variablen));
}

void TavinSession::refreshKonstanten()
{
    installedStorage().getstaticdata();
}

void TavinSession::refreshVariablen()
{
    installedStorage().getdynamicdata();
}

int TavinSession::BLID()
{
    return installedStorage().BLID();
}

QString TavinSession::appRoot()
{
    // "modul/aui/" becomes "app:/modul/aui/" in the installed application and stays a relative
    // path elsewhere.
    return files::isInstalledApplication() ? u"app:/"_s : QString();
}

QString TavinSession::getAppRootObb(const QString& path)
{
    const StarterBasis* starter = StarterBasis::instance();
    // Both checks are needed: there may be no starter, and calling an empty std::function throws.
    return starter && starter->getFileUrl ? starter->getFileUrl(path, "main") : appRoot() + path;
}

std::string_view TavinSession::env()
{
    return files::isInstalledApplication() ? ENV_APP : ENV_WEB;
}

} // namespace tavin
