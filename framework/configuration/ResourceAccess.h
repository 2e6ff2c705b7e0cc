/*
 * Gathers the resource paths of the embedded pictures and label files as compile-time constants.
 * The ":/" prefix makes Qt read them from the resources built into the program, not from the disk.
 * A path has to match its resource entry exactly; a misspelt one still compiles and shows only
 * when it is loaded. Each constant is a plain character pointer, so == between two of them
 * compares addresses, not text.
 */
#pragma once

#include "framework/Namespace.h"

namespace sarvint {

/// The framework's embedded assets, as resource paths. The icons are black on transparent, so that an
/// additive tint gives them exactly its colour.
struct ResourceAccess {
    // Leaves nothing to construct: the struct serves only as a scope for the names.
    ResourceAccess() = delete;

    // The tint adds to each channel, so an icon has to stay black: a channel of 64 tinted with 100
    // would come out as 164.
    static constexpr auto IMAGE_MISSING = ":/images/missing.svg";
    static constexpr auto IMAGE_DIRECTORY = ":/images/directory.svg";
    static constexpr auto IMAGE_FILE = ":/images/file.svg";
    static constexpr auto IMAGE_LINK = ":/images/link.svg";
    static constexpr auto IMAGE_DIRECTORY_UP = ":/images/directory-up.svg";
    static constexpr auto IMAGE_TASK = ":/images/task.svg";
    static constexpr auto IMAGE_ERROR = ":/images/error.svg";
    static constexpr auto IMAGE_INFO = ":/images/info.svg";
    static constexpr auto IMAGE_WARNING = ":/images/warning.svg";
    static constexpr auto IMAGE_VOICE = ":/images/voice.svg";
    static constexpr auto IMAGE_PICTURE = ":/images/picture.svg";
    static constexpr auto IMAGE_VIDEO = ":/images/video.svg";
    static constexpr auto IMAGE_MEDIA_AUDIO = ":/images/media-audio.svg";
    static constexpr auto IMAGE_MEDIA_TEXT = ":/images/media-text.svg";
    static constexpr auto IMAGE_MEDIA_VIDEO_SEQUENCE = ":/images/media-video-sequence.svg";
    static constexpr auto IMAGE_TEXT = ":/images/text.svg";
    static constexpr auto IMAGE_QRCODE = ":/images/qrcode.svg";
    static constexpr auto IMAGE_OTHER_FILE = ":/images/other-file.svg";
    static constexpr auto IMAGE_ATTACHMENT = ":/images/attachment.svg";
    static constexpr auto IMAGE_EDIT = ":/images/edit.svg";
    static constexpr auto IMAGE_SAVE = ":/images/save.svg";
    static constexpr auto IMAGE_DELETE = ":/images/delete.svg";
    static constexpr auto IMAGE_SELECT = ":/images/select.svg";
    static constexpr auto IMAGE_PLAY = ":/images/play.svg";
    static constexpr auto IMAGE_PAUSE = ":/images/pause.svg";
    static constexpr auto IMAGE_STOP = ":/images/stop.svg";
    static constexpr auto IMAGE_PREV = ":/images/prev.svg";
    static constexpr auto IMAGE_NEXT = ":/images/next.svg";
    static constexpr auto IMAGE_RESULT_WRONG = ":/images/result-wrong.svg";
    static constexpr auto IMAGE_CHEVRON_DOWN = ":/images/chevron-down.svg";
    static constexpr auto IMAGE_DISC = ":/images/disc.svg";
    static constexpr auto PROGRESS_OVERLAY = ":/images/progress-overlay.svg";

    // BasicsLocalization maps these to their locales, so a further language needs a constant here
    // and an entry there. A key may occur only once in each file, or reading it raises.
    static constexpr auto LOCALIZATION_DE_DE = ":/locales/de_DE/Basics.xml";
    static constexpr auto LOCALIZATION_EN_GB = ":/locales/en_GB/Basics.xml";
    static constexpr auto LOCALIZATION_EN_US = ":/locales/en_US/Basics.xml";
    static constexpr auto LOCALIZATION_FR_FR = ":/locales/fr_FR/Basics.xml";
};

} // namespace sarvint
