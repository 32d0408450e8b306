#pragma once

#include "engine/frames/sidebar.h"

namespace tavin {

/// Base of the frames of the main-menu layer.
class Hauptmenue : public ModulMitEreignissen {};

/// A main menu whose sidebar slides out under the pointer, or when the starter says so, and slides in
/// again by itself. It passes on the sidebar's events and reports the slide (see kurz::wirdAusgefahren).
///
/// The frames carry the slide: closed on frame 1, out by the label "rausStop", resting open on the next
/// frame, "reinStart", and in again by "reinStop".
class StandardHauptmenue : public Hauptmenue {
public:
    static constexpr std::string_view rausStop = "rausStop";
    static constexpr std::string_view reinStart = "reinStart";
    static constexpr std::string_view reinStop = "reinStop";

    /// A blank one until init().
    Sidebar& sidebar() const { return *sidebar_; }

protected:
    /// Call once. The open sidebar waits `wartezeit` for the pointer, and four times as long for a finger.
    void init(std::shared_ptr<Sidebar> sidebar, Duration wartezeit = 1000ms);

private:
    void zeigerVerfolgen();
    void ausfahren();
    void einfahren();
    void frameErreicht();

    std::shared_ptr<Sidebar> sidebar_ = std::make_shared<Sidebar>();
    Duration wartezeit_{};
    bool zeigerDarueber_ = false;
    Timer oeffnen_;
    Timer schliessen_;
};

/// The design's main menu, with the child "sidebar". Closed, only its handle shows, left of x = 20.
class Tavin2ModulHauptmenueStandardPomuKorvel : public StandardHauptmenue {
public:
    Tavin2ModulHauptmenueStandardPomuKorvel();

    Tavin2SidebarKorvel& sidebar() const;

protected:
    void showFrame(int frame) override;
};

} // namespace tavin
