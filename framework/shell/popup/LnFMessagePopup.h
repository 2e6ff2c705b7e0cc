#pragma once

#include "framework/components/lnf/LnFXGroup.h"
#include "framework/shell/popup/PopupMessageType.h"
#include "framework/shell/popup/PopupPlugin.h"

namespace sarvint {

class LnFXLabel;
class LnFXSimpleRect;
class LnFXTextButton;
class XImage;
class XLabel;

/// A title, a message and plug-ins; its kind says which of them show. It is never higher than its parent: the
/// message scrolls instead. Only a message without plug-ins has a close button.
///
/// Bindable: "titleText", "messageText", "messageType", "textZoomable", "textSize".
class LnFMessagePopup : public LnFXGroup {
    REFLECT(LnFMessagePopup, "de.sarvint.shell.popup", LnFXGroup)
public:
    static constexpr auto CFG_KEY_LABEL_TEXT_COLOR = "LABEL_COLOR";
    static constexpr auto CFG_KEY_HEADER_TEXT_COLOR = "HEADER_COLOR";
    static const ConfigurationKeys& CFG_KEYS();

    LnFMessagePopup();

    const QString& titleText() const { return _titleText; }
    const QString& messageText() const { return _messageText; }
    void setTitleText(const QString& text);
    void setMessageText(const QString& text);
    /// Only kinds that have a title are remembered here; they also overwrite `titleText`.
    PopupMessageType::Ref messageType() const { return _messageType; }
    void setMessageType(PopupMessageType::Ref kind);

    /// A zoomable message has `textSize` pixels in place of the normal font size.
    bool textZoomable() const { return _textZoomable; }
    int textSize() const { return _textSize; }
    void setTextZoomable(bool zoomable);
    void setTextSize(int size);

    void addPlugin(const std::shared_ptr<PopupPlugin>& plugin);
    void removePlugin(PopupPlugin& plugin);
    /// The elements become the plug-ins.
    void setContent(Elements content) override;
    /// True when every plug-in allows it.
    bool allowCloseOnBack() const;

    XGroup& popupContent() const { return *_popupContent; }
    LnFXSimpleRect& bgrRect() const { return *_bgrRect; }
    XVGroup& foregroundGroup() const { return *_foregroundGroup; }
    XHGroup& titleGroup() const { return *_titleGroup; }
    XHGroup& messageGroup() const { return *_messageGroup; }
    XVGroup& pluginGroup() const { return *_pluginGroup; }
    LnFXSimpleRect& bgrHeaderRect() const { return *_bgrHeaderRect; }
    /// The disc behind the icon.
    XImage& headerImage() const { return *_headerImage; }
    XImage& iconImage() const { return *_iconImage; }
    LnFXTextButton& closeButton() const { return *_closeButton; }

protected:
    virtual void closePopup();

    void commitProperties() override;
    void enteredStage() override;

private:
    std::shared_ptr<UIComponent> makeTitleRow();
    std::shared_ptr<UIComponent> makeMessageRow();
    std::shared_ptr<UIComponent> makeCloseRow();
    void showKind(PopupMessageType::Ref kind);
    void setHeaderTextColor(Rgb color);
    void setLabelTextColor(Rgb color);
    void onCloseTap(MouseEvent& tap);
    void limitHeight();

    QString _titleText;
    QString _messageText;
    PopupMessageType::Ref _messageType = PopupMessageType::INFO;
    bool _textZoomable = false;
    int _textSize = 24;

    std::shared_ptr<LnFXLabel> _titleLabel;
    std::shared_ptr<XLabel> _messageLabel;
    std::shared_ptr<XHGroup> _closeRow;

    std::shared_ptr<XGroup> _popupContent;
    std::shared_ptr<LnFXSimpleRect> _bgrRect;
    std::shared_ptr<XVGroup> _foregroundGroup;
    std::shared_ptr<XHGroup> _titleGroup;
    std::shared_ptr<XHGroup> _messageGroup;
    std::shared_ptr<XVGroup> _pluginGroup;
    std::shared_ptr<LnFXSimpleRect> _bgrHeaderRect;
    std::shared_ptr<XImage> _headerImage;
    std::shared_ptr<XImage> _iconImage;
    std::shared_ptr<LnFXTextButton> _closeButton;
};

} // namespace sarvint
