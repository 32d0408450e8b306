/*
 * Turns a Silbentext into a coloured text field and back. On the way in, setSilbentext() keeps the
 * text and zeigen() paints the stretches between its toggle positions. On the way out,
 * silbentext() compares neighbouring colours, so the field's own formats are the only record of
 * what the pupil wrote. Typing is coloured in two steps: the range is noted before the text goes
 * in and painted on the change that follows.
 */
#include "engine/controls/textfeld.h"

#include "keyboard/virtual_keyboard.h"
#include "runtime/display/stage.h"
#include "session/starter_basis.h"
#include "text/farben.h"

namespace tavin {

namespace {

constexpr double kleinsteGroesse = 4;
constexpr double groessenSchritt = 0.5;

std::uint32_t farbeVon(Textfeld::Stift stift)
{
    return stift == Textfeld::Stift::Blau ? Farben::KLATSCHSILBENBLAU : Farben::KLATSCHSILBENROT;
}

} // namespace

Textfeld::Textfeld(std::shared_ptr<TextField> anzeige)
    : anzeige_(std::move(anzeige)), format_(anzeige_->formatAt(0))
{
    if (anzeige_->isInput() && StarterBasis::useSoftKeyboard())
        activateSoftInput();

    // Text that the field refused brings no change; the next key's change must not be taken for it.
    anzeige_->on(event::keyDown, this, [this] { eingabe_.reset(); });
    anzeige_->on(event::keyUp, this, &Textfeld::tasteLosgelassen);
    anzeige_->on(event::textInput, this, &Textfeld::eingabeVormerken);
    anzeige_->on(event::change, this, &Textfeld::eingabeFaerben);
    anzeige_->on(event::click, this, &Textfeld::stiftVomCursor);
}

Silbentext Textfeld::silbentext() const
{
    Positionen wechsel;
    // With "Ma" in blue and "ma" in red the colours differ at index 2, which becomes the one
    // toggle. In plain colour the loop does not run and the list stays empty.
    for (int index = 1; klatschsilbierung_ && index < anzeige_->length(); ++index) {
        if (anzeige_->formatAt(index).color != anzeige_->formatAt(index - 1).color)
            wechsel.push_back(index);
    }
    return Silbentext(anzeige_->text(), {}, std::move(wechsel), {}, false);
}

void Textfeld::setSilbentext(Silbentext text)
{
    text_ = std::move(text);
    aktualisieren();
}

void Textfeld::aktualisieren()
{
    TextFormat format = format_;
    zeigen(format);
    // Only the local copy shrinks, so the next text starts from textGroesse() again. The size
    // floor ends the loop even if the text still does not fit.
    while (einpassen_ && !anzeige_->textFits() && format.size > kleinsteGroesse) {
        format.size -= groessenSchritt;
        zeigen(format);
    }
}

void Textfeld::zeigen(TextFormat format)
{
    if (klatschsilbierung_)
        format.color = Farben::KLATSCHSILBENBLAU;
    anzeige_->setDefaultFormat(format);
    anzeige_->setText(text_.inhalt());

    const Positionen& wechsel = text_.klatschsilbenIndex();
    // Toggles pair up as start and end of red: {2, 4, 6} in a text of 8 characters gives red from
    // 2 to 4 and from 6 to the end.
    for (std::size_t i = 0; klatschsilbierung_ && i < wechsel.size(); i += 2) {
        const int ende = i + 1 < wechsel.size() ? wechsel[i + 1] : anzeige_->length();
        anzeige_->setColor(Farben::KLATSCHSILBENROT, wechsel[i], ende);
    }
}

void Textfeld::setKlatschsilbierung(bool an)
{
    if (std::exchange(klatschsilbierung_, an) != an)
        aktualisieren();
}

void Textfeld::setKlatschsilbenFarbe(Stift stift)
{
    // The pen has to change first, because mitStiftFaerben() paints with it.
    stiftNehmen(stift);
    const Bereich auswahl{anzeige_->selectionBegin(), anzeige_->selectionEnd()};
    if (klatschsilbierung_ && auswahl.anfang < auswahl.ende)
        mitStiftFaerben(auswahl);
}

void Textfeld::activateSoftInput()
{
    // The field stops being an input field below; this flag keeps imSchreibmodus() true all the
    // same.
    softInput_ = true;
    anzeige_->setInput(false);
    anzeige_->setSelectable(false);
    anzeige_->on(event::click, this, &Textfeld::tastaturRufen);
}

void Textfeld::tastaturRufen()
{
    VirtualKeyBoard::getInstance().setTarget(*anzeige_);
    stage().setFocus(nullptr);
}

bool Textfeld::imSchreibmodus() const
{
    return klatschsilbierung_ && (anzeige_->isInput() || softInput_);
}

void Textfeld::stiftNehmen(Stift stift)
{
    if (std::exchange(stift_, stift) != stift)
        dispatch(stift == Stift::Blau ? klatschsilbenblau : klatschsilbenrot);
}

void Textfeld::stiftVonZeichen(int index)
{
    if (imSchreibmodus() && index >= 0 && anzeige_->formatAt(index).color != farbeVon(stift_))
        stiftNehmen(andererStift());
}

void Textfeld::stiftVomCursor()
{
    // A caret behind the last character takes that character's colour: 5 characters and caret 5
    // give index 4. An empty field gives -1, which stiftVonZeichen() ignores.
    stiftVonZeichen(std::min(anzeige_->selectionBegin(), anzeige_->length() - 1));
}

void Textfeld::mitStiftFaerben(Bereich bereich)
{
    TextFormat format = format_;
    format.color = farbeVon(stift_);
    anzeige_->setFormat(format, bereich.anfang, bereich.ende);
    anzeige_->setSelection(bereich.ende, bereich.ende);
}

void Textfeld::tasteLosgelassen(const KeyEvent& taste)
{
    if (taste.keyCode == key::backspace)
        stiftVonZeichen(anzeige_->selectionBegin() - 1);
    else if (taste.keyCode >= key::pageUp && taste.keyCode <= key::down)
        stiftVomCursor();
}

void Textfeld::eingabeVormerken(const TextEvent& eingabe)
{
    const int anfang = anzeige_->selectionBegin();
    const int ende = anfang + static_cast<int>(eingabe.text.size());
    // A limit of 0 means none. With the caret at 8, two characters pass a limit of 10 but not one
    // of 9.
    const bool passt = anzeige_->maxChars() == 0 || ende <= anzeige_->maxChars();
    if (passt && imSchreibmodus())
        eingabe_ = Bereich{anfang, ende};
}

void Textfeld::eingabeFaerben()
{
    // Taking the range out means that a change without noted typing, such as a deletion, paints
    // nothing.
    if (const auto eingabe = std::exchange(eingabe_, std::nullopt))
        mitStiftFaerben(*eingabe);
}

} // namespace tavin
