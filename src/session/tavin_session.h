#pragma once

#include "session/storage_connector.h"

namespace tavin {

/// Where every module finds the shared state of the run: the storage, the active pupil's records,
/// and the way to the installation's files.
class TavinSession {
public:
    static constexpr std::string_view ENV_APP = "app";
    static constexpr std::string_view ENV_WEB = "web";

    TavinSession() = delete;

    static void storageInstance(std::shared_ptr<StorageConnector> storage);
    /// Null until a starter has installed one.
    static StorageConnector* storage();

    /// Every load brings a new record; whoever holds the old one keeps the old values.
    /// Reading before the first load is a ContractError.
    static std::shared_ptr<const DatenbankKonstanten> konstanten();
    static std::shared_ptr<const DatenbankVariablen> variablen();
    static void konstantenInstance(DatenbankKonstanten konstanten);
    static void variablenInstance(DatenbankVariablen variablen);

    // These three need a storage, and throw StorageError if it cannot be read.
    static void refreshKonstanten();
    static void refreshVariablen();
    static int BLID();

    /// What to put before a path in the installation.
    static QString appRoot();
    /// The URL of a large medium or a canvas: in the tablet's expansion file, else below appRoot().
    static QString getAppRootObb(const QString& path);
    /// ENV_APP for the installed application, ENV_WEB in any other host.
    static std::string_view env();
};

} // namespace tavin
