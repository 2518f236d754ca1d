#pragma once

#include "editor/view/ViewGeometry.h"
#include "kit/ui/KitPane.h"

#include <memory>
#include <string>
#include <string_view>

namespace jarv {

class CommandContext;
class Document;
class DocumentWindow;
class EditorFrame;
class ExtensionProfile;
class PaneMouse;
class SpellDictionary;

inline constexpr std::string_view UntitledName = "untitled.txt";

/// Shows one document, which it owns, and takes the keys and clicks that are meant for it.
class EditorPane : public KitPane {
public:
    explicit EditorPane(DocumentWindow& window);
    ~EditorPane() override;

    DocumentWindow& Window() const { return window_; }
    EditorFrame& Frame() const;
    CommandContext& Context() const;
    Document& GetDocument() const { return *document_; }
    ViewGeometry& Geometry() { return geometry_; }
    const ExtensionProfile& Profile() const { return *profile_; }
    /// The words that the spelling checker lets pass in this document only.
    SpellDictionary& WordList() const { return *wordList_; }

    /// Starts an empty document without a name.
    void LoadUntitled();
    /// A file that is missing or cannot be read gives an empty document of that name, and false.
    bool LoadFile(const std::string& name);
    /// Reports the outcome on the status line.
    bool ReloadFile();

    /// Takes the profile and the templates that belong to the extension of the document's name.
    void SelectProfile();

    /// Makes this the pane that commands work on, and that the status bar describes.
    void Activate();
    /// Brings the status bar's CHG/RO field up to date, if this is that pane.
    void ShowDocumentState();

    /// Takes the display font and the margin from the options.
    void SetFont();
    /// Puts the caret at the cursor, in the shape of the typing mode, and the position on the status bar.
    void PlaceCaret();

    /// Ends a user action: the view follows the cursor, changed lines are repainted, and the next change
    /// starts a new undo group.
    void Refresh();
    /// Shows what has changed, but neither scrolls nor ends the undo group.
    void InvalidateChangedLines();

private:
    void OnPaint(KitCanvas& canvas) override;
    void OnSize(Size size) override;
    void OnFocus(bool gained, FocusCause cause) override;
    void OnScroll(Axis axis, ScrollCode code, int thumb) override;
    void OnButtonDown(const MouseEvent& event) override;
    void OnButtonUp(const MouseEvent& event) override;
    void OnMouseMove(const MouseEvent& event) override;
    void OnChar(char character, Modifiers modifiers) override;

    bool IsActive() const;
    void ShowLoadedText();
    void SelectTemplates();
    void UpdateExtent();
    void KeepCursorVisible(int columns, int lines);

    DocumentWindow& window_;
    ViewGeometry geometry_{*this};
    std::shared_ptr<const ExtensionProfile> profile_;
    std::unique_ptr<Document> document_;
    std::unique_ptr<SpellDictionary> wordList_;
    std::unique_ptr<PaneMouse> mouse_;
    int widestColumn_ = 0;
    bool painted_ = false;
};

} // namespace jarv
