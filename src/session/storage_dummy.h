#pragma once

#include "session/storage_connector.h"

namespace tavin {

/// The storage of a run without a database. It keeps nothing, answers no query and cannot fail.
class StorageDummy : public StorageConnector {
public:
    StorageDummy();

    void getstaticdata() override;
    void getdynamicdata() override;
    int BLID() override { return 1; }

    void getTotalResults(ResultsView&) override {}
    void getGameResults(ResultsView&, const QString&) override {}
    void getGameDetails(ResultsView&, int) override {}

    std::vector<UserRow> getUsers() override { return {}; }
    bool setUserActive(int) override { return true; }
    bool saveUsers(const std::vector<UserRow>&) override { return true; }

    bool isPersistent() const override { return false; }
    bool isInitial() override { return false; }

protected:
    DatenbankWriteResult write(const Parameters*, const GameResult*) override { return {}; }
};

} // namespace tavin
