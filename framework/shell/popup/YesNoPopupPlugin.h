#pragma once

#include "framework/shell/popup/PopupPlugin.h"

namespace sarvint {

/// The two answers to a popup's question. The popup is closed before an answer's function runs, so that may
/// show the next one. Bindable: "yesButtonText", "noButtonText", "closeOnYes", "closeOnNo".
class YesNoPopupPlugin : public EmptyPopupPlugin {
    REFLECT(YesNoPopupPlugin, "de.sarvint.shell.popup", EmptyPopupPlugin)
public:
    /// Any function without arguments, or one that takes the data of a YesNoPopupPluginEx.
    class Answer {
    public:
        Answer() = default;
        template<std::invocable<> Function>
        Answer(Function function) : _call([function](const Value&) { function(); })
        {
        }
        template<std::invocable<const Value&> Function>
        Answer(Function function) : _call(std::move(function))
        {
        }

        explicit operator bool() const { return bool(_call); }
        void operator()(const Value& data = {}) const { _call(data); }

    private:
        std::function<void(const Value&)> _call;
    };

    YesNoPopupPlugin();

    const QString& yesButtonText() const { return _yesButtonText; }
    const QString& noButtonText() const { return _noButtonText; }
    const Answer& yesFunction() const { return _yesFunction; }
    const Answer& noFunction() const { return _noFunction; }
    bool closeOnYes() const { return _closeOnYes; }
    bool closeOnNo() const { return _closeOnNo; }
    void setYesButtonText(const QString& text) { changeProperty("yesButtonText", _yesButtonText, text); }
    void setNoButtonText(const QString& text) { changeProperty("noButtonText", _noButtonText, text); }
    void setYesFunction(Answer function) { _yesFunction = std::move(function); }
    void setNoFunction(Answer function) { _noFunction = std::move(function); }
    void setCloseOnYes(bool close) { changeProperty("closeOnYes", _closeOnYes, close); }
    void setCloseOnNo(bool close) { changeProperty("closeOnNo", _closeOnNo, close); }

protected:
    virtual void onYesIntention(MouseEvent& tap) { answer(tap, _closeOnYes, _yesFunction); }
    virtual void onNoIntention(MouseEvent& tap) { answer(tap, _closeOnNo, _noFunction); }
    virtual void closePopup();

    /// Takes copies, since the function may replace itself and the data.
    void answer(MouseEvent& tap, bool close, Answer function, Value data = {});

private:
    QString _yesButtonText;
    QString _noButtonText;
    Answer _yesFunction;
    Answer _noFunction;
    bool _closeOnYes = true;
    bool _closeOnNo = true;
};

/// Hands its data to the answers' functions.
class YesNoPopupPluginEx : public YesNoPopupPlugin {
    REFLECT(YesNoPopupPluginEx, "de.sarvint.shell.popup", YesNoPopupPlugin)
public:
    const Value& data() const { return _data; }
    void setData(Value data) { _data = std::move(data); }

protected:
    void onYesIntention(MouseEvent& tap) override { answer(tap, closeOnYes(), yesFunction(), _data); }
    void onNoIntention(MouseEvent& tap) override { answer(tap, closeOnNo(), noFunction(), _data); }

private:
    Value _data;
};

} // namespace sarvint
