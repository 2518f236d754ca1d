#pragma once

#include "controls/DialogBase.h"
#include "controls/HistoryComboBox.h"
#include "editor/search/SearchEngine.h"

#include <optional>
#include <string>

namespace jarv {

class EditorFrame;

/// The modeless Find dialog. It searches whichever document is active when its button is pressed.
class FindDialog : public DialogBase {
public:
    FindDialog(EditorFrame& frame, SearchEngine& engine);

    /// Until the first search, this brings back the settings that the dialog opened with.
    void OnCancel() override;

protected:
    FindDialog(EditorFrame& frame, SearchEngine& engine, const DialogLayout& layout, HelpNumber helpNumber);

    SearchEngine& Engine() const { return engine_; }
    bool HasFindText() const { return !findText_.GetEditText().empty(); }
    /// Null when the active window holds no document.
    EditorPane* ActivePane() const;

    virtual void OnFindTextChange();
    virtual void ApplyOptions(SearchEngine::Continuing continuing);

private:
    struct Settings {
        std::string findText;
        std::string replaceText;
        SearchOptions options;
    };

    void FindNext();

    EditorFrame& frame_;
    SearchEngine& engine_;
    std::optional<Settings> openedWith_;
    HistoryComboBox findText_;
    KitButton findNext_;
    KitCheckBox matchCase_;
    KitCheckBox wholeWord_;
    KitCheckBox regularExpression_;
    KitRadioButton up_;
    KitRadioButton down_;
};

/// The modeless Replace dialog.
class FindReplaceDialog final : public FindDialog {
public:
    FindReplaceDialog(EditorFrame& frame, SearchEngine& engine);

private:
    void OnFindTextChange() override;
    void ApplyOptions(SearchEngine::Continuing continuing) override;
    void Replace();

    HistoryComboBox replaceText_;
    KitCheckBox replaceAll_;
    KitButton replace_;
};

} // namespace jarv
