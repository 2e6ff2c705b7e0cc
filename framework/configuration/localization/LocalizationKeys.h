/*
 * Holds the framework's texts as compile-time constants that serve as lookup keys. A caller hands
 * one to `localized`, which asks the localization service for the matching text and has its
 * numbered placeholders filled. There is no state and no order of calls. Because the text itself
 * is the key, a change of wording, case or punctuation makes a new key, and a table keyed by the
 * old text no longer answers it. LocalizationManagerImpl then logs an error and gives the key back
 * between plus signs, so an unmatched "Yes" shows as "+Yes+". The C++ name of a constant plays no
 * part in the lookup.
 */
#pragma once

#include "framework/Namespace.h"

namespace sarvint {

/// The framework's text keys. A key is the English source text, so equal texts are one key, in whichever
/// table they stand.
struct LocalizationKeys {
    // No object can be made, as the struct only gives the constants a scope. Static constexpr
    // members are implicitly inline, so several sources can include this header without duplicate
    // definitions. Each constant is a plain character pointer: `==` between two of them compares
    // addresses, not texts.
    LocalizationKeys() = delete;

    // Upload questions, messages and options
    static constexpr auto LOC_MESSAGE_UPLOAD_WIFI_ONLY =
        "Upload is set to start via WiFi only. To change go to \"settings\" and uncheck \"Upload WiFi "
        "only\".";
    static constexpr auto LOC_MESSAGE_UPLOAD_NO_MOBILE_DATA =
        "WiFi and mobile data are turned off in system! Turn on any of both to be able to upload items.";
    // The compiler joins adjacent literals with nothing between them. The space in front of
    // "provider" therefore belongs to the key and keeps "your" and "provider" apart. Whoever
    // rewraps such a text must keep exactly one space at the seam, or the key changes.
    static constexpr auto LOC_MESSAGE_WARN_NO_WIFI =
        "You are not connected to WiFi. Uploading data could cause additional costs according to your"
        " provider contract. Proceed anyway?";
    static constexpr auto LOC_SELECTED_FOLDER_INVALID =
        "The cloud folder currently selected to upload attachments to is no more valid. Please select"
        " another folder to upload";
    static constexpr auto LOC_QUEUED_ITEMS_FOR_ACTIVE_UPLOAD_JOB =
        "Found queued items to process. Start upload now?";
    // {0} takes the label of the button that changes the lists and {1} the label of the one that
    // leaves them alone. Swapped arguments would still give a well-formed sentence, but with the
    // opposite meaning. A translation may reorder the two, as the numbers and not the positions
    // tie them to the arguments.
    static constexpr auto LOC_MESSAGE_QUEUED_ITEMS_IN_CANCELED_UPLOAD_JOBS =
        "There are queued items in canceled upload list(s). Press \"{0}\" to change or press \"{1}\" to "
        "leave them untouched.";
    // An option comes as two keys, a short label and a `_DESC` text that explains it. They are
    // looked up separately, so a table that has the label but not the description shows only the
    // second between plus signs.
    static constexpr auto LOC_DIRECT_UPLOAD = "Upload data directly";
    static constexpr auto LOC_DIRECT_UPLOAD_DESC =
        "The data will be uploaded as soon as added to the upload list.";
    static constexpr auto LOC_UPLOAD_WIFI_ONLY = "Upload only over WiFi";
    static constexpr auto LOC_UPLOAD_WIFI_ONLY_DESC =
        "Upload will only be started when connected to a WiFi network.";
    static constexpr auto LOC_WARN_UPLOAD_NO_WIFI = "Warn on upload when not connected to WiFi";
    static constexpr auto LOC_WARN_UPLOAD_NO_WIFI_DESC =
        "You will be asked to upload when not connected to a WiFi network.";

    // Application menu, exit and legal notice
    static constexpr auto LOC_EXIT_QUESTION = "Do you really want to exit?";
    static constexpr auto LOC_UPLOAD_NOW = "Upload now";
    static constexpr auto LOC_CANCEL_UPLOAD = "Cancel upload";
    static constexpr auto LOC_SETTINGS = "Settings";
    static constexpr auto LOC_LOGOUT = "Logout";
    static constexpr auto LOC_EXIT = "Exit";
    // Written as one word, and the lookup needs it in just this form. What a user reads is the
    // table's text for it, which may be spelled differently.
    static constexpr auto LOC_LEGAL_NOTICE = "LegalNotice";

    // Names and creation
    static constexpr auto LOC_APPLY = "Apply";
    static constexpr auto LOC_FILE_NAME = "File name";
    static constexpr auto LOC_CREATE = "Create";
    static constexpr auto LOC_FOLDER_NAME = "Folder name";

    // Login
    static constexpr auto LOC_USERNAME = "Username";
    static constexpr auto LOC_PASSWORD = "Password";
    static constexpr auto LOC_REMEMBER_CREDENTIALS = "Remember credentials";
    static constexpr auto LOC_ACCEPT_EULA = "Accept EULA";
    static constexpr auto LOC_LOGIN = "Login";

    // About
    static constexpr auto LOC_LIBRARIES_USED = "Libraries used";
    static constexpr auto LOC_IMAGES_USED = "Images used";
    static constexpr auto LOC_PROJECT_HOMEPAGE = "Project homepage";
    static constexpr auto LOC_VERSION = "Version";
    static constexpr auto LOC_SOURCE = "Source";

    // Popup titles
    static constexpr auto LOC_POPUP_INFO = "Information";
    static constexpr auto LOC_POPUP_WARNING = "Warning";
    // The same text as LOC_ERROR, and so the same key: a table cannot translate the popup title
    // and the other use differently. To part them, one of the two texts has to change, here and in
    // the tables.
    static constexpr auto LOC_POPUP_ERROR = "Error";
    static constexpr auto LOC_POPUP_EMPTY = "Empty";
    static constexpr auto LOC_POPUP_TRANSPARENT = "Transparent";
    static constexpr auto LOC_POPUP_MEDIA_AUDIO = "Audio";
    static constexpr auto LOC_POPUP_MEDIA_VIDEO = "Video";
    static constexpr auto LOC_POPUP_MEDIA_IMAGE = "Image";

    // Upload and task states
    static constexpr auto LOC_UPLOADED = "Uploaded";
    static constexpr auto LOC_UPLOADING = "Uploading";
    static constexpr auto LOC_QUEUED = "Queued";
    static constexpr auto LOC_SKIP = "Skip";
    static constexpr auto LOC_BLOCKED = "Blocked";
    static constexpr auto LOC_UNINITIALIZED = "Uninitialized";
    static constexpr auto LOC_INITIALIZED = "Initialized";
    static constexpr auto LOC_STARTED = "Started";
    // Not interchangeable with LOC_PROGRESS_COMPLETE, whose text is "complete". In the same way
    // LOC_STARTED and LOC_PROGRESS_STARTED differ in the case of their first letter, which is
    // enough to make them two keys.
    static constexpr auto LOC_COMPLETED = "Completed";

    // Connection states
    static constexpr auto LOC_NOT_CONNECTED = "Not connected";
    static constexpr auto LOC_CONNECTING = "Connecting";
    static constexpr auto LOC_CONNECTED = "Connected";
    static constexpr auto LOC_DISCONNECTING = "Disconnecting";
    static constexpr auto LOC_DISCONNECTED = "Disconnected";
    static constexpr auto LOC_FAILED = "Failed";
    static constexpr auto LOC_CANCELING = "Canceling";
    // Differs from LOC_PROGRESS_CANCELED only by its capital C. A table needs an entry for each of
    // them.
    static constexpr auto LOC_CANCELED = "Canceled";
    static constexpr auto LOC_BROKEN = "Broken";

    // Login states
    static constexpr auto LOC_NOT_LOGGED_IN = "Not logged in";
    static constexpr auto LOC_LOGGING_IN = "Logging in";
    static constexpr auto LOC_LOGGED_IN = "Logged in";
    static constexpr auto LOC_LOGIN_FAILED = "Login failed";
    static constexpr auto LOC_LOGGING_OFF = "Logging off";
    static constexpr auto LOC_LOGGED_OFF = "Logged off";

    // Settings item types
    static constexpr auto LOC_SETTING = "Setting";
    static constexpr auto LOC_GROUP = "Group";

    // Media and camera
    static constexpr auto LOC_MEDIA_TYPE_NOT_SUPPORTED = "media type not supported";
    static constexpr auto LOC_CAMERA_UI_NOT_SUPPORTED = "CameraUI not supported";
    static constexpr auto LOC_CAMERA_BROWSE_NOT_SUPPORTED = "Browsing gallery not supported";
    static constexpr auto LOC_NO_CAMERA_FOUND = "No camera found";

    // Information, errors and progress
    static constexpr auto LOC_INFO = "info";
    // Shares its key with LOC_POPUP_ERROR, while LOC_INFO ("info") and LOC_POPUP_INFO
    // ("Information") are two separate keys.
    static constexpr auto LOC_ERROR = "Error";
    static constexpr auto LOC_PROGRESS_STARTED = "started";
    static constexpr auto LOC_PROGRESSING = "progressing";
    static constexpr auto LOC_PROGRESS_COMPLETE = "complete";
    static constexpr auto LOC_PROGRESS_CANCELED = "canceled";

    // Resources, files and folders
    static constexpr auto LOC_SELECTED_UPLOAD_FOLDER = "Selected upload folder";
    static constexpr auto LOC_RESOURCE_ALREADY_IN_LIST = "resource already in list";
    static constexpr auto LOC_RESOURCE_ADD_FAILED = "failed to add the resource";
    static constexpr auto LOC_RESOURCE_ADD_SUCCESS = "resource added to upload list";
    static constexpr auto LOC_INVALID_DIRECTORY = "invalid directory";
    // The quotation marks belong to the text, so the argument is the bare file name: notes.txt
    // gives File "notes.txt" doesn't exist.
    static constexpr auto LOC_FILE_DOESNT_EXIST = "File \"{0}\" doesn't exist";
    // {0} is the size of the file and {1} the limit, both already in megabytes because the unit
    // stands in the text. With 12 and 10 it reads "File size 12 MB > limit 10 MB". Passing bytes
    // would show a byte count labelled as MB.
    static constexpr auto LOC_FILE_SIZE_TOO_BIG = "File size {0} MB > limit {1} MB";
    static constexpr auto LOC_UPLOAD_JOB = "Upload job";
    static constexpr auto LOC_UPLOAD_LIST_VIEW = "Upload List View";
    static constexpr auto LOC_UPLOAD_FOLDER = "Upload Folder";
    static constexpr auto LOC_CHOOSE_FOLDER = "Select folder";
    static constexpr auto LOC_NEW_FOLDER = "New folder";
    static constexpr auto LOC_CHANGE_FOLDER = "Change folder";
    static constexpr auto LOC_UNSUPPORTED_FILE_TYPE = "unsupported file type";
    // Lower case, unlike LOC_POPUP_EMPTY ("Empty"), so the two are translated independently.
    static constexpr auto LOC_EMPTY_FOLDER = "empty";
    static constexpr auto LOC_NAME_ALREADY_EXISTING =
        "Chosen name is already existing; Please chose another name.";
    static constexpr auto LOC_FILE_SYSTEM_ERROR = "Error writing file.";

    // Adding items
    static constexpr auto LOC_ADD_FROM_CAMERA = "add from camera";
    static constexpr auto LOC_TAKE_PICTURE = "take picture";
    static constexpr auto LOC_TAKE_VIDEO = "take video";
    static constexpr auto LOC_FROM_GALLERY = "add from gallery";
    static constexpr auto LOC_FROM_FILE = "add from file";
    static constexpr auto LOC_CREATE_NOTE = "create note";
    static constexpr auto LOC_SCAN_QR = "scan QR-Code";
    static constexpr auto LOC_RECORD_VOICE = "record voice";
    // Singular and plural are separate keys. Nothing here chooses between them by a count, so the
    // caller has to pick LOC_ADD_FILE or LOC_ADD_FILES.
    static constexpr auto LOC_ADD_FILE = "Add file";
    static constexpr auto LOC_ADD_FILES = "Add files";
    static constexpr auto LOC_ADD_NOTE = "Add note";
    static constexpr auto LOC_ADD_QRCODE = "Add QR code";
    static constexpr auto LOC_RESTART_SCAN = "Restart scan";
    static constexpr auto LOC_TITLE = "Title";
    static constexpr auto LOC_TEXT = "Text";
    static constexpr auto LOC_SCANNING_QR_CODE_STARTED = "Scanning {0}";
    // No space stands before {0}, so whatever is passed follows "stopped" directly. An argument
    // that should be set apart must bring its own separator: ": timeout" gives "Scanning stopped:
    // timeout", and an empty argument leaves "Scanning stopped".
    static constexpr auto LOC_SCANNING_QR_CODE_STOPPED = "Scanning stopped{0}";

    // Connection
    static constexpr auto LOC_CONNECTION_FAILED = "Connection failed";
    static constexpr auto LOC_CONNECTION_BROKEN = "Connection broken";
    // The text speaks of a missing internet connection during a check for updates, which is
    // narrower than the constant's name. It does not suit the timeout of some other download.
    static constexpr auto LOC_DOWNLOAD_TIMEOUT =
        "No Internet Connection! Please activate your Internet Connection if you want to check for updates.";

    // Answers and buttons
    static constexpr auto LOC_YES = "Yes";
    static constexpr auto LOC_NO = "No";
    static constexpr auto LOC_OK = "OK";
    static constexpr auto LOC_CANCEL = "Cancel";
    static constexpr auto LOC_SAVE = "Save";
    static constexpr auto LOC_SEARCH = "Search";
    static constexpr auto LOC_EDIT = "Edit";
    static constexpr auto LOC_ON = "On";
    static constexpr auto LOC_OFF = "Off";
    static constexpr auto LOC_CURRENT_POSITION = "Current position";
    static constexpr auto LOC_MAP = "Map";

    // Unexpected error
    static constexpr auto LOC_UNEXPECTED_ERROR_HAS_OCCURED =
        "An unexpected error has occurred and the app must be closed. Would you like to send an error"
        " report to the developers?";
    static constexpr auto LOC_UNEXPECTED_ERROR_MAIL_SUBJECT = "Unexpected error";

    // Log settings and log file
    static constexpr auto LOC_ENABLE_FILE_LOGGING = "Enable file logging";
    static constexpr auto LOC_ENABLE_FILE_LOGGING_DESC =
        "Turns on log output to a local file that can be used to send to the developers in case of "
        "support. This option should only be activated if you are advised to do in case of support.";
    static constexpr auto LOC_ENABLE_DEBUG_LOGGING = "Enable debug log messages";
    // The five level descriptions differ only in the word for the level, yet each is a complete
    // key of its own. Merging them into one text with a placeholder would need new entries in the
    // tables, and the level's name would then have to be translated separately.
    static constexpr auto LOC_ENABLE_DEBUG_LOGGING_DESC =
        "Turns on log output for debug messages. This option should only be activated if you are "
        "advised to do in case of support.";
    static constexpr auto LOC_ENABLE_INFO_LOGGING = "Enable info log messages";
    static constexpr auto LOC_ENABLE_INFO_LOGGING_DESC =
        "Turns on log output for info messages. This option should only be activated if you are "
        "advised to do in case of support.";
    static constexpr auto LOC_ENABLE_WARN_LOGGING = "Enable warning log messages";
    static constexpr auto LOC_ENABLE_WARN_LOGGING_DESC =
        "Turns on log output for warning messages. This option should only be activated if you are "
        "advised to do in case of support.";
    static constexpr auto LOC_ENABLE_ERROR_LOGGING = "Enable error log messages";
    static constexpr auto LOC_ENABLE_ERROR_LOGGING_DESC =
        "Turns on log output for error messages. This option should only be activated if you are "
        "advised to do in case of support.";
    static constexpr auto LOC_ENABLE_FATAL_LOGGING = "Enable fatal log messages";
    static constexpr auto LOC_ENABLE_FATAL_LOGGING_DESC =
        "Turns on log output for fatal messages. This option should only be activated if you are "
        "advised to do in case of support.";
    static constexpr auto LOC_SEND_LOGFILE = "Send logfile to developers";
    static constexpr auto LOC_SEND_LOGFILE_DESCRIPTION =
        "Will gather the logfile and send it to the developers.";
    static constexpr auto LOC_SEND_LOGFILE_SUCCESS = "Logfile successfully sent to developers.";
    static constexpr auto LOC_SEND_LOGFILE_ERROR =
        "Error sending logfile to developers. Check your internet connection and try again. Try later"
        " again if error still appears.";
    static constexpr auto LOC_SEND_LOGFILE_REJECTED = "The logfile was rejected by the server.";
    static constexpr auto LOC_DELETE_LOGFILE = "Delete existing logfile";
    static constexpr auto LOC_DELETE_LOGFILE_DESCRIPTION =
        "Will delete existing logfile from application space. After you sent a logfile to the "
        "developers you may want to delete the file.";

    // Exercises and statistics
    static constexpr auto LOC_STATISTICS_NUM_QUESTIONS = "Number of questions on this page: {0}";
    static constexpr auto LOC_STATISTICS_NUM_CORRECT = "Answered correctly";
    static constexpr auto LOC_STATISTICS_NUM_WRONG = "Answered wrong";
    static constexpr auto LOC_STATISTICS_NUM_UNANSWERED = "Open questions";
    // As the quotation marks are in the text, pass the title without any.
    static constexpr auto LOC_STATISTICS_RESULTS_FOR = "Results for \"{0}\"";
    // The text is a question about leaving the exercise, although the constant's name speaks of
    // evaluating. Choose it by the text.
    static constexpr auto LOC_EVALUATE = "Do you want to leave the exercise?";
    static constexpr auto LOC_CHOOSEN_TEXT_SIZE = "Text size: {0}";
    static constexpr auto LOC_ORDERING_EXERCISE_DISTRACTOR_GROUP = "Non classifiable";

    // Legal notice fields
    static constexpr auto LOC_EMAIL = "E-mail";
    static constexpr auto LOC_PHONE = "Phone";
    static constexpr auto LOC_INTERNET = "Internet";
    static constexpr auto LOC_MANAGING_DIRECTOR = "Managing director";
    static constexpr auto LOC_RIGHTS_OWNER = "Rights owner";
    static constexpr auto LOC_COURT_OF_REGISTRY = "Court of Registry";
    static constexpr auto LOC_REGISTER_NUMBER = "Register number";
    static constexpr auto LOC_TECHNICAL_IMPLEMENTATION = "Technical implementation";
    static constexpr auto LOC_VAT_ID = "VAT-ID";
    static constexpr auto LOC_RESPONSIBLE = "Responsible";
    static constexpr auto LOC_DISCLAIMER = "Disclaimer";
    static constexpr auto LOC_SPONSORS = "Sponsors";
};

} // namespace sarvint
