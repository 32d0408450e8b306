/*
 * Builds the surroundings that the teacher tests share: a storage known to the session, the tools
 * loaded and placed on the stage, and hands to work them. After construction the tools are still
 * unconnected; connectStorage gives them their settings and callbacks. Results stored by play go
 * straight into the storage, and the tools get to them only through those callbacks.
 */
#pragma once

#include "runtime/modules/module_loader.h"
#include "session/game_result.h"
#include "session/tavin_session.h"
#include "storage/storage_sqlite.h"
#include "teacher/brisolantum_tool_module.h"
#include "teacher/teacher_hands.h"

namespace tavin::test {

/// The teacher tools, loaded from their module file onto a stage, beside a freshly seeded database.
class ToolsOnStorage {
public:
    explicit ToolsOnStorage(TestStage& testStage) : teacher(testStage)
    {
        // The session gets its storage before its constants and variables are refreshed. play()
        // later relies on konstanten() to find the id of a configuration.
        TavinSession::storageInstance(storage);
        TavinSession::refreshKonstanten();
        TavinSession::refreshVariablen();

        ModuleLoader loader;
        loader.load(u"app:/modul/aui"_s, TeacherToolsModule::fileName);
        // Evaluated anew on each call, because the content appears only while the loader works.
        // Until then the cast gives null and the wait goes on.
        const auto module = [&] { return dynamic_cast<TeacherToolsModule*>(loader.content().get()); };
        if (!testStage.waitUntil([&] { return module() && module()->application(); }))
            throw std::runtime_error("the teacher tools did not load");
        stage().addChild(loader.content());
        // Casting to a reference throws if the application is of another type, so the pointer is
        // valid once the constructor is done. It does not own the tools.
        tools = &dynamic_cast<Brisolantum_ToolModule&>(*module()->application());
        testStage.wait(1ms);
    }

    /// Does what a host does.
    void connectStorage()
    {
        tools->username = u"Mia"_s;
        tools->allGamesName = u"allGames_2015_nofoerder"_s;
        tools->allChaptersName = u"allChapters_2015"_s;
        tools->usersRenamable = true;
        // Zero sets no limit on the list of pupils, whereas 3 would show just the first three.
        tools->showItems = 0;
        // Each callback holds its own copy of the shared pointer, so the storage lives at least as
        // long as the tools keep the callback.
        tools->getTotalResults = std::bind_front(&StorageSQLite::getTotalResults, storage);
        tools->getGameResults = std::bind_front(&StorageSQLite::getGameResults, storage);
        tools->getGameDetails = std::bind_front(&StorageSQLite::getGameDetails, storage);
        tools->getUsers = std::bind_front(&StorageSQLite::getUsers, storage);
        tools->setUserActive = std::bind_front(&StorageSQLite::setUserActive, storage);
        tools->saveUsers = std::bind_front(&StorageSQLite::saveUsers, storage);
    }

    /// Stores a run of the configuration `key`, with one exercise for each list of wrong answers.
    void play(const QString& key, const std::vector<QStringList>& mistakes,
              const QString& startedAt = u"2016-03-07 09:05:00"_s, int seconds = 125)
    {
        const int id = TavinSession::konstanten()->getGameconfigurationByFlashname(key).gameconfigurationId;
        DatenbankVariablenSaveGameresult result(static_cast<int>(mistakes.size()), id);
        result.startedAt = startedAt;
        result.durationSec = seconds;
        for (const QStringList& answers : mistakes) {
            // Numbers start at 1. The mistakes {{}, {"a", "b"}} make "Satz 1" without attempts and
            // "Satz 2" with two.
            const auto number = result.gameexercises.size() + 1;
            result.gameexercises.push_back({u"Satz %1"_s.arg(number), u"Wort %1"_s.arg(number)});
            for (const QString& answer : answers)
                result.gameexercises.back().attempts.push_back({answer});
        }
        // Id 0 stands for an unknown key. It is tested first, so nothing is written in that case.
        if (id == 0 || storage->setdynamicdataresult(result).refused)
            throw std::runtime_error("no result was stored for " + key.toStdString());
    }

    std::shared_ptr<StorageSQLite> storage = std::make_shared<StorageSQLite>();
    Brisolantum_ToolModule* tools = nullptr;
    TeacherHands teacher;
};

/// The place of "Silbenpuzzle" among the tiles, and its key for a double page of the 2015 edition.
inline constexpr int puzzleTile = 5;
inline QString puzzle(int page)
{
    return u"UE_silbenpuzzle_2015_%1"_s.arg(page);
}

} // namespace tavin::test
