/*
 * Shows the pupils in a scroll area, either as rows to choose from or as rows to rename. Each show
 * call replaces the rows of both kinds, so one of the two vectors is empty at any time, and that
 * decides whether a click counts. A click is worked out here from its height in the list, not by
 * the rows. The selected index is kept apart from the rows and outlasts their replacement.
 */
#include "teacher/users/user_list.h"

#include "teacher/look/drag_scroller.h"
#include "teacher/users/user_list_item_editor.h"
#include "teacher/users/user_list_item_renderer.h"
#include "text/literals.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace tavin {

namespace {

constexpr int rowHeight = 50;

} // namespace

UserList::UserList(QWidget& parent) : QScrollArea(&parent), scroller_(DragScroller::attachTo(*this))
{
    setObjectName("userList");
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);

    auto* rows = new QWidget(this);
    auto* layout = new QVBoxLayout(rows);
    layout->setContentsMargins(0, 0, 4, 0);
    layout->setSpacing(0);
    layout->setAlignment(Qt::AlignTop);
    setWidget(rows);
    // This has to follow setWidget(), which turns the background filling of its widget on.
    rows->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
}

UserList::~UserList()
{
    // The editors must not report to a list that is half gone.
    qDeleteAll(editors_);
}

void UserList::showUsers(std::span<const UserRow> users)
{
    makeRoomFor(users.size());
    for (const UserRow& user : users)
        addRow(*renderers_.emplace_back(new UserListItemRenderer(*widget(), user)));
}

void UserList::showEditors(std::span<const UserRow> users, TeacherTools& application)
{
    makeRoomFor(users.size());
    for (const UserRow& user : users) {
        const int index = static_cast<int>(editors_.size());
        addRow(
            *editors_.emplace_back(new UserListItemEditor(*widget(), index, user.name, application, *this)));
        scroller_.watch(editors_.back()->userName());
    }
}

void UserList::makeRoomFor(std::size_t rows)
{
    // Each member is emptied before its rows are deleted, so nothing that runs during the deletion
    // finds a dead row in it.
    qDeleteAll(std::exchange(renderers_, {}));
    qDeleteAll(std::exchange(editors_, {}));
    // The height never shrinks in between, so the list stays where it was scrolled to.
    widget()->setFixedHeight(static_cast<int>(rows) * rowHeight);
}

void UserList::addRow(QWidget& row)
{
    row.setObjectName(u"row%1"_s.arg(widget()->layout()->count()));
    row.setFixedHeight(rowHeight);
    widget()->layout()->addWidget(&row);
    row.show();
}

void UserList::setActive(int row)
{
    for (int index = 0; UserListItemRenderer * renderer : renderers_)
        renderer->setActive(index++ == row);
}

void UserList::select(int row)
{
    // Only editors show the selection. New ones start unmarked, whatever index is kept here, until
    // the next call.
    selectedIndex_ = row;
    for (int index = 0; UserListItemEditor * editor : editors_)
        editor->setSelected(index++ == row);
}

void UserList::scrollTo(int row)
{
    // Aims at the middle of the row with half a row as margin: row 3 gives 175 and 25, so 150 to
    // 200 comes into view.
    ensureVisible(0, row * rowHeight + rowHeight / 2, 0, rowHeight / 2);
}

void UserList::mousePressEvent(QMouseEvent* press)
{
    // An ignored press would go on to the parent, and the release would follow it there.
    press->accept();
}

void UserList::mouseReleaseEvent(QMouseEvent* release)
{
    // The release is in viewport coordinates, so the scrolled distance has to come in: at 40 in a
    // list scrolled by 120 it is 160, which is row 3.
    const int row = widget()->mapFrom(viewport(), release->pos()).y() / rowHeight;
    // Drops a release outside the viewport or below the last row, and every release while the
    // editors are shown, since there are no renderers then.
    if (viewport()->rect().contains(release->pos()) && row < std::ssize(renderers_)) {
        select(row);
        onRowClick(row);
    }
}

} // namespace tavin
