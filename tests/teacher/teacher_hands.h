/*
 * Finds widgets by object name inside the application's widget host and turns their places into
 * stage coordinates, so that clicks and keys go through the stage like real input. Every widget
 * lookup passes through findShown and is made afresh, so a view that was rebuilt in the meantime
 * is found as it now stands. Only a reference to the stage is held, so the stage must outlive this
 * object.
 */
#pragma once

#include "runtime/display/widget_host.h"
#include "support/test_stage.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTextEdit>

namespace tavin::test {

/// Works the teacher tools on a stage as a teacher would: by what is on the screen, with real input.
class TeacherHands {
public:
    explicit TeacherHands(TestStage& stage) : stage_(stage) {}

    /// Null if no widget of this name is shown.
    QWidget* findShown(const QString& name) const
    {
        // The cast gives null if the host is not shown, and the empty list then ends the search
        // without a result.
        const auto* host = dynamic_cast<WidgetHost*>(stage_.findShown("application/widgets"));
        for (QWidget* candidate : host ? host->widget().findChildren<QWidget*>(name) : QWidgetList()) {
            // Several widgets may share one name, so hidden ones are passed over and the first
            // visible one wins.
            if (candidate->isVisible())
                return candidate;
        }
        return nullptr;
    }

    bool sees(const QString& name) const { return findShown(name) != nullptr; }

    template <class T = QWidget>
    T& widget(const QString& name) const
    {
        // Only that first visible widget is tried: if it is not a T, this throws too.
        if (auto* found = dynamic_cast<T*>(findShown(name)))
            return *found;
        throw std::runtime_error("no such widget is shown: " + name.toStdString());
    }

    QPointF onStage(const QWidget& widget, QPoint point) const
    {
        // The point goes from the widget to its window, and from there through the host to the
        // stage.
        return stage_.find("application/widgets").localToStage(widget.mapTo(widget.window(), point));
    }
    QPointF centreOf(const QString& name) const
    {
        return onStage(widget(name), widget(name).rect().center());
    }
    QPointF centreOfItem(const QString& view, int row) const
    {
        const auto& items = widget<QAbstractItemView>(view);
        // Item rectangles are relative to the viewport, so that is the widget to map from. Nothing
        // is scrolled: the row must already be in sight.
        return onStage(*items.viewport(), items.visualRect(items.model()->index(row, 0)).center());
    }

    void click(const QString& name) { stage_.click(centreOf(name)); }
    void clickTile(int index) { stage_.click(centreOfItem(u"gameList"_s, index)); }
    void clickResult(int row) { stage_.click(centreOfItem(u"grid"_s, row)); }
    void clickHeader(int column)
    {
        const QHeaderView& header = *widget<QTableView>(u"grid"_s).horizontalHeader();
        // Aims 30 pixels right of the column's left edge, so a column that starts at 120 is
        // clicked at 150. The viewport position already allows for sideways scrolling.
        stage_.click(onStage(header, {header.sectionViewportPosition(column) + 30, 15}));
    }

    QLineEdit& nameField(int row) const { return widget<QLineEdit>(u"userName%1"_s.arg(row)); }
    void typeName(int row, const QString& name)
    {
        click(nameField(row).objectName());
        // Selecting everything first makes the typed name replace the old one.
        stage_.pressKey(Qt::Key_A, Qt::ControlModifier);
        stage_.type(name);
    }

    QString label(const QString& name) const { return widget<QLabel>(name).text(); }
    // An empty box gives a list with one empty string, not an empty list.
    QStringList detailLines() const { return widget<QTextEdit>(u"textbox"_s).toPlainText().split(u'\n'); }

    /// One column of the grid from its title down.
    QStringList gridColumn(int column) const
    {
        const QAbstractItemModel& model = *widget<QTableView>(u"grid"_s).model();
        // The title takes index 0, so the text of row 0 stands at index 1.
        QStringList texts{model.headerData(column, Qt::Horizontal).toString()};
        for (int row = 0; row < model.rowCount(); ++row)
            texts << model.index(row, column).data().toString();
        return texts;
    }

private:
    TestStage& stage_;
};

} // namespace tavin::test
