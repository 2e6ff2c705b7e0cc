#pragma once

#include "app/server/settings/OrvaneSettings.h"
#include "framework/configuration/settings/SettingsManager.h"
#include "platform/runtime/time/Frames.h"

namespace orvane {

/// The app's two settings trees.
class OrvaneSettingsManager : public SettingsManager {
    REFLECT(OrvaneSettingsManager, "de.tessiform.logic.orvane.settings", SettingsManager)

public:
    static constexpr Milliseconds COALESCE_TIME = 1000ms;

    static OrvaneSettingsManager& instance();

    /// Loads both trees, before anything else is used. A store whose content is of no use is wiped, and its
    /// tree starts from the defaults.
    void init();

    OrvaneCredentialSettings& getCredentialSettings() const;
    LogfileSettings_V2& getLogfileSettings() const;

    /// Forgets the login and the account data, and writes that at once: were it left to the quiet time, a
    /// crash in it would bring the login back at the next start.
    void deleteLoginSettings();
    /// Marks the chosen trees, and writes all that are marked: at once, or with `coalesce` when no further
    /// request has come for COALESCE_TIME. Exit and deactivation cut that wait short.
    void saveSettings(bool coalesce = true, bool encrypted = true, bool plain = true);

private:
    template<class Root>
    struct Tree {
        bool encrypted;
        std::shared_ptr<Root> root;
        bool marked = false;

        Root& loaded() const;
    };

    OrvaneSettingsManager();

    template<class Root>
    void load(Tree<Root>& tree);
    template<class Root>
    void writeIfMarked(Tree<Root>& tree);
    void writeMarked();
    bool isSavePending() const { return _quietTime.running() || _save.isPending(); }
    void saveAfterQuietTime();
    void savePendingNow();

    Tree<OrvaneSettingsEncrypted_V1> _encrypted{.encrypted = true};
    Tree<OrvaneSettingsPlain_V1> _plain{.encrypted = false};
    bool _storedLoginIsStale = false;
    bool _deletingLogin = false;
    Timer _quietTime;
    EndOfFrameCall _save{[this] { saveAfterQuietTime(); }};
};

} // namespace orvane
