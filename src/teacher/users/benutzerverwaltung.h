#pragma once

#include "runtime/time/timer.h"
#include "session/result_rows.h"
#include "teacher/look/theme.h"

namespace tavin {

class AlertBox;
class ImageButton;
class TeacherTools;
class UserList;
struct UserNameChangeEvent;

/// The user management: a click makes a pupil the active one, and the pupils can be renamed.
class Benutzerverwaltung : public View, public Object {
public:
    /// Copies the settings and the three user operations, and lists the pupils.
    Benutzerverwaltung(QWidget& parent, TeacherTools& application);

    /// The pupils that the tools list when they run without a host.
    static std::vector<UserRow> allUsers();

    /// Ends any editing, and lists the pupils as the storage holds them.
    void refresh();
    void hideedit(bool hidden);

    const std::vector<UserRow>& users() const { return users_; }
    bool isEditing() const { return editing_; }

private:
    void changeUser(int row);
    void makeUsersEditable();
    void checkUserName(const UserNameChangeEvent& change);
    /// Whether another row holds the same name. Only the row tested last carries a mark.
    bool markIfDuplicate(int row);
    void returnFocusTo(int row);
    void saveUserNames();
    void arrange();

    TeacherTools& application_;
    bool usersRenamable_;
    int showItems_;
    std::function<std::vector<UserRow>()> getUsers_;
    std::function<bool(int)> setUserActive_;
    std::function<bool(const std::vector<UserRow>&)> saveUsers_;

    std::vector<UserRow> users_;
    bool editing_ = false;
    bool editHidden_ = false;
    /// The view itself is moving the focus.
    bool noFocusOut_ = false;
    Timer focusReturn_;

    Heading* title_;
    QLabel* hint_;
    Card* card_;
    UserList* userList_;
    ImageButton* closeButton_;
    ImageButton* editplayers_;
    ImageButton* cancelButton_;
    AlertBox* alert_;
};

} // namespace tavin
