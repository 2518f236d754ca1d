#pragma once

#include "editor/view/MdiChildWindow.h"
#include "kit/ui/KitControls.h"
#include "tools/ErrorLineParser.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jarv {

/// A list of output lines, each of which may lead to the file and the line that it names.
class OutputWindow : public MdiChildWindow {
public:
    /// A longer line of a file is shown as several.
    static constexpr int MaxLineLength = 255;
    /// The banner counts. One more line says that the limit was reached.
    static constexpr int MaxLines = 250;

    OutputWindow(EditorFrame& frame, std::string_view title, WindowKind kind);

    /// Empties the list and writes the banner.
    void StartAfresh();
    /// The text is cut at its line end. False when the list is full.
    bool AddLine(std::string_view text);
    void AddLines(std::initializer_list<std::string_view> lines);
    /// Adds as many lines of a file as fit. The names in them start from the directory.
    /// False, after a line that says so, when the file cannot be opened.
    bool AddFile(const std::string& path, const std::string& directory);
    std::vector<std::string> Lines() const { return list_.Items(); }

    /// Shows the window as the option `DisplayMode` says, and gives it the focus.
    void ShowAndFocus();

    /// Starts afresh with lines that are about this document.
    void AttachDocument(DocumentWindow& window);
    void DetachDocument(DocumentWindow& window) override;

    void ApplyFont() override;
    std::string SelectedFileName() override;
    void CopyToClipboard() override;
    void OnMdiActivate(bool active) override;
    void OnClosedByFrame() override;

protected:
    /// The selection has moved.
    virtual void OnSelect();
    /// Enter or a double click. False when the selected line leads nowhere.
    virtual bool GotoLine();

    KitListBox& List() { return list_; }
    std::string SelectedLine() const;
    DocumentWindow* Attached() const { return attached_; }
    /// Reads the names of the line at the index, having followed a make into its folders down to there.
    ErrorLineParser ParserAt(int index) const;
    ErrorLineParser ParserForSelectedLine() const;
    /// The name starts from the folder.
    bool OpenFileAtLine(std::string_view name, int lineNumber, std::string_view folder);
    /// Moves the cursor of the attached document to a line counted from 1.
    void MoveAttachedTo(int lineNumber);

private:
    bool OnKey(const KeyEvent& event);
    void EnsureSelection();
    void ShowSelectedIndex();
    void ShowSelectedLine();

    KitListBox list_{*this};
    WindowPointer<DocumentWindow> attached_;
    std::string resultFile_;
    std::string directory_;
};

/// For a line in which no file can be found.
inline constexpr std::string_view NoFileInLineText =
    "The line selected does not contain a valid file name or line number.";
/// Ends the output of a tool or a make.
inline constexpr std::string_view CommandCompletedText = "Command has completed.";

} // namespace jarv
