#pragma once

#include "framework/components/xtension/DPTwins.h"
#include "framework/components/xtension/XObject.h"
#include "platform/ui/navigation/View.h"

namespace sarvint {

/// A screen whose subclasses add to its view states instead of replacing them.
class InternalView : public AnchorsDP<View>, public XObject {
    REFLECT(InternalView, "de.sarvint.shell.view", View, XObject)
public:
    /// Whether a new state also gets the overrides of the present one of its name.
    bool inheritStatesWithSameName() const { return _inheritStatesWithSameName; }
    void setInheritStatesWithSameName(bool inherit) { _inheritStatesWithSameName = inherit; }
    void setStates(std::vector<ViewState> states) override;

    bool doPrepare() override { return false; }
    bool doInitialize() override { return false; }
    bool doDeinitialize() override { return false; }
    bool doReinitialize() override { return false; }
    bool isInitialized() const override { return false; }

private:
    bool _inheritStatesWithSameName = true;
};

} // namespace sarvint
