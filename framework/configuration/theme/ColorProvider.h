#pragma once

#include "framework/configuration/theme/ColorTheme.h"
#include "platform/runtime/events/EventDispatcher.h"

namespace platform {
class XmlElement;
}

namespace sarvint {

/// The process's stack of colour themes. A look-up takes the value of the topmost theme that has the key, and
/// raises when none has.
///
/// Each theme that comes or goes runs the updater and then announces STACK_CHANGED. A final provider silently
/// refuses all changes, except those under ROOT_THEME_ID.
class ColorProvider : public EventDispatcher {
public:
    using Updater = std::function<void()>;
    using Themes = std::vector<std::shared_ptr<ColorTheme>>;

    static constexpr auto ROOT_THEME_ID = "INTERNAL_ROOT_THEME";
    static constexpr EventType<Event> STACK_CHANGED{"stackChanged"};

    /// Only the first call has an effect. It already runs the updater, but look-ups work only once it has
    /// returned.
    static ColorProvider& setup(std::shared_ptr<ColorTheme> theme, Updater updater = {},
                                bool isFinal = false);

    /// Missing dependencies go in beneath the theme and share its id.
    static void pushColorTheme(const QString& id, std::shared_ptr<ColorTheme> theme);
    /// Dependencies that lie directly beneath go too. The theme given to `setup` stays.
    static void popColorTheme();
    static void removeColorThemeById(const QString& id);
    /// Pops down to the theme given to `setup`.
    static void reset();

    static Rgb getColor(const QString& key);
    static double getAlpha(const QString& key);
    static bool getBoolean(const QString& key);
    static std::shared_ptr<ColorMap> getColorMap(const QString& key);

    /// The entries of the last theme of the list, or of the stack's top, as a tree of their keys' words.
    static XmlElement toXML(const std::optional<Themes>& themes = std::nullopt);
    XmlElement themeStackToXML() const;

private:
    struct Entry {
        QString id;
        std::shared_ptr<ColorTheme> theme;
    };

    ColorProvider(std::shared_ptr<ColorTheme> theme, Updater updater, bool isFinal);

    static ColorProvider& instance();
    static Value lookUp(const QString& key);

    void push(const QString& id, std::shared_ptr<ColorTheme> theme);
    bool pop();
    void remove(QString id);
    bool refuses(const QString& id) const { return _final && id != ROOT_THEME_ID; }
    bool topIsA(const Type& type) const;
    void announceChange();

    std::shared_ptr<ColorTheme> _setupTheme;
    Updater _updater;
    bool _final;
    std::vector<Entry> _stack; // bottom first
};

} // namespace sarvint
