/*
 * Merges new view states with the present ones before handing them to View.
 */
#include "framework/shell/view/InternalView.h"

namespace sarvint {

void InternalView::setStates(std::vector<ViewState> states)
{
    for (ViewState& state : states) {
        // The inherited overrides are appended, so they follow the state's own.
        for (const ViewState& present : this->states()) {
            if (_inheritStatesWithSameName && present.name == state.name)
                std::ranges::copy(present.overrides, std::back_inserter(state.overrides));
        }
    }
    View::setStates(std::move(states));
}

} // namespace sarvint
