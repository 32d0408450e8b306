/*
 * Judges the running program as someone at the screen would: which place is in front, what invites
 * a click, and whether a press would get there. place() runs through a fixed chain of checks in
 * which the first match wins. targets() walks the display tree from the stage down, then adds the
 * Qt widgets inside the hosted widget, and both steps use canReach() to mark what is covered.
 * Areas and view() are in stage coordinates, so they can be compared whatever the window's size.
 */
#include "robustness/sight.h"

#include "engine/layers/ebene.h"
#include "exercise/leinwand/zyra_leinwand.h"
#include "runtime/text/text_field.h"
#include "runtime/window/stage_window.h"
#include "teacher/teacher_hands.h"

#include <QAbstractButton>

namespace tavin::test {
namespace {

// A text field counts only while it takes input. For other objects the cast gives null and the
// hand cursor alone decides.
bool invitesClick(const DisplayObject& object)
{
    const auto* field = dynamic_cast<const TextField*>(&object);
    return object.hasHandCursor() || (field && field->isInput());
}

bool invitesClick(const QWidget& widget)
{
    // inherits() goes by class name and includes base classes, so a QPushButton matches as a
    // QAbstractButton.
    return widget.inherits("QAbstractButton") || widget.inherits("QLineEdit") ||
           widget.inherits("QAbstractScrollArea") || widget.inherits("QScrollBar");
}

/// Null until the main UI has started.
const Ebene* canvasLayer(const Program& program)
{
    return program.find<Container>("stt").child<Ebene>("lw").get();
}

} // namespace

std::string_view nameOf(Place place)
{
    // The order must follow the enumerators of Place, whose value is the index: Options is 7 and
    // finds "options". A new place needs its name at the same position, or the lookup shifts or
    // runs past the end.
    constexpr std::string_view names[] = {"intro",    "start page",      "page menu",    "reading",
                                          "gap text", "example game",    "final dialog", "options",
                                          "imprint",  "user management", "pupil results"};
    return names[static_cast<int>(place)];
}

Place Sight::place() const
{
    const auto* layer = canvasLayer(program_);
    if (!layer || !layer->aktuell())
        return Place::Intro;
    const auto* exercise = layer->aktuellAls<ZyraLeinwand>();

    // Tested before the final dialog, whose check asks merely for some dialog over a finished
    // exercise and could match the imprint too.
    if (program_.dialogText().startsWith(u"Impressum"))
        return Place::Imprint;
    if (program_.hasDialog() && exercise && exercise->abschlussDialogStarted())
        return Place::FinalDialog;
    if (program_.isShown("optionsfenster"))
        return Place::Options;
    // Two places share this widget host, so a text seen in it has to tell them apart.
    if (program_.isShown("application/widgets"))
        return TeacherHands(program_).sees(u"benutzerverwaltung"_s) ? Place::UserManagement
                                                                    : Place::PupilResults;
    if (!exercise)
        return program_.onStartPage() ? Place::StartPage : Place::PageMenu;
    if (program_.isShown("lw/aufgabe"))
        return Place::ExampleGame;
    return program_.isShown("lw/tasten") ? Place::Reading : Place::GapText;
}

const ZyraLeinwand* Sight::exercise() const
{
    const Ebene* layer = canvasLayer(program_);
    return layer ? layer->aktuellAls<ZyraLeinwand>() : nullptr;
}

std::vector<Sight::Target> Sight::targets() const
{
    std::vector<Target> targets;
    addTargets(stage(), targets);
    addWidgets(targets);
    return targets;
}

void Sight::addTargets(const Container& container, std::vector<Target>& targets) const
{
    for (const auto& child : container.children()) {
        // Skips the whole subtree, as the descent happens further down.
        if (!child->isVisible())
            continue;
        // A match ends the descent, so the parts of a button do not become targets of their own.
        if (invitesClick(*child)) {
            // "button" would not tell one target from another, so the container lends its name.
            const std::string& name = child->name() == "button" ? container.name() : child->name();
            targets.push_back({name, child->stageBounds(), !canReach(*child)});
        } else if (const auto* inner = dynamic_cast<const Container*>(child.get())) {
            addTargets(*inner, targets);
        }
    }
}

void Sight::addWidgets(std::vector<Target>& targets) const
{
    const auto* host = dynamic_cast<WidgetHost*>(program_.findShown("application/widgets"));
    if (!host)
        return;
    const TeacherHands hands(program_);
    // Found once for the host: its widgets all share the answer for the host's middle.
    const bool covered = !canReach(*host);
    for (const QWidget* widget : host->widget().findChildren<QWidget*>()) {
        if (!widget->isVisible() || !invitesClick(*widget))
            continue;
        // Leaves out what parent widgets clip, so a widget scrolled out of sight has an empty
        // rectangle and is no target.
        const QRect shown = widget->visibleRegion().boundingRect();
        if (!shown.isEmpty()) {
            const QRectF area(hands.onStage(*widget, shown.topLeft()),
                              hands.onStage(*widget, shown.bottomRight()));
            targets.push_back({widget->objectName().toStdString(), area, covered});
        }
    }
}

QRectF Sight::view() const
{
    return stage().viewTransform().inverted().mapRect(QRectF(program_.window().rect()));
}

bool Sight::canReach(const DisplayObject& object) const
{
    // The middle stands for the whole object: one covered just at its edges still counts as
    // reachable.
    const QPointF middle = object.stageBounds().center();
    return view().contains(middle) && stage().pointerTargetAt(middle)->isWithin(object);
}

bool Sight::canReach(std::string_view path) const
{
    const DisplayObject* object = program_.findShown(path);
    return object && canReach(*object);
}

} // namespace tavin::test
