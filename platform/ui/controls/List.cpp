/*
 * Shows a scrolling list in which one or several rows can be selected. A chosen row and a direct
 * setSelectedIndices both end in the same place, which cuts the selection to one index unless
 * several are allowed. The layout is kept in the list itself and handed to the data group when
 * either of the two arrives. Focus and keys work on the caret.
 */
#include "platform/ui/controls/List.h"

#include "platform/ui/containers/Scroller.h"
#include "platform/ui/core/Build.h"

namespace platform {

ListSkin::ListSkin()
{
    setStates({{"normal"}, {"disabled", {}, {overriding(this, &Skin::alpha, &Skin::setAlpha, 0.5)}}});
    const auto scroller = make<Scroller>(asPart(this, "scroller"), with::fill,
                                         with::viewport(make<DataGroup>(asPart(this, "dataGroup"))));
    // Even a short list gives way to the finger, so that a drag on it is not taken for a tap.
    scroller->setVerticalScrollPolicy(ScrollPolicy::On);
    scroller->setMeasuredSizeIncludesScrollBars(false);
    setContent({scroller});
}

List::List()
{
    addEventListener(FocusEvent::FOCUS_IN, this, &List::onFocus);
    addEventListener(FocusEvent::FOCUS_OUT, this, [this] { setCaret(caretIndex(), false); });
    addEventListener(KeyboardEvent::KEY_DOWN, this, &List::onKey);
}

void List::setLayout(std::shared_ptr<Layout> layout)
{
    _layout = std::move(layout);
    if (DataGroup* group = dataGroup())
        group->setLayout(_layout);
}

void List::setAllowMultipleSelection(bool allow)
{
    _allowMultipleSelection = allow;
    // Applies the current selection again, so that switching to single selection at once drops all
    // but the last index.
    setSelectedIndices(selectedIndices());
}

void List::setSelectedIndices(const std::vector<int>& indices)
{
    // Without multiple selection {1, 4, 2} becomes {2}; an empty selection stays empty.
    select(_allowMultipleSelection || indices.empty() ? indices : std::vector{indices.back()});
}

void List::choose(int index)
{
    const auto guard = keepAlive();
    const int former = selectedIndex();
    std::vector<int> indices = selectedIndices();
    // With several allowed, choosing 3 in {1, 3} leaves {1}, and choosing 5 gives {1, 3, 5}. In
    // single selection the index is always put back at the end, so choosing the selected row again
    // keeps it selected.
    if (std::erase(indices, index) == 0 || !_allowMultipleSelection)
        indices.push_back(index);
    setSelectedIndices(indices);
    // The new index is read back, since a choice that took a row out leaves another one selected,
    // or none.
    dispatchEvent(IndexChangeEvent(former, selectedIndex()));
}

void List::partAdded(std::string_view name, UIComponent& part)
{
    ListBase::partAdded(name, part);
    if (name == "dataGroup")
        dataGroup()->setLayout(_layout);
}

/// The caret starts in view, so that arriving by Tab does not move the list.
void List::onFocus(FocusEvent& event)
{
    // Focus that did not come from the keyboard leaves the caret alone, and without rows there is
    // nowhere to put it.
    if (event.target() != this || !event.byKeyboard() || !dataGroup() || dataGroup()->rows().empty())
        return;
    const auto& rows = dataGroup()->rows();
    // A caret outside the range of the present rows, or none at all, moves to the first of them.
    const bool inView = caretIndex() >= rows.front().index && caretIndex() <= rows.back().index;
    setCaret(inView ? caretIndex() : rows.front().index, true);
    ensureIndexIsVisible(caretIndex());
}

void List::onKey(KeyboardEvent& event)
{
    // Keys meant for something inside a row, or already handled, are left alone.
    if (event.target() == this && !event.isDefaultPrevented() && navigate(event))
        event.preventDefault();
}

} // namespace platform
