/*
 * Presents a scroller and its edge bands as a single component. Scroll settings are forwarded to
 * the inner scroller, which also holds the viewport. The class itself tracks two scroll positions,
 * from which the visibility of the bands follows. The constructor fills the pointers that the
 * accessors dereference.
 */
#pragma once

#include "framework/components/xtension/Composite.h"
#include "framework/components/xtension/XScroller.h"
#include "framework/components/xtension/XZigZagLine.h"

namespace sarvint {

/// A scroller whose edges look torn wherever there is more to scroll to. It stays blank without content.
class XScrollerEx : public Composite<XGroup> {
    REFLECT(XScrollerEx, "de.sarvint.components.xtension", XGroup)
public:
    XScrollerEx();

    const std::shared_ptr<XGroup>& mainGroup() const { return _mainGroup; }
    XScroller& scroller() const { return *_scroller; }
    XZigZagLine& topScrollIndication() const { return *_topScrollIndication; }
    XZigZagLine& bottomScrollIndication() const { return *_bottomScrollIndication; }
    XZigZagLine& leftScrollIndication() const { return *_leftScrollIndication; }
    XZigZagLine& rightScrollIndication() const { return *_rightScrollIndication; }

    /// A single group becomes the viewport. Any other content is dropped.
    void setContent(Elements content) override;
    const std::shared_ptr<Group>& viewport() const { return _scroller->viewport(); }
    // Takes the path through setContent, so that the listener and the tracked positions change
    // with the viewport.
    void setViewport(std::shared_ptr<Group> viewport) { setContent({std::move(viewport)}); }

    /// Always raises: the styles belong to the inner scroller.
    void setStyle(StyleName name, Value value) override;
    // Since setStyle raises, the scroll policies reach the scroller through these two functions.
    void setHorizontalScrollPolicy(ScrollPolicy policy) { _scroller->setHorizontalScrollPolicy(policy); }
    void setVerticalScrollPolicy(ScrollPolicy policy) { _scroller->setVerticalScrollPolicy(policy); }

    void ensureElementIsVisible(DisplayObject* element) { _scroller->ensureElementIsVisible(element); }
    ScrollSnappingMode scrollSnappingMode() const { return _scroller->scrollSnappingMode(); }
    void setScrollSnappingMode(ScrollSnappingMode mode) { _scroller->setScrollSnappingMode(mode); }
    bool pageScrollingEnabled() const { return _scroller->pageScrollingEnabled(); }
    void setPageScrollingEnabled(bool enabled) { _scroller->setPageScrollingEnabled(enabled); }
    bool measuredSizeIncludesScrollBars() const { return _scroller->measuredSizeIncludesScrollBars(); }
    void setMeasuredSizeIncludesScrollBars(bool include)
    {
        _scroller->setMeasuredSizeIncludesScrollBars(include);
    }

private:
    // Needs a viewport that is not null, which setContent checks before the call.
    void adoptViewport(const std::shared_ptr<Group>& viewport);
    void onViewportChange(PropertyChangeEvent& event);
    void onScrollerResize();
    // Reads the tracked positions, so they must be up to date before it runs.
    void updateIndications();

    // Holds the scroller and the four bands; the pointers below refer to the same objects.
    std::shared_ptr<XGroup> _mainGroup;
    std::shared_ptr<XScroller> _scroller;
    std::shared_ptr<XZigZagLine> _topScrollIndication;
    std::shared_ptr<XZigZagLine> _bottomScrollIndication;
    std::shared_ptr<XZigZagLine> _leftScrollIndication;
    std::shared_ptr<XZigZagLine> _rightScrollIndication;
    // The position last reported by the viewport, put back to 0 when a viewport is adopted.
    double _vScrollPosition = 0;
    double _hScrollPosition = 0;
    // As the last member it is destroyed first, before the bands that its callback uses.
    EndOfFrameCall _update{[this] { updateIndications(); }};
};

} // namespace sarvint
