/*
 * Runs a drop-down choice: a button shows the selected item, and a pop-up list opens to change it.
 * Presses, keys and typed letters go through openDropDown, which puts the caret on the selected
 * row; the caret then moves without touching the selection. Closing either drops that proposal or
 * passes the caret's row to choose, which selects it and dispatches the change. _open is the
 * shared state behind all of this, and currentSkinState reports it so that the skin shows the
 * pop-up.
 */
#include "platform/ui/controls/ComboBox.h"

#include "platform/ui/containers/PopUpAnchor.h"
#include "platform/ui/containers/Scroller.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/core/Build.h"
#include "platform/ui/display/Stage.h"

namespace platform {
namespace {

/// After this long a letter starts a new search.
constexpr Milliseconds TYPING_PAUSE = 1s;

/// Without case and accents, so that "co" finds "Côte".
QString searchForm(const QString& text)
{
    // Form D splits an accented letter into its base letter and combining marks, so the marks can
    // be removed on their own. Without that step "ô" would stay one character and not match "o".
    return text.normalized(QString::NormalizationForm_D)
        .removeIf([](QChar c) { return c.isMark(); })
        .toCaseFolded();
}

} // namespace

ComboBoxSkin::ComboBoxSkin()
{
    const auto anchor = make<PopUpAnchor>(with::fill);
    const auto rows = make<DataGroup>(asPart(this, "dataGroup"), with::style("backgroundColor", 0xFFFFFF));
    anchor->setPopUp(make<Scroller>(asPart(this, "scroller"), with::viewport(rows)));
    setContent({make<Button>(asPart(this, "openButton"), with::fill), anchor});
    setStates({
        {"normal"},
        {"open",
         {},
         {overriding(anchor.get(), &PopUpAnchor::displayPopUp, &PopUpAnchor::setDisplayPopUp, true)}},
        {"disabled", {}, {overriding(this, &Skin::alpha, &Skin::setAlpha, 0.5)}},
    });
}

void ComboBoxSkin::hostAttached()
{
    // The button is used without a null check because ComboBox lists it as a required part. With
    // any other kind of host the label is left alone.
    const auto showSelection = [this] {
        if (const auto* box = host<ComboBox>())
            box->skinPart<Button>("openButton")->setLabel(itemToLabel(box->selectedItem()));
    };
    // The first call covers a selection made before the skin was attached, the listener covers
    // later ones.
    showSelection();
    hostComponent()->addEventListener(ComboBox::VALUE_COMMIT, this, showSelection);
}

ComboBox::ComboBox()
{
    addEventListener(KeyboardEvent::KEY_DOWN, this, &ComboBox::onKey);
    addEventListener(PopUpAnchor::MOUSE_DOWN_OUTSIDE, this, &ComboBox::dismiss);
    // The focus also goes when the box, or anything around it, is hidden, disabled or taken off the stage.
    addEventListener(FocusEvent::FOCUS_OUT, this, &ComboBox::dismiss);
    // While the list is open, a wheel event that reaches the box is consumed; while it is closed,
    // the event passes on.
    addEventListener(MouseEvent::MOUSE_WHEEL, this, [this](MouseEvent& event) {
        if (_open)
            event.consume();
    });
}

void ComboBox::openDropDown()
{
    // An empty list does not open, nor does a box that is disabled or off the stage, so callers
    // can ask at any time.
    if (_open || !enabled() || !stage() || itemCount() == 0)
        return;
    // The press that opens the list must not go on to scroll the box away from under it.
    stage()->pointer().capture(this);
    setFocus();
    _open = true;
    _typed.clear();
    // The caret starts at the selected row, so closing with commit before it moves changes
    // nothing.
    setCaret(selectedIndex(), false);
    ensureIndexIsVisible(selectedIndex(), Reveal::Centered);
    invalidateSkinState();
}

void ComboBox::closeDropDown(bool commit)
{
    // Clearing _open before anything else makes a nested or repeated close return here. That
    // matters because choose calls dismiss, which comes back into this method.
    if (!std::exchange(_open, false))
        return;
    invalidateSkinState();
    if (commit && caretIndex() != NO_SELECTION && caretIndex() != selectedIndex())
        choose(caretIndex());
}

void ComboBox::choose(int index)
{
    const auto guard = keepAlive();
    const int former = selectedIndex();
    // The list closes without a commit first, so the code that hears of the new selection finds
    // the box already closed.
    dismiss();
    select({index});
    dispatchEvent(IndexChangeEvent(former, index));
}

std::string_view ComboBox::currentSkinState() const
{
    return _open ? "open" : ListBase::currentSkinState();
}

void ComboBox::partAdded(std::string_view name, UIComponent& part)
{
    ListBase::partAdded(name, part);
    if (name != "openButton")
        return;
    // The box itself takes the focus and the keys, so its button must not be a second tab stop.
    part.setTabEnabled(false);
    part.addEventListener(MouseEvent::MOUSE_DOWN, this, [this] { _open ? dismiss() : openDropDown(); });
}

void ComboBox::onKey(KeyboardEvent& event)
{
    constexpr std::array OPENING{Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Down, Qt::Key_Up};
    if (event.isDefaultPrevented())
        return;
    // The order of the branches matters. Type-ahead goes before navigation, so a space within a
    // search extends the search, while a space with nothing typed is refused there and can
    // navigate or open the list.
    if (_open && (event.key() == Qt::Key_Back || event.key() == Qt::Key_Menu)) {
        dismiss();
        event.consume();
    } else if (typeAhead(event) || (_open && navigate(event))) {
        event.consume();
    } else if (!_open && std::ranges::count(OPENING, event.key()) > 0 && !event.isRepeat()) {
        openDropDown();
        // If there is no caret yet, a negative index is raised to 0 and the first row gets it.
        setCaret(std::max(caretIndex(), 0), true);
        event.consume();
    }
}

/// Letters that are typed in a row spell the start of an item; one letter typed again walks through its
/// items.
bool ComboBox::typeAhead(const KeyboardEvent& event)
{
    const Milliseconds now = Clock::instance().now();
    if (!_open || now - _lastTyped > TYPING_PAUSE)
        _typed.clear();
    const QString letter = searchForm(event.text());
    if (letter.isEmpty() || !letter.front().isPrint() || (letter == " " && _typed.isEmpty())
        || event.modifiers().testFlag(Qt::ControlModifier))
        return false;

    // This must come before _typed and the caret are read: opening clears _typed and moves the
    // caret to the selected row, where the search then starts.
    openDropDown();
    _lastTyped = now;
    // After "c", another "c" keeps the search at "c" and starts one row past the caret. An "o"
    // instead makes it "co" and starts at the caret's own row, which may still match.
    const bool walking = _typed.isEmpty() || (_typed == letter && letter.front().isLetter());
    _typed = walking ? letter : _typed + letter;
    const int start = walking ? caretIndex() + 1 : std::max(caretIndex(), 0);
    for (int step = 0; step < itemCount(); ++step) {
        // The search wraps round: with 5 items and a start of 4 it tries 4, 0, 1, 2, 3. If none
        // matches, the caret stays and the key still counts as used.
        const int index = (start + step) % itemCount();
        if (searchForm(itemToLabel(dataProvider()->getItemAt(index))).startsWith(_typed)) {
            setCaret(index, true);
            ensureIndexIsVisible(index, Reveal::Centered);
            break;
        }
    }
    return true;
}

} // namespace platform
