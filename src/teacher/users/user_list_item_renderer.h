#pragma once

#include "session/result_rows.h"

#include <QWidget>

namespace tavin {

/// A pupil's name with a tick if that pupil is the active one. Its list takes the clicks.
class UserListItemRenderer : public QWidget {
public:
    UserListItemRenderer(QWidget& parent, const UserRow& user);

    void setActive(bool active);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    UserRow user_;
};

} // namespace tavin
