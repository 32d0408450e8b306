/*
 * Lets the teacher choose the pupil who practises now and, where allowed, rename pupils. The view
 * is either in choosing or in editing mode; editing_ records which, and arrange() derives texts,
 * buttons and list width from it. Names are checked for duplicates whenever a field reports a
 * change and once more before saving. Saving and cancelling both end in refresh(), which reads the
 * stored names anew and returns to choosing. noFocusOut_ silences the reports that the view's own
 * focus changes set off.
 */
#include "teacher/users/benutzerverwaltung.h"

#include "runtime/core/errors.h"
#include "runtime/core/trace.h"
#include "session/storage_error.h"
#include "session/teacher_tools.h"
#include "teacher/look/alert_box.h"
#include "teacher/look/image_button.h"
#include "teacher/users/user_list.h"
#include "teacher/users/user_list_item_editor.h"
#include "teacher/users/user_name_change_event.h"

#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace tavin {

namespace {

constexpr QRect titleBox{134, 14, 532, 42};
constexpr QRect hintBox{134, 56, 532, 30};
constexpr QRect cardBox{130, 94, 540, 380};
constexpr int cardPadding = 10;
constexpr QPoint firstButtonCorner{190, 490};
constexpr QPoint secondButtonCorner{410, 490};

} // namespace

Benutzerverwaltung::Benutzerverwaltung(QWidget& parent, TeacherTools& application)
    : View(parent), application_(application), usersRenamable_(application.usersRenamable),
      showItems_(application.showItems), getUsers_(application.getUsers),
      setUserActive_(application.setUserActive), saveUsers_(application.saveUsers),
      title_(new Heading(*this, titleBox, 26)), hint_(theme::addLabel(*this, hintBox, 15)),
      card_(new Card(*this)), userList_(new UserList(*card_)),
      closeButton_(new ImageButton(*this, u"closeButton"_s, DrucktasterOKSkin, u"Fertig"_s)),
      editplayers_(new ImageButton(*this, u"editplayers"_s, DrucktasterBearbeitenSkin, u"Namen ändern"_s)),
      cancelButton_(new ImageButton(*this, u"cancel"_s, DrucktasterAbbrechenSkin, u"Abbrechen"_s)),
      alert_(new AlertBox(*this))
{
    setObjectName("benutzerverwaltung");
    card_->setGeometry(cardBox);
    // Both buttons have the same place, since one shows while choosing and the other while
    // editing.
    editplayers_->move(secondButtonCorner);
    cancelButton_->move(secondButtonCorner);

    userList_->onRowClick = [this](int row) { guarded([&] { changeUser(row); }); };
    userList_->on(UserNameChangeEvent::USER_NAME_CHANGED, this, &Benutzerverwaltung::checkUserName);
    // One button with two tasks: it saves while editing and otherwise closes the view.
    closeButton_->onClick([this] { editing_ ? saveUserNames() : application_.dispatch(event::closeBW); });
    editplayers_->onClick([this] { makeUsersEditable(); });
    // Reading the names again is what discards the typed ones.
    cancelButton_->onClick([this] { refresh(); });
    refresh();
}

std::vector<UserRow> Benutzerverwaltung::allUsers()
{
    return {{1, u"Mia"_s, true}, {2, u"Emil"_s}, {3, u"Leyla"_s}, {4, u"Jonas"_s}};
}

void Benutzerverwaltung::refresh()
{
    try {
        // If this throws, users_ keeps its previous rows and the list is shown with those.
        users_ = getUsers_();
    } catch (const StorageError& error) {
        trace(QString::fromUtf8(error.what()));
        alert_->showMessage(u"Die Namen konnten nicht gelesen werden."_s);
    }
    // Zero or less means no limit. With a limit of 3, the fourth pupil is left out.
    if (showItems_ > 0 && showItems_ < std::ssize(users_))
        users_.resize(showItems_);
    editing_ = false;
    // A return still waiting would reach for an editor of the list that is about to be replaced.
    focusReturn_.stop();
    // A field that still has the focus reports once more as it goes.
    const QScopedValueRollback ignoreReports(noFocusOut_, true);
    userList_->showUsers(users_);
    arrange();
}

void Benutzerverwaltung::hideedit(bool hidden)
{
    // Remembered, so that later calls of arrange() keep the button hidden too.
    editHidden_ = hidden;
    arrange();
}

void Benutzerverwaltung::changeUser(int row)
{
    // Stored first, so if that fails the list goes on marking the pupil who is still active.
    if (!setUserActive_(users_[row].userId)) {
        alert_->showMessage(u"Der Wechsel konnte nicht gespeichert werden."_s);
        return;
    }
    // Comparing addresses leaves exactly one row active, even if two rows were alike.
    for (UserRow& user : users_)
        user.isActive = &user == &users_[row];
    userList_->setActive(row);
}

void Benutzerverwaltung::makeUsersEditable()
{
    editing_ = true;
    userList_->showEditors(users_, application_);
    // Without a selection the first row is taken, because saveUserNames() starts its search at the
    // selected one.
    userList_->select(std::max(userList_->selectedIndex(), 0));
    arrange();
}

void Benutzerverwaltung::checkUserName(const UserNameChangeEvent& change)
{
    if (noFocusOut_)
        return;
    const int row = change.editorIndex;
    userList_->select(row);
    // Qt is still handing the focus on, so it returns a moment later, and from another name only:
    // a button that lost it would lose its click.
    const auto* next = qobject_cast<QLineEdit*>(focusWidget());
    // The check stands first because it also updates the error texts, which is needed wherever the
    // focus went.
    if (markIfDuplicate(row) && next && next != &userList_->editors()[row]->userName())
        focusReturn_.start(0ms, [this, row] { returnFocusTo(row); });
}

bool Benutzerverwaltung::markIfDuplicate(int row)
{
    const auto& editors = userList_->editors();
    const QString name = editors[row]->userName().text();
    const auto holdsName = [&](const UserListItemEditor* other) { return other->userName().text() == name; };
    // The field finds itself as well, so a second match is needed. The comparison is exact: "Mia"
    // and "mia" count as different names.
    const bool duplicate = std::ranges::count_if(editors, holdsName) > 1;

    // Goes through all rows, so an error shown earlier at another one disappears.
    for (UserListItemEditor* editor : editors)
        editor->setErrorText(duplicate && editor == editors[row] ? u"Den Namen gibt es schon."_s : QString());
    return duplicate;
}

void Benutzerverwaltung::returnFocusTo(int row)
{
    // Moving the focus makes the field that loses it report. Its check could send the focus away
    // again.
    const QScopedValueRollback ignoreReports(noFocusOut_, true);
    userList_->select(row);
    userList_->scrollTo(row);
    userList_->editors()[row]->userName().setFocus();
}

void Benutzerverwaltung::saveUserNames()
{
    const auto& editors = userList_->editors();
    // Works on a copy, so a failed save leaves users_ as it was and the typed names in their
    // fields.
    std::vector<UserRow> renamed = users_;
    // Relies on the editors having the order of users_, from which showEditors() was given its
    // rows.
    for (std::size_t row = 0; row < renamed.size(); ++row)
        renamed[row].name = editors[row]->userName().text();

    // The row that was left last comes first: of two equal names, it holds the one just typed.
    const int count = static_cast<int>(editors.size());
    // With 4 rows and row 2 selected, the order is 2, 3, 0, 1. The first duplicate ends the
    // attempt before anything is saved.
    for (int offset = 0; offset < count; ++offset) {
        if (const int row = (userList_->selectedIndex() + offset) % count; markIfDuplicate(row))
            return returnFocusTo(row);
    }
    if (saveUsers_(renamed))
        refresh();
    else
        alert_->showMessage(u"Die Namen konnten nicht gespeichert werden."_s);
}

void Benutzerverwaltung::arrange()
{
    title_->setText(editing_ ? u"Namen ändern"_s : u"Wer übt jetzt?"_s);
    hint_->setText(editing_ ? u"Jeden Namen darf es nur einmal geben. Die Ergebnisse bleiben erhalten."_s
                            : u"Wählen Sie das Kind, für das Tavin die Ergebnisse festhält."_s);

    QRect list = card_->rect().adjusted(cardPadding, cardPadding, -cardPadding, -cardPadding);
    // Of the 520 that the padding leaves, the editors give up 52 on either side.
    const int narrowing = editing_ ? list.width() / 10 : 0;
    userList_->setGeometry(list.adjusted(narrowing, 0, -narrowing, 0));

    // Renaming must be allowed, not hidden by hideedit(), and not already under way.
    const bool offersEditing = usersRenamable_ && !editHidden_ && !editing_;
    editplayers_->setVisible(offersEditing);
    cancelButton_->setVisible(editing_);
    closeButton_->setText(editing_ ? u"Speichern"_s : u"Fertig"_s);
    // With no second button beside it, the button moves to the middle between both places, at 300.
    closeButton_->move(offersEditing || editing_ ? firstButtonCorner
                                                 : (firstButtonCorner + secondButtonCorner) / 2);
}

} // namespace tavin
