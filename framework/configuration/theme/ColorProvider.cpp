/*
 * Holds one stack of themes for the process and answers look-ups from its top down. The static
 * methods that change the stack go through instance, which needs setup to have run, and end in
 * push, pop or remove. These three also bring in or take out the themes that a theme depends on,
 * by calling themselves, and announce each step. A separate part turns the keys of one theme into
 * nested XML elements.
 */
#include "framework/configuration/theme/ColorProvider.h"

#include "platform/runtime/core/Text.h"
#include "platform/runtime/xml/XmlElement.h"

#include <ranges>

namespace sarvint {
namespace {

// Set once by setup and not deleted here, so the references it hands out stay valid. It is still
// null while the constructor pushes the first theme.
ColorProvider* provider = nullptr;

/// Colours, alphas and flags can each be read as any of the three.
Value asNumber(const Value& value)
{
    return value.isBool() ? Value(int{value.as<bool>()}) : value;
}

/// The keys that start with the same words.
struct KeyTree {
    // The last word becomes an attribute, the words before it a path: "BUTTON_LABEL_COLOR" puts
    // "color" under BUTTON, then LABEL. A key without an underscore becomes an attribute of the
    // root. Keys that differ only in the case of their last word share one attribute, and the
    // later one wins.
    void add(const QString& key, const QString& value)
    {
        QStringList words = key.split('_');
        const QString attribute = words.takeLast().toLower();
        KeyTree* tree = this;
        for (const QString& word : words)
            tree = &tree->branches[word];
        tree->attributes[attribute] = value;
    }

    void writeTo(XmlElement element) const
    {
        for (const auto& [name, value] : attributes)
            element.setAttribute(name, value);
        for (const auto& [word, branch] : branches)
            branch.appendTo(element, word);
    }

    /// A run of words that never forks becomes one element.
    void appendTo(XmlElement& parent, const QString& name) const
    {
        // With "BUTTON_LABEL_COLOR" alone, BUTTON has no attribute and one branch, so a single
        // element BUTTON_LABEL is written. Adding "BUTTON_ALPHA" gives BUTTON an attribute, and
        // LABEL becomes a child element of it.
        if (attributes.empty() && branches.size() == 1)
            branches.begin()->second.appendTo(parent, name + '_' + branches.begin()->first);
        else
            writeTo(parent.appendChild(name));
    }

    std::map<QString, QString> attributes;
    std::map<QString, KeyTree> branches;
};

XmlElement exportTheme(const ColorTheme* theme)
{
    KeyTree tree;
    for (const QString& key : theme ? theme->keys() : QStringList()) {
        const Value value = asNumber(theme->itemFor(key));
        if (!value.isNumber()) // a colour map does not fit into an attribute
            continue;
        // The value cannot tell an alpha from a colour, so the key decides: 0.5 under an alpha key
        // stays "0.5", while 255 under another key becomes "0xff" and a true flag "0x1".
        const bool isAlpha = key.contains("alpha", Qt::CaseInsensitive);
        tree.add(key, isAlpha ? value.toString() : "0x" + QString::number(value.as<Rgb>(), 16));
    }
    XmlElement root("COLORS");
    tree.writeTo(root);
    return root;
}

} // namespace

ColorProvider::ColorProvider(std::shared_ptr<ColorTheme> theme, Updater updater, bool isFinal)
    : _setupTheme(std::move(theme)), _updater(std::move(updater)), _final(isFinal)
{
    // Going through push also creates the theme's dependencies beneath it, and the root id gets
    // past refuses even when the provider is final.
    push(ROOT_THEME_ID, _setupTheme);
}

ColorProvider& ColorProvider::setup(std::shared_ptr<ColorTheme> theme, Updater updater, bool isFinal)
{
    if (!provider)
        provider = new ColorProvider(std::move(theme), std::move(updater), isFinal);
    return *provider;
}

ColorProvider& ColorProvider::instance()
{
    if (!provider)
        throw Error("Use setup() first.");
    return *provider;
}

void ColorProvider::pushColorTheme(const QString& id, std::shared_ptr<ColorTheme> theme)
{
    instance().push(id, std::move(theme));
}

void ColorProvider::popColorTheme()
{
    instance().pop();
}

void ColorProvider::removeColorThemeById(const QString& id)
{
    instance().remove(id);
}

void ColorProvider::reset()
{
    // Ends at the theme given to setup, where pop returns false; a final provider ends at once.
    while (instance().pop()) {
    }
}

Rgb ColorProvider::getColor(const QString& key)
{
    return asNumber(lookUp(key)).as<Rgb>();
}

double ColorProvider::getAlpha(const QString& key)
{
    return asNumber(lookUp(key)).as<double>();
}

bool ColorProvider::getBoolean(const QString& key)
{
    return getAlpha(key) != 0;
}

std::shared_ptr<ColorMap> ColorProvider::getColorMap(const QString& key)
{
    return lookUp(key).as<std::shared_ptr<ColorMap>>();
}

XmlElement ColorProvider::toXML(const std::optional<Themes>& themes)
{
    // No list means the stack, whereas an empty list gives a bare COLORS element.
    if (!themes)
        return instance().themeStackToXML();
    return exportTheme(themes->empty() ? nullptr : themes->back().get());
}

XmlElement ColorProvider::themeStackToXML() const
{
    return exportTheme(_stack.empty() ? nullptr : _stack.back().theme.get());
}

Value ColorProvider::lookUp(const QString& key)
{
    if (provider) {
        for (const Entry& entry : std::views::reverse(provider->_stack)) {
            // A null stored under a key counts as missing, so the search goes on to the theme
            // beneath.
            if (Value value = entry.theme->itemFor(key); !value.isNull())
                return value;
        }
    }
    throw Error(formatText("No value defined for '{0}'!", key));
}

void ColorProvider::push(const QString& id, std::shared_ptr<ColorTheme> theme)
{
    if (refuses(id))
        return;
    // Recursion puts the deepest dependency lowest: a theme that needs A, which needs B, leaves B,
    // A, theme, with three announcements. The whole stack is searched, so a dependency further
    // down is not added twice.
    for (const Type* dependency : theme->dependencies()) {
        const auto provides = [&](const Entry& entry) { return entry.theme->classType().isA(*dependency); };
        if (std::ranges::none_of(_stack, provides))
            push(id, dependency->create<ColorTheme>());
    }
    _stack.push_back({id, std::move(theme)});
    announceChange();
}

bool ColorProvider::pop()
{
    if (_final || _stack.empty() || _stack.back().theme == _setupTheme)
        return false;
    // This copy keeps the theme, and with it the dependency list walked below, alive after its
    // entry is gone.
    const auto popped = _stack.back().theme;
    _stack.pop_back();
    // Dependencies were pushed in list order, so the last lies on top. For A and B beneath the
    // theme, B has to go before A can be seen at the top. One that is covered by another theme
    // stays.
    for (const Type* dependency : std::views::reverse(popped->dependencies())) {
        if (topIsA(*dependency))
            pop();
    }
    announceChange();
    return true;
}

// The id is a copy because it may be that of an entry which is about to go.
void ColorProvider::remove(QString id)
{
    const auto topmost = std::ranges::find(_stack.rbegin(), _stack.rend(), id, &Entry::id);
    if (refuses(id) || topmost == _stack.rend())
        return;
    // Copied before the erase, which invalidates the iterator.
    const auto removed = topmost->theme;
    std::erase_if(_stack, [&](const Entry& entry) { return entry.id == id; });
    // Dependencies that came in with the theme share its id and are already erased. This finds
    // those on top under another id, and takes out everything under that id.
    for (const Type* dependency : std::views::reverse(removed->dependencies())) {
        // The root themes go only when they are named, or every later look-up would fail.
        if (topIsA(*dependency) && _stack.back().id != ROOT_THEME_ID)
            remove(_stack.back().id);
    }
    announceChange();
}

bool ColorProvider::topIsA(const Type& type) const
{
    return !_stack.empty() && _stack.back().theme->classType().isA(type);
}

void ColorProvider::announceChange()
{
    // The updater comes first, so listeners to the event find its work done. An empty one must be
    // skipped, as calling it would throw.
    if (_updater)
        _updater();
    dispatchEvent(STACK_CHANGED);
}

} // namespace sarvint
