#pragma once

#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;

namespace tavin {

class EventDispatcher;
class LineEditInput;
class TeacherTools;

/// A row of the user list while the names are edited: its number and a name field.
class UserListItemEditor : public QWidget {
public:
    /// Sends a UserNameChangeEvent on `userList` whenever the field loses the focus.
    UserListItemEditor(QWidget& parent, int index, const QString& name, TeacherTools& application,
                       EventDispatcher& userList);
    ~UserListItemEditor() override;

    QLineEdit& userName() const { return *userName_; }

    /// Marks the field as wrong and says why. The empty text takes the mark away.
    void setErrorText(const QString& text);
    void setSelected(bool selected);

protected:
    bool eventFilter(QObject* watched, QEvent* input) override;
    void paintEvent(QPaintEvent*) override;

private:
    void bindSoftKeyboard();

    int index_;
    TeacherTools& application_;
    EventDispatcher& userList_;
    QLineEdit* userName_;
    QLabel* error_;
    std::shared_ptr<LineEditInput> input_;
    QString oldText_;
    bool selected_ = false;
};

} // namespace tavin
