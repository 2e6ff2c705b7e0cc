/*
 * Keeps the tile's text, style and picture sources as plain values, apart from the components that
 * show them. A setter changes the value here, and `commitProperties` later writes the values to
 * the label, the icon and the image in one go. The press tracker asks for the same commit, so the
 * highlight is brought up to date there too. The components are made in the constructor, but the
 * tile is put together only in `setContent`, so parts must be exchanged before that call.
 */
#pragma once

#include "framework/components/xtension/Composite.h"
#include "framework/components/xtension/XBorderContainer.h"
#include "framework/components/xtension/XGradientBackgroundRect.h"
#include "framework/components/xtension/XImage.h"
#include "framework/components/xtension/XLabel.h"
#include "platform/ui/controls/PressTracker.h"

namespace sarvint {

/// A tile to press: an icon and a label above a framed image, over a gradient. It shows nothing until it is
/// given content, for which an empty list will do. The properties of its text and its pictures are bindable.
class XTileButton : public Composite<XGroup> {
    REFLECT(XTileButton, "de.sarvint.components.xtension", XGroup)
public:
    XTileButton();

    const std::shared_ptr<XGroup>& genericContent() const { return _genericContent; }
    XVGroup& mainVGroup() const { return *_mainVGroup; }
    // Its source and its presence are written again at each commit, from `headerIconSource`.
    XImage& headerIcon() const { return *_headerIcon; }
    // Text, font size and the styles that the tile manages last only until the next commit when
    // set here directly. Use the tile's own setters for those.
    XLabel& headerLabel() const { return *_headerLabel; }

    // These three can be replaced until the content is given. Each fills the room that it gets.
    XGradientBackgroundRect& backgroundRect() const { return *_backgroundRect; }
    XBorderContainer& imageBorder() const { return *_imageBorder; }
    // Its source comes from `imageSource` at each commit, so one set on the image itself does not
    // last.
    XImage& image() const { return *_image; }
    void setBackgroundRect(std::shared_ptr<XGradientBackgroundRect> rect)
    {
        // The constructor installs its default through this setter as well, so the first part and
        // a replacement take the same way in.
        replacePart(_backgroundRect, rect);
    }
    void setImageBorder(std::shared_ptr<XBorderContainer> border) { replacePart(_imageBorder, border); }
    void setImage(std::shared_ptr<XImage> image) { replacePart(_image, image); }

    /// Assembles the tile, and drops the elements.
    void setContent(Elements content) override;

    const QString& label() const { return _label; }
    Rgb textColor() const { return _textColor; }
    const QString& customFontSize() const { return _customFontSize; }
    TextDecoration textDecoration() const { return _textDecoration; }
    TextAlign textAlign() const { return _textAlign; }
    FontWeight fontWeight() const { return _fontWeight; }
    FontStyle fontStyle() const { return _fontStyle; }
    const std::optional<QString>& headerIconSource() const { return _headerIconSource; }
    const std::optional<QString>& imageSource() const { return _imageSource; }
    // Like the setters after it, this changes the tile's own value. The component that shows it
    // follows at the commit, and until then may still hold the former one.
    void setLabel(const QString& label) { change("label", _label, label); }
    void setTextColor(Rgb color) { change("textColor", _textColor, color); }
    void setCustomFontSize(const QString& sizeId) { change("customFontSize", _customFontSize, sizeId); }
    void setTextDecoration(TextDecoration decoration)
    {
        change("textDecoration", _textDecoration, decoration);
    }
    void setTextAlign(TextAlign align) { change("textAlign", _textAlign, align); }
    void setFontWeight(FontWeight weight) { change("fontWeight", _fontWeight, weight); }
    void setFontStyle(FontStyle style) { change("fontStyle", _fontStyle, style); }
    virtual void setHeaderIconSource(const std::optional<QString>& source)
    {
        change("headerIconSource", _headerIconSource, source);
    }
    virtual void setImageSource(const std::optional<QString>& source)
    {
        change("imageSource", _imageSource, source);
    }

protected:
    // Writes every stored property, not just the changed one, so it can be run any number of times
    // with the same result.
    void commitProperties() override;

private:
    // Holds the header and, once the content is given, the background and the framed image. The
    // press highlight is applied to this group and so covers them all.
    std::shared_ptr<XGroup> _genericContent;
    std::shared_ptr<XVGroup> _mainVGroup;
    std::shared_ptr<XImage> _headerIcon;
    std::shared_ptr<XLabel> _headerLabel;
    std::shared_ptr<XGradientBackgroundRect> _backgroundRect;
    std::shared_ptr<XBorderContainer> _imageBorder;
    std::shared_ptr<XImage> _image;

    QString _label;
    Rgb _textColor = 0x000000;
    // An id, not a size: it is handed to the label as it is.
    QString _customFontSize = FontManager::SIZE_ID_NORMAL;
    TextDecoration _textDecoration = TextDecoration::None;
    TextAlign _textAlign = TextAlign::Start;
    FontWeight _fontWeight = FontWeight::Normal;
    FontStyle _fontStyle = FontStyle::Normal;
    // No value means no icon, and the commit then marks the icon as not present.
    std::optional<QString> _headerIconSource;
    // Without a value the image gets an empty source, but the commit does not change its presence
    // as it does the icon's.
    std::optional<QString> _imageSource;
    // The callback only asks for a commit, where `highlightAlpha` is read. Being declared last,
    // the tracker is destroyed before the other members.
    PressTracker _press{*this, [this] { invalidateProperties(); }};
};

} // namespace sarvint
