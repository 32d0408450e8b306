#pragma once

#include "engine/controls/textfeld.h"
#include "engine/frames/sprecherbild.h"
#include "engine/modul/modul_mit_drucktastern.h"

namespace tavin {

/// Base of the frames of the dialog layer. It announces the buttons "Hilfe", "Ok" and "Schliessen", and
/// sends kurz::enter when Enter is released while it has the focus.
class Dialog : public ModulMitDrucktastern {
public:
    Dialog();

    /// The answer that a frame has collected, if it is one that asks for any.
    virtual QString rueckgabe() const { return {}; }
};

/// A dialog with a speaker and the text field "textfeld". A text that is too long is set smaller.
class StandardDialog : public Dialog {
public:
    /// Sent on the frame, and not announced, when the pointer comes onto the speaker.
    static constexpr std::string_view sprecherBeruehrt = "spr";

    StandardDialog();

    const std::shared_ptr<Sprecherbild>& sprecher() const { return sprecher_; }
    void setSprecher(std::shared_ptr<Sprecherbild> sprecher);

    Textfeld& textfeld() { return textfeld_; }

    /// Lays the frame out for a size code. Set the speaker before it and the text after it.
    virtual void setGroesse(int /*code*/) {}

private:
    Textfeld textfeld_;
    std::shared_ptr<Container> sprecherEbene_;
    std::shared_ptr<Sprecherbild> sprecher_ = std::make_shared<Sprecherbild>();
};

} // namespace tavin
