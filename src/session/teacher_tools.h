#pragma once

#include "runtime/display/container.h"
#include "session/result_rows.h"

// The contract between the teacher tools and their host. Neither links the other.

namespace tavin {

namespace event {
/// On the tools, and then on their module's main object, once: the tools exist and can be set up.
inline constexpr std::string_view applicationComplete = "applicationComplete";
/// On the tools: the teacher has closed the results, or the user management.
inline constexpr std::string_view closeSA = "closeSA";
inline constexpr std::string_view closeBW = "closeBW";
} // namespace event

/// The pupil results ("SA") and the user management ("BW"), as large as the stage.
///
/// The host fills the fields when it hears event::applicationComplete. A view copies the settings
/// and operations when it is first shown; the texts are read at every refreshSA().
class TeacherTools : public Container {
public:
    /// The active pupil's screen name.
    QString username;
    /// Which edition's games and chapters to show.
    QString allGamesName;
    QString allChaptersName;

    /// Each answers the view before it returns, or throws a StorageError.
    std::function<void(ResultsView&)> getTotalResults;
    std::function<void(ResultsView&, const QString& gameName)> getGameResults;
    std::function<void(ResultsView&, int gameResultId)> getGameDetails;

    bool usersRenamable = false;
    /// How many pupils to list; 0 for all.
    int showItems = 3;
    bool useSoftKeyboard = false;

    /// May throw a StorageError.
    std::function<std::vector<UserRow>()> getUsers;
    /// Both tell whether the change was stored.
    std::function<bool(int userId)> setUserActive;
    std::function<bool(const std::vector<UserRow>&)> saveUsers;

    /// Shows the first page of game tiles, with fresh totals.
    virtual void refreshSA() = 0;
    /// Shows the user management as it was left.
    virtual void refreshBW() = 0;
};

/// The main object of the teacher tools' module file.
class TeacherToolsModule : public Container {
public:
    static constexpr std::string_view fileName = "BrisolantumToolModule";

    /// Null until event::applicationComplete.
    virtual TeacherTools* application() const = 0;
};

} // namespace tavin
