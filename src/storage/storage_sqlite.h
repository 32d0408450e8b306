#pragma once

#include "session/storage_connector.h"
#include "storage/sqlite.h"
#include "storage/storage_files.h"

#include <functional>
#include <optional>

namespace tavin {

/// The storage of the installed application: one SQLite file, seeded from the installation.
class StorageSQLite final : public StorageConnector {
public:
    /// Uses the application's two directories. Touches no file until the first operation.
    StorageSQLite();
    explicit StorageSQLite(StorageFiles files);

    void getstaticdata() override;
    void getdynamicdata() override;
    int BLID() override;

    void getTotalResults(ResultsView& app) override;
    void getGameResults(ResultsView& app, const QString& gameName) override;
    void getGameDetails(ResultsView& app, int gameResultId) override;

    std::vector<UserRow> getUsers() override;
    bool setUserActive(int userId) override;
    bool saveUsers(const std::vector<UserRow>& users) override;

    bool isPersistent() const override { return true; }
    bool isInitial() override;

    /// Opens the database on first use, after seeding it if that is due.
    sqlite::Connection& dbconnection();

private:
    DatenbankWriteResult write(const Parameters* parameters, const GameResult* result) override;

    void seedIfDue();
    void updateBLID();
    void writeParameters(const Parameters& parameters);
    void writeResult(const GameResult& result);
    /// Does `work` in one transaction. If any of it fails, announces that and gives false.
    bool transact(const std::function<void()>& work);

    StorageFiles files_;
    std::optional<sqlite::Connection> connection_;
    int blid_ = 0;
    bool initial_ = false;
};

} // namespace tavin
