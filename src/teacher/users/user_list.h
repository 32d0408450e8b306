#pragma once

#include "runtime/events/event_dispatcher.h"
#include "session/result_rows.h"

#include <QScrollArea>

#include <span>

namespace tavin {

class DragScroller;
class TeacherTools;
class UserListItemEditor;
class UserListItemRenderer;

/// The pupils, each with a live row: to choose from, or to rename.
class UserList : public QScrollArea, public EventDispatcher {
public:
    explicit UserList(QWidget& parent);
    ~UserList() override;

    /// Called with the row, for a click anywhere on a row of showUsers().
    std::function<void(int)> onRowClick;

    void showUsers(std::span<const UserRow> users);
    void showEditors(std::span<const UserRow> users, TeacherTools& application);
    /// Empty unless the editors are shown.
    const std::vector<UserListItemEditor*>& editors() const { return editors_; }

    /// Ticks this row and no other.
    void setActive(int row);
    /// -1 if no row is selected.
    int selectedIndex() const { return selectedIndex_; }
    void select(int row);
    void scrollTo(int row);

protected:
    void mousePressEvent(QMouseEvent* press) override;
    void mouseReleaseEvent(QMouseEvent* release) override;

private:
    void makeRoomFor(std::size_t rows);
    void addRow(QWidget& row);

    DragScroller& scroller_;
    std::vector<UserListItemRenderer*> renderers_;
    std::vector<UserListItemEditor*> editors_;
    int selectedIndex_ = -1;
};

} // namespace tavin
