#pragma once

#include "runtime/events/event_dispatcher.h"
#include "session/records.h"
#include "session/result_rows.h"
#include "session/storage_error.h"

namespace tavin {

class DatenbankVariablenSaveGameresult;

/// Everything that the program keeps about a pupil goes through here.
///
/// Every operation is complete, with its events and callbacks, when it returns. One that reads throws
/// StorageError if it cannot. One that writes never throws it, so that a child's game is not broken off:
/// it writes all or nothing, says which in its result, and sends `writeRefused` for nothing.
class StorageConnector : public EventDispatcher {
public:
    using Parameters = std::vector<DatenbankVariablenSaveupdateParameter>;
    using GameResult = DatenbankVariablenSaveGameresult;

    /// The new record is in TavinSession.
    static constexpr std::string_view konstantenLoaded = "konstantenLoaded";
    static constexpr std::string_view variablenLoaded = "variablenLoaded";
    /// With every load once both records are there, and before others hear of that load.
    static constexpr std::string_view allLoaded = "allLoaded";
    static constexpr std::string_view writeRefused = "writeRefused";

    /// Loads the active pupil's constants into TavinSession.
    virtual void getstaticdata() = 0;
    /// Loads the active pupil's variables into TavinSession.
    virtual void getdynamicdata() = 0;
    /// The active pupil's id.
    virtual int BLID() = 0;

    /// Writes the parameters and reloads the variables, even for an empty list.
    DatenbankWriteResult setdynamicdataresult(const Parameters& parameters)
    {
        return write(&parameters, nullptr);
    }
    DatenbankWriteResult setdynamicdataresult(const GameResult& result) { return write(nullptr, &result); }
    DatenbankWriteResult setdynamicdataresult(const Parameters& parameters, const GameResult& result)
    {
        return write(&parameters, &result);
    }

    // Each answers by calling `app` back, unless the storage keeps nothing.
    virtual void getTotalResults(ResultsView& app) = 0;
    virtual void getGameResults(ResultsView& app, const QString& gameName) = 0;
    virtual void getGameDetails(ResultsView& app, int gameResultId) = 0;

    /// The pupils that the user list offers.
    virtual std::vector<UserRow> getUsers() = 0;
    /// The records in TavinSession stay the previous pupil's until they are refreshed. False if refused.
    virtual bool setUserActive(int userId) = 0;
    /// Renames the pupils. False if refused.
    virtual bool saveUsers(const std::vector<UserRow>& users) = 0;

    /// Whether what is written can be read back.
    virtual bool isPersistent() const = 0;
    /// Whether this run began with a fresh database. It says so only once.
    virtual bool isInitial() = 0;

protected:
    StorageConnector();

    /// Either may be null.
    virtual DatenbankWriteResult write(const Parameters* parameters, const GameResult* result) = 0;

    /// Hands a freshly loaded record to TavinSession and announces it.
    void publish(DatenbankKonstanten konstanten);
    void publish(DatenbankVariablen variablen);

private:
    void loadwatcher(const Event& loaded);

    bool konstantenLoaded_ = false;
    bool variablenLoaded_ = false;
};

} // namespace tavin
