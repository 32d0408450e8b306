/*
 * Makes one row for renaming a pupil: a painted number, a name field and an error label that is
 * hidden while it has no text. An event filter on the field drives the row. Gaining the focus
 * stores the text and binds the on-screen keyboard if that is in use; losing it sends the stored
 * and the present text to the list. The keyboard reaches the field through an input in the
 * application's display tree, which is made at the first binding and leaves the tree with the row.
 */
#include "teacher/users/user_list_item_editor.h"

#include "runtime/modules/class_registry.h"
#include "runtime/text/font.h"
#include "session/teacher_tools.h"
#include "teacher/look/theme.h"
#include "teacher/users/line_edit_input.h"
#include "teacher/users/user_name_change_event.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyle>

namespace tavin {

namespace {

constexpr std::string_view keyboardClass = "vyk.ui.controls.VirtualKeyBoard";

/// Room for the row's number, and for a finger that wants to scroll and not to type.
constexpr int gutter = 52;

} // namespace

UserListItemEditor::UserListItemEditor(QWidget& parent, int index, const QString& name,
                                       TeacherTools& application, EventDispatcher& userList)
    : QWidget(&parent), index_(index), application_(application), userList_(userList),
      userName_(new QLineEdit(name, this)), error_(theme::addLabel(*this, {}, 14))
{
    userName_->setObjectName(u"userName%1"_s.arg(index));
    userName_->setFont(schoolFont(19));
    userName_->setContextMenuPolicy(Qt::NoContextMenu);
    // With its height ignored, the field fills the row instead of keeping to its own preferred
    // height.
    userName_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    userName_->installEventFilter(this);

    error_->setObjectName(u"error%1"_s.arg(index));
    error_->setStyleSheet(u"color: %1"_s.arg(theme::error.name()));
    error_->setAlignment(Qt::AlignVCenter);
    error_->setWordWrap(false);
    error_->hide();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(gutter, 2, 4, 2);
    layout->addWidget(userName_);
    layout->addWidget(error_);
}

UserListItemEditor::~UserListItemEditor()
{
    // The field is a child and dies only after this body, in the base class. If it lost the focus
    // then, the filter would run on a row that is already gone.
    userName_->removeEventFilter(this);
    // The input refers to the field, so it has to leave the display tree while the field still
    // exists.
    if (input_)
        input_->removeFromParent();
}

void UserListItemEditor::setErrorText(const QString& text)
{
    if (text == error_->text())
        return;
    error_->setText(text);
    error_->setVisible(!text.isEmpty());
    userName_->setProperty("invalid", !text.isEmpty());
    // A changed property does not make a style sheet look at its rules again; polishing does.
    userName_->style()->polish(userName_);
    userName_->update();
}

void UserListItemEditor::setSelected(bool selected)
{
    selected_ = selected;
    update();
}

bool UserListItemEditor::eventFilter(QObject*, QEvent* input)
{
    switch (input->type()) {
    case QEvent::FocusIn:
        // The later FocusOut reports this as the old text, so it is taken before anything can be
        // typed.
        oldText_ = userName_->text();
        bindSoftKeyboard();
        break;
    case QEvent::MouseButtonRelease:
        // The keyboard types at the end, wherever a click puts the caret.
        if (application_.useSoftKeyboard)
            userName_->end(false);
        break;
    case QEvent::FocusOut:
        userList_.dispatch(
            UserNameChangeEvent(UserNameChangeEvent::USER_NAME_CHANGED, index_, oldText_, userName_->text()));
        break;
    default:
        break;
    }
    // The filter only watches: the field still handles each event itself.
    return false;
}

void UserListItemEditor::bindSoftKeyboard()
{
    if (!application_.useSoftKeyboard)
        return;
    if (const auto keyboard = classRegistry().create<SoftKeyboard>(keyboardClass)) {
        // Made once and used again at each later focus, so its listeners are not added twice.
        if (!input_) {
            input_ = application_.add<LineEditInput>("userName", *userName_);
            input_->on(event::removedFromStage, input_.get(), [keyboard] { keyboard->hide(); });
            // It covers the buttons, so Enter puts it away.
            input_->on(event::keyUp, input_.get(), [keyboard](const KeyEvent& typed) {
                if (typed.keyCode == key::enter)
                    keyboard->hide();
            });
        }
        // The list may have scrolled since the keyboard last looked.
        input_->areaOfInterest.reset();
        keyboard->bind(*input_);
    }
    // The keyboard types at the end, wherever the caret is.
    userName_->end(false);
}

void UserListItemEditor::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Spans 4 to 44 across, which leaves 8 free before the field begins at 52.
    const QRectF number(4, 4, gutter - 12, height() - 8);
    if (selected_)
        theme::paintCard(painter, number, theme::selected, theme::selected);
    theme::paintLine(painter, number, QString::number(index_ + 1), schoolFont(15), theme::softInk,
                     Qt::AlignHCenter);
}

} // namespace tavin
