#pragma once

#include "app/OrvaneColorTheme.h"
#include "app/server/message/TextMessage.h"
#include "framework/components/xtension/XGroup.h"
#include "framework/components/xtension/XImage.h"
#include "framework/components/xtension/XLabel.h"

namespace orvane {

/// A speech bubble with a message's title and its read or unread icon.
class MessageBubble : public UIComponent {
    REFLECT(MessageBubble, "de.tessiform.orvane.components", UIComponent)
public:
    MessageBubble();

    /// The icon follows the message's read flag. Null empties the bubble.
    void setMessage(std::shared_ptr<TextMessage> message);
    void setRead(bool read);
    XLabel& textLabel() const { return *_textLabel; }

    Rgb bgrColor() const { return _bgrColor; }
    double bgrAlpha() const { return _bgrAlpha; }
    /// The shorter side divided by this is the corners' diameter.
    int percentRound() const { return _percentRound; }
    void setBgrColor(Rgb color) { change(_bgrColor, color); }
    void setBgrAlpha(double alpha) { change(_bgrAlpha, alpha); }
    void setPercentRound(int divisor) { change(_percentRound, divisor); }

    // The pointer below the body, in fractions of the bubble's size
    double triangleWidthPercent() const { return _triangleWidthPercent; }
    double triangleHeightPercent() const { return _triangleHeightPercent; }
    double triangleStartPercent() const { return _triangleStartPercent; }
    void setTriangleWidthPercent(double fraction) { change(_triangleWidthPercent, fraction); }
    void setTriangleHeightPercent(double fraction) { change(_triangleHeightPercent, fraction); }
    void setTriangleStartPercent(double fraction) { change(_triangleStartPercent, fraction); }

    /// The height of the body.
    double labelHeight() const { return height() * (1 - _triangleHeightPercent); }

protected:
    QSizeF measure() override;
    void updateDisplayList(QSizeF size) override;

private:
    template<class T>
    void change(T& field, T value)
    {
        field = value;
        invalidateDisplayList();
    }
    void showReadState() { setRead(_message->isRead()); }

    std::shared_ptr<TextMessage> _message;
    std::shared_ptr<XHGroup> _body;
    std::shared_ptr<XImage> _stateIcon;
    std::shared_ptr<XLabel> _textLabel;
    Rgb _bgrColor = OrvaneColorTheme::LIGHT_BLUE;
    double _bgrAlpha = 0.7;
    int _percentRound = 10;
    double _triangleWidthPercent = 0.05;
    double _triangleHeightPercent = 0.2;
    double _triangleStartPercent = 0.15;
};

} // namespace orvane
