#pragma once

namespace jarv {

/// The switches of the Find and Replace dialogs.
struct SearchOptions {
    bool forward = true;
    bool caseCheck = false;
    bool wholeWord = false; ///< Has no say in a regular expression.
    bool replaceAll = false;
    bool regExpress = false;
};

} // namespace jarv
