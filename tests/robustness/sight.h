#pragma once

#include "support/program.h"

namespace tavin {
class ZyraLeinwand;
} // namespace tavin

namespace tavin::test {

/// What is in front. A dialog counts only where it is a place of its own.
enum class Place {
    Intro,
    StartPage,
    PageMenu,
    Reading,
    GapText,
    ExampleGame,
    FinalDialog,
    Options,
    Imprint,
    UserManagement,
    PupilResults,
};

std::string_view nameOf(Place place);

/// What someone in front of the screen can tell. It changes nothing.
class Sight {
public:
    /// Something that invites a click.
    struct Target {
        std::string name;
        QRectF area;
        bool covered = false;
    };

    explicit Sight(Program& program) : program_(program) {}

    Place place() const;
    /// The canvas if it is an exercise, whatever is in front of it.
    const ZyraLeinwand* exercise() const;
    std::vector<Target> targets() const;

    /// The part of the stage that the window shows.
    QRectF view() const;
    /// Whether the object is in view, and a press on its middle would reach it.
    bool canReach(const DisplayObject& object) const;
    bool canReach(std::string_view path) const;

private:
    void addTargets(const Container& container, std::vector<Target>& targets) const;
    void addWidgets(std::vector<Target>& targets) const;

    Program& program_;
};

} // namespace tavin::test
