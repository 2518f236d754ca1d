#pragma once

#include "kit/ui/Geometry.h"
#include "text/store/Position.h"

#include <string_view>

namespace jarv {

class ColourTable;
class Document;
class ExtensionProfile;
class KitCanvas;
class ViewGeometry;

/// Paints the lines of a document in their syntax colours, with the mark. It lives for one repaint, and only
/// reads the document.
class LinePainter {
public:
    LinePainter(KitCanvas& canvas, const ViewGeometry& geometry, const Document& document,
                const ExtensionProfile& profile, const ColourTable& colours);

    /// Every row that needs it.
    void Paint();

private:
    void PaintLine(LineNumber line);
    void PaintBackground();
    void PaintTokens(std::string_view text);
    void PaintTextRun(std::string_view text, Rgb colour);
    void PaintCells(std::string_view text, Column from, Column to, Rgb colour);

    KitCanvas& canvas_;
    const ViewGeometry& geometry_;
    const Document& document_;
    const ExtensionProfile& profile_;
    const ColourTable& colours_;
    /// The first column that is wholly outside the pane.
    Column rightEdge_;

    // The row in hand. Its marked columns are clipped to the pane.
    LineNumber line_;
    Column column_;
    Column markStart_;
    Column markEnd_;
};

} // namespace jarv
