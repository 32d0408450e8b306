#pragma once

#include "storage/sqlite.h"
#include "storage/storage_files.h"

#include <QLockFile>

#include <array>
#include <optional>

namespace tavin {

/// Replaces the pupils' database by the installation's seed, and keeps the old one as the backup.
///
/// The process may die between or within any of the steps. The pupils' data is then in the database
/// or in the backup, and the next start finishes the job: the user copy of "config.ini", which marks
/// it as done, comes last, and a database that is still the seed is not backed up.
class Seeding {
public:
    /// Due on a first start, when the database is gone, and after an installation with a newer "config.ini".
    static bool isDue(const StorageFiles& files);

    /// Throws StorageError if another instance is seeding.
    explicit Seeding(const StorageFiles& files);
    /// Removes the copies that were prepared and not put in place.
    ~Seeding();
    Seeding(const Seeding&) = delete;
    Seeding& operator=(const Seeding&) = delete;

    /// Takes the steps in order. Throws StorageError at the first that fails.
    void run();
    /// If run() has thrown even so, nothing may be written to the new database: the next start would
    /// seed again and put it over the backup.
    bool hasReplacedDatabase() const { return hasReplacedDatabase_; }

    /// Nothing is replaced before all three copies are prepared.
    using Step = void (Seeding::*)();
    static const std::array<Step, 6> steps;

private:
    void prepareDatabase();
    void prepareConfig();
    void prepareBackup();
    void placeBackup();
    void placeDatabase();
    void placeConfig();
    void removePreparedCopies();

    StorageFiles files_;
    QLockFile lock_;
    /// Keeps other instances from writing to the old database once it has been copied.
    std::optional<sqlite::Connection> old_;
    bool hasBackup_ = false;
    bool hasReplacedDatabase_ = false;
};

} // namespace tavin
