#pragma once

#include "platform/ui/layout/BoxLayout.h"

namespace platform {

/// Components under a layout, at first the free one. A group is also what a scroller scrolls.
///
/// Styles: "backgroundColor", "backgroundAlpha", and "disabledAlpha" (0.5) for the whole while it is
/// disabled. Bindable: "contentWidth", "contentHeight", "horizontalScrollPosition", "verticalScrollPosition".
class Group : public UIComponent {
    REFLECT(Group, "platform.ui", UIComponent)
public:
    Group();

    /// Replaces all elements; those that stay do not leave the stage. A composite overrides this to route its
    /// user's content into one of its parts.
    virtual void setContent(Elements content);
    Elements elements() const;
    int numElements() const { return numChildren(); }
    UIComponent* elementAt(int index) const;
    int elementIndex(const UIComponent* element) const { return childIndex(element); }
    void addElement(std::shared_ptr<UIComponent> element) { addChild(std::move(element)); }
    void addElementAt(std::shared_ptr<UIComponent> element, int index)
    {
        addChildAt(std::move(element), index);
    }
    void removeElement(UIComponent* element) { removeChild(element); }
    void removeAllElements() { removeChildren(); }

    const std::shared_ptr<Layout>& layout() const { return _layout; }
    void setLayout(std::shared_ptr<Layout> layout);

    /// Whether the pointer hits the group's empty places, provided that something listens to it here.
    bool mouseEnabledWhereTransparent() const { return _mouseEnabledWhereTransparent; }
    void setMouseEnabledWhereTransparent(bool enabled) { _mouseEnabledWhereTransparent = enabled; }

    bool clipAndEnableScrolling() const { return scrollOffset().has_value(); }
    void setClipAndEnableScrolling(bool clip);
    QSizeF contentSize() const { return {_contentWidth, _contentHeight}; }
    double contentWidth() const { return _contentWidth; }
    double contentHeight() const { return _contentHeight; }
    /// Not limited to the content, so that a scroller can pull beyond its ends.
    QPointF scrollPosition() const { return {_horizontalScrollPosition, _verticalScrollPosition}; }
    double horizontalScrollPosition() const { return _horizontalScrollPosition; }
    double verticalScrollPosition() const { return _verticalScrollPosition; }
    void setScrollPosition(QPointF position);
    void setHorizontalScrollPosition(double position)
    {
        setScrollPosition({position, _verticalScrollPosition});
    }
    void setVerticalScrollPosition(double position)
    {
        setScrollPosition({_horizontalScrollPosition, position});
    }
    /// The boxes among which a scroller looks for the one to snap to; at least those next to the position.
    virtual std::vector<QRectF> elementBoundsAround(Qt::Orientation axis, double position) const;

protected:
    /// Invalid for none.
    virtual QColor backgroundFill() const;
    virtual void scrollPositionChanged() {}
    void setContentSize(QSizeF size);
    void updateBackground();

    void commitProperties() override;
    QSizeF measure() override;
    void updateDisplayList(QSizeF size) override;
    void styleChanged(StyleName name) override;
    void childrenChanged() override;
    QRectF paintedBounds() const override;
    void paint(QPainter& painter) const override;
    QRectF opaqueBounds() const override
    {
        return _background.isValid() && _background.alpha() == 255 ? bounds() : DisplayObject::opaqueBounds();
    }
    bool isHitAt(QPointF point) const override;

private:
    std::shared_ptr<Layout> _layout;
    QColor _background;
    double _contentWidth = 0;
    double _contentHeight = 0;
    double _horizontalScrollPosition = 0;
    double _verticalScrollPosition = 0;
    bool _mouseEnabledWhereTransparent = true;
};

/// A group with a row or column layout, whose properties it offers as its own.
class BoxGroup : public Group {
    REFLECT(BoxGroup, "platform.ui", Group)
public:
    explicit BoxGroup(std::shared_ptr<BoxLayout> layout) : _box(layout) { setLayout(std::move(layout)); }

    double gap() const { return _box->gap(); }
    double paddingLeft() const { return _box->paddingLeft(); }
    double paddingRight() const { return _box->paddingRight(); }
    double paddingTop() const { return _box->paddingTop(); }
    double paddingBottom() const { return _box->paddingBottom(); }
    HorizontalAlign horizontalAlign() const { return _box->horizontalAlign(); }
    VerticalAlign verticalAlign() const { return _box->verticalAlign(); }
    void setGap(double gap) { _box->setGap(gap); }
    void setPadding(double all) { _box->setPadding(all); }
    void setPaddingLeft(double padding) { _box->setPaddingLeft(padding); }
    void setPaddingRight(double padding) { _box->setPaddingRight(padding); }
    void setPaddingTop(double padding) { _box->setPaddingTop(padding); }
    void setPaddingBottom(double padding) { _box->setPaddingBottom(padding); }
    void setHorizontalAlign(HorizontalAlign align) { _box->setHorizontalAlign(align); }
    void setVerticalAlign(VerticalAlign align) { _box->setVerticalAlign(align); }

private:
    std::shared_ptr<BoxLayout> _box;
};

class HGroup : public BoxGroup {
    REFLECT(HGroup, "platform.ui", BoxGroup)
public:
    HGroup() : BoxGroup(std::make_shared<HorizontalLayout>()) {}
};

class VGroup : public BoxGroup {
    REFLECT(VGroup, "platform.ui", BoxGroup)
public:
    VGroup() : BoxGroup(std::make_shared<VerticalLayout>()) {}
};

} // namespace platform
